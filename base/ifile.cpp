// Whole-file tools: existence, text copies and the atomic save (a new file in
// the same folder, renamed over the old one when it is complete).
#include "ifile.h"

#include "kvxalloc.h"
#include "projfile.h"
#include "platform/kvxstdio.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { IFILE_PFAD = 4096 };

// The path with '/' separators; 0 when it is null, empty or too long.
static int pfad(const char *path, char *out)
{
    if (!path || !*path)
        return 0;
    int n = snprintf(out, IFILE_PFAD, "%s", path);
    if (n < 0 || n >= IFILE_PFAD)
        return 0;
    kvx_path_slashes(out);
    return 1;
}

static int kopiere(FILE *ziel, void *context)
{
    FILE *quelle = (FILE *)context;
    int c;
    while ((c = fgetc(quelle)) != EOF)
        if (fputc(c, ziel) == EOF)
            return 1;
    return ferror(quelle) ? 1 : 0;
}

static char *zielName = NULL;
static char *quellName = NULL;

extern "C" {

int IFILE_Existiert(const char *path)
{
    char p[IFILE_PFAD];
    return pfad(path, p) && access(p, F_OK) == 0 ? 1 : 0;
}

/* A link is replaced by what it points to, so that the new file is made and
 * renamed beside the file that the link names and the link itself stays: the
 * target is the one that gets the new contents. A dangling link is followed
 * as far as its links go: the file it ends in is made. 1 when ziel was a
 * link. */
static int linkZiel(char *ziel)
{
    struct stat anfang;
    if (lstat(ziel, &anfang) != 0 || !S_ISLNK(anfang.st_mode))
        return 0;
    /* As many links as the system itself follows; a loop is left to the
     * check of what stands there. */
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        struct stat st;
        if (lstat(ziel, &st) != 0 || !S_ISLNK(st.st_mode))
            return 1;
        char echt[PATH_MAX];
        if (realpath(ziel, echt)) {
            snprintf(ziel, IFILE_PFAD, "%s", echt);
            return 1;
        }
        char ziel2[IFILE_PFAD];
        ssize_t n = readlink(ziel, ziel2, sizeof ziel2 - 1);
        if (n <= 0)
            return 1;
        ziel2[n] = '\0';
        if (ziel2[0] == '/') {
            snprintf(ziel, IFILE_PFAD, "%s", ziel2);
            continue;
        }
        char *schnitt = strrchr(ziel, '/');
        char neu[IFILE_PFAD];
        if (!schnitt)
            snprintf(ziel, IFILE_PFAD, "%s", ziel2);
        else if (snprintf(neu, sizeof neu, "%.*s/%s", (int)(schnitt - ziel), ziel, ziel2) < IFILE_PFAD)
            snprintf(ziel, IFILE_PFAD, "%s", neu);
        else
            return 1;
    }
    return 1;
}

/* 0 when a save may put a new file where a link points: a regular file
 * stands there, or nothing yet. Anything else is not the position's file
 * but what the rename would destroy: a device or FIFO (a link to /dev/null
 * would turn the system's device into a file), a socket, a folder. Then
 * ENODEV; the errno of a path that cannot be looked at (a loop of links,
 * no right). */
static int zielPruefen(const char *ziel)
{
    struct stat st;
    if (stat(ziel, &st) != 0)
        return errno == ENOENT ? 0 : errno;
    return S_ISREG(st.st_mode) ? 0 : ENODEV;
}

/* 0 when a save may put a new file in path's own place (not a link): a
 * regular file stands there, or nothing yet. A folder gives EISDIR; a
 * device, FIFO or socket is no file of the program's either, but one that
 * the rename would destroy as it would behind a link: IFILE_KEINE_DATEI_HIER. */
static int eigenerPlatzPruefen(const char *ziel)
{
    struct stat st;
    if (lstat(ziel, &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? 0 : IFILE_KEINE_DATEI_HIER;
}

/* The folder of a path, "." for a bare name. */
static void ordnerVon(const char *ziel, char *ordner)
{
    const char *schnitt = strrchr(ziel, '/');
    if (!schnitt)
        snprintf(ordner, IFILE_PFAD, ".");
    else if (schnitt == ziel)
        snprintf(ordner, IFILE_PFAD, "/");
    else
        snprintf(ordner, IFILE_PFAD, "%.*s", (int)(schnitt - ziel), ziel);
}

/* New files of a save are NAME + NEU_MARKE + six characters of mkstemp: the
 * mark tells them from a user's files such as "NAME.~kopie1", which mkstemp's
 * six characters alone would not. */
#define NEU_MARKE ".~neu-"
enum { NEU_MARKE_LAENGE = sizeof NEU_MARKE - 1, NEU_ZUFALL = 6 };

/* A name this program makes for a new file of ziel's name: name, the mark,
 * then mkstemp's six characters of [A-Za-z0-9]. */
static int eigenerName(const char *eintrag, const char *name, size_t n)
{
    if (strlen(eintrag) != n + NEU_MARKE_LAENGE + NEU_ZUFALL || strncmp(eintrag, name, n) != 0 ||
        strncmp(eintrag + n, NEU_MARKE, NEU_MARKE_LAENGE) != 0)
        return 0;
    for (const char *p = eintrag + n + NEU_MARKE_LAENGE; *p; ++p)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9')))
            return 0;
    return 1;
}

static int frueher(const struct timespec *a, const struct timespec *b)
{
    return a->tv_sec < b->tv_sec || (a->tv_sec == b->tv_sec && a->tv_nsec < b->tv_nsec);
}

/* A save that was killed before its rename leaves its new file behind for
 * ever. A later save of the same file removes such files, and only those:
 * names of its own form, regular files with no other name (a hard link is
 * someone's file), last written before this save began, and held by no save
 * still running (every save keeps a lock on its new file until it is
 * renamed, so two saves at once do not take each other's file away). */
static void alteNeueEntfernen(const char *ziel, const struct timespec *beginn)
{
    char ordner[IFILE_PFAD];
    ordnerVon(ziel, ordner);
    const char *name = strrchr(ziel, '/');
    name = name ? name + 1 : ziel;
    const size_t n = strlen(name);
    DIR *d = opendir(ordner);
    if (!d)
        return;
    struct dirent *e;
    while ((e = readdir(d)) != NULL) {
        if (!eigenerName(e->d_name, name, n))
            continue;
        char alt[IFILE_PFAD + 300];
        snprintf(alt, sizeof alt, "%s/%s", ordner, e->d_name);
        /* Nothing but a regular file is opened: a device could act on it. */
        struct stat vorher;
        if (lstat(alt, &vorher) != 0 || !S_ISREG(vorher.st_mode))
            continue;
        int fd = open(alt, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && frueher(&st.st_mtim, beginn) &&
            flock(fd, LOCK_EX | LOCK_NB) == 0) {
            /* Still the file that was checked: the name was not given to
             * another file meanwhile. */
            struct stat jetzt;
            if (lstat(alt, &jetzt) == 0 && jetzt.st_dev == st.st_dev && jetzt.st_ino == st.st_ino)
                unlink(alt);
        }
        close(fd);
    }
    closedir(d);
}

/* The folder's entry of a rename reaches the disk with the folder. */
static void ordnerSync(const char *ziel)
{
    char ordner[IFILE_PFAD];
    ordnerVon(ziel, ordner);
    int fd = open(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

/* Puts the new file neu in the place ziel that a link points to: 0, or the
 * errno of why not. What stands there may be exchanged by another process at
 * any moment, so it is never looked at first and replaced after: the two
 * entries are exchanged in one step, and what came out of ziel is looked at
 * then. A regular file (the old contents) goes; anything else, a device, a
 * FIFO, a socket, a folder or a link, is exchanged back at once (ENODEV), so
 * that it is never replaced. Where nothing stands, the new file is put there
 * only as long as nothing does. A file system that knows no such exchange
 * (some network file systems) gets the look first and the rename after. */
static int tauschen(const char *neu, const char *ziel)
{
    for (int versuch = 0; versuch < 10; ++versuch) {
        if (renameat2(AT_FDCWD, neu, AT_FDCWD, ziel, RENAME_EXCHANGE) == 0) {
            struct stat st;
            if (lstat(neu, &st) == 0 && S_ISREG(st.st_mode)) {
                unlink(neu);
                return 0;
            }
            // Back where it was; the new file is the caller's to remove.
            if (renameat2(AT_FDCWD, neu, AT_FDCWD, ziel, RENAME_EXCHANGE) != 0)
                return errno;
            return ENODEV;
        }
        if (errno == ENOENT) {
            // Nothing at ziel (or the new file is gone: the rename says so).
            if (renameat2(AT_FDCWD, neu, AT_FDCWD, ziel, RENAME_NOREPLACE) == 0)
                return 0;
            if (errno == EEXIST)
                continue;
            if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
                return errno;
        } else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            return errno;
        }
        const int e = zielPruefen(ziel);
        if (e)
            return e;
        return rename(neu, ziel) == 0 ? 0 : errno;
    }
    return EBUSY;
}

/* IFILE_NeuBeginnen with the stream's mode: "w" text, "wb" the bytes as
 * they are written. */
static int neuBeginnen(IFILE_NEU *n, const char *path, const char *modus)
{
    n->file = NULL;
    n->fd = -1;
    n->link = 0;
    n->neu[0] = '\0';
    if (!pfad(path, n->ziel))
        return 1;
    n->link = linkZiel(n->ziel);
    const int nichtErsetzen = n->link ? zielPruefen(n->ziel) : eigenerPlatzPruefen(n->ziel);
    if (nichtErsetzen) {
        errno = nichtErsetzen;
        return 1;
    }
    struct timespec beginn;
    clock_gettime(CLOCK_REALTIME, &beginn);
    alteNeueEntfernen(n->ziel, &beginn);
    int fd = -1;
    /* Between mkstemp and the lock another save may take the new file for
     * a leftover and remove it: then a new one is made. */
    for (int versuch = 0; fd < 0 && versuch < 10; ++versuch) {
        snprintf(n->neu, sizeof n->neu, "%s" NEU_MARKE "XXXXXX", n->ziel);
        fd = mkstemp(n->neu);
        if (fd < 0)
            break;
        flock(fd, LOCK_EX);
        struct stat st;
        if (fstat(fd, &st) != 0 || st.st_nlink == 0) {
            close(fd);
            fd = -1;
            errno = EEXIST;
        }
    }
    if (fd < 0) {
        n->neu[0] = '\0';
        return 1;
    }
    // The new file ends with the old one's permissions, or those a plain
    // create would give; until it is complete it is the writer's, so that a
    // write-protected old file is replaced as any other (the rename needs
    // the right to the folder, not to the file).
    struct stat st;
    if (stat(n->ziel, &st) == 0) {
        n->modus = (unsigned)(st.st_mode & 07777);
    } else {
        mode_t maske = umask(0);
        umask(maske);
        n->modus = (unsigned)(0666 & ~maske);
    }
    fchmod(fd, (mode_t)(n->modus | S_IRUSR | S_IWUSR));
    // The stream writes through a descriptor of its own onto the file that
    // was made; it is never opened by its name again.
    const int schreib = dup(fd);
    n->file = schreib >= 0 ? kvx_fdopen(schreib, modus, -1) : NULL;
    n->fd = fd;
    if (!n->file) {
        const int e = errno;
        unlink(n->neu);
        close(fd);
        n->fd = -1;
        n->neu[0] = '\0';
        errno = e;
        return 1;
    }
    return 0;
}

int IFILE_NeuBeginnen(IFILE_NEU *n, const char *path)
{
    return neuBeginnen(n, path, "w");
}

int IFILE_NeuBeenden(IFILE_NEU *n, int ok)
{
    if (!n->neu[0])
        return 1;
    if (n->file) {
        ok = ok && !ferror(n->file);
        ok = fclose(n->file) == 0 && ok;
        n->file = NULL;
    }
    // The contents are on the disk before the name points at them: a crash
    // after the rename never leaves an empty or torn file under the old name.
    ok = ok && fsync(n->fd) == 0;
    // The old file's permissions; a file system that keeps none still saves.
    if (ok)
        fchmod(n->fd, (mode_t)n->modus);
    if (ok) {
        // In the name's own place as behind a link: what another process
        // put there meanwhile is looked at only once it came out.
        int e = tauschen(n->neu, n->ziel);
        if (e == ENODEV && !n->link) {
            struct stat st;
            e = lstat(n->ziel, &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : IFILE_KEINE_DATEI_HIER;
        }
        if (e) {
            errno = e;
            ok = 0;
        }
    }
    if (!ok) {
        /* The reason (no room, no right) is kept for the caller's message. */
        const int e = errno;
        unlink(n->neu);
        close(n->fd);
        n->fd = -1;
        n->neu[0] = '\0';
        errno = e;
        return 1;
    }
    close(n->fd);
    n->fd = -1;
    n->neu[0] = '\0';
    ordnerSync(n->ziel);
    return 0;
}

int IFILE_ZielPruefen(const char *path)
{
    char ziel[IFILE_PFAD];
    if (!pfad(path, ziel))
        return ENOENT;
    const int e = linkZiel(ziel) ? zielPruefen(ziel) : eigenerPlatzPruefen(ziel);
    if (e)
        return e;
    char ordner[IFILE_PFAD];
    ordnerVon(ziel, ordner);
    return access(ordner, W_OK | X_OK) == 0 ? 0 : errno;
}

int IFILE_Entfernen(const char *path)
{
    char p[IFILE_PFAD];
    struct stat st;
    if (!pfad(path, p) || lstat(p, &st) != 0)
        return 0;
    // Only the name's own regular file: remove() would take a link away
    // from what it points to, and an empty folder with it.
    if (!S_ISREG(st.st_mode))
        return 1;
    return unlink(p) == 0 || errno == ENOENT ? 0 : 1;
}

int IFILE_SchreibAtomar(const char *path, int (*write)(FILE *file, void *context), void *context)
{
    if (!write)
        return 1;
    IFILE_NEU n;
    if (IFILE_NeuBeginnen(&n, path) != 0)
        return 1;
    int rc = write(n.file, context);
    if (IFILE_NeuBeenden(&n, rc == 0) != 0)
        return rc ? rc : 1;
    return 0;
}

// laenge bytes written atomically through a new file opened in modus.
static int schreibGanz(const char *path, const void *bytes, size_t laenge, const char *modus)
{
    IFILE_NEU n;
    if ((!bytes && laenge) || neuBeginnen(&n, path, modus) != 0)
        return 1;
    const int ok = laenge == 0 || fwrite(bytes, 1, laenge, n.file) == laenge;
    return IFILE_NeuBeenden(&n, ok) == 0 ? 0 : 1;
}

int IFILE_SchreibBytes(const char *path, const void *bytes, size_t laenge)
{
    return schreibGanz(path, bytes, laenge, "wb");
}

int IFILE_SchreibText(const char *path, const char *text, size_t laenge)
{
    return schreibGanz(path, text, laenge, "w");
}

int IFILE_Copy(const char *target, const char *source)
{
    if (!target || !*target)
        return 1;
    FILE *quelle = source ? IFILE_OeffneLesen(source, "r", NULL) : NULL;
    if (!quelle)
        return 1;
    int rc = IFILE_SchreibAtomar(target, kopiere, quelle);
    fclose(quelle);
    return rc ? 1 : 0;
}

int IFILE_CopyProjectFile(const char *targetSuffix, const char *sourceSuffix)
{
    // ProjectFileName hands out one static buffer: each name is copied
    // before the next one is asked for.
    iFreeN_(&zielName);
    iFreeN_(&quellName);
    const char *z = ProjectFileName(targetSuffix ? targetSuffix : "");
    if (z)
        zielName = iStrdup(z);
    const char *q = ProjectFileName(sourceSuffix ? sourceSuffix : "");
    if (q)
        quellName = iStrdup(q);
    if (!zielName || !quellName)
        return 1;
    return IFILE_Copy(zielName, quellName);
}

int IFILE_Pruefen(const char *path)
{
    char p[IFILE_PFAD];
    return pfad(path, p) ? kvx_lesen_pruefen(p) : IFILE_FEHLT;
}

/* Only for reading: a mode that writes has no place here. */
static int leseModus(const char *mode)
{
    return mode[0] == 'r' && !strchr(mode, '+');
}

int IFILE_IstDatei(const char *path)
{
    const int g = IFILE_Pruefen(path);
    return g == IFILE_LESBAR || g == IFILE_ZU_GROSS;
}

FILE *IFILE_OeffneLesen(const char *path, const char *mode, int *grund)
{
    if (!mode)
        mode = "r";
    int g = leseModus(mode) ? IFILE_FEHLT : IFILE_GESPERRT;
    FILE *f = NULL;
    char p[IFILE_PFAD];
    if (g == IFILE_FEHLT && pfad(path, p)) {
        const int fd = kvx_lesen_oeffnen(p, &g);
        // The stream owns the descriptor from here on, also when it fails; a
        // file that grew beyond the limit meanwhile is too large.
        if (fd >= 0 && !(f = kvx_fdopen(fd, mode, IFILE_GROESSTE)))
            g = errno == EFBIG ? IFILE_ZU_GROSS : IFILE_GESPERRT;
    }
    if (grund)
        *grund = g;
    return f;
}

char *IFILE_LiesGanz(const char *path, const char *mode, size_t *laenge, int *grund)
{
    if (!mode)
        mode = "r";
    int g = leseModus(mode) ? IFILE_FEHLT : IFILE_GESPERRT;
    char *text = NULL;
    size_t n = 0;
    char p[IFILE_PFAD];
    if (g == IFILE_FEHLT && pfad(path, p))
        text = kvx_lesen_ganz(p, !strchr(mode, 'b'), &n, &g);
    if (laenge)
        *laenge = n;
    if (grund)
        *grund = g;
    return text;
}

const char *IFILE_Grund(int grund)
{
    return kvx_lesen_grund(grund);
}

} // extern "C"
