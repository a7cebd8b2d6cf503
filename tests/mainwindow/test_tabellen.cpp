// The wall and load tables of the main window on the example position: rows
// entered, inserted, copied and deleted, the transfer into the model, the
// buttons, the selection shared with the wall plan, and the locks of a call
// by MIVE with their questions answered from the test.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

#include "dialogs/feldgrenzen.h"
#include "start/mive_datei.h"
#include "dialogs/qimsg.h"
#include "tests/dialogs/eintippen.h"
#include "tests/support/lastangriff.h"

using namespace fenstertest;
using dialogtest::Abschluss;
using dialogtest::abschluss_name;
using dialogtest::zelle_eintippen;
using dialogtest::zellen_editor;

namespace {

QVariant zelle(QTableWidget *t, int row, int col)
{
    return t->item(row, col) ? t->item(row, col)->data(Qt::EditRole) : QVariant();
}

QVector<int> nummern(QTableWidget *t)
{
    QVector<int> n;
    for (int row = 0; row < t->rowCount(); ++row)
        n << zelle(t, row, 0).toInt();
    return n;
}

void zeilen_waehlen(QTableWidget *t, std::initializer_list<int> zeilen)
{
    t->clearSelection();
    for (int row : zeilen)
        t->selectionModel()->select(t->model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QCheckBox *lastbox(QTableWidget *t, int row)
{
    return t->cellWidget(row, 4) ? t->cellWidget(row, 4)->findChild<QCheckBox *>() : nullptr;
}

// Title and text of the last lock question, and the text below it.
QString gefragt;
QString gefragt_folge;

// What closing the wall lock drops of the example's six walls when MIVE hands
// over others.
const std::string EXAMPLE_ENTFAELLT = " Die Position hat 6 Wände; davon entfallen 6: Wände 1, 2, 3, 4, 5 und 6 (nicht "
                                      "unter den Wänden von MIVE).";

// The next lock question is answered with the button of this text.
void schloss_antwort(const QString &knopf)
{
    beantworte<QMessageBox>([knopf](QMessageBox *m) {
        gefragt = m->windowTitle() + ": " + m->text();
        gefragt_folge = m->informativeText();
        for (QAbstractButton *b : m->buttons())
            if (b->text() == knopf) {
                b->click();
                return;
            }
        m->reject();
    });
}

// A call by MIVE: the example stored with walls and loads locked, and
// handed over as it stands, so the window opens without a question and with
// both lock boxes closed. Then MIVE's data change: a plate 10 m x 5 m with
// one wall of concrete, which closing a lock again takes.
struct MiveAufruf {
    Beispiel b{MODUS_MIVE};
    std::unique_ptr<MainWindow> w;
    MiveAufruf()
    {
        EXPECT_EQ(QDATA.read_data(), 0);
        QDATA.lock_waende = QDATA.lock_lasten = 1;
        QDATA.nachweis_aktuell = 1;
        EXPECT_EQ(QDATA.write_data(), 0);
        EXPECT_EQ(MIVE_Datei_Lesen(beispiel(".x").c_str()), MIVE_DATEI_GELESEN);
        ProgramModus.modus = MODUS_MIVE;
        w.reset(new MainWindow);
        w->show();
        QApplication::processEvents();
        HDATA.sys_xa = HDATA.sys_ya = HDATA.xa = HDATA.ya = 0;
        HDATA.sys_xe = HDATA.xe = 10;
        HDATA.sys_ye = HDATA.ye = 5;
        Wand beton;
        beton.set_num(9);
        beton.set_koor(0, 0, 4, 0);
        beton.set_d(0.2);
        beton.set_mat(2);
        HDATA.waende = {beton};
        HDATA.lasten.clear();
    }
};

// The entries of the next pop-up menu ("-" a separator, "(aus)" appended to
// one that is off), read and closed while it is open; empty when none opens.
struct Kontextmenue {
    QStringList eintraege;
    QTimer timer;
    Kontextmenue()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : m->actions())
                    eintraege << (a->isSeparator() ? "-" : a->text() + (a->isEnabled() ? "" : "(aus)"));
                m->close();
            }
        });
        timer.start(5);
    }
};

// An entry typed into a numeric cell and what must come of it: refused
// with the bound named (the cell and the model keep their value), or taken.
struct Zelleneingabe {
    int spalte;
    const char *text;
    const char *grenze; // null: taken
    double danach;      // the cell's value afterwards
};

// Types every entry into row 0 of the table with every way of finishing
// it, and checks the cell, the model and the message; the row gets its
// values back after each entry. modell reads the column of row 0 from QDATA.
void zellen_pruefen(MainWindow &w, QTableWidget *t, std::initializer_list<Zelleneingabe> faelle,
                    double (*modell)(int spalte))
{
    for (Abschluss wie : {Abschluss::Enter, Abschluss::ZiffernblockEnter, Abschluss::Tab, Abschluss::Backtab,
                          Abschluss::KlickDaneben}) {
        for (const Zelleneingabe &f : faelle) {
            const std::string fall = std::string(f.text) + " in Spalte " + std::to_string(f.spalte) + ", " + abschluss_name(wie);
            QTableWidgetItem *zelle = t->item(0, f.spalte);
            const QVariant vorher = zelle->data(Qt::EditRole);
            ASSERT_TRUE(zelle_eintippen(t, 0, f.spalte, QString::fromUtf8(f.text), wie)) << fall;
            const QString meldung = dialogtest::ablehnung(&w);
            // What the finish left open on another cell is closed unchanged.
            if (QWidget *anderer = zellen_editor(t))
                QTest::keyClick(anderer, Qt::Key_Escape);
            EXPECT_EQ(zellen_editor(t), nullptr) << fall;
            EXPECT_DOUBLE_EQ(zelle->data(Qt::EditRole).toDouble(), f.danach) << fall;
            w.read_input_all();
            EXPECT_DOUBLE_EQ(modell(f.spalte), f.danach) << fall;
            if (f.grenze) {
                const QString kopf = t->horizontalHeaderItem(f.spalte)->text().replace('\n', ' ');
                EXPECT_TRUE(meldung.startsWith(QString("Zeile 1, Spalte \"%1\": ").arg(kopf))) << fall;
                EXPECT_TRUE(meldung.contains(QString::fromUtf8(" wird nicht übernommen: ") +
                                             QString::fromUtf8(f.grenze) + ".\n"))
                    << fall << ": " << meldung.toStdString();
                const auto *zahl = static_cast<QStyledItemDelegate *>(t->itemDelegateForColumn(f.spalte));
                EXPECT_TRUE(meldung.endsWith("Der bisherige Wert " + zahl->displayText(vorher, QLocale()) + " bleibt."))
                    << fall << ": " << meldung.toStdString();
            } else {
                EXPECT_TRUE(meldung.isEmpty()) << fall << ": " << meldung.toStdString();
            }
            zelle->setData(Qt::EditRole, vorher);
        }
    }
}

double wand_modell(int spalte)
{
    const Wand &wand = QDATA.waende[0];
    switch (spalte) {
    case 0: return wand.get_num();
    case 1: return wand.get_xa(1.0);
    case 2: return wand.get_ya(1.0);
    default: return wand.get_l(1.0);
    }
}

double last_modell(int spalte)
{
    return spalte == 1 ? QDATA.lasten[0].w : QDATA.lasten[0].e;
}

} // namespace

TEST(Wandtabelle, NeueWandNummerUndPlatz)
{
    Beispiel b;
    MainWindow w;
    QTableWidget *t = w.tabelleWaende;
    ASSERT_EQ(nummern(t), QVector<int>({1, 2, 3, 4, 5, 6}));

    // Before and after the current row, numbered one above the highest.
    t->setCurrentCell(2, 0);
    w.newWand0();
    EXPECT_EQ(nummern(t), QVector<int>({1, 2, 7, 3, 4, 5, 6}));
    t->setCurrentCell(0, 0);
    w.newWand1();
    EXPECT_EQ(nummern(t), QVector<int>({1, 8, 2, 7, 3, 4, 5, 6}));
    EXPECT_EQ(zelle(t, 1, 1).toDouble(), 0.0);
    EXPECT_EQ(zelle(t, 1, 2).toDouble(), 0.0);
    EXPECT_EQ(zelle(t, 1, 3).toDouble(), 1.0);
    EXPECT_EQ(zelle(t, 1, 4).toString(), "x-Richtung");
    w.newWand(-1);
    EXPECT_EQ(t->rowCount(), 8);

    // The model follows each row operation: the new wall is a default one.
    ASSERT_EQ(QDATA.waende.size(), 8);
    const Wand &neu = QDATA.waende[1];
    EXPECT_EQ(neu.get_num(), 8);
    EXPECT_EQ(neu.get_name(), "neue Wand");
    EXPECT_EQ(neu.get_d(1.0), 0.18);
    EXPECT_EQ(neu.get_xe(1.0), 1.0);
    EXPECT_EQ(QDATA.waende[0].get_d(1.0), 0.175);

    // An empty table: without a current row, "after" inserts at the top
    // and "before" inserts nothing.
    t->setRowCount(0);
    t->setCurrentCell(-1, -1);
    w.newWand0();
    EXPECT_EQ(t->rowCount(), 0);
    w.newWand1();
    EXPECT_EQ(nummern(t), QVector<int>({1}));
    t->item(0, 0)->setData(Qt::EditRole, 3);
    w.newWand(1);
    t->item(1, 0)->setData(Qt::EditRole, 7);
    w.newWand(2);
    EXPECT_EQ(nummern(t), QVector<int>({3, 7, 8}));
}

// A position holds no more walls and load cases than its input file reads
// back (9999 each): a row beyond that was made and only the save refused
// the position. The row is refused where it would be made, and a new wall
// never gets a number beyond 9999.
TEST(Tabellen, NichtMehrZeilenAlsDiePositionFasst)
{
    Beispiel b;
    MainWindow w;
    w.show();
    QTableWidget *t = w.tabelleWaende;
    {
        const QSignalBlocker still(t);
        t->setRowCount(0);
        t->insertRow(0);
        t->setItem(0, 0, new QTableWidgetItem);
        t->item(0, 0)->setData(Qt::EditRole, 9999);
        t->insertRow(1);
        t->setItem(1, 0, new QTableWidgetItem);
        t->item(1, 0)->setData(Qt::EditRole, 1);
    }
    t->setCurrentCell(1, 0);
    QTest::mouseClick(w.btnNewWand, Qt::LeftButton);
    EXPECT_EQ(nummern(t), QVector<int>({9999, 1, 2}));

    const QString wand = QString::fromUtf8("Eine neue Wand wird nicht angelegt: die Position fasst höchstens 9999 "
                                           "(Anzahl der Wände).");
    const QString last = QString::fromUtf8("Ein neuer Lastfall wird nicht angelegt: die Position fasst höchstens "
                                           "9999 (Anzahl der Lastfälle).");
    {
        const QSignalBlocker still(t);
        t->setRowCount(9999);
    }
    t->setCurrentCell(0, 0);
    QTest::mouseClick(w.btnNewWand, Qt::LeftButton);
    EXPECT_EQ(t->rowCount(), 9999);
    EXPECT_EQ(dialogtest::ablehnung(&w), wand);

    QTableWidget *l = w.tabelleLastT;
    {
        const QSignalBlocker still(l);
        l->setRowCount(9999);
    }
    QTest::mouseClick(w.btnNewLast, Qt::LeftButton);
    EXPECT_EQ(l->rowCount(), 9999);
    EXPECT_EQ(dialogtest::ablehnung(&w), last);
}

TEST(Wandtabelle, KopierenUndLoeschen)
{
    Beispiel b;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    QTableWidget *t = w.tabelleWaende;

    // Two selected walls come again at the end with their own numbers and
    // everything but the name.
    zeilen_waehlen(t, {1, 4});
    EXPECT_TRUE(w.btnNewWandSelection->isEnabled());
    w.newWandSelection();
    EXPECT_EQ(nummern(t), QVector<int>({1, 2, 3, 4, 5, 6, 2, 5}));
    ASSERT_EQ(QDATA.waende.size(), 8);
    EXPECT_EQ(QDATA.waende[6].get_name(), "neue Wand");
    EXPECT_EQ(QDATA.waende[6].get_d(1.0), 0.175);
    EXPECT_EQ(QDATA.waende[7].get_richtung(), WAND_Y);
    EXPECT_EQ(QDATA.waende[7].get_l(1.0), QDATA.waende[4].get_l(1.0));

    // Exactly the three selected rows go, and the model with them.
    zeilen_waehlen(t, {0, 3, 6});
    w.delWandSelection();
    EXPECT_EQ(nummern(t), QVector<int>({2, 3, 5, 6, 5}));
    ASSERT_EQ(QDATA.waende.size(), 5);
    EXPECT_EQ(QDATA.waende[0].get_num(), 2);
    EXPECT_EQ(QDATA.waende[0].get_d(1.0), 0.175);

    // The current row alone.
    t->setCurrentCell(1, 2);
    w.delWand();
    EXPECT_EQ(nummern(t), QVector<int>({2, 5, 6, 5}));
    EXPECT_EQ(QDATA.waende.size(), 4);

    // Without a selection the selection buttons are off.
    t->clearSelection();
    t->setCurrentCell(-1, -1);
    w.updateButtonsWand();
    EXPECT_FALSE(w.btnNewWandSelection->isEnabled());
    EXPECT_FALSE(w.btnDelWandSelection->isEnabled());
    EXPECT_FALSE(w.btnDelWand->isEnabled());
    w.delWand();
    w.delWandSelection();
    w.newWandSelection();
    EXPECT_EQ(t->rowCount(), 4);
}

TEST(Wandtabelle, SchraegeWandBleibtBisIhreRichtungGeaendertWird)
{
    Beispiel b;
    MainWindow w;
    QTableWidget *t = w.tabelleWaende;
    // Wall 6 runs from (8, 0) to (12, 3): oblique, shown "schräg" with its
    // true length, 5 m (3-4-5 triangle); the length cannot be edited.
    EXPECT_EQ(zelle(t, 5, 4).toString(), QString("schräg"));
    EXPECT_DOUBLE_EQ(zelle(t, 5, 3).toDouble(), 5.0);
    EXPECT_FALSE(t->item(5, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->item(4, 3)->flags() & Qt::ItemIsEditable);
    w.read_input_all();
    EXPECT_EQ(QDATA.waende[5].get_richtung(), WAND_SCHRAEG);
    EXPECT_EQ(QDATA.waende[5].get_xe(1.0), 12.0);

    // A new number keeps it as it is; a new start moves it without turning.
    const QString name = QDATA.waende[5].get_name();
    t->item(5, 0)->setData(Qt::EditRole, 16);
    w.read_input_all();
    EXPECT_EQ(QDATA.waende[5].get_num(), 16);
    EXPECT_EQ(QDATA.waende[5].get_richtung(), WAND_SCHRAEG);
    t->item(5, 1)->setData(Qt::EditRole, 8.5);
    w.read_input_all();
    {
        const Wand &s = QDATA.waende[5];
        EXPECT_EQ(s.get_richtung(), WAND_SCHRAEG);
        EXPECT_EQ(s.get_xe(1.0), 12.5);
        EXPECT_EQ(s.get_ye(1.0), 3.0);
        EXPECT_DOUBLE_EQ(zelle(t, 5, 3).toDouble(), 5.0);
    }

    // Given the direction y, it becomes a wall in y of the length shown:
    // (8.5, 0) to (8.5, 5), keeping its name and thickness; the length is
    // editable again.
    t->item(5, 4)->setData(Qt::EditRole, QString("y-Richtung"));
    w.read_input_all();
    const Wand &y = QDATA.waende[5];
    EXPECT_EQ(y.get_richtung(), WAND_Y);
    EXPECT_EQ(y.get_xe(1.0), 8.5);
    EXPECT_DOUBLE_EQ(y.get_ye(1.0), 5.0);
    EXPECT_EQ(y.get_name(), name);
    EXPECT_EQ(y.get_d(1.0), 0.175);
    EXPECT_TRUE(t->item(5, 3)->flags() & Qt::ItemIsEditable);
}

TEST(Wandtabelle, AuswahlImPlanWaehltDieZeilen)
{
    Beispiel b;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.wandItems.size(), 6);
    w.wandItems[3]->setSelected(true);
    QVector<int> gewaehlt;
    for (const QModelIndex &i : w.tabelleWaende->selectionModel()->selectedRows())
        gewaehlt << i.row();
    EXPECT_EQ(gewaehlt, QVector<int>({3}));
    // The plan was drawn again with the row highlighted, once per cell.
    int rot = 0;
    for (QGraphicsItem *it : w.sceneWand->items())
        if (auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(it))
            rot += r->pen().color() == Qt::red;
    EXPECT_EQ(rot, 5);
}

TEST(Wandtabelle, SchlossImAufrufDurchMive)
{
    MiveAufruf a;
    MainWindow &w = *a.w;
    ASSERT_TRUE(w.cb_mive_wand_lock->isChecked());
    ASSERT_EQ(QDATA.waende.size(), 6);

    // Closed: read-only, every button off whatever the selection.
    zeilen_waehlen(w.tabelleWaende, {1});
    w.updateButtonsWand();
    for (QPushButton *k : {w.btnNewWand, w.btnDelWand, w.btnNewWandSelection, w.btnDelWandSelection})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_EQ(w.tabelleWaende->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(w.ed_Tafel_b->isEnabled());

    // Opening it, cancelled: the box goes back to closed without a second
    // question, the table stays read-only, and nothing is there to save.
    w.actionDaten_sichern->setEnabled(false);
    QDATA.nachweis_aktuell = 1;
    schloss_antwort("abbrechen");
    w.cb_mive_wand_lock->setChecked(false);
    EXPECT_EQ(gefragt, "MIVE-Wanddaten: Wenn Sie das Schloß öffnen, können die aus MIVE importierten Wanddaten "
                       "verändert werden. In MIVE modifizierte Daten werden somit jedoch nicht mehr automatisch "
                       "aktualisiert. Möchten Sie das wirklich?");
    EXPECT_TRUE(w.cb_mive_wand_lock->isChecked());
    EXPECT_EQ(w.tabelleWaende->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(QDATA.nachweis_aktuell, 1);

    // Opened with "Ja": editable, all four buttons on even with nothing
    // selected, and sharing by MIVE's stiffnesses becomes sharing by wall
    // lengths with eccentricity.
    w.rb_mive_mit->setChecked(true);
    w.tabelleWaende->clearSelection();
    schloss_antwort("Ja");
    w.cb_mive_wand_lock->setChecked(false);
    EXPECT_FALSE(w.cb_mive_wand_lock->isChecked());
    // The lock is saved with the position.
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(QDATA.nachweis_aktuell, 0);
    for (QPushButton *k : {w.btnNewWand, w.btnDelWand, w.btnNewWandSelection, w.btnDelWandSelection})
        EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(w.ed_Tafel_b->isEnabled());
    EXPECT_TRUE(w.rb_wandlaengen_mit->isChecked());
    EXPECT_FALSE(w.rb_mive_mit->isChecked());
    w.tabelleWaende->item(0, 3)->setData(Qt::EditRole, 5.0);
    w.read_input_all();
    EXPECT_EQ(QDATA.lock_waende, 0);
    EXPECT_EQ(QDATA.waende[0].get_l(1.0), 5.0);
    EXPECT_EQ(QDATA.waende[0].get_d(1.0), 0.175);

    // Closed again with "Ja": plate and walls of MIVE come anew. The
    // question says how many walls that are, which of them are new and which
    // of the position's go.
    schloss_antwort("Ja");
    w.cb_mive_wand_lock->setChecked(true);
    EXPECT_EQ(gefragt, "MIVE-Wanddaten: Wenn Sie das Schloß schließen, werden die aktuellen Wanddaten gelöscht "
                       "und die MIVE-Wanddaten nochmals importiert. Möchten Sie das wirklich?");
    EXPECT_EQ(gefragt_folge.toStdString(),
              "MIVE übergibt 1 Wand; davon kommt 1 neu hinzu: Wand 9 (nicht unter den Wänden der Position)." +
                  EXAMPLE_ENTFAELLT);
    EXPECT_EQ(nummern(w.tabelleWaende), QVector<int>({9}));
    EXPECT_EQ(QDATA.Tafel_b, 10.0);
    EXPECT_EQ(QDATA.waende[0].get_mat(), 2);
    EXPECT_EQ(w.tabelleWaende->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(w.btnNewWand->isEnabled());
}

TEST(Wandtabelle, SchlossFragtVorDemLeerenWennMiveKeineWandUebergibt)
{
    MiveAufruf a;
    MainWindow &w = *a.w;
    schloss_antwort("Ja");
    w.cb_mive_wand_lock->setChecked(false);
    ASSERT_FALSE(w.cb_mive_wand_lock->isChecked());

    // MIVE hands over no wall the position can take (one without length is
    // none): the question counts it, says why it is not taken and that the
    // table will be empty, before anything is deleted; cancelled, the walls
    // stay.
    Wand kurz;
    kurz.set_koor(0, 0, 0, 0.0005);
    HDATA.waende = {kurz};
    schloss_antwort("abbrechen");
    w.cb_mive_wand_lock->setChecked(true);
    EXPECT_EQ(gefragt_folge.toStdString(),
              "MIVE übergibt 1 Wand; davon wird 1 nicht übernommen: Wand 0 (ohne Länge, keine aussteifende Wand). "
              "Die Wandtabelle ist danach leer." + EXAMPLE_ENTFAELLT);
    EXPECT_EQ(w.tabelleWaende->rowCount(), 6);

    // None at all: said as before.
    HDATA.waende.clear();
    schloss_antwort("abbrechen");
    w.cb_mive_wand_lock->setChecked(true);
    EXPECT_EQ(gefragt_folge.toStdString(),
              "MIVE übergibt keine Wände: die Wandtabelle ist danach leer." + EXAMPLE_ENTFAELLT);
    EXPECT_EQ(w.tabelleWaende->rowCount(), 6);
    EXPECT_EQ(QDATA.waende.size(), 6);

    // Two walls, an oblique one among them, and the one without length:
    // counted in the plural, each record.
    Wand a1, schraeg;
    a1.set_koor(0, 0, 4, 0);
    a1.set_num(11);
    schraeg.set_koor(0, 0, 3, 4);
    schraeg.set_richtung(2);
    schraeg.set_num(12);
    HDATA.waende = {a1, kurz, schraeg};
    schloss_antwort("abbrechen");
    w.cb_mive_wand_lock->setChecked(true);
    EXPECT_EQ(gefragt_folge.toStdString(),
              "MIVE übergibt 3 Wände; davon kommen 2 neu hinzu: Wände 11 und 12 (nicht unter den Wänden der "
              "Position); davon wird 1 nicht übernommen: Wand 0 (ohne Länge, keine aussteifende Wand)." +
                  EXAMPLE_ENTFAELLT);
}

TEST(Wandtabelle, SchlossNenntDieWaendeDieEntfallen)
{
    // MIVE hands over the example's five straight walls (plate 12 m x 8 m);
    // the position has them and its oblique wall 6. Closing the lock asks
    // with the number of walls it drops, and "Ja" leaves the five.
    MiveAufruf a;
    MainWindow &w = *a.w;
    schloss_antwort("Ja");
    w.cb_mive_wand_lock->setChecked(false);
    ASSERT_EQ(QDATA.waende.size(), 6);
    ASSERT_EQ(QDATA.waende[5].get_richtung(), WAND_SCHRAEG);
    HDATA.xe = HDATA.sys_xe = 12;
    HDATA.ye = HDATA.sys_ye = 8;
    HDATA.waende = QDATA.waende.mid(0, 5).toList();

    beantworte<QMessageBox>([](QMessageBox *m) {
        testutil::saveScreenshot(m, "wandschloss_frage");
        gefragt_folge = m->informativeText();
        for (QAbstractButton *b : m->buttons())
            if (b->text() == "Ja")
                b->click();
    });
    w.cb_mive_wand_lock->setChecked(true);
    EXPECT_EQ(gefragt_folge.toStdString(),
              "MIVE übergibt 5 Wände; davon bleiben 5 unverändert. Die Position hat 6 Wände; davon entfällt 1: "
              "Wand 6 (nicht unter den Wänden von MIVE).");
    EXPECT_EQ(nummern(w.tabelleWaende), QVector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(QDATA.waende.size(), 5);

    // A wall the user edited is one the caller hands over changed: it is
    // named as changed, not as dropped.
    schloss_antwort("Ja");
    w.cb_mive_wand_lock->setChecked(false);
    w.tabelleWaende->item(0, 3)->setData(Qt::EditRole, 3.0);
    schloss_antwort("abbrechen");
    w.cb_mive_wand_lock->setChecked(true);
    EXPECT_EQ(gefragt_folge.toStdString(), "MIVE übergibt 5 Wände; davon bleiben 4 unverändert; davon kommt 1 "
                                           "geändert. Die Position hat 5 Wände; davon wird 1 geändert: Wand 1 (von "
                                           "MIVE mit anderen Werten übergeben).");
    EXPECT_FALSE(w.cb_mive_wand_lock->isChecked());
    EXPECT_EQ(QDATA.waende[0].get_l(1.0), 3.0) << "cancelled, the edit stays";
}

TEST(Tabellen, NeueZeileWirdAktuell)
{
    // "Neue Wand" right after choosing a wall, then "Wand löschen": the new
    // wall goes, the chosen one stays. The same for loads.
    Beispiel b;
    MainWindow w;
    QTableWidget *t = w.tabelleWaende;
    t->setCurrentCell(2, 0);
    w.btnNewWand->click();
    EXPECT_EQ(t->currentRow(), 3);
    EXPECT_EQ(zelle(t, 3, 0).toInt(), 7);
    EXPECT_TRUE(w.btnDelWand->isEnabled());
    w.btnDelWand->click();
    EXPECT_EQ(nummern(t), QVector<int>({1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(QDATA.waende.size(), 6);
    EXPECT_EQ(QDATA.waende[2].get_num(), 3);

    QTableWidget *l = w.tabelleLastT;
    l->setCurrentCell(0, 1);
    w.btnNewLast->click();
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(l->item(1, 0), nullptr);
    w.btnDelLast->click();
    ASSERT_EQ(l->rowCount(), 2);
    EXPECT_EQ(zelle(l, 0, 0).toString(), "Wind in y-Richtung");
    EXPECT_EQ(zelle(l, 1, 0).toString(), "Schiefstellung in x-Richtung");
    // Inserted at the current row: the new row there is the current one.
    l->setCurrentCell(1, 1);
    w.newLastT0();
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(l->item(1, 0), nullptr);
}

TEST(Lasttabelle, NeueZeileUndRandwerte)
{
    Beispiel b;
    MainWindow w;
    QTableWidget *t = w.tabelleLastT;
    ASSERT_EQ(t->rowCount(), 2);
    t->setCurrentCell(0, 1);
    w.newLastT1();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(1, 0), nullptr);
    EXPECT_EQ(zelle(t, 1, 1).toDouble(), 0.0);
    EXPECT_EQ(zelle(t, 1, 2).toDouble(), 0.0);
    EXPECT_EQ(zelle(t, 1, 3).toString(), "x-Richtung");
    EXPECT_EQ(zelle(t, 1, 5).toString(), "sehr kurz");
    ASSERT_NE(lastbox(t, 1), nullptr);
    EXPECT_FALSE(lastbox(t, 1)->isChecked());
    // 20 pixels, unless the header's font asks for more.
    EXPECT_EQ(t->rowHeight(1), std::max(20, t->verticalHeader()->minimumSectionSize()));
    w.newLastT(-1);
    EXPECT_EQ(t->rowCount(), 3);

    // Hand calculation on a plate 6 m high, load in x, w = 2 kN/m,
    // e = 0.5 m: w_l = (1 - 6·0.5/6)·2 = 1.0, w_r = (1 + 6·0.5/6)·2 = 3.0.
    w.ed_Tafel_h->setValue(6.0);
    t->item(1, 1)->setData(Qt::EditRole, 2.0);
    t->item(1, 2)->setData(Qt::EditRole, 0.5);
    w.read_input_all();
    ASSERT_EQ(QDATA.lasten.size(), 3);
    EXPECT_DOUBLE_EQ(QDATA.lasten[1].w_l, 1.0);
    EXPECT_DOUBLE_EQ(QDATA.lasten[1].w_r, 3.0);
    EXPECT_EQ(QDATA.lasten[1].name, "");
    EXPECT_EQ(QDATA.lasten[1].kled, 4);
    // The example's loads keep their names.
    EXPECT_EQ(QDATA.lasten[0].name, "Wind in y-Richtung");
}

TEST(Lasttabelle, KopierenLoeschenUndGroessterRandwert)
{
    Beispiel b;
    MainWindow w;
    QTableWidget *t = w.tabelleLastT;
    w.ed_Tafel_h->setValue(6.0);
    w.maske2data();

    // One row: w = 2, e = 0.5 m in x, both sides: w/2 = 1 and
    // (1 + 6·0.5/6)·1 = 1.5 is the largest edge value.
    t->setRowCount(0);
    EXPECT_EQ(w.get_max_last(t), -999999);
    w.newLastT(0);
    t->setItem(0, 0, new QTableWidgetItem("Anprall"));
    t->item(0, 1)->setData(Qt::EditRole, 2.0);
    t->item(0, 2)->setData(Qt::EditRole, 0.5);
    t->item(0, 5)->setData(Qt::EditRole, QString("ständig"));
    lastbox(t, 0)->setChecked(true);
    EXPECT_DOUBLE_EQ(w.get_max_last(t), 1.5);

    // A copy comes last with the same values and box, but no name.
    zeilen_waehlen(t, {0});
    w.newLastTSelection();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(1, 0), nullptr);
    EXPECT_EQ(zelle(t, 1, 1).toDouble(), 2.0);
    EXPECT_EQ(zelle(t, 1, 2).toDouble(), 0.5);
    EXPECT_EQ(zelle(t, 1, 5).toString(), "ständig");
    EXPECT_TRUE(lastbox(t, 1)->isChecked());

    w.newLastT(2);
    w.newLastT(3);
    zeilen_waehlen(t, {1, 3});
    w.delLastTSelection();
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_EQ(zelle(t, 0, 0).toString(), "Anprall");
    t->setCurrentCell(0, 1);
    w.delLastT();
    EXPECT_EQ(t->rowCount(), 1);
    w.read_input_all();
    ASSERT_EQ(QDATA.lasten.size(), 1);
    EXPECT_EQ(QDATA.lasten[0].w, 0.0);
}

TEST(Lasttabelle, SchlossImAufrufDurchMive)
{
    MiveAufruf a;
    MainWindow &w = *a.w;
    QTableWidget *t = w.tabelleLastT;
    ASSERT_TRUE(w.cb_mive_last_lock->isChecked());

    // A load of MIVE number 4 split into a part in x and one in y.
    H_LAST x, y;
    x.name = y.name = QStringLiteral("Wind schräg");
    x.nr = y.nr = 4;
    x.teil_a = 1;
    y.teil_b = 1;
    y.richtung = 1;
    x.w = 1.5;
    y.w = 2.5;
    QDATA.lasten = {x, y};
    QDATA.lock_lasten = 1;
    w.init_input_tab5();
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "Nr");
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), "W\n[kN/m]");
    EXPECT_EQ(zelle(t, 0, 0).toString(), "4a");
    EXPECT_EQ(zelle(t, 1, 0).toString(), "4b");
    for (QPushButton *k : {w.btnNewLast, w.btnDelLast, w.btnNewLastSelection, w.btnDelLastSelection})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    // Locked, the table does not reach the model.
    t->item(0, 1)->setData(Qt::EditRole, 9.0);
    w.read_input_all();
    EXPECT_EQ(QDATA.lasten[0].w, 1.5);
    EXPECT_EQ(QDATA.lasten[0].nr, 4);

    w.actionDaten_sichern->setEnabled(false);
    schloss_antwort("Ja");
    w.cb_mive_last_lock->setChecked(false);
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::AllEditTriggers);
    EXPECT_TRUE(w.btnNewLast->isEnabled());
    w.read_input_all();
    EXPECT_EQ(QDATA.lock_lasten, 0);
    EXPECT_EQ(QDATA.lasten[0].w, 9.0);
    // Column 0 shows the number; the load keeps its name (it became "4a").
    EXPECT_EQ(QDATA.lasten[0].name, QStringLiteral("Wind schräg"));
    EXPECT_EQ(QDATA.lasten[0].nr, 4);
    EXPECT_EQ(QDATA.lasten[0].teil_a, 1);

    // Closing it, cancelled: the box is open again and the table editable,
    // so box, table and model agree; a cancelled lock is nothing to save.
    w.actionDaten_sichern->setEnabled(false);
    schloss_antwort("abbrechen");
    w.cb_mive_last_lock->setChecked(true);
    EXPECT_EQ(gefragt, "MIVE-Lastdaten: Wenn Sie das Schloß schließen, werden die aktuellen Lastdaten gelöscht "
                       "und die MIVE-Lastdaten nochmals importiert. Möchten Sie das wirklich?");
    EXPECT_FALSE(w.cb_mive_last_lock->isChecked());
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::AllEditTriggers);
    t->item(1, 1)->setData(Qt::EditRole, 4.0);
    w.read_input_all();
    EXPECT_EQ(QDATA.lasten[1].w, 4.0);
}

// Closing the lock of the loads takes MIVE's loads anew, with the attack
// sides guessed from the table's: the question says what changes and
// which load case acts from one side, and why, before the answer changes
// the design. The user's one-sided wind, handed over with a new value,
// stays one-sided.
TEST(Lasttabelle, SchlossSagtWasSichAnDenLastenAendert)
{
    MiveAufruf a;
    MainWindow &w = *a.w;
    H_LAST wind;
    wind.name = QStringLiteral("Wind");
    wind.nr = 1;
    wind.w = 2.0;
    wind.kled = 3;
    wind.beidseitig = 1;
    QDATA.lasten = {wind};
    QDATA.lock_lasten = 1;
    w.init_input_tab5();
    schloss_antwort("Ja");
    w.cb_mive_last_lock->setChecked(false);
    // The user lets the wind act from one side.
    w.tabelleLastT->cellWidget(0, 4)->findChild<QCheckBox *>()->setChecked(false);
    // MIVE hands it over with 2.5 kN/m over the plate's 5 m.
    MIVE_LAST l;
    l.w_x = 12.5;
    l.x_last = 5;
    l.y_last = 2.5;
    l.kled = 3;
    l.nr = 1;
    snprintf(l.name, sizeof l.name, "Wind");
    HDATA.lasten = {l};

    schloss_antwort("Ja");
    w.cb_mive_last_lock->setChecked(true);
    EXPECT_EQ(gefragt_folge.toStdString(),
              "MIVE übergibt 1 Lastfall; davon wird 1 geändert: Last Nr. 1 \"Wind\" in x-Richtung (neue Werte). " +
                  std::string(testutil::LASTANGRIFF_REGEL) + " Last "
              "Nr. 1 \"Wind\" in x-Richtung: der Lastangriff von einer Seite aus der Position bleibt erhalten (MIVE "
              "übergibt die Seite des Lastangriffs nicht).");
    ASSERT_EQ(QDATA.lasten.size(), 1);
    EXPECT_EQ(QDATA.lasten[0].w, 2.5);
    EXPECT_EQ(QDATA.lasten[0].beidseitig, 0);
    EXPECT_FALSE(w.tabelleLastT->cellWidget(0, 4)->findChild<QCheckBox *>()->isChecked());
}

TEST(TabellenBild, WaendeUndLasten)
{
    testutil::StandardSchrift schrift;
    Beispiel b;
    MainWindow w;
    w.resize(1100, 700);
    w.show();
    QApplication::processEvents();
    zeilen_waehlen(w.tabelleWaende, {4});
    w.tabWidget->setCurrentWidget(w.tab1);
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "hauptfenster_wandtabelle"));
    w.tabWidget->setCurrentWidget(w.tab6);
    w.tabelleLastT->setCurrentCell(1, 1);
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "hauptfenster_lasttabelle"));
}

TEST(Tabellen, Kontextmenues)
{
    Beispiel b;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    {
        // Nothing selected: deleting and copying the selection are off.
        w.tabelleWaende->clearSelection();
        Kontextmenue k;
        w.ctxMenuWandRow(QPoint());
        EXPECT_EQ(k.eintraege, QStringList({"Ausgewählte Wände löschen(aus)", "-", "Wand &vor aktueller Zeile einfügen",
                                            "Wand &hinter aktueller Zeile einfügen", "-",
                                            "Ausgewählte Wände anfügen(aus)"}));
    }
    {
        zeilen_waehlen(w.tabelleLastT, {0});
        Kontextmenue k;
        w.ctxMenuLastRow(QPoint());
        EXPECT_EQ(k.eintraege, QStringList({"Ausgewählte Lasten löschen", "-", "Last &an aktueller Zeile einfügen",
                                            "Last &hinter aktueller Zeile einfügen", "-",
                                            "Ausgewählte Lasten anfügen"}));
    }
}

TEST(Tabellen, KeinKontextmenueHinterDemSchloss)
{
    MiveAufruf a;
    zeilen_waehlen(a.w->tabelleWaende, {0});
    Kontextmenue k;
    a.w->ctxMenuWandRow(QPoint());
    a.w->ctxMenuLastRow(QPoint());
    QApplication::processEvents();
    EXPECT_TRUE(k.eintraege.isEmpty());
}

TEST(Wandtabelle, GetippteWerteJedeSpalteJederAbschluss)
{
    // Wall 1 of the example: number 1, start (0, 0), length 6 m. Beyond a
    // column's bounds, or a fraction as a wall number, the entry is refused
    // however it is finished; Enter no longer puts it to the bound or to the
    // next whole number first.
    Beispiel b;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    zellen_pruefen(w, w.tabelleWaende,
                   {
                       {0, "0", "mindestens 1", 1},
                       {0, "12000", "höchstens 9999", 1},
                       {0, "2.7", "nur ganze Zahlen", 1},
                       {0, "7", nullptr, 7},
                       {1, "-10000", "mindestens -9999.900", 0},
                       {1, "10000", "höchstens 9999.000", 0},
                       {1, "2,5", nullptr, 2.5},
                       {2, "-10000", "mindestens -9999.900", 0},
                       {2, "10000", "höchstens 9999.000", 0},
                       {2, "1.25", nullptr, 1.25},
                       {3, "-10000", "mindestens -9999.900", 6},
                       {3, "10000", "höchstens 9999.000", 6},
                       {3, "3.25", nullptr, 3.25},
                   },
                   wand_modell);
}

TEST(Lasttabelle, GetippteWerteJedeSpalteJederAbschluss)
{
    // Load 1 of the example: w = 3.4 kN/m, e = 0. A typed 150 kN/m used to
    // become 99 kN/m on Enter: refused now, as with Tab.
    Beispiel b;
    MainWindow w;
    w.show();
    w.tabWidget->setCurrentWidget(w.tab6);
    QApplication::processEvents();
    zellen_pruefen(w, w.tabelleLastT,
                   {
                       {1, "150", "höchstens 99.000", 3.4},
                       {1, "-150", "mindestens -99.000", 3.4},
                       // Taken as typed, so a value just beyond a bound is
                       // beyond it, and one with more digits than the column
                       // shows keeps them.
                       {1, "99.0004", "höchstens 99.000", 3.4},
                       {1, "2.0004", nullptr, 2.0004},
                       {1, "2.5", nullptr, 2.5},
                       {2, "11", "höchstens 10.000", 0},
                       {2, "-10.5", "mindestens -10.000", 0},
                       {2, "0,25", nullptr, 0.25},
                   },
                   last_modell);
}

TEST(Tabellen, SchliessenMitOffenemEditor)
{
    // Closing the window while a cell is being edited finishes the entry
    // first: a refused one keeps the window open beside its message, a
    // taken one is unsaved input that the question before ending protects.
    Beispiel b;
    MainWindow w;
    w.show();
    w.tabWidget->setCurrentWidget(w.tab6);
    QApplication::processEvents();
    QTableWidget *t = w.tabelleLastT;
    ASSERT_FALSE(w.actionDaten_sichern->isEnabled());

    ASSERT_TRUE(zelle_eintippen(t, 0, 1, "150", Abschluss::Offen));
    QCloseEvent zu;
    QApplication::sendEvent(&w, &zu);
    EXPECT_FALSE(zu.isAccepted());
    EXPECT_EQ(dialogtest::ablehnung(&w), QString::fromUtf8("Zeile 1, Spalte \"WD [kN/m]\": 150.000 wird nicht "
                                                          "übernommen: höchstens 99.000.\nDer bisherige Wert "
                                                          "3.400 bleibt."));
    EXPECT_EQ(zellen_editor(t), nullptr);
    EXPECT_DOUBLE_EQ(t->item(0, 1)->data(Qt::EditRole).toDouble(), 3.4);

    ASSERT_TRUE(zelle_eintippen(t, 0, 1, "12.5", Abschluss::Offen));
    QString gefragt_ende;
    beantworte<QIMsg>([&gefragt_ende](QIMsg *m) {
        gefragt_ende = m->text();
        for (QAbstractButton *k : m->buttons())
            if (k->text() == "nein")
                k->click();
    });
    QCloseEvent nochmal;
    QApplication::sendEvent(&w, &nochmal);
    EXPECT_FALSE(nochmal.isAccepted());
    EXPECT_EQ(gefragt_ende, "Programm beenden\nohne vorherige\nDatensicherung ?");
    EXPECT_EQ(dialogtest::ablehnung(&w), QString());
    EXPECT_DOUBLE_EQ(t->item(0, 1)->data(Qt::EditRole).toDouble(), 12.5);
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
}

TEST(Lasttabelle, WerteAusDerDateiJenseitsDerGrenzenSindMarkiert)
{
    // Load 1 read from the file with w = 150 kN/m and e = -12 m, beyond the
    // columns' ±99 kN/m and ±10 m: shown and kept as they are, and marked
    // as the fields mark theirs; load 2 (1.2 kN/m, e = 0) is not.
    Beispiel b;
    std::string inp = testutil::readBytes(b.datei("DECKE_01.inp"));
    const size_t zeile = inp.find("3.4 0 1 1 3 1");
    ASSERT_NE(zeile, std::string::npos);
    inp.replace(zeile, 13, "150 -12 1 1 3 1");
    testutil::writeBytes(b.datei("DECKE_01.inp"), inp);
    MainWindow w;
    w.show();
    w.tabWidget->setCurrentWidget(w.tab6);
    QTableWidget *t = w.tabelleLastT;
    // The current cell is drawn with a tint over its colour.
    t->setCurrentIndex(QModelIndex());
    QApplication::processEvents();
    const QImage bild = t->viewport()->grab().toImage();
    const auto farbe = [&](int row, int col) {
        const QRect r = t->visualRect(t->model()->index(row, col));
        return bild.pixelColor(r.left() + 3, r.top() + 3);
    };
    const auto tipp = [&](int row, int col) {
        const QPoint p = t->visualRect(t->model()->index(row, col)).center();
        QHelpEvent hilfe(QEvent::ToolTip, p, t->viewport()->mapToGlobal(p));
        QApplication::sendEvent(t->viewport(), &hilfe);
        return QToolTip::text();
    };
    EXPECT_EQ(t->item(0, 1)->data(Qt::EditRole).toDouble(), 150.0);
    EXPECT_EQ(farbe(0, 1), QColor(FELD_WARNFARBE));
    EXPECT_EQ(farbe(0, 2), QColor(FELD_WARNFARBE));
    EXPECT_NE(farbe(1, 1), QColor(FELD_WARNFARBE));
    EXPECT_NE(farbe(1, 2), QColor(FELD_WARNFARBE));
    EXPECT_TRUE(tipp(0, 1).endsWith(QString::fromUtf8("WD [kN/m] außerhalb der Grenzen: höchstens 99.000")))
        << tipp(0, 1).toStdString();
    EXPECT_EQ(tipp(0, 2), QString::fromUtf8("Exzentrizität [m] außerhalb der Grenzen: mindestens -10.000"));
    QToolTip::hideText();
    testutil::saveScreenshot(&w, "lasttabelle_aus_datei_markiert");
    w.read_input_all();
    EXPECT_EQ(QDATA.lasten[0].w, 150.0);
    EXPECT_EQ(QDATA.lasten[0].e, -12.0);
}

TEST(TabellenBild, AuswahlZeigtDenGanzenText)
{
    // A list open in a cell covers the cell and is as wide as it needs to
    // show its longest item whole ("x-Richtung", "außergewöhnlich"), also at
    // the table's right edge; the columns show the text whole.
    testutil::StandardSchrift schrift;
    Beispiel b;
    MainWindow w;
    w.resize(1100, 700);
    w.show();
    QApplication::processEvents();
    const struct {
        QTableWidget *t;
        QWidget *seite;
        int spalte;
        const char *bild;
    } tabellen[] = {{w.tabelleWaende, w.tab1, 4, "wandtabelle_richtung_offen"},
                    {w.tabelleLastT, w.tab6, 3, "lasttabelle_richtung_offen"},
                    {w.tabelleLastT, w.tab6, 5, "lasttabelle_dauer_offen"}};
    for (const auto &f : tabellen) {
        w.tabWidget->setCurrentWidget(f.seite);
        QApplication::processEvents();
        QApplication::setActiveWindow(&w);
        const QPoint p = f.t->visualRect(f.t->model()->index(0, f.spalte)).center();
        QTest::mouseClick(f.t->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(f.t->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        auto *liste = qobject_cast<QComboBox *>(zellen_editor(f.t));
        ASSERT_NE(liste, nullptr) << f.bild;
        EXPECT_GE(liste->width(), liste->sizeHint().width()) << f.bild;
        EXPECT_TRUE(liste->geometry().contains(f.t->visualRect(f.t->model()->index(0, f.spalte)))) << f.bild;
        EXPECT_TRUE(f.t->viewport()->rect().contains(liste->geometry())) << f.bild;
        EXPECT_GE(f.t->columnWidth(f.spalte), f.t->fontMetrics().horizontalAdvance(f.t->item(0, f.spalte)->text()))
            << f.bild;
        EXPECT_TRUE(testutil::saveScreenshot(&w, f.bild));
        QTest::keyClick(liste, Qt::Key_Escape);
    }
}

// A typed value was compared with the cell's after rounding both to the
// column's three decimals, and taken unrounded: 3,0001 typed over 1 made the
// cell show 3.000 and hold 3.0001, and 3 typed then was "the same" and
// changed nothing. The plate stood on walls that nearly met in one point
// (the results page said so) and could not be put onto the mechanism the
// user meant. Walls: West along y at x = x_a, Sued along x at y = 0, an
// oblique wall (6,2)-(9,4) whose axis y = 2 (x - 3) / 3 runs through (3, 0):
// at x_a = 3 all three lines of action meet there.
TEST(Wandtabelle, EinGetippterWertGiltGenauUndDieZelleZeigtIhnGanz)
{
    Beispiel b;
    waende_ersetzen(b, "3\r\n1 0 0.175 0 1 0 1 6 West 6 1\r\n2 0 0.175 0 0 0 10 0 Sued 10 0\r\n"
                       "3 0 0.175 0 6 2 9 4 Schraeg 2 2\r\n");
    MainWindow w;
    w.show();
    QApplication::processEvents();
    QTableWidget *t = w.tabelleWaende;
    QTabBar *reiter = w.tabWidget->tabBar();
    const auto *spalte = static_cast<QStyledItemDelegate *>(t->itemDelegateForColumn(1));
    const auto gezeigt = [&] { return spalte->displayText(zelle(t, 0, 1), QLocale()); };
    // The results page after a click on its tab, back on the walls' page.
    const auto ergebnis = [&] {
        QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(w.tabWidget->indexOf(w.tab8)).center());
        QApplication::processEvents();
        const QString text = w.lbl_error->text();
        QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(0).center());
        QApplication::processEvents();
        return text;
    };

    ASSERT_TRUE(zelle_eintippen(t, 0, 1, "3,0001", Abschluss::Enter));
    EXPECT_EQ(zelle(t, 0, 1).toDouble(), 3.0001);
    EXPECT_EQ(gezeigt(), "3.0001");
    const QString fast = ergebnis();
    EXPECT_EQ(QDATA.waende[0].get_xa(1.0), 3.0001);
    EXPECT_TRUE(fast.contains(QString::fromUtf8("System nahezu kinematisch: die Wirkungslinien der Wände laufen fast "
                                                "durch einen Punkt (3.000; 0.000) m")))
        << fast.toStdString();
    EXPECT_TRUE(testutil::saveScreenshot(&w, "wandtabelle_mehr_stellen"));

    // The editor opens with the digits the cell shows: closed untouched, it
    // changes nothing.
    QWidget *editor = zelle_eintippen(t, 0, 1, QString(), Abschluss::Offen);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(static_cast<QAbstractSpinBox *>(editor)->text(), "3.0001");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(zelle(t, 0, 1).toDouble(), 3.0001);

    // 3 is another value than 3.0001: taken, shown and designed.
    ASSERT_TRUE(zelle_eintippen(t, 0, 1, "3", Abschluss::Enter));
    EXPECT_EQ(dialogtest::ablehnung(&w), QString());
    EXPECT_EQ(zelle(t, 0, 1).toDouble(), 3.0);
    EXPECT_EQ(gezeigt(), "3.000");
    const QString genau = ergebnis();
    EXPECT_EQ(QDATA.waende[0].get_xa(1.0), 3.0);
    EXPECT_EQ(QDATA.waende[0].get_xe(1.0), 3.0);
    EXPECT_TRUE(genau.contains(QString::fromUtf8("System instabil (kinematisch): die Wirkungslinien aller Wände "
                                                 "schneiden sich im Punkt (3.000; 0.000) m, die Platte kann sich um "
                                                 "ihn drehen!")))
        << genau.toStdString();
    EXPECT_FALSE(genau.contains("nahezu"));

    // The input file keeps what the cell shows.
    QTest::mouseClick(w.toolBar->widgetForAction(w.actionDaten_sichern), Qt::LeftButton);
    EXPECT_NE(testutil::readBytes(b.datei("DECKE_01.inp")).find("\r\n1 0 0.175 0 3 0 3 6 West 6 1\r\n"), std::string::npos)
        << testutil::readBytes(b.datei("DECKE_01.inp"));
}
