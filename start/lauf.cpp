// The run of one position by start mode: the batch run as its steps, the
// window run, and the answers to the caller.
#include "start/lauf.h"

#include <QApplication>
#include <QLocale>
#include <cerrno>
#include <cstdio>

#include "annex/nad_set.h"
#include "mainwindow/mainwindow.h"
#include "model/positionsstart.h"
#include "model/posdateien.h"
#include "model/schreibfehler.h"
#include "model/tarv31_data.h"
#include "platform/kvxqt.h"
#include "start/mive_antwort.h"
#include "start/mive_datei.h"
#include "start/start.h"

MainWindow *mainWin = nullptr;

namespace {

// The window run: the main window takes the position over in its
// constructor (Start_Position with its import question) and lives until the
// user ends the program; a caller is then answered from the model as the
// window left it, before the window goes.
int fensterlauf(int modus)
{
    MainWindow fenster;
    fenster.setLocale(QLocale(QLocale::German, QLocale::Germany));
    mainWin = &fenster;
    fenster.show();
    QApplication::exec();
    mainWin = nullptr;
    if (modus == MODUS_INTERAKTIV)
        return WQLS_ENDE_GELAUFEN;
    return Start_Antworten(MIVE_FILENAME) == 0 ? WQLS_ENDE_GELAUFEN : Start_Antwort_Fehlt();
}

} // namespace

int Start_Lauf()
{
    Start_Position_Vergessen();
    // The input file is read once for the whole run.
    const EingabeLauf eingabe;
    // An exchange file that was refused is answered whatever the start mode:
    // also a call whose start mode could not be read is a call.
    const QString austausch = MIVE_Datei_Fehler();
    if (!austausch.isEmpty()) {
        Start_Abbruch(austausch);
        return Start_Fehlerantwort(austausch);
    }
    if (ProgramModus.modus == MODUS_BATCH)
        return Start_Batchlauf();
    // Nothing half-read opens a window: the user is told, a caller answered
    // with the reason.
    const QString fehler = Start_Eingabe_Pruefen();
    if (!fehler.isEmpty()) {
        Start_Abbruch(fehler);
        return ProgramModus.modus == MODUS_INTERAKTIV ? WQLS_ENDE_GELAUFEN : Start_Fehlerantwort(fehler);
    }
    return fensterlauf(ProgramModus.modus);
}

int Start_Batchlauf()
{
    // 1. Read and check the input: what was handed over and the input file
    //    first, then the position with the data taken over. Without its
    //    national-annex set the position would be designed with the
    //    recommended values, less safe than the stored set's, or with another
    //    set standing in for a damaged one: a batch caller, who sees no
    //    warning, gets no result.
    const EingabeLauf eingabe;
    QString fehler = Start_Eingabe_Pruefen();
    if (fehler.isEmpty() && Start_Position(nullptr) == START_LESEFEHLER)
        fehler = QDATA.lese_fehler;
    if (fehler.isEmpty())
        fehler = TARV31_DATA::Annex_Wahlfehler();
    if (fehler.isEmpty() && (Inquire_ActivNadErsatz() || *Inquire_ActivNadLadefehler()))
        fehler = Start_Annex_Fehlt();
    if (!fehler.isEmpty()) {
        Start_Abbruch(fehler);
        return Start_Fehlerantwort(fehler);
    }
    // 2. Calculate, write the document, write the answer.
    return Start_Antworten(MIVE_FILENAME) == 0 ? WQLS_ENDE_GELAUFEN : Start_Antwort_Fehlt();
}

QString Start_Eingabe_Pruefen()
{
    // A damaged or cut exchange file comes first: the caller gets no result
    // of data that are not all there.
    const QString austausch = MIVE_Datei_Fehler();
    if (!austausch.isEmpty())
        return austausch;
    const QString lesefehler = TARV31_DATA::Eingabe_Lesefehler();
    if (!lesefehler.isEmpty() || ProgramModus.modus == MODUS_INTERAKTIV)
        return lesefehler;
    // A caller gets no result designed from values beyond the ranges of the
    // input file (they could not be saved and read again), nor from another
    // national-annex set standing in for the one the position names.
    const QString werte = TARV31_DATA::MIVE_Bereichsfehler();
    if (werte.isEmpty())
        return TARV31_DATA::Annex_Lesefehler();
    return QStringLiteral("Die Daten der Austauschdatei %1 werden nicht übernommen: %2")
        .arg(QString::fromLocal8Bit(MIVE_FILENAME), werte);
}

int Start_Antworten(const char *path)
{
    // The answer's new file is made before anything else: a caller that
    // cannot be answered gets no document either.
    MIVE_ANTWORT antwort;
    if (MIVE_Antwort_Beginnen(&antwort, path) != 0)
        return 1;
    // Calculate.
    int err_vm = 0;
    const int nachweis_fehler = QDATA.cal_nachweise(&err_vm);
    // Write the document and the plan file it draws into.
    QDATA.Print_Dokument(nachweis_fehler, err_vm);
    // Write the answer: the utilisation, or why there is none.
    return MIVE_Antwort_Beenden(&antwort, nachweis_fehler, err_vm);
}

int Start_Fehlerantwort(const QString &text)
{
    if (MIVE_Antwort_Fehler(MIVE_FILENAME, text) == 0)
        return WQLS_ENDE_GELAUFEN;
    return Start_Antwort_Fehlt();
}

int Start_Antwort_Fehlt()
{
    const int e = errno;
    QString warum = e ? Schreibfehler_Grund(e) : QStringLiteral("kein Schreibzugriff");
    fprintf(stderr, "%s\n",
            kvx_to_cp850(QStringLiteral("Die Antwort kann nicht in die Austauschdatei %1 geschrieben werden: %2.")
                             .arg(QString::fromLocal8Bit(MIVE_FILENAME), warum))
                .c_str());
    return WQLS_ENDE_ANTWORT_FEHLT;
}

QString Start_Annex_Fehlt()
{
    QString text = Inquire_ActivNadErsatz()
                       ? QStringLiteral("Der Parametersatz des Nationalen Anhangs kann nicht geladen werden "
                                        "(Datenordner fehlt oder ist beschädigt); mit den empfohlenen Werten "
                                        "(%1) wird nicht gerechnet.")
                             .arg(QString::fromLatin1(NAD_NAME_STANDARD))
                       : QStringLiteral("Der Parametersatz des Nationalen Anhangs kann nicht geladen werden; "
                                        "mit dem Satz %1 an seiner Stelle wird nicht gerechnet.")
                             .arg(kvx_from_cp850(Inquire_ActivNadName()));
    // The caller, who sees no warning, is told which file and why.
    // The path stands as the file system has it, the reason in code page 850.
    const char *fehler = Inquire_ActivNadLadefehler();
    const char *grund = Inquire_ActivNadLadefehlerGrund();
    if (*fehler)
        text += QStringLiteral(" Grund: %1%2.")
                    .arg(QString::fromLocal8Bit(fehler, int(grund - fehler)), kvx_from_cp850(grund));
    return text;
}
