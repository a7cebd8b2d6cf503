// The main window and its dialogs on a laptop's screen of 1280 x 720 with a
// task bar, the program scaled by 1.5 (what the free area holds is 853 x 453
// of the program's pixels): each frame lies whole in the free area, its
// buttons in sight; a form the area cannot hold scrolls. The import question
// holds walls by the hundred and long notes, worked by pointer and keys, and
// so does the question of the walls' lock.
#include "schirmrunde.h"
#include "xschirm.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <QMessageBox>

#include "base/bitflag.h"
#include "materials/matfrei.h"
#include "model/mive_data.h"
#include "model/positionsstart.h"
#include "start/mive_datei.h"

static const testutil::XSchirm::Wunsch schirm(1280, 720, 40, "1.5");

using namespace schirmtest;

namespace {

// Walls handed over: `neu` that the position lacks (numbers 101 on, 6 m
// along y), and `ausgelassen` records that are no bracing walls. The
// example's end empties them again.
void waende_uebergeben(int neu, int ausgelassen)
{
    for (int i = 0; i < neu; ++i) {
        Wand wand(0.05 * i, 0, 0.05 * i, 6);
        wand.set_num(101 + i);
        HDATA.waende.append(wand);
        HDATA.wand_orte.append({9 + i, QStringLiteral("Zeile %1").arg(9 + i)});
    }
    for (int i = 0; i < ausgelassen; ++i)
        HDATA.ausgelassene_waende.append(
            {1001 + i, {9 + neu + i, QStringLiteral("Zeile %1").arg(9 + neu + i)}, QStringLiteral("ohne Dicke")});
}

// The question whole in the free area, OK and cancel in sight below its
// notes, which scroll.
void frage_im_schirm(MiveDialog *d, const QString &bildname)
{
    ASSERT_TRUE(zeigen(d));
    ganz_im_schirm(d, qPrintable(bildname));
    oben_links(d, qPrintable(bildname));
    QScrollArea *rolle = rollbereich_von(d->gb_wand);
    ASSERT_NE(rolle, nullptr);
    EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
    EXPECT_EQ(rollbereich_von(d->pb_ok), nullptr);
    EXPECT_LE(d->minimumSize().width(), d->maximumSize().width());
    EXPECT_LE(d->minimumSize().height(), d->maximumSize().height());
    EXPECT_TRUE(bild(bildname));
}

// Tab, at least once, until the widget has the focus.
bool fokus_bis(QWidget *ziel)
{
    for (int i = 0; i < 40; ++i)
        if (!taste("Tab") || QApplication::focusWidget() == ziel)
            break;
    return QApplication::focusWidget() == ziel;
}

} // namespace

TEST(LaptopSkaliert, FensterUndDialogeImFreienBereich)
{
    schirmtest::skaliert_pruefen(1.5, "laptop150");
}

// The user-defined material confirmed without a name, its form read down to
// the end: the message names the name, and the name's field, which takes
// the focus, comes into view.
TEST(LaptopSkaliert, MaterialZeigtDasFeldDerMeldung)
{
    fenstertest::Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    Matfrei_Init(&QDATA.matfrei[0]);
    MatfreiDialog *m = nullptr;
    material_oeffnen(w, m);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->name->text().isEmpty());
    weiterrollen(m);
    ASSERT_FALSE(ganz_zu_sehen(m->name));
    testutil::Notbremse bremse(30000, [] {
        ADD_FAILURE() << "die Meldung blieb offen";
        if (QWidget *x = QApplication::activeModalWidget())
            x->close();
    });
    bool gemeldet = false;
    fenstertest::beantworte<QMessageBox>([&gemeldet](QMessageBox *meldung) {
        gemeldet = true;
        EXPECT_TRUE(zeigen(meldung));
        EXPECT_TRUE(klicken(meldung->button(QMessageBox::Ok)));
    });
    ASSERT_TRUE(klicken(m->pb_ok));
    ASSERT_TRUE(warten([&] { return gemeldet && m->name->hasFocus(); }));
    EXPECT_TRUE(ganz_zu_sehen(m->name));
    EXPECT_TRUE(bild("laptop150_material_meldung"));
    ASSERT_TRUE(klicken(m->pb_abbruch));
    EXPECT_TRUE(warten([m] { return !m->isVisible(); }));
}

// A call that hands over walls by the hundred: its question says what comes
// and goes wall by wall, and a mouse user scrolls to the walls' choice and
// keeps the position's walls, a keyboard user likewise by Tab and the
// arrow keys.
TEST(LaptopSkaliert, ImportfrageMitHundertenVonWaenden)
{
    testutil::Notbremse bremse(60000, [] {
        ADD_FAILURE() << "die Frage blieb offen";
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    const struct {
        int neu, ausgelassen;
        bool maus;
    } faelle[] = {{60, 60, true}, {250, 250, false}};
    for (const auto &f : faelle) {
        const QString name = QString("laptop150_importfrage_%1").arg(f.neu + f.ausgelassen);
        SCOPED_TRACE(name.toStdString());
        fenstertest::Beispiel b;
        MainWindow w;
        waende_uebergeben(f.neu, f.ausgelassen);
        bool gesehen = false;
        fenstertest::beantworte<MiveDialog>([&](MiveDialog *d) {
            gesehen = true;
            frage_im_schirm(d, name);
            if (f.maus) {
                EXPECT_TRUE(hinrollen(rollbereich_von(d->rb_wand_alt), d->rb_wand_alt));
                EXPECT_TRUE(klicken(d->rb_wand_alt));
            } else {
                EXPECT_TRUE(fokus_bis(d->rb_wand_neu));
                EXPECT_TRUE(ganz_zu_sehen(d->rb_wand_neu));
                EXPECT_TRUE(taste("Right"));
            }
            EXPECT_TRUE(warten([d] { return d->rb_wand_alt->isChecked(); }, 2000));
            if (f.maus) {
                EXPECT_TRUE(klicken(d->pb_ok));
            } else {
                EXPECT_TRUE(fokus_bis(d->pb_ok));
                EXPECT_TRUE(taste("Return"));
            }
        });
        int neu = -1;
        EXPECT_EQ(Start_Importfrage_Dialog(1 << START_TEIL_WAENDE, 0, &neu), 1);
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(neu, 0) << "the position's walls kept";
    }
}

// Both notes as long as they come, on walls and on loads: the load group's
// choice is reached by the wheel below them.
TEST(LaptopSkaliert, ImportfrageMitLangenNotizen)
{
    testutil::Notbremse bremse(30000, [] {
        ADD_FAILURE() << "die Frage blieb offen";
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    MiveDialog d;
    QStringList waende, lasten;
    for (int i = 1; i <= 300; ++i) {
        waende << QString("Wand %1 (Zeile %2)").arg(i).arg(i + 8);
        lasten << QString("Lastfall %1 \"Wind %2\" beidseitig").arg(i).arg(i % 2 ? "x" : "y");
    }
    d.lblWandUebergabe->setText(waende.join(", ") + ".");
    d.lblWandUebergabe->show();
    d.lblLastUebergabe->setText(lasten.join(", ") + ".");
    d.lblLastUebergabe->show();
    d.lblError21->hide();
    fenstertest::beantworte<MiveDialog>([&](MiveDialog *x) {
        frage_im_schirm(x, "laptop150_importfrage_notizen");
        EXPECT_TRUE(hinrollen(rollbereich_von(x->rb_last_alt), x->rb_last_alt));
        EXPECT_TRUE(klicken(x->rb_last_alt));
        EXPECT_TRUE(warten([x] { return x->rb_last_alt->isChecked(); }, 2000));
        EXPECT_TRUE(klicken(x->pb_ok));
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(d.rb_last_neu->isChecked());
    EXPECT_TRUE(d.rb_wand_neu->isChecked());
}

// The caller hands over walls by the hundred while the user has the lock
// of the walls open: closing it asks with the note on every wall, which
// scrolls, and the box lies whole in the free area with "Ja" in sight,
// clicked with the mouse.
TEST(LaptopSkaliert, SchlossfrageMitHundertenVonWaenden)
{
    testutil::Notbremse bremse(30000, [] {
        ADD_FAILURE() << "die Frage blieb offen";
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    // Stored with its parts locked and called with what it holds: the
    // window opens without the import question.
    fenstertest::Beispiel b(MODUS_MIVE);
    ASSERT_EQ(QDATA.read_data(), 0);
    QDATA.lock_waende = QDATA.lock_lasten = 1;
    ASSERT_EQ(QDATA.write_data(), 0);
    ASSERT_EQ(MIVE_Datei_Lesen(fenstertest::beispiel(".x").c_str()), MIVE_DATEI_GELESEN);
    // The example's file calls for a batch run; this one has the window.
    ProgramModus.modus = MODUS_MIVE;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    QWidget *seite = nullptr;
    for (int i = 0; i < w.tabWidget->count(); ++i)
        if (w.tabWidget->widget(i)->isAncestorOf(w.cb_mive_wand_lock))
            seite = w.tabWidget->widget(i);
    ASSERT_NE(seite, nullptr);
    zur_seite(w, seite, w.cb_mive_wand_lock);
    ASSERT_TRUE(w.cb_mive_wand_lock->isChecked());

    // Opened, then the walls come by the hundred.
    const auto ja = [](QMessageBox *m) {
        for (QAbstractButton *k : m->buttons())
            if (k->text() == "Ja")
                return k;
        return static_cast<QAbstractButton *>(nullptr);
    };
    fenstertest::beantworte<QMessageBox>([&](QMessageBox *m) {
        EXPECT_TRUE(zeigen(m));
        EXPECT_TRUE(klicken(ja(m)));
    });
    ASSERT_TRUE(klicken(w.cb_mive_wand_lock));
    ASSERT_TRUE(warten([&w] { return !w.cb_mive_wand_lock->isChecked() && !QApplication::activeModalWidget(); }));
    waende_uebergeben(250, 250);

    bool gefragt = false;
    fenstertest::beantworte<QMessageBox>([&](QMessageBox *m) {
        gefragt = true;
        EXPECT_TRUE(zeigen(m));
        EXPECT_TRUE(m->informativeText().contains("Wände 101,"));
        ganz_im_schirm(m, "Schlossfrage");
        auto *rolle = m->findChild<QScrollArea *>();
        ASSERT_NE(rolle, nullptr);
        EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
        // The question whole above the note, which has the height the free
        // area leaves it.
        auto *frage = m->findChild<QLabel *>("qt_msgbox_label");
        ASSERT_NE(frage, nullptr);
        EXPECT_GE(frage->height(), frage->heightForWidth(frage->width()));
        EXPECT_GE(rolle->viewport()->height(), frei().height() / 2);
        EXPECT_TRUE(bild("laptop150_schlossfrage"));
        ASSERT_NE(ja(m), nullptr);
        EXPECT_TRUE(ganz_zu_sehen(ja(m)));
        EXPECT_TRUE(klicken(ja(m)));
    });
    ASSERT_TRUE(klicken(w.cb_mive_wand_lock));
    ASSERT_TRUE(warten([&] { return gefragt && w.cb_mive_wand_lock->isChecked() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(QDATA.waende.size(), 256) << "the example's six and the 250 new";
}
