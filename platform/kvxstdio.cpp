// Windows text-mode files on Linux (CR LF on disk, LF in the program), data
// files found regardless of letter case, path spelling and the numeric locale.
#include "kvxstdio.h"
#include "kvxlesen_p.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One open text-mode file: the program's view of the file (LF line ends) is
// kept in memory; writes go to disk converted to CR LF when glibc flushes.
struct TextFile {
    int fd = -1;
    std::string img;       // the content as the program sees it
    size_t pos = 0;        // the program's position in img
    bool append = false;
    size_t synced = 0;     // img[0, synced) is on disk ...
    off_t syncedPhys = 0;  // ... and takes this many bytes there
    int failed = 0;        // errno of the first write that failed, 0 while none did
};

std::string toDisk(const char *p, size_t n)
{
    std::string out;
    out.reserve(n + n / 16 + 8);
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == '\n')
            out += '\r';
        out += p[i];
    }
    return out;
}

bool writeAll(int fd, const std::string &bytes, off_t at)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = pwrite(fd, bytes.data() + done, bytes.size() - done, at + (off_t)done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += (size_t)w;
    }
    return true;
}

ssize_t tfRead(void *cookie, char *buf, size_t size)
{
    TextFile *tf = static_cast<TextFile *>(cookie);
    if (tf->pos >= tf->img.size())
        return 0;
    size_t n = std::min(size, tf->img.size() - tf->pos);
    memcpy(buf, tf->img.data() + tf->pos, n);
    tf->pos += n;
    return (ssize_t)n;
}

// A write that failed once fails from then on, at once: the file on disk no
// longer matches the image, and writing the whole image anew at every flush
// (a full disk, a size limit) would make a large document's run quadratic.
ssize_t tfFehler(TextFile *tf)
{
    if (!tf->failed)
        tf->failed = errno ? errno : EIO;
    errno = tf->failed;
    return -1;
}

ssize_t tfWrite(void *cookie, const char *buf, size_t size)
{
    TextFile *tf = static_cast<TextFile *>(cookie);
    if (tf->fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (tf->failed)
        return tfFehler(tf);
    if (tf->append)
        tf->pos = tf->img.size();
    size_t at = tf->pos;
    bool atEnd = at == tf->img.size() && tf->synced == tf->img.size();
    if (at > tf->img.size())
        tf->img.resize(at, '\0');
    if (at + size > tf->img.size())
        tf->img.resize(at + size);
    memcpy(&tf->img[at], buf, size);
    tf->pos = at + size;

    if (atEnd) {
        // The usual case: the file grows at its end, only the new bytes go out.
        std::string disk = toDisk(buf, size);
        if (!writeAll(tf->fd, disk, tf->syncedPhys))
            return tfFehler(tf);
        tf->syncedPhys += (off_t)disk.size();
    } else {
        // A write behind the end or over earlier bytes: the file is written
        // anew from the image, since CR LF shifts every later byte.
        std::string disk = toDisk(tf->img.data(), tf->img.size());
        if (!writeAll(tf->fd, disk, 0) || ftruncate(tf->fd, (off_t)disk.size()) != 0)
            return tfFehler(tf);
        tf->syncedPhys = (off_t)disk.size();
    }
    tf->synced = tf->img.size();
    return (ssize_t)size;
}

int tfSeek(void *cookie, off64_t *offset, int whence)
{
    TextFile *tf = static_cast<TextFile *>(cookie);
    off64_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = (off64_t)tf->pos; break;
    case SEEK_END: base = (off64_t)tf->img.size(); break;
    default: errno = EINVAL; return -1;
    }
    off64_t np = base + *offset;
    if (np < 0) {
        errno = EINVAL;
        return -1;
    }
    tf->pos = (size_t)np;
    *offset = np;
    return 0;
}

// A file whose writing failed does not close as a whole one: the caller of
// fclose learns why, even where it did not look after every write.
int tfClose(void *cookie)
{
    TextFile *tf = static_cast<TextFile *>(cookie);
    int rc = 0;
    if (tf->fd >= 0 && close(tf->fd) != 0)
        rc = -1;
    if (tf->failed) {
        errno = tf->failed;
        rc = -1;
    }
    delete tf;
    return rc;
}

// The text-mode stream over an open descriptor, which belongs to the stream
// from here on (it is closed on failure too). A reading or updating stream
// takes the file in first, at most limit bytes of it when limit is not
// negative: a longer file fails with EFBIG. path (may be empty) serves a
// write-only append stream, which reads through a descriptor of its own.
FILE *textStream(int fd, char kind, bool plus, const std::string &path, long long limit)
{
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return nullptr;
    }

    TextFile *tf = new TextFile;
    tf->fd = fd;
    tf->append = kind == 'a';
    if (kind != 'w') {
        // Take the file in as the program sees it: CR LF becomes LF. A
        // write-only append stream reads through a second descriptor, opened
        // as every reader opens; where that is not allowed (or the file is no
        // regular one of a sound size) only its size is needed, as appends go
        // to the end.
        int rfd = fd;
        if (kind == 'a' && !plus) {
            rfd = path.empty() ? -1 : kvx_lesen_oeffnen(path.c_str(), nullptr);
            if (rfd < 0) {
                tf->syncedPhys = st.st_size;
                goto opened;
            }
        }
        size_t n = 0;
        char *raw = kvx_lesen_fd(rfd, limit, &n);
        const int e = errno;
        if (rfd != fd)
            close(rfd);
        if (!raw) {
            close(fd);
            delete tf;
            errno = e;
            return nullptr;
        }
        tf->syncedPhys = (off_t)n;
        tf->img.assign(raw, kvx_ohne_crlf(raw, n));
        free(raw);
        tf->synced = tf->img.size();
    }
opened:
    if (kind == 'r' && !plus) {
        close(fd);
        tf->fd = -1;
    }

    cookie_io_functions_t io;
    io.read = tfRead;
    io.write = tfWrite;
    io.seek = tfSeek;
    io.close = tfClose;
    char cmode[3] = {kind, plus ? '+' : '\0', '\0'};
    FILE *f = fopencookie(tf, cmode, io);
    if (!f) {
        int e = errno;
        tfClose(tf);
        errno = e;
        return nullptr;
    }
    if (tf->append)
        fseek(f, 0, SEEK_END);
    return f;
}

FILE *openText(const std::string &path, const char *mode)
{
    bool plus = strchr(mode, '+') != nullptr;
    bool excl = strchr(mode, 'x') != nullptr;
    int flags = O_CLOEXEC;
    char kind = mode[0];
    switch (kind) {
    case 'r': flags |= plus ? O_RDWR : O_RDONLY; break;
    case 'w': flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; break;
    case 'a': flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT; break;
    default: errno = EINVAL; return nullptr;
    }
    if (excl && kind != 'r')
        flags |= O_EXCL;

    int fd = open(path.c_str(), flags, 0666);
    if (fd < 0)
        return nullptr;
    return textStream(fd, kind, plus, path, -1);
}

} // namespace

extern "C" void kvx_path_slashes(char *path)
{
    if (!path)
        return;
    for (char *p = path; *p; ++p)
        if (*p == '\\')
            *p = '/';
}

extern "C" FILE *kvx_fopen(const char *path, const char *mode)
{
    if (!path || !mode || !*mode) {
        errno = EINVAL;
        return nullptr;
    }
    std::string p(path);
    kvx_path_slashes(p.data());
    if (strchr(mode, 'b'))
        return fopen(p.c_str(), mode);
    return openText(p, mode);
}

extern "C" FILE *kvx_fdopen(int fd, const char *mode, long long limit)
{
    if (fd < 0 || !mode || !*mode || !strchr("rwa", mode[0])) {
        if (fd >= 0)
            close(fd);
        errno = EINVAL;
        return nullptr;
    }
    if (strchr(mode, 'b')) {
        FILE *f = fdopen(fd, mode);
        if (!f) {
            const int e = errno;
            close(fd);
            errno = e;
        }
        return f;
    }
    return textStream(fd, mode[0], strchr(mode, '+') != nullptr, std::string(), limit);
}

extern "C" int kvx_find_file(const char *folder, const char *name, char *out, size_t outsize)
{
    if (!name || !*name || !out || outsize == 0)
        return 0;
    std::string dir = folder ? folder : "";
    std::string rel = name;
    kvx_path_slashes(dir.data());
    kvx_path_slashes(rel.data());
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();

    // Each part of the name is taken as it stands when it exists, else the
    // first entry of the folder that matches it without regard to case.
    std::vector<std::string> parts;
    size_t s = 0;
    while (s <= rel.size()) {
        size_t e = rel.find('/', s);
        if (e == std::string::npos)
            e = rel.size();
        if (e > s)
            parts.push_back(rel.substr(s, e - s));
        s = e + 1;
    }
    if (parts.empty())
        return 0;

    std::string cur = dir;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string prefix = cur.empty() ? "" : (cur == "/" ? "/" : cur + "/");
        std::string exact = prefix + parts[i];
        struct stat st;
        if (stat(exact.c_str(), &st) == 0) {
            cur = exact;
            continue;
        }
        DIR *d = opendir(cur.empty() ? "." : cur.c_str());
        if (!d)
            return 0;
        std::string found;
        while (struct dirent *de = readdir(d)) {
            if (strcasecmp(de->d_name, parts[i].c_str()) == 0) {
                found = de->d_name;
                break;
            }
        }
        closedir(d);
        if (found.empty())
            return 0;
        cur = prefix + found;
    }
    struct stat st;
    if (stat(cur.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return 0;
    if (cur.size() + 1 > outsize)
        return 0;
    memcpy(out, cur.c_str(), cur.size() + 1);
    return 1;
}

extern "C" void kvx_set_c_numeric(void)
{
    setlocale(LC_NUMERIC, "C");
}
