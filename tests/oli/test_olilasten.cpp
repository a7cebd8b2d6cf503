// Point loads, line and trapezoidal loads, and the trapezoidal member loads
// of members given with y pointing downwards.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

TEST_F(Zeichnen, PointLoads)
{
    std::string vor = block();
    OliVertikallast(1, 0, 1, "F=10");
    EXPECT_EQ(seit(vor), " 30\n 52\n 4 2\n 38 0   0\n 20  55\n"
                         " 1  1.000000 0.150000 1.000000 1.000000\n"
                         " 18 3 1.000000 0.000000 1.075000 0.150000 0.925000 0.150000 \n"
                         " 13 0.220000\n 8 6\n"
                         " 14 0.000000 0\n 10 1.000000 1.225000 1.000000 1.225000 210 \xAE" "F=10\xAF\n"
                         " 31\n 53\n");
    vor = doc.text();
    OliVertikallast(1, 0, -1, "F"); // tail and text below the tip
    EXPECT_NE(seit(vor).find(" 10 1.000000 -1.225000 1.000000 -1.225000 210 "), std::string::npos);
    vor = doc.text();
    OliHorizontallast(0, 1, 1, "H");
    std::string d = seit(vor);
    EXPECT_NE(d.find(" 1  0.150000 1.000000 1.000000 1.000000\n"
                     " 18 3 0.000000 1.000000 0.150000 1.075000 0.150000 0.925000 \n"),
              std::string::npos);
    EXPECT_NE(d.find(" 10 1.225000 1.000000 1.225000 1.000000 226 \xAEH\xAF\n"), std::string::npos);

    // in a window whose y runs downwards the load keeps its look on paper
    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr);
    vor = doc.text();
    OliVertikallast(1, 0, 1, "F");
    EXPECT_NE(seit(vor).find(" 1  1.000000 -0.150000 1.000000 -1.000000\n"), std::string::npos);
}

TEST_F(Zeichnen, LineLoadArrowsPerPaperLength)
{
    struct Fall {
        double x2, mx;
        int linienlast, trapez;
    } faelle[] = {
        {1.0, 1.0, 6, 3},   // 1 cm on paper: 5 steps, and at least 3 arrows of the trapezoid
        {4.0, 1.0, 21, 3},  // 4 cm: one arrow per 0.2 cm, one per 2 cm
        {5.0, 2.0, 51, 6},  // 10 cm of paper
        {-1.0, 1.0, 3, 3},  // backwards: a negative count gives the least
        {0.1, 1.0, 3, 3},
    };
    for (const Fall &f : faelle) {
        std::string vor = block(f.mx, f.mx);
        Oli_LinienlastV(0, 0, f.x2, 0, 0.5, 0.2, "q");
        EXPECT_EQ(zeilen(seit(vor), " 18 3 "), f.linienlast) << f.x2;
        vor = doc.text();
        Oli_LastTrapezG(0, 0, f.x2, 0, 0.5, 1.0, 0.2, "q");
        EXPECT_EQ(zeilen(seit(vor), " 18 3 "), f.trapez) << f.x2;
        doc.clear();
    }
    std::string vor = block();
    Oli_LinienlastV(1, 0, 1.000001, 1, 0.5, 0.2, "q"); // a vertical member
    Oli_LastTrapezG(1, 0, 1.000001, 1, 0.5, 0.2, 0.2, "q");
    EXPECT_EQ(seit(vor), "");
}

TEST_F(Zeichnen, LineLoad)
{
    std::string vor = block();
    Oli_LinienlastV(0, 0, 0.2, 0, 0.5, 0.2, "5 kN");
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 30\n 52\n 4 2\n 38 0   0\n 20  55\n 13 0.200000\n 8 6\n", 0), 0u);
    // each arrow in its own pushed state, with an empty text above its tail
    EXPECT_NE(d.find(" 30\n 52\n 20  55\n 1  0.100000 0.075000 0.100000 0.500000\n"
                     " 18 3 0.100000 0.000000 0.062500 0.075000 0.137500 0.075000 \n"
                     " 13 0.200000\n 8 6\n 14 0.000000 0\n"
                     " 10 0.100000 0.575000 0.100000 0.575000 202 \xAE\xAF\n 31\n 53\n"),
              std::string::npos);
    // member, upper line, the value box over its centre and the value
    EXPECT_NE(d.find(" 1  0.000000 0.000000 0.200000 0.000000\n 1  0.000000 0.500000 0.200000 0.500000\n"
                     " 20  0\n 24  -0.200000 0.380000 0.400000 0.120000\n"
                     " 14 0.000000 0\n 10 0.100000 0.250000 0.100000 0.250000 210 \xAE" "5 kN\xAF\n 31\n 53\n"),
              std::string::npos);

    vor = doc.text();
    FILLING_ON = 0;
    Oli_LinienlastV(0, 0, 0.2, 0, 0.5, 0.2, "q");
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 18 "), 0); // shafts without heads
    EXPECT_EQ(zeilen(d, " 1  "), 5);
    EXPECT_EQ(zeilen(d, " 20  0"), 5);
    EXPECT_EQ(zeilen(d, " 24  "), 1);
}

TEST_F(Zeichnen, TrapezoidalLoad)
{
    std::string vor = block();
    Oli_LastTrapezG(0, 0, 1, 0, 0.5, 1.0, 0.2, "q");
    std::string d = seit(vor);
    // three arrows growing from 0.5 to 1.0, heads 0.15 of their length
    EXPECT_NE(d.find(" 1  -0.000000 0.075000 -0.000000 0.500000\n"), std::string::npos);
    EXPECT_NE(d.find(" 1  0.500000 0.112500 0.500000 0.750000\n"), std::string::npos);
    EXPECT_NE(d.find(" 18 3 1.000000 0.000000 0.925000 0.150000 1.075000 0.150000 \n"), std::string::npos);
    EXPECT_EQ(zeilen(d, " 13 "), 1);
    // upper line from q1 to q2; the box centred at half the running length after the last arrow
    EXPECT_NE(d.find(" 1  0.000000 0.500000 1.000000 1.000000\n 20  0\n 24  0.425000 0.755000 0.575000 0.495000\n"),
              std::string::npos);

    // y runs downwards: the lengths turn over, so arrows and upper line still meet
    StartMasOliPlot(doc.f(), 0, 5, 10, 0, 1.0, 0, nullptr);
    vor = doc.text();
    Oli_LastTrapezG(0, 0, 1, 0, 0.5, 1.0, 0.2, "q");
    d = seit(vor);
    EXPECT_NE(d.find(" 1  0.000000 -0.075000 0.000000 -0.500000\n"), std::string::npos);
    EXPECT_NE(d.find(" 1  1.000000 -0.150000 1.000000 -1.000000\n"), std::string::npos);
    EXPECT_NE(d.find(" 1  0.000000 -0.500000 1.000000 -1.000000\n"), std::string::npos);
}

TEST_F(Zeichnen, MemberLoadStations)
{
    // 250 units: n = 1 (2 arrows) in x, y and at right angles; along the
    // member L/300 truncates to 0, which gives one step of the whole length
    std::string vor = block();
    Oli_LastTrapezX(0, 0, 250, 0, 1, 2);
    EXPECT_EQ(zeilen(seit(vor), " 30"), 2);
    vor = doc.text();
    Oli_LastTrapezY(0, 0, 250, 0, 1, 2);
    EXPECT_EQ(zeilen(seit(vor), " 30"), 2);
    vor = doc.text();
    Oli_LastTrapezW(0, 0, 250, 0, 2, 1);
    std::string d = seit(vor);
    EXPECT_EQ(zeilen(d, " 30"), 2);
    EXPECT_EQ(d.rfind(" 1  0.000000 -0.000000 250.000000 -0.000000\n 1  0.000000 2.000000 250.000000 1.000000\n", 0),
              0u);
    EXPECT_NE(d.find(" 1  250.000000 0.000000 250.000000 1.000000\n"
                     " 1  250.000000 0.000000 222.500000 0.350000\n"),
              std::string::npos);
    vor = doc.text();
    Oli_LastTrapezL(0, 0, 250, 0, 1, 2);
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 30"), 2);
    EXPECT_NE(d.find(" 1  500.000000 0.000000 250.000000 0.000000\n"), std::string::npos); // one step beyond P2
}

TEST_F(Zeichnen, MemberLoadAlongTheMember)
{
    // 600 long: two steps of 300; the load falls from 5 to 0
    std::string vor = block();
    Oli_LastTrapezL(0, 0, 600, 0, 5, 0);
    EXPECT_EQ(seit(vor), " 1  0.000000 -0.000000 600.000000 -0.000000\n"
                         " 30\n 52\n 1  300.000000 0.000000 0.000000 0.000000\n"
                         " 1  300.000000 0.000000 195.000000 -33.000000\n"
                         " 1  300.000000 0.000000 195.000000 33.000000\n 31\n 53\n"
                         " 30\n 52\n 1  600.000000 0.000000 300.000000 0.000000\n"
                         " 1  600.000000 0.000000 495.000000 -33.000000\n"
                         " 1  600.000000 0.000000 495.000000 33.000000\n 31\n 53\n");
    vor = doc.text();
    Oli_LastTrapezL(0, 0, 600, 0, 5, 1); // ends on 1: a third arrow beyond P2
    EXPECT_EQ(zeilen(seit(vor), " 30"), 3);
    vor = doc.text();
    Oli_LastTrapezL(0, 0, 600, 0, -5, -1); // negative loads point back
    EXPECT_NE(seit(vor).find(" 1  0.000000 0.000000 300.000000 -0.000000\n"), std::string::npos);
}

TEST_F(Zeichnen, MemberLoadsInXAndY)
{
    std::string vor = block();
    Oli_LastTrapezX(0, 0, 0, 250, 2, -1);
    std::string d = seit(vor);
    EXPECT_EQ(d.rfind(" 1  0.000000 -0.000000 0.000000 -250.000000\n 1  -2.000000 0.000000 1.000000 -250.000000\n", 0),
              0u);
    // positive: tail to the left; negative: tail to the right, head towards -x
    EXPECT_NE(d.find(" 1  0.000000 0.000000 -2.000000 0.000000\n 1  0.000000 0.000000 -0.700000 -25.000000\n"),
              std::string::npos);
    EXPECT_NE(d.find(" 1  0.000000 -250.000000 1.000000 -250.000000\n 1  0.000000 -250.000000 0.350000 -225.000000\n"),
              std::string::npos);

    vor = doc.text();
    Oli_LastTrapezY(0, 0, 250, 0, 2, 0); // the load 0 at P2 is an arrow of length 0
    d = seit(vor);
    EXPECT_NE(d.find(" 1  0.000000 -0.000000 250.000000 -0.000000\n 1  0.000000 2.000000 250.000000 -0.000000\n"),
              std::string::npos);
    EXPECT_NE(d.find(" 1  0.000000 -0.000000 0.000000 2.000000\n"), std::string::npos);
    EXPECT_EQ(zeilen(d, " 1  250.000000 0.000000 250.000000 -0.000000\n") +
                  zeilen(d, " 1  250.000000 0.000000 250.000000 0.000000\n"),
              3);
}
