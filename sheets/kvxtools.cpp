// Tools of the environment (Spawn_KVX_..., Run_Lumax, GetFile_from_ExArchiv):
// started with argument lists, awaited behind a waiting box, their answer
// files read bounded from a folder of the run's own.
#include "kvxtools.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/ifile.h"
#include "platform/kvxstdio.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velkwin.h"
#include "sheettools.h"

KVX_OBJECT_SELECTION CURRENT_EXPORT_OBJECT;
int LUMAX_WIN_ID = -1;

namespace {

// The run's folder and the TEMP it was made in; its files are removed with
// it when the program ends.
std::string g_folder, g_folderParent;
bool g_cleanupSet = false;

const char *const TOOL_FILES[] = {"ObjPick.tmp", "Rusomat.res", "AAAA.EX2", "7zprot.txt"};

void removeFolder()
{
    if (g_folder.empty())
        return;
    for (const char *name : TOOL_FILES)
        unlink((g_folder + "/" + name).c_str());
    rmdir(g_folder.c_str());
}

bool isFolder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void message(const char *title, const char *const *lines)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (int i = 0; lines[i]; ++i)
        Fill_Message(lines[i]);
    Draw_Message();
}

// "ist bereits aktiv": a tool's window is open already.
void alreadyOpen(const char *first)
{
    const char *lines[] = {first, "ist bereits aktiv. Bitte schließen Sie", "das Fenster und versuchen es erneut.",
                           nullptr};
    message(nullptr, lines);
}

void frame(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

void square(int cx, int cy, int k, int fill, int outline)
{
    int x = cx - 110 + 23 * k;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x, cy, x + 15, cy + 15);
    }
    pxFgc(outline);
    frame(x, cy, x + 15, cy + 15);
}

// Copies a text of the answer file into its field, cut to the field.
void field(char *target, size_t size, const char *text)
{
    snprintf(target, size, "%s", text);
}

// Lumax's reports, shared by every tool: no EXEC folder, or the tool is
// not there to be started.
void noExecFolder()
{
    const char *lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!", nullptr};
    message("Installationsfehler", lines);
}

void notInstalled(const char *tool)
{
    const char *lines[] = {"Das KVX-Werkzeug", tool, "ist nicht installiert!", nullptr};
    message("Installationsproblem", lines);
}

// Starts a tool of the EXEC folder, telling the user plainly why it could
// not be: its process id, or -1.
int startReported(const char *program, const char *label, const char *const *args)
{
    const char *exec = KVXGetEnv("EXEC");
    if (!exec || !*exec) {
        noExecFolder();
        return -1;
    }
    int pid = KVX_Tool_Start(program, args);
    if (pid < 0)
        notInstalled(label);
    return pid;
}

} // namespace

extern "C" {

const char *KVX_Tool_TempFolder(void)
{
    const char *temp = KVXGetEnv("TEMP");
    if (!temp || !*temp)
        return nullptr;
    std::string parent(temp);
    kvx_path_slashes(parent.data());
    if (!g_folder.empty() && g_folderParent == parent && isFolder(g_folder))
        return g_folder.c_str();
    removeFolder();
    g_folder.clear();
    std::string tmpl = parent + "/wqls-XXXXXX";
    if (!mkdtemp(tmpl.data()))
        return nullptr;
    g_folder = tmpl;
    g_folderParent = parent;
    if (!g_cleanupSet) {
        atexit(removeFolder);
        g_cleanupSet = true;
    }
    return g_folder.c_str();
}

int KVX_Tool_Start(const char *program, const char *const *args)
{
    const char *exec = KVXGetEnv("EXEC");
    if (!exec || !*exec || !program)
        return -1;
    std::string path = std::string(exec) + "/" + program;
    kvx_path_slashes(path.data());
    std::vector<const char *> argv{path.c_str()};
    for (int i = 0; args && args[i]; ++i)
        argv.push_back(args[i]);
    argv.push_back(nullptr);
    std::string temp;
    const char *folder = KVX_Tool_TempFolder();
    if (folder)
        temp = std::string("TEMP=") + folder;
    const char *env[] = {folder ? temp.c_str() : nullptr, nullptr};
    // What we wrote so far must be on disk before the tool reads it.
    fflush(nullptr);
    return KVXSpawnve(2, path.c_str(), argv.data(), env, nullptr);
}

void KVX_Tool_WaitBox(const char *title, int length, int pid, const char *text, int n, int dx)
{
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int colour = pxQFgc();
    const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0),
              blue = Nearest_RGB_Color(0, 128, 255);
    void *saved = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(white);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(black);
    frame(cx - 130, cy - 30, cx + 130, cy + 30);
    Pop_RFont(4096);
    pxText(cx + dx, cy - 10, text, n);
    pxText(cx + dx + 1, cy - 10, text, n);
    Push_RFont();
    for (int k = 0; k < 10; ++k)
        square(cx, cy, k, -1, blue);
    setMouseCursor(6);
    pxFlsh();

    // A tool that has ended will not open its window any more.
    auto running = [pid] { return pid > 0 && !CheckKVXProcess(pid, nullptr); };
    auto open = [&] { return FindKVXWindow(title, length) || running(); };
    for (int i = 0; i < 30 && !open(); ++i) {
        if (pid > 0 && !running())
            break;
        KVXSleep(100);
    }
    int lit = 0;
    while (open()) {
        square(cx, cy, lit, white, blue);
        lit = (lit + 1) % 10;
        square(cx, cy, lit, blue, black);
        pxFlsh();
        KVXSleep(120);
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(saved);
    pxFgc(colour);
    pxFlsh();
}

KVX_OBJECT_SELECTION *Spawn_KVX_Object_Selection(int mode)
{
    static const char TITLE[] = "KVX - Bauteilauswahl";
    if (FindKVXWindow(TITLE, 20)) {
        alreadyOpen("Das KVX-Werkzeug zur Auswahl von Bauteilen");
        return nullptr;
    }
    char modeText[16];
    snprintf(modeText, sizeof modeText, "%d", mode);
    const char *args[] = {modeText, nullptr};
    const char *folder = KVX_Tool_TempFolder();
    if (!folder)
        return nullptr;
    std::string answer = std::string(folder) + "/ObjPick.tmp";
    // An answer left over from an earlier choice must not count as this one.
    unlink(answer.c_str());
    int pid = startReported("ObjPick.exe", "- ObjPick -", args);
    if (pid < 0)
        return nullptr;
    KVX_Tool_WaitBox(TITLE, 20, pid, "Bitte wählen Sie ein Bauteil aus", 32, -110);

    FILE *f = IFILE_OeffneLesen(answer.c_str(), "r", nullptr);
    if (!f)
        return nullptr;
    KVX_OBJECT_SELECTION &r = CURRENT_EXPORT_OBJECT;
    r.archiv = 0;
    r.archivpfad[0] = '\0';
    if (fscanf(f, "%d%d", &r.nummer1, &r.nummer2) != 2) {
        // Without its numbers the answer is none of the tool's.
        fclose(f);
        unlink(answer.c_str());
        return nullptr;
    }
    struct Field {
        char *text;
        size_t size;
    } fields[6] = {{r.name, sizeof r.name},   {r.text2, sizeof r.text2}, {r.text3, sizeof r.text3},
                   {r.pfad, sizeof r.pfad},   {r.text5, sizeof r.text5}, {r.text6, sizeof r.text6}};
    char text[256];
    for (const Field &fl : fields)
        if (Get_Special_String(f, text) >= 0)
            field(fl.text, fl.size, text);
    int archiv = 0;
    if (fscanf(f, "%d", &archiv) == 1 && archiv != 0) {
        r.archiv = archiv;
        if (Get_Special_String(f, text) >= 0)
            field(r.archivpfad, sizeof r.archivpfad, text);
    }
    fclose(f);
    unlink(answer.c_str());
    return &r;
}

int Spawn_KVX_Grafmo_OpenFile(const char *file, const char *second)
{
    static const char TITLE[] = "KVX - Planbearbeitung";
    if (FindKVXWindow(TITLE, 21)) {
        alreadyOpen("Das KVX-Werkzeug zur Planbearbeitung");
        return 0;
    }
    const char *args[3] = {nullptr, nullptr, nullptr};
    int n = 0;
    if (file)
        args[n++] = file;
    if (second)
        args[n++] = second;
    int pid = startReported("Grafmo.exe", "- Grafmo -", args);
    if (pid < 0)
        return 0;
    KVX_Tool_WaitBox(TITLE, 21, pid, "Warte auf Ende des Planerstellungsmoduls", 40, -130);
    return 1;
}

int Spawn_KVX_Grafmo(const char *file)
{
    return Spawn_KVX_Grafmo_OpenFile(file, nullptr);
}

void Run_Lumax(const char *picture)
{
    if (LUMAX_WIN_ID >= 0 && !CheckKVXProcess(LUMAX_WIN_ID, nullptr)) {
        ShowKVXProcessWindow(LUMAX_WIN_ID, 4);
        return;
    }
    const char *exec = KVXGetEnv("EXEC");
    if (!exec || !*exec) {
        noExecFolder();
        return;
    }
    char found[4096];
    // The viewer's name is found without regard to case, as Windows would.
    if (!kvx_find_file(exec, "LUMAX.EXE", found, sizeof found)) {
        notInstalled("- LUMAX -");
        return;
    }
    const char *argv[] = {found, picture, nullptr};
    LUMAX_WIN_ID = KVXSpawnv(2, found, argv);
}

int GetFile_from_ExArchiv(const char *archiveName, const char *name, const char *folderName)
{
    std::string archiveText(archiveName ? archiveName : ""), folderText(folderName ? folderName : "");
    kvx_path_slashes(archiveText.data());
    kvx_path_slashes(folderText.data());
    const char *archive = archiveText.c_str(), *folder = folderText.c_str();
    if (!archiveName || access(archive, R_OK) != 0)
        return 1;
    if (!folderName || access(folder, W_OK) != 0)
        return 2;
    const char *exec = getenv("EXEC");
    if (!exec)
        return 3;
    if (!getenv("TEMP"))
        return 4;
    if (!name)
        return 5;
    int cursor = currentMouseCursor();
    setMouseCursor(6);
    // The environment's own archiver when it brings one, else the system's.
    std::string program = std::string(exec) + "/7za";
    if (access(program.c_str(), X_OK) != 0)
        program = "7za";
    std::string target = std::string("-o") + folder;
    const char *argv[] = {program.c_str(), "e", "-y", target.c_str(), "--", archive, name, nullptr};
    const char *temp = KVX_Tool_TempFolder();
    std::string report = temp ? std::string(temp) + "/7zprot.txt" : std::string("/dev/null");
    fflush(nullptr);
    int status = KVXSpawnve(0, program.c_str(), argv, nullptr, report.c_str());
    setMouseCursor(cursor);
    // The archiver also ends well when the archive lacks the file.
    std::string inner(name);
    kvx_path_slashes(inner.data());
    size_t slash = inner.rfind('/');
    std::string extracted = std::string(folder) + "/" + (slash == std::string::npos ? inner : inner.substr(slash + 1));
    if (status != 0 || access(extracted.c_str(), F_OK) != 0)
        return 5;
    return 0;
}

} // extern "C"
