// Start-up glue: library folder, working directory from the environment and
// the hand-over of the program's stdio functions to the window library.
#include "kvxinit.h"

#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

// The library indexes the table like an array of pointer-sized slots: the
// count takes slot 0 and fprintf must be slot 7.
static_assert(offsetof(KVX_STDIO_FCT_TABLE, fopen) == sizeof(void *), "stdio table: fopen is slot 1");
static_assert(offsetof(KVX_STDIO_FCT_TABLE, fprintf) == 7 * sizeof(void *), "stdio table: fprintf is slot 7");
static_assert(offsetof(KVX_STDIO_FCT_TABLE, sprintf) == 18 * sizeof(void *), "stdio table: sprintf is slot 18");

const KVX_STDIO_FCT_TABLE _KVX_STDIO_FCT = {
    18,
    kvx_fopen,
    fclose,
    fread,
    fwrite,
    ferror,
    fscanf,
    fprintf,
    fseek,
    ftell,
    fsetpos,
    fgetpos,
    fgets,
    fgetc,
    fputs,
    fputc,
    ungetc,
    sscanf,
    sprintf,
};

void KVXInitQT(void)
{
    SetKVXDllDirectory(NULL);
    KVXCheckCWD();
    KVXInitStdioFct();
}

// Why the last KVXCheckCWD could not enter its folder; 0 when it could.
static int cwdFehler = 0;

void KVXCheckCWD(void)
{
    cwdFehler = 0;
    const char *cwd = KVXGetEnv("_KVX_CWD_");
    if (!cwd)
        return;
    char path[4096];
    snprintf(path, sizeof path, "%s", cwd);
    kvx_path_slashes(path);
    if (strlen(cwd) >= sizeof path)
        cwdFehler = ENAMETOOLONG;
    else if (chdir(path) != 0)
        cwdFehler = errno ? errno : ENOENT;
    /* A diagnostic: standard output may be what a caller reads as the
     * program's own output. */
    if (cwdFehler) {
        fprintf(stderr, "KVXCheckCWD: Fehler beim Setzen des CWD=%s\n", cwd);
        fflush(stderr);
    }
}

int KVXCheckCWDFehler(void)
{
    return cwdFehler;
}

void KVXInitStdioFct(void)
{
    KVXSetStdioFctPtr(&_KVX_STDIO_FCT);
}
