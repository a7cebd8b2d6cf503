// The plan file beside a drawing: its two headers, the clamped settings of
// later entities, layers, ids and the end record.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

#include "testutil.h"

namespace {

// Builds the expected pen table: for each colour index i from 0 up to and including ncol there are
// seven pens, numbered 7*i+k, with the widths in breite and i as their colour. So stifte(5) gives
// 42 lines, pens 0 to 41.
std::string stifte(int ncol)
{
    std::string s;
    const char *breite[7] = {"0.180000", "0.200000", "0.350000", "0.500000", "0.750000", "1.000000", "0.020000"};
    for (int i = 0; i <= ncol; i++)
        for (int k = 0; k < 7; k++)
            s += " " + std::to_string(7 * i + k) + "  " + breite[k] + " " + std::to_string(i) + "\n";
    return s;
}

// The expected layer table that both header writers emit: five layers numbered 0 to 4, closed by
// *EOT and an empty line. The layer clamping in LayersIdsAndEnd is checked against these five.
const char *const FOLIEN = "-layers 5\n 0 \xAE" "Folie 1\xAF 1 1 \xAESchnitt\xAF\n 1 \xAE" "Folie 2\xAF 1 1 \xAE"
                           "Bewehrung\xAF\n 2 \xAE" "Folie 3\xAF 1 1 \xAEVerma\xE1ung\xAF\n 3 \xAE"
                           "Folie 4\xAF 1 1 \xAESchraffur\xAF\n 4 \xAE" "Folie 5\xAF 1 1 \xAETexte\xAF\n*EOT\n\n";

} // namespace

TEST_F(Zeichnen, GreyHeader)
{
    MemFile plan;
    // The title is a printf format filled from the trailing argument, so "%2.0lf" with 100.0 gives
    // "1:100". The window spans 11 by 7 units at scale 1, which the third header line carries as
    // 11.000000 7.000000.
    StartMasOliPlanGrey(plan.f(), -1, -2, 10, 5, 1.0, 0.0, "Ansicht M 1:%2.0lf", 100.0);
    // The pen table holds the 42 pens of stifte(5) plus the grey header's extra pen 42, hence
    // "-pens 43". The coordinates line shows 1:100 for scale 1.0.
    std::string erwartet =
        "velk-Grafmo (1.0)A\nAnsicht M 1:100\n11.000000 7.000000\n0\n\n*TABLES\n"
        "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n"
        "-pens 43\n" +
        stifte(5) +
        " 42  0.0001 5\n\n"
        "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n"
        "-fonts 12\n"
        "  0 \xAE 0.18  normal  \xAF 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
        "  1 \xAE 0.18  kursiv  \xAF 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
        "  2 \xAE 0.20  normal  \xAF 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
        "  3 \xAE 0.20  kursiv  \xAF 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
        "  4 \xAE 0.35  normal  \xAF 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
        "  5 \xAE 0.35  kursiv  \xAF 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
        "  6 \xAE 0.50  normal  \xAF 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
        "  7 \xAE 0.50  kursiv  \xAF 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
        "  8 \xAE 0.70  normal  \xAF 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
        "  9 \xAE 0.70  kursiv  \xAF 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
        " 10 \xAE 1.0   normal  \xAF 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
        " 11 \xAE 1.00  kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
        "-fillings 8\n"
        " 0 00.0 1 0 0.20000 2 0\n 1 00.0 1 0 0.20000 9 0\n 2 00.0 1 0 0.20000 16 0\n"
        " 3 00.0 1 0 0.20000 23 0\n 4 00.0 1 0 0.20000 30 0\n 5 00.0 1 0 0.20000 37 0\n"
        " 6 0.000000 1   0 1.000000 1 0\n 7 0.000000 1   0 10000.000000 1 4\n"
        "-coordinates 1\n 0 \xAE" "1:100\xAF 100 0 1.000000 2.000000 0 0.0 0.0 0 0.0 0.0\n" +
        std::string(FOLIEN) + "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
    EXPECT_EQ(plan.text(), erwartet);
    // Starting the plan stores its stream in PFP, and every later plan write goes there until
    // EndMasOliPlan clears it.
    EXPECT_EQ(PFP, plan.f());
    EndMasOliPlan();
    plan.released();
    EXPECT_EQ(PFP, nullptr);
}

TEST_F(Zeichnen, ColourHeaderAndTurnedWindow)
{
    MemFile plan;
    // turned by a quarter: the window's box is (-5..0) x (0..10); scale 0.5
    StartMasOliPlan(plan.f(), 0, 0, 10, 5, 0.5, M_PI / 2, "%s", "Farbe");
    std::string p = plan.text();
    // The colour header differs from the grey one in its colour values, its 42 pens without an
    // extra pen and its four line types. At scale 0.5 the size line is 2.5 by 5: the turned 5 by
    // 10 box times 0.5.
    EXPECT_EQ(p.rfind("velk-Grafmo (1.0)A\nFarbe\n2.500000 5.000000\n0\n\n*TABLES\n"
                      "-colors 5\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n"
                      "-pens 42\n" + stifte(5) +
                      "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n"
                      "-fonts 12\n 0 \xAE 0.18  normal  \xAF 0 0 1.800000 0.700000 3.000000 0.000000 1\n",
                      0),
              0u);
    // In colour the fill table grows to 18 entries; only its first four lines and its last one are
    // pinned here.
    EXPECT_NE(p.find(" 11 \xAE 1.0   kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1\n-fillings 18\n"
                     " 0 -45.000000 1   0 1.000000 6 0\n"
                     " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n"
                     " 2 0.000000 1   0 0.010000 0 0\n 3 -45.000000 1   0 1.000000 13 0\n"),
              std::string::npos);
    // Scale 0.5 yields the ratio 1:200, matching 100 divided by the scale as in the grey header,
    // where 1.0 gives 1:100.
    EXPECT_NE(p.find(" 17 0.000000 1   0 0.010000 35 0\n-coordinates 1\n"
                     " 0 \xAE" "1:200\xAF 200 0 -0.000000 5.000000 0 0.0 0.0 0 0.0 0.0\n" + std::string(FOLIEN) +
                     "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"),
              std::string::npos);
    EndMasOliPlan();
    plan.released();
}

namespace {

// These hold what _StartMasOliPlan passes to the header writer, so the test can check the title
// number and the computed origin and size.
int kopf_titel;
double kopf_werte[4];

// Header writer handed to _StartMasOliPlan. It records its arguments and writes a single marker
// line, so the plan text shows exactly what the library adds after the header.
void eigener_kopf(FILE *f, int title, double ox, double oy, double w, double h)
{
    kopf_titel = title;
    kopf_werte[0] = ox;
    kopf_werte[1] = oy;
    kopf_werte[2] = w;
    kopf_werte[3] = h;
    fputs("KOPF\n", f);
}

} // namespace

TEST_F(Zeichnen, StartWithTheCallersHeaderWriter)
{
    MemFile plan;
    // A pen is set before the start to show that starting resets PEN to 0.
    SetzePenPlan(4);
    // window (-1, -2)-(10, 5) at 2 cm per unit: ox 1, oy 2, w 22, h 14
    _StartMasOliPlan(plan.f(), -1, -2, 10, 5, 2.0, 0.0, 17, eigener_kopf);
    EXPECT_EQ(kopf_titel, 17);
    EXPECT_EQ(kopf_werte[0], 1.0);
    EXPECT_EQ(kopf_werte[1], 2.0);
    EXPECT_EQ(kopf_werte[2], 22.0);
    EXPECT_EQ(kopf_werte[3], 14.0);
    // After the caller's header the library adds only the entity section opener, coordinate system
    // 0 and layer 0.
    EXPECT_EQ(plan.text(), "KOPF\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    EXPECT_EQ(PFP, plan.f());
    // PM keeps the plan scale passed to the start call.
    EXPECT_EQ(PM, 2.0);
    EXPECT_EQ(PEN, 0);
    EndMasOliPlan();
    plan.released();

    kopf_titel = 0;
    // With a null stream the header writer is not called and PFP stays null.
    _StartMasOliPlan(nullptr, 0, 0, 1, 1, 1.0, 0.0, 5, eigener_kopf);
    EXPECT_EQ(kopf_titel, 0); // no file: no header
    EXPECT_EQ(PFP, nullptr);
}

TEST_F(Zeichnen, SettingsAreClamped)
{
    struct Fall {
        void (*setze)(int);
        int *wert;
        int ein, aus;
    } faelle[] = {
        {SetzePenPlan, &PEN, 99, 41},    {SetzePenPlan, &PEN, -4, 0},      {SetzePenPlan, &PEN, 12, 12},
        {SetzeMusterPlan, &MUSTER, 99, 17}, {SetzeMusterPlan, &MUSTER, -3, -1}, {SetzeMusterPlan, &MUSTER, 5, 5},
        {SetzeFontPlan, &FONT, 14, 11},  {SetzeFontPlan, &FONT, -1, 0},    {SetzeFontPlan, &FONT, 2, 2},
    };
    // The setters clamp into fixed ranges: pen 0 to 41, pattern -1 to 17, font 0 to 11. Values
    // inside the range pass unchanged.
    for (const Fall &f : faelle) {
        f.setze(f.ein);
        EXPECT_EQ(*f.wert, f.aus) << f.ein;
    }
    // The line type is clamped to 0 to 3. When the argument is too high the return value is the
    // clamped type, but when it is negative the return value is the argument itself, while
    // LINETYPE still ends at 0.
    EXPECT_EQ(SetzeLinetypePlan(7), 3);
    EXPECT_EQ(LINETYPE, 3);
    EXPECT_EQ(SetzeLinetypePlan(-2), -2);
    EXPECT_EQ(LINETYPE, 0);
    EXPECT_EQ(SetzeLinetypePlan(2), 2);
    EXPECT_EQ(LINETYPE, 2);
}

TEST_F(Zeichnen, LayersIdsAndEnd)
{
    // Without an open plan file SetzeFoliePlan returns 0; with one it returns a positive value.
    EXPECT_EQ(SetzeFoliePlan(2), 0); // no plan file: nothing written
    MemFile plan;
    StartMasOliPlanGrey(plan.f(), 0, 0, 1, 1, 1.0, 0.0, "a");
    std::string vor = plan.text();
    // Layer 9 is clamped to 4, the last of the five layers, and -1 is clamped to 0, which gives
    // the two -setlayer lines checked below.
    EXPECT_GT(SetzeFoliePlan(9), 0);
    SetzeFoliePlan(-1);
    SetzePenPlan(3);
    SetzeLinetypePlan(1);
    block();
    // A line becomes a -line entity @1 holding its start point and a reference #2 to the -point
    // entity @2 at its end. The fields after #2 carry pen 3 and line type 1, set above.
    OliLine(0, 0, 1, 1);
    EXPECT_EQ(plan.text().substr(vor.size()),
              "-setlayer 4\n-setlayer 0\n-line @1 ( @1 0.000000 0.000000 ) #2 3 1 1 0.0\n-point @2 1.000000 1.000000\n");
    EndMasOliPlan();
    plan.released();
    // The second end call finds PFP already null and does nothing.
    EndMasOliPlan(); // nothing left to close

    // the next plan file starts its ids afresh and its settings from 0
    MemFile zwei;
    // Ids restart at @1 in the new file, and PEN and LINETYPE are back at 0 although 3 and 1 were
    // set for the previous file.
    StartMasOliPlanGrey(zwei.f(), 0, 0, 1, 1, 1.0, 0.0, "b");
    EXPECT_EQ(PEN, 0);
    EXPECT_EQ(LINETYPE, 0);
    vor = zwei.text();
    OliLine(0, 0, 1, 0);
    EXPECT_EQ(zwei.text().substr(vor.size(), 14), "-line @1 ( @1 ");
    EndMasOliPlan();
    zwei.released();
    std::string t = zwei.text();
    // Closing writes the end record *EOI and an empty line as the file's last bytes.
    EXPECT_EQ(t.substr(t.size() - 6), "*EOI\n\n");
}

TEST_F(Zeichnen, MirroredPlanCoordinates)
{
    MemFile plan;
    StartMasOliPlanGrey(plan.f(), 0, 0, 10, 6, 1.0, 0.0, "m");
    // The plot window runs from y 6 down to 0, so plan y is 6 minus plot y: (1, 1) becomes (1, 5)
    // and (2, 5) becomes (2, 1).
    StartMasOliPlot(doc.f(), 0, 6, 10, 0, 1.0, 0, nullptr); // y runs downward: plan y = 6 - y
    std::string vor = plan.text();
    OliLine(1, 1, 2, 5);
    EXPECT_EQ(plan.text().substr(vor.size()),
              "-line @1 ( @1 1.000000 5.000000 ) #2 0 0 1 0.0\n-point @2 2.000000 1.000000\n");
    EndMasOliPlan();
    plan.released();
}

TEST_F(Zeichnen, NullFileLeavesPlanClosed)
{
    // With a null stream the plan stays closed, and later drawing goes to the document only.
    StartMasOliPlanGrey(nullptr, 0, 0, 10, 5, 1.0, 0.0, "x");
    EXPECT_EQ(PFP, nullptr);
    block();
    OliLine(0, 0, 1, 1); // no plan entity anywhere, no crash
    EndMasOliPlan();
}

TEST_F(Zeichnen, HeaderWrittenWithoutScaleHasNoInfiniteRatio)
{
    MemFile plan;
    // With PM at zero, the header's coordinates line carries the ratio 1:0 and the value 0 in
    // place of a division result.
    PM = 0.0;
    Start_Spf_File_Grey(plan.f(), "t", 1, 2, 10, 5);
    std::string p = plan.text();
    EXPECT_NE(p.find("-coordinates 1\n 0 \xAE" "1:0\xAF 0 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0\n"),
              std::string::npos);
    EXPECT_TRUE(ohne_inf_nan(p));
}

TEST_F(Zeichnen, ScaleZeroPlanIsRefusedAndClosed)
{
    // the scale line would carry 100 / 0; the file is taken over and closed empty
    testutil::TempDir dir;
    // A real file is used because, at scale 0, the plan start takes the stream over and closes it
    // itself, so its content can only be read back from disk.
    FILE *f = fopen(dir.file("p.SPF").c_str(), "w");
    ASSERT_NE(f, nullptr);
    StartMasOliPlanGrey(f, 0, 0, 10, 5, 0.0, 0.0, "x");
    EXPECT_EQ(PFP, nullptr);
    block();
    OliLine(0, 0, 1, 1);
    EndMasOliPlan(); // closed exactly once: nothing left to close here
    // The file stays empty: not even the header reached it.
    EXPECT_EQ(testutil::readBytes(dir.file("p.SPF")), "");
    EXPECT_TRUE(ohne_inf_nan(doc.text()));
}
