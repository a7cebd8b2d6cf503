// The end of the program from the main window: closing the window, and the
// end operations with and without saving, each leaving a matching document.
#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <cstdio>

#include "dialogs/qimsg.h"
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

} // namespace

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (actionDaten_sichern->isEnabled()) {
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
    }
    if (dokument_veraltet())
        dokument_entfernen();
    Progammende_ohne_Speichern();
    event->accept();
}

int MainWindow::speichern()
{
    maske2data();
    saveSettings();
    QDATA.write_data();
    actionDaten_sichern->setEnabled(false);
    return 0;
}

void MainWindow::Progammende(bool mit_speichern)
{
    if (mit_speichern) {
        speichern();
        QDATA.Print_Programmende();
    } else if (actionDaten_sichern->isEnabled()) {
        dokument_entfernen();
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
