// The answer to the wall and load program: the calculation and its document
// first, then the answer written to a new file that replaces the exchange
// file as a whole.
#include "mainwindow/mive_antwort.h"

#include <QByteArray>
#include <QTextCodec>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "base/ifile.h"
#include "model/tarv31_data.h"
#include "platform/kvxstdio.h"
#include "sheets/sheettools.h"

namespace {

// The error texts as the program hands them over: the system's 8-bit code
// page with its German letters turned into code page 850.
QByteArray fehlertext(int nachweis_fehler, int err_vm)
{
    const QString text = get_error_messages(nachweis_fehler, err_vm);
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    const QByteArray ansi = codec ? codec->fromUnicode(text) : text.toLatin1();
    return QByteArray(VelkCharName(ansi.constData()));
}

int antwort(FILE *file, void *)
{
    TARV31_DATA &m = QDATA;
    int err_vm = 0;
    const int nachweis_fehler = m.cal_Print(&err_vm);
    fprintf(file, "#AUSNUTZUNG\n");
    if (nachweis_fehler != 0 || err_vm != 0) {
        fprintf(file, " -1.0\n");
        fprintf(file, " %s\n", fehlertext(nachweis_fehler, err_vm).constData());
    } else {
        fprintf(file, " %lf\n", m.ausnutzung_max);
    }
    fprintf(file, "#LOCK\n");
    fprintf(file, " %d %d\n", m.lock_waende, m.lock_lasten);
    return 0;
}

} // namespace

int MIVE_Antwort_Schreiben(const char *path)
{
    if (!path || !*path)
        return 1;
    // An exchange file that may not be written keeps its contents, and no
    // document is made, as when it cannot be opened for writing.
    std::string datei(path);
    kvx_path_slashes(datei.data());
    if (IFILE_Existiert(datei.c_str()) && access(datei.c_str(), W_OK) != 0)
        return 1;
    // The new file is made before the calculation: where it cannot be made,
    // nothing is calculated.
    return IFILE_SchreibAtomar(datei.c_str(), antwort, nullptr) == 0 ? 0 : 1;
}
