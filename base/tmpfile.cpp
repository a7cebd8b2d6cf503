// Temporary files: made with mkstemp in the TEMP folder and kept, so a name
// handed out is never taken by anyone else; up to five kept open at a time.
#include "projfile.h"

#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { TMP_NAME_SIZE = KVX_PROJECT_MAX + 1, TMP_SLOTS = 5 };

struct TmpEntry {
    FILE *file;
    char name[TMP_NAME_SIZE];
};
static TmpEntry tmp_table[TMP_SLOTS];

// Creates folder/prefixXXXXXX; the open descriptor, -1 on failure.
static int make_tmp(char *buffer, const char *folder, const char *prefix)
{
    if (!folder || !*folder)
        return -1;
    int n = snprintf(buffer, TMP_NAME_SIZE, "%s/%sXXXXXX", folder, prefix);
    if (n < 0 || n >= TMP_NAME_SIZE)
        return -1;
    kvx_path_slashes(buffer);
    return mkstemp(buffer);
}

// The new file's descriptor with its name in buffer, -1 when none was made.
static int create_tmp(char *buffer)
{
    int fd = make_tmp(buffer, KVXGetEnv("TEMP"), "KVX");
    if (fd < 0)
        fd = make_tmp(buffer, P_tmpdir, "KVX_");
    if (fd < 0)
        buffer[0] = '\0';
    return fd;
}

extern "C" {

char *KVXTmpName(char *buffer)
{
    if (!buffer)
        return NULL;
    int fd = create_tmp(buffer);
    if (fd < 0)
        return NULL;
    close(fd);
    return buffer;
}

FILE *OpenTmpFILE(const char *mode)
{
    if (!mode)
        return NULL;
    for (TmpEntry &e : tmp_table) {
        if (e.file)
            continue;
        int fd = create_tmp(e.name);
        if (fd < 0)
            return NULL;
        // The file was made exclusively for us; opening it by name gives the
        // Windows text mode of the C-style code.
        e.file = kvx_fopen(e.name, mode);
        close(fd);
        if (!e.file) {
            unlink(e.name);
            e.name[0] = '\0';
        }
        return e.file;
    }
    return NULL;
}

int CloseTmpFILE(FILE *file)
{
    if (!file)
        return 0;
    for (TmpEntry &e : tmp_table) {
        if (e.file != file)
            continue;
        int ok = fclose(file) == 0;
        e.file = NULL;
        unlink(e.name);
        e.name[0] = '\0';
        return ok;
    }
    return 0;
}

} // extern "C"
