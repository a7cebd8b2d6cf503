// The input chapter of the calculation document: which sheathing and
// fastener sections appear, a user-defined material with its tables, the
// fastener lines by type, the picture block, free plate edges and the load
// introduction hints at their limits, and the wall table by start mode.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad_set.h"
#include "dokument.h"

using namespace modelltest;
using dokumenttest::enthaelt;
using dokumenttest::geschrieben;
using dokumenttest::utf8;

namespace {

class DruckEingabe : public ::testing::Test {
protected:
    // The chapter of a model as UTF-8 text.
    std::string kapitel() { return kapitel(m); }
    std::string kapitel(TARV31_DATA &modell)
    {
        return geschrieben([&](FILE *f) { EXPECT_EQ(modell.Print_Eingabedaten(f), 0); });
    }
    dokumenttest::Position pos;
    TARV31_DATA m;
};

} // namespace

TEST_F(DruckEingabe, SectionsOfTheActiveSidesOnly)
{
    std::string t = kapitel();
    EXPECT_FALSE(enthaelt(t, "Beplankung"));
    EXPECT_FALSE(enthaelt(t, "Verbindungsmittel"));
    EXPECT_TRUE(enthaelt(t, "╬@1.3. Plattenränder"));

    genagelt(m, 1);
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, "╬@1.3. Beplankung unten╬r"));
    EXPECT_TRUE(enthaelt(t, "╬@1.4. Verbindungsmittel unten╬r"));
    EXPECT_FALSE(enthaelt(t, "oben"));

    // Both sides: the two sheathing sections before the two fastener sections.
    genagelt(m, 0);
    t = kapitel();
    EXPECT_LT(t.find("Beplankung oben"), t.find("Beplankung unten"));
    EXPECT_LT(t.find("Beplankung unten"), t.find("Verbindungsmittel oben"));
    EXPECT_LT(t.find("Verbindungsmittel oben"), t.find("Verbindungsmittel unten"));
    // The document opens with the page layout and the title block.
    EXPECT_EQ(t.rfind("#~GRFT setFlags 0x380\n#~GRFT setLayout 0x1013\n#CONTENTS\n Decke über EG \n", 0), 0u);
}

TEST_F(DruckEingabe, UserDefinedMaterialWithItsParameters)
{
    genagelt(m, 0);
    m.bpl_typ[0] = -999;
    MATFREI_DATA &mf = m.matfrei[0];
    mf.typ = 9;
    // A name in the system's 8-bit code page with a per-cent sign.
    Matfrei_SetName(&mf, "Platte 50%% \xFC");
    mf.rho_k = 480;
    mf.Emean[0] = 4930, mf.Emean[1] = 1980, mf.Emean[2] = 3800, mf.Emean[3] = 3000;
    mf.Gmean[2] = 1080;
    mf.fmk[0] = 18, mf.ftk[2] = 9.9, mf.fck[3] = 15.8, mf.fvk[1] = 1.0;
    mf.kmod[0][0] = 0.4, mf.kmod[1][4] = 0.8, mf.kmod[2][2] = 0.45;
    mf.kdef[0] = 1.5, mf.kdef[2] = 2.25;
    mf.fhak_frei = 1;
    mf.fhak_f = 65, mf.fhak_exp_d = -0.7, mf.fhak_exp_t = 0.1, mf.fhak_exp_rho = 0;
    const std::string t = kapitel();
    EXPECT_TRUE(enthaelt(t, " Platte 50%% ü (benutzerdefiniert) mit ╦╬\\k╬r = 480 kg/m╬/3╬r, NKL 1, "));
    EXPECT_TRUE(enthaelt(t, "╬@1.4. Benutzerdefinierte Parameter nicht definiertes Material Platte 50%% ü╬r"));
    EXPECT_TRUE(enthaelt(t, " Steifigkeitskennwerte [N/mm╬/2╬r]\n"));
    // Plate action E: 4930 parallel, 1980 perpendicular; diaphragm action G 1080.
    EXPECT_TRUE(enthaelt(t, "  E-Modul E╬\\mean╬r              4930       1980"));
    EXPECT_TRUE(enthaelt(t, "  Schubmodul G╬\\mean╬r           1080          0"));
    EXPECT_TRUE(enthaelt(t, "  Biegung f╬\\m,k╬r              18.00       0.00"));
    EXPECT_TRUE(enthaelt(t, "  Schub f╬\\v,k╬r                 0.00       1.00"));
    EXPECT_TRUE(enthaelt(t, "  Zug f╬\\c,k╬r                   9.90       0.00"));
    EXPECT_TRUE(enthaelt(t, "  Druck f╬\\c,k╬r                 0.00      15.80"));
    // k_mod by service class across, load-duration class down.
    EXPECT_TRUE(enthaelt(t, "  ständig                    0.40       0.00       0.00"));
    EXPECT_TRUE(enthaelt(t, "  mittel                     0.00       0.00       0.45"));
    EXPECT_TRUE(enthaelt(t, "  sehr kurz                  0.00       0.80       0.00"));
    EXPECT_TRUE(enthaelt(t, "  k╬\\def╬r                       1.50       0.00       2.25"));
    EXPECT_TRUE(enthaelt(t, "f╬\\h,k╬r = 65.00 d╬/(-0.70)╬r t╬/(0.10)╬r ╦╬/(0.00)╬r\n"));
}

TEST_F(DruckEingabe, FastenerLinesByType)
{
    struct Fall {
        std::function<void(TARV31_DATA &)> setzen;
        std::string zeilen;
    } faelle[] = {
        {[](TARV31_DATA &p) { p.vm_fasersaettigung[0] = 1; },
         " Nagel, 3.1 x 80.0 mm, d╬\\k╬r = 12.0 mm, nicht vorgebohrt, Bauholz mit Fasersättigung\n"},
        {[](TARV31_DATA &p) {
             p.vm_typ[0] = 16;
             p.vm_vorgebohrt[0] = 1;
             p.vm_option_b[0] = 1;
         },
         " Sondernagel 1A, 3.1 x 80.0 mm, d╬\\k╬r = 12.0 mm, l╬\\ef╬r = 50.0 mm, vorgebohrt\n"
         "@ Vorgebohrt mit Bohrlochdurchmesser ¾ Kerndurchmesser\n"},
        {[](TARV31_DATA &p) {
             p.vm_typ[0] = 1;
             p.vm_d[0] = 1.53;
             p.vm_geharzt[0] = 1;
         },
         " Klammer, 1.53 x 80 mm, br = 12.0 mm , geharzt\n"},
        {[](TARV31_DATA &p) {
             p.vm_typ[0] = 2;
             p.vm_unterleg[0] = 1;
         },
         // Under EN the smooth shank, 80 - 50 - 15 = 15 mm >= 4 d = 12.4 mm in
         // the rib, is what bears (EN 1995-1-1 8.7.1(3)).
         " Schraube 1A, 3.1 x 80 mm, d╬\\k╬r = 12.0 mm, Gewindelänge l╬\\g╬r = 50.0 mm, nicht vorgebohrt\n"
         "@ d╬\\ef╬r = d = 3.10 mm (glatter Schaft 15.0 mm ‗ 4 d = 12.4 mm im Bauteil mit der Spitze, DIN EN "
         "1995-1-1, 8.7.1)\n@ Unterlegscheibe d = 30 mm\n"},
        {[](TARV31_DATA &p) {
             p.vm_typ[0] = 13;
             p.vm_stahl[0] = 1;
             p.vm_fichte_tanne_kiefer = 1;
         },
         " SPAX Senkkopf Vollgewinde, 3.1 x 80.0 mm, d╬\\k╬r = 12.0 mm\n"
         "@ aus rostfreiem Stahl, nicht vorgebohrt\n@ Verwendung der Holzarten: Fichte, Tanne oder Kiefer\n"
         "@ Vereinfachter Nachweis nach NA.8.2.4, ETA-12/0114, Abstand"},
        {[](TARV31_DATA &p) {
             p.vm_typ[0] = 15;
             p.vm_d[0] = 8;
             p.vm_l[0] = 200;
             p.vm_douglasie = 1;
             p.vm_unterleg[0] = 1;
             p.vm_unterleg_art[0] = 1;
         },
         " ASSY-plus VG Senkfräst.kopf, 8 x 200 mm, d╬\\k╬r = 12.0 mm, Douglasie\n@ aus Kohlenstoffstahl, nicht "
         "vorgebohrt\n@ gepresste Unterlegscheibe d = 30 mm\n"},
        // A washer of 1 mm or less is none; other ASSY types name no washer.
        {[](TARV31_DATA &p) {
             p.vm_typ[0] = 43;
             p.vm_unterleg[0] = 1;
         },
         "@ aus Kohlenstoffstahl, nicht vorgebohrt\n@ Vereinfachter Nachweis"},
        // A method outside the three known ones leaves the spacing part alone.
        {[](TARV31_DATA &p) {
             p.vm_verfahren[0] = 3;
             p.vm_reihig[0] = 1;
             p.vm_fvrk_erhoehen[0] = 1;
         },
         "@ , Abstand a╬\\v╬r = 75 mm, 2-reihig\n@ F╬\\v,Rk╬r wird gemäß DIN EN 1995, 8.2.2(2) erhöht\n"},
        {[](TARV31_DATA &p) { p.vm_verfahren[0] = 2; }, "@ Bemessungswerte-Verfahren, Abstand"},
    };
    for (const Fall &f : faelle) {
        TARV31_DATA n;
        genagelt(n, 0);
        f.setzen(n);
        const std::string t = kapitel(n);
        // The lines of the fastener section, each marked where a paragraph begins.
        const size_t a = t.find("Verbindungsmittel oben╬r"), e = t.find("Plattenränder");
        std::string zeilen;
        for (size_t p = t.find("-1\n ", a); p != std::string::npos && p < e; p = t.find("-1\n ", p + 1))
            zeilen += "@" + t.substr(p + 3, t.find('\n', p + 3) - p - 2);
        EXPECT_TRUE(enthaelt(zeilen, "@" + f.zeilen.substr(f.zeilen[0] == '@' ? 1 : 0))) << zeilen;
    }
}

TEST_F(DruckEingabe, AWoodScrewShowsTheDiameterItIsDesignedWith)
{
    // The thread length is named for what it is; the d_ef line gives the
    // depth of the smooth shank in the rib against 4 d (EN 1995-1-1
    // 8.7.1(3), (4)): shank = l - l_g - t (the screw at 90 degrees).
    const struct {
        double d, d1, l, l_g;
        const char *beschreibung, *d_ef;
    } faelle[] = {
        // 5 x 120, thread 57 mm, 15 mm board: 120 - 57 - 15 = 48 mm >= 20 mm,
        // the smooth shank bears, d_ef = d = 5 mm.
        {5, 3.2, 120, 57, " Schraube 1A, 5.0 x 120 mm, d╬\\k╬r = 12.0 mm, Gewindelänge l╬\\g╬r = 57.0 mm, nicht "
                          "vorgebohrt\n",
         " d╬\\ef╬r = d = 5.00 mm (glatter Schaft 48.0 mm ‗ 4 d = 20.0 mm im Bauteil mit der Spitze, DIN EN "
         "1995-1-1, 8.7.1)\n"},
        // 8 x 100, thread 60 mm, core 5.6 mm: 100 - 60 - 15 = 25 mm < 32 mm,
        // the thread bears, d_ef = 1.1 x 5.6 = 6.16 mm.
        {8, 5.6, 100, 60, " Schraube 1A, 8.0 x 100 mm, d╬\\k╬r = 12.0 mm, Gewindelänge l╬\\g╬r = 60.0 mm, nicht "
                          "vorgebohrt\n",
         " d╬\\ef╬r = min(1.1 d╬\\1╬r; d) = min(1.1 x 5.60; 8.00) = 6.16 mm (glatter Schaft 25.0 mm < 4 d = 32.0 mm "
         "im Bauteil mit der Spitze, Gewinde trägt, DIN EN 1995-1-1, 8.7.1)\n"},
        // 8 x 70, thread 60 mm: 70 - 60 = 10 mm of shank end inside the
        // board, the rib holds thread alone.
        {8, 5.6, 70, 60, nullptr,
         " d╬\\ef╬r = min(1.1 d╬\\1╬r; d) = min(1.1 x 5.60; 8.00) = 6.16 mm (kein glatter Schaft im Bauteil mit der "
         "Spitze, Gewinde trägt, DIN EN 1995-1-1, 8.7.1)\n"},
    };
    genagelt(m, 0);
    m.vm_typ[0] = 2;
    m.RandRippe_h = 200;
    for (const auto &f : faelle) {
        m.vm_d[0] = f.d;
        m.vm_d1[0] = f.d1;
        m.vm_l[0] = f.l;
        m.vm_lef[0] = f.l_g;
        const std::string t = kapitel();
        if (f.beschreibung) {
            EXPECT_TRUE(enthaelt(t, f.beschreibung)) << f.l;
        }
        EXPECT_TRUE(enthaelt(t, f.d_ef)) << f.l;
        EXPECT_FALSE(enthaelt(t, "Gewindeteil"));
        EXPECT_FALSE(enthaelt(t, "l╬\\ef╬r"));
    }
    // Without an EC5 block (DIN 1052) the nominal d with the thread's yield
    // moment at half, as designed there.
    EC5_PARAMS *ec5 = NAD_EC5_PARAMS;
    NAD_EC5_PARAMS = nullptr;
    const std::string t = kapitel();
    NAD_EC5_PARAMS = ec5;
    EXPECT_TRUE(enthaelt(t, " Schraube 1A, 8.0 x 70 mm, d╬\\k╬r = 12.0 mm, Gewindelänge l╬\\g╬r = 60.0 mm, nicht "
                            "vorgebohrt, M╬\\yk╬r im Gewindeteil auf 50% abgem.\n"));
    EXPECT_FALSE(enthaelt(t, "d╬\\ef╬r"));
}

TEST_F(DruckEingabe, PictureBlockOnlyFromItsMinimumSize)
{
    genagelt(m, 0);
    m.druck_i[2] = 1;
    const std::string block = "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1.000000 0 0.500000\n27 0 0.500000 DECKE_01o.ocm\n-1\n";
    struct Fall {
        double b, h;
        const char *name;
        bool block;
    } faelle[] = {{1.0, 0.5, "DECKE_01o.bmp", true},
                  {0.99, 0.5, "DECKE_01o.bmp", false},
                  {1.0, 0.49, "DECKE_01o.bmp", false},
                  {1.0, 0.5, "", false}};
    for (const Fall &f : faelle) {
        m.druck_d[2] = f.b;
        m.druck_d[3] = f.h;
        snprintf(PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, "%s", f.name);
        EXPECT_EQ(enthaelt(kapitel(), f.block ? block : "#SHOWGRAFIC"), f.block) << f.b << " " << f.h;
    }
    m.druck_i[2] = 0;
    snprintf(PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, "DECKE_01o.bmp");
    EXPECT_FALSE(enthaelt(kapitel(), "#SHOWGRAFIC"));
}

TEST_F(DruckEingabe, PlateEdgesAndLoadIntroductionAtTheirLimits)
{
    m.na9_freie_raender = 1;
    m.Tafel_b = m.Tafel_h = 12.5;
    std::string t = kapitel();
    EXPECT_TRUE(enthaelt(t, "a╬\\r╬r = 0.625 m versetzt anzuordnen\n"));
    EXPECT_FALSE(enthaelt(t, "maximal drei Plattenreihen"));
    m.Tafel_h = 12.51;
    EXPECT_TRUE(enthaelt(kapitel(), " - Es sind maximal drei Plattenreihen (d.h. 2 freie Stöße) zulässig\n"));
    EXPECT_FALSE(enthaelt(kapitel(), "Widerspruch"));
    // Edges connected all round contradict free edges: said, and the safe
    // factor named.
    m.randverbund = 1;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, " ╬bWiderspruch: freie Plattenränder (NA.9) und allseitig schubsteif verbundene "
                            "Plattenränder schließen sich aus╬r\n"));
    EXPECT_TRUE(enthaelt(t, " gerechnet wird mit freien Plattenrändern, k╬\\v1╬r = 0.66\n"));
    m.na9_freie_raender = 0;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, " Keine freien Plattenränder\n"));
    EXPECT_FALSE(enthaelt(t, "Widerspruch"));

    // b = 10, h = 6. A load in y spans b = 10 m over the depth h = 6 m
    // (b < 2 h): the hint asks for h_eff = b/2 and stays away once the
    // effective height of that direction, Tafel_h_eff capped at the depth, is
    // no more than 0.5 b + 0.01 = 5.01 m. A load in x spans h = 6 m over the
    // depth 10 m: its Tafel_b_eff is compared with 0.5 h + 0.01 = 3.01 m, and
    // its hint asks for half of that span, h_eff = h/2.
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    const std::string b_hinweis = " b < 2 h ê gemäß NCI zu 9.2.3.2 (NA.5) Lasteinleitung muss über durchgehende "
                                  "Verteilerrippen erfolgen\n (oder h╬\\eff╬r = b/2 ansetzen)\n";
    const std::string h_hinweis = " h < 2 b ê gemäß NCI zu 9.2.3.2 (NA.5) Lasteinleitung muss über durchgehende "
                                  "Verteilerrippen erfolgen\n (oder h╬\\eff╬r = h/2 ansetzen)\n";
    const struct {
        double h_eff, b_eff;
        bool b_zeile, h_zeile;
    } faelle[] = {
        {5.0, 3.0, false, false},  // the advice followed in both directions
        {5.01, 3.01, false, false}, // within the tolerance
        {5.02, 0.0, true, false},
        {20.0, 0.0, true, false},  // capped at the depth 6 m, still above 5.01
        {3.5, 3.02, false, true},  // above the other direction's half depth, no hint there
    };
    for (const auto &f : faelle) {
        m.Tafel_h_eff = f.h_eff;
        m.Tafel_b_eff = f.b_eff;
        t = kapitel();
        EXPECT_EQ(enthaelt(t, b_hinweis), f.b_zeile) << f.h_eff << " " << f.b_eff;
        EXPECT_EQ(enthaelt(t, h_hinweis), f.h_zeile) << f.h_eff << " " << f.b_eff;
    }

    // Doing without the deflection check (NA.12): said as kept only where
    // the plate keeps the aspect ratio of 6; 10 x 6 m does (1.67), 40 x 6 m
    // (6.67) does not, and the check is due.
    m.na12_durchbiegung = 1;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, "Durchbiegung╬r\n"));
    EXPECT_TRUE(enthaelt(t, " Die Bedingungen gemäß DIN EN 1995-1-1/NA:2013-08, NCI zu 9.2.3.2 (NA.12)\n"));
    EXPECT_TRUE(enthaelt(t, "  für den Verzicht auf einen Durchbiegungsnachweis sind eingehalten\n"));
    m.Tafel_b = 40;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, "  für den Verzicht auf einen Durchbiegungsnachweis sind ╬bnicht eingehalten╬r: ein "
                            "Durchbiegungsnachweis ist gesondert zu führen\n"));
    EXPECT_FALSE(enthaelt(t, "sind eingehalten"));
}

TEST_F(DruckEingabe, WallTableByTheWallsInEveryStartMode)
{
    // Walls made in the table have no stiffness: six columns in every start
    // mode, and in the interactive one never the changed-data line.
    randwaende(m, 10, 6);
    m.lock_waende = 0;
    for (int modus : {(int)MODUS_INTERAKTIV, (int)MODUS_BATCH}) {
        ProgramModus.modus = modus;
        const std::string t = kapitel();
        EXPECT_FALSE(enthaelt(t, "Material")) << modus;
        EXPECT_TRUE(enthaelt(t, "   1   0.000  10.000   0.000   0.000  10.000\n")) << modus;
    }
    ProgramModus.modus = MODUS_INTERAKTIV;
    EXPECT_FALSE(enthaelt(kapitel(), "importierte Daten"));
    // Walls with the stiffnesses handed over: stiffness and material, the
    // same table whatever the start mode and the lock (the batch run left
    // them out); material code 5 has no text.
    m.waende[0].mat = 2;
    m.waende[0].c = 1234.5;
    m.waende[1].mat = 5;
    std::string tabelle[3];
    const int modi[3] = {MODUS_INTERAKTIV, MODUS_BATCH, MODUS_MIVE};
    for (int i = 0; i < 3; ++i) {
        ProgramModus.modus = modi[i];
        m.lock_waende = i == 2 ? 1 : 0;
        const std::string t = kapitel();
        tabelle[i] = t.substr(t.find("Nr"));
    }
    const std::string &t = tabelle[2];
    EXPECT_EQ(tabelle[0], t);
    EXPECT_EQ(tabelle[1], t);
    EXPECT_TRUE(enthaelt(t, "╬rMaterial"));
    EXPECT_TRUE(enthaelt(t, "   1   0.000  10.000   0.000   0.000  10.000   1234.50  Stahlbeton"));
    EXPECT_TRUE(enthaelt(t, "   2  10.000  10.000   0.000   6.000   6.000      0.00             \n"));
    EXPECT_TRUE(enthaelt(t, "   3   0.000  10.000   6.000   6.000  10.000      0.00  Holztafel"));
    // Walls changed by the user in a call: the changed-data line.
    ProgramModus.modus = MODUS_MIVE;
    m.lock_waende = 0;
    EXPECT_TRUE(enthaelt(kapitel(), " ╬bAus MIVE importierte Daten wurden vom Benutzer verändert!\n"));
    // Opening the lock changes nothing by itself: where plate and walls are
    // those that were handed over, the line stays away.
    MiveUebergabe uebergabe(10, 6);
    HDATA.waende = QList<Wand>(m.waende.begin(), m.waende.end());
    EXPECT_FALSE(enthaelt(kapitel(), "importierte Daten"));
    HDATA.waende[2].set_ya(5);
    HDATA.waende[2].set_ye(5);
    EXPECT_TRUE(enthaelt(kapitel(), " ╬bAus MIVE importierte Daten wurden vom Benutzer verändert!\n"));
}

TEST_F(DruckEingabe, DistributionModelByTheFormsText)
{
    const char *const text[4] = {"Einfeldträger (vereinfachtes Verfahren)",
                                 "Wandlängen ohne geometrische Exzentrizität",
                                 "Wandlängen mit geometrischer Exzentrizität",
                                 "Wandsteifigkeiten aus 7K-MIVE mit geometrischer Exzentrizität (genauestes "
                                 "Verfahren)"};
    for (int modus = 0; modus < 4; ++modus) {
        m.last_verteilung = modus;
        const std::string t = kapitel();
        EXPECT_TRUE(enthaelt(t, std::string(" Berechnungsmodell zur Aufteilung der Wandlasten: ") + text[modus] + "\n"))
            << modus;
        // Among the walls, whose forces it decides.
        EXPECT_LT(t.find("Wände╬r"), t.find("Berechnungsmodell"));
    }
}

TEST_F(DruckEingabe, WallRefusedForItsLengthShowsTheLengthItWasRefusedFor)
{
    // Wall 7 from (0, 0) with the stored length -3 m leaves the plate and is
    // refused for it ("Wand 7: Länge -3.000 m nicht größer als 0!"): its row
    // says -3.000 as well. Wall 8, drawn backwards from (10, 6) to (7, 6),
    // stays on the plate and is calculated: its length is 3.000.
    m.waende = {wand(0, 0, -3, 0, 7), wand(10, 6, 7, 6, 8)};
    ASSERT_DOUBLE_EQ(m.waende[0].l, -3.0);
    ASSERT_DOUBLE_EQ(m.waende[1].l, -3.0);
    const std::string t = kapitel();
    EXPECT_TRUE(enthaelt(t, "   7   0.000  -3.000   0.000   0.000  -3.000\n"));
    EXPECT_TRUE(enthaelt(t, "   8  10.000   7.000   6.000   6.000   3.000\n"));
}

TEST_F(DruckEingabe, BendingInputOnlyWithTheUpperBoards)
{
    // The area loads rest on the upper boards and only they are checked for
    // bending: the lower side's section shows no bending block, which would
    // carry the upper board's W and self-weight.
    genagelt(m, 0);
    genagelt(m, 1);
    m.bb_aktiv = 1;
    m.bb_W = 54.0;
    const std::string t = kapitel();
    const size_t block = t.find("Eingabedaten für den Nachweis der Beplankung auf Biegebeanspruchung");
    ASSERT_NE(block, std::string::npos);
    EXPECT_EQ(t.find("Eingabedaten für den Nachweis der Beplankung auf Biegebeanspruchung", block + 1),
              std::string::npos);
    EXPECT_LT(t.find("Beplankung oben"), block);
    EXPECT_LT(block, t.find("Beplankung unten"));
    EXPECT_TRUE(enthaelt(t, " W = 54.000 mm╬/3╬r/m,"));
}

TEST_F(DruckEingabe, WallsAndLinesOfWalls)
{
    // No walls and no lines: the headings alone.
    std::string t = kapitel();
    EXPECT_EQ(t.find("#SHOWTABLE"), std::string::npos);
    EXPECT_TRUE(enthaelt(t, "Wände╬r"));
    EXPECT_TRUE(enthaelt(t, "Felder in x-Richtung╬r"));
    EXPECT_TRUE(enthaelt(t, "Felder in y-Richtung╬r"));
    // A line of three walls lists their numbers in their stored order.
    m.waende = {wand(0, 0, 0, 2, 3), wand(0, 2, 0, 4, 5), wand(0, 4, 0, 6, 7), wand(10, 0, 10, 6, 12)};
    m.felder_x.resize(2);
    m.felder_x[0].waende = {0, 1, 2};
    m.felder_x[1].waende = {3};
    m.felder_x[1].x0 = 10;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, "     1   0.000  3+5+7\n"));
    EXPECT_TRUE(enthaelt(t, "     2  10.000  12   \n"));
    // A line of a wall beyond the 10 m plate's edge (x = 15, the wall is
    // refused) is no axis of the plate and is not listed; one 5 mm beyond
    // the edge lies within the tolerance of alignment and is.
    m.waende.append(wand(15, 0, 15, 6, 13));
    m.felder_x.resize(3);
    m.felder_x[2].waende = {4};
    m.felder_x[2].x0 = 15;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, "     2  10.000  12   \n"));
    EXPECT_FALSE(enthaelt(t, "  15.000  13"));
    EXPECT_FALSE(enthaelt(t, "     3  "));
    m.felder_x[2].x0 = 10.005;
    EXPECT_TRUE(enthaelt(kapitel(), "     3  10.005  13   \n"));
}

TEST_F(DruckEingabe, EffectiveHeightsAsTheChecksTakeThem)
{
    // A 12 m x 8 m plate with the effective heights following the plate: a
    // load in y spans b = 12 m over the depth h = 8 m, and no lever arm
    // reaches beyond the depth, so the checks take 8 m, not the 12 m that
    // "wie Tafelbreite" gives; a load in x takes its span h = 8 m, within
    // the depth b = 12 m.
    Deutschland nad;
    randwaende(m, 12, 8);
    m.wirksame_hoehen_wie_tafel();
    ASSERT_DOUBLE_EQ(m.Tafel_h_eff, 12.0);
    std::string t = kapitel();
    EXPECT_TRUE(enthaelt(t, " Tafelbreite b = 12.000 m mit ç h╬\\eff╬r = 8.000 m, Tafelhöhe h = 8.000 m mit ç "
                            "h╬\\eff╬r = 8.000 m\n"));
    EXPECT_TRUE(enthaelt(t, " h╬\\eff╬r ç b: angegeben 12.000 m (wie Tafelbreite), begrenzt auf die Scheibentiefe h = "
                            "8.000 m\n"));
    EXPECT_FALSE(enthaelt(t, "h╬\\eff╬r ç h:"));
    // The chords of a load in y (ribs in y) are designed with that lever arm.
    genagelt(m, 0);
    m.Ausrichtung_Rippen = AUSRICHTUNG_Y;
    m.lasten = {last(1.0, 1)};
    ASSERT_EQ(m.cal_nachweise(), 0);
    EXPECT_DOUBLE_EQ(m.nw_gurte[0].h_eff, 8.0);
    // An effective height given beyond the other depth is limited alike.
    m.Tafel_b_eff_auto = 0;
    m.Tafel_b_eff = 20;
    t = kapitel();
    EXPECT_TRUE(enthaelt(t, "Tafelhöhe h = 8.000 m mit ç h╬\\eff╬r = 12.000 m\n"));
    EXPECT_TRUE(enthaelt(t, " h╬\\eff╬r ç h: angegeben 20.000 m, begrenzt auf die Scheibentiefe b = 12.000 m\n"));
}

TEST_F(DruckEingabe, NameOfTheActiveSetAsItStands)
{
    // A user's set of that name is active (only its name is read here).
    char name[] = "Eigener Satz 5%% %d";
    char *aktiv = ACTIV_NADNAME;
    ACTIV_NADNAME = name;
    const std::string t = kapitel();
    ACTIV_NADNAME = aktiv;
    EXPECT_TRUE(enthaelt(t, " Nachweise nach DIN EN 1995, Eigener Satz 5%% %d (benutzerdefiniert)\n"));
    // Without an active EC5 block the line is left out.
    NAD_EC5_PARAMS = nullptr;
    EXPECT_FALSE(enthaelt(kapitel(), "Nachweise nach"));
}

TEST_F(DruckEingabe, SpanBeyondSixTimesTheDepthIsHinted)
{
    // EN 1995-1-1 9.2.3.2(1) takes the simplified analysis for spans l of
    // 2 b to 6 b, b the depth across the span. A 28 m x 4 m plate under a
    // load in y: l = 28 m > 6 b = 24 m, said under the plate; the load in x
    // spans 4 m over the depth 28 m and has the annex's own hint (NA.5).
    randwaende(m, 28, 4);
    m.Tafel_b_eff = m.Tafel_h_eff = 4;
    m.lasten = {last(1.0, 0)};
    EXPECT_FALSE(enthaelt(kapitel(), "l > 6 b"));
    m.lasten.append(last(1.0, 1));
    const std::string t = kapitel();
    EXPECT_TRUE(enthaelt(t, " l > 6 b ê Last in y-Richtung: Spannweite l = 28.000 m, Scheibentiefe b = 4.000 m, 6 b = "
                            "24.000 m\n (vereinfachtes Verfahren gemäß DIN EN 1995-1-1, 9.2.3.2(1) nur für 2 b ¾ l "
                            "¾ 6 b)\n"));
    EXPECT_LT(t.find("l > 6 b"), t.find("Rippen"));
    EXPECT_FALSE(enthaelt(t, "Last in x-Richtung: Spannweite"));
    // Turned, the load in x spans 28 m.
    randwaende(m, 4, 28);
    EXPECT_TRUE(enthaelt(kapitel(), " l > 6 b ê Last in x-Richtung: Spannweite l = 28.000 m, Scheibentiefe b = 4.000 m"));
    // Just 6 b: none.
    randwaende(m, 24, 4);
    EXPECT_FALSE(enthaelt(kapitel(), "l > 6 b"));
}

TEST_F(DruckEingabe, WithoutAChosenSetNoClauseOfAnAnnexIsCited)
{
    // With no set of the national annex chosen the document said so and
    // still cited clauses of the German annex: the load introduction hint
    // (NA.5), the simplified method of the fasteners (NA.8.2.4), free edges
    // (NA.9) and the deflection waiver (NA.12). Without a set it cites none;
    // the choices of the input stand without their clauses, and the hint,
    // a rule of that annex alone, is left out.
    genagelt(m, 0);
    m.vm_verfahren[0] = 0;
    m.Tafel_b = 10;
    m.Tafel_h = 6;
    m.Tafel_h_eff = m.Tafel_b_eff = 20;
    m.na9_freie_raender = 1;
    m.randverbund = 1;
    m.na12_durchbiegung = 1;
    const std::string mit = kapitel();
    for (const char *z : {"(NA.5)", "NA.8.2.4", "(NA.9)", "(NA.12)"})
        EXPECT_TRUE(enthaelt(mit, z)) << z;
    Set_ActivNadWahlfehler("die Datei ist leer");
    const std::string ohne = kapitel();
    Set_ActivNadWahlfehler("");
    EXPECT_TRUE(enthaelt(ohne, " Nachweise nach DIN EN 1995, kein Parametersatz des Nationalen Anhangs gewählt\n"));
    for (const char *z : {"NA.", "NCI", "/NA", "Lasteinleitung"})
        EXPECT_FALSE(enthaelt(ohne, z)) << z;
    for (const char *z : {" Vereinfachter Nachweis, Abstand a╬\\v╬r = 75 mm, 1-reihig\n",
                          " Freie Plattenränder sind erfüllt,\n",
                          " ╬bWiderspruch: freie Plattenränder und allseitig schubsteif verbundene Plattenränder "
                          "schließen sich aus╬r\n",
                          " Die Bedingungen\n", "  für den Verzicht auf einen Durchbiegungsnachweis sind "})
        EXPECT_TRUE(enthaelt(ohne, z)) << z;
}
