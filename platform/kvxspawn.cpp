// Programs and files of the window library: starting a program with an
// argument list (never a shell), sleeping, copying and removing files.
#include "velkwin.h"
#include "kvxstdio.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {

bool writeWhole(int fd, const std::string &data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += (size_t)n;
    }
    return true;
}

// The signals this process ignores at this moment. An ignored signal stays
// ignored across exec: wqls ignores SIGXFSZ so that a size limit becomes a
// failed write it can answer, but a program it starts expects the default,
// to be stopped at its user's limit (ulimit -f) rather than to run on.
void ignorierteSignale(sigset_t *menge)
{
    sigemptyset(menge);
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction alt;
        // SIGKILL and SIGSTOP are never ignored; sigaction refuses the C
        // library's own signals, which are then left out.
        if (sig != SIGKILL && sig != SIGSTOP && sigaction(sig, nullptr, &alt) == 0 && alt.sa_handler == SIG_IGN)
            sigaddset(menge, sig);
    }
}

} // namespace

extern "C" {

int KVXSpawnv(int mode, const char *path, const char *const argv[])
{
    return KVXSpawnve(mode, path, argv, nullptr, nullptr);
}

int KVXSpawnve(int mode, const char *path, const char *const argv[], const char *const env[],
               const char *output)
{
    if (!path || !*path)
        return -1;
    std::string prog(path);
    kvx_path_slashes(prog.data());
    std::vector<char *> args;
    if (argv && argv[0]) {
        // posix_spawn takes char *const[] but does not change the texts.
        for (int i = 0; argv[i]; ++i)
            args.push_back(const_cast<char *>(argv[i]));
    } else {
        args.push_back(prog.data());
    }
    args.push_back(nullptr);

    // Our environment with the caller's values put in place of their names.
    std::vector<std::string> envText;
    for (char **e = environ; e && *e; ++e) {
        std::string entry(*e);
        bool replaced = false;
        for (int i = 0; env && env[i]; ++i) {
            const char *eq = strchr(env[i], '=');
            size_t n = eq ? (size_t)(eq - env[i]) + 1 : 0;
            if (n && entry.compare(0, n, env[i], n) == 0)
                replaced = true;
        }
        if (!replaced)
            envText.push_back(entry);
    }
    for (int i = 0; env && env[i]; ++i)
        if (strchr(env[i], '='))
            envText.push_back(env[i]);
    std::vector<char *> envp;
    for (std::string &e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        std::string out(output);
        kvx_path_slashes(out.data());
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    // The child starts with the default of every signal ignored here.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t ignoriert;
    ignorierteSignale(&ignoriert);
    posix_spawnattr_setsigdefault(&attr, &ignoriert);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int rc = prog.find('/') == std::string::npos
                 ? posix_spawnp(&pid, prog.c_str(), &actions, &attr, args.data(), envp.data())
                 : posix_spawn(&pid, prog.c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;

    if (mode == 0) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR)
                return -1;
        }
        // A program that could not be executed after the start ends with 127.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (mode == 2)
        return (int)pid;
    // Nobody waits for it: reap it in the background so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

int CheckKVXProcess(int pid, void *)
{
    if (pid <= 0)
        return 1;
    // A child of ours that has ended is reaped here; any other process is
    // only asked whether it still exists.
    int status = 0;
    pid_t r = waitpid((pid_t)pid, &status, WNOHANG);
    if (r == (pid_t)pid)
        return 1;
    if (r == 0)
        return 0;
    return kill((pid_t)pid, 0) == 0 || errno == EPERM ? 0 : 1;
}

int ShowKVXProcessWindow(int pid, int)
{
    return CheckKVXProcess(pid, nullptr) ? 0 : 1;
}

static std::vector<std::string> &openWindows()
{
    static std::vector<std::string> titles;
    return titles;
}

int FindKVXWindow(const char *title, int length)
{
    if (!title)
        return 0;
    size_t n = length < 0 ? strlen(title) : (size_t)length;
    for (const std::string &t : openWindows())
        if (strncmp(t.c_str(), title, n) == 0)
            return 1;
    return 0;
}

void KVXSetWindowOpen(const char *title, int open)
{
    if (!title)
        return;
    std::vector<std::string> &w = openWindows();
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i] == title) {
            if (!open)
                w.erase(w.begin() + (long)i);
            return;
        }
    }
    if (open)
        w.push_back(title);
}

void KVXSleep(int ms)
{
    if (ms <= 0)
        return;
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = (long)(ms % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

int KVXCopyFile(const char *a, const char *b, int flags)
{
    if (!a || !b)
        return 0;
    std::string from(a), to(b);
    kvx_path_slashes(from.data());
    kvx_path_slashes(to.data());
    struct stat st;
    if ((flags & 1) && stat(to.c_str(), &st) == 0)
        return 0;

    // The source as any file handed over: a FIFO in its place is not waited
    // for, a device or a file beyond the size limit is not copied.
    size_t laenge = 0;
    char *bytes = kvx_lesen_ganz(from.c_str(), 0, &laenge, nullptr);
    if (!bytes)
        return 0;
    const std::string data(bytes, laenge);
    free(bytes);
    struct stat sst;
    mode_t perm = stat(from.c_str(), &sst) == 0 ? (sst.st_mode & 0777) : 0644;

    // Written beside the target and renamed over it: the old copy stays
    // whole until the new one is complete.
    size_t slash = to.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : to.substr(0, slash));
    std::string tmpl = dir + "/.kvxcopy-XXXXXX";
    int out = mkstemp(tmpl.data());
    if (out < 0)
        return 0;
    bool ok = writeWhole(out, data) && fchmod(out, perm) == 0;
    ok = (close(out) == 0) && ok;
    if (ok && rename(tmpl.c_str(), to.c_str()) == 0)
        return 1;
    unlink(tmpl.c_str());
    return 0;
}

int KVXRemoveFile(const char *path, int)
{
    if (!path)
        return 0;
    std::string p(path);
    kvx_path_slashes(p.data());
    return unlink(p.c_str()) == 0 ? 1 : 0;
}

} // extern "C"
