// The end of the program from the main window: closing the window, and the
// end operations with and without saving, each leaving the document of the
// input that is on disk. Ending without saving leaves the input file as it
// was, and its document too where one fits it; what previews and prints
// wrote from the discarded input (document, plan file, pictures) goes.
#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ifile.h"
#include "dialogs/feldgrenzen.h"
#include "dialogs/qimsg.h"
#include "mainwindow/exitdialog.h"
#include "model/posdateien.h"
#include "model/schreibfehler.h"
#include "model/tarv31_druck.h"
#include "model/tarv31_data.h"
#include "platform/kvxqt.h"
#include "platform/kvxstdio.h"

namespace {

const QString EINSTELLUNGEN_NICHT_GESPEICHERT = QStringLiteral("Einstellungen nicht gespeichert");

QByteArray dateipfad(const char *name)
{
    QByteArray p(name);
    kvx_path_slashes(p.data());
    return p;
}

// A document is a regular file in the document's place. Its existence is
// asked, never read: a FIFO there would block the end for ever, and a
// folder, FIFO or device is no document. Nor is one of older input that a
// save could not remove, as it stood behind a link.
bool dokument_da()
{
    return IFILE_IstDatei(OLIFILENAME) != 0 && !QDATA.dokument_veraltet;
}

// The file as it stands; false when no regular file stands there.
bool dateistand(const QByteArray &pfad, MainWindow::Dateistand *s)
{
    struct stat st;
    *s = MainWindow::Dateistand();
    s->pfad = pfad;
    if (pfad.isEmpty() || lstat(pfad.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    s->geraet = st.st_dev;
    s->knoten = st.st_ino;
    s->zeit_ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s->groesse = st.st_size;
    return true;
}

// The files that a preview or print writes: the document, the project's
// plan file beside it and the pictures of both sheathing sides.
QVector<QByteArray> ausgabedateien()
{
    QVector<QByteArray> namen{dateipfad(OLIFILENAME), dateipfad(PLOT1FILENAMEO), dateipfad(PLOT1FILENAMEU)};
    char plan[sizeof OLIFILENAME + 64];
    if (Plan_Dateiname(plan, sizeof plan))
        namen.append(dateipfad(plan));
    return namen;
}

// What the last calculation left in the model besides the input: strips,
// checks and their texts belong to the walls and loads they were made from,
// and a calculation that stops early does not build them anew.
void ergebnisse_leeren(TARV31_DATA &m)
{
    m.felder_x.clear();
    m.felder_y.clear();
    for (Feld_Rand *r : {&m.rand_x[0], &m.rand_x[1], &m.rand_y[0], &m.rand_y[1]})
        *r = Feld_Rand();
    m.verlauf_x.clear();
    m.verlauf_y.clear();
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
// why, under a title naming what was not saved. einstellungen is the settings
// file's line, or empty when it was written.
QString speicherfehler(const TARV31_DATA &m, const QString &einstellungen, QString *titel)
{
    const QString grund = m.schreib_grund.isEmpty() ? Schreibfehler_Grund(m.schreib_errno) : m.schreib_grund;
    QString text;
    if (m.schreib_fehler == SCHREIB_ZIEL) {
        *titel = QStringLiteral("Eingabedaten nicht gespeichert");
        const QString art = m.schreib_datei == datei(INPUTFILENAME) ? QStringLiteral("Eingabedatei")
                            : m.schreib_datei == datei(NADFILENAME) ? QStringLiteral("Datei des Nationalen Anhangs")
                            : m.schreib_datei == datei(INIFILENAME) ? QStringLiteral("Einstellungsdatei")
                                                                    : QStringLiteral("Datei");
        text = QStringLiteral("Die Eingabedaten können nicht gespeichert werden; keine Datei der Position wurde "
                              "geschrieben.\n%1 %2: %3.")
                   .arg(art, m.schreib_datei, grund);
    } else if (m.schreib_fehler == SCHREIB_EINGABE) {
        *titel = QStringLiteral("Eingabedaten nicht gespeichert");
        text = QStringLiteral("Die Eingabedaten können nicht gespeichert werden; die Eingabedatei und ihr "
                              "Dokument bleiben, wie sie waren.\nEingabedatei %1: %2.")
                   .arg(datei(INPUTFILENAME), grund);
    } else if (m.schreib_fehler == SCHREIB_NAD) {
        *titel = QStringLiteral("Nationaler Anhang nicht gespeichert");
        text = QStringLiteral("Die Eingabedatei %1 wurde gespeichert, die Wahl des Nationalen Anhangs aber "
                              "nicht; diese Datei bleibt, wie sie war. Bitte speichern Sie erneut.\n"
                              "Datei des Nationalen Anhangs %2: %3.")
                   .arg(datei(INPUTFILENAME), datei(NADFILENAME), grund);
    } else {
        *titel = EINSTELLUNGEN_NICHT_GESPEICHERT;
        text = QStringLiteral("Die Eingabedaten wurden gespeichert, die Einstellungen des Fensters aber nicht.");
    }
    // The settings file's line, unless the refused file named is that one.
    if (!einstellungen.isEmpty() && !(m.schreib_fehler == SCHREIB_ZIEL && m.schreib_datei == datei(INIFILENAME)))
        text += QStringLiteral("\n") + einstellungen;
    return text;
}

// Why a save of the position would be refused before it writes anything:
// a file whose place the save may not take (speicherziele_pruefen), or a
// settings file that cannot be read, whose other keys a save keeps and so
// does not replace. Empty when the save may go ahead.
QString speicherziele_fehler(const QString &einstellungen, QString *titel)
{
    if (!QDATA.speicherziele_pruefen(INIFILENAME))
        return speicherfehler(QDATA, einstellungen, titel);
    const int grund = IFILE_Pruefen(INIFILENAME);
    if (grund == IFILE_LESBAR || grund == IFILE_FEHLT)
        return QString();
    QDATA.schreib_fehler = SCHREIB_ZIEL;
    QDATA.schreib_datei = datei(INIFILENAME);
    QDATA.schreib_grund = kvx_from_cp850(IFILE_Grund(grund));
    return speicherfehler(QDATA, einstellungen, titel);
}

} // namespace

void MainWindow::closeEvent(QCloseEvent *event)
{
    // An entry still open in a field or a table cell is finished first, as
    // leaving it would: a refused one keeps the window open beside its
    // message, a taken one is unsaved input like any other.
    if (!FeldGrenzen::abschliessen_in(this)) {
        event->ignore();
        return;
    }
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

void MainWindow::speicherfehler_zeigen(const QString &titel, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("speicherfehler"));
    box.exec();
}

void MainWindow::ende_waehlen()
{
    einstellungen_fehler = einstellungen_schreiben();
    exitDialog->show();
}

void MainWindow::einstellungen_fehler_melden()
{
    if (einstellungen_fehler.isEmpty())
        return;
    const QString fehler = einstellungen_fehler;
    einstellungen_fehler.clear();
    speicherfehler_zeigen(EINSTELLUNGEN_NICHT_GESPEICHERT,
                          QStringLiteral("Die Einstellungen des Fensters können nicht gespeichert werden.\n%1")
                              .arg(fehler));
}

int MainWindow::speichern()
{
    maske2data();
    // Every file of the save is looked at before any is written: one that
    // would be refused leaves them all as they were.
    QString titel;
    const QString ziele = speicherziele_fehler(einstellungen_fehler, &titel);
    if (!ziele.isEmpty()) {
        einstellungen_fehler.clear();
        speicherfehler_zeigen(titel, ziele);
        actionDaten_sichern->setEnabled(true);
        return 1;
    }
    // The settings are written anew and told here, with the input.
    einstellungen_fehler.clear();
    const QString einstellungen = einstellungen_schreiben();
    const bool gesichert = QDATA.write_data() == 0;
    if (!gesichert || !einstellungen.isEmpty()) {
        const QString text = speicherfehler(QDATA, einstellungen, &titel);
        speicherfehler_zeigen(titel, text);
    }
    if (!gesichert) {
        // The input stays unsaved: saving stays possible, and ending asks.
        actionDaten_sichern->setEnabled(true);
        return 1;
    }
    actionDaten_sichern->setEnabled(false);
    ungesicherte_dateien.clear();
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

void MainWindow::dateien_vor_ausgabe()
{
    dateien_vorher.clear();
    for (const QByteArray &name : ausgabedateien()) {
        Dateistand s;
        dateistand(name, &s);
        dateien_vorher.append(s);
    }
}

void MainWindow::dateien_nach_ausgabe()
{
    // Written from saved input, the files belong to it.
    if (!actionDaten_sichern->isEnabled())
        return;
    for (const Dateistand &vorher : dateien_vorher) {
        // A file this action did not write (a picture that could not be
        // saved, say) is still the saved input's.
        Dateistand jetzt;
        if (!dateistand(vorher.pfad, &jetzt) || jetzt == vorher)
            continue;
        int i = 0;
        while (i < ungesicherte_dateien.size() && ungesicherte_dateien[i].pfad != jetzt.pfad)
            ++i;
        if (i < ungesicherte_dateien.size())
            ungesicherte_dateien[i] = jetzt;
        else
            ungesicherte_dateien.append(jetzt);
    }
    dateien_vorher.clear();
}

void MainWindow::ungesicherte_dateien_entfernen()
{
    for (const Dateistand &s : ungesicherte_dateien) {
        Dateistand jetzt;
        // Only the file as written then, never a folder: removing one that
        // is not there is no error.
        if (dateistand(s.pfad, &jetzt) && jetzt == s)
            unlink(s.pfad.constData());
    }
    ungesicherte_dateien.clear();
}

void MainWindow::dokument_der_gesicherten_eingabe(bool gesichert)
{
    // What was made from discarded input belongs to no input file.
    ungesicherte_dateien_entfernen();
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
        einstellungen_fehler_melden();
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
