// Wind and snow tables of a national-annex set: building the empty tables
// from the definition file, filling them per set from the values files,
// writing the user values file, nation flag, compare and copy.
#include "nad_ec1.h"
#include "nad_numloc.h"
#include "base/ifile.h"
#include "base/spool.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

#include <stdlib.h>
#include <string.h>

static const char EC1_DEF_FILE[] = "KALO-Tabs.def";
static const char EC1_VAL_FILE[] = "KALO-Tabs.val";
static const char EC1_USER_FILE[] = "KALO-NADs.def";
static const char EC1_KOPIE_TITEL[] = "benutzerdefiniert, editierbar";

// Line buffers of the two files: definition lines hold up to 198
// characters, values lines up to 298; the rest of a longer line is dropped.
enum { EC1_DEF_ZEILE = 199, EC1_VAL_ZEILE = 299 };
// Largest layout number of a table definition, either sign.
enum { EC1_DEF_GRENZE = 1000000 };

// Path of a file in the folder of an environment value (plus a sub-folder):
// an existing file of that name in any letter case, else the exact name.
// 0 when the environment value is not set.
static int ec1_pfad(const char *env, const char *sub, const char *name, char *out, size_t n)
{
    const char *root = KVXGetEnv(env);
    if (!root || !*root)
        return 0;
    char folder[1024];
    if (snprintf(folder, sizeof folder, "%s%s", root, sub) >= (int)sizeof folder)
        return 0;
    if (kvx_find_file(folder, name, out, n))
        return 1;
    return snprintf(out, n, "%s/%s", folder, name) < (int)n;
}

// One of the table files for reading, through the bounded reader: a FIFO in
// its place would stop every run, a link to a device fill the memory. A
// file that is there but cannot be read is said on standard error, once per
// file and run although every set reads it; the tables then stay as they
// are, as for a missing file (no design check reads them).
static FILE *ec1_oeffnen(const char *path)
{
    int grund = IFILE_FEHLT;
    FILE *f = IFILE_OeffneLesen(path, "r", &grund);
    if (!f && grund != IFILE_FEHLT) {
        static char gesagt[3][1100];
        int frei = -1, schon = 0;
        for (int i = 0; i < 3 && !schon; i++) {
            schon = strcmp(gesagt[i], path) == 0;
            if (frei < 0 && !gesagt[i][0])
                frei = i;
        }
        if (!schon) {
            fprintf(stderr, "Nationaler Anhang: %s kann nicht gelesen werden: %s\n", path, IFILE_Grund(grund));
            if (frei >= 0)
                snprintf(gesagt[frei], sizeof gesagt[frei], "%s", path);
        }
    }
    return f;
}

// A line end is CR LF on disk; either byte goes, whatever the stream's mode.
static void ec1_zeilenende_weg(char *line)
{
    size_t n = strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        line[--n] = '\0';
}

// One line of at most size - 1 bytes; the rest of a longer line is dropped,
// so that it is never taken for the next line or for the numbers behind it.
static char *ec1_zeile(char *line, int size, FILE *f)
{
    if (!fgets(line, size, f))
        return 0;
    size_t n = strlen(line);
    if (n > 0 && line[n - 1] != '\n') {
        int c;
        while ((c = getc(f)) != EOF && c != '\n')
            ;
    }
    return line;
}

// The next line as a heap text without its line end; 0 at end of file or
// when the copy cannot be made.
static int ec1_textzeile(FILE *f, char **out)
{
    char line[EC1_DEF_ZEILE];
    if (!ec1_zeile(line, sizeof line, f))
        return 0;
    ec1_zeilenende_weg(line);
    *out = strdup(line);
    return *out != 0;
}

static void ec1_free_tab(EC1_TAB *t)
{
    if (!t)
        return;
    free(t->zeile_1);
    free(t->zeile_2);
    free(t->titel);
    free(t->kennung);
    free(t->werte);
    free(t);
}

static void ec1_invalidate(EC1_TAB *t)
{
    if (!t)
        return;
    free(t->titel);
    t->titel = 0;
    t->gueltig = 0;
}

// "#TAB<n>" / "~TAB<n>": the table number, or 0 when none follows.
static int ec1_tabnummer(const char *line)
{
    int n = 0;
    if (sscanf(line + 4, "%d", &n) != 1)
        return 0;
    return n;
}

// The rest of one definition behind its "#TAB" line; 1 when the table is complete.
static int ec1_definition(FILE *f, EC1_TAB *t)
{
    if (!ec1_textzeile(f, &t->zeile_1) || !ec1_textzeile(f, &t->zeile_2))
        return 0;
    if (fscanf(f, "%d%d%d%d", &t->def_a[0], &t->def_a[1], &t->def_a[2], &t->def_a[3]) != 4
        || fscanf(f, "%d%d%d%d", &t->def_b[0], &t->def_b[1], &t->def_b[2], &t->def_b[3]) != 4)
        return 0;
    int spalten = 0, zeilen = 0;
    char wort[64];
    if (fscanf(f, "%d%d%63s", &spalten, &zeilen, wort) != 3)
        return 0;
    t->kennung = strdup(wort);
    // The layout numbers are places on a sheet; far beyond any sheet the
    // differences below would overflow an int, so such a definition counts as
    // one that cannot be read.
    for (int i = 0; i < 2; i++)
        if (t->def_a[i] < -EC1_DEF_GRENZE || t->def_a[i] > EC1_DEF_GRENZE || t->def_b[i] < -EC1_DEF_GRENZE
            || t->def_b[i] > EC1_DEF_GRENZE)
            return 0;
    t->def_b[0] -= t->def_a[0];
    t->def_b[1] -= t->def_a[1];
    // The shape is checked before anything is allocated for it.
    if (!t->kennung || spalten < 1 || spalten > EC1_MAX_SPALTEN || zeilen < 1 || zeilen > EC1_MAX_ZEILEN)
        return 0;
    t->werte = (double *)calloc((size_t)spalten * (size_t)zeilen, sizeof(double));
    if (!t->werte)
        return 0;
    t->spalten = spalten;
    t->zeilen = zeilen;
    return 1;
}

int Build_NAD_EC1_Empty_Tabs(EC1_TABS *block)
{
    char path[1100];
    if (!block || !ec1_pfad("DATA", "/NAD", EC1_DEF_FILE, path, sizeof path))
        return 0;
    FILE *f = ec1_oeffnen(path);
    if (!f)
        return 0;
    memset(block->tab99_werte, 0, sizeof block->tab99_werte);
    for (int i = 0; i < EC1_NTABS; i++)
        block->tabs[i] = 0;

    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int count = 0;
    char line[EC1_DEF_ZEILE];
    while (ec1_zeile(line, sizeof line, f)) {
        if (strncmp(line, "#TAB", 4) != 0)
            continue;
        int n = ec1_tabnummer(line);
        if (n < 1 || n > EC1_NTABS)
            continue;
        ec1_free_tab(block->tabs[n - 1]);  // a table defined twice: the later one counts
        EC1_TAB *t = (EC1_TAB *)calloc(1, sizeof *t);
        block->tabs[n - 1] = t;
        if (!t || !ec1_definition(f, t))
            break;
        count++;
    }
    NAD_CNumeric_End(&loc);
    fclose(f);
    return count;
}

EC1_TABS *Set_Default_NAD_EC1_Params(EC1_TABS *block)
{
    if (!block)
        return 0;
    block->data_1 = 2;
    block->data_2 = 2;
    Read_NAD_EC1_Params(0, "EC-Standardparameter", block);
    return block;
}

int Read_NAD_EC1_Params(int n, const char *name, EC1_TABS *block)
{
    char path[1100];
    int ok = n ? ec1_pfad("DRAM", "", EC1_USER_FILE, path, sizeof path)
               : ec1_pfad("DATA", "/NAD", EC1_VAL_FILE, path, sizeof path);
    if (!ok)
        return -1;
    return Load_EC1_Data_From_File(path, name, block);
}

int Load_EC1_Data_From_File(const char *path, const char *name, EC1_TABS *block)
{
    if (!path || !name || !block)
        return -1;
    FILE *f = ec1_oeffnen(path);
    if (!f)
        return -1;
    if (IODUMP)
        printf(" EC1: searching %s\n", name);
    size_t len = strlen(name);
    char line[EC1_VAL_ZEILE];
    while (ec1_zeile(line, sizeof line, f)) {
        if (strncmp(line, "#NAD", 4) != 0)
            continue;
        if (!ec1_zeile(line, sizeof line, f))
            break;
        if (strncmp(line, name, len) != 0)
            continue;
        NAD_CNUMERIC loc;
        NAD_CNumeric_Begin(&loc);
        if (fscanf(f, "%d", &block->nation_flag) != 1 && IODUMP)
            printf(" EC1: no nation number for %s\n", name);
        NAD_CNumeric_End(&loc);
        Read_NAD_EC1_Data(f, block);
    }
    int ok = !ferror(f);
    return fclose(f) == 0 && ok ? 0 : -1;
}

static void ec1_read_tab(FILE *f, EC1_TAB *t, char *line)
{
    ec1_zeilenende_weg(line);
    free(t->titel);
    t->titel = strdup(line);
    // Values that cannot be read, or are not finite, keep what the table held.
    int n = t->werte ? t->zeilen * t->spalten : 0;
    for (int i = 0; i < n; i++)
        if (NAD_Read_Number(f, &t->werte[i]) != 1)
            break;
    t->gueltig = 1;
}

void Read_NAD_EC1_Data(FILE *file, EC1_TABS *block)
{
    if (!file || !block)
        return;
    if (IODUMP)
        printf(" EC1: reading ... ");
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    char line[EC1_VAL_ZEILE];
    while (ec1_zeile(line, sizeof line, file)) {
        if (strncmp(line, "#NAD", 4) == 0)
            break;
        if (strncmp(line, "~DATA", 5) == 0) {
            int eins = 0, d1 = 0, d2 = 0;
            if (fscanf(file, "%d %d %d", &eins, &d1, &d2) == 3) {
                block->data_1 = d1;
                block->data_2 = d2;
            }
            continue;
        }
        if (strncmp(line, "~TAB", 4) != 0)
            continue;
        int n = ec1_tabnummer(line);
        if (n == 99) {
            int count = 0, zweite = 0;
            if (fscanf(file, "%d %d", &count, &zweite) == 2) {
                if (count > EC1_NTABS)
                    count = EC1_NTABS;
                for (int i = 0; i < count; i++)
                    if (fscanf(file, "%d", &block->tab99_werte[i]) != 1)
                        break;
            }
            if (IODUMP)
                printf("99");
            continue;
        }
        if (n < 1 || n > EC1_NTABS || !block->tabs[n - 1])
            continue;
        if (!ec1_zeile(line, sizeof line, file))
            break;
        ec1_read_tab(file, block->tabs[n - 1], line);
        if (IODUMP)
            printf("%d.", n);
    }
    NAD_CNumeric_End(&loc);
    if (IODUMP)
        printf("\n");
}

int Write_NAD_EC1_Data(FILE *file, const EC1_TABS *block)
{
    if (!file || !block)
        return 0;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    int failed = fprintf(file, "~DATA\n%d %d %d\n\n", 1, block->data_1, block->data_2) < 0;
    for (int n = 1; n <= EC1_NTABS && !failed; n++) {
        const EC1_TAB *t = block->tabs[n - 1];
        if (!t || !t->gueltig)
            continue;
        failed = fprintf(file, "~TAB%d\n%s\n", n, t->titel ? t->titel : "") < 0;
        for (int r = 0; r < t->zeilen && t->werte && !failed; r++) {
            for (int c = 0; c < t->spalten && !failed; c++)
                failed = fprintf(file, " %6.3f", t->werte[r * t->spalten + c]) < 0;
            failed = failed || fputc('\n', file) == EOF;
        }
        failed = failed || fputc('\n', file) == EOF;
    }
    failed = failed || fprintf(file, "~TAB99\n %d 0", EC1_NTABS) < 0;
    for (int i = 0; i < EC1_NTABS && !failed; i++)
        failed = fprintf(file, " %d", block->tab99_werte[i]) < 0;
    failed = failed || fputs("\n\n", file) == EOF;
    NAD_CNumeric_End(&loc);
    return failed ? 1 : 0;
}

// The user values file is the user's data: it is saved atomically (the old
// contents first when appending), and a link in its place to anything but a
// regular file is not written through (base/ifile.h).
int Write_NAD_EC1_Params(int append, const char *name, const EC1_TABS *block)
{
    char path[1100];
    if (!name || !block || !ec1_pfad("DRAM", "", EC1_USER_FILE, path, sizeof path))
        return -1;

    // Old contents that cannot be read are not dropped by the append: only
    // a missing file starts empty.
    char *alt = 0;
    size_t alt_len = 0;
    if (append) {
        int grund = IFILE_FEHLT;
        alt = IFILE_LiesGanz(path, "rb", &alt_len, &grund);
        if (!alt && grund != IFILE_FEHLT)
            return -1;
    }

    // The old bytes as they lie, then the record with the CR LF line ends of
    // the file.
    char *text = 0;
    size_t len = 0;
    FILE *mem = open_memstream(&text, &len);
    if (!mem) {
        free(alt);
        return -1;
    }
    int failed = alt_len > 0 && fwrite(alt, 1, alt_len, mem) != alt_len;
    free(alt);
    const size_t kopf = alt_len;
    NAD_CNUMERIC loc;
    NAD_CNumeric_Begin(&loc);
    failed = failed || fprintf(mem, "#NAD\n%s\n%d\n\n", name, block->nation_flag) < 0;
    NAD_CNumeric_End(&loc);
    failed = failed || Write_NAD_EC1_Data(mem, block) != 0;
    failed = fclose(mem) != 0 || failed;
    char *bytes = failed ? 0 : (char *)malloc(2 * len + 1);
    size_t n = 0;
    for (size_t i = 0; bytes && i < len; i++) {
        if (i >= kopf && text[i] == '\n')
            bytes[n++] = '\r';
        bytes[n++] = text[i];
    }
    free(text);
    if (!bytes)
        return -1;
    const int rc = IFILE_SchreibBytes(path, bytes, n);
    free(bytes);
    return rc == 0 ? 0 : -1;
}

EC1_TABS *Set_NationFlag_EC1(EC1_TABS *block, int flag)
{
    if (!block)
        return 0;
    // Table 8 holds values of the national annexes only, table 9 those of
    // the Eurocode only.
    if (flag) {
        block->nation_flag = 2;
        ec1_invalidate(block->tabs[8]);
    } else {
        block->nation_flag = 1;
        ec1_invalidate(block->tabs[7]);
    }
    return block;
}

// Tables of two records may come from different definition files: only the
// rows and columns both have are walked.
static int ec1_tab_differ(const EC1_TAB *a, const EC1_TAB *b)
{
    if (!a->werte || !b->werte)
        return 0;
    int zeilen = a->zeilen < b->zeilen ? a->zeilen : b->zeilen;
    int spalten = a->spalten < b->spalten ? a->spalten : b->spalten;
    for (int r = 0; r < zeilen; r++)
        for (int c = 0; c < spalten; c++)
            if (NAD_Differ(a->werte[r * a->spalten + c], b->werte[r * b->spalten + c]))
                return 1;
    return 0;
}

int Compare_NAD_EC1_Params(const EC1_TABS *a, const EC1_TABS *b)
{
    if (!a || !b)
        return a != b;
    for (int i = 0; i < EC1_NTABS; i++) {
        const EC1_TAB *ta = a->tabs[i], *tb = b->tabs[i];
        if (!ta || !tb)
            continue;
        if (!ta->gueltig != !tb->gueltig)
            return 1;
        if (ta->gueltig && ec1_tab_differ(ta, tb))
            return 1;
    }
    return memcmp(a->tab99_werte, b->tab99_werte, sizeof a->tab99_werte) != 0 || a->data_1 != b->data_1
        || a->data_2 != b->data_2;
}

void Copy_NAD_EC1_Params(EC1_TABS *dst, const EC1_TABS *src)
{
    if (!dst || !src || dst == src)
        return;
    for (int i = 0; i < EC1_NTABS; i++) {
        EC1_TAB *d = dst->tabs[i];
        const EC1_TAB *s = src->tabs[i];
        if (!d || !s)
            continue;
        if (!s->gueltig) {
            d->gueltig = 0;
            continue;
        }
        free(d->titel);
        d->titel = strdup(EC1_KOPIE_TITEL);
        if (d->werte && s->werte) {
            int zeilen = d->zeilen < s->zeilen ? d->zeilen : s->zeilen;
            int spalten = d->spalten < s->spalten ? d->spalten : s->spalten;
            for (int r = 0; r < zeilen; r++)
                for (int c = 0; c < spalten; c++)
                    d->werte[r * d->spalten + c] = s->werte[r * s->spalten + c];
        }
        d->gueltig = 1;
    }
    memcpy(dst->tab99_werte, src->tab99_werte, sizeof dst->tab99_werte);
    dst->data_1 = src->data_1;
    dst->data_2 = src->data_2;
}

void Free_NAD_EC1_Tabs(EC1_TABS *block)
{
    if (!block)
        return;
    for (int i = 0; i < EC1_NTABS; i++) {
        ec1_free_tab(block->tabs[i]);
        block->tabs[i] = 0;
    }
}

int Check_NAD_EC1_Params(void)
{
    return 0;
}
