// Document launcher: reads mode, project and document name and hands the two
// names to the viewer (mode 0) or the printer (mode 1), without a word on
// standard output of its own.
#include "olirun.h"

#include <cstdio>
#include <cstring>

namespace {

// The project name has the width of the main program's PROJECT, the document
// name that of a Windows path; longer arguments are cut, never overrun.
void copyCut(char *dest, size_t size, const char *src)
{
    size_t n = strlen(src);
    if (n > size - 1)
        n = size - 1;
    memcpy(dest, src, n);
    dest[n] = '\0';
}

} // namespace

int olirun_main(int argc, char **argv, OLIRUN_ENTRY view, OLIRUN_ENTRY print)
{
    char project[20];
    char olifile[264];
    int mode = -1;

    if (argc < 4) {
        printf("usage: mode PROJECT OLIFILENAME \nmode==0: OliView, mode==1: OliPrint\n");
        fflush(stdout);
        return 0;
    }
    // A first argument that is no number counts as a mode other than 0 and 1.
    if (sscanf(argv[1], "%d", &mode) != 1)
        mode = -1;
    copyCut(project, sizeof project, argv[2]);
    copyCut(olifile, sizeof olifile, argv[3]);

    // A viewer or printer that cannot be started is no success: the caller
    // learns it from the exit code and the person from standard error (code
    // page 850, as every console text of the system). Standard output stays
    // the viewer's and the printer's.
    if (mode == 0) {
        if (view(project, olifile))
            return OLIRUN_GESTARTET;
        fprintf(stderr, "Der Betrachter für %s kann nicht gestartet werden (OLI_VIEWER).\n", olifile);
        return OLIRUN_NICHT_GESTARTET;
    }
    if (mode == 1) {
        if (print(project, olifile))
            return OLIRUN_GESTARTET;
        fprintf(stderr, "Der Drucker für %s kann nicht gestartet werden (OLI_PRINTER).\n", olifile);
        return OLIRUN_NICHT_GESTARTET;
    }
    return 0;
}
