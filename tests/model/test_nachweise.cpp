// The check driver: error bits that stop a calculation, their texts, and the
// wrapping of a fastener error text.
#include <gtest/gtest.h>

#include <cmath>

#include "base/bitflag.h"
#include "modell.h"

using namespace modelltest;

TEST(Nachweise, NoLoadsAndNoSheathing)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    int err_vm = -1;
    EXPECT_EQ(m.cal_nachweise(&err_vm), 3);
    EXPECT_EQ(err_vm, 0);
    EXPECT_TRUE(m.nachweise.isEmpty());
    EXPECT_EQ(m.ausnutzung_max, 0.0);
    EXPECT_EQ(get_error_messages(3, 0),
              QString::fromUtf8("\nKeine Lasten definiert!\nKeine Beplankung definiert!\n"));
}

TEST(Nachweise, WallsOnlyAlongX)
{
    TARV31_DATA m;
    m.waende = {wand(0, 0, 10, 0), wand(0, 6, 10, 6)};
    m.lasten = {last(1, 1)};
    m.bpl_aktiv[0] = 1;
    EXPECT_EQ(m.cal_nachweise(), 4);
    EXPECT_TRUE(m.felder_x.isEmpty());
    EXPECT_TRUE(m.felder_y.isEmpty());
    EXPECT_EQ(get_error_messages(4, 0), QString::fromUtf8("\nSystem instabil, zu wenig Wände in y-Richtung!\n"));
    // Walls only along y: bit 3.
    m.waende = {wand(0, 0, 0, 6), wand(10, 0, 10, 6)};
    EXPECT_EQ(m.cal_nachweise(), 8);
}

TEST(Nachweise, OneLineOfWallsAlongY)
{
    // One line along y (x = 0) and two along x: too few lines for loads in y.
    TARV31_DATA m;
    m.waende = {wand(0, 0, 10, 0), wand(0, 6, 10, 6), wand(0, 0, 0, 6)};
    m.lasten = {last(1, 1)};
    const int e = m.cal_nachweise();
    EXPECT_TRUE(Bit_Test(e, NW_FEHLER_WAENDE_Y));
    EXPECT_FALSE(Bit_Test(e, NW_FEHLER_WAENDE_X));
    EXPECT_EQ(m.felder_x.size(), 1);
    EXPECT_EQ(m.felder_y.size(), 2);
}

TEST(Nachweise, WallsThatCannotHoldThePlateAreAnError)
{
    // Two walls crossing at the middle let the plate turn about (5, 3): an
    // error of its own, whatever the load, with the point named, and no wall
    // force that is no number.
    TARV31_DATA m;
    m.bpl_aktiv[0] = 1;
    m.waende = {wand(2, 3, 8, 3), wand(5, 1, 5, 5)};
    for (double e : {0.5, 0.0}) {
        m.lasten = {last(1, 1, e)};
        const int r = m.cal_nachweise();
        EXPECT_TRUE(Bit_Test(r, NW_FEHLER_MECHANISMUS));
        for (const Wand &w : m.waende)
            for (const WANDKRAEFTE &k : w.kraefte) {
                EXPECT_TRUE(std::isfinite(k.F_vxd));
                EXPECT_TRUE(std::isfinite(k.F_vyd));
            }
        EXPECT_TRUE(
            nachweis_fehler_zeilen(m, NW_FEHLER_MECHANISMUS).join(' ').contains(QStringLiteral("(5.000; 3.000)")));
        EXPECT_TRUE(get_error_messages(r, 0).contains(QString::fromUtf8("System instabil (kinematisch)")));
    }
}

TEST(Nachweise, FastenerWithoutDiameterOrLength)
{
    TARV31_DATA m;
    randwaende(m, 10, 6);
    m.lasten = {last(1, 1)};
    m.bpl_aktiv[1] = 1;
    m.vm_l[1] = 0;
    m.vm_d[0] = 0; // the inactive side does not count
    const int e = m.cal_nachweise();
    EXPECT_EQ(e, 1 << NW_FEHLER_VM_ABMESSUNG);
    EXPECT_EQ(get_error_messages(e, 0), QString::fromUtf8("\nVerbindungsmittel mit Durchmesser oder Länge 0!\n"));
}

TEST(Nachweise, ErrorTextsInBitOrder)
{
    EXPECT_EQ(get_error_messages(0, 0), QString("\n"));
    EXPECT_EQ(get_error_messages(1 << 3 | 1 << 0, 0),
              QString::fromUtf8("\nKeine Lasten definiert!\nSystem instabil, zu wenig Wände in x-Richtung!\n"));
    for (int bit = 5; bit < NW_FEHLER_ANZAHL; ++bit) {
        const QString t = nachweis_fehler_text(bit);
        EXPECT_FALSE(t.isEmpty()) << bit;
        EXPECT_EQ(get_error_messages(1 << bit, 0), "\n" + t + "\n");
    }
    EXPECT_TRUE(nachweis_fehler_text(4).isEmpty());
    EXPECT_TRUE(nachweis_fehler_text(NW_FEHLER_ANZAHL).isEmpty());
}

TEST(Nachweise, ImpossibleWallsAreInputErrorsNamingTheWall)
{
    // A 12 m x 8 m plate on its edge walls, nailed, one wind load: it
    // calculates. One more wall 7 (or a smaller plate) makes an input error
    // that names the wall, and no check result is left to pass.
    const struct Fall {
        const char *was;
        Wand wand;      // wall 7, added
        double b;       // plate width after adding it
        QStringList texte;
    } faelle[] = {
        // Drawn backwards from the origin it has both faults: each is named.
        {"negative length from the origin", wand(0, 0, -3, 0, 7), 12,
         {QString::fromUtf8("Wand 7: Länge -3.000 m nicht größer als 0!"),
          QString::fromUtf8("Wand 7 reicht über die Platte 12.000 m x 8.000 m hinaus: von (0.000; 0.000) bis "
                            "(-3.000; 0.000) m!")}},
        {"no length", wand(5, 4, 5, 4, 7), 12, {QString::fromUtf8("Wand 7: Länge 0.000 m nicht größer als 0!")}},
        {"far too long", wand(0, 4, 99999999, 4, 7), 12,
         {QString::fromUtf8("Wand 7 reicht über die Platte 12.000 m x 8.000 m hinaus: von (0.000; 4.000) bis "
                            "(99999999.000; 4.000) m!")}},
        {"2 cm beyond the edge", wand(6, 0, 6, 8.02, 7), 12,
         {QString::fromUtf8("Wand 7 reicht über die Platte 12.000 m x 8.000 m hinaus: von (6.000; 0.000) bis "
                            "(6.000; 8.020) m!")}},
        // A plate made smaller leaves the walls along x and the one at x = 12
        // beyond it.
        {"plate made smaller", wand(6, 0, 6, 8, 7), 10,
         {QString::fromUtf8("Wand 1 reicht über die Platte 10.000 m x 8.000 m hinaus: von (0.000; 0.000) bis "
                            "(12.000; 0.000) m!"),
          QString::fromUtf8("Wand 2 reicht über die Platte 10.000 m x 8.000 m hinaus: von (12.000; 0.000) bis "
                            "(12.000; 8.000) m!"),
          QString::fromUtf8("Wand 3 reicht über die Platte 10.000 m x 8.000 m hinaus: von (0.000; 8.000) bis "
                            "(12.000; 8.000) m!")}},
        // Possible walls: drawn backwards on the plate, and 5 mm beyond an
        // edge (within the tolerance of alignment).
        {"drawn backwards", wand(12, 4, 6, 4, 7), 12, {}},
        {"5 mm beyond", wand(6, -0.005, 6, 8.005, 7), 12, {}},
    };
    for (const Fall &f : faelle) {
        TARV31_DATA m;
        randwaende(m, 12, 8);
        genagelt(m, 0);
        m.lasten = {last(2.0, 1)};
        m.waende.append(f.wand);
        m.Tafel_b = f.b;
        int err_vm = 0;
        const int e = m.cal_nachweise(&err_vm);
        EXPECT_EQ(m.wand_fehler, f.texte) << f.was;
        EXPECT_EQ(Bit_Test(e, NW_FEHLER_WAND_GEOMETRIE), !f.texte.isEmpty()) << f.was;
        if (f.texte.isEmpty())
            continue;
        EXPECT_TRUE(m.nachweise.isEmpty()) << f.was;
        EXPECT_EQ(m.ausnutzung_max, 0.0) << f.was;
        EXPECT_EQ(wand_fehler_texte(m), f.texte) << f.was;
    }

    // The next calculation forgets the walls of the last one.
    TARV31_DATA m;
    randwaende(m, 12, 8);
    m.waende.append(wand(0, 0, -3, 0, 7));
    m.cal_nachweise();
    ASSERT_EQ(m.wand_fehler.size(), 2);
    m.waende.removeLast();
    EXPECT_FALSE(Bit_Test(m.cal_nachweise(), NW_FEHLER_WAND_GEOMETRIE));
    EXPECT_TRUE(m.wand_fehler.isEmpty());
    // A model that names no wall gives the general text.
    EXPECT_EQ(wand_fehler_texte(m), QStringList{nachweis_fehler_text(NW_FEHLER_WAND_GEOMETRIE)});
}

TEST(Nachweise, FastenerErrorTextsAreMadeReadableAndWrapped)
{
    EXPECT_EQ(vm_fehler_zeilen("Nagelabstand a1 zu klein \x88 \x8C gr\x94\xE1" "er f\x81r \x84"),
              QString::fromUtf8("Nagelabstand a1 zu klein > Ø größer für ä\n"));
    // 600 characters without a blank stay one line.
    const std::string lang(600, 'x');
    EXPECT_EQ(vm_fehler_zeilen(lang.c_str()), QString::fromStdString(lang) + "\n");
    // Words of 99 characters: five fit below 500 (5 * 99 + 4 = 499), the sixth
    // starts a new line.
    std::string w(99, 'a'), text;
    for (int i = 0; i < 7; ++i)
        text += (i ? " " : "") + w;
    const QStringList zeilen = vm_fehler_zeilen(text.c_str()).split('\n');
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0].size(), 499);
    EXPECT_EQ(zeilen[1].size(), 199);
    EXPECT_TRUE(zeilen[2].isEmpty());
    // Empty words between double blanks are kept.
    EXPECT_EQ(vm_fehler_zeilen("a  b"), QString("a  b\n"));
}
