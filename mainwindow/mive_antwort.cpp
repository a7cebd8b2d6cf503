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
    return MIVE_Antwort_Text(get_error_messages(nachweis_fehler, err_vm));
}

void lock_zeilen(FILE *file)
{
    fprintf(file, "#LOCK\n");
    fprintf(file, " %d %d\n", QDATA.lock_waende, QDATA.lock_lasten);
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
    } else if (!(m.ausnutzung_max >= 0.0 && m.ausnutzung_max < 1e6)) {
        // The answer holds a plain utilisation or -1.0: one that is no
        // number, negative or of a size no sound input gives is no result.
        fprintf(file, " -1.0\n \n%s\n\n",
                MIVE_Antwort_Text(QStringLiteral("Die größte Ausnutzung %1 ist kein Ergebnis.").arg(m.ausnutzung_max))
                    .constData());
    } else {
        fprintf(file, " %lf\n", m.ausnutzung_max);
    }
    lock_zeilen(file);
    return 0;
}

// The error form of the answer for a run that could not calculate at all;
// the text is laid out as the calculation's error texts are.
int fehlerantwort(FILE *file, void *context)
{
    fprintf(file, "#AUSNUTZUNG\n");
    fprintf(file, " -1.0\n");
    fprintf(file, " \n%s\n\n", static_cast<const QByteArray *>(context)->constData());
    lock_zeilen(file);
    return 0;
}

// The exchange file's path, or empty when it may not be written: such a file
// keeps its contents.
std::string beschreibbar(const char *path)
{
    if (!path || !*path)
        return std::string();
    std::string datei(path);
    kvx_path_slashes(datei.data());
    if (IFILE_Existiert(datei.c_str()) && access(datei.c_str(), W_OK) != 0)
        return std::string();
    return datei;
}

} // namespace

QByteArray MIVE_Antwort_Text(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    const QByteArray ansi = codec ? codec->fromUnicode(text) : text.toLatin1();
    return QByteArray(VelkCharName(ansi.constData()));
}

int MIVE_Antwort_Fehler(const char *path, const QString &text)
{
    const std::string datei = beschreibbar(path);
    if (datei.empty())
        return 1;
    // At most as long as the calculation's error texts may be.
    QByteArray t = MIVE_Antwort_Text(text).left(509);
    return IFILE_SchreibAtomar(datei.c_str(), fehlerantwort, &t) == 0 ? 0 : 1;
}

int MIVE_Antwort_Schreiben(const char *path)
{
    // An exchange file that may not be written keeps its contents, and no
    // document is made, as when it cannot be opened for writing.
    const std::string datei = beschreibbar(path);
    if (datei.empty())
        return 1;
    // The new file is made before the calculation: where it cannot be made,
    // nothing is calculated.
    return IFILE_SchreibAtomar(datei.c_str(), antwort, nullptr) == 0 ? 0 : 1;
}
