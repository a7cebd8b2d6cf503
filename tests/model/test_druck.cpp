// The calculation document of a position: whole documents of a small
// position and of one with errors against expected files, the document
// actions with their hand-over and failure warning, and the parts of the
// input and result chapters whose choices and texts the expected files do
// not cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dokument.h"
#include "platform/velkwin.h"

using namespace modelltest;
using dokumenttest::ohne_zeilen_mit;
using dokumenttest::Position;
using dokumenttest::enthaelt;
using dokumenttest::utf8;

namespace {

// A 10 m x 6 m plate on four edge walls, nailed OSB on the upper side, the
// load shared by wall lengths with eccentricity and reported in detail, one
// load in y and one eccentric load in x; the plan of the walls and the
// picture of the upper sheathing switched on.
void kleine_position(TARV31_DATA &m, const Position &pos)
{
    randwaende(m, 10, 6);
    m.Tafel_b_eff = 6;
    m.Tafel_h_eff = 6;
    genagelt(m, 0);
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    m.druck_i[1] = 1;
    m.lasten = {last(1.5, 1), last(1.0, 0, 0.5)};
    m.lasten[0].name = QString::fromUtf8("Wind Süd");
    m.lasten[1].name = QStringLiteral("Wind West");
    m.druck_i[0] = 1;
    m.druck_i[2] = 1;
    m.druck_d[2] = 10;
    m.druck_d[3] = 6;
    snprintf(PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, "%s", pos.dir.file("DECKE_01o.bmp").c_str());
}

// Calculates and writes the document, as the end of a call does.
int rechnen_und_drucken(TARV31_DATA &m, int *err_vm)
{
    *err_vm = 0;
    const int fehler = m.cal_nachweise(err_vm);
    m.Print_Dokument(fehler, *err_vm);
    return fehler;
}

} // namespace

TEST(Druck, SmallPositionGivesTheExpectedDocumentAndPlanFile)
{
    Position pos;
    TARV31_DATA m;
    kleine_position(m, pos);
    int err_vm = -1;
    EXPECT_EQ(rechnen_und_drucken(m, &err_vm), 0);
    EXPECT_EQ(err_vm, 0);
    const std::string doc = pos.dokument();
    // The line that includes the sheathing picture names the scratch folder.
    EXPECT_EQ(ohne_zeilen_mit(doc, pos.dir.path()),
              testutil::readBytes(testutil::fixture("model/fixtures/kleine_position.oli")));
    EXPECT_EQ(testutil::readBytes(pos.plan()), testutil::readBytes(testutil::fixture("model/fixtures/DECKE01.SPF")));
    EXPECT_NE(doc.find("\r\n"), std::string::npos);
    EXPECT_TRUE(ohne_inf_nan(ohne_zeilen_mit(ohne_zeilen_mit(doc, "Vereinfachter"), "vereinfachter")));

    const std::string t = utf8(doc);
    EXPECT_TRUE(enthaelt(t, "27 0 6.000000 " + pos.dir.file("DECKE_01o") + ".ocm\n"));
    // Load in y of 1.5 kN/m on the 10 m span between the lines x = 0 and 10:
    // support forces w L / 2 = 7.5 kN, largest moment w L² / 8 = 18.75 kNm at
    // 5 m; the simplified check limits h_eff to L / 4 = 2.5 m, so the chord
    // force is 18.75 / 2.5 = 7.5 kN and the shear flow 7.5 kN / 2.5 m = 3 N/mm.
    EXPECT_TRUE(enthaelt(t, "  1y    -      7.500"));
    EXPECT_TRUE(enthaelt(t, "  -     1y       ---     ---     ---   7.500  -7.500  18.750   5.000  18.750   5.000"));
    // The chords took the largest moment of the strip (the same with and
    // without the correction: the primed one is named), where it acts, x =
    // 5; the torsion-free load puts nothing across the span, no axial force.
    EXPECT_TRUE(enthaelt(t, "  1     18.750    0.000  M' Feld 1y   5.000   2.500    7.500"));
    EXPECT_TRUE(enthaelt(t, "╬\\max╬rV╬\\d╬r = 7.500 kN ê s╬\\v0d╬r = 3.00 N/mm"));
    EXPECT_TRUE(enthaelt(t, "Alle Nachweise erfüllt"));
}

TEST(Druck, BucklingCheckShowsTheValuesBehindKc)
{
    // Edge ribs C24 100/200 with a buckling length of 3.75 m, EN 1995-1-1
    // 6.3.2: i = 0.289 * 200 = 57.80 mm, lambda = 3750 / 57.8 = 64.88,
    // E_0,05 = 2/3 * 11000 = 7333 N/mm², lambda_rel = 64.88 / pi *
    // sqrt(21 / 7333) = 1.105 (6.21), beta_c = 0.2 for solid timber (6.29),
    // k = 0.5 (1 + 0.2 (1.105 - 0.3) + 1.105²) = 1.191 (6.27),
    // k_c = 1 / (1.191 + sqrt(1.191² - 1.105²)) = 0.611 (6.25).
    Position pos;
    TARV31_DATA m;
    kleine_position(m, pos);
    m.knick_gurt = m.knick_randrippen = 1;
    m.GurtKnicklaenge = m.RandRippeKnicklaenge = 3.75;
    int err_vm = -1;
    EXPECT_EQ(rechnen_und_drucken(m, &err_vm), 0);
    const std::string t = utf8(pos.dokument());
    EXPECT_TRUE(enthaelt(t, "Knicknachweis (Ersatzstabverfahren):"));
    EXPECT_TRUE(enthaelt(t, "  1     3.750   57.80   64.88   1.105    0.20     7333   0.611\n"));
    EXPECT_TRUE(enthaelt(t, "  2     3.750   57.80   64.88   1.105    0.20     7333   0.611\n"));
}

TEST(Druck, PositionWithErrorsGivesTheExpectedDocument)
{
    Position pos;
    TARV31_DATA m;
    randwaende(m, 10, 6);
    int err_vm = -1;
    EXPECT_EQ(rechnen_und_drucken(m, &err_vm), 3);
    EXPECT_EQ(err_vm, 0);
    EXPECT_EQ(pos.dokument(), testutil::readBytes(testutil::fixture("model/fixtures/position_mit_fehlern.oli")));
    // Without the plan no plan file is written.
    EXPECT_FALSE(std::filesystem::exists(pos.plan()));
}

// ---- document actions --------------------------------------------------------

TEST(DruckAktionen, ViewAndPrintHandTheWrittenDocumentOver)
{
    Position pos;
    testutil::ScopedEnv viewer("OLI_VIEWER", nullptr), printer("OLI_PRINTER", nullptr);
    TARV31_DATA m;
    kleine_position(m, pos);
    testing::internal::CaptureStdout();
    m.Print_OliView();
    m.Print_OliPrint();
    const std::string aus = testing::internal::GetCapturedStdout();
    EXPECT_EQ(aus, "OLI-Dokument: " + pos.oli() + "\nOLI-Dokument drucken: " + pos.oli() + "\n");
    EXPECT_TRUE(enthaelt(utf8(pos.dokument()), "Zusammenfassung"));
    // The start entries hand over what is there, without writing.
    std::filesystem::remove(pos.oli());
    testing::internal::CaptureStdout();
    m.Start_OliView();
    m.Start_OliPrint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "OLI-Dokument: " + pos.oli() + "\nOLI-Dokument drucken: " + pos.oli() + "\n");
    EXPECT_FALSE(std::filesystem::exists(pos.oli()));
}

TEST(DruckAktionen, DocumentThatCannotBeWrittenWarnsOnceAndIsNotHandedOver)
{
    Position pos;
    testutil::ScopedEnv viewer("OLI_VIEWER", nullptr), printer("OLI_PRINTER", nullptr);
    snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s", pos.dir.file("fehlt/DECKE_01.oli").c_str());
    TARV31_DATA m;
    randwaende(m, 10, 6);
    const int vorher = KVXMessageCount();
    testing::internal::CaptureStdout();
    int err_vm = -1;
    EXPECT_EQ(rechnen_und_drucken(m, &err_vm), 3);
    EXPECT_EQ(err_vm, 0);
    m.Print_OliView();
    m.Print_OliPrint();
    m.Print_Programmende();
    m.Print_EingabedatenAbbruch();
    // Without a display the warning is written out; nothing is handed over.
    EXPECT_FALSE(enthaelt(testing::internal::GetCapturedStdout(), "OLI-Dokument"));
    EXPECT_EQ(KVXMessageCount(), vorher + 5);
    EXPECT_STREQ(KVXMessageLast(), "Die Druckliste kann nicht erzeugt werden!");
    // The model keeps the results of the calculation.
    EXPECT_EQ(m.felder_x.size(), 2);
}

TEST(DruckAktionen, InputDataAloneAfterASuccessfulCalculation)
{
    Position pos;
    TARV31_DATA m;
    kleine_position(m, pos);
    ASSERT_EQ(m.cal_nachweise(), 0);
    const int lastfaelle = m.nw_scheibe.size();
    m.Print_EingabedatenAbbruch();
    const std::string t = utf8(pos.dokument());
    EXPECT_TRUE(enthaelt(t, " ╬@1. Eingabedaten\n"));
    EXPECT_TRUE(enthaelt(t, " ╬bKeine aktuellen Nachweisergebnisse vorhanden!\n"));
    EXPECT_FALSE(enthaelt(t, "Ergebnisse\n"));
    EXPECT_FALSE(enthaelt(t, "Zusammenfassung"));
    // The bookmark of the chapter is closed at the end.
    EXPECT_EQ(t.substr(t.size() - 22), "#~GRFT setBookmark 17\n");
    EXPECT_EQ(m.nw_scheibe.size(), lastfaelle);
}

// ---- error chapter -------------------------------------------------------------

TEST(DruckFehler, OneLinePerErrorInTheirOrder)
{
    TARV31_DATA m;
    struct Fall {
        int bits, err_vm;
        std::string zeilen;
    } faelle[] = {
        {(1 << 0) | (1 << 3), 0, " Keine Lasten definiert!\n System instabil, zu wenig Wände in x-Richtung!\n"},
        {(1 << 1) | (1 << 2), 0, " Keine Beplankung definiert!\n System instabil, zu wenig Wände in y-Richtung!\n"},
        // A fastener error alone: its own text is the only line.
        {0, VM_FEHLER_ABSTAND_A1, " " + utf8(get_error_text(VM_FEHLER_ABSTAND_A1)) + "\n"},
        {1 << NW_FEHLER_MECHANISMUS, 0, " " + nachweis_fehler_text(NW_FEHLER_MECHANISMUS).toStdString() + "\n"},
        // Each impossible wall of the model on a line of its own.
        {1 << NW_FEHLER_WAND_GEOMETRIE, 0, " Wand 3: Länge -1.000 m nicht größer als 0!\n Wand 9 liegt schief\n"},
    };
    m.wand_fehler = QStringList{QString::fromUtf8("Wand 3: Länge -1.000 m nicht größer als 0!"), "Wand 9 liegt schief"};
    for (const Fall &f : faelle) {
        const std::string t = dokumenttest::geschrieben([&](FILE *d) { EXPECT_EQ(m.Print_Error(d, f.bits, f.err_vm), 0); });
        EXPECT_TRUE(enthaelt(t, " ╬@1. Fehlermeldungen\n")) << f.bits;
        // The text lines after the heading, each a paragraph of its own.
        std::string gefunden;
        for (size_t p = t.find("-1\n ", t.find("Fehlermeldungen\n#END")); p != std::string::npos;
             p = t.find("-1\n ", p + 1))
            gefunden += t.substr(p + 3, t.find('\n', p + 3) - p - 2);
        EXPECT_EQ(gefunden, f.zeilen) << f.bits;
    }
}
