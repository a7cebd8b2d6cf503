/* Print-job files: the job control file that tells the view and print
 * program which documents to show, print or check, with which colours, print
 * settings and spool file, and the entries that write it and hand it on. */
#include "model/oli_druckjob.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/ifile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

// Set only by Generate_Jobfile_Name; an empty name means no job file is named, and Write_Print_Job
// then refuses to write.
char JOBFILE_NAME[PRINT_JOB_PFAD + 1];
// Written verbatim into the job file as its spool line, so it must be named before Write_Print_Job
// runs.
char SPOOLFILE_NAME[PRINT_JOB_PFAD + 1];
int SPOOLFILE_ID = 0;

/* Lines of the object texts as the job file takes them (98 characters and a
 * line feed) and of the application definition file. */
#define OBJEKT_ZEILE 98
#define DEF_ZEILE PRINT_JOB_PFAD

/* name = folder + rest, bounded by the buffer; 0 (and an empty name) when it
 * does not fit. */
static int pfad_bilden(char *name, const char *ordner, const char *rest)
{
    // snprintf returns the length the whole text needs, so n above PRINT_JOB_PFAD means it was
    // cut: a 250-character folder plus "/#PRINT.JOB" (11) needs 261 and gives 0.
    const int n = snprintf(name, PRINT_JOB_PFAD + 1, "%s%s", ordner, rest);
    if (n < 0 || n > PRINT_JOB_PFAD) {
        // A cut path is never left in the buffer for a caller to open.
        name[0] = 0;
        return 0;
    }
    return 1;
}

extern "C" int Generate_Jobfile_Name(void)
{
    const char *temp = KVXGetEnv("TEMP");
    if (!temp) {
        JOBFILE_NAME[0] = 0;
        return 0;
    }
    return pfad_bilden(JOBFILE_NAME, temp, "/#PRINT.JOB");
}

extern "C" int Generate_Spoolfile_Name(void)
{
    const char *home = KVXGetEnv("HOME");
    // Cleared first, so every early return leaves an empty name behind.
    SPOOLFILE_NAME[0] = 0;
    if (!home)
        return 0;
    // Tries 1, 2, 3, ... and takes the first name with no existing file; the name is only checked,
    // not reserved, since nothing is created here.
    for (int id = 1; id > 0; ++id) {
        char rest[32];
        snprintf(rest, sizeof rest, "/SPOOL/%d.SRC", id);
        // Larger numbers make longer names, so once one does not fit, none after it will.
        if (!pfad_bilden(SPOOLFILE_NAME, home, rest))
            return 0;
        if (access(SPOOLFILE_NAME, F_OK) != 0) {
            SPOOLFILE_ID = id;
            return 1;
        }
    }
    SPOOLFILE_NAME[0] = 0;
    return 0;
}

extern "C" void DumpMessage(int to_log, const char *format, ...)
{
    // vsnprintf cuts the text to 1007 characters plus the terminator.
    char text[1008];
    va_list ap;
    va_start(ap, format);
    const int n = format ? vsnprintf(text, sizeof text, format, ap) : 0;
    va_end(ap);
    // Covers a null format, a formatting error and an empty result alike: no message at all.
    if (n <= 0 || !text[0])
        return;
    if (to_log) {
        PrintMessage("%s", text);
        return;
    }
    Init_Message();
    Set_Message_Title("Quick_OLI_Print");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message(text);
    Draw_Message();
}

/* Told when the job file can be neither named nor written. */
static const char *const KEINE_JOBDATEI[4] = {"Sorry:", "Kann die temporäre", "Drucksteuerdatei", "nicht öffnen."};

/* A message of a few lines: in the environment's frame its own message box,
 * else a warning box. */
static void meldung(void *rahmen, const char *const *zeilen, int n)
{
    // With a frame, each line goes into the box as its own line; without one, the lines are joined
    // by line feeds into a single warning box.
    if (rahmen) {
        Init_Message();
        for (int i = 0; i < n; ++i)
            Fill_Message(zeilen[i]);
        Draw_Message();
        return;
    }
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? "\n" : "") + std::string(zeilen[i]);
    // Passed as "%s" so a percent sign in a line is printed, not taken as a format.
    DumpMessage(0, "%s", text.c_str());
}

/* The object lines, the application's name and number, from the object or
 * the current-object file of the environment. */
struct Objekttexte {
    // Defaults give empty lines, and app_nummer -1 tells Write_Print_Job to look for no definition
    // file.
    std::string zeile[3] = {"\n", "\n", "\n"};
    std::string app_name = "\n";
    int app_nummer = -1;
};

static std::string bis(const char *text, size_t n)
{
    // Up to n characters, stopping early at a terminator; a null text is empty, and a
    // 120-character line keeps its first 98.
    return std::string(text ? text : "", text ? strnlen(text, n) : 0);
}

static Objekttexte objekttexte(const char *title, const PRINT_JOB_OBJECT *object)
{
    Objekttexte o;
    // A given object wins; the current-object file is read only without one, and only when a title
    // is given.
    if (object) {
        for (int i = 0; i < 3; ++i)
            o.zeile[i] = bis(object->line[i], OBJEKT_ZEILE) + "\n";
        o.app_name = bis(object->app_name, 99);
        // A missing or non-numeric number leaves -1, so no definition file is sought.
        if (!object->app_number || sscanf(object->app_number, " %d", &o.app_nummer) != 1)
            o.app_nummer = -1;
        return o;
    }
    if (!title)
        return o;
    const char *velkobj = KVXGetEnv("VELKOBJ");
    const char *temp = KVXGetEnv("TEMP");
    char name[PRINT_JOB_PFAD + 1];
    // VELKOBJ names the file itself; otherwise TEMP + "/#CURRENT.OBJ", where a missing TEMP leaves
    // just "/#CURRENT.OBJ".
    if (velkobj)
        snprintf(name, sizeof name, "%s", velkobj);
    else if (!pfad_bilden(name, temp ? temp : "", "/#CURRENT.OBJ"))
        return o;
    FILE *f = IFILE_OeffneLesen(name, "r", nullptr);
    if (!f)
        return o;
    char zeile[OBJEKT_ZEILE + 1];
    // Three object lines are kept with their line feeds, the fourth is the application name; a
    // missing line reads as empty, not as the default "\n".
    for (int i = 0; i < 4; ++i) {
        if (!fgets(zeile, sizeof zeile, f))
            zeile[0] = 0;
        if (i < 3) {
            o.zeile[i] = zeile;
        } else {
            // The name without its last character, the line feed.
            const size_t n = strlen(zeile);
            o.app_name = std::string(zeile, n > 0 ? n - 1 : 0);
        }
    }
    // fscanf skips the blanks and line feeds before the number.
    if (fscanf(f, "%d", &o.app_nummer) != 1)
        o.app_nummer = -1;
    fclose(f);
    return o;
}

static FILE *definitionsdatei(const Objekttexte &o)
{
    const char *exec = KVXGetEnv("EXEC");
    char ordner[PRINT_JOB_PFAD + 1], datei[32], pfad[PRINT_JOB_PFAD + 1];
    // Four digits at least: number 7 gives "APP0007.DEF", 12345 gives "APP12345.DEF".
    snprintf(datei, sizeof datei, "APP%04d.DEF", o.app_nummer);
    // The application's folder is EXEC + "/" + its name; without EXEC or when that path does not
    // fit, the caller reports the failure.
    if (!exec || !pfad_bilden(ordner, exec, ("/" + o.app_name).c_str()))
        return nullptr;
    if (!kvx_find_file(ordner, datei, pfad, sizeof pfad))
        return nullptr;
    return IFILE_OeffneLesen(pfad, "r", nullptr);
}

/* The four print settings after the first "#PRT" line, each without its
 * first character; the defaults without such a line. */
static std::string druckeinstellungen(FILE *def)
{
    // Room for a full line, its line feed and the terminator.
    char zeile[DEF_ZEILE + 2];
    bool gefunden = false;
    // A null file (no application number) finds nothing and falls back to the defaults.
    while (def && !gefunden && fgets(zeile, sizeof zeile, def))
        gefunden = strncmp(zeile, "#PRT", 4) == 0;
    if (!gefunden)
        return "???\n\n\n10 100\n";
    std::string s;
    for (int i = 0; i < 4; ++i) {
        // Each line loses its first character: " 10 100\n" becomes "10 100\n"; a missing or bare
        // line becomes an empty line.
        std::string z = fgets(zeile, sizeof zeile, def) ? zeile : "";
        z = z.size() > 1 ? z.substr(1) : "";
        // A last line without its line feed still ends its line here.
        if (z.empty() || z.back() != '\n')
            z += '\n';
        s += z;
    }
    return s;
}

static int schreiben(FILE *file, void *inhalt)
{
    // IFILE_SchreibAtomar takes 0 as success; a failed fputs gives 1.
    return fputs(static_cast<const std::string *>(inhalt)->c_str(), file) < 0 ? 1 : 0;
}

extern "C" int Write_Print_Job(const char *title, char **files, char **options, int count, PRINT_JOB_OBJECT *object,
                               int flags, int variant)
{
    void *rahmen = KVXFrameHandle();
    // Seven colours as the display's nearest indices, written with the five interface colours as
    // the job file's first line.
    const int farbe[7] = {Nearest_Color_Index(0, 0, 0),       Nearest_Color_Index(120, 120, 105),
                          Nearest_Color_Index(150, 150, 135), Nearest_Color_Index(190, 190, 155),
                          Nearest_Color_Index(230, 230, 170), Nearest_Color_Index(255, 255, 255),
                          Nearest_Color_Index(255, 255, 0)};
    const Objekttexte o = objekttexte(title, object);
    FILE *def = nullptr;
    // The definition file is needed only for a known application; failing to find it ends the job
    // before anything is written.
    if (o.app_nummer >= 0) {
        def = definitionsdatei(o);
        if (!def) {
            static const char *const TEXT[3] = {"Sorry:", "Kann die applikationsspezifischen",
                                                "Informationen nicht ermitteln."};
            meldung(rahmen, TEXT, 3);
            return 0;
        }
    }

    char z[400];
    std::string s;
    snprintf(z, sizeof z, "%d %d %d %d %d %d %d %d %d %d %d %d\n", farbe[0], farbe[1], farbe[2], farbe[3], farbe[4],
             farbe[5], farbe[6], BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI);
    s += z;
    // Viewing writes a fixed header without object lines or print settings; printing and checking
    // differ only in their first line.
    if (variant == PRINT_JOB_ANSICHT) {
        s += "-1 0 2\n$PRNVIEW.DEF\n«Windows-Viewer»\n";
        snprintf(z, sizeof z, "PRN%dVIEW.DEF\n", 1);
        s += z;
    } else {
        s += variant == PRINT_JOB_PRUEFEN ? "-2 1 2\n" : "0 1 2\n";
        s += o.zeile[0] + o.zeile[1] + o.zeile[2];
        s += druckeinstellungen(def);
        s += "$PRNTWIN.DEF\n«Windows-Drucker»\n";
        snprintf(z, sizeof z, "PRN%d_WIN.DEF\n", 1);
        s += z;
    }
    // Stays open until here because druckeinstellungen reads from it above.
    if (def)
        fclose(def);
    s += std::string(title ? title : "") + "\n";
    const char *programm = CurOb_Programstring();
    s += std::string(programm ? programm : "KVX") + "\n";
    s += "WINSPOOL 0 0 0 0 0\n";
    s += std::string(SPOOLFILE_NAME) + "\n";
    s += std::to_string(count) + "\n";
    // count 0 or less writes no file lines; a null list or entry gives an empty line.
    for (int i = 0; i < count; ++i)
        s += std::string(files && files[i] ? files[i] : "") + "\n";
    // Bit 4 of flags tells the reader that count option lines follow; without options it is
    // cleared, so flags 5 is written as 1.
    if (options) {
        s += std::to_string(flags) + "\n";
        if ((flags & 4) && count > 0)
            for (int i = 0; i < count; ++i)
                s += std::string(options[i] ? options[i] : "") + "\n";
    } else {
        s += std::to_string(flags & ~4) + "\n";
    }

    // An unnamed job file counts as a failed write and gets the same message.
    if (!JOBFILE_NAME[0] || IFILE_SchreibAtomar(JOBFILE_NAME, schreiben, &s) != 0) {
        meldung(rahmen, KEINE_JOBDATEI, 4);
        return 0;
    }
    return 1;
}

/* The one routine behind every entry: names the job and spool files, writes
 * the job and hands it to the view and print program. */
static void druckjob(const char *title, char **files, char **options, int count, PRINT_JOB_OBJECT *object,
                     int flags, int variant)
{
    // Both names come before writing, since the spool name goes into the job file.
    if (!Generate_Jobfile_Name() || !Generate_Spoolfile_Name()) {
        meldung(KVXFrameHandle(), KEINE_JOBDATEI, 4);
        return;
    }
    if (!Write_Print_Job(title, files, options, count, object, flags, variant))
        return;
    // An empty value counts as unset, so the job is only announced on standard output.
    const char *programm = getenv("OLI_JOB_PROGRAM");
    if (!programm || !*programm) {
        printf("OLI-Druckauftrag: %s\n", JOBFILE_NAME);
        fflush(stdout);
        return;
    }
    const char *const argv[] = {programm, JOBFILE_NAME, nullptr};
    KVXSpawnv(1, programm, argv);
}

/* A single document and its option as lists of one. */
static void einzeljob(const char *title, const char *file, const char *option, int flags, int variant)
{
    // The lists are only read, so the const_cast changes nothing they point to.
    char *files[1] = {const_cast<char *>(file)};
    char *options[1] = {const_cast<char *>(option)};
    // Without an option no list is passed, and Write_Print_Job clears bit 4.
    druckjob(title, files, option ? options : nullptr, 1, nullptr, flags, variant);
}

/* The job of a variadic entry: the first document and those up to a null. */
static void listenjob(const char *title, const char *file, va_list ap, int flags, int variant)
{
    std::vector<char *> v;
    // Takes documents until a null; a null first document gives a job of count 0.
    for (const char *f = file; f; f = va_arg(ap, const char *))
        v.push_back(const_cast<char *>(f));
    druckjob(title, v.data(), nullptr, (int)v.size(), nullptr, flags, variant);
}

// Only the view entries clear this bit from the caller's flags.
static const int OHNE_BIT12 = ~0x1000;

extern "C" {

void QT_Quick_OLI_Files_Print_Ex2(const char *title, char **files, char **options, int count,
                                  PRINT_JOB_OBJECT *object, int flags)
{
    druckjob(title, files, options, count, object, flags, PRINT_JOB_DRUCKEN);
}

void QT_Quick_OLI_Print_Ex(const char *title, const char *file, const char *option, int flags)
{
    einzeljob(title, file, option, flags, PRINT_JOB_DRUCKEN);
}

void QT_Quick_OLI_Files_Print_Ex(const char *title, char **files, char **options, int count, int flags)
{
    druckjob(title, files, options, count, nullptr, flags, PRINT_JOB_DRUCKEN);
}

void QT_Quick_OLI_Print(const char *title, const char *file, ...)
{
    va_list ap;
    va_start(ap, file);
    listenjob(title, file, ap, 0, PRINT_JOB_DRUCKEN);
    va_end(ap);
}

void QT_Quick_OLI_Files_Print(const char *title, char **files, int count)
{
    druckjob(title, files, nullptr, count, nullptr, 0, PRINT_JOB_DRUCKEN);
}

void QT_Quick_OLI_Files_View_Ex2(const char *title, char **files, char **options, int count,
                                 PRINT_JOB_OBJECT *object, int flags)
{
    druckjob(title, files, options, count, object, flags & OHNE_BIT12, PRINT_JOB_ANSICHT);
}

void QT_Quick_OLI_View_Ex(const char *title, const char *file, const char *option, int flags)
{
    einzeljob(title, file, option, flags & OHNE_BIT12, PRINT_JOB_ANSICHT);
}

void QT_Quick_OLI_Files_View_Ex(const char *title, char **files, char **options, int count, int flags)
{
    druckjob(title, files, options, count, nullptr, flags & OHNE_BIT12, PRINT_JOB_ANSICHT);
}

void QT_Quick_OLI_View(const char *title, const char *file, ...)
{
    va_list ap;
    va_start(ap, file);
    listenjob(title, file, ap, 0, PRINT_JOB_ANSICHT);
    va_end(ap);
}

void QT_Quick_OLI_Files_View(const char *title, char **files, int count)
{
    druckjob(title, files, nullptr, count, nullptr, 0, PRINT_JOB_ANSICHT);
}

void QT_Quick_OLI_Files_Check_Ex2(const char *title, char **files, char **options, int count,
                                  PRINT_JOB_OBJECT *object, int flags)
{
    druckjob(title, files, options, count, object, flags, PRINT_JOB_PRUEFEN);
}

void QT_Quick_OLI_Check_Ex(const char *title, const char *file, const char *option, int flags)
{
    einzeljob(title, file, option, flags, PRINT_JOB_PRUEFEN);
}

void QT_Quick_OLI_Files_Check_Ex(const char *title, char **files, char **options, int count, int flags)
{
    druckjob(title, files, options, count, nullptr, flags, PRINT_JOB_PRUEFEN);
}

void QT_Quick_OLI_Check(const char *title, const char *file, ...)
{
    va_list ap;
    va_start(ap, file);
    // Check entries without caller flags pass 0x3000, where the print and view entries pass 0.
    listenjob(title, file, ap, 0x3000, PRINT_JOB_PRUEFEN);
    va_end(ap);
}

void QT_Quick_OLI_Files_Check(const char *title, char **files, int count)
{
    druckjob(title, files, nullptr, count, nullptr, 0x3000, PRINT_JOB_PRUEFEN);
}

} // extern "C"
