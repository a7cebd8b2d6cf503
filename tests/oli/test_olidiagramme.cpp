// Value curves along a line, axis diagrams and section value diagrams.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/kvxalloc.h"

namespace {

// A curve on the base line (0, 0)-(4, 0) with the given stations and values.
struct Kurve {
    OLI_GRENZLINIE g;
    Kurve(std::vector<double> st, std::vector<double> w, double faktor = 0.5)
    {
        InitAlloc_OLI_GRENZLINIE(&g, (int)st.size());
        g.x2 = 4;
        g.faktor = faktor;
        for (size_t i = 0; i < st.size(); i++) {
            g.stationen[i] = st[i];
            g.werte[i] = w[i];
        }
    }
    ~Kurve() { Destroy_OLI_GRENZLINIE(&g); }
};

} // namespace

TEST_F(Zeichnen, ValueCurveRecord)
{
    int vorher = NALLOC;
    OLI_GRENZLINIE a, b;
    InitAlloc_OLI_GRENZLINIE(&a, 3);
    EXPECT_EQ(a.muster, 11);
    EXPECT_EQ(a.parallel, 1);
    EXPECT_EQ(a.option, 2);
    EXPECT_EQ(a.anzahl, 3);
    EXPECT_EQ(a.faktor, 1.0);
    EXPECT_EQ(a.textabstand, 0.3);
    EXPECT_EQ(a.nachkomma, 2);
    EXPECT_EQ(a.seite, 1);
    EXPECT_STREQ(a.text, "");
    EXPECT_EQ(a.werte[2], 0.0);
    a.werte[1] = 7.5;
    std::strcpy(a.text, "My");
    InitAlloc_OLI_GRENZLINIE(&b, 0);
    EXPECT_EQ(b.stationen, nullptr);
    Copy_OLI_GRENZLINIE(&b, &a);
    EXPECT_EQ(b.anzahl, 3);
    EXPECT_STREQ(b.text, "My");
    EXPECT_NE(b.werte, a.werte); // an array of its own
    EXPECT_EQ(b.werte[1], 7.5);
    OLI_GRENZLINIE leer;
    InitAlloc_OLI_GRENZLINIE(&leer, 0);
    Copy_OLI_GRENZLINIE(&b, &leer); // from n = 0: the arrays go
    EXPECT_EQ(b.anzahl, 0);
    EXPECT_EQ(b.stationen, nullptr);
    EXPECT_EQ(b.werte, nullptr);
    Destroy_OLI_GRENZLINIE(&a);
    Destroy_OLI_GRENZLINIE(&b);
    EXPECT_EQ(a.werte, nullptr);
    EXPECT_EQ(NALLOC, vorher);
}

TEST_F(Zeichnen, ValueCurveLabelsEndsAndTurningPoints)
{
    std::string vor = block();
    Kurve k({0, 2, 4}, {1, 3, 2});
    OliGrenzline(&k.g);
    std::string d = seit(vor);
    // positive values to the right of the base line; the area closes over P2 and P1
    EXPECT_EQ(d.rfind(" 38 0   0\n 4 1\n 20  11\n 18 5 0.000000 -0.500000 2.000000 -1.500000 4.000000 -1.000000 "
                      "4.000000 0.000000 0.000000 0.000000 \n",
                      0),
              0u);
    // labels beyond the curve at both ends and at the maximum, the "+" mark only there
    EXPECT_EQ(texte(d, " 9 "), "1.00;3.00;+;2.00;");
    EXPECT_NE(d.find(" 1  2.000000 0.000000 2.000000 -1.500000\n"
                     " 9 2.000000 -1.800000 2.000000 -1.800000 210 \xAE" "3.00\xAF\n 20  0\n 18 32 2.125000 -0.750000 "),
              std::string::npos);
    // base line, then the dashed parallel 0.1 cm to the right, left set
    EXPECT_TRUE(endet_mit(d, " 38 0   0\n 4 3\n 1  0.000000 0.000000 4.000000 0.000000\n"
                             " 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 4.000000 -0.100000\n"));

    vor = doc.text();
    Kurve fallend({0, 2, 4}, {3, 2, 1});
    fallend.g.seite = 0;
    fallend.g.parallel = 0;
    fallend.g.nachkomma = 1;
    OliGrenzline(&fallend.g);
    d = seit(vor);
    EXPECT_EQ(texte(d, " 9 "), "3.0;+;1.0;"); // the first point turns, the last never does
    EXPECT_NE(d.find(" 9 0.000000 1.800000 0.000000 1.800000 210 \xAE" "3.0\xAF\n"), std::string::npos);
    EXPECT_EQ(zeilen(d, " 38 2 "), 0);

    vor = doc.text();
    Kurve wechsel({-1, 2, 9}, {-2, 1, 0}); // stations before P1 and beyond P2
    wechsel.g.muster = -1;
    OliGrenzline(&wechsel.g);
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 20  11"), 0);
    EXPECT_NE(d.find(" 18 5 -1.000000 1.000000 2.000000 -0.500000 4.000000 0.000000 4.000000 "), std::string::npos);
    EXPECT_EQ(texte(d, " 9 "), "-2.00;1.00;+;0.00;");
}

TEST_F(Zeichnen, ValueCurveTooShortOrEmpty)
{
    std::string vor = block(1.0, 0.02);
    Kurve kurz({0}, {1});
    OliGrenzline(&kurz.g); // 4 units at 0.02 cm each: below 0.1 cm of paper
    Kurve leer({}, {});
    leer.g.x2 = 4;
    block();
    vor = doc.text();
    OliGrenzline(&leer.g);
    EXPECT_EQ(seit(vor), "");
    int vorher = NALLOC;
    OliGrenzline(&kurz.g); // a single ordinate: its label, no mark; the work arrays go back
    EXPECT_EQ(texte(seit(vor), " 9 "), "1.00;");
    EXPECT_EQ(NALLOC, vorher);
}

TEST_F(Zeichnen, AxisDiagram)
{
    OLIDIAGRAMM dg;
    EXPECT_EQ(InitOLIDIAGRAMM(&dg), &dg);
    EXPECT_EQ(dg.breite, 5.0);
    EXPECT_EQ(dg.rand_links, 0.5);
    EXPECT_EQ(dg.xmax, 100.0);
    EXPECT_EQ(dg.xmodus, 1);
    EXPECT_EQ(dg.dx, -1.0);
    dg.dx = dg.dy = 50;
    dg.raster = 1;
    std::strcpy(dg.xtext, "x [%%]");
    std::strcpy(dg.ytext, "y");
    EXPECT_EQ(OliDiagrammStart(doc.f(), &dg), 0);
    OliDiagrammEnde();
    EXPECT_EQ(doc.text(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 4.500000 -0.500000 4.500000\n"
              " 13 0.250000\n 16 2.000000\n 38 0   0\n"
              " 1  0.000000 0.000000 4.000000 0.000000\n"
              " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
              " 14 0.000000 0\n 10 4.300000 0.000000 4.300000 0.000000 209 \xAEx [%]\xAF\n"
              " 13 0.200000\n"
              " 14 0.000000 0\n 10 2.000000 -0.200000 2.000000 -0.200000 202 \xAE" "50\xAF\n"
              " 4 2\n 38 0   0\n 1  2.000000 -0.100000 2.000000 0.100000\n"
              " 4 1\n 38 2 0.03 0.05 0\n 1  2.000000 0.000000 2.000000 4.000000\n"
              " 4 2\n 13 0.250000\n 38 0   0\n"
              " 1  0.000000 0.000000 0.000000 4.000000\n"
              " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
              " 14 0.000000 0\n 10 0.000000 4.250000 0.000000 4.250000 226 \xAEy\xAF\n"
              " 13 0.200000\n"
              " 14 0.000000 0\n 10 -0.150000 2.000000 -0.150000 2.000000 212 \xAE" "50\xAF\n"
              " 4 2\n 38 0   0\n 1  -0.100000 2.000000 0.100000 2.000000\n"
              " 4 1\n 38 2 0.03 0.05 0\n 1  0.000000 2.000000 4.000000 2.000000\n"
              " -1\n");
}

TEST_F(Zeichnen, AxisDiagramTicks)
{
    struct Fall {
        double xmin, xmax, dx;
        const char *texte;
    } faelle[] = {
        {0, 100, 10, "10;20;30;40;50;60;70;80;90;"}, // none on the end of the axis
        {0, 1, 0.5, "0.5;"},
        {0, 0.2, 0.05, "0.05;0.10;0.15;"},
        {-10, 10, 5, "-5;5;"}, // none on 0
        {50, 60, 20, "20;40;"}, // from 0 outwards, also outside the range
    };
    for (const Fall &f : faelle) {
        OLIDIAGRAMM dg;
        InitOLIDIAGRAMM(&dg);
        dg.xmin = f.xmin;
        dg.xmax = f.xmax;
        dg.dx = f.dx;
        MemFile d;
        EXPECT_EQ(OliDiagrammStart(d.f(), &dg), 0);
        // the empty axis labels before the ticks of their axis
        EXPECT_EQ(texte(d.text(), " 10 "), ";" + std::string(f.texte) + ";") << f.dx;
    }

    // reversed axes: the window runs backwards, labels change sides
    OLIDIAGRAMM dg;
    InitOLIDIAGRAMM(&dg);
    dg.xmin = -100;
    dg.xmodus = 3;
    dg.ymodus = 2;
    dg.dx = dg.dy = 50;
    std::strcpy(dg.xtext, "x");
    std::strcpy(dg.ytext, "y");
    OliDiagrammStart(doc.f(), &dg);
    std::string d = doc.text();
    EXPECT_NE(d.find("\n-1\n2.500000 -2.500000 4.500000 -0.500000\n"), std::string::npos);
    EXPECT_EQ(XRICHTUNG, 3);
    EXPECT_EQ(YRICHTUNG, 2);
    EXPECT_NE(d.find(" 10 2.300000 0.000000 2.300000 0.000000 212 \xAEx\xAF\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 -1.000000 0.150000 -1.000000 0.150000 202 \xAE-50\xAF\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 1.000000 -0.150000 1.000000 -0.150000 226 \xAE" "50\xAF\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 0.000000 4.250000 0.000000 4.250000 202 \xAEy\xAF\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 0.150000 2.000000 0.150000 2.000000 209 \xAE" "50\xAF\n"), std::string::npos);
}

TEST_F(Zeichnen, EmptyAxisDiagramWritesNothing)
{
    OLIDIAGRAMM dg;
    InitOLIDIAGRAMM(&dg);
    for (double xmax : {0.0, 0.0004, (double)NAN}) {
        dg.xmax = xmax;
        EXPECT_EQ(OliDiagrammStart(doc.f(), &dg), 1);
        OliDiagrammEnde();
        double x[2] = {0, 1}, y[2] = {0, 1};
        OliDiagramm(doc.f(), 2, x, y, 1, 0, 4, 3); // nothing until a start succeeds
    }
    InitOLIDIAGRAMM(&dg);
    dg.breite = 1.0; // no room left between the margins
    EXPECT_EQ(OliDiagrammStart(doc.f(), &dg), 1);
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(DIAGRAMM_GUELTIG, 0);
    InitOLIDIAGRAMM(&dg);
    dg.dx = 1e-9; // far too many ticks: none
    EXPECT_EQ(OliDiagrammStart(doc.f(), &dg), 0);
    EXPECT_EQ(zeilen(doc.text(), " 13 0.200000"), 0);
    DIAGRAMM_GUELTIG = 1;
}

TEST_F(Zeichnen, OnePolylineDiagram)
{
    double x[3] = {0, 1, 2}, y[3] = {1, -1, 2};
    OliDiagramm(doc.f(), 3, x, y, 1, 0, 4, 3);
    EXPECT_EQ(doc.text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 5.000000 -2.000000 3.000000\n"
                          " 1  0.000000 0.000000 4.000000 0.000000\n 1  0.000000 -1.000000 0.000000 2.000000\n"
                          " 1  0.000000 1.000000 2.000000 -1.000000\n 1  2.000000 -1.000000 4.000000 2.000000\n"
                          " -1\n");
    EXPECT_EQ(MX, 2.0);
    EXPECT_EQ(MMIN, 1.0);
    EXPECT_EQ(OLI_MIN_MASSLAENGE, 0.15);
    doc.clear();
    OliDiagramm(doc.f(), 3, x, y, 2, 1, 4, 3); // reversed: the window pairs turn round
    EXPECT_NE(doc.text().find("\n5.000000 -1.000000 3.000000 -2.000000\n"), std::string::npos);

    // an empty range in one direction gives no scale: nothing is written
    doc.clear();
    double null[3] = {0, 0, 0};
    OliDiagramm(doc.f(), 3, null, y, 1, 0, 4, 3);
    OliDiagramm(doc.f(), 0, x, y, 1, 0, 4, 3);
    OliDiagramm(doc.f(), 3, x, y, 1, 0, 0, 3);
    EXPECT_EQ(doc.text(), "");
    EXPECT_TRUE(std::isfinite(MX));
}

TEST_F(Zeichnen, SectionDiagramFromPairs)
{
    std::string vor = block();
    double y[3] = {0, 1, 2}, z[3] = {-2, 3, 1};
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y, z, 3, "sigma", "Titel", 0.3), 1);
    // the title raises the box to 0.39; zero line inside at 0.26 + 2 * 0.948
    EXPECT_EQ(seit(vor),
              " 30\n 52\n 20  11\n 6 0.015000\n"
              " 18 5 2.156000 0.390000 0.260000 0.390000 5.000000 2.195000 3.104000 4.000000 2.156000 4.000000 \n"
              " 1  2.156000 0.390000 0.260000 0.390000\n 1  0.260000 0.390000 5.000000 2.195000\n"
              " 1  5.000000 2.195000 3.104000 4.000000\n 1  3.104000 4.000000 2.156000 4.000000\n"
              " 1  2.156000 0.390000 2.156000 4.000000\n"
              " 6 0.040000\n 1  2.156000 0.390000 2.156000 4.000000\n 1  0.260000 4.000000 5.000000 4.000000\n"
              " 6 0.010000\n 8 6\n 13 0.240000\n"
              " 14 0.000000 0\n 10 2.156000 4.200000 2.156000 4.200000 210 \xAE" "0\xAF\n"
              " 1  0.260000 3.940000 0.260000 4.060000\n"
              " 14 0.000000 0\n 10 0.260000 4.200000 0.260000 4.200000 210 \xAE-2\xAF\n"
              " 1  4.052000 3.940000 4.052000 4.060000\n"
              " 14 0.000000 0\n 10 4.052000 4.200000 4.052000 4.200000 210 \xAE" "2\xAF\n"
              " 7 7\n 20  0\n 23 1 0\n 13 0.300000\n"
              " 14 90.000000 0\n 10 1.876000 2.195000 1.876000 2.195000 210 \xAEsigma\xAF\n"
              " 14 0.000000 0\n 10 2.630000 0.105000 2.630000 0.105000 210 \xAETitel\xAF\n"
              " 31\n 53\n");
    EXPECT_EQ(z[0], -2.0); // values that vary stay as they are
}

TEST_F(Zeichnen, SectionDiagramCases)
{
    std::string vor = block();
    double y[3] = {0, 1, 2};
    double pos[3] = {1, 4, 2};
    plot_yz_Diagramm(0, 0, 5, 4, y, pos, 3, "N", "", 0.3);
    std::string d = seit(vor);
    // all positive: closes at the left edge 0.26, the label left of it
    EXPECT_NE(d.find(" 18 5 0.260000 0.000000 0.260000 0.000000 5.000000 2.000000 1.840000 4.000000 0.260000 4.000000 \n"),
              std::string::npos);
    EXPECT_NE(d.find(" 6 0.040000\n 1  0.260000 0.000000 0.260000 4.000000\n"), std::string::npos);
    EXPECT_EQ(texte(d, " 10 "), "2;3;4;N;"); // none on the smallest value
    EXPECT_NE(d.find(" 10 -0.020000 2.000000 "), std::string::npos);

    vor = doc.text();
    double neg[3] = {-1, -4, -2};
    plot_yz_Diagramm(0, 0, 5, 4, y, neg, 3, "N", "", 0.3);
    d = seit(vor);
    // all negative: closes at the right edge, ticks leftwards from it
    EXPECT_NE(d.find(" 18 5 5.000000 0.000000 5.000000 0.000000 0.260000 2.000000 3.420000 4.000000 5.000000 4.000000 \n"),
              std::string::npos);
    EXPECT_EQ(texte(d, " 10 "), "-1;-2;-3;-4;N;");
    EXPECT_NE(d.find(" 10 3.420000 4.200000 3.420000 4.200000 210 \xAE-2\xAF"), std::string::npos);
    EXPECT_NE(d.find(" 10 5.280000 2.000000 "), std::string::npos);

    vor = doc.text();
    double klein[3] = {0, 0.3, 0.1};
    plot_yz_Diagramm(0, 0, 5, 4, y, klein, 3, "N", "", 0.3);
    EXPECT_EQ(texte(seit(vor), " 10 "), "0.1;0.2;N;"); // unit 0.1, one decimal

    vor = doc.text();
    double gross[3] = {0, 300, 100};
    plot_yz_Diagramm(0, 0, 5, 4, y, gross, 3, "N", "", 0.3);
    EXPECT_EQ(texte(seit(vor), " 10 "), "100;200;300;N;"); // unit 100

    vor = doc.text();
    double gleich[3] = {5, 5, 5};
    plot_yz_Diagramm(0, 0, 5, 4, y, gleich, 3, "N", "", 0.3);
    d = seit(vor);
    // constant: the caller's ends become 0, so the area runs from the zero line out to 5
    EXPECT_EQ(gleich[0], 0.0);
    EXPECT_EQ(gleich[1], 5.0);
    EXPECT_EQ(gleich[2], 0.0);
    EXPECT_NE(d.find(" 18 5 0.260000 0.000000 0.260000 0.000000 5.000000 2.000000 0.260000 4.000000 0.260000 4.000000 \n"),
              std::string::npos);
    EXPECT_EQ(texte(d, " 10 "), "2;4;N;");

    vor = doc.text();
    double null[3] = {0, 0, 0};
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y, null, 3, "N", "", 0.3), 1); // no area, no ticks
    d = seit(vor);
    EXPECT_EQ(zeilen(d, " 18 "), 0);
    EXPECT_EQ(texte(d, " 10 "), "N;");
    EXPECT_TRUE(ohne_inf_nan(d));
}

TEST_F(Zeichnen, SectionDiagramOfEquidistantValues)
{
    std::string vor = block();
    const double z[4] = {0, 0.1, 0.3, 0.2};
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, z, 4, "N", "", 0.3), 1);
    std::string d = seit(vor);
    EXPECT_NE(d.find(" 18 6 0.260000 0.000000 0.260000 0.000000 1.840000 1.333333 5.000000 2.666667 "
                     "3.420000 4.000000 0.260000 4.000000 \n"),
              std::string::npos);
    EXPECT_NE(d.find(" 1  1.840000 3.940000 1.840000 4.060000\n 14 0.000000 0\n"
                     " 10 1.840000 4.200000 1.840000 4.200000 210 \xAE" "0.1\xAF\n"),
              std::string::npos);
    // the label upright and turned, no text height of its own
    EXPECT_TRUE(endet_mit(d, " 7 7\n 20  0\n 23 1 0\n 9 -0.020000 2.000000 -0.020000 2.000000 466 \xAEN\xAF\n"
                             " 31\n 53\n"));

    vor = doc.text();
    const double neg[3] = {-1, -1, -1};
    plot_z_Diagramm(0, 0, 5, 4, 0, 2, neg, 3, "N", "T", 0.3);
    d = seit(vor);
    EXPECT_EQ(neg[0], -1.0); // the caller's values stay
    // constant and negative: the ends go to 0 in the copy, the label stands right of c
    EXPECT_NE(d.find(" 18 5 5.000000 0.390000 5.000000 0.390000 0.260000 2.195000 5.000000 4.000000 5.000000 4.000000 \n"),
              std::string::npos);
    EXPECT_NE(d.find(" 9 5.280000 2.195000 5.280000 2.195000 466 \xAEN\xAF\n"
                     " 9 2.630000 0.105000 2.630000 0.105000 210 \xAET\xAF\n"),
              std::string::npos);
}

TEST_F(Zeichnen, SectionDiagramsThatDrawNothing)
{
    std::string vor = block();
    std::vector<double> y(101), z(101, 1.0);
    for (int i = 0; i < 101; i++)
        y[i] = i * 0.1;
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y.data(), z.data(), 1, "N", "", 0.3), 0);
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y.data(), z.data(), 101, "N", "", 0.3), 0);
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y.data(), z.data(), 0, "N", "", 0.3), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, z.data(), 1, "N", "", 0.3), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 2, z.data(), 101, "N", "", 0.3), 0);
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 4, 0, 0.05, z.data(), 3, "N", "", 0.3), 0); // height range
    EXPECT_EQ(plot_z_Diagramm(0, 0, 0.3, 4, 0, 2, z.data(), 3, "N", "", 0.3), 0);  // no width left
    EXPECT_EQ(plot_z_Diagramm(0, 0, 5, 0.4, 0, 2, z.data(), 3, "N", "T", 0.3), 0); // the title takes the height
    double y2[2] = {0, 0.05}, z2[2] = {1, 2};
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y2, z2, 2, "N", "", 0.3), 0);
    double zinf[2] = {1, INFINITY};
    double y3[2] = {0, 1};
    EXPECT_EQ(plot_yz_Diagramm(0, 0, 5, 4, y3, zinf, 2, "N", "", 0.3), 0); // no scale for an infinite value
    EXPECT_EQ(seit(vor), "");
}
