// Whole-file tools: existence, text copies and the atomic save (a new file in
// the same folder, renamed over the old one when it is complete).
#include "ifile.h"

#include "kvxalloc.h"
#include "projfile.h"
#include "platform/kvxstdio.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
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

int IFILE_SchreibAtomar(const char *path, int (*write)(FILE *file, void *context), void *context)
{
    char ziel[IFILE_PFAD], neu[IFILE_PFAD + 8];
    if (!write || !pfad(path, ziel))
        return 1;
    snprintf(neu, sizeof neu, "%s.XXXXXX", ziel);
    int fd = mkstemp(neu);
    if (fd < 0)
        return 1;
    // The new file gets the old one's permissions, or those a plain create
    // would give.
    struct stat st;
    if (stat(ziel, &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t maske = umask(0);
        umask(maske);
        fchmod(fd, 0666 & ~maske);
    }
    FILE *file = kvx_fopen(neu, "w");
    close(fd);
    if (!file) {
        unlink(neu);
        return 1;
    }
    int rc = write(file, context);
    int ok = rc == 0 && !ferror(file);
    ok = fclose(file) == 0 && ok;
    ok = ok && rename(neu, ziel) == 0;
    if (!ok) {
        unlink(neu);
        return rc ? rc : 1;
    }
    return 0;
}

int IFILE_Copy(const char *target, const char *source)
{
    if (!target || !*target)
        return 1;
    FILE *quelle = source ? kvx_fopen(source, "r") : NULL;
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

} // extern "C"
