// Reading the files that are handed over (by the user, another program or
// the data folder): only regular files of a sound size, opened without ever
// waiting, read whole as they lie or as text mode reads them, and the
// reasons why a file is not read.
#include "kvxstdio.h"
#include "kvxlesen_p.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The kernel's pseudo file systems show regular files of size 0 or a page
// whatever they hold, and a read of some of them (/proc/kmsg, a trace pipe,
// a message queue) waits for the kernel's next message, for ever in an
// unattended run: none of them is a file that anyone hands over. Every one
// the kernel's sources (up to 6.x) have is listed, by its magic number, some
// of which the headers lack; a file system not named here keeps files on a
// disk, in memory (tmpfs, ramfs) or behind a network or FUSE, and is read.
bool pseudoDatei(const struct statfs &fs)
{
    static const unsigned long pseudo[] = {
        // The kernel's own view of itself and its processes.
        PROC_SUPER_MAGIC, SYSFS_MAGIC, DEBUGFS_MAGIC, TRACEFS_MAGIC, 0x6e736673UL /* nsfs */,
        0x09041934UL /* anon_inodefs */, 0x50495045UL /* pipefs */, 0x534F434BUL /* sockfs */,
        0x62646576UL /* bdev */, 0x64646178UL /* dax */, 0x444d4142UL /* dmabuf */,
        0x5345434dUL /* secretmem */, 0x454d444dUL /* devmem */, 0x0BAD1DEAUL /* futexfs */,
        0x11307854UL /* mtd_inodefs */,
        // Security modules.
        SECURITYFS_MAGIC, SELINUX_MAGIC, SMACK_MAGIC, 0x5a3c69f0UL /* apparmorfs */,
        // Control groups, resources and messages.
        CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, 0x7655821UL /* resctrl */, 0x19800202UL /* mqueue */,
        0xcafe4a11UL /* bpf */, HUGETLBFS_MAGIC,
        // Devices, firmware and the kernel's services.
        DEVPTS_SUPER_MAGIC, 0x6c6f6f70UL /* binderfs */, 0x9fa2UL /* usbfs */, 0xaee71ee7UL /* gadgetfs */,
        0xa647361UL /* functionfs */, PSTOREFS_MAGIC, EFIVARFS_MAGIC, 0x9fa1UL /* openpromfs */,
        XENFS_SUPER_MAGIC, 0x23c9b64eUL /* spufs */, 0x62656570UL /* configfs */, 0x65735543UL /* fusectl */,
        0x42494e4dUL /* binfmt_misc */, AUTOFS_SUPER_MAGIC, 0x67596969UL /* rpc_pipefs */,
        0x6e667364UL /* nfsd */, 0x76a9f425UL /* ocfs2_dlmfs */, 0x6f70726fUL /* oprofilefs */,
    };
    for (unsigned long typ : pseudo)
        if ((unsigned long)(unsigned int)fs.f_type == typ)
            return true;
    return false;
}

// What st is; fs is the file system it lies on (null when unknown).
int grundVon(const struct stat &st, const struct statfs *fs)
{
    if (!S_ISREG(st.st_mode) || (fs && pseudoDatei(*fs)))
        return KVX_KEINE_DATEI;
    if (st.st_size > KVX_LESEN_GROESSTE)
        return KVX_ZU_GROSS;
    return KVX_LESBAR;
}

int grundVonErrno(int e)
{
    return e == ENOENT || e == ENOTDIR ? KVX_FEHLT : KVX_GESPERRT;
}

} // namespace

char *kvx_lesen_fd(int fd, long long limit, size_t *laenge)
{
    char *text = nullptr;
    size_t n = 0, platz = 0;
    for (;;) {
        if (platz - n < 65536) {
            const size_t mehr = platz < 65536 ? 65536 : platz;
            char *neu = (char *)realloc(text, platz + mehr + 1);
            if (!neu) {
                free(text);
                errno = ENOMEM;
                return nullptr;
            }
            text = neu;
            platz += mehr;
        }
        const ssize_t r = pread(fd, text + n, platz - n, (off_t)n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            const int e = errno;
            free(text);
            errno = e;
            return nullptr;
        }
        if (r == 0)
            break;
        n += (size_t)r;
        // A file that grows while it is read is not taken in for ever.
        if (limit >= 0 && (unsigned long long)n > (unsigned long long)limit) {
            free(text);
            errno = EFBIG;
            return nullptr;
        }
    }
    text[n] = '\0';
    if (laenge)
        *laenge = n;
    return text;
}

extern "C" {

int kvx_lesen_pruefen(const char *path)
{
    if (!path || !*path)
        return KVX_FEHLT;
    struct stat st;
    if (stat(path, &st) != 0)
        return grundVonErrno(errno);
    struct statfs fs;
    return grundVon(st, statfs(path, &fs) == 0 ? &fs : nullptr);
}

int kvx_lesen_oeffnen(const char *path, int *grund)
{
    // A device is not even opened: opening one can act on it.
    int g = kvx_lesen_pruefen(path);
    int fd = -1;
    if (g == KVX_LESBAR) {
        // The file may have been exchanged since it was looked at: the open
        // never waits for a FIFO's writer, and what was opened is looked at
        // again before anything is read from it.
        fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        struct statfs fs;
        if (fd < 0)
            g = grundVonErrno(errno);
        else if (fstat(fd, &st) != 0 || fstatfs(fd, &fs) != 0)
            g = KVX_GESPERRT;
        else if ((g = grundVon(st, &fs)) == KVX_LESBAR && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
            g = KVX_GESPERRT;
        if (g != KVX_LESBAR && fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
    if (grund)
        *grund = g;
    return fd;
}

char *kvx_lesen_ganz(const char *path, int text, size_t *laenge, int *grund)
{
    int g = KVX_FEHLT;
    const int fd = kvx_lesen_oeffnen(path, &g);
    char *inhalt = nullptr;
    size_t n = 0;
    if (fd >= 0) {
        inhalt = kvx_lesen_fd(fd, KVX_LESEN_GROESSTE, &n);
        // The caller may say why a read failed: close must not change errno.
        const int e = errno;
        close(fd);
        errno = e;
        if (!inhalt)
            g = e == EFBIG || e == ENOMEM ? KVX_ZU_GROSS : KVX_GESPERRT;
        else if (text)
            inhalt[n = kvx_ohne_crlf(inhalt, n)] = '\0';
    }
    if (laenge)
        *laenge = n;
    if (grund)
        *grund = g;
    return inhalt;
}

size_t kvx_ohne_crlf(char *text, size_t laenge)
{
    if (!text)
        return 0;
    size_t k = 0;
    for (size_t i = 0; i < laenge; ++i)
        if (!(text[i] == '\r' && i + 1 < laenge && text[i + 1] == '\n'))
            text[k++] = text[i];
    return k;
}

const char *kvx_lesen_grund(int grund)
{
    switch (grund) {
    case KVX_LESBAR: return "";
    case KVX_FEHLT: return "die Datei fehlt";
    case KVX_KEINE_DATEI: return "keine gewöhnliche Datei";
    case KVX_ZU_GROSS: return "größer als 64 MB";
    default: return "kein Lesezugriff";
    }
}

} // extern "C"
