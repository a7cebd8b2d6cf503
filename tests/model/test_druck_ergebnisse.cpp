// The result chapter of the calculation document on results set by hand:
// the verdict of the single lines and of the summary, the bending lines, the
// columns and rows of the wall and strip tables, text cells wider than their
// usual slots, load names as they stand, and the name texts.
#include <gtest/gtest.h>

#include <string>

#include "dokument.h"

using namespace modelltest;
using dokumenttest::enthaelt;
using dokumenttest::geschrieben;
using dokumenttest::utf8;

namespace {

// One load case on the upper side whose diaphragm check gave U (along the
// ribs only) and whose chord check gave eta.
void ein_lastfall(TARV31_DATA &m, double U, double eta = 0.5)
{
    m.lasten = {last(1.0, 0)};
    m.bpl_aktiv[0] = 1;
    m.nw_gurte.resize(1);
    m.nw_gurte[0].eta = eta;
    m.nw_scheibe.resize(1);
    m.nw_scheibe[0].U = m.nw_scheibe[0].U_0 = U;
}

} // namespace

TEST(DruckErgebnisse, NothingWithoutLoadsOrSheathing)
{
    TARV31_DATA m;
    m.bpl_aktiv[0] = 1;
    EXPECT_EQ(geschrieben([&](FILE *f) { EXPECT_EQ(m.Print_Ergebnisse(f), 1); }), "");
    m.lasten = {last(1.0, 0)};
    m.bpl_aktiv[0] = 0;
    EXPECT_EQ(geschrieben([&](FILE *f) { EXPECT_EQ(m.Print_Ergebnisse(f), 2); }), "");
}

TEST(DruckErgebnisse, SummaryFailsWheneverASingleLineFailed)
{
    struct Fall {
        double U, eta, bb_eta_m;
        const char *zeile;  // the verdict of the diaphragm line or of the bending line
        bool erfuellt;      // the summary's verdict
    } faelle[] = {
        {1.001, 0.5, 0.0, "U = 1.00 Nachweis erfüllt", true},
        {1.0011, 0.5, 0.0, "U = 1.00 Nachweis nicht erfüllt!!!", false},
        // Below the summary's own threshold 1.005, yet the line failed.
        {1.003, 0.5, 0.0, "U = 1.00 Nachweis nicht erfüllt!!!", false},
        {0.5, 0.5, 1.0002, "u╬\\╠╬r = 1.000 ê ╬bNachweis nicht erfüllt", false},
        {0.5, 0.5, 1.0001, "u╬\\╠╬r = 1.000 ê ╬bNachweis erfüllt", true},
        // The chords have no verdict line: their utilisation counts alone.
        {0.5, 1.004, 0.0, "U = 0.50 Nachweis erfüllt", true},
        {0.5, 1.006, 0.0, "U = 0.50 Nachweis erfüllt", false},
    };
    for (const Fall &f : faelle) {
        TARV31_DATA m;
        ein_lastfall(m, f.U, f.eta);
        m.bb_aktiv = f.bb_eta_m > 0.0;
        m.bb_eta_m = f.bb_eta_m;
        const std::string t = geschrieben([&](FILE *d) { m.Print_Ergebnisse(d); });
        EXPECT_TRUE(enthaelt(t, f.zeile)) << f.U << " " << f.bb_eta_m;
        EXPECT_EQ(enthaelt(t, "╬bAlle Nachweise erfüllt╬r"), f.erfuellt) << f.U << " " << f.eta;
        EXPECT_EQ(enthaelt(t, "> 1 ê ╬bNachweis nicht erfüllt╬r\n"), !f.erfuellt) << f.U << " " << f.eta;
        // A failed summary carries the bold mark at the right edge.
        EXPECT_EQ(enthaelt(t, "#~GRFT setMarginsCM 1 17 0\n"), !f.erfuellt);
    }
}

TEST(DruckErgebnisse, SummaryAloneByItsThreshold)
{
    EXPECT_TRUE(enthaelt(geschrieben([](FILE *f) { Print_Zusammenfassung(f, 1.005); }),
                         "U╬\\max╬r = 1.00 ¾ 1 ê ╬bAlle Nachweise erfüllt╬r"));
    EXPECT_TRUE(enthaelt(geschrieben([](FILE *f) { Print_Zusammenfassung(f, 1.0051); }),
                         "U╬\\max╬r = 1.01 > 1 ê ╬bNachweis nicht erfüllt╬r"));
    EXPECT_EQ(Print_Zusammenfassung(nullptr, 2.0), 0);
}

TEST(DruckErgebnisse, BendingOfGypsumBoardLeavesOutTheShearLine)
{
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.bb_aktiv = 1;
    m.bb_kled = 9;
    m.bpl_typ[0] = 5;
    m.bb_eta_v = 0.7;
    m.bb_eta_m = 0.2;
    m.bb_eta_m90 = 0.4;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " Lasteinwirkungsdauer nicht definiert ê k╬\\mod╬r = 0.000,"));
    EXPECT_FALSE(enthaelt(t, "\n V╬\\d╬r ="));
    EXPECT_TRUE(enthaelt(t, " M╬\\d╬r = 0.000 kNm/m, ╠╬\\d╬r = 0.00 N/mm╬/2╬r, u╬\\╠╬r = 0.200 ê ╬bNachweis erfüllt\n"));
    EXPECT_TRUE(enthaelt(t, "Achtung! Wird die Beplankung senkrecht zur höheren Beanspruchbarkeit verlegt"));
    EXPECT_TRUE(enthaelt(t, "Achtung! Der Nachweis einer Einzellast ist gesondert zu führen"));
    // The shear utilisation counts although its line is left out.
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 0.70 ¾ 1"));

    // Particle board has neither the shear line left out nor the warning.
    m.bpl_typ[0] = 7;
    const std::string s = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(s, "V╬\\d╬r = 0.000 kN/m"));
    EXPECT_FALSE(enthaelt(s, "Achtung!"));
    // A user-defined material of an OSB record gets the warning.
    m.bpl_typ[0] = -999;
    m.matfrei[0].typ = 4;
    EXPECT_TRUE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "Achtung! Wird"));
}

TEST(DruckErgebnisse, BendingWithoutAnUpperSideSaysItWasNotMade)
{
    // Lower side alone, bending asked for: the section says why there is no
    // check, has no values and no verdict, and the summary counts only the
    // diaphragm's 0.50 (values left in the bending members count nothing).
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.bpl_aktiv[0] = 0;
    m.bpl_aktiv[1] = 1;
    m.bb_aktiv = 1;
    m.bb_eta_v = m.bb_eta_m = m.bb_eta_m90 = 0.8;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    const size_t ab = t.find("Nachweis der Biege- und Schubbeanspruchung der Beplankung\n");
    ASSERT_NE(ab, std::string::npos);
    const std::string abschnitt = t.substr(ab, t.find("Zusammenfassung", ab) - ab);
    EXPECT_TRUE(enthaelt(abschnitt, "\n ╬bNachweis nicht geführt: keine obere Beplankung vorhanden.╬r\n"));
    EXPECT_TRUE(enthaelt(abschnitt, "\n Der Nachweis gilt der oberen Beplankung, auf der die Flächenlasten liegen;\n"));
    EXPECT_TRUE(enthaelt(abschnitt, "\n die Biegebeanspruchung der unteren Beplankung ist gesondert nachzuweisen.\n"));
    EXPECT_FALSE(enthaelt(abschnitt, "erfüllt"));
    EXPECT_FALSE(enthaelt(abschnitt, "u╬\\╠╬r"));
    // The summary speaks of the checks made and names the one that was not.
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 0.50 ¾ 1 ê ╬bAlle geführten Nachweise erfüllt╬r\n"));
    EXPECT_FALSE(enthaelt(t, "Alle Nachweise erfüllt"));
    const std::string summe = t.substr(t.find("Zusammenfassung"));
    EXPECT_TRUE(enthaelt(summe, "\n ╬bNachweis der Biegebeanspruchung der Beplankung nicht geführt: keine obere "
                                "Beplankung vorhanden.╬r\n"));
    EXPECT_TRUE(enthaelt(summe, "\n die Biegebeanspruchung der unteren Beplankung ist gesondert nachzuweisen.\n"));
}

TEST(DruckErgebnisse, ConditionsForDoingWithoutTheDeflectionCheckWithTheirVerdicts)
{
    // NA.12 on a 10 x 6 m plate with the upper boards 0.625 m x 2.5 m: the
    // aspect 10 / 6 = 1.67 <= 6 and the length 2.5 m >= 1.0 m are kept, the
    // width 0.625 m < 1.0 m is not. The conditions only waive the deflection
    // check: each is said kept or not with its values, none counts as a
    // utilisation, the diaphragm's 0.50 stays the largest, and the deflection
    // check is due, in the block and in the summary.
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.bpl_b[0] = 0.625;
    m.bpl_h[0] = 2.5;
    m.na12_durchbiegung = 1;
    std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "Bedingungen für den Verzicht auf den Durchbiegungsnachweis (NA.12)╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Seitenverhältnis max(b, h) / min(b, h) = 10.000 m / 6.000 m = 1.67 ¾ 6 ê ╬bBedingung "
                            "eingehalten╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Beplankung oben: Plattenmaß b = 0.625 m < 1.000 m ê ╬bBedingung nicht eingehalten╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Beplankung oben: Plattenmaß h = 2.500 m ‗ 1.000 m ê ╬bBedingung eingehalten╬r\n"));
    EXPECT_TRUE(enthaelt(t, " ê ╬bein Durchbiegungsnachweis ist gesondert zu führen╬r\n"));
    EXPECT_FALSE(enthaelt(t, "u = "));
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 0.50 ¾ 1 ê ╬bAlle geführten Nachweise erfüllt╬r\n"));
    EXPECT_TRUE(enthaelt(t, " ╬bDie Bedingungen für den Verzicht auf den Durchbiegungsnachweis (NA.12) sind nicht "
                            "eingehalten: ein Durchbiegungsnachweis ist gesondert zu führen.╬r\n"));
    // Every condition kept: the waiver holds, nothing is due.
    m.bpl_b[0] = 1.25;
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " Beplankung oben: Plattenmaß b = 1.250 m ‗ 1.000 m ê ╬bBedingung eingehalten╬r\n"));
    EXPECT_FALSE(enthaelt(t, "gesondert zu führen"));
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 0.50 ¾ 1 ê ╬bAlle Nachweise erfüllt╬r\n"));
}

TEST(DruckErgebnisse, BendingNamesItsCombinationAndTheContinuousBoard)
{
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.bb_aktiv = 1;
    m.bb_kled = 0;
    m.bb_p_d = 3.50865;
    m.bb_durchlaufend = 1;
    std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " Maßgebende Einwirkungskombination: ständige Lasten allein ê p╬\\d╬r = 3.509 "
                            "kN/m╬/2╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Lasteinwirkungsdauer ständig ê"));
    EXPECT_TRUE(enthaelt(t, " Platte über mehrere Rippenfelder durchlaufend ê V╬\\d╬r = 0,625 p╬\\d╬r a╬\\r╬r\n"));
    m.bb_kombination = 1;
    m.bb_durchlaufend = 0;
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "Einwirkungskombination: ständige und veränderliche Lasten ê"));
    EXPECT_FALSE(enthaelt(t, "durchlaufend"));
}

TEST(DruckErgebnisse, FreeEdgeBoundIsACheckOfItsOwn)
{
    // Free edges (NA.9): line loads up to 5 kN/m at the plate's edge. A 10 x 6
    // plate with 12.5 mm boards laid in y, 2.0 m long across the ribs in x at
    // a_r = 0.625 m, keeps the other conditions. 6 kN/m: u = 1.2, the
    // condition and the summary fail although the diaphragm line holds.
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.lasten[0].w = -6.0;
    EXPECT_FALSE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "(NA.9)"));
    m.na9_freie_raender = 1;
    std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "Bedingungen für freie Plattenränder (NA.9)"));
    EXPECT_TRUE(enthaelt(t, " max |w╬\\d╬r| = 6.00 kN/m > 5 kN/m ê u = 1.200 ê ╬bBedingung nicht eingehalten!!!╬r\n"));
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 1.20 > 1 ê ╬bNachweis nicht erfüllt"));
    m.lasten[0].w = 5.0;
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " max |w╬\\d╬r| = 5.00 kN/m ¾ 5 kN/m ê u = 1.000 ê ╬bBedingung eingehalten╬r\n"));
    EXPECT_TRUE(enthaelt(t, "Alle Nachweise erfüllt"));
}

TEST(DruckErgebnisse, FreeEdgeConditionsEachWithItsValueAndVerdict)
{
    // The 10 m x 5 m plate under 4.5 kN/m in x with its resultant 0.6 m off
    // the middle of the 5 m edge: w_r = 4.5 (1 + 6 * 0.6 / 5) = 7.74 kN/m at
    // one end, u = 7.74 / 5 = 1.548 (German annex, NCI to 9.2.3.2 (NA.9)), a
    // utilisation. The conditions, kept, with their values and no ratio:
    // 10 / 5 = 2 of at most 4; t = 12.5 mm of at least 625 / 50 = 12.5 mm;
    // boards laid in y across the ribs in x, their length h = 2.0 m of at
    // least 1.3333 * 0.625 = 0.833 m.
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.na9_freie_raender = 1;
    m.Tafel_b = 10;
    m.Tafel_h = 5;
    m.lasten[0].w = 4.5;
    m.lasten[0].e = 0.6;
    std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    const char *const zeilen[] = {
        " Linienlast am Plattenrand: der größere Randwert der Trapezlast, bei beidseitigem Lastangriff die Hälfte\n",
        " max |w╬\\d╬r| = 7.74 kN/m > 5 kN/m ê u = 1.548 ê ╬bBedingung nicht eingehalten!!!╬r\n",
        " Seitenverhältnis max(b, h) / min(b, h) = 10.000 m / 5.000 m = 2.00 ¾ 4 ê ╬bBedingung eingehalten╬r\n",
        " Beplankung oben: t = 12.50 mm ‗ a╬\\r╬r / 50 = 12.50 mm ê ╬bBedingung eingehalten╬r\n",
        " Beplankung oben: Plattenmaß quer zu den Rippen h = 2.000 m ‗ 1.3333 a╬\\r╬r = 0.833 m ê ╬bBedingung "
        "eingehalten╬r\n",
        "U╬\\max╬r = 1.55 > 1 ê ╬bNachweis nicht erfüllt",
    };
    for (const char *z : zeilen)
        EXPECT_TRUE(enthaelt(t, z)) << z;
    // On both edges each takes half, 3.87 kN/m, u = 0.774; a 30 m x 5 m
    // plate is 6 times as long as deep: the condition is not kept, the
    // design relies on it, so its ratio 6 / 4 = 1.5 counts and fails.
    m.lasten[0].beidseitig = 1;
    m.Tafel_b = 30;
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " max |w╬\\d╬r| = 3.87 kN/m ¾ 5 kN/m ê u = 0.774 ê ╬bBedingung eingehalten╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Seitenverhältnis max(b, h) / min(b, h) = 30.000 m / 5.000 m = 6.00 > 4 ê u = 1.500 ê "
                            "╬bBedingung nicht eingehalten!!!╬r\n"));
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 1.50 > 1 ê ╬bNachweis nicht erfüllt"));
    // Thin boards, and boards laid in x along the ribs, whose width 0.8 m
    // bridges the rib spacing: 12.5 / 10 = 1.25 and 0.8333 / 0.8 = 1.042.
    m.Tafel_b = 10;
    m.bpl_t[0] = 10;
    m.bpl_richtung[0] = 0;
    m.bpl_b[0] = 0.8;
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " Beplankung oben: t = 10.00 mm < a╬\\r╬r / 50 = 12.50 mm ê u = 1.250 ê ╬bBedingung nicht "
                            "eingehalten!!!╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Beplankung oben: Plattenmaß quer zu den Rippen b = 0.800 m < 1.3333 a╬\\r╬r = 0.833 m ê "
                            "u = 1.042 ê ╬bBedingung nicht eingehalten!!!╬r\n"));
    EXPECT_TRUE(enthaelt(t, "U╬\\max╬r = 1.25 > 1 ê ╬bNachweis nicht erfüllt"));
}

TEST(DruckErgebnisse, LoadNamesAndNumbersAsTheyStand)
{
    dokumenttest::Position pos;
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.lasten[0].name = QString::fromUtf8("Wind 5%% Süd %d");
    m.lasten[0].nr = 7;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "Lastkombination 1: Wind 5%% Süd %d╬r\n"));
    EXPECT_FALSE(enthaelt(t, "Lasaten"));
    // Loads taken over unchanged from the wall and load program keep their
    // number; changed ones are numbered and marked.
    ProgramModus.modus = MODUS_MIVE;
    EXPECT_TRUE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "Lastkombination 7: Wind"));
    m.lock_lasten = 0;
    const std::string u = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(u, "Lastkombination 1: Wind"));
    EXPECT_TRUE(enthaelt(u, " ╬bAus MIVE importierte Lasten wurden vom Benutzer verändert!\n"));

    // With the lock open the line stands only where the loads differ from
    // what was handed over: 6 kN in x at mid-height of a 6 m extent is the
    // line load 1 kN/m of the position, a file of the current version.
    MiveUebergabe uebergabe(10, 6);
    m.datei_version = 23;
    MIVE_LAST l;
    l.w_x = 6;
    l.y_last = 3;
    l.nr = 7;
    l.kled = m.lasten[0].kled;
    snprintf(l.name, sizeof l.name, "%s", "Wind 5%% Süd %d");
    HDATA.lasten = {l};
    EXPECT_FALSE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "importierte"));
    HDATA.lasten[0].w_x = 12;
    EXPECT_TRUE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "importierte Lasten"));
}

TEST(DruckErgebnisse, ChordLinesNameTheirLeverArmAndWhy)
{
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.lasten = {last(1.0, 0, 0.0, 3, 1), last(1.0, 1), last(1.0, 0)};
    m.nw_gurte.resize(3);
    m.nw_gurte[0].h_eff = 3.0;
    m.nw_gurte[0].hebel_grund = GURT_HEBEL_SPANNWEITE;
    m.nw_gurte[1].gurte = 1;
    m.nw_gurte[1].h_eff = 5.0;
    m.nw_gurte[2].gurte = 1;
    m.nw_gurte[2].h_eff = 10.0;
    m.nw_gurte[2].hebel_grund = GURT_HEBEL_TIEFE;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " LK 1: Randrippen, Hebelarm h╬\\eff╬r = 3.000 m = 0.50 x Spannweite 6.000 m in "
                            "Lastrichtung (Lastangriff beidseitig)\n"));
    EXPECT_TRUE(enthaelt(t, " LK 2: Gurte, Hebelarm h╬\\eff╬r = 5.000 m = wirksame Höhe\n"));
    EXPECT_TRUE(enthaelt(t, " LK 3: Gurte, Hebelarm h╬\\eff╬r = 10.000 m = Scheibentiefe quer zur Spannweite\n"));
}

TEST(DruckErgebnisse, ShearLinesNameTheirEffectiveHeightAndWhy)
{
    // As the chords' lever arm: the simplified check's 0.25 x span of the
    // load's direction, the plate's depth, or the effective height given.
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.lasten = {last(1.0, 0), last(1.0, 1), last(1.0, 1)};
    m.nw_gurte.resize(3);
    m.nw_scheibe.resize(3);
    m.nw_scheibe[0].h_eff = 1.5;
    m.nw_scheibe[0].heff_grund = GURT_HEBEL_SPANNWEITE;
    m.nw_scheibe[1].h_eff = 2.0;
    m.nw_scheibe[2].h_eff = 6.0;
    m.nw_scheibe[2].heff_grund = GURT_HEBEL_TIEFE;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " h╬\\eff╬r = 1.500 m = 0.25 x Spannweite 6.000 m in Lastrichtung (vereinfachter "
                            "Nachweis)\n"));
    EXPECT_TRUE(enthaelt(t, " h╬\\eff╬r = 2.000 m = wirksame Höhe\n"));
    EXPECT_TRUE(enthaelt(t, " h╬\\eff╬r = 6.000 m = Scheibentiefe quer zur Spannweite\n"));
}

TEST(DruckErgebnisse, NarrowPlatePrintsTheFactorItsFastenersTookPerLoadDirection)
{
    // EN 1995-1-1 9.2.4.2(3): where the plate's depth b across a load's span
    // l is less than l / 2, the fastener term takes k_v1 b / (l/2). A 5 m x
    // 12 m plate with free panel edges: a load in x spans 12 m over the depth
    // 5 m, 0.66 * 5 / (12 / 2) = 0.55, while the panel shear and the buckling
    // terms keep 0.66; a load in y spans 5 m over the depth 12 m and keeps
    // 0.66 in all three terms.
    Deutschland nad;
    TARV31_DATA m;
    randwaende(m, 5, 12);
    m.Tafel_b_eff = m.Tafel_h_eff = 5;
    genagelt(m, 0);
    m.lasten = {last(1.0, 1), last(1.0, 0)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_DOUBLE_EQ(m.k_v1, 0.66);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[0].k_v1_vm, 0.66);
    EXPECT_NEAR(m.nw_scheibe[1].k_v1_vm, 0.55, 1e-12);
    const NW_Scheibenbeanspruchung &y = m.nw_scheibe[0], &x = m.nw_scheibe[1];
    EXPECT_NEAR(y.f_v0_d_vm[0], y.F_v_Rd[0] * 0.66 / 75.0, 1e-9);
    EXPECT_NEAR(x.f_v0_d_vm[0], x.F_v_Rd[0] * 0.55 / 75.0, 1e-9);
    EXPECT_NEAR(x.f_v0_d_platte[0], y.f_v0_d_platte[0], 1e-12);
    std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "k╬\\v1╬r = 0.66, k╬\\v2╬r = 0.33\n"));
    EXPECT_TRUE(enthaelt(t, " Verbindungsmittel bei Last in x-Richtung: k╬\\v1╬r x b / (l/2) = 0.66 x 5.000 m / "
                            "(12.000 m / 2) = 0.55 (Scheibentiefe b kleiner als die halbe Spannweite l, DIN EN "
                            "1995-1-1, 9.2.4.2(3))\n"));
    EXPECT_FALSE(enthaelt(t, "Last in y-Richtung: k╬\\v1"));
    // The plate entered turned (12 m x 5 m): the load in y is the one reduced.
    randwaende(m, 12, 5);
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_NEAR(m.nw_scheibe[0].k_v1_vm, 0.55, 1e-12);
    EXPECT_DOUBLE_EQ(m.nw_scheibe[1].k_v1_vm, 0.66);
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, " Verbindungsmittel bei Last in y-Richtung: k╬\\v1╬r x b / (l/2) = 0.66 x 5.000 m / "
                            "(12.000 m / 2) = 0.55"));
    EXPECT_FALSE(enthaelt(t, "Last in x-Richtung: k╬\\v1"));
    // A plate at least half as deep as its spans: one factor, no such line.
    randwaende(m, 10, 12);
    ASSERT_EQ(m.cal_nachweise(), 0);
    for (const NW_Scheibenbeanspruchung &R : m.nw_scheibe)
        EXPECT_DOUBLE_EQ(R.k_v1_vm, 0.66);
    EXPECT_FALSE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "Verbindungsmittel bei Last"));
}

TEST(DruckErgebnisse, BothSidesAndTheCombinedCheck)
{
    TARV31_DATA m;
    ein_lastfall(m, 0.9);
    m.bpl_aktiv[1] = 1;
    m.scheibe_kombiniert = 1;
    NW_Scheibenbeanspruchung &R = m.nw_scheibe[0];
    // U_komb = sqrt(0.9² + 0.4²) = sqrt(0.97) = 0.985, the largest.
    R.U_90 = 0.4;
    R.U_komb = R.U = 0.98489;
    R.h_eff_komb = 3.0;
    R.f_v_k[0] = 6800;
    R.f_v_k[1] = 6800;
    R.f_c_k[1] = 12700;
    R.fall_0[1] = 2;
    R.fall_90[0] = 1;
    R.f_v0_d_ges = 7.2;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    // The second side's strengths with their decimals (OSB/3: 6.8 and 12.7).
    EXPECT_TRUE(enthaelt(t, "f╬\\vk1╬r = 6.8 N/mm╬/2╬r, f╬\\ck1╬r = 0.0 N/mm╬/2╬r, f╬\\vk2╬r = 6.8 N/mm╬/2╬r, "
                            "f╬\\ck2╬r = 12.7 N/mm╬/2╬r"));
    EXPECT_TRUE(enthaelt(t, "mit h╬\\eff,komb╬r = 3.000 m für kombinierten Spannungsnachweis\n"));
    EXPECT_TRUE(enthaelt(t, " ╬_Beplankung 2╬r\n"));
    EXPECT_TRUE(enthaelt(t, " ╬bf╬\\v0d╬r╬b =  0.00 N/mm (Schubbeulen) ê maßgebend\n"));
    EXPECT_TRUE(enthaelt(t, " ╬bf╬\\v90d╬r╬b =  0.00 N/mm (Schubfestigkeit der Platte) ê maßgebend\n"));
    // The combined resistance is a shear flow.
    EXPECT_TRUE(enthaelt(t, " ê Gesamtbeanspruchbarkeit: f╬\\v0d╬r = 7.20 N/mm, f╬\\v90d╬r = 0.00 N/mm\n"));
    // The combined utilisation with its formula, sqrt(U_0² + U_90²).
    EXPECT_TRUE(enthaelt(t, "U╬\\0╬r = 0.90, U╬\\90╬r = 0.40, U╬\\komb╬r = sqrt(U╬\\0╬r╬/2╬r + U╬\\90╬r╬/2╬r) = 0.98 "
                            "ê ╬bU = 0.98 Nachweis erfüllt╬r"));
    // Without an active annex block the fastener resistance is R_d.
    nadtest::RestorePointers zeiger;
    NAD_EC5_PARAMS = nullptr;
    EXPECT_TRUE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), ", R╬\\d╬r = 0 N,"));
}

namespace {

// A position of n lines of walls along x for loads in x, with results set
// by hand; the first strip has no largest moment.
void linien_in_x(TARV31_DATA &m, int n, int last_verteilung)
{
    m.last_verteilung = last_verteilung;
    m.lasten = {last(1.0, 0)};
    m.felder_y.resize(n);
    for (int i = 0; i < n; ++i) {
        Schnitt_Feld_erg e;
        e.A = 1.0;
        e.M_a = 2.0;
        e.M_a_korr = 3.0;
        e.V_l = 4.0;
        e.V_r = -4.0;
        e.M_max = 5.0;
        e.M_max_korr = 6.0;
        e.x_max = i == 0 ? -1.0 : 0.5;
        m.felder_y[i].erg = {e};
    }
}

} // namespace

TEST(DruckWandkraefte, StripTableColumnsAndRows)
{
    TARV31_DATA m;
    // Two lines with the torsion shared out: eleven columns, and the line rows
    // show the moments there (a cantilever's, or the couple the torsion
    // leaves), which the chords are designed for.
    linien_in_x(m, 2, VERTEILUNG_LAENGEN_EXZ);
    std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "╬rM╬\\x╬r "));
    EXPECT_TRUE(enthaelt(t, "  1x    -      1.000   2.000   3.000     ---     ---     ---     ---     ---     ---\n"));
    EXPECT_TRUE(enthaelt(t, "  -     1x       ---     ---     ---   4.000  -4.000     ---     ---     ---     ---\n"));
    EXPECT_TRUE(enthaelt(t, "  2x    -      1.000   2.000   3.000     ---     ---     ---     ---     ---     ---\n"));
    // Three lines: both moments, each maximum beside its own position. The
    // corrected maximum lies where the corrected moment has its extreme in
    // the strip; where it has none, there is none to print.
    linien_in_x(m, 3, VERTEILUNG_LAENGEN_EXZ);
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "╬rM╬\\max,x╬r   ╬ry╬\\max╬r   ╬rM╬\\max,x╬r╬/'╬r ╬ry╬\\max╬r╬/'╬r"));
    EXPECT_TRUE(enthaelt(t, "  1x    -      1.000   2.000   3.000     ---     ---     ---     ---     ---     ---\n"));
    EXPECT_TRUE(enthaelt(t, "  -     2x       ---     ---     ---   4.000  -4.000   5.000   0.500     ---     ---\n"));
    m.felder_y[1].erg[0].x_max_korr = 0.75;
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "  -     2x       ---     ---     ---   4.000  -4.000   5.000   0.500   6.000   0.750\n"));
    // The sum of the support forces closes the table.
    EXPECT_TRUE(enthaelt(t, "  ▓            3.000"));
    // The single-span model: eight columns, the line rows with the moment
    // after the correction (the cantilevers' at the outer lines).
    linien_in_x(m, 3, VERTEILUNG_EINFELD);
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_FALSE(enthaelt(t, "╬rM╬\\x╬r "));
    EXPECT_TRUE(enthaelt(t, "  1x    -      1.000   3.000     ---     ---     ---     ---\n"));
}

TEST(DruckWandkraefte, HeadingLinesFollowTheLoadAndTheWeights)
{
    TARV31_DATA m;
    linien_in_x(m, 2, VERTEILUNG_LAENGEN_EXZ);
    m.I_p = 480;
    // The polar moment of wall lengths is in m³, of stiffnesses in kNm.
    std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "I╬\\p╬r = 480.00 m╬/3╬r, "));
    m.last_verteilung = VERTEILUNG_STEIFIGKEITEN;
    EXPECT_TRUE(enthaelt(geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); }), "I╬\\p╬r = 480.00 kNm, "));
    // The first line names the load's kind as its name (or the earthquake's
    // duration class) gives it; any other load is the wind load it was.
    const struct {
        const char *name;
        int kled;
        const char *zeile;
    } faelle[] = {
        {"Schiefstellung in x-Richtung", 2, " Schiefstellung in x-Richtung, Lastangriff von einer Seite\n"},
        {"Wind West", 3, " Wind in x-Richtung, Lastangriff von einer Seite\n"},
        {"LK 3", 7, " Erdbeben in x-Richtung, Lastangriff von einer Seite\n"},
        {"LK 4", 3, " Wind in x-Richtung, Lastangriff von einer Seite\n"},
    };
    for (const auto &f : faelle) {
        m.lasten[0].name = QString::fromUtf8(f.name);
        m.lasten[0].kled = f.kled;
        EXPECT_TRUE(enthaelt(geschrieben([&](FILE *d) { Print_Wandkraefte(d, m); }), f.zeile)) << f.name;
    }
}

TEST(DruckWandkraefte, LineRowsShowTheCantileverMomentsOfWallsSetIn)
{
    // 10 x 6 m plate, walls along x on both long edges, walls along y (6 m)
    // at x = 1.5 and x = 7; load in y w = 2 kN/m, F = 20 kN.
    //   single span: cantilevers 1.5 m and 3 m, M = -w a² / 2 = -2.25 and
    //   -9.0 kNm at the lines;
    //   wall lengths with eccentricity: x_s = 4.25, M = F (e_xs - e) = -15 kNm,
    //   I_p = 2 * 6 * 2.75² + 2 * 10 * 3² = 270.75, F_vyd = 10 -+ 15 * 16.5 /
    //   270.75 = 9.0859 | 10.9141 kN. The walls along x take the torsion
    //   as -+15 * 10 * 3 / 270.75 = 1.6620 kN, spread over their 10 m at the
    //   lever arms -+3 m: the couple -0.99723 kNm per metre. Moments from the
    //   left edge: -2.25 - 1.5 * 0.99723 = -3.746 at x = 1.5, -2.25 + 6.0859
    //   * 5.5 - 30.25 - 7 * 0.99723 = -6.008 at x = 7, and 0 at x = 10: nothing
    //   is left to correct (the walls along x run the whole span, where the
    //   even correction of the remainder 9.9723 kNm gave the same).
    const struct {
        int mode;
        const char *zeile1, *zeile2;
    } faelle[] = {
        {VERTEILUNG_EINFELD, "  1y    -      8.500  -2.250", "  2y    -     11.500  -9.000"},
        {VERTEILUNG_LAENGEN_EXZ, "  1y    -      9.086  -3.746  -3.746", "  2y    -     10.914  -6.008  -6.008"},
    };
    for (const auto &f : faelle) {
        TARV31_DATA m;
        m.Tafel_b = 10;
        m.Tafel_h = 6;
        m.waende = {wand(0, 0, 10, 0, 1), wand(0, 6, 10, 6, 2), wand(1.5, 0, 1.5, 6, 3), wand(7, 0, 7, 6, 4)};
        m.last_verteilung = f.mode;
        m.lasten = {last(2.0, 1)};
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
        m.cal_feld_korrektur(m.felder_x);
        const std::string t = geschrieben([&](FILE *d) { Print_Wandkraefte(d, m); });
        EXPECT_TRUE(enthaelt(t, f.zeile1)) << f.mode << t;
        EXPECT_TRUE(enthaelt(t, f.zeile2)) << f.mode;
    }
}

TEST(DruckWandkraefte, TextCellsWiderThanTheirUsualSlotStayWhole)
{
    // 101 lines number their rows up to "101x"; a wall numbered 123456.
    TARV31_DATA m;
    linien_in_x(m, 101, VERTEILUNG_LAENGEN);
    m.waende = {wand(0, 0, 10, 0, 123456)};
    m.waende[0].kraefte = {WANDKRAEFTE()};
    const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "\n  123456 "));
    EXPECT_TRUE(enthaelt(t, "\n  101x  "));
    EXPECT_TRUE(enthaelt(t, "\n  -     100x     ---"));
}

TEST(DruckWandkraefte, WallsAcrossTheLoadOnlyWhereTorsionIsShared)
{
    // A wall along y under a load in x; without an oblique wall its design
    // force across the load is its torsion share.
    TARV31_DATA m;
    m.lasten = {last(1.0, 0)};
    m.waende = {wand(0, 0, 0, 6, 4)};
    WANDKRAEFTE F;
    F.F_y_dMx = F.F_vyd = 0.25;
    m.waende[0].kraefte = {F};
    m.last_verteilung = VERTEILUNG_EINFELD;
    m.druck_i[1] = 1;
    std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_FALSE(enthaelt(t, "F╬\\y,úMx╬r"));
    EXPECT_FALSE(enthaelt(t, "0.250"));
    // Torsion shared out and the detailed report on: one row, the torsion
    // share and beside it the wall's design force in a column of its own
    // direction, headed for y beside the design forces in x.
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "╬rF╬\\v,x,d╬r  ╬rF╬\\v,y,d╬r \n"));
    EXPECT_TRUE(enthaelt(t, "\n  4       ---     ---     ---     ---     ---   0.250     ---   0.250\n#END"));
    // A wall along x under a load in y: its force in x under "F_v,x,d".
    m.lasten = {last(1.0, 1)};
    m.waende = {wand(0, 0, 10, 0, 1)};
    F = WANDKRAEFTE();
    F.F_x_dMy = F.F_vxd = -0.125;
    m.waende[0].kraefte = {F};
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "╬rF╬\\v,y,d╬r  ╬rF╬\\v,x,d╬r \n"));
    EXPECT_TRUE(enthaelt(t, "\n  1       ---     ---     ---     ---     ---  -0.125     ---  -0.125\n#END"));
    m.lasten = {last(1.0, 0)};
    m.waende = {wand(0, 0, 0, 6, 4)};
    F = WANDKRAEFTE();
    F.F_y_dMx = F.F_vyd = 0.25;
    m.waende[0].kraefte = {F};
    // Without the detailed report the torsion share alone.
    m.druck_i[1] = 0;
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_FALSE(enthaelt(t, "---   0.250\n"));
    EXPECT_TRUE(enthaelt(t, "  4       ---     ---     ---     ---     ---   0.250     ---\n"));
}

TEST(DruckWandkraefte, StiffnessModelShowsTheWeightsUsed)
{
    // Shares by stiffness: the wall's weight is its stiffness k, not its length.
    TARV31_DATA m;
    m.lasten = {last(1.0, 0)};
    m.waende = {wand(0, 0, 10, 0, 1)};
    m.waende[0].c = 2500.5;
    m.waende[0].kraefte = {WANDKRAEFTE()};
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "l╬\\x╬r"));
    EXPECT_TRUE(enthaelt(t, "\n  1    10.000   0.000"));
    m.last_verteilung = VERTEILUNG_STEIFIGKEITEN;
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_FALSE(enthaelt(t, "l╬\\x╬r"));
    EXPECT_TRUE(enthaelt(t, "k╬\\x╬r"));
    EXPECT_TRUE(enthaelt(t, "kN/m"));
    EXPECT_TRUE(enthaelt(t, "\n  1     2500.50   0.000"));
}

TEST(DruckErgebnisse, BucklingValuesBesideKc)
{
    // Ribs in x: a load in x is carried by the chords, one in y by the edge
    // ribs. Only the chords are checked for buckling here.
    TARV31_DATA m;
    ein_lastfall(m, 0.5);
    m.lasten = {last(1.0, 0), last(1.0, 1)};
    m.Ausrichtung_Rippen = AUSRICHTUNG_X;
    m.nw_scheibe.resize(2);
    m.nw_gurte.resize(2);
    for (NW_Gurt &g : m.nw_gurte) {
        g.l_knick = 2.0;
        g.i = 57.8;
        g.lambda = 34.6;
        g.lambda_rel_c = 0.587;
        g.beta_c = 0.2;
        g.E = 7400;
        g.k_c = 0.914;
    }
    EXPECT_FALSE(enthaelt(geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); }), "Knicknachweis (Ersatzstab"));
    m.knick_gurt = 1;
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "Knicknachweis (Ersatzstabverfahren):"));
    EXPECT_TRUE(enthaelt(t, "┼╬\\rel,c╬r"));
    EXPECT_TRUE(enthaelt(t, "╗╬\\c╬r"));
    EXPECT_TRUE(enthaelt(t, "E╬\\0,05╬r"));
    EXPECT_TRUE(enthaelt(t, "  1     2.000   57.80   34.60   0.587    0.20     7400   0.914\n"));
    // The load in y goes to the edge ribs, which are not checked for buckling.
    EXPECT_FALSE(enthaelt(t, "\n  2     2.000"));
}

TEST(DruckTexte, NamesOfTheDocument)
{
    auto u = [](const char *cp850) { return utf8(cp850); };
    EXPECT_EQ(u(Give_NKL_NameString(2)), "NKL 2");
    EXPECT_EQ(u(Give_NKL_NameString(4)), "undefiniert");
    EXPECT_EQ(u(Give_BPL_NameString(5)), "Gipskarton");
    EXPECT_EQ(u(Give_BPL_NameString(9)), "nicht definiertes Material");
    EXPECT_EQ(u(Give_Kategorie_NameString(0)), "Wohn-, Büroräume");
    EXPECT_EQ(u(Give_Kategorie_NameString(4)), "Schneelast über 1000 m +NN");
    EXPECT_EQ(u(Give_Nachweis_Scheibe_NameString(2)), "Beulen");
    EXPECT_EQ(u(Give_Nachweis_Scheibe_NameString(3)), "unbekannt");
    EXPECT_EQ(u(Give_kled_NameString(0)), "ständig");
    EXPECT_EQ(u(Give_kled_NameString(5)), "kurz/sehr kurz");
    EXPECT_EQ(u(Give_kled_NameString(6)), "nicht definiert");
    EXPECT_EQ(u(Give_kled_NameString(-1)), "nicht definiert");
}

TEST(DruckWandkraefte, SingleSpanShowsItsOwnModelAndAddsUpToTheLoad)
{
    // The simplified method (EN 1995-1-1 9.2.3.2): a 12 m x 8 m plate
    // spanning as single spans between the lines of walls along y at x = 0,
    // 6 and 12 m; the line at x = 6 holds walls 5 (4 m) and 7 (3 m), wall 6
    // is oblique. Load in y w = 3.4 kN/m, uniform:
    //   F_y = w b = 3.4 * 12 = 40.8 kN;
    //   strips 6 m: support forces 3.4 * 6 / 2 = 10.2 kN each side, so
    //   A_1 = 10.2, A_2 = 20.4, A_3 = 10.2 kN (sum 40.8);
    //   A_2 shared by length: wall 5 20.4 * 4 / 7 = 11.657, wall 7
    //   20.4 * 3 / 7 = 8.743 kN; walls 4 and 2 10.2 kN each (sum 40.8);
    //   M_max = w s² / 8 = 3.4 * 36 / 8 = 15.3 kNm at 3 m.
    // Load in x w = 1.2 kN/m over h = 8 m: F_x = 9.6 kN, the lines y = 0 and
    // 8 take 4.8 kN each.
    dokumenttest::Position pos;
    TARV31_DATA m;
    m.Tafel_b = 12;
    m.Tafel_h = 8;
    m.waende = {wand(0, 0, 12, 0, 1), wand(12, 0, 12, 8, 2), wand(0, 8, 12, 8, 3), wand(0, 0, 0, 8, 4),
                wand(6, 0, 6, 4, 5), wand(8, 0, 12, 3, 6), wand(6, 5, 6, 8, 7)};
    m.last_verteilung = VERTEILUNG_EINFELD;
    m.lasten = {last(3.4, 1), last(1.2, 0)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    m.cal_feld_korrektur(m.felder_x);
    m.cal_feld_korrektur(m.felder_y);
    const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    const char *const zeilen[] = {
        // The model in place of the centre of the weights, which it has no use for.
        " Einfeldträger zwischen den Wandachsen: die Auflagerkraft A einer Achse teilen ihre Wände im Verhältnis "
        "ihrer Längen\n",
        " Wand 6 ist schräg und liegt auf keiner Wandachse: im Einfeldträgermodell trägt sie keine Last\n",
        // The resultant in place of a torsion moment.
        " w╬\\y╬r = 3.40 kN/m, e╬\\x,w╬r = 0.000 m ê w╬\\l,y╬r = 3.40 kN/m, w╬\\r,y╬r = 3.40 kN/m, F╬\\y╬r = "
        "w╬\\y╬r b = 40.800 kN\n",
        // The walls line by line with their parts of A, adding up to F_y.
        "  ╬rNr   ╬rAchse    ╬rl╬\\y╬r      ╬rx╬\\i╬r    ╬rF╬\\v,y,d╬r \n",
        "  4    1y      8.000   0.000  10.200\n"
        "  5    2y      4.000   6.000  11.657\n"
        "  7    2y      3.000   6.000   8.743\n"
        "  2    3y      8.000  12.000  10.200\n"
        "  ▓                           40.800",
        // The line rows' A add up to F_y too.
        "  2y    -     20.400   0.000     ---     ---     ---     ---\n",
        "  -     2y       ---     ---  10.200 -10.200  15.300   3.000\n",
        "  ▓           40.800 ",
        " w╬\\x╬r = 1.20 kN/m, e╬\\y,w╬r = 0.000 m ê w╬\\l,x╬r = 1.20 kN/m, w╬\\r,x╬r = 1.20 kN/m, F╬\\x╬r = "
        "w╬\\x╬r h = 9.600 kN\n",
        "  1    1x     12.000   0.000   4.800\n"
        "  3    2x     12.000   8.000   4.800\n"
        "  ▓                            9.600",
        "  ▓            9.600 ",
    };
    for (const char *z : zeilen)
        EXPECT_TRUE(enthaelt(t, z)) << z;
    // Nothing of the rigid plate: no centre, polar moment, torsion moment,
    // shares or torsion columns.
    for (const char *z : {"x╬\\s╬r", "I╬\\p╬r", "úM", "F╬\\y,wy╬r", "F╬\\x,wx╬r", "x╬\\i╬r-x╬\\s╬r"})
        EXPECT_FALSE(enthaelt(t, z)) << z;
    // Nor the plan's centre of the weights.
    EXPECT_FALSE(enthaelt(geschrieben([&](FILE *f) { Plot_Waende(f, m); }), "«S»"));
}

TEST(DruckWandkraefte, ObliqueWallShowsItsDesignForcesInBothDirections)
{
    // An oblique wall (8, 0) - (12, 3) under a load in y, torsion shared out
    // and the detailed report on: beside its share of the load in y it takes
    // the force M * anteil_tx in x, which stands as its torsion share and as
    // its design force in x on its own row (forces set by hand: F_y,wy 6.12
    // + F_y,dMy 0.193 = F_v,y,d 6.313; F_x,dMy = F_v,x,d = 0.188).
    TARV31_DATA m;
    m.lasten = {last(3.4, 1)};
    m.waende = {wand(8, 0, 12, 3, 6)};
    ASSERT_EQ(m.waende[0].richtung, WAND_SCHRAEG);
    m.x_s = 5.7;
    WANDKRAEFTE F;
    F.F_y_wy = 6.12;
    F.F_y_dMy = 0.193;
    F.F_vyd = 6.313;
    F.F_vxd = F.F_x_dMy = 0.188;
    m.waende[0].kraefte = {F};
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    m.druck_i[1] = 1;
    std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "\n  6     3.000  10.000   4.300   6.120   0.193   0.188   6.313   0.188\n#END"));
    // Without the detailed report there is no column of design forces across
    // the load: the share alone, as for every wall across it.
    m.druck_i[1] = 0;
    t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "\n  6     3.000  10.000   4.300   6.120   0.193   0.188   6.313\n#END"));
}

TEST(DruckErgebnisse, LoadHandedOverInBothDirectionsIsNumberedOnceAndShowsItsResultant)
{
    // The wall and load program hands over a 10 m x 12 m plate of its 10 m x
    // 14 m system and two loads: no. 3 with 30 kN in x at y = 7 m and 20 kN
    // in y at x = 5 m, no. 5 with 6 kN in x at y = 7 m. Each resultant sits
    // in the middle of the system's extent across it, so it is spread
    // uniformly: 30 / 14 = 2.1429 kN/m, of which the plate (y = 0 .. 12 m)
    // carries 2.1429 * 12 = 25.714 kN; 20 / 10 = 2.0 kN/m over the whole
    // 10 m, 20 kN.
    dokumenttest::Position pos;
    ProgramModus.modus = MODUS_MIVE;
    MiveUebergabe uebergabe(10, 14);
    HDATA.ye = 12;
    TARV31_DATA rand;
    randwaende(rand, 10, 12);
    HDATA.waende = QList<Wand>(rand.waende.begin(), rand.waende.end());
    MIVE_LAST l3, l5;
    l3.nr = 3;
    l3.w_x = 30;
    l3.w_y = 20;
    l3.x_last = 5;
    l3.y_last = 7;
    l3.kled = 3;
    snprintf(l3.name, sizeof l3.name, "Wind");
    l5 = l3;
    l5.nr = 5;
    l5.w_x = 6;
    l5.w_y = 0;
    HDATA.lasten = {l3, l5};
    TARV31_DATA m;
    genagelt(m, 0);
    m.convert_MIVE_DATA(-1);
    ASSERT_EQ(m.lasten.size(), 3);
    ASSERT_EQ(m.cal_nachweise(), 0);
    std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });

    // One numbering: the parts of load 3 are 3a (x) and 3b (y) in the wall
    // forces, the chord table with its lever arm lines and the shear check.
    // The loads are uniform and twist nothing: the chords take w h² / 8 in
    // the middle of the strip (2.1429 * 12² / 8 = 38.571 and 0.42857 * 12² /
    // 8 = 7.714 kNm at y = 6), corrected or not the same, and no axial force.
    EXPECT_TRUE(enthaelt(t, "\n  3a    38.571    0.000  M' Feld 1x   6.000  10.000"));
    EXPECT_TRUE(enthaelt(t, "\n  5      7.714    0.000  M' Feld 1x   6.000  10.000"));
    for (const char *lk : {"3a", "3b", "5"}) {
        const std::string kopf = std::string("Lastkombination ") + lk + ": Wind╬r\n";
        const size_t erste = t.find(kopf);
        ASSERT_NE(erste, std::string::npos) << lk;
        EXPECT_NE(t.find(kopf, erste + 1), std::string::npos) << lk;
        EXPECT_TRUE(enthaelt(t, std::string("\n  ") + lk + (lk[1] ? "    " : "     "))) << lk;
        EXPECT_TRUE(enthaelt(t, std::string(" LK ") + lk + ": ")) << lk;
    }
    EXPECT_FALSE(enthaelt(t, "Lastkombination 3:"));
    // The resultant as handed over and its part on the plate, where the load
    // is listed.
    EXPECT_TRUE(enthaelt(t, " aus MIVE: W╬\\x╬r = 30.000 kN bei y = 7.000 m, als Trapezlast über die "
                            "Systemausdehnung y = 0.000 bis 14.000 m\n"
                            "#END_OF_TEXT"));
    EXPECT_TRUE(enthaelt(t, " davon auf der Platte (y = 0.000 bis 12.000 m): w╬\\x╬r h = 2.1429 kN/m x 12.000 m = "
                            "25.714 kN\n"));
    EXPECT_TRUE(enthaelt(t, " aus MIVE: W╬\\y╬r = 20.000 kN bei x = 5.000 m, als Trapezlast über die "
                            "Systemausdehnung x = 0.000 bis 10.000 m\n"));
    EXPECT_TRUE(enthaelt(t, " davon auf der Platte (x = 0.000 bis 10.000 m): w╬\\y╬r b = 2.0000 kN/m x 10.000 m = "
                            "20.000 kN\n"));

    // Numbers that would not tell the load cases apart, loads changed by the
    // user, or an interactive run: running numbers, and the loads are the
    // position's own.
    const struct {
        int modus, lock, nr_5;
        std::vector<std::string> namen;
    } faelle[] = {
        {MODUS_MIVE, 1, 5, {"3a", "3b", "5"}},
        {MODUS_MIVE, 1, 3, {"1", "2", "3"}},
        {MODUS_MIVE, 0, 5, {"1", "2", "3"}},
        {MODUS_INTERAKTIV, 1, 5, {"1", "2", "3"}},
    };
    for (const auto &f : faelle) {
        ProgramModus.modus = f.modus;
        m.lock_lasten = f.lock;
        m.lasten[2].nr = f.nr_5;
        EXPECT_EQ(druck_lastnamen(m), f.namen) << f.modus << f.lock << f.nr_5;
        EXPECT_EQ(druck_lastnamen(m, 4).back(), "4");
    }
    t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    EXPECT_TRUE(enthaelt(t, "Lastkombination 2: Wind╬r\n"));
    EXPECT_FALSE(enthaelt(t, "aus MIVE"));
}

TEST(DruckErgebnisse, ChordTableNamesTheMomentItTook)
{
    // 10 x 6 m plate, walls along x on both long edges, walls along y (6 m)
    // at x = 1.5 and 7; load in y w = 2 kN/m (F = 20 kN).
    //   Single span (EN 1995-1-1 9.2.3.2): cantilevers 1.5 m and 3 m give
    //   -2 * 1.5² / 2 = -2.25 and -2 * 3² / 2 = -9.0 kNm at the lines, the
    //   strip of 5.5 m 2 * 5.5² / 8 = 7.5625 kNm: M_max,d = 9.000 kNm, the
    //   primed moment at line 2y.
    //   Wall lengths with eccentricity: F_vyd = 10 - 15 * 6 * 2.75 / 270.75
    //   = 9.08587 kN at x = 1.5 (see the strip rows above), V_l = 9.08587 -
    //   2 * 1.5 = 6.08587 kN. The walls along x take the torsion as the couple
    //   -0.99723 kNm per metre over the whole span, so the lines carry -3.746
    //   and -6.008 kNm; in strip 1y dM/dx = 6.08587 - 0.99723 - 2 t vanishes at
    //   t = 2.5443 m, M = -3.7458 + 5.08864 t - t² = 2.728 kNm; beyond x = 7
    //   M rises from -6.008 to 0.249 kNm and falls to 0 at the edge. The
    //   walls along x take equal and opposite forces over the whole span:
    //   no axial force anywhere. M_max,d = 6.008 kNm, the moment at line 2y
    //   (x = 7), walked from either end alike.
    Deutschland nad;
    const struct {
        int modus;
        const char *zeile, *legende;
    } faelle[] = {
        {VERTEILUNG_EINFELD, "\n  1      9.000  M' 2y ",
         " M╬\\max,d╬r aus den Feldtabellen der Wandkräfte: M' an der Achse"},
        {VERTEILUNG_LAENGEN_EXZ, "\n  1      6.008    0.000  M' 2y   7.000 ",
         " F╬\\c,d╬r = M╬\\max,d╬r / h╬\\eff╬r + |N╬\\d╬r| / 2 an der Stelle (bei)"},
    };
    for (const auto &f : faelle) {
        TARV31_DATA m;
        m.Tafel_b = 10;
        m.Tafel_h = 6;
        m.Tafel_b_eff = m.Tafel_h_eff = 6;
        m.waende = {wand(0, 0, 10, 0, 1), wand(0, 6, 10, 6, 2), wand(1.5, 0, 1.5, 6, 3), wand(7, 0, 7, 6, 4)};
        genagelt(m, 0);
        m.last_verteilung = f.modus;
        m.lasten = {last(2.0, 1)};
        ASSERT_EQ(m.cal_nachweise(), 0) << f.modus;
        const std::string t = geschrieben([&](FILE *d) { m.Print_Ergebnisse(d); });
        EXPECT_TRUE(enthaelt(t, f.zeile)) << f.modus;
        EXPECT_TRUE(enthaelt(t, f.legende)) << f.modus;
    }
}

TEST(DruckWandkraefte, ModelWithoutTheGeometricEccentricityShowsWhatItLeavesOut)
{
    // 14 x 6 m, walls along y at x = 0 (on the plate's edge) and x = 10,
    // walls along x on both long edges; wall lengths without the geometric
    // eccentricity; load in y 1.0 kN/m, e = 0.
    //   The walls along y weigh 6 each: x_s = 5.0, 2 m left of the middle;
    //   the model leaves that out, so the load twists nothing and the walls
    //   take 7 kN each.
    //   Walked from x = 0: V = 7 | 7 - 10 = -3 | +7 = 4 | 4 - 4 = 0; M(10) =
    //   7 * 10 - 10² / 2 = 20, M(14) = 20 + 4 * 4 - 4² / 2 = 28 kNm: the
    //   remainder R = 28 (the moment 14 * 2 the walls do not take).
    //   At the line x = 0, on the edge where the plate ends free, M = 0 (the
    //   walk from the far edge brings -28 there, the remainder alone); at
    //   x = 10 the larger of 20 and 20 - 28 = -8: 20.
    TARV31_DATA m;
    m.Tafel_b = 14;
    m.Tafel_h = 6;
    m.waende = {wand(0, 0, 14, 0, 1), wand(0, 6, 14, 6, 2), wand(0, 0, 0, 6, 3), wand(10, 0, 10, 6, 4)};
    m.last_verteilung = VERTEILUNG_LAENGEN;
    m.lasten = {last(1.0, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    m.cal_feld_korrektur(m.felder_x);
    m.cal_feld_korrektur(m.felder_y);
    const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "e╬\\x,s╬r = -2.000 m, e╬\\y,s╬r = 0.000 m (Exzentrizität der Wände, im Modell ohne "
                            "geometrische Exzentrizität nicht angesetzt)"));
    EXPECT_TRUE(enthaelt(t, "  1y    -      7.000   0.000   0.000     ---"));
    EXPECT_TRUE(enthaelt(t, "  2y    -      7.000  20.000   0.000     ---"));
    EXPECT_TRUE(enthaelt(t, "|M╬\\R╬r| = 28.000 kNm"));
}

TEST(DruckWandkraefte, WallsJustOutOfLineStandOnTheEdgeAndTakeNothingAcrossTheirAxis)
{
    // The example's plate 12 x 8 m with walls 9 mm out of line, within the
    // 10 mm within which a wall counts as along x or y: each acts along that
    // axis alone. Walls along y (0,0)-(0.009,8) and (12,0)-(11.991,8), along
    // x (0,0)-(12,0.009) and (0,8)-(12,7.991); load in y 3.4 kN/m, F = 40.8
    // kN. The walls along x take nothing of it, so the lines' A add up to
    // 40.8 kN (20.4 each, the plate symmetric). The lines stand 4.5 mm from
    // the edges: on them, no strip of their own between line and edge.
    TARV31_DATA m;
    m.Tafel_b = 12;
    m.Tafel_h = 8;
    m.waende = {wand(0, 0, 0.009, 8, 1), wand(12, 0, 11.991, 8, 2), wand(0, 0, 12, 0.009, 3),
                wand(0, 8, 12, 7.991, 4)};
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    m.lasten = {last(3.4, 1)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    m.cal_feld_korrektur(m.felder_x);
    m.cal_feld_korrektur(m.felder_y);
    for (int i : {2, 3})
        EXPECT_EQ(m.waende[i].kraefte[0].F_vyd, 0.0) << i;
    const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, "  1y    -     20.400"));
    EXPECT_TRUE(enthaelt(t, "  2y    -     20.400"));
    EXPECT_TRUE(enthaelt(t, "  ▓           40.800 "));
    EXPECT_FALSE(enthaelt(t, "  -     0y"));
    EXPECT_FALSE(enthaelt(t, "  -     2y"));
    EXPECT_FALSE(enthaelt(t, "Feld 0y"));
}

TEST(DruckWandkraefte, ShearLargestInsideAStripIsNamed)
{
    // 10 x 6 m, walls along y (6 m) at x = 0, 10/3 and 10, along x on both
    // long edges; load in y 1.0 kN/m with e = 2.5 m, beyond b / 6: the
    // trapezoid runs from 1.0 (1 - 6 * 2.5 / 10) = -0.5 to 2.5 kN/m, q =
    // -0.5 + 0.3 x, F = 10 kN at x = 7.5.
    //   Wall lengths with the geometric eccentricity: x_s = 4.4444, the
    //   load turns the plate with 10 (7.5 - 4.4444) = 30.556 kNm, I_p = 6
    //   (4.4444² + 1.1111² + 5.5556²) + 2 * 10 * 3² = 491.11: the wall at x
    //   = 0 takes 10 / 3 - 30.556 * 6 * 4.4444 / 491.11 = 1.674 kN.
    //   In strip 1 V = 1.674 + 0.5 x - 0.15 x²: 1.674 just after the line,
    //   1.674 + 1.667 - 1.667 = 1.674 at x = 10/3, and 1.674 + 0.417 =
    //   2.091 kN at x = 5/3, where the load changes its sign. The sheathing
    //   takes that from inside the strip; the document names it.
    TARV31_DATA m;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.waende = {wand(0, 0, 10, 0, 1), wand(0, 6, 10, 6, 2), wand(0, 0, 0, 6, 3), wand(10.0 / 3.0, 0, 10.0 / 3.0, 6, 4),
                wand(10, 0, 10, 6, 5)};
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    m.lasten = {last(1.0, 1, 2.5)};
    ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0);
    m.cal_feld_korrektur(m.felder_x);
    m.cal_feld_korrektur(m.felder_y);
    ASSERT_EQ(m.felder_x.size(), 3);
    const Schnitt_Feld_erg &r = m.felder_x[0].erg[0];
    EXPECT_NEAR(r.V_l, 1.674, 5e-4);
    EXPECT_NEAR(r.V_r, 1.674, 5e-4);
    EXPECT_NEAR(r.V_max, 2.091, 5e-4);
    const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    EXPECT_TRUE(enthaelt(t, " Feld 1y: größte Querkraft im Feld |V| = 2.091 kN (Vorzeichenwechsel der Last)\n"));
    EXPECT_FALSE(enthaelt(t, " Feld 2y: größte Querkraft"));
}

// A wall 0.4 mm beyond the plate's edge (within the alignment tolerance)
// puts a coordinate at -0.0004 m: it printed as -0.000, in the reason of
// walls that cannot hold the plate (results page and document) and in the
// centre of the wall forces. It reads 0.000, along x and turned along y.
TEST(DruckWandkraefte, ACoordinateThatRoundsToZeroPrintsWithoutAMinus)
{
    const double d = -0.0004;
    for (const bool gedreht : {false, true}) {
        // (x, y), or (y, x) turned.
        const auto w = [&](double xa, double ya, double xe, double ye) {
            return gedreht ? wand(ya, xa, ye, xe) : wand(xa, ya, xe, ye);
        };
        const char *fall = gedreht ? "gedreht" : "in x";
        // The lines of action x = 0, y = d and y = d + 2 x / 3 meet in (0, d).
        TARV31_DATA m;
        m.Tafel_b = m.Tafel_h = 10;
        m.waende = {w(0, 0, 0, 6), w(0, d, 6, d), w(3, 2 + d, 6, 4 + d)};
        ASSERT_EQ(m.cal_para_waende(VERTEILUNG_LAENGEN_EXZ), 3) << fall;
        EXPECT_TRUE(m.mechanismus.contains(QString::fromUtf8("schneiden sich im Punkt (0.000; 0.000) m")))
            << fall << ": " << m.mechanismus.toStdString();
        // A wall along x at y = d and two along y at x = 0 and 10: the load
        // in x turns nothing about its line, y_s = d; x_s = 5.
        m.waende = {w(0, d, 10, d), w(0, 0, 0, 6), w(10, 0, 10, 6)};
        m.lasten = {last(1.0, gedreht ? 1 : 0)};
        m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
        ASSERT_EQ(m.cal_wandscheibenkraefte_III(), 0) << fall;
        EXPECT_NEAR(gedreht ? m.x_s : m.y_s, d, 1e-12) << fall;
        const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
        EXPECT_TRUE(enthaelt(t, gedreht ? "x╬\\s╬r = 0.000 m, y╬\\s╬r = 5.000 m,"
                                        : "x╬\\s╬r = 5.000 m, y╬\\s╬r = 0.000 m,"))
            << fall << ": " << t;
        EXPECT_FALSE(enthaelt(t, "-0.000")) << fall;
    }
}
