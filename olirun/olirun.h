// Document launcher: hands one OLI document to the viewer or the printer.
#pragma once

extern "C" {
typedef int (*OLIRUN_ENTRY)(const char *project, const char *olifile);
}

// Exit codes beyond the usage text and unknown modes (0).
enum {
    OLIRUN_GESTARTET = 1,       // the viewer or printer was started
    OLIRUN_NICHT_GESTARTET = 2  // it could not be started (said on standard error)
};

// The whole run of olirun: argv as the program got it. view and print are the
// window library's entries (non-zero when the program was started); tests
// pass their own to see what reaches them.
int olirun_main(int argc, char **argv, OLIRUN_ENTRY view, OLIRUN_ENTRY print);
