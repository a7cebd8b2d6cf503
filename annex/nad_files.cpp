/* National-annex set files: the set list, the NAD file text, loading and
   saving one set, and the migration of the former single definitions file. */
#include "annex/nad_files.h"
#include "annex/nad_numloc.h"
#include "annex/nad_bereich.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/guillemet.h"
#include "base/ifile.h"
#include "base/spool.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "sheets/sheettools.h"

enum { NAD_PATH = 1200 };

// The migration record.
static NAD_SET MYNAD;

static int files_is_dir(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Path of a file in a folder: the name on disk when one matches (exact, then
// without regard to case), else the name as given. 0 when it does not fit.
static int files_path(const char *folder, const char *name, char *out, size_t size)
{
    if (kvx_find_file(folder, name, out, size))
        return 1;
    int n = snprintf(out, size, "%s/%s", folder, name);
    if (n < 0 || (size_t)n >= size)
        return 0;
    kvx_path_slashes(out);
    return 1;
}

// The user folder DRAM/NADS; 0 without DRAM.
static int files_user_folder(const char *dram, char *out, size_t size)
{
    if (!dram)
        return 0;
    int n = snprintf(out, size, "%s/NADS", dram);
    return n > 0 && (size_t)n < size;
}

static int files_user_path(const char *dram, int n, char *out, size_t size)
{
    char folder[NAD_PATH], name[32];
    if (!files_user_folder(dram, folder, sizeof folder))
        return 0;
    snprintf(name, sizeof name, "%d.NAD", n);
    return files_path(folder, name, out, size);
}

// A set name read from a file is cut to the record's field.
static void files_set_name(NAD_SET *set, const char *name)
{
    size_t len = strnlen(name, NAD_NAME_LEN);
    memcpy(set->name, name, len);
    set->name[len] = '\0';
}

// Skips the rest of the current line, however long.
static void files_skip_line(FILE *file)
{
    int c;
    while ((c = fgetc(file)) != EOF && c != '\n')
        ;
}

// The set name as it is written: one line. A name may hold line breaks (one
// from the former definitions file runs on to its closing guillemet), and a
// line of it such as "#EC0" would be found as a block's key line, so that the
// block is read from inside the name. Control characters become blanks.
static void files_line_name(const char *name, char *out, size_t size)
{
    size_t n = 0;
    for (; name[n] && n + 1 < size; n++)
        out[n] = (unsigned char)name[n] < 0x20 ? ' ' : name[n];
    out[n] = '\0';
}

void Write_NAD(FILE *file, NAD_SET *set)
{
    if (!file || !set)
        return;
    char name[NAD_NAME_LEN + 1];
    files_line_name(set->name, name, sizeof name);
    fprintf(file, "NAD/Version 1\n\n");
    fprintf(file, " %d «%s» %d\n", set->nad_symbol, name, set->nad_nation);
    fprintf(file, "\n\n#EC0\n");
    Write_NAD_EC0_Params(file, &set->EC0);
    fprintf(file, "\n\n#EC2\n");
    Write_NAD_EC2_Params(file, &set->EC2);
    fprintf(file, "\n\n#EC3\n");
    Write_NAD_EC3_Params(file, &set->EC3);
    fprintf(file, "\n\n#EC5\n");
    Write_NAD_EC5_Params(file, &set->EC5);
    fprintf(file, "\n\n#EC6\n");
    Write_NAD_EC6_Params(file, &set->EC6);
    fprintf(file, "\n\n#EC9\n");
    Write_NAD_EC9_Params(file, &set->EC9);
}

// Why the last set file was not loaded; "" after one that loaded. The
// path before the reason is in the file system's bytes, the reason in code
// page 850: a caller that converts the text needs to know where one ends.
static char files_fault[640];
static size_t files_fault_reason;

const char *NAD_Load_Fault(void)
{
    return files_fault;
}

const char *NAD_Load_Fault_Reason(void)
{
    return files_fault + files_fault_reason;
}

// The reason a set file was refused, for the messages of Load_NAD: 0.
static int files_refuse(const char *why)
{
    snprintf(files_fault, sizeof files_fault, "%s", why);
    files_fault_reason = 0;
    return 0;
}

// The file's path before the reason.
static void files_fault_at(const char *path, const char *why)
{
    int n = snprintf(files_fault, sizeof files_fault, "%.300s: ", path);
    files_fault_reason = n > 0 && (size_t)n < sizeof files_fault ? (size_t)n : 0;
    snprintf(files_fault + files_fault_reason, sizeof files_fault - files_fault_reason, "%.300s", why);
}

// 1 when the file's last line has its line end. Every block text but the
// load factors' ends with one, so a file whose last block is another one
// and which ends without it was cut in its last number ("1.200000" cut to
// "1." would otherwise read whole with another value).
static int files_ends_with_line(FILE *file)
{
    if (fseek(file, -1, SEEK_END) != 0)
        return 0;
    return fgetc(file) == '\n';
}

// The head of a set file: the line "NAD/Version n" and the set line with
// its flag, name and nation flag. Null when both are whole, else why not.
static const char *files_head(FILE *file, int *symbol, char name[100], int *nation)
{
    name[0] = '\0';
    int c = fgetc(file);
    if (c == EOF)
        return "die Datei ist leer";
    ungetc(c, file);
    int version;
    if (fscanf(file, "NAD/Version %d", &version) != 1)
        return "der Kopf \"NAD/Version\" fehlt";
    if (fscanf(file, " %d", symbol) != 1)
        return "die Zeile des Satzes ist unvollständig";
    Get_VELK_String(file, name);
    if (fscanf(file, " %d", nation) != 1)
        return "die Zeile des Satzes ist unvollständig";
    return NULL;
}

// How many lines of the file begin with key, a block's key line.
static int files_key_lines(FILE *file, const char *key)
{
    int n = 0;
    for (int from_start = 1; SpoolFILE(file, key, from_start); from_start = 0)
        n++;
    return n;
}

// The key lines of the blocks a set file holds.
static const char *const files_keys[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// A key line from the current position on that is none of the format's
// (a block of another format, "#EC7", or a key with more behind it): its
// values would stay unread without a word. Null when there is none, else
// why not in why. The position stays where it was.
static const char *files_unknown_block(FILE *file, char *why, size_t size)
{
    const long start = ftell(file);
    const char *unknown = NULL;
    int line_start = 1, c;
    while (!unknown && (c = fgetc(file)) != EOF) {
        if (line_start && c == '#') {
            char key[48];
            size_t k = 0;
            key[k++] = '#';
            while ((c = fgetc(file)) != EOF && c != '\n')
                if (k < sizeof key - 1)
                    key[k++] = (char)c;
            while (k > 0 && (key[k - 1] == ' ' || key[k - 1] == '\t' || key[k - 1] == '\r'))
                k--;
            key[k] = '\0';
            int known = 0;
            for (const char *name : files_keys)
                known |= strcmp(key, name) == 0;
            if (!known) {
                snprintf(why, size, "der Block \"%s\" ist unbekannt", key);
                unknown = why;
            }
        }
        line_start = c == '\n';
    }
    fseek(file, start, SEEK_SET);
    return unknown;
}

// The blocks into set, whose head has been read; 1 when all of them were
// read whole.
static int files_read_set(FILE *file, NAD_SET *set)
{
    const long refused = NAD_Refused_Numbers();
    // Each block is found by its key line wherever it stands. Every block
    // that the format holds must be there and read whole as far as its
    // version goes: a file cut short loses its later blocks, and a set
    // without them would be designed with the recommended values in their
    // place.
    char why[200];
    if (files_unknown_block(file, why, sizeof why))
        return files_refuse(why);
    // A block that stands twice (two files run together, an edit gone
    // wrong) leaves open which of its values hold; the first would win
    // without a word.
    for (const char *key : files_keys) {
        if (files_key_lines(file, key) > 1) {
            snprintf(why, sizeof why, "der Block %s steht mehrmals in der Datei", key);
            return files_refuse(why);
        }
    }
    const char *last = files_keys[0];
    long last_at = -1;
    for (const char *key : files_keys) {
        if (!Spool_to_Keyword(key, file, NULL)) {
            snprintf(why, sizeof why, "der Block %s fehlt", key);
            return files_refuse(why);
        }
        const long at = ftell(file);
        if (at > last_at) {
            last_at = at;
            last = key;
        }
        int whole = 0;
        switch (key[3]) {
        case '0': whole = Read_NAD_EC0_Params(file, &set->EC0, 1); break;
        case '2': whole = Read_NAD_EC2_Params(file, &set->EC2); break;
        case '3': whole = Read_NAD_EC3_Params(file, &set->EC3, 1); break;
        case '5': whole = Read_NAD_EC5_Params(file, &set->EC5, 1); break;
        case '6': whole = Read_NAD_EC6_Params(file, &set->EC6) >= 0; break;
        default: whole = Read_NAD_EC9_Params(file, &set->EC9) == 1; break;
        }
        if (!whole) {
            snprintf(why, sizeof why,
                     NAD_Refused_Numbers() != refused ? "der Block %s enthält eine Zahl, die nicht endlich ist"
                                                      : "der Block %s ist unvollständig",
                     key);
            return files_refuse(why);
        }
    }
    if (NAD_Refused_Numbers() != refused)
        return files_refuse("eine Zahl ist nicht endlich");
    if (strcmp(last, "#EC0") != 0 && !files_ends_with_line(file))
        return files_refuse("die letzte Zeile ist abgeschnitten");
    if (NAD_Bereich_Pruefen(set, why, sizeof why) != 0)
        return files_refuse(why);
    return 1;
}

int Read_NAD(FILE *file, NAD_SET *set)
{
    files_fault[0] = '\0';
    files_fault_reason = 0;
    if (!file || !set)
        return 0;
    // A set is loaded whole or not at all: it is read into a copy, and the
    // set keeps what it held when the file was not whole, held a number
    // that is not finite or one beyond its range.
    NAD_SET *copy = (NAD_SET *)malloc(sizeof *copy);
    if (!copy)
        return files_refuse("kein Speicher");
    memcpy(copy, set, sizeof *copy);
    char name[100];
    const char *head = files_head(file, &copy->nad_symbol, name, &copy->nad_nation);
    files_set_name(copy, name);
    int ok = head ? files_refuse(head) : files_read_set(file, copy);
    if (ok)
        memcpy(set, copy, sizeof *set);
    free(copy);
    return ok;
}

// Loads set n into set as Load_NAD does; with ec1 also its wind and snow
// tables and the nation flags of the blocks.
static int files_load(int n, const char *builtin_name, NAD_SET *set, int ec1)
{
    files_fault[0] = '\0';
    files_fault_reason = 0;
    if (!set)
        return 0;
    char path[NAD_PATH];
    if (n != 0) {
        if (!files_user_path(KVXGetEnv("DRAM"), n, path, sizeof path))
            return files_refuse("kein Ordner der eigenen Parametersätze (DRAM)");
    } else {
        const char *data = KVXGetEnv("DATA");
        char folder[NAD_PATH], name[128];
        if (!data || !builtin_name) {
            fprintf(stderr, "Nationaler Anhang: kein Datenordner (DATA) für den Satz %s\n",
                    builtin_name ? builtin_name : "");
            return files_refuse("kein Datenordner (DATA)");
        }
        snprintf(folder, sizeof folder, "%s/NAD", data);
        snprintf(name, sizeof name, "%.100s.NAD", builtin_name);
        if (!files_path(folder, name, path, sizeof path))
            return files_refuse("der Pfad ist zu lang");
    }
    int grund = IFILE_FEHLT;
    FILE *file = IFILE_OeffneLesen(path, "r", &grund);
    if (!file) {
        // A user set whose file is gone is a missing set, not a damaged one.
        if (n == 0 || grund != IFILE_FEHLT) {
            files_fault_at(path, IFILE_Grund(grund));
            fprintf(stderr, "Nationaler Anhang: %s kann nicht gelesen werden: %s\n", path, IFILE_Grund(grund));
        }
        return 0;
    }
    if (!Read_NAD(file, set)) {
        char why[sizeof files_fault];
        snprintf(why, sizeof why, "%s", files_fault);
        files_fault_at(path, why);
        fprintf(stderr, "Nationaler Anhang: %s kann nicht geladen werden: %s\n", path, why);
        fclose(file);
        return 0;
    }
    fclose(file);
    set->user_flag = n > 0 ? 1 : 0;
    if (!ec1)
        return 1;
    Read_NAD_EC1_Params(n, set->name, &set->EC1);
    Set_NationFlag_EC1(&set->EC1, set->nad_nation);
    Set_NationFlag_EC2(&set->EC2, set->nad_nation);
    Set_NationFlag_EC3(&set->EC3, set->nad_nation);
    Set_NationFlag_EC5(&set->EC5, set->nad_nation);
    Set_NationFlag_EC6(&set->EC6, set->nad_nation);
    Set_NationFlag_EC9(&set->EC9, set->nad_nation);
    return 1;
}

int Load_NAD(int n, char *builtin_name, NAD_SET *set)
{
    return files_load(n, builtin_name, set, 1);
}

int NAD_Load_Check(int n, const char *builtin_name)
{
    // The blocks of a set file only: the wind and snow tables hold heap
    // tables that a scratch record would have to own.
    NAD_SET *probe = (NAD_SET *)calloc(1, sizeof *probe);
    if (!probe)
        return files_refuse("kein Speicher");
    Set_Default_NAD_File_Blocks(probe);
    const int ok = files_load(n, builtin_name, probe, 0);
    free(probe);
    return ok;
}

static int files_write_set(FILE *file, void *set)
{
    Write_NAD(file, (NAD_SET *)set);
    return 0;
}

// A set file holds the user's data: it is saved atomically (base/ifile.h),
// and a link in its place to anything but a regular file is not written
// through.
static int files_save_set(const char *path, NAD_SET *set)
{
    return IFILE_SchreibAtomar(path, files_write_set, set) == 0;
}

void Save_NAD(int n, NAD_SET *set)
{
    char path[NAD_PATH];
    if (!files_user_path(KVXGetEnv("DRAM"), n, path, sizeof path))
        return;
    if (set)
        files_save_set(path, set);
    else
        remove(path);
}

NAD_SET *Set_Default_NAD_File_Blocks(NAD_SET *set)
{
    if (!set)
        return set;
    Set_Default_NAD_EC0_Params(&set->EC0);
    Set_Default_NAD_EC2_Params(&set->EC2);
    Set_Default_NAD_EC3_Params(&set->EC3);
    Set_Default_NAD_EC5_Params(&set->EC5);
    Set_Default_NAD_EC6_Params(&set->EC6);
    Set_Default_NAD_EC9_Params(&set->EC9);
    return set;
}

// Reads the records of the former definitions file into DRAM/NADS/1.NAD, 2.NAD ...
static void files_migrate(const char *dram, FILE *old)
{
    char line[300];
    int k = 1;
    while (fgets(line, sizeof line, old)) {
        size_t len = strlen(line);
        int whole = len > 0 && line[len - 1] == '\n';
        if (!whole)
            files_skip_line(old);
        if (strncmp(line, "#NAD", 4) != 0)
            continue;

        memset(&MYNAD, 0, sizeof MYNAD);
        Set_Default_NAD_File_Blocks(&MYNAD);

        int flag = 0;
        char name[100];
        if (fscanf(old, " %d", &flag) != 1)
            flag = 0;
        Get_VELK_String(old, name);
        Read_NAD_EC2_Params(old, &MYNAD.EC2);
        Read_NAD_EC3_Params(old, &MYNAD.EC3, 0);
        Read_NAD_EC5_Params(old, &MYNAD.EC5, 0);
        Read_NAD_EC0_Params(old, &MYNAD.EC0, 0);
        MYNAD.nad_nation = 0;
        MYNAD.nad_symbol = flag;
        files_set_name(&MYNAD, name);

        char path[NAD_PATH];
        if (files_user_path(dram, k, path, sizeof path))
            files_save_set(path, &MYNAD);
        k++;
    }
}

void Safeguard_Proper_Version(void)
{
    // The sets are migrated where the set list looks for them: without DRAM
    // in the process environment the list holds no user sets, so nothing is
    // created under a default folder that the list never reads.
    const char *dram = getenv("DRAM") ? KVXGetEnv("DRAM") : NULL;
    if (!dram) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return;
    }
    char folder[NAD_PATH];
    if (!files_user_folder(dram, folder, sizeof folder) || files_is_dir(folder))
        return;
    if (mkdir(folder, 0755) != 0) {
        fprintf(stderr, "Nationaler Anhang: der Ordner der eigenen Parametersätze %s kann nicht angelegt werden: %s\n",
                folder, strerror(errno));
        return;
    }
    if (!files_is_dir(folder)) {
        fprintf(stderr, "Nationaler Anhang: %s ist kein Ordner\n", folder);
        return;
    }
    char path[NAD_PATH];
    if (!files_path(dram, "NADs-EC2.DEF", path, sizeof path))
        return;
    FILE *old = IFILE_OeffneLesen(path, "r", NULL);
    if (!old)
        return;
    files_migrate(dram, old);
    fclose(old);
}

// The user files the last scan met and could not list, with the reason:
// "1.NAD (die Datei ist leer), 3.NAD (keine gewöhnliche Datei)".
static char files_list_faults[600];

const char *NAD_List_Faults(void)
{
    return files_list_faults;
}

static void files_list_fault(int n, const char *why)
{
    const size_t used = strlen(files_list_faults);
    snprintf(files_list_faults + used, sizeof files_list_faults - used, "%s%d.NAD (%s)", used ? ", " : "", n, why);
}

void Load_NADNames(void)
{
    Safeguard_Proper_Version();
    if (N_NADNAMES == 0) {
        NADNAME[0] = strdup(NAD_NAME_STANDARD);
        NADNUMBER[0] = 0;
        NADSYMBOL[0] = 19;
        NADNAME[1] = strdup(NAD_NAME_DEUTSCHLAND);
        NADNUMBER[1] = 0;
        NADSYMBOL[1] = 18;
    } else {
        for (int i = 2; i < N_NADNAMES; i++) {
            free(NADNAME[i]);
            NADNAME[i] = NULL;
        }
    }
    N_NADNAMES = 2;
    files_list_faults[0] = '\0';

    const char *dram = getenv("DRAM");
    if (!dram)
        return;
    // A gap in the numbering ends the list, and so does its capacity. A file
    // that is there but cannot be read, or whose head is not whole (an empty
    // file, a FIFO, a folder), is no set: it is not listed, the reason is
    // kept for the message of a set that is not found, and the sets behind
    // it are listed still.
    for (int n = 1; N_NADNAMES < NAD_MAX_SETS; n++) {
        char path[NAD_PATH];
        if (!files_user_path(dram, n, path, sizeof path))
            break;
        int grund = IFILE_FEHLT;
        FILE *file = IFILE_OeffneLesen(path, "r", &grund);
        if (!file) {
            if (grund == IFILE_FEHLT)
                break;
            fprintf(stderr, "Nationaler Anhang: %s kann nicht gelesen werden: %s\n", path, IFILE_Grund(grund));
            files_list_fault(n, IFILE_Grund(grund));
            continue;
        }
        int flag = 0, nation = 0;
        char name[100];
        const char *why = files_head(file, &flag, name, &nation);
        fclose(file);
        // A set is chosen and stored with a position by its name: one
        // without a name could be chosen, but no position could name it
        // again.
        if (!why && !name[0])
            why = "die Zeile des Satzes hat keinen Namen zwischen « und »";
        if (why) {
            fprintf(stderr, "Nationaler Anhang: %s kann nicht gelesen werden: %s\n", path, why);
            files_list_fault(n, why);
            continue;
        }
        char *copy = strdup(name);
        if (!copy)
            break;
        NADSYMBOL[N_NADNAMES] = flag;
        NADNUMBER[N_NADNAMES] = n;
        NADNAME[N_NADNAMES] = copy;
        N_NADNAMES++;
    }
    if (!ACTIV_NADNAME)
        ACTIV_NADNAME = strdup(NAD_NAME_DEUTSCHLAND);
}
