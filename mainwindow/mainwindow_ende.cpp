// The end of the program from the main window: closing the window, and the
// end operations with and without saving, each leaving a matching document.
// Ending without saving leaves the input file and its document as they were.
#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/ifile.h"
#include "dialogs/qimsg.h"
#include "mainwindow/start.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "platform/kvxstdio.h"

namespace {

// Removing a document that is not there is no error.
void dokument_entfernen()
{
    char oli[sizeof OLIFILENAME];
    snprintf(oli, sizeof oli, "%s", OLIFILENAME);
    kvx_path_slashes(oli);
    if (oli[0])
        remove(oli);
}

// The document a position leaves: the one there, else one with the input
// data alone.
void dokument_sichern()
{
    FILE *f = OLIFILENAME[0] ? kvx_fopen(OLIFILENAME, "r") : nullptr;
    if (f)
        fclose(f);
    else
        QDATA.Print_EingabedatenAbbruch();
}

// A stored document no longer fits the input: it changed since the document
// was written, or the results are out of date.
bool dokument_veraltet()
{
    return !QDATA.nachweis_aktuell || !QDATA.dokument_aktuell;
}

// Saving failed: the user is told which file and why.
void speicherfehler(const char *datei, int fehler)
{
    Start_Abbruch(QStringLiteral("Die Eingabedaten können nicht gespeichert werden (%1): %2.")
                      .arg(QString::fromLocal8Bit(datei),
                           QString::fromLocal8Bit(strerror(fehler ? fehler : EIO))));
}

} // namespace

void MainWindow::closeEvent(QCloseEvent *event)
{
    const bool ungesichert = actionDaten_sichern->isEnabled();
    if (ungesichert) {
        QIMsg *frage = new QIMsg;
        frage->AddText("Programm beenden\nohne vorherhige\nDatensicherung ?");
        frage->SetSymbol(QIMsg::SymbolWarnung);
        frage->IstFrage(true);
        // Enter keeps the unsaved input.
        frage->SetNeinVorgabe(true);
        const bool ja = frage->Frage();
        delete frage;
        if (!ja) {
            event->ignore();
            return;
        }
    } else if (dokument_veraltet()) {
        // Unsaved input is discarded, and with it goes nothing of the saved
        // position: its document only goes when it no longer fits it.
        dokument_entfernen();
    }
    Progammende_ohne_Speichern();
    event->accept();
}

int MainWindow::speichern()
{
    maske2data();
    saveSettings();
    if (QDATA.write_data() != 0) {
        // The input stays unsaved: saving stays possible, and ending asks.
        speicherfehler(INPUTFILENAME, errno);
        actionDaten_sichern->setEnabled(true);
        return 1;
    }
    actionDaten_sichern->setEnabled(false);
    dokument_ungesichert = false;
    return 0;
}

void MainWindow::eingabe_verwerfen()
{
    if (!actionDaten_sichern->isEnabled())
        return;
    // The model goes back to the saved input, so that what follows (the
    // document, the answer to the caller) is the saved position's, and a
    // document made from the discarded input goes with it.
    if (IFILE_Existiert(INPUTFILENAME) && QDATA.read_data() == 0)
        QDATA.nachweis_aktuell = 0;
    if (dokument_ungesichert)
        dokument_entfernen();
    dokument_ungesichert = false;
}

void MainWindow::Progammende(bool mit_speichern)
{
    if (mit_speichern) {
        // A save that failed ends nothing: the exit dialog still offers it.
        if (speichern() != 0)
            return;
        QDATA.Print_Programmende();
    } else {
        eingabe_verwerfen();
    }
    dokument_sichern();
    QApplication::quit();
}

void MainWindow::Progammende_mit_Speichern()
{
    Progammende(true);
}

void MainWindow::Progammende_ohne_Speichern()
{
    saveSettings();
    Progammende(false);
}
