// Internal-force result import (BeamCut...): object choice, the result-set
// tool behind its busy box, and the answer file read bounded into lines.
#include "beamcut.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/ifile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "sheettools.h"

extern "C" {

// The lines of the last import, BEAMCUTRESULT_N of them with BEAMCUTRESULT_M floats each; every
// import frees and resets them before it reads anew.
BeamCutResult *BEAMCUTRESULT_VALUE = nullptr;
int BEAMCUTRESULT_N = 0;
int BEAMCUTRESULT_M = 0;
// Becomes 1 only once all lines were read; until then validRow hands out no row, even when lines
// were already allocated.
int BEAMCUTRESULT_OK = 0;
KVX_OBJECT_SELECTION *BEAMCUTRESULT_OBJECT = nullptr;
// How many CUTOBJECT slots hold objects read by the last multi import; the getters near the end
// check indices against it.
int N_CUTOBJCTS = 0;
KVXExportObject *CUTOBJECT[BEAMCUT_MAX_CUTS];
// The result line count of each cut as the answer announced it, each from 0 to BEAMCUT_MAX_LINES.
int NCUT_EXTR[BEAMCUT_MAX_CUTS];

} // extern "C"

namespace {

// The file's own copy of the chosen selection; BEAMCUTRESULT_OBJECT points here after an import,
// so it outlives whatever object the caller passed.
KVX_OBJECT_SELECTION g_object;

// The title of the tool's window in the Windows code page ("größen").
const char TOOL_TITLE[] = "KVX - Schnittgr\xF6\xDF" "enauswahl";

// A null text and an empty one both give null, so the text getters return null rather than an
// empty string; the copy belongs to the line and freeLine frees it.
char *textOrNull(const char *text)
{
    return text && *text ? strdup(text) : nullptr;
}

void freeLine(BeamCutResult &r)
{
    free(r.values);
    // All seven texts are freed and nulled, so a line that calloc zeroed but the reader never
    // filled frees nothing but null pointers.
    char **texts[] = {&r.name,          &r.comment,         &r.object_name,  &r.object_username,
                      &r.material_string, &r.nachweis_name, &r.result_title};
    for (char **t : texts) {
        free(*t);
        *t = nullptr;
    }
    r.values = nullptr;
}

void freeCuts()
{
    // Every slot is freed and zeroed with its line count, whatever N_CUTOBJCTS says.
    for (int i = 0; i < BEAMCUT_MAX_CUTS; ++i) {
        Free_KVXExportObject(CUTOBJECT[i]);
        CUTOBJECT[i] = nullptr;
        NCUT_EXTR[i] = 0;
    }
    N_CUTOBJCTS = 0;
}

// N lines of M values, design situation, kmod, name and comment; every
// count was bounded before the lines were allocated. 1 when all were read.
int readLines(FILE *f, int n, int m)
{
    // calloc zeroes every line, and BEAMCUTRESULT_N is set before any line is filled, so when a
    // read stops midway Free_BeamCutResultValues can still walk all n lines and free only what was
    // allocated.
    BEAMCUTRESULT_VALUE = (BeamCutResult *)calloc((size_t)n, sizeof(BeamCutResult));
    if (!BEAMCUTRESULT_VALUE)
        return 0;
    BEAMCUTRESULT_N = n;
    BEAMCUTRESULT_M = m;
    char text[256];
    for (int i = 0; i < n; ++i) {
        BeamCutResult &r = BEAMCUTRESULT_VALUE[i];
        r.values = (float *)calloc((size_t)m, sizeof(float));
        if (!r.values)
            return 0;
        // A line holds M floats, then the design situation as an int and kmod as a float, then two
        // special strings for name and comment; any short read returns 0 with BEAMCUTRESULT_OK
        // still 0.
        for (int j = 0; j < m; ++j)
            if (fscanf(f, "%f", &r.values[j]) != 1)
                return 0;
        if (fscanf(f, "%d%f", &r.bemessungssituation, &r.kmod) != 2)
            return 0;
        if (Get_Special_String(f, text) < 0)
            return 0;
        r.name = textOrNull(text);
        if (Get_Special_String(f, text) < 0)
            return 0;
        r.comment = textOrNull(text);
    }
    return 1;
}

void readInfo(FILE *f)
{
    int count = 0;
    char word[8];
    // The info block must start with a count equal to BEAMCUTRESULT_N and the word Info (at most
    // seven characters are taken); otherwise it is passed over and the lines keep no object texts.
    if (fscanf(f, "%d %7s", &count, word) != 2 || strcmp(word, "Info") != 0 || count != BEAMCUTRESULT_N)
        return;
    char text[256];
    for (int i = 0; i < count; ++i) {
        BeamCutResult &r = BEAMCUTRESULT_VALUE[i];
        char **texts[] = {&r.object_name, &r.object_username, &r.material_string, &r.nachweis_name,
                          &r.result_title};
        // Five texts per line in this order; a failed read ends the block but keeps the texts read
        // so far and leaves BEAMCUTRESULT_OK as it is.
        for (char **t : texts) {
            if (Get_Special_String(f, text) < 0)
                return;
            *t = textOrNull(text);
        }
    }
}

void readSingle(FILE *f)
{
    int version = 0, n = 0, m = 0;
    if (fscanf(f, " V:%d", &version) != 1)
        return;
    // Both counts are bounded before anything is allocated: "3 12" gives three lines of twelve
    // values, while a zero, a negative count or one above the limits ends the read with
    // BEAMCUTRESULT_OK still 0.
    if (fscanf(f, "%d%d", &n, &m) != 2 || n <= 0 || m <= 0 || n > BEAMCUT_MAX_LINES || m > BEAMCUT_MAX_VALUES)
        return;
    if (!readLines(f, n, m))
        return;
    // Set before the info block, so the import counts as successful whether or not the object
    // texts follow.
    BEAMCUTRESULT_OK = 1;
    readInfo(f);
}

void readMulti(FILE *f, int n)
{
    int dummy = 0;
    // The answer must hold the MULTICUT keyword, then a cut count equal to n, then n export
    // objects.
    if (!Spool_to_Keyword("MULTICUT", f, &dummy))
        return;
    int count = -1;
    if (fscanf(f, " %d", &count) != 1 || count != n)
        return;
    for (int i = 0; i < n; ++i) {
        CUTOBJECT[i] = Read_KVXExportObject(f);
        if (!CUTOBJECT[i])
            return;
        // Raised after each object, so when a later one fails it counts only the objects actually
        // read.
        N_CUTOBJCTS = i + 1;
    }
    if (!Spool_to_Keyword("RESULTS", f, &dummy))
        return;
    long lines = 0;
    for (int i = 0; i < n; ++i) {
        if (fscanf(f, " %d", &NCUT_EXTR[i]) != 1 || NCUT_EXTR[i] < 0 || NCUT_EXTR[i] > BEAMCUT_MAX_LINES)
            return;
        lines += NCUT_EXTR[i];
    }
    // Six values per cut on every line: with n = 2 and line counts 3 and 4, seven lines of twelve
    // values are read; a total of zero or above BEAMCUT_MAX_LINES reads nothing.
    int m = 6 * n;
    if (lines <= 0 || m <= 0 || lines > BEAMCUT_MAX_LINES)
        return;
    if (readLines(f, (int)lines, m))
        BEAMCUTRESULT_OK = 1;
}

bool validRow(int row)
{
    return BEAMCUTRESULT_OK && BEAMCUTRESULT_VALUE && row >= 0 && row < BEAMCUTRESULT_N;
}

// The import of both variants; n < 0 for the single one.
int import(KVX_OBJECT_SELECTION *given, int a, int b, int c, int d, int n, char **cuts)
{
    // Every import first drops the previous lines; the cut objects go only for the multi variant,
    // so a single import keeps those of an earlier multi import.
    Free_BeamCutResultValues();
    BEAMCUTRESULT_OK = 0;
    BEAMCUTRESULT_N = 0;
    BEAMCUTRESULT_M = 0;
    if (n >= 0)
        freeCuts();
    // Checked after the old results were cleared, so a refused count also leaves no results.
    if (n > BEAMCUT_MAX_CUTS) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    const char *folder = KVX_Tool_TempFolder();
    if (!folder)
        return 0;
    // The tool's answer file in the temporary folder; it is removed before the tool starts and
    // again after it was read.
    std::string answer = std::string(folder) + "/Rusomat.res";

    // The object: the one given, the last one when the user wants it again,
    // or a new choice.
    KVX_OBJECT_SELECTION *object = given;
    // With no object given and one chosen before, the user is asked whether to take the same
    // again; a no leads to a new choice.
    if (!object && BEAMCUTRESULT_OBJECT) {
        char line[64];
        snprintf(line, sizeof line, "(%s)", BEAMCUTRESULT_OBJECT->name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            object = BEAMCUTRESULT_OBJECT;
    }
    if (!object)
        object = Spawn_KVX_Object_Selection(3);
    if (!object)
        return 0;
    // Struct assignment copies the selection's members into g_object; skipped when the object
    // already is g_object, as when the last one was taken again.
    if (object != &g_object)
        g_object = *object;
    BEAMCUTRESULT_OBJECT = &g_object;

    std::string exportFile, extracted;
    // An archived object's export file is first taken out of the archive into the temporary
    // folder; otherwise the object path with the .EX2 suffix is used in place.
    if (g_object.archiv) {
        if (GetFile_from_ExArchiv(g_object.archivpfad, "AAAA.EX2", folder) != 0)
            return 0;
        extracted = std::string(folder) + "/AAAA.EX2";
        exportFile = extracted;
    } else {
        exportFile = std::string(g_object.pfad) + ".EX2";
    }
    // Removes only an extracted copy; every return after the extraction calls it.
    auto dropExtracted = [&] {
        if (!extracted.empty())
            unlink(extracted.c_str());
    };

    // Only one window of the tool may be open; the user is told to close it and try again.
    if (FindKVXWindow(TOOL_TITLE, 26)) {
        Init_Message();
        Fill_Message("Das KVX-Werkzeug zur Auswahl von Schnittgrößen-");
        Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
        dropExtracted();
        return 0;
    }
    const char *exec = KVXGetEnv("EXEC");
    if (!exec || !*exec) {
        dropExtracted();
        return 0;
    }
    char numbers[5][16];
    snprintf(numbers[0], sizeof numbers[0], "%d", a);
    snprintf(numbers[1], sizeof numbers[1], "%d", b);
    snprintf(numbers[2], sizeof numbers[2], "%d", c);
    snprintf(numbers[3], sizeof numbers[3], "%d", d);
    snprintf(numbers[4], sizeof numbers[4], "%d", n);
    // The tool gets the export file and a to d, then for n > 0 the count and n cut names, closed
    // by a null: for n = 2 that is file, a, b, c, d, "2", cut 0, cut 1; a missing name goes as an
    // empty string.
    std::vector<const char *> args{exportFile.c_str(), numbers[0], numbers[1], numbers[2], numbers[3]};
    if (n > 0) {
        args.push_back(numbers[4]);
        for (int i = 0; i < n; ++i)
            args.push_back(cuts && cuts[i] ? cuts[i] : "");
    }
    args.push_back(nullptr);
    // Removing an old answer first keeps the reader from taking the result of an earlier run when
    // the tool writes none.
    unlink(answer.c_str());
    int pid = KVX_Tool_Start("Rusomat.exe", args.data());
    // The wait box runs only when the tool started; in both cases the answer file decides the
    // outcome below.
    if (pid >= 0)
        KVX_Tool_WaitBox(TOOL_TITLE, 26, pid, "Bitte wählen Sie Schnittgrößen aus", 34, -110);
    dropExtracted();

    FILE *f = IFILE_OeffneLesen(answer.c_str(), "r", nullptr);
    if (!f)
        return 0;
    if (n < 0)
        readSingle(f);
    else
        readMulti(f, n);
    fclose(f);
    unlink(answer.c_str());
    // The number of lines read, or 0 on any failure.
    return BEAMCUTRESULT_OK ? BEAMCUTRESULT_N : 0;
}

} // namespace

extern "C" {

int BeamCutImportEnabled(void)
{
    // Enabled only when EXEC names a folder holding an executable Rusomat.exe.
    const char *exec = KVXGetEnv("EXEC");
    if (!exec || !*exec)
        return 0;
    std::string tool = std::string(exec) + "/Rusomat.exe";
    kvx_path_slashes(tool.data());
    return access(tool.c_str(), X_OK) == 0 ? 1 : 0;
}

int Import_BeamCutResults0(KVX_OBJECT_SELECTION *object, int a, int b, int c, int d)
{
    return import(object, a, b, c, d, -1, nullptr);
}

int Import_BeamCutResults(int a, int b, int c, int d)
{
    return Import_BeamCutResults0(nullptr, a, b, c, d);
}

int Import_BeamCutMultiResults0(KVX_OBJECT_SELECTION *object, int a, int b, int c, int d, int n, char **cuts)
{
    // A negative n becomes 0, so the multi entry never falls into the single variant.
    return import(object, a, b, c, d, n < 0 ? 0 : n, cuts);
}

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, char **cuts)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, cuts);
}

int Get_BeamCutResultValues(int row, float *out)
{
    if (!validRow(row) || !out)
        return 0;
    // out must have room for BEAMCUTRESULT_M floats, which after a multi import is six per cut.
    memcpy(out, BEAMCUTRESULT_VALUE[row].values, (size_t)BEAMCUTRESULT_M * sizeof(float));
    return 1;
}

int Get_BeamCutResultBemessungssituation(int row)
{
    return validRow(row) ? BEAMCUTRESULT_VALUE[row].bemessungssituation : 0;
}

double Get_BeamCutResultKmod(int row)
{
    return validRow(row) ? (double)BEAMCUTRESULT_VALUE[row].kmod : 0.0;
}

// Each text getter returns the line's own copy or null; it stays valid until the next import or
// Free_BeamCutResultValues, and the caller must not free it.
#define ROW_TEXT(fn, member)                                                                                           \
    char *fn(int row) { return validRow(row) ? BEAMCUTRESULT_VALUE[row].member : nullptr; }

ROW_TEXT(Get_BeamCutResultName, name)
ROW_TEXT(Get_BeamCutResultComment, comment)
ROW_TEXT(Get_BeamCutResultObjectName, object_name)
ROW_TEXT(Get_BeamCutResultObjectUserName, object_username)
ROW_TEXT(Get_BeamCutResultObjectMatString, material_string)
ROW_TEXT(Get_BeamCutResultObjectNachweisName, nachweis_name)
ROW_TEXT(Get_BeamCutResultObjectResultTitle, result_title)

KVXExportObject *Get_BeamCutObjectInfo(int i)
{
    // Only indices of cut objects read by the last multi import count; any other gives null, or 0
    // lines below.
    return i >= 0 && i < N_CUTOBJCTS ? CUTOBJECT[i] : nullptr;
}

int Number_of_BeamCutDependResultlines(int i)
{
    return i >= 0 && i < N_CUTOBJCTS ? NCUT_EXTR[i] : 0;
}

char *Get_BeamCutResultKVXObjectPath(void)
{
    // Points into g_object's path, which Destroy_BeamCutResults leaves in place.
    return BEAMCUTRESULT_OBJECT ? BEAMCUTRESULT_OBJECT->pfad : nullptr;
}

void Free_BeamCutResultValues(void)
{
    // Frees each line's parts and the array but leaves BEAMCUTRESULT_N, BEAMCUTRESULT_M and
    // BEAMCUTRESULT_OK for the caller to reset, as import and Destroy_BeamCutResults do.
    for (int i = 0; BEAMCUTRESULT_VALUE && i < BEAMCUTRESULT_N; ++i)
        freeLine(BEAMCUTRESULT_VALUE[i]);
    free(BEAMCUTRESULT_VALUE);
    BEAMCUTRESULT_VALUE = nullptr;
}

void Destroy_BeamCutResults(void)
{
    Free_BeamCutResultValues();
    freeCuts();
    BEAMCUTRESULT_N = 0;
    BEAMCUTRESULT_M = 0;
    BEAMCUTRESULT_OK = 0;
}

} // extern "C"
