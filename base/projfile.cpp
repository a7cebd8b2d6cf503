// Project name and folder, the names of the project's files and their
// handling (open, test, remove, copy, rename, remove by pattern).
#include "projfile.h"
#include "kvxctype.h"
#include "ifile.h"

#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { NAME_SIZE = KVX_PROJECT_MAX + 1 };

static char project_name[NAME_SIZE];
static int project_len;
static char project_path[NAME_SIZE];
static char project_file[NAME_SIZE];

// Index of the last folder separator of a name, -1 when it has none.
static int last_separator(const char *name)
{
    int at = -1;
    for (int i = 0; name[i]; ++i)
        if (name[i] == '/' || name[i] == '\\')
            at = i;
    return at;
}

// name + suffix into out (NAME_SIZE bytes) with '/' separators for the
// file system; 0 when the combined name is too long.
static int file_path(const char *suffix, char *out)
{
    int n = snprintf(out, NAME_SIZE, "%s%s", project_name, suffix ? suffix : "");
    if (n < 0 || n >= NAME_SIZE) {
        out[0] = '\0';
        return 0;
    }
    kvx_path_slashes(out);
    return 1;
}

// '*' and '?' wildcards; ASCII letters compare without regard to case, as the
// suffixes of files written on Windows may be in either case.
static int wild_match(const char *pattern, const char *name)
{
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            while (pattern[1] == '*')
                ++pattern;
            for (const char *rest = name;; ++rest) {
                if (wild_match(pattern + 1, rest))
                    return 1;
                if (!*rest)
                    return 0;
            }
        }
        if (!*name)
            return 0;
        if (*pattern != '?' &&
            kvx_tolower(*pattern) != kvx_tolower(*name))
            return 0;
    }
    return *name == '\0';
}

extern "C" {

char *SetProjectName(const char *name)
{
    snprintf(project_name, sizeof project_name, "%s", name ? name : "");
    project_len = (int)strlen(project_name);
    int sep = last_separator(project_name);
    if (sep >= 0) {
        snprintf(project_path, sizeof project_path, "%.*s", sep, project_name);
    } else if (const char *colon = strrchr(project_name, ':')) {
        snprintf(project_path, sizeof project_path, "%.*s", (int)(colon - project_name + 1),
                 project_name);
    } else if (!getcwd(project_path, sizeof project_path)) {
        project_path[0] = '\0';
    }
    return project_name;
}

char *ProjectName(void)
{
    return project_name;
}

char *ProjectPath(void)
{
    return project_path;
}

char *copyProjectFileName(char *target, const char *suffix, int size)
{
    if (!target || size <= 0)
        return NULL;
    int n = snprintf(target, (size_t)size, "%s%s", project_name, suffix ? suffix : "");
    return (n >= 0 && n < size) ? target : NULL;
}

char *ProjectFileName(const char *suffix)
{
    int n = snprintf(project_file, sizeof project_file, "%s%s", project_name, suffix ? suffix : "");
    if (n < 0 || n >= (int)sizeof project_file) {
        project_file[0] = '\0';
        return NULL;
    }
    return project_file;
}

FILE *OpenProjectFILE(const char *suffix, const char *mode)
{
    char path[NAME_SIZE];
    if (!mode || !file_path(suffix, path))
        return NULL;
    /* A file that is only read goes through the bounded reader: it never
     * waits for a FIFO's writer nor takes in a device. */
    if (mode[0] == 'r' && !strchr(mode, '+'))
        return IFILE_OeffneLesen(path, mode, NULL);
    return kvx_fopen(path, mode);
}

int ExistProjectFile(const char *suffix)
{
    char path[NAME_SIZE];
    return file_path(suffix, path) && access(path, F_OK) == 0;
}

int RemoveProjectFile(const char *suffix)
{
    char path[NAME_SIZE];
    if (!file_path(suffix, path))
        return 1;
    return remove(path) == 0 ? 0 : 1;
}

int CopyProjectFile(const char *suffixA, const char *suffixB, int flags)
{
    char a[NAME_SIZE], b[NAME_SIZE];
    if (!file_path(suffixA, a) || !file_path(suffixB, b))
        return 0;
    return KVXCopyFile(a, b, flags) != 0 ? 1 : 0;
}

int RenameProjectFile(const char *suffixA, const char *suffixB)
{
    char a[NAME_SIZE], b[NAME_SIZE];
    if (!file_path(suffixA, a) || !file_path(suffixB, b))
        return 0;
    // An existing target is never replaced (as on Windows): the atomic
    // no-replace rename, or, where the file system lacks it, a test first.
    if (renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE) == 0)
        return 1;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return 0;
    if (access(b, F_OK) == 0)
        return 0;
    return rename(a, b) == 0 ? 1 : 0;
}

int RemoveProjectFileList(const char *suffix)
{
    char combined[NAME_SIZE];
    if (!file_path(suffix, combined))
        return -1;
    // The folder part of the project name (up to and including its last
    // separator, else its first colon) is searched for every file; the rest
    // of the name must stand there literally, and only the suffix may hold
    // wildcards.
    int sep = last_separator(project_name);
    int dirlen = sep + 1;
    if (sep < 0) {
        const char *colon = strchr(project_name, ':');
        dirlen = colon ? (int)(colon - project_name + 1) : 0;
    }
    const char *base = project_name + dirlen;
    size_t blen = strlen(base);
    char pattern[NAME_SIZE + 2];
    snprintf(pattern, sizeof pattern, "%.*s*", dirlen, project_name);
    kvx_path_slashes(pattern);

    int removed = 0;
    DOS_FIND_DATA rec;
    memset(&rec, 0, sizeof rec);
    for (int more = DOSFindFirstFile(pattern, &rec) == 0; more; more = DOSFindNext(&rec) == 0) {
        const char *found = rec.name;
        if (!found || strncmp(found, base, blen) != 0 || !wild_match(suffix ? suffix : "", found + blen))
            continue;
        char full[NAME_SIZE];
        int n = snprintf(full, sizeof full, "%.*s%s", dirlen, project_name, found);
        if (n < 0 || n >= (int)sizeof full)
            continue;
        kvx_path_slashes(full);
        if (remove(full) == 0)
            ++removed;
    }
    DOSFindClose(&rec);
    return removed;
}

} // extern "C"
