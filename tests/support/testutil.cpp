// Small helpers shared by the tests: scratch folders, whole-file reads and
// writes, streams over given bytes, environment values, the project name, a
// German numeric locale, capabilities given up.
#include "testutil.h"
#include "base/projfile.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace testutil {

// mkdtemp replaces the trailing XXXXXX of the writable buffer with a unique suffix and creates the
// folder. On failure it throws, so no TempDir exists with an empty path.
TempDir::TempDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "wqls-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing, even when the folder is already
    // gone.
    std::filesystem::remove_all(path_, ec);
}

std::string readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads up to end of file, so a file that cannot be opened and an empty file both give "".
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string fixture(const std::string &rel)
{
    return std::string(WQLS_TESTS_DIR) + "/" + rel;
}

// The member dir is constructed before this body runs, so its folder exists when the file is
// written. f stays null if fopen fails.
BytesFile::BytesFile(const std::string &bytes)
{
    writeBytes(dir.file("f"), bytes);
    f = fopen(dir.file("f").c_str(), "rb");
}

// Runs before dir is destroyed, so the file is closed before its folder is removed.
BytesFile::~BytesFile()
{
    if (f)
        fclose(f);
}

ScopedEnv::ScopedEnv(const char *name, const char *value) : name_(name)
{
    // The old value is copied into old_ before setenv, which may reuse the storage that getenv's
    // pointer points into.
    const char *o = getenv(name);
    had_ = o != nullptr;
    if (o)
        old_ = o;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    // had_ separates "was unset" from "was empty": a variable that held "" comes back as "", not
    // removed.
    if (had_)
        setenv(name_.c_str(), old_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

// The current name is copied before the new one is set, so the destructor can put it back.
ScopedProject::ScopedProject(const std::string &name) : old_(ProjectName())
{
    SetProjectName(name.c_str());
}

ScopedProject::~ScopedProject()
{
    SetProjectName(old_.c_str());
}

GermanNumericLocale::GermanNumericLocale()
{
    static const char *const names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"};
    // The first spelling that setlocale accepts wins, and the build below is skipped.
    for (const char *n : names)
        if (setlocale(LC_NUMERIC, n)) {
            set_ = true;
            return;
        }
    // Not installed: build one in the scratch folder for this process.
    std::string cmd = "localedef -i de_DE -f UTF-8 '" + dir_.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    // Output is discarded and only the exit status counts. localedef writes the locale as a folder
    // named de_DE.UTF-8 in the scratch folder, the name setlocale then looks for under LOCPATH.
    if (system(cmd.c_str()) == 0) {
        // Members die in reverse order, so this restores LOCPATH before dir_ removes the built
        // locale.
        locpath_.reset(new ScopedEnv("LOCPATH", dir_.path().c_str()));
        set_ = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
}

GermanNumericLocale::~GermanNumericLocale()
{
    // The body runs before the members die, so "C" is set while the built locale and LOCPATH still
    // stand.
    setlocale(LC_NUMERIC, "C");
}

bool GermanNumericLocale::active() const
{
    char buf[16];
    // 1.5 prints as "1,5" under a German numeric locale and as "1.5" under "C".
    snprintf(buf, sizeof buf, "%.1f", 1.5);
    return set_ && strcmp(buf, "1,5") == 0;
}

struct FullDisk::Saved {
    struct rlimit limit;
    void (*handler)(int);
};

FullDisk::FullDisk(long long size) : saved_(new Saved)
{
    getrlimit(RLIMIT_FSIZE, &saved_->limit);
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the test
    // process.
    saved_->handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = saved_->limit;
    // Only the soft limit changes; the hard limit stays, so the destructor may raise it again. A
    // size of 100 lets a file reach 100 bytes; zero or a negative size gives 0.
    none.rlim_cur = size > 0 ? (rlim_t)size : 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &saved_->limit);
    signal(SIGXFSZ, saved_->handler);
}

bool nullDevice(const std::string &path)
{
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return true;
    return geteuid() != 0 && symlink("/dev/null", path.c_str()) == 0;
}

bool sonderdatei(const std::string &path, Sonderdatei art)
{
    switch (art) {
    case Sonderdatei::Fifo:
        return mkfifo(path.c_str(), 0644) == 0;
    case Sonderdatei::Geraet:
        return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Sonderdatei::Socket: {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // sun_path must hold the path and its null byte, so a path as long as the array is
        // refused.
        if (path.size() >= sizeof adresse.sun_path)
            return false;
        memcpy(adresse.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // bind creates the socket file; closing the socket leaves the file with nothing listening.
        const bool gebunden = fd >= 0 && bind(fd, (const sockaddr *)&adresse, sizeof adresse) == 0;
        if (fd >= 0)
            close(fd);
        return gebunden;
    }
    }
    return false;
}

const char *sonderdatei_name(Sonderdatei art)
{
    switch (art) {
    case Sonderdatei::Fifo: return "FIFO";
    case Sonderdatei::Geraet: return "Geraet";
    case Sonderdatei::Socket: return "Socket";
    }
    return "";
}

bool ist_sonderdatei(const std::string &path, Sonderdatei art)
{
    struct stat st;
    // lstat, so a link to a FIFO does not count as a FIFO.
    if (lstat(path.c_str(), &st) != 0)
        return false;
    switch (art) {
    case Sonderdatei::Fifo: return S_ISFIFO(st.st_mode);
    case Sonderdatei::Geraet: return S_ISCHR(st.st_mode);
    case Sonderdatei::Socket: return S_ISSOCK(st.st_mode);
    }
    return false;
}

struct Fifo::Watch {
    std::string path;
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::atomic<bool> waited{false};
    std::thread t;
};

Fifo::Fifo(const std::string &path, bool make) : watch_(new Watch)
{
    watch_->path = path;
    if (make && mkfifo(path.c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo failed: " + path);
    Watch *w = watch_.get();
    // The Watch outlives the thread, since the destructor joins before unique_ptr frees it, so the
    // raw pointer w stays valid.
    w->t = std::thread([w] {
        std::unique_lock<std::mutex> lock(w->m);
        // A reader that does not wait has long gone by then; one that waits
        // is set free: the open for writing succeeds only while a reader
        // holds the FIFO open.
        while (!w->done) {
            if (w->cv.wait_for(lock, std::chrono::seconds(5), [w] { return w->done; }))
                break;
            // With O_NONBLOCK the open fails at once when no reader holds the FIFO. Success lets a
            // blocked reader's open return, and the close then gives it end of file.
            const int fd = open(w->path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                w->waited = true;
                close(fd);
            }
        }
    });
}

Fifo::~Fifo()
{
    {
        std::lock_guard<std::mutex> lock(watch_->m);
        // Set under the lock, so the thread cannot miss the notify between checking done and
        // starting to wait.
        watch_->done = true;
    }
    watch_->cv.notify_all();
    watch_->t.join();
    unlink(watch_->path.c_str());
}

bool Fifo::waited() const
{
    return watch_->waited;
}

struct FifoLeser::Lesen {
    std::string path;
    int fd = -1;
    std::atomic<bool> done{false};
    std::atomic<long long> bytes{0};
    std::thread t;
};

FifoLeser::FifoLeser(const std::string &path) : lesen_(new Lesen)
{
    Lesen *l = lesen_.get();
    l->path = path;
    if (mkfifo(path.c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo failed: " + path);
    // Open for reading before any writer comes: a writer's open then never
    // waits.
    l->fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (l->fd < 0)
        throw std::runtime_error("FIFO cannot be opened: " + path);
    l->t = std::thread([l] {
        char puffer[65536];
        while (!l->done) {
            // The descriptor is nonblocking: an empty pipe or no writer returns at once, and the
            // loop sleeps 10 ms.
            const ssize_t n = read(l->fd, puffer, sizeof puffer);
            if (n > 0)
                l->bytes += n;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

FifoLeser::~FifoLeser()
{
    lesen_->done = true;
    // Joined before close, so the thread never reads a closed or reused descriptor.
    lesen_->t.join();
    close(lesen_->fd);
    unlink(lesen_->path.c_str());
}

long long FifoLeser::bytes() const
{
    return lesen_->bytes;
}

bool ohne_rechte(const std::vector<int> &rechte)
{
    // Version 3 takes two data structs: capabilities 0–31 go in d[0], 32–63 in d[1]. For example,
    // 33 clears bit 1 of d[1]. Pid 0 means the calling thread.
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct d[2] = {};
    if (syscall(SYS_capget, &kopf, d) != 0)
        return false;
    for (int recht : rechte) {
        const unsigned bit = 1u << (recht % 32);
        d[recht / 32].effective &= ~bit;
        d[recht / 32].permitted &= ~bit;
        d[recht / 32].inheritable &= ~bit;
    }
    return syscall(SYS_capset, &kopf, d) == 0;
}

} // namespace testutil
