// The import question of a run called by the wall and load program: only
// the parts that differ can be chosen, and closing it chooses nothing; what
// a take-over of the walls does, told wall by wall, and of the loads, told
// load case by load case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "dialogs/mivedialog.h"
#include "mainwindow/importfrage.h"
#include "mainwindow/mainwindow.h"
#include "model/mive_data.h"
#include "model/tarv31_data.h"
#include "tests/support/lastangriff.h"

TEST(Importfrage, ImportQuestionDialogOffersOnlyTheDifferingParts)
{
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        auto *d = qobject_cast<MiveDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gesehen = true;
        EXPECT_FALSE(d->gb_tafel->isEnabled());
        EXPECT_TRUE(d->gb_wand->isEnabled());
        EXPECT_TRUE(d->gb_last->isEnabled());
        EXPECT_FALSE(d->lblError21->isVisibleTo(d));
        d->rb_wand_alt->setChecked(true);
        d->pb_ok->click();
    });
    int neu = -1;
    EXPECT_EQ(Start_Importfrage_Dialog(6, 0, &neu), 1);
    EXPECT_TRUE(gesehen);
    // The plate's "take new" stays checked but the plate does not differ.
    EXPECT_EQ(neu, 4);

    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<MiveDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->lblError21->isVisibleTo(d));
        d->reject();
    });
    EXPECT_EQ(Start_Importfrage_Dialog(5, 1, &neu), 0);
}

namespace {

// A wall across a plate at x, of length l.
Wand wand_bei(int nr, double x, double l = 6)
{
    Wand w(x, 0, x, l);
    w.set_num(nr);
    w.set_d(0.2);
    w.set_c(1000);
    w.cal_richtung(0.01);
    w.cal_l();
    return w;
}

// The walls handed over (with the lines they were read from) and those the
// reader left out; emptied again at the end.
struct Wandsaetze {
    ~Wandsaetze()
    {
        HDATA.waende.clear();
        HDATA.wand_orte.clear();
        HDATA.ausgelassene_waende.clear();
    }
    void wand(int zeile, const Wand &w)
    {
        HDATA.waende.append(w);
        HDATA.wand_orte.append({zeile, QStringLiteral("Zeile %1").arg(zeile)});
    }
    void ausgelassen(int zeile, int nr, const char *warum)
    {
        HDATA.ausgelassene_waende.append({nr, {zeile, QStringLiteral("Zeile %1").arg(zeile)}, warum});
    }
};

} // namespace

// Every wall record handed over is counted, so that the counts add up as
// written: those that stay as they are, those that come changed, new or
// again under a number, and those left out with why. A number that stands
// more than once in one kind is written once with how often.
TEST(Importfrage, TheWallQuestionCountsEveryWallHandedOver)
{
    struct Fall {
        const char *was;
        std::function<void(Wandsaetze &)> mive;
        std::vector<Wand> position;
        const char *text;
    } const faelle[] = {
        {"wall 3 twice, once in the position",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(1, 1));
             h.wand(9, wand_bei(3, 3));
             h.wand(10, wand_bei(3, 5));
         },
         {wand_bei(1, 1), wand_bei(3, 3)},
         "MIVE übergibt 3 Wände; davon bleiben 2 unverändert; davon kommt 1 als weitere Wand hinzu: Wand 3 wird "
         "zweimal übergeben."},
        {"wall 3 three times, once in the position",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(3, 3));
             h.wand(9, wand_bei(3, 5));
             h.wand(10, wand_bei(3, 7));
         },
         {wand_bei(3, 5)},
         "MIVE übergibt 3 Wände; davon bleibt 1 unverändert; davon kommen 2 als weitere Wände hinzu: Wand 3 wird "
         "dreimal übergeben."},
        {"wall 3 three times, twice in the position, and wall 5 twice",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(3, 3));
             h.wand(9, wand_bei(5, 4));
             h.wand(10, wand_bei(3, 5));
             h.wand(11, wand_bei(3, 7));
             h.wand(12, wand_bei(5, 8));
         },
         {wand_bei(3, 3), wand_bei(3, 5), wand_bei(5, 4)},
         "MIVE übergibt 5 Wände; davon bleiben 3 unverändert; davon kommen 2 als weitere Wände hinzu: Wand 3 wird "
         "dreimal übergeben "
         "(zweimal in der Position) und Wand 5 wird zweimal übergeben."},
        {"a new number twice",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(1, 1));
             h.wand(9, wand_bei(7, 3));
             h.wand(10, wand_bei(8, 4));
             h.wand(11, wand_bei(7, 5));
         },
         {wand_bei(1, 1)},
         "MIVE übergibt 4 Wände; davon bleibt 1 unverändert; davon kommen 3 neu hinzu: Wände 7 zweimal und 8 (nicht "
         "unter den Wänden der "
         "Position)."},
        {"changed and dropped twice",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(3, 4));
             h.wand(9, wand_bei(3, 6));
         },
         {wand_bei(3, 3), wand_bei(3, 5), wand_bei(4, 1), wand_bei(4, 2)},
         "MIVE übergibt 2 Wände; davon kommen 2 geändert. Die Position hat 4 Wände; davon werden 2 geändert: Wand 3 "
         "zweimal (von MIVE mit "
         "anderen Werten übergeben); davon entfallen 2: Wand 4 zweimal (nicht unter den Wänden von MIVE)."},
        {"left out, by their reasons as the lines come",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(1, 1));
             h.ausgelassen(9, 4, "ohne Dicke");
             h.wand(10, wand_bei(5, 2, 0.0005));
             h.ausgelassen(11, 6, "ohne Dicke");
             h.ausgelassen(12, 7, "ohne Dicke und Steifigkeit");
             h.wand(13, wand_bei(8, 3, 0));
         },
         {wand_bei(1, 1)},
         "MIVE übergibt 6 Wände; davon bleibt 1 unverändert; davon werden 5 nicht übernommen: Wände 4 und 6 (ohne "
         "Dicke, keine aussteifenden "
         "Wände), Wände 5 und 8 (ohne Länge, keine aussteifenden Wände), Wand 7 (ohne Dicke und Steifigkeit, keine "
         "aussteifende Wand)."},
        {"a number both kept and left out is no wall handed over again",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(3, 3));
             h.ausgelassen(9, 3, "ohne Steifigkeit");
         },
         {wand_bei(3, 3)},
         "MIVE übergibt 2 Wände; davon bleibt 1 unverändert; davon wird 1 nicht übernommen: Wand 3 (ohne "
         "Steifigkeit, keine aussteifende "
         "Wand)."},
        // The position's wall 9 goes, but MIVE did hand a wall 9 over: not
        // one that MIVE lacks.
        {"a wall of the position handed over only as one left out",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(3, 3));
             h.ausgelassen(9, 9, "ohne Dicke");
         },
         {wand_bei(3, 3), wand_bei(9, 9), wand_bei(4, 4)},
         "MIVE übergibt 2 Wände; davon bleibt 1 unverändert; davon wird 1 nicht übernommen: Wand 9 (ohne Dicke, "
         "keine aussteifende Wand). Die "
         "Position hat 3 Wände; davon entfallen 2: Wand 4 (nicht unter den Wänden von MIVE), Wand 9 (von MIVE "
         "nicht als aussteifende Wand übergeben)."},
        {"every kind at once",
         [](Wandsaetze &h) {
             h.wand(8, wand_bei(1, 1));
             h.wand(9, wand_bei(2, 2.5));
             h.wand(10, wand_bei(1, 4));
             h.wand(11, wand_bei(7, 5));
             h.ausgelassen(12, 9, "ohne Dicke");
         },
         {wand_bei(1, 1), wand_bei(2, 2), wand_bei(6, 6)},
         "MIVE übergibt 5 Wände; davon bleibt 1 unverändert; davon kommt 1 geändert; davon kommt 1 neu hinzu: Wand "
         "7 (nicht unter den Wänden der Position); davon "
         "kommt 1 als weitere Wand hinzu: Wand 1 wird zweimal übergeben; davon wird 1 nicht übernommen: Wand 9 "
         "(ohne Dicke, keine aussteifende Wand). Die Position hat 3 Wände; davon wird 1 geändert: Wand 2 (von MIVE "
         "mit anderen Werten übergeben); davon entfällt 1: Wand 6 (nicht unter den Wänden von MIVE)."},
    };
    for (const Fall &f : faelle) {
        Wandsaetze h;
        f.mive(h);
        EXPECT_EQ(MainWindow::mive_waende_uebergabe(QVector<Wand>(f.position.begin(), f.position.end())).toStdString(),
                  f.text)
            << f.was;
    }
}

namespace {

// Loads handed over at the centre of a plate of 12 m x 6 m over the whole
// extent (w = W / 6 in x, W / 12 in y), and the position's load cases;
// both emptied again at the end.
struct Lastsaetze {
    Lastsaetze()
    {
        HDATA.sys_xe = HDATA.xe = 12;
        HDATA.sys_ye = HDATA.ye = 6;
    }
    ~Lastsaetze()
    {
        HDATA.sys_xe = HDATA.xe = HDATA.sys_ye = HDATA.ye = 0;
        HDATA.lasten.clear();
        QDATA.lasten.clear();
    }
    void uebergeben(char richtung, int nr, const char *name, double w)
    {
        MIVE_LAST l;
        (richtung == 'x' ? l.w_x : l.w_y) = richtung == 'x' ? w * 6 : w * 12;
        l.x_last = 6;
        l.y_last = 3;
        l.kled = 3;
        l.nr = nr;
        snprintf(l.name, sizeof l.name, "%s", name);
        HDATA.lasten.append(l);
    }
    void position(char richtung, int nr, const char *name, double w, bool einseitig = false)
    {
        H_LAST l;
        l.richtung = richtung == 'x' ? 0 : 1;
        l.nr = nr;
        l.name = QString::fromUtf8(name);
        l.w = w;
        l.kled = 3;
        l.beidseitig = einseitig ? 0 : 1;
        QDATA.lasten.append(l);
    }
};

} // namespace

// The loads' part of the question says what a take-over does to the load
// cases, as the wall part does to the walls: how many stay, which change,
// come new or drop (the table empty where none is handed over), how the
// attack side is kept, and the note on each load case that acts from one
// side. Read off the dialog, OK clicked with the mouse.
TEST(Importfrage, TheLoadQuestionSaysWhatChangesInTheLoads)
{
    const std::string regel = std::string(testutil::LASTANGRIFF_REGEL) + " ";
    const std::string erhalten = "bleibt erhalten (MIVE übergibt die Seite des Lastangriffs nicht).";
    struct Fall {
        const char *was;
        std::function<void(Lastsaetze &)> lasten;
        std::string text;
    } const faelle[] = {
        {"no load handed over",
         [](Lastsaetze &l) {
             l.position('y', 1, "Wind", 2.0, true);
             l.position('x', 2, "Schief", 1.0);
         },
         "MIVE übergibt keine Lastfälle: die Lasttabelle ist danach leer. Die Position hat 2 Lastfälle; davon "
         "entfallen 2: Last Nr. 1 \"Wind\" in y-Richtung und Last Nr. 2 \"Schief\" in x-Richtung."},
        {"a load with a new value",
         [](Lastsaetze &l) {
             l.position('y', 1, "Wind", 2.0, true);
             l.position('x', 2, "Schief", 1.0);
             l.uebergeben('y', 1, "Wind", 2.5);
             l.uebergeben('x', 2, "Schief", 1.0);
         },
         "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon wird 1 geändert: Last Nr. 1 \"Wind\" in "
         "y-Richtung (neue Werte). " + regel + "Last Nr. 1 \"Wind\" in y-Richtung: der Lastangriff von einer Seite "
         "aus der Position " + erhalten},
        {"numbers swapped",
         [](Lastsaetze &l) {
             l.position('x', 1, "x schwer", 3.0, true);
             l.position('x', 2, "x leicht", 1.0);
             l.uebergeben('x', 2, "x schwer", 3.0);
             l.uebergeben('x', 1, "x leicht", 1.0);
         },
         "MIVE übergibt 2 Lastfälle; davon werden 2 geändert: Last Nr. 2 \"x schwer\" in x-Richtung (bisher Last Nr. "
         "1 \"x schwer\") und Last Nr. 1 \"x leicht\" in x-Richtung (bisher Last Nr. 2 \"x leicht\"). " + regel +
         "Last Nr. 2 \"x schwer\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"x schwer\" der "
         "Position " + erhalten},
        // The rule's kinds besides the clear pairs above: a number shared
        // with a load case of the position left free, a number handed over
        // twice beside one that came back on both edges (the place then
        // still tells), a number freed by renumbering (no sign), and the
        // place alone.
        {"a number shared with a load case left free",
         [](Lastsaetze &l) {
             l.position('y', 1, "Wind", 2.0, true);
             l.position('x', 2, "Schief", 1.0);
             l.uebergeben('y', 1, "Sturm", 2.5);
             l.uebergeben('x', 2, "Schief", 1.0);
         },
         "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon kommt 1 neu hinzu: Last Nr. 1 \"Sturm\" in "
         "y-Richtung. Die Position hat 2 Lastfälle; davon entfällt 1: Last Nr. 1 \"Wind\" in y-Richtung. " + regel +
         "Last Nr. 1 \"Sturm\" in y-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der Position "
         "(gleiche Nummer) wird auf der sicheren Seite angenommen, da nicht eindeutig ist, welcher Lastfall der "
         "Position dieser ist (MIVE übergibt die Seite des Lastangriffs nicht)."},
        {"a number handed over twice",
         [](Lastsaetze &l) {
             l.position('x', 1, "Nutz", 1.0);
             l.position('x', 2, "Wind", 2.0, true);
             l.uebergeben('x', 1, "Nutz", 1.0);
             l.uebergeben('x', 1, "Sturm", 3.75);
         },
         "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon kommt 1 neu hinzu: Last Nr. 1 \"Sturm\" in "
         "x-Richtung. Die Position hat 2 Lastfälle; davon entfällt 1: Last Nr. 2 \"Wind\" in x-Richtung. " + regel +
         "Last Nr. 1 \"Sturm\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 2 \"Wind\" der Position "
         "(an gleicher Stelle der Liste, sonst nichts gemeinsam) wird auf der sicheren Seite angenommen, da MIVE die "
         "Nummer 1 mehrfach übergibt (MIVE übergibt die Seite des Lastangriffs nicht)."},
        {"a number freed by renumbering",
         [](Lastsaetze &l) {
             l.position('x', 1, "Wind", 2.0, true);
             l.position('x', 2, "Nutz", 1.0);
             l.uebergeben('x', 3, "Wind", 2.0);
             l.uebergeben('x', 2, "Nutz", 1.0);
             l.uebergeben('x', 1, "Schnee", 1.5);
         },
         "MIVE übergibt 3 Lastfälle; davon bleibt 1 unverändert; davon wird 1 geändert: Last Nr. 3 \"Wind\" in "
         "x-Richtung (bisher Last Nr. 1 \"Wind\"); davon kommt 1 neu hinzu: Last Nr. 1 \"Schnee\" in x-Richtung. " +
         regel + "Last Nr. 3 \"Wind\" in x-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der "
         "Position " + erhalten},
        {"the place alone",
         [](Lastsaetze &l) {
             l.position('y', 1, "Wind", 2.0, true);
             l.position('y', 2, "Schnee", 1.5);
             l.uebergeben('y', 7, "Sturm", 2.4);
             l.uebergeben('y', 2, "Schnee", 1.5);
         },
         "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon kommt 1 neu hinzu: Last Nr. 7 \"Sturm\" in "
         "y-Richtung. Die Position hat 2 Lastfälle; davon entfällt 1: Last Nr. 1 \"Wind\" in y-Richtung. " + regel +
         "Last Nr. 7 \"Sturm\" in y-Richtung: der Lastangriff von einer Seite der Last Nr. 1 \"Wind\" der Position "
         "(an gleicher Stelle der Liste, sonst nichts gemeinsam) wird auf der sicheren Seite angenommen, da nicht "
         "eindeutig ist, welcher Lastfall der Position dieser ist (MIVE übergibt die Seite des Lastangriffs nicht)."},
        // The rule holds in a load case's direction, and a number 0 is no
        // number: each of these acts on both edges, as the sentence says.
        {"a load in y at the place of a one-sided load in x",
         [](Lastsaetze &l) {
             l.position('x', 1, "Wind", 2.0, true);
             l.uebergeben('y', 7, "Sturm", 2.5);
         },
         "MIVE übergibt 1 Lastfall; davon kommt 1 neu hinzu: Last Nr. 7 \"Sturm\" in y-Richtung. Die Position hat 1 "
         "Lastfall; davon entfällt 1: Last Nr. 1 \"Wind\" in x-Richtung. " + std::string(testutil::LASTANGRIFF_REGEL)},
        {"the name and number of a one-sided load in x, in y",
         [](Lastsaetze &l) {
             l.position('x', 7, "Sturm", 2.0, true);
             l.uebergeben('x', 7, "Sturm", 2.0);
             l.uebergeben('y', 7, "Sturm", 2.5);
         },
         "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon kommt 1 neu hinzu: Last Nr. 7 \"Sturm\" in "
         "y-Richtung. " + regel + "Last Nr. 7 \"Sturm\" in x-Richtung: der Lastangriff von einer Seite aus der "
         "Position " + erhalten},
        {"a number 0 beside a one-sided load of number 0",
         [](Lastsaetze &l) {
             l.position('y', 0, "Sturm", 2.0, true);
             l.uebergeben('y', 0, "Sturm", 2.0);
             l.uebergeben('y', 0, "Regen", 1.0);
         },
         "MIVE übergibt 2 Lastfälle; davon bleibt 1 unverändert; davon kommt 1 neu hinzu: Last \"Regen\" in "
         "y-Richtung. " + regel + "Last \"Sturm\" in y-Richtung: der Lastangriff von einer Seite der Last \"Sturm\" "
         "der Position " + erhalten},
        // Twins under one name and number are told apart by their numbers
        // in the design.
        {"two new loads under one name, both number 0",
         [](Lastsaetze &l) {
             l.position('y', 1, "Wind", 2.0, true);
             l.uebergeben('y', 1, "Wind", 2.0);
             l.uebergeben('y', 0, "W", 1.0);
             l.uebergeben('y', 0, "W", 1.5);
         },
         "MIVE übergibt 3 Lastfälle; davon bleibt 1 unverändert; davon kommen 2 neu hinzu: Last \"W\" in y-Richtung "
         "(LK 2) und Last \"W\" in y-Richtung (LK 3). " + regel + "Last Nr. 1 \"Wind\" in y-Richtung: der "
         "Lastangriff von einer Seite aus der Position " + erhalten},
    };
    for (const Fall &f : faelle) {
        Lastsaetze l;
        f.lasten(l);
        QString text;
        bool sichtbar = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<MiveDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            text = d->lblLastUebergabe->text();
            sichtbar = d->lblLastUebergabe->isVisibleTo(d);
            QTest::mouseClick(d->pb_ok, Qt::LeftButton);
        });
        int neu = -1;
        EXPECT_EQ(Start_Importfrage_Dialog(4, 0, &neu), 1) << f.was;
        EXPECT_EQ(neu, 4) << f.was;
        EXPECT_TRUE(sichtbar) << f.was;
        EXPECT_EQ(text.toStdString(), f.text) << f.was;
    }
}
