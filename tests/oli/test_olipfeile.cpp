// Arrow lines, section lines, arrows and moment arrows in the document.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

TEST_F(Zeichnen, ArrowLineLeavesAGapForALoneSecondText)
{
    std::string vor = block();
    OliArrowLine(0, 0, 4, 0, "", "abcd");
    // 0.125 cm of paper per character of the second text
    EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.017000\n"
                         " 1  0.000000 0.000000 1.750000 0.000000\n"
                         " 1  2.250000 0.000000 4.000000 0.000000\n"
                         " 1  0.332870 0.108156 0.000000 0.000000\n"
                         " 1  0.332870 -0.108156 0.000000 0.000000\n"
                         " 1  3.667130 -0.108156 4.000000 0.000000\n"
                         " 1  3.667130 0.108156 4.000000 0.000000\n"
                         " 13 0.250000\n"
                         " 14 0.000000 0\n 10 2.000000 0.200000 2.000000 0.200000 210 \xAE\xAF\n"
                         " 14 0.000000 0\n 10 2.000000 0.000000 2.000000 0.000000 210 \xAE" "abcd\xAF\n"
                         " 31\n 53\n");

    vor = doc.text();
    OliArrowLine(0, 0, 4, 0, "oben", "unten"); // no gap; the texts on both sides
    std::string d = seit(vor);
    EXPECT_NE(d.find(" 1  0.000000 0.000000 2.000000 0.000000\n 1  2.000000 0.000000 4.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(d.find(" 10 2.000000 -0.200000 2.000000 -0.200000 210 \xAEunten\xAF\n"), std::string::npos);

    vor = doc.text();
    OliArrowLine(1, 1, 1, 1, "a", "b"); // one point: the direction of a vertical line downwards
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 1  1.000000 1.000000 1.000000 1.000000"), 2);
    EXPECT_EQ(zeilen(d, " 14 270.000000 0"), 2);
    EXPECT_EQ(OLIALPHATEXT, 0.0); // the text direction does not outlast the call
}

TEST_F(Zeichnen, SectionLines)
{
    std::string vor = block();
    OliSchnittlinie_cm(0, 0, 4, 0, 0.5, "A", "");
    // ticks 1 cm to the left, arrowheads at their ends, no text for the empty label
    EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
                         " 1  0.000000 1.000000 0.000000 0.000000\n"
                         " 1  0.000000 0.000000 4.000000 0.000000\n"
                         " 1  4.000000 0.000000 4.000000 1.000000\n"
                         " 20  64\n 38 0   0\n"
                         " 18 3 0.000000 1.000000 0.130000 0.774833 -0.130000 0.774833 \n"
                         " 18 3 4.000000 1.000000 4.130000 0.774833 3.870000 0.774833 \n"
                         " 13 0.250000\n 8 6\n"
                         " 14 0.000000 0\n 10 0.000000 1.138889 0.000000 1.138889 210 \xAE" "A\xAF\n"
                         " 31\n 53\n");

    vor = doc.text();
    OliSchnittlinie_cm(0, 0, 4, 0, 0.5, nullptr, nullptr);
    EXPECT_EQ(seit(vor), " 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
                         " 1  0.000000 0.000000 4.000000 0.000000\n 20  64\n 38 0   0\n 13 0.250000\n 8 6\n"
                         " 31\n 53\n");

    vor = doc.text();
    OliSchnittlinie_cm(0, 0, 4, 0, -0.5, "A", "B"); // ticks and labels to the right
    std::string d = seit(vor);
    EXPECT_NE(d.find(" 1  0.000000 -1.000000 0.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(d.find(" 18 3 0.000000 -1.000000 -0.130000 -0.774833 0.130000 -0.774833 \n"), std::string::npos);
    EXPECT_NE(d.find(" 10 4.000000 -1.138889 4.000000 -1.138889 210 \xAE" "B\xAF\n"), std::string::npos);

    vor = doc.text();
    OliSchnittlinie_cm(0, 0, 4, 0, 0.0, "A", "B"); // no ticks: the heads stand on the line's ends
    d = seit(vor);
    EXPECT_NE(d.find(" 18 3 0.000000 0.000000 -0.130000 0.225167 0.130000 0.225167 \n"), std::string::npos);

    vor = doc.text();
    FILLING_ON = 0;
    OliSchnittlinie_cm(0, 0, 4, 0, 0.5, "A", "B");
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 18 "), 0);
    EXPECT_EQ(zeilen(d, " 1  "), 3);
    EXPECT_EQ(texte(d, " 10 "), "A;B;");
    EXPECT_NE(d.find(" 20  0\n"), std::string::npos);
}

TEST_F(Zeichnen, ArrowStyles)
{
    std::string vor = block();
    OliPfeil(2, 1, 0.0, 1.0, 0.2, 0.1, 0); // open
    EXPECT_EQ(seit(vor), " 30\n 52\n 1  2.000000 1.000000 1.000000 1.000000\n"
                         " 1  2.000000 1.000000 1.800000 0.950000\n 1  2.000000 1.000000 1.800000 1.050000\n"
                         " 31\n 53\n");
    vor = doc.text();
    OliPfeil(2, 1, 0.0, 1.0, 0.2, 0.1, 1); // shaft from the head's base, outlined head
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 30\n 52\n 1  1.800000 1.000000 1.000000 1.000000\n", 0), 0u);
    EXPECT_EQ(zeilen(d, " 1  "), 4);
    vor = doc.text();
    OliPfeil(2, 1, 0.0, 1.0, 0.2, 0.1, 2);
    EXPECT_EQ(seit(vor), " 30\n 52\n 20  55\n 1  1.800000 1.000000 1.000000 1.000000\n"
                         " 18 3 2.000000 1.000000 1.800000 0.950000 1.800000 1.050000 \n 31\n 53\n");
    vor = doc.text();
    FILLING_ON = 0;
    OliPfeil(2, 1, 0.0, 1.0, 0.2, 0.1, 2); // a filled head needs filling
    EXPECT_EQ(seit(vor), " 30\n 52\n 20  0\n 1  1.800000 1.000000 1.000000 1.000000\n 31\n 53\n");
    vor = doc.text();
    OliPfeil(2, 1, 0.0, 1.0, 0.2, 0.1, 3);
    EXPECT_EQ(seit(vor), " 30\n 52\n 31\n 53\n");

    vor = doc.text();
    OliPfeil2(1, 1, 1, 1, 0.2, 0.1, 0); // length 0 and atan2(0, 0) = 0: the head points to -x
    EXPECT_NE(seit(vor).find(" 1  1.000000 1.000000 1.200000 0.950000\n"), std::string::npos);
    vor = doc.text();
    OliPfeil2(0, 0, 0, 2, 0.2, 0.1, 0); // tip at the first point, tail at the second
    EXPECT_NE(seit(vor).find(" 1  0.000000 0.000000 0.000000 2.000000\n"), std::string::npos);
}

TEST_F(Zeichnen, ArrowTextStandsAwayFromTheArrow)
{
    struct Fall {
        double alpha;
        int code;
    } faelle[] = {{0.0, 212}, {M_PI / 2, 226}, {M_PI, 209}, {3 * M_PI / 2, 202}, {-M_PI / 2, 202},
                  {7 * M_PI / 4 + 0.01, 212}, {9.0, 212}};
    for (const Fall &f : faelle) {
        std::string vor = block();
        OliPfeilTxt(1, 1, f.alpha, 1.0, 0.2, 0.1, 3, 0.25, "F");
        std::string d = seit(vor);
        EXPECT_NE(d.find(" 13 0.250000\n 8 6\n 14 0.000000 0\n 10 "), std::string::npos) << f.alpha;
        EXPECT_NE(d.find(" " + std::to_string(f.code) + " \xAE" "F\xAF\n 31\n 53\n"), std::string::npos)
            << f.alpha;
        doc.clear();
    }
    std::string vor = block();
    OliPfeilTxt(1, 1, -M_PI / 2, 1.0, 0.2, 0.1, 2, 0.25, "100%%");
    // pointing down: the text stands 1.1 above the tip; "%%" is a per-cent sign
    EXPECT_NE(seit(vor).find(" 10 1.000000 2.100000 1.000000 2.100000 202 \xAE" "100%\xAF\n"),
              std::string::npos);
    vor = doc.text();
    OliPfeilTxt(1, 1, 0, 1.0, 0.2, 0.1, 3, 0.25, "%s%n"); // a user's text is no format
    EXPECT_NE(seit(vor).find("\xAE%s%n\xAF"), std::string::npos);
}

TEST_F(Zeichnen, MomentArrows)
{
    std::string vor = block();
    OliMomentTxt(0, 0, 1, 0, M_PI / 2, 0.2, 0.1, 0, 0.25, "M");
    std::string d = seit(vor);
    // the quarter arc in 16 chords, then the arrow: its head on the arc's end
    // pointing along the turn, the text b behind the end
    EXPECT_EQ(d.rfind(" 30\n 52\n 1  1.000000 0.000000 0.995185 0.098017\n", 0), 0u);
    EXPECT_EQ(zeilen(d, " 1  "), 19);
    EXPECT_NE(d.find(" 1  0.098017 0.995185 0.000000 1.000000\n 30\n 52\n"
                     " 1  -0.200000 1.000000 0.000000 1.000000\n"
                     " 1  -0.200000 1.000000 0.000000 1.050000\n"
                     " 1  -0.200000 1.000000 0.000000 0.950000\n"),
              std::string::npos);
    EXPECT_NE(d.find(" 10 0.100000 1.000000 0.100000 1.000000 209 \xAE" "M\xAF\n 31\n 53\n 31\n 53\n"),
              std::string::npos);

    vor = doc.text();
    OliMomentTxt(0, 0, -1, 0, M_PI / 2, 0.2, 0.1, 0, 0.25, "M"); // arc of radius 1, arrow opposite
    d = seit(vor);
    EXPECT_EQ(d.rfind(" 30\n 52\n 1  1.000000 0.000000 ", 0), 0u);
    EXPECT_NE(d.find(" 1  -0.200000 -1.000000 -0.000000 -1.000000\n"), std::string::npos);
}
