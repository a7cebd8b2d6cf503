/* Program filter: the table of installed programs and the parameter groups and
   parts each uses, read once from their definition files below EXEC. */
#include "annex/nad_filter.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "base/guillemet.h"
#include "base/ifile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

NAD_FILTER FILT[NAD_FILTER_MAX];
int N_FILTER = 0;
int SELECTIONCODE = NAD_SELECTION_ALL;
int ACTIV_APPNUM = -1;
int ALL_PROGS = 1;
int BASE = 0;
int APP = 0;

static int filter_built = 0;

enum { FILTER_LINE = 512, FILTER_TEXT = 100 };

// The first line that begins with key, searched from the file's top: 1 with
// the line (cut to size - 1 bytes, the rest of a longer line passed over) and
// the read position at the start of the next line; 0 when no line does.
static int filter_key_line(FILE *file, const char *key, char *line, int size)
{
    size_t klen = strlen(key);
    rewind(file);
    while (fgets(line, size, file)) {
        size_t len = strlen(line);
        if (len > 0 && line[len - 1] != '\n') {
            int c;
            while ((c = fgetc(file)) != EOF && c != '\n')
                ;
        }
        if (strncmp(line, key, klen) == 0)
            return 1;
    }
    return 0;
}

// The guillemet text behind key: on the key line itself when it carries one,
// else the next one that follows the line. Empty when there is none.
static void filter_text(FILE *file, const char *key, char *buffer)
{
    char line[FILTER_LINE];
    buffer[0] = '\0';
    if (!filter_key_line(file, key, line, sizeof line))
        return;
    const char *open = strchr(line + strlen(key), '\xAE');
    if (!open) {
        Get_VELK_String(file, buffer);
        return;
    }
    int n = 0;
    for (const char *c = open + 1; *c && *c != '\xAF' && *c != '\n' && n < FILTER_TEXT - 1; c++)
        buffer[n++] = *c;
    buffer[n] = '\0';
}

// The "#GROUP" text: the rest of the key line is passed over, the guillemet
// text that follows it is taken.
static void filter_group_text(FILE *file, char *buffer)
{
    char line[FILTER_LINE];
    buffer[0] = '\0';
    if (filter_key_line(file, "#GROUP", line, sizeof line))
        Get_VELK_String(file, buffer);
}

// The next word of the masks: first from the rest of the "#NADS" line, then
// from the lines that follow it. 1 when a word was read.
static int filter_word(FILE *file, const char **rest, char *word)
{
    int used = 0;
    if (*rest && sscanf(*rest, "%63s%n", word, &used) == 1) {
        *rest += used;
        return 1;
    }
    *rest = NULL;
    return fscanf(file, "%63s", word) == 1;
}

// Fills the next table entry from one definition file; 1 when an entry was made.
static int filter_read_file(const char *path, const char *folder, int number)
{
    // Every national-annex inquiry builds the table: a FIFO or a device in a
    // program's folder must not stop the run. Such a file counts as none.
    int grund = IFILE_FEHLT;
    FILE *file = IFILE_OeffneLesen(path, "r", &grund);
    if (!file) {
        if (grund != IFILE_FEHLT)
            fprintf(stderr, "Programmbeschreibung %s kann nicht gelesen werden: %s\n", path, IFILE_Grund(grund));
        return 0;
    }
    char line[FILTER_LINE];
    int nads = 0, used = 0;
    const char *rest = NULL;
    if (filter_key_line(file, "#NADS", line, sizeof line) && sscanf(line + 5, "%d%n", &nads, &used) == 1)
        rest = line + 5 + used;
    if (nads == 0) {
        fclose(file);
        return 0;
    }
    NAD_FILTER *e = &FILT[N_FILTER];
    memset(e, 0, sizeof *e);
    if (nads < 0) {
        // The ten masks follow the number as words, on its line or below it.
        char word[64];
        for (int g = 0; g < NAD_FILTER_GROUPS; g++) {
            if (!filter_word(file, &rest, word))
                break;
            if (strlen(word) > 1 || word[0] == '1') {
                e->bits |= 1 << g;
                e->mask[g] = strdup(word);
            }
        }
        e->by_parts = 1;
    } else {
        e->bits = nads;
        e->by_parts = 0;
    }
    char name[FILTER_TEXT], service[FILTER_TEXT], group[FILTER_TEXT];
    filter_text(file, "#NAME", name);
    filter_text(file, "#SERVICE", service);
    filter_group_text(file, group);
    fclose(file);

    e->name = strdup(name[0] ? name : folder);
    if (e->name)
        for (char *c = e->name; *c; c++)
            *c = (char)toupper((unsigned char)*c);
    e->service = strdup(group[0] ? group : service[0] ? service : "Bauteil");
    e->number = number;
    N_FILTER++;
    return 1;
}

// Selects the entry of the running program, or none.
static void filter_select_running(void)
{
    ACTIV_APPNUM = -1;
    int number = CurOb_Application_Number();
    for (int i = 0; number != 0 && i < N_FILTER; i++) {
        if (FILT[i].number == number) {
            BASE = 1;
            APP = i;
            ACTIV_APPNUM = number;
            ALL_PROGS = 0;
            SELECTIONCODE = FILT[i].bits;
            return;
        }
    }
    BASE = 0;
    APP = 0;
    ACTIV_APPNUM = 0;
    SELECTIONCODE = NAD_SELECTION_ALL;
    ALL_PROGS = 1;
}

void Prepare_Filter(void)
{
    if (filter_built)
        return;
    const char *exec = KVXGetEnv("EXEC");
    struct stat st;
    if (!exec || stat(exec, &st) != 0 || !S_ISDIR(st.st_mode))
        return;

    char pattern[1200];
    snprintf(pattern, sizeof pattern, "%s/*.*", exec);
    DOS_FIND_DATA dir;
    int more = DOSFindFirstDirectory(pattern, &dir) == 0;
    // The table has room for NAD_FILTER_MAX programs; further files are left out.
    while (more && N_FILTER < NAD_FILTER_MAX) {
        char folder[256];
        snprintf(folder, sizeof folder, "%s", dir.name);
        snprintf(pattern, sizeof pattern, "%s/%s/APP*.DEF", exec, folder);
        DOS_FIND_DATA def;
        int found = DOSFindFirstFile(pattern, &def) == 0;
        while (found && N_FILTER < NAD_FILTER_MAX) {
            int number = 0;
            if (sscanf(def.name + 3, "%4d", &number) == 1 && number > 0) {
                char path[1600];
                snprintf(path, sizeof path, "%s/%s/%s", exec, folder, def.name);
                filter_read_file(path, folder, number);
            }
            found = DOSFindNext(&def) == 0;
        }
        DOSFindClose(&def);
        more = DOSFindNext(&dir) == 0;
    }
    DOSFindClose(&dir);

    filter_select_running();
    filter_built = 1;
}

int Wer_soll_ich_sein(void)
{
    if (ACTIV_APPNUM >= 0)
        return ACTIV_APPNUM;
    filter_select_running();
    return ACTIV_APPNUM;
}

int ShowPart(int group, int position)
{
    if (BASE == 0 || group > 9)
        return 1;
    if (group < 0 || APP < 0 || APP >= N_FILTER)
        return 1;
    const char *mask = FILT[APP].mask[group];
    if (!mask)
        return 1;
    return position >= 0 && position < (int)strlen(mask) && mask[position] != '0';
}

int ShowPartMethod(void)
{
    if (BASE == 0 || APP < 0 || APP >= N_FILTER)
        return 1;
    return FILT[APP].by_parts;
}
