// Document launcher: hands one OLI document to the viewer or the printer.
#pragma once

extern "C" {
typedef int (*OLIRUN_ENTRY)(const char *project, const char *olifile);
}

// Exit codes. Every run that does not hand a document on ends with a code
// other than 0 and says why on standard error.
enum {
    OLIRUN_GESTARTET = 1,        // the viewer or printer was started
    OLIRUN_NICHT_GESTARTET = 2,  // it could not be started
    OLIRUN_AUFRUF_FALSCH = 3,    // too few arguments (the usage text), a mode
                                 // other than 0 and 1, a document name
                                 // beyond OLIRUN_NAME_MAX characters
    OLIRUN_KEIN_DOKUMENT = 4     // no document in the named place: missing,
                                 // or a folder, FIFO or device
};

// The longest document name that is handed on (the width of a Windows
// path); a longer one is refused rather than cut into another file's name.
// Project names are cut to 19 characters, the main program's width.
enum { OLIRUN_PROJEKT_MAX = 19, OLIRUN_NAME_MAX = 263 };

// The whole run of olirun: argv as the program got it. view and print are the
// window library's entries (non-zero when the program was started); tests
// pass their own to see what reaches them. Messages go to standard error in
// the character set of the locale's LC_CTYPE, which the program takes from
// its environment: the console's.
int olirun_main(int argc, char **argv, OLIRUN_ENTRY view, OLIRUN_ENTRY print);
