// Document launcher: reads mode, project and document name and hands the two
// names to the viewer (mode 0) or the printer (mode 1), without a word on
// standard output of its own; whatever keeps it from doing so is said on
// standard error, in the console's character set.
#include "olirun.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <string>

#include "platform/kvxstdio.h"

namespace {

// The project name has the width of the main program's PROJECT; a longer
// argument is cut, never overrun.
void copyCut(char *dest, size_t size, const char *src)
{
    size_t n = strlen(src);
    if (n > size - 1)
        n = size - 1;
    memcpy(dest, src, n);
    dest[n] = '\0';
}

// German letters as a console without them still shows them readably.
const char *umschrift(unsigned char c)
{
    switch (c) {
    case 0x84: return "ae";
    case 0x94: return "oe";
    case 0x81: return "ue";
    case 0x8E: return "Ae";
    case 0x99: return "Oe";
    case 0x9A: return "Ue";
    case 0xE1: return "ss";
    default: return "?";
    }
}

// A text of this program (code page 850, as every text of the system) in the
// character set of the console: the locale's LC_CTYPE. A letter the console
// has no byte for is written out.
std::string konsole(const char *cp850)
{
    iconv_t cd = iconv_open(nl_langinfo(CODESET), "IBM850");
    std::string out;
    for (const unsigned char *p = (const unsigned char *)cp850; *p; ++p) {
        if (*p < 0x80) {
            out += (char)*p;
            continue;
        }
        char in = (char)*p, buf[8];
        char *ip = &in, *op = buf;
        size_t il = 1, ol = sizeof buf;
        if (cd != (iconv_t)-1 && iconv(cd, &ip, &il, &op, &ol) != (size_t)-1)
            out.append(buf, (size_t)(op - buf));
        else
            out += umschrift(*p);
    }
    if (cd != (iconv_t)-1)
        iconv_close(cd);
    return out;
}

// A message on standard error. The format is this program's own text; the
// arguments (names from the command line) stand as they came, already in
// the console's character set.
void meldung(const char *format, ...) __attribute__((format(printf, 1, 2)));
void meldung(const char *format, ...)
{
    const std::string f = konsole(format);
    va_list ap;
    va_start(ap, format);
    vfprintf(stderr, f.c_str(), ap);
    va_end(ap);
    fflush(stderr);
}

} // namespace

int olirun_main(int argc, char **argv, OLIRUN_ENTRY view, OLIRUN_ENTRY print)
{
    char project[OLIRUN_PROJEKT_MAX + 1];
    char olifile[OLIRUN_NAME_MAX + 1];

    // Standard output is the viewer's and the printer's: a caller that reads
    // it must not take the usage for their words.
    if (argc < 4) {
        fprintf(stderr, "usage: mode PROJECT OLIFILENAME \nmode==0: OliView, mode==1: OliPrint\n");
        fflush(stderr);
        return OLIRUN_AUFRUF_FALSCH;
    }
    // Only the two modes there are; "1.5" or "0x" is no mode either.
    const int mode = strcmp(argv[1], "0") == 0 ? 0 : strcmp(argv[1], "1") == 0 ? 1 : -1;
    if (mode < 0) {
        meldung("Unbekannter Modus \"%s\": 0 zeigt das Dokument an, 1 druckt es.\n", argv[1]);
        return OLIRUN_AUFRUF_FALSCH;
    }
    if (strlen(argv[3]) > OLIRUN_NAME_MAX) {
        meldung("Der Name des Dokuments ist länger als %d Zeichen: %s\n", (int)OLIRUN_NAME_MAX, argv[3]);
        return OLIRUN_AUFRUF_FALSCH;
    }
    copyCut(project, sizeof project, argv[2]);
    copyCut(olifile, sizeof olifile, argv[3]);

    // Asked, never read: a FIFO in the document's place would block, and a
    // viewer started on nothing tells the caller nothing. A document of any
    // size is the viewer's to show. A Windows caller's '\' is a separator;
    // the name handed on stays as it came.
    char pfad[sizeof olifile];
    memcpy(pfad, olifile, sizeof pfad);
    kvx_path_slashes(pfad);
    const int grund = kvx_lesen_pruefen(pfad);
    if (grund != KVX_LESBAR && grund != KVX_ZU_GROSS) {
        meldung("Das Dokument %s kann nicht %s werden: %s.\n", olifile, mode == 0 ? "angezeigt" : "gedruckt",
                konsole(kvx_lesen_grund(grund)).c_str());
        return OLIRUN_KEIN_DOKUMENT;
    }

    // A viewer or printer that cannot be started is no success: the caller
    // learns it from the exit code and the person from standard error.
    // Standard output stays the viewer's and the printer's.
    if (mode == 0) {
        if (view(project, olifile))
            return OLIRUN_GESTARTET;
        meldung("Der Betrachter für %s kann nicht gestartet werden (OLI_VIEWER).\n", olifile);
        return OLIRUN_NICHT_GESTARTET;
    }
    if (print(project, olifile))
        return OLIRUN_GESTARTET;
    meldung("Der Drucker für %s kann nicht gestartet werden (OLI_PRINTER).\n", olifile);
    return OLIRUN_NICHT_GESTARTET;
}
