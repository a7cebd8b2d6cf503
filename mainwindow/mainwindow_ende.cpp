// The end of the program from the main window: closing the window, and the
// end operations with and without saving, each leaving the document of the
// input that is on disk. Ending without saving leaves the input file as it
// was, and its document too where one fits it.
#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <cstdio>

#include "base/ifile.h"
#include "dialogs/qimsg.h"
#include "mainwindow/start.h"
#include "model/posdateien.h"
#include "model/schreibfehler.h"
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

bool dokument_da()
{
    FILE *f = OLIFILENAME[0] ? kvx_fopen(OLIFILENAME, "r") : nullptr;
    if (f)
        fclose(f);
    return f != nullptr;
}

// What the last calculation left in the model besides the input: strips,
// checks and their texts belong to the walls and loads they were made from,
// and a calculation that stops early does not build them anew.
void ergebnisse_leeren(TARV31_DATA &m)
{
    m.felder_x.clear();
    m.felder_y.clear();
    m.nachweise.clear();
    m.nw_gurte.clear();
    m.nw_scheibe.clear();
    m.wand_fehler.clear();
    m.ausnutzung_max = 0;
    m.rechen_fehler = 0;
    m.nachweis_aktuell = 0;
}

QString datei(const char *name)
{
    return QString::fromLocal8Bit(name);
}

// The one message of a save that failed: each file that was not written and
// why. einstellungen is the settings file's line, or empty when it was written.
QString speicherfehler(const TARV31_DATA &m, const QString &einstellungen)
{
    const QString grund = m.schreib_grund.isEmpty() ? Schreibfehler_Grund(m.schreib_errno) : m.schreib_grund;
    QString text;
    if (m.schreib_fehler == SCHREIB_EINGABE)
        text = QStringLiteral("Die Eingabedaten können nicht gespeichert werden; die Eingabedatei und ihr "
                              "Dokument bleiben, wie sie waren.\nEingabedatei %1: %2.")
                   .arg(datei(INPUTFILENAME), grund);
    else if (m.schreib_fehler == SCHREIB_NAD)
        text = QStringLiteral("Die Eingabedatei %1 wurde gespeichert, die Wahl des Nationalen Anhangs aber "
                              "nicht; diese Datei bleibt, wie sie war. Bitte speichern Sie erneut.\n"
                              "Datei des Nationalen Anhangs %2: %3.")
                   .arg(datei(INPUTFILENAME), datei(NADFILENAME), grund);
    else
        text = QStringLiteral("Die Eingabedaten wurden gespeichert, die Einstellungen des Fensters aber nicht.");
    if (!einstellungen.isEmpty())
        text += QStringLiteral("\n") + einstellungen;
    return text;
}

} // namespace

void MainWindow::closeEvent(QCloseEvent *event)
{
    const bool ungesichert = actionDaten_sichern->isEnabled();
    if (ungesichert) {
        QIMsg *frage = new QIMsg;
        frage->AddText("Programm beenden\nohne vorherige\nDatensicherung ?");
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
    Progammende_ohne_Speichern();
    event->accept();
}

int MainWindow::speichern()
{
    maske2data();
    const QString einstellungen = einstellungen_schreiben();
    if (QDATA.write_data() != 0) {
        // The input stays unsaved: saving stays possible, and ending asks.
        Start_Abbruch(speicherfehler(QDATA, einstellungen));
        actionDaten_sichern->setEnabled(true);
        return 1;
    }
    if (!einstellungen.isEmpty())
        Start_Abbruch(speicherfehler(QDATA, einstellungen));
    actionDaten_sichern->setEnabled(false);
    dokument_ungesichert = false;
    return 0;
}

bool MainWindow::eingabe_verwerfen()
{
    if (!actionDaten_sichern->isEnabled())
        return true;
    // The model goes back to the saved input, so that what follows (the
    // document, the answer to the caller) is the saved position's.
    if (!IFILE_Existiert(INPUTFILENAME) || QDATA.read_data() != 0)
        return false;
    ergebnisse_leeren(QDATA);
    return true;
}

void MainWindow::dokument_der_gesicherten_eingabe(bool gesichert)
{
    // A document made from discarded input belongs to no input file.
    if (dokument_ungesichert)
        dokument_entfernen();
    dokument_ungesichert = false;
    // Without a saved input there is no position to document; an earlier
    // document still fits the saved input, as none was written since.
    if (!gesichert || !IFILE_Existiert(INPUTFILENAME) || dokument_da())
        return;
    // The saved position calculated from scratch: nothing of a calculation
    // of other walls or loads may show in its document.
    ergebnisse_leeren(QDATA);
    QDATA.Print_Programmende();
}

void MainWindow::Progammende(bool mit_speichern)
{
    if (mit_speichern) {
        // A save that failed ends nothing: the exit dialog still offers it.
        if (speichern() != 0)
            return;
        QDATA.Print_Programmende();
    } else {
        dokument_der_gesicherten_eingabe(eingabe_verwerfen());
    }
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
