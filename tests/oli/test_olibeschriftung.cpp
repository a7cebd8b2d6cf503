// Reinforcement dimension lines, screw symbols, weld seams, text flags, weld
// labels and bold texts; and how the newer symbols behave without a scale.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

// vor is taken from doc.text() right before a call, so each expectation covers only that call. The
// labels come from the arguments: area 7.54, diameter index 2 with spacing 15 as 12/15.0, cover
// 0.03 as C=3cm, 4 as V=4, and grade 2 as BSt 500S; a last argument of 0 adds no number.
TEST_F(Zeichnen, ReinforcementDimensionLine)
{
    std::string vor = block();
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.03, 4, 0);
    EXPECT_EQ(seit(vor), " 30\n 52\n 4 1\n 38 0   0\n"
                         " 1  -0.100000 0.000000 10.100000 0.000000\n"
                         " 1  0.000000 0.600000 0.000000 -0.440000\n"
                         " 1  10.000000 0.600000 10.000000 -0.440000\n"
                         " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                         " 1  9.940000 -0.060000 10.060000 0.060000\n"
                         " 13 0.210000\n 8 6\n"
                         " 14 0.000000 0\n 10 5.000000 0.160000 5.000000 0.160000 210 \xAE 7.54 cm\xFD\xAF\n"
                         " 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"
                         " 14 0.000000 0\n 10 5.000000 0.480000 5.000000 0.480000 210 \xAE   12/15.0\xAF\n"
                         " 13 0.180000\n"
                         " 14 0.000000 0\n 10 5.000000 -0.160000 5.000000 -0.160000 210 \xAE" "C=3cm V=4\xAF\n"
                         " 14 0.000000 0\n 10 5.000000 -0.400000 5.000000 -0.400000 210 \xAE" "BSt 500S\xAF\n"
                         " 31\n 53\n");
    vor = doc.text();
    // Along y, the label texts are written turned by 90 degrees. Grade 0 prints as BSt 220/340,
    // diameter index 9 as 28, the cover 0.025 as C=2cm, and the last argument as Nr. 3.
    OliMassketteBewehrung_cm(0, 0, 0, 10, 0.1, 0, 9, 7.5, 1, 0.025, 2, 3); // along y
    std::string d = seit(vor);
    EXPECT_EQ(texte(d, " 10 "), " 1.00 cm\xFD;   28/ 7.5;C=2cm V=2;BSt 220/340 Nr. 3;");
    EXPECT_EQ(zeilen(d, " 14 90.000000 0"), 4);

    // None of these four calls writes anything, not even the frame records: a line of 4.9, grade
    // 3, diameter index 10 and negative indices are all refused.
    vor = doc.text();
    OliMassketteBewehrung_cm(0, 0, 4.9, 0, 0.1, 2, 2, 15, 7.54, 0.03, 4, 1); // shorter than 5 units
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, 3, 2, 15, 7.54, 0.03, 4, 1);  // no such grade
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, 2, 10, 15, 7.54, 0.03, 4, 1); // no such diameter
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, -1, -1, 15, 7.54, 0.03, 4, 1);
    EXPECT_EQ(seit(vor), "");
}

TEST_F(Zeichnen, ScrewSideViews)
{
    MemFile plan;
    std::string vor = block();
    // PFP makes the symbols go to the plan stream as well. It is set back to nullptr before the
    // local plan stream is destroyed at the end of the test.
    PFP = plan.f();
    OLI_Screw(nullptr, 0, 2, 10, 0, 6);
    std::string d = seit(vor);
    EXPECT_EQ(d, " 30\n 52\n 6 0.020000\n"
                 " 20  1\n 18 4 10.000000 -5.000000 6.000000 -5.000000 6.000000 5.000000 10.000000 5.000000 \n"
                 " 20  19\n 18 4 5.000000 -1.000000 6.000000 -1.000000 6.000000 -0.500000 5.000000 -0.500000 \n"
                 " 20  11\n 18 4 5.000000 -0.500000 6.000000 -0.500000 6.000000 0.500000 5.000000 0.500000 \n"
                 " 20  1\n 18 4 5.000000 0.500000 6.000000 0.500000 6.000000 1.000000 5.000000 1.000000 \n"
                 " 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n 1  3.000000 0.000000 8.000000 0.000000\n"
                 " 31\n 53\n");
    // plan patterns 4, 1, 3, 4 with the first pen; the axis dash-dot
    std::string p = plan.text();
    EXPECT_EQ(zeilen(p, "-area / 0 4"), 2);
    EXPECT_EQ(zeilen(p, "-area / 0 1"), 1);
    EXPECT_EQ(zeilen(p, "-area / 0 3"), 1);
    EXPECT_NE(p.find("-line @17 ( @17 3.000000 0.000000 ) #18 1 2 1 0.0\n"), std::string::npos);

    vor = doc.text();
    // Kind 1 adds the shank, a rectangle from x 15 to 20 at ±0.68, and moves the axis from 3..8 to
    // 12..17.
    OLI_Screw(nullptr, 1, 2, 10, 0, 6); // to the right, with the shank
    d = seit(vor);
    EXPECT_NE(d.find(" 20  20\n 18 4 15.000000 -0.680000 20.000000 -0.680000 20.000000 0.680000 15.000000 0.680000 \n"),
              std::string::npos);
    EXPECT_NE(d.find(" 1  12.000000 0.000000 17.000000 0.000000\n"), std::string::npos);

    // y downwards swaps the outer bands' patterns
    StartMasOliPlot(doc.f(), 0, 5, 30, -5, 1.0, 0, nullptr);
    vor = doc.text();
    OLI_Screw(nullptr, 0, 2, 10, 0, 6);
    d = seit(vor);
    EXPECT_NE(d.find(" 20  1\n 18 4 5.000000 -1.000000 "), std::string::npos);
    EXPECT_NE(d.find(" 20  19\n 18 4 5.000000 0.500000 "), std::string::npos);
    PFP = nullptr;
}

TEST_F(Zeichnen, ScrewEndViewsAndCrosses)
{
    MemFile plan;
    std::string vor = block();
    // Kind 3 is an end view: two hexagons of circumradius 1 and 0.5 around (10, 0), where 10.866 =
    // 10 + cos 30°, plus a centre cross reaching ±1.6.
    OLI_Screw(nullptr, 3, 2, 10, 0, 0);
    EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.020000\n"
                         " 20  43\n 18 6 10.866000 -0.500000 10.000000 -1.000000 9.134000 -0.500000 9.134000 "
                         "0.500000 10.000000 1.000000 10.866000 0.500000 \n"
                         " 20  1\n 18 6 10.432000 -0.250000 10.000000 -0.500000 9.568000 -0.250000 9.568000 "
                         "0.250000 10.000000 0.500000 10.432000 0.250000 \n"
                         " 6 0.015000\n 38 0   0\n"
                         " 1  8.400000 0.000000 11.600000 0.000000\n 1  10.000000 -1.600000 10.000000 1.600000\n"
                         " 31\n 53\n");
    vor = doc.text();
    OLI_Screw(nullptr, 4, 2, 10, 0, 6);
    std::string d4 = seit(vor);
    EXPECT_TRUE(endet_mit(d4, " 1  16.500000 0.500000 17.000000 1.000000\n"
                              " 1  17.000000 1.000000 17.240000 0.760000\n 31\n 53\n"));
    vor = doc.text();
    OLI_Screw(nullptr, 5, 2, 10, 0, 6); // the same without the hook
    std::string d5 = seit(vor);
    // Kind 4 adds a two-line hook to kind 5's three lines. The compared prefixes leave out the
    // eight characters of the two closing records, so everything before the hook must match.
    EXPECT_EQ(zeilen(d4, " 1  "), 5);
    EXPECT_EQ(zeilen(d5, " 1  "), 3);
    EXPECT_EQ(d4.substr(0, d5.size() - 8), d5.substr(0, d5.size() - 8));

    vor = doc.text();
    PFP = plan.f();
    // Kind 6 draws its dot as a 32-point polygon of radius 0.2 around (10, 0), with a leader at 45
    // degrees.
    OLI_Screw(nullptr, 6, 2, 10, 0, 0);
    std::string d6 = seit(vor);
    EXPECT_NE(d6.find(" 20  64\n 18 32 10.200000 0.000000 "), std::string::npos);
    EXPECT_TRUE(endet_mit(d6, " 1  10.000000 0.000000 10.852000 0.852000\n"
                              " 1  10.852000 0.852000 11.092000 0.492000\n 31\n 53\n"));
    // the thick pen 3 for the cross and the leader, the dot an area of pattern 0
    std::string p = plan.text();
    // In the plan, the cross and the leader are four line records, and the very first plan record
    // is one of them.
    EXPECT_EQ(zeilen(p, "-line "), 4);
    EXPECT_EQ(p.find("-line ") , 0u);
    EXPECT_NE(p.find("-line @1 ( @1 10.000000 -1.200000 ) #2 3 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(p.find("-area / 0 0\n"), std::string::npos);
    EXPECT_NE(p.find("-line @6 ( @9 10.852000 0.852000 ) #10 3 0 1 0.0\n"), std::string::npos);
    PFP = nullptr;
    vor = doc.text();
    OLI_Screw(nullptr, 7, 2, 10, 0, 0);
    EXPECT_EQ(zeilen(seit(vor), " 1  "), 2);

    // the leader of a cross turns over where y runs downwards
    StartMasOliPlot(doc.f(), 0, 5, 30, -5, 1.0, 0, nullptr);
    vor = doc.text();
    OLI_Screw(nullptr, 6, 2, 10, 0, 0);
    // With y running downwards, the leader's y offset changes sign: -0.852 instead of 0.852.
    EXPECT_NE(seit(vor).find(" 1  10.000000 0.000000 10.852000 -0.852000\n"), std::string::npos);
}

TEST_F(Zeichnen, ScrewKindsWithoutShapes)
{
    std::string vor = block();
    // Kinds 8 and -1 have no shape, so only the same frame records that surround every symbol
    // appear.
    for (int kind : {8, -1}) {
        OLI_Screw(nullptr, kind, 2, 10, 0, 6);
        EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.020000\n 31\n 53\n") << kind;
        vor = doc.text();
    }
    FILLING_ON = 0; // bands and hexagons need filling: only the axis and the centre cross
    for (int kind : {0, 1, 2, 3}) {
        OLI_Screw(nullptr, kind, 2, 10, 0, 6);
        std::string d = seit(vor);
        EXPECT_EQ(zeilen(d, " 18 "), 0) << kind;
        // Without filling, no polygon is written. Kinds 0 and 1 keep their axis line, and kinds 2
        // and 3 keep their two-line cross.
        EXPECT_EQ(zeilen(d, " 1  "), kind < 2 ? 1 : 2) << kind;
        vor = doc.text();
    }
}

TEST_F(Zeichnen, WeldSeam)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    // Kind 1 puts a strip of height 2 above the line. The plan gets only its hatch, after which il
    // and ip stand at 7 and 13.
    Oli_Schweissnaht(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
                         " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 \n"
                         " 31\n 53\n");
    // six hatch lines from x = 0, 2, ... 10, pen 0 and line type 0; the strip itself is not in the plan
    std::string p = plan.text();
    EXPECT_EQ(zeilen(p, "-line "), 6);
    EXPECT_EQ(zeilen(p, "-area"), 0);
    EXPECT_EQ(p.rfind("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 -1.994041 1.994041\n", 0), 0u);
    EXPECT_TRUE(endet_mit(p, "-line @6 ( @11 10.000000 0.000000 ) #12 0 0 1 0.0\n-point @12 8.005959 1.994041\n"));
    EXPECT_EQ(il, 7);
    EXPECT_EQ(ip, 13);

    // Per kind, the table fixes which side of the line the strip takes. Kind 0 lies below, kind 3
    // above, and kind 2 on the +x side of an upward line. Kind 1 drawn from 10 to 0 lies below,
    // the opposite of 0 to 10. Unknown kind 7 gives a flat strip and no hatch.
    struct Fall {
        double x1, y1, x2, y2;
        int kind;
        const char *ecken;
    } faelle[] = {
        {0, 0, 10, 0, 0, "0.000000 0.000000 10.000000 0.000000 10.000000 -2.000000 0.000000 -2.000000"},
        {0, 0, 10, 0, 3, "0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000"},
        {0, 0, 0, 10, 2, "0.000000 0.000000 0.000000 10.000000 2.000000 10.000000 2.000000 -0.000000"},
        {10, 0, 0, 0, 1, "0.000000 0.000000 10.000000 0.000000 10.000000 -2.000000 0.000000 -2.000000"},
        {0, 0, 3, 4, 1, "0.000000 0.000000 3.000000 4.000000 4.600000 5.200000 1.600000 1.200000"}, // per coordinate
        {0, 0, 10, 0, 7, "0.000000 0.000000 10.000000 0.000000 10.000000 0.000000 0.000000 0.000000"},
    };
    for (const Fall &f : faelle) {
        plan.clear();
        vor = doc.text();
        Oli_Schweissnaht(f.x1, f.y1, f.x2, f.y2, 2, f.kind);
        EXPECT_NE(seit(vor).find(std::string(" 18 4 ") + f.ecken + " \n"), std::string::npos) << f.kind;
        if (f.kind == 7) {
            EXPECT_EQ(zeilen(plan.text(), "-line "), 0); // no hatch for an unknown kind
        }
    }

    vor = doc.text();
    FILLING_ON = 0;
    PFP = nullptr;
    Oli_Schweissnaht(0, 0, 10, 0, 2, 1);
    // Without filling and without a plan, only the area record with 0 remains, and no polygon
    // follows it.
    EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  0\n 31\n 53\n");
}

TEST_F(Zeichnen, WeldSeamHatchInADownwardWindow)
{
    MemFile plan;
    StartMasOliPlot(doc.f(), 0, 10, 20, 0, 1.0, 0, nullptr); // Y0WIN 10
    PFP = plan.f();
    Oli_Schweissnaht(0, 4, 10, 4, 2, 3);
    std::string p = plan.text();
    // the strip's plan coordinates are mirrored: the hatch starts on y = 10 - 4 - 2
    EXPECT_EQ(p.rfind("-line @1 ( @1 0.000000 4.000000 ) #2 0 0 1 0.0\n", 0), 0u);
    EXPECT_EQ(zeilen(p, "-line "), 6);
    PFP = nullptr;
}

TEST_F(Zeichnen, WeldSeamHatchStepsThatWouldNeverEnd)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    // The hatch advances in steps of the strip's height, 2 in the first test. A step lost in the
    // precision of 1e9, a zero step and a NaN step must each end with no line written.
    Oli_Schweissnaht(1e9, 0, 1e9 + 10, 0, 1e-12, 1); // a step below the coordinates' precision
    Oli_Schweissnaht(0, 0, 10, 0, 0, 1);
    Oli_Schweissnaht(0, 0, 10, 0, NAN, 1);
    EXPECT_EQ(zeilen(plan.text(), "-line "), 0);
    PFP = nullptr;
}

TEST_F(Zeichnen, TextFlags)
{
    MemFile plan;
    std::string vor = block();
    // The flag line is one text height longer than the characters counted, and the text sits 0.6
    // and 0.2 heights, here 0.15 and 0.05, right of and above the leader's end.
    OliTextFahne(0, 0, 1, 1, 0.25, "%s   ", "Abcde");
    // trimmed to five characters: the flag line is 6 h long; the leader to its near end
    EXPECT_EQ(seit(vor), " 30\n 52\n 4 1\n 38 0   0\n"
                         " 1  0.000000 0.000000 1.000000 1.000000\n 1  1.000000 1.000000 2.500000 1.000000\n"
                         " 14 0.000000 0\n 10 1.150000 1.050000 1.150000 1.050000 225 \xAE" "Abcde\xAF\n"
                         " 31\n 53\n");
    vor = doc.text();
    // from the right: leader to the far end, text right-aligned; "%%%%" is
    // formatted twice and counts two characters on the line
    OliTextFahne(4, 0, 1, 1, 0.25, "%d%%%%", 50);
    std::string d = seit(vor);
    EXPECT_NE(d.find(" 1  4.000000 0.000000 2.250000 1.000000\n 1  1.000000 1.000000 2.250000 1.000000\n"),
              std::string::npos);
    // Right-aligned, the text ends 0.15 before the flag's far end: 2.25 - 0.15 = 2.1. The flag,
    // 1.25 long, is 5 heights for four counted characters.
    EXPECT_NE(d.find(" 10 2.100000 1.050000 2.100000 1.050000 228 \xAE" "50%\xAF\n"), std::string::npos);
    vor = doc.text();
    PFP = plan.f();
    // With nothing left after trimming, the flag is one height, 0.25, long and its text record is
    // empty.
    OliTextFahne(0, 0, 1, 1, 0.25, "   ");
    d = seit(vor);
    EXPECT_NE(d.find(" 1  1.000000 1.000000 1.250000 1.000000\n"), std::string::npos);
    EXPECT_EQ(texte(d, " 10 "), ";");
    EXPECT_EQ(PEN, 0); // plan settings inside the flag only
    EXPECT_NE(plan.text().find("-text / 1 1 4 2 1 7 1.150000 1.050000 "), std::string::npos);
    PFP = nullptr;

    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr); // y downwards: the text above the line on paper
    vor = doc.text();
    OliTextFahne(0, 0, 1, 1, 0.25, "x");
    // With y downwards the text's offset is subtracted, giving 0.95 instead of 1.05.
    EXPECT_NE(seit(vor).find(" 10 1.150000 0.950000 "), std::string::npos);
}

TEST_F(Zeichnen, WeldLabels)
{
    MemFile plan;
    std::string vor = block();
    PFP = plan.f();
    // Kind 0 draws the leader, a flag of 1.025, the text at 0.1 height in from the start, then a
    // filled triangle of side 0.25 near the flag's end, outlined again by three lines.
    OliSchweissnahtBeschriftung(0, 0, 1, 1, 0, 0.25, "a=%d", 4);
    EXPECT_EQ(seit(vor), " 30\n 52\n 4 1\n 38 0   0\n 13 0.250000\n"
                         " 1  0.000000 0.000000 1.000000 1.000000\n 1  1.000000 1.000000 2.025000 1.000000\n"
                         " 14 0.000000 0\n 10 1.025000 1.050000 1.025000 1.050000 225 \xAE" "a=4\xAF\n"
                         " 20  1\n 18 3 1.720000 1.050000 1.970000 1.050000 1.720000 1.300000 \n"
                         " 4 2\n 1  1.720000 1.050000 1.970000 1.050000\n 1  1.970000 1.050000 1.720000 1.300000\n"
                         " 1  1.720000 1.050000 1.720000 1.300000\n 31\n 53\n");
    EXPECT_NE(plan.text().find("-area / 0 0\n"), std::string::npos);
    PFP = nullptr;
    vor = doc.text();
    OliSchweissnahtBeschriftung(5, 1, 1, 1, 1, 0.25, "a=%d", 4); // no triangle; the text at the flag's start
    std::string d = seit(vor);
    EXPECT_EQ(zeilen(d, " 1  "), 2);
    // Starting from (5, 1), the leader meets the flag's far end at 2.025.
    EXPECT_NE(d.find(" 1  5.000000 1.000000 2.025000 1.000000\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 1.025000 1.050000 "), std::string::npos);
}

TEST_F(Zeichnen, BoldText)
{
    MemFile plan;
    std::string vor = block(2.0, 1.0);
    // The text is written four times, shifted by 0.01 in x, in y and in both.
    OliRBoldText(1, 1, "B");
    EXPECT_EQ(seit(vor), " 2 2.000000 1.000000 \xAE" "B\xAF\n 2 2.010000 1.000000 \xAE" "B\xAF\n"
                         " 2 2.000000 1.010000 \xAE" "B\xAF\n 2 2.010000 1.010000 \xAE" "B\xAF\n");
    PFP = plan.f();
    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr); // y downwards: mirrored in the plan
    OliRBoldText(1, 1, "B");
    std::string p = plan.text();
    // In the plan the four copies form one group, with y mirrored in the downward window: 5 - 1 =
    // 4 and 5 - 1.01 = 3.99.
    EXPECT_EQ(p.rfind("-opengroup\n-text / 1 2 0 2 1 7 1.000000 4.000000 0. 1.2 0. 0.\n    \xAE" "B\xAF\n", 0), 0u);
    EXPECT_NE(p.find("-text / 1 2 0 2 1 7 1.010000 3.990000 0. 1.2 0. 0.\n    \xAE" "B\xAF\n-closegroup\n"),
              std::string::npos);
    EXPECT_EQ(zeilen(p, "-text "), 4);
    PFP = nullptr;
}

TEST_F(Zeichnen, NewerSymbolsWithoutScaleWriteNothing)
{
    MemFile plan;
    // With a scale of 0, every symbol below writes nothing to either the document or the plan.
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, 0.0, 0, nullptr);
    PFP = plan.f();
    std::string vor = doc.text();
    OliArrowLine(0, 0, 4, 0, "a", "b");
    OliSchnittlinie_cm(0, 0, 4, 0, 0.5, "A", "B");
    OliMassketteBewehrung_cm(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.03, 4, 0);
    Oli_LinienlastV(0, 0, 4, 0, 0.5, 0.2, "q");
    Oli_LastTrapezG(0, 0, 4, 0, 0.5, 1, 0.2, "q");
    OliTextFahne(0, 0, 1, 1, 0.25, "x");
    OliSchweissnahtBeschriftung(0, 0, 1, 1, 0, 0.25, "a");
    OliRBoldText(1, 1, "B");
    OLI_GRENZLINIE g;
    InitAlloc_OLI_GRENZLINIE(&g, 2);
    g.x2 = 4;
    g.stationen[1] = 4;
    OliGrenzline(&g);
    EXPECT_EQ(seit(vor), "");
    EXPECT_EQ(plan.text(), "");

    // a scale that is not a number counts as none; the rest draw in world units
    StartMasOliPlot(doc.f(), 0, 0, 10, 5, INFINITY, 0, nullptr);
    OliGrenzline(&g);
    Destroy_OLI_GRENZLINIE(&g);
    OliPfeil(0, 0, 1, 1, 0.2, 0.1, 2);
    OLI_Screw(nullptr, 1, 2, 0, 0, 4);
    Oli_Schweissnaht(0, 0, 4, 0, 0.1, 0);
    Oli_LastTrapezW(0, 0, 400, 0, 1, 2);
    // Whatever the symbols write with an infinite scale must contain no inf or nan text.
    EXPECT_TRUE(ohne_inf_nan(doc.text()));
    EXPECT_TRUE(ohne_inf_nan(plan.text()));
    PFP = nullptr;
}

TEST_F(Zeichnen, ArrowsWithoutADirection)
{
    std::string vor = block();
    // A non-finite end point gives no direction, so the arrow, the arrow with text and the moment
    // write nothing.
    OliPfeil(0, 0, NAN, 1, 0.2, 0.1, 0);
    OliPfeilTxt(0, 0, -INFINITY, 1, 0.2, 0.1, 0, 0.25, "F");
    OliMomentTxt(0, 0, 1, 0, INFINITY, 0.2, 0.1, 0, 0.25, "M");
    EXPECT_EQ(seit(vor), "");
    OliPfeilTxt(0, 0, -1e300, 1, 0.2, 0.1, 0, 0.25, "F"); // far below 0: turned up at once
    EXPECT_NE(seit(vor).find("\xAE" "F\xAF"), std::string::npos);
    // The far but finite end point still leaves no inf or nan in the output.
    EXPECT_TRUE(ohne_inf_nan(doc.text()));
}
