// Document launcher: hands one OLI document to the viewer or the printer.
#pragma once

extern "C" {
typedef int (*OLIRUN_ENTRY)(const char *project, const char *olifile);
}

// The whole run of olirun: argv as the program got it. view and print are the
// window library's entries; tests pass their own to see what reaches them.
int olirun_main(int argc, char **argv, OLIRUN_ENTRY view, OLIRUN_ENTRY print);
