// The answer to the wall and load program: a new file beside the exchange
// file, made before the calculation and filled after it with the result or
// why there is none, that replaces the exchange file as a whole.
#include "start/mive_antwort.h"

#include <QByteArray>
#include <QStringList>
#include <QTextCodec>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ifile.h"
#include "model/mive_data.h"
#include "model/posdateien.h"
#include "model/positionsstart.h"
#include "model/schreibfehler.h"
#include "model/tarv31_data.h"
#include "platform/kvxqt.h"
#include "platform/kvxstdio.h"
#include "sheets/sheettools.h"

namespace {

// A file of the document that the new one could not replace was made from
// earlier input. It is the user's and stays; the answer says that it does
// not belong to this input (empty when nothing is there).
QString frueheren_nennen(const char *name, const QString &was)
{
    struct stat st;
    if (stat(name, &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral(" %1 %2 gehört zu einer früheren Eingabe und bleibt unverändert.")
        .arg(was, QString::fromLocal8Bit(name));
}

// The document (and the plan file it draws its plan into) that Print_Dokument
// could not write, as the answer says it; empty when both were written. A
// caller must not take a utilisation for one that a document shows.
QString dokument_fehlt()
{
    QStringList texte;
    char oli[sizeof OLIFILENAME];
    snprintf(oli, sizeof oli, "%s", OLIFILENAME);
    kvx_path_slashes(oli);
    if (druck_stand.dokument)
        texte << QStringLiteral("Das Rechendokument %1 kann nicht geschrieben werden: %2.")
                         .arg(QString::fromLocal8Bit(oli), Schreibfehler_Grund(druck_stand.dokument)) +
                     frueheren_nennen(oli, QStringLiteral("Das Rechendokument"));
    if (druck_stand.plan) {
        // A name that does not fit has been said by its reason.
        char plan[300] = "";
        if (Plan_Dateiname(plan, sizeof plan))
            kvx_path_slashes(plan);
        texte << QStringLiteral("Die Plandatei %1 kann nicht geschrieben werden: %2.")
                         .arg(QString::fromLocal8Bit(plan), Schreibfehler_Grund(druck_stand.plan)) +
                     (plan[0] ? frueheren_nennen(plan, QStringLiteral("Die Plandatei")) : QString());
    }
    return texte.join(QChar('\n'));
}

// What the exchange file did not hand over, where the position was designed
// without it: the caller learns that its file held no walls or no loads
// before the texts of the calculation that this leaves without result.
QString nicht_uebergeben(const QString &datei)
{
    const bool waende = TARV31_DATA::MIVE_Wandanzahl_Bleibend() == 0 && QDATA.waende.isEmpty();
    const bool lasten = HDATA.lasten.isEmpty() && QDATA.lasten.isEmpty();
    if (!waende && !lasten)
        return QString();
    return QStringLiteral("Die Austauschdatei %1 übergibt %2.")
        .arg(datei,
             waende && lasten ? QStringLiteral("keine Wände und keine Lasten")
                              : waende ? QStringLiteral("keine Wände") : QStringLiteral("keine Lasten"));
}

// Why the calculation gives the caller no result, in the error texts'
// layout; empty for a result. A document that could not be written is also
// said on standard error.
QString kein_ergebnis_text(int nachweis_fehler, int err_vm, const QString &datei)
{
    const TARV31_DATA &m = QDATA;
    const QString dokument = dokument_fehlt();
    QString text;
    if (nachweis_fehler != 0 || err_vm != 0 || !dokument.isEmpty()) {
        text = QStringLiteral("\n");
        if (!dokument.isEmpty()) {
            text += dokument + QChar('\n');
            fprintf(stderr, "%s\n", kvx_to_cp850(dokument).c_str());
        }
        if (nachweis_fehler != 0 || err_vm != 0) {
            const QString fehlt = nicht_uebergeben(datei);
            if (!fehlt.isEmpty())
                text += fehlt + QChar('\n');
            text += get_error_messages(nachweis_fehler, err_vm).mid(1);
        }
    } else if (!(m.ausnutzung_max >= 0.0 && m.ausnutzung_max < 1e6)) {
        // The answer holds a plain utilisation or -1.0: one that is no
        // number, negative or of a size no sound input gives is no result.
        text = QStringLiteral("\nDie größte Ausnutzung %1 ist kein Ergebnis.\n").arg(m.ausnutzung_max);
    }
    return text;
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

// The lock of the answer: 1 for the walls (the loads) only where the walls
// and the plate (the loads) designed are those handed over, whatever the
// model's lock says after the user's choices and edits.
void sperren_der_antwort(int *lock_waende, int *lock_lasten)
{
    const int unterschiede = QDATA.MIVE_Unterschiede();
    *lock_waende = QDATA.lock_waende != 0 && (unterschiede & ((1 << 0) | (1 << 1))) == 0 ? 1 : 0;
    *lock_lasten = QDATA.lock_lasten != 0 && (unterschiede & (1 << 2)) == 0 ? 1 : 0;
}

// The whole answer into a's file, which then replaces the exchange file: the
// largest utilisation of QDATA, or, where texte is given, -1.0 and the texts
// (code page 850) laid out as the calculation's error texts are, a line
// feed first and one after every message; then the lock state.
int antwort_beenden(MIVE_ANTWORT *a, const QByteArray *texte, int lock_waende, int lock_lasten)
{
    FILE *file = a->neu.file;
    fprintf(file, "#AUSNUTZUNG\n");
    if (texte) {
        fprintf(file, " -1.0\n");
        fprintf(file, " %s\n", texte->constData());
    } else {
        fprintf(file, " %lf\n", QDATA.ausnutzung_max);
    }
    fprintf(file, "#LOCK\n");
    fprintf(file, " %d %d\n", lock_waende, lock_lasten);
    return IFILE_NeuBeenden(&a->neu, 1) == 0 ? 0 : 1;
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
    MIVE_ANTWORT a;
    if (MIVE_Antwort_Beginnen(&a, path) != 0)
        return 1;
    // At most as long as the calculation's error texts may be.
    const QByteArray t = '\n' + MIVE_Antwort_Text(text).left(509) + '\n';
    // Nothing was designed: the lock is the stored position's.
    int lock_waende = 0, lock_lasten = 0;
    Start_Gespeicherte_Sperren(&lock_waende, &lock_lasten);
    return antwort_beenden(&a, &t, lock_waende, lock_lasten);
}

int MIVE_Antwort_Beginnen(MIVE_ANTWORT *a, const char *path)
{
    a->neu.file = nullptr;
    a->neu.neu[0] = '\0';
    // An exchange file that may not be written keeps its contents, and no
    // document is made, as when its new file cannot be made.
    const std::string datei = beschreibbar(path);
    if (datei.empty())
        return 1;
    a->datei = QString::fromLocal8Bit(datei.c_str());
    return IFILE_NeuBeginnen(&a->neu, datei.c_str()) == 0 ? 0 : 1;
}

int MIVE_Antwort_Beenden(MIVE_ANTWORT *a, int nachweis_fehler, int err_vm)
{
    if (!a->neu.file)
        return 1;
    const QString text = kein_ergebnis_text(nachweis_fehler, err_vm, a->datei);
    const QByteArray texte = MIVE_Antwort_Text(text);
    int lock_waende = 0, lock_lasten = 0;
    sperren_der_antwort(&lock_waende, &lock_lasten);
    return antwort_beenden(a, text.isEmpty() ? nullptr : &texte, lock_waende, lock_lasten);
}
