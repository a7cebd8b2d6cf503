// Start-up of one position run: the object's data folder, the position title,
// the Qt translations, and the position's coming alive (fastener libraries,
// the position input file, the take-over of the wall and load program's data
// by start mode), which main and the main window share.
#include "mainwindow/start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "annex/nad_set.h"
#include "base/bitflag.h"
#include "base/ifile.h"
#include "dialogs/mivedialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mive_antwort.h"
#include "mainwindow/mive_datei.h"
#include "materials/vmlib.h"
#include "model/posdateien.h"
#include "model/schreibfehler.h"
#include "model/tarv31_data.h"
#include "platform/kvxqt.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

namespace {

enum { TEIL_PLATTE = 0, TEIL_WAENDE = 1, TEIL_LASTEN = 2 };

// Called by the wall and load program, stored position: the user chooses per
// differing part; a differing part kept as stored is no longer the program's,
// so its lock opens.
void frage_stellen(TARV31_DATA &m, int unterschiede, START_IMPORTFRAGE frage)
{
    const int alte_datei = m.datei_version <= 21 ? 1 : 0;
    if (alte_datei)
        Bit_Set(&unterschiede, TEIL_LASTEN);
    int neu = 0;
    if (!frage || !frage(unterschiede, alte_datei, &neu))
        return;
    int maske = 0;
    if (Bit_Test(unterschiede, TEIL_PLATTE)) {
        if (Bit_Test(neu, TEIL_PLATTE))
            Bit_Set(&maske, TEIL_PLATTE);
        else
            m.lock_waende = 0;
    }
    if (Bit_Test(unterschiede, TEIL_WAENDE)) {
        if (Bit_Test(neu, TEIL_WAENDE))
            Bit_Set(&maske, TEIL_WAENDE);
        else
            m.lock_waende = 0;
    }
    if (Bit_Test(unterschiede, TEIL_LASTEN)) {
        if (Bit_Test(neu, TEIL_LASTEN))
            Bit_Set(&maske, TEIL_LASTEN);
        else
            m.lock_lasten = 0;
    }
    m.convert_MIVE_DATA(maske);
}

} // namespace

void Start_Bibliotheken()
{
    // The order of the fastener dialog's kinds; each reads its file once.
    Lies_lib_nagel();
    Lies_lib_klammer();
    Lies_lib_schraube();
    Lies_lib_assy_plus_vg_z();
    Lies_lib_assy_plus_vg_s();
    Lies_lib_spax_s_vg();
    Lies_lib_spax_t_tg();
    Lies_lib_spax_s_tg();
    Lies_lib_sondernagel();
}

int Start_Position(START_IMPORTFRAGE frage)
{
    TARV31_DATA &m = QDATA;
    Start_Bibliotheken();
    const int neu = m.read_data();
    if (neu < 0)
        return START_LESEFEHLER;
    const int modus = ProgramModus.modus;
    // A new position starts calculable in every mode; without data handed
    // over, its effective heights follow the plate.
    if (neu == 1)
        m.vorgaben_neue_position();
    if (modus == MODUS_INTERAKTIV) {
        if (neu == 1)
            m.wirksame_hoehen_wie_tafel();
        return START_WEITER;
    }

    if (neu == 1) {
        if (modus == MODUS_BATCH) {
            m.convert_MIVE_DATA(-1);
            return START_BATCH_ENDE;
        }
        if (modus == MODUS_MIVE)
            m.convert_MIVE_DATA(-1);
        return START_WEITER;
    }

    if (modus == MODUS_BATCH) {
        const int unterschiede = m.compare_MIVE_DATA();
        if (unterschiede != 0)
            m.convert_MIVE_DATA(unterschiede);
        return START_BATCH_ENDE;
    }
    if (modus == MODUS_MIVE) {
        const int unterschiede = m.compare_MIVE_DATA();
        if (unterschiede != 0)
            frage_stellen(m, unterschiede, frage);
    }
    return START_WEITER;
}

// The caller gets the error form of the answer; an answer that cannot be
// written is said on standard error.
int Start_Fehlerantwort(const QString &text)
{
    if (MIVE_Antwort_Fehler(MIVE_FILENAME, text) == 0)
        return WQLS_ENDE_GELAUFEN;
    Start_Antwort_Fehlt();
    return WQLS_ENDE_ANTWORT_FEHLT;
}

void Start_Antwort_Fehlt()
{
    const int e = errno;
    QString warum = e ? Schreibfehler_Grund(e) : QStringLiteral("kein Schreibzugriff");
    fprintf(stderr, "%s\n",
            kvx_to_cp850(QStringLiteral("Die Antwort kann nicht in die Austauschdatei %1 geschrieben werden: %2.")
                             .arg(QString::fromLocal8Bit(MIVE_FILENAME), warum))
                .c_str());
}

int Start_Lauf()
{
    const int modus = ProgramModus.modus;
    // A damaged or cut exchange file is answered before anything is read or
    // designed: the caller gets no result of data that are not all there.
    const QString austausch = MIVE_Datei_Fehler();
    if (!austausch.isEmpty()) {
        Start_Abbruch(austausch);
        return Start_Fehlerantwort(austausch);
    }
    // An input file that cannot be read whole opens nothing half-read: the
    // user is told, the caller answered with the reason.
    const QString lesefehler = TARV31_DATA::Eingabe_Lesefehler();
    if (!lesefehler.isEmpty()) {
        Start_Abbruch(lesefehler);
        return modus == MODUS_INTERAKTIV ? WQLS_ENDE_GELAUFEN : Start_Fehlerantwort(lesefehler);
    }
    // A caller gets no result designed from values beyond the ranges of the
    // input file (they could not be saved and read again), nor from another
    // national-annex set standing in for the one the position names.
    if (modus != MODUS_INTERAKTIV) {
        const QString werte = TARV31_DATA::MIVE_Bereichsfehler();
        const QString text = werte.isEmpty() ? TARV31_DATA::Annex_Lesefehler()
                                             : QStringLiteral("Die Daten der Austauschdatei %1 werden nicht "
                                                              "übernommen: %2")
                                                   .arg(QString::fromLocal8Bit(MIVE_FILENAME), werte);
        if (!text.isEmpty()) {
            Start_Abbruch(text);
            return Start_Fehlerantwort(text);
        }
    }
    std::unique_ptr<MainWindow> fenster;
    if (modus == MODUS_BATCH) {
        // The window would end its construction here: nothing of it is built.
        if (Start_Position(nullptr) == START_LESEFEHLER) {
            Start_Abbruch(QDATA.lese_fehler);
            return Start_Fehlerantwort(QDATA.lese_fehler);
        }
        // Without its national-annex set the position would be designed
        // with the recommended values, less safe than the stored set's, or
        // with another set standing in for a damaged one: a batch caller,
        // who sees no warning, gets no result.
        if (Inquire_ActivNadErsatz() || *Inquire_ActivNadLadefehler()) {
            const QString text = Start_Annex_Fehlt();
            Start_Abbruch(text);
            return Start_Fehlerantwort(text);
        }
    } else {
        fenster.reset(new MainWindow);
        fenster->setLocale(QLocale(QLocale::German, QLocale::Germany));
        mainWin = fenster.get();
        fenster->show();
        QApplication::exec();
    }
    mainWin = nullptr;
    // Every mode but the interactive one is answered, any other than batch
    // as a call of the wall and load program.
    if (modus != MODUS_INTERAKTIV && MIVE_Antwort_Schreiben(MIVE_FILENAME) != 0) {
        Start_Antwort_Fehlt();
        return WQLS_ENDE_ANTWORT_FEHLT;
    }
    return WQLS_ENDE_GELAUFEN;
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

void Start_Abbruch(const QString &text)
{
    Init_Message();
    Set_Message_Title("ABBRUCH");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message(kvx_to_cp850(text).c_str());
    Draw_Message();
}

int Start_Importfrage_Dialog(int unterschiede, int alte_datei, int *neu)
{
    MiveDialog dialog;
    dialog.lblError21->setVisible(alte_datei != 0);
    dialog.gb_tafel->setEnabled(Bit_Test(unterschiede, TEIL_PLATTE));
    dialog.gb_wand->setEnabled(Bit_Test(unterschiede, TEIL_WAENDE));
    dialog.gb_last->setEnabled(Bit_Test(unterschiede, TEIL_LASTEN));
    // Taking the walls anew drops walls of the position that MIVE does not
    // hand over, oblique ones above all: the question says which and why,
    // before the answer changes the design.
    const bool waende = Bit_Test(unterschiede, TEIL_WAENDE);
    if (waende)
        dialog.lblWandUebergabe->setText(MainWindow::mive_waende_uebergabe(QDATA.waende));
    dialog.lblWandUebergabe->setVisible(waende);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    int gewaehlt = 0;
    Bit_Set_if(dialog.rb_platte_neu->isChecked(), &gewaehlt, TEIL_PLATTE);
    Bit_Set_if(dialog.rb_wand_neu->isChecked(), &gewaehlt, TEIL_WAENDE);
    Bit_Set_if(dialog.rb_last_neu->isChecked(), &gewaehlt, TEIL_LASTEN);
    if (neu)
        *neu = gewaehlt & unterschiede;
    return 1;
}

int Start_Datenpfad()
{
    const char *pfad = CurOb_Privat_Datapath();
    if (!pfad || !*pfad) {
        Init_Message();
        Set_Message_Title("ABBRUCH");
        Set_Message_Symbol(2, 0, 0, 0);
        Fill_Message("KVX ist nicht korrekt installiert\n DATA, EXEC oder/und TEMP unbekannt");
        Draw_Message();
        return 0;
    }
    // The library hands out its own buffer, which the setters overwrite.
    const std::string ordner(pfad);
    Set_CurOb_Privat_Datapath(ordner.c_str());
    Set_KVX_Data_Path(ordner.c_str());
    return 1;
}

void Start_Titel()
{
    snprintf(fname, sizeof fname, "%s_%02d.txt", PROJECT, ProgramModus.pos_nr);
    // Only the first line is wanted: the file is opened as it lies on disk,
    // so that no more than that line is read, and only when it is a regular
    // file of a sound size (a FIFO would block an unattended run for ever, a
    // device would never end). A title that cannot be read is no reason to
    // stop the run: the title stays the file's name, as for a missing one.
    int grund = IFILE_FEHLT;
    FILE *f = IFILE_OeffneLesen(fname, "rb", &grund);
    if (!f) {
        if (grund != IFILE_FEHLT)
            fprintf(stderr, "Die Titeldatei %s kann nicht gelesen werden: %s.\n", fname, IFILE_Grund(grund));
        return;
    }
    char zeile[82] = "";
    if (!fgets(zeile, sizeof zeile, f))
        zeile[0] = '\0';
    fclose(f);
    // The line ends at its CR LF, a bare LF or a stray CR.
    zeile[strcspn(zeile, "\r\n")] = '\0';
    snprintf(fname, sizeof fname, "7K-WQLS, Position %s", zeile);
}

void Start_Uebersetzungen(QCoreApplication *app, const QString &plugin_path, QTranslator *qt,
                          QTranslator *qtbase)
{
    // Debian keeps Qt's translations apart from its plugins; without a plugin
    // folder named, Qt's own translations folder serves.
    const QString ordner = plugin_path.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                                 : plugin_path + QStringLiteral("/translations");
    if (qt && qt->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"), ordner) && app)
        app->installTranslator(qt);
    if (qtbase && qtbase->load(QStringLiteral("qtbase_") + QLocale::system().name(), ordner) && app)
        app->installTranslator(qtbase);
}
