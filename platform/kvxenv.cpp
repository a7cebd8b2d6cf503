// Environment of the window library: start-up calls, the stdio table, the
// environment values with their defaults, user strings and the current object.
#include "velkwin.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#ifndef WQLS_BUILD_DATA_DIR
// The last fallback of dataFolder. A relative path, so it is resolved against the current working
// directory.
#define WQLS_BUILD_DATA_DIR "data"
#endif

// Stays null until KVXSetStdioFctPtr accepts a table.
const KVX_STDIO_FCT_TABLE *KVX_STDIO_FCT = nullptr;

namespace {

// While 1, KVXGetEnv and SetKVXDllDirectory fill in the defaults of defaultOf. KVXEnvDefaults
// switches it.
int g_defaults = 1;

// Texts handed out keep their address for the run: one slot per name, only
// rewritten when the value changes.
char *keep(std::map<std::string, std::unique_ptr<std::string>> &store, const std::string &key,
           const std::string &value)
{
    // The map creates an empty slot on first use. A new string is made only when the value
    // differs, so an unchanged value keeps its address. A changed value frees the old string in
    // the reset.
    auto &slot = store[key];
    if (!slot || *slot != value)
        slot.reset(new std::string(value));
    return slot->data();
}

// Defaults handed out by KVXGetEnv, one kept string per name.
std::map<std::string, std::unique_ptr<std::string>> g_envStore;

bool isDir(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string programFolder()
{
    char buf[4096];
    // readlink writes no terminating zero; one byte is kept free for it. A binary at
    // /opt/wqls/bin/wqls gives /opt/wqls/bin, and a failed read or a path without a slash gives
    // "".
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "";
    buf[n] = '\0';
    std::string p(buf);
    size_t s = p.rfind('/');
    return s == std::string::npos ? "" : p.substr(0, s);
}

std::string dataFolder()
{
    std::string prog = programFolder();
    // Searched in order: data beside the program, then the canonical share folder (realpath
    // removes the ".."), so /opt/wqls/bin leads to /opt/wqls/share/wqls/data, then the build
    // default.
    if (!prog.empty()) {
        if (isDir(prog + "/data"))
            return prog + "/data";
        char real[4096];
        if (isDir(prog + "/../share/wqls/data") && realpath((prog + "/../share/wqls/data").c_str(), real))
            return real;
    }
    return WQLS_BUILD_DATA_DIR;
}

bool makeFolders(const std::string &path)
{
    if (path.empty())
        return false;
    std::string cur;
    size_t i = 0;
    // Creates each prefix in turn, as mkdir -p does. For "/a/b" it tries "" (skipped), "/a", then
    // "/a/b", and the loop ends when i reaches 5. EEXIST is tolerated. The final isDir still fails
    // when the last part exists as a plain file.
    while (i <= path.size()) {
        size_t e = path.find('/', i);
        if (e == std::string::npos)
            e = path.size();
        cur = path.substr(0, e);
        if (!cur.empty() && !isDir(cur) && mkdir(cur.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        i = e + 1;
    }
    return isDir(path);
}

std::string userFolder()
{
    const char *xdg = getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only when it is absolute; otherwise HOME is used, and "" when neither
    // is set.
    if (xdg && *xdg == '/')
        return std::string(xdg) + "/wqls";
    const char *home = getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/share/wqls";
    return "";
}

// The default of a value, "" when it has none.
std::string defaultOf(const std::string &name)
{
    // EXEC and DATA share one folder. DRAM is created if missing and is "" when that fails. Any
    // other name has no default.
    if (name == "EXEC" || name == "DATA")
        return dataFolder();
    if (name == "DRAM") {
        std::string u = userFolder();
        return makeFolders(u) ? u : "";
    }
    if (name == "TEMP") {
        const char *t = getenv("TMPDIR");
        return t && *t ? t : "/tmp";
    }
    return "";
}

std::map<std::string, std::unique_ptr<std::string>> g_userStrings;
// The flags tell a folder set to "" apart from no folder set at all.
std::string g_privatePath;
bool g_privateSet = false;
std::string g_dataPath;
bool g_dataPathSet = false;
// Set to "", it makes CurOb_Programstring return null.
std::string g_programString = "WQLS";
int g_applicationNumber = 0;

} // namespace

extern "C" {

void SetKVXDllDirectory(const char *)
{
    // Code that asks the process environment directly finds the same folders.
    static const char *const names[] = {"EXEC", "DATA", "DRAM", "TEMP"};
    // The argument is ignored. Names already in the environment are skipped, and setenv is not
    // allowed to overwrite, so the caller's environment always wins.
    if (!g_defaults)
        return;
    for (const char *n : names) {
        if (getenv(n))
            continue;
        std::string d = defaultOf(n);
        if (!d.empty())
            setenv(n, d.c_str(), 0);
    }
}

int KVXSetStdioFctPtr(const KVX_STDIO_FCT_TABLE *table)
{
    // A null table, or one whose count is not 18, is refused, and the previous table stays.
    if (!table || table->count != 18)
        return 0;
    KVX_STDIO_FCT = table;
    return 1;
}

char *KVXGetEnv(const char *name)
{
    if (!name || !*name)
        return nullptr;
    // The process environment comes first; a default is looked up only after it.
    if (char *v = getenv(name))
        return v;
    if (!g_defaults)
        return nullptr;
    std::string d = defaultOf(name);
    if (d.empty())
        return nullptr;
    return keep(g_envStore, name, d);
}

int KVXEnvDefaults(int on)
{
    // Returns the previous setting so the caller can restore it.
    int old = g_defaults;
    g_defaults = on ? 1 : 0;
    return old;
}

int KVXGetUserString(const char *key, char *buffer, int size)
{
    if (!key || !*key || !buffer || size <= 0)
        return 0;
    std::string value;
    // The variable KVX_USER_<key>, for key "A" KVX_USER_A, overrides any stored value. snprintf
    // cuts the value to size-1 bytes and still returns 1.
    std::string envName = std::string("KVX_USER_") + key;
    if (const char *e = getenv(envName.c_str())) {
        value = e;
    } else {
        auto it = g_userStrings.find(key);
        if (it == g_userStrings.end() || !it->second)
            return 0;
        value = *it->second;
    }
    snprintf(buffer, (size_t)size, "%s", value.c_str());
    return 1;
}

void KVXSetUserString(const char *key, const char *value)
{
    if (!key || !*key)
        return;
    // A null value removes the key.
    if (value)
        keep(g_userStrings, key, value);
    else
        g_userStrings.erase(key);
}

char *CurOb_Privat_Datapath(void)
{
    if (g_privateSet)
        return g_privatePath.data();
    // Without a private path this is DATA, which is null when defaults are off and DATA is unset.
    return KVXGetEnv("DATA");
}

int Set_CurOb_Privat_Datapath(const char *folder)
{
    // Null clears the private path, so DATA applies again.
    g_privatePath = folder ? folder : "";
    g_privateSet = folder != nullptr;
    return 1;
}

int Set_KVX_Data_Path(const char *folder)
{
    // Null is refused and the previous path stays.
    if (!folder)
        return 0;
    g_dataPath = folder;
    g_dataPathSet = true;
    return 1;
}

char *Get_KVX_Data_Path(void)
{
    return g_dataPathSet ? g_dataPath.data() : nullptr;
}

char *CurOb_Programstring(void)
{
    return g_programString.empty() ? nullptr : g_programString.data();
}

int Set_CurOb_Programstring(const char *text)
{
    g_programString = text ? text : "";
    return 1;
}

int CurOb_Application_Number(void)
{
    return g_applicationNumber;
}

void Set_CurOb_Application_Number(int number)
{
    g_applicationNumber = number;
}

// Fixed answers: there is no current object behind them.
int CurOb_Object_Id(void) { return 0; }
char *CurOb_Filername(void) { return nullptr; }
char *CurOb_Basicname(void) { return nullptr; }
char *CurOb_Suffixname(void) { return nullptr; }
char *CurOb_Programname(void) { return nullptr; }
char *CurOb_Versionstring(void) { return nullptr; }

void *KVXFrameHandle(void)
{
    return nullptr;
}

} // extern "C"
