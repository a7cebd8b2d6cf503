// A single-span beam drawn the way a calculation document would show it:
// beam, supports, a trapezoidal load, reaction arrows, the span as a
// dimension arrow, the moment curve under the beam, then the moment as an
// axis diagram; document and plan file both text files with CR LF line
// ends, compared with expected files.
#include "zeichnen_testhilfe.h"

#include <cmath>
#include <string>

#include "base/kvxutil.h"

namespace {

// Span 4 m at 1 cm per m; loads from 2 to 4 kN/m; moments at the quarter points.
void zeichne_traeger(FILE *doc, FILE *plan)
{
    const double l = 4.0;
    const double M[5] = {0.0, 4.5, 6.0, 4.5, 0.0};

    StartMasOliPlanGrey(plan, -1.0, 2.5, 5.5, -3.0, 1.0, 0.0, "Tr\x84ger M 1:%2.0lf", 100.0);
    SetzeFontPlan(2);
    SetzePenPlan(1);
    SetzeMusterPlan(5);
    StartMasOliPlot(doc, -1.0, -3.0, 5.5, 2.5, 1.0, 0.0, nullptr);
    CFprintf(OFP, " 6 %lf\n", 0.02);

    OliSetFillStyle(44);
    OliLineFill(0.0, 0.0, l, 0.0, 0.1, 1);
    OliLagerX(0.0, -0.05, 0.0, 0, 1, 0, 2.0);
    OliLagerX(l, -0.05, 0.0, 0, 1, 1, 2.0);

    Oli_LastTrapezG(0.0, 0.05, l, 0.05, 0.5, 1.0, 0.2, "2,0 - 4,0 kN/m");
    OliPfeilTxt(0.0, -0.6, M_PI / 2, 0.6, 0.15, 0.1, 2, 0.2, "A = 5,33 kN");
    OliPfeilTxt(l, -0.6, M_PI / 2, 0.6, 0.15, 0.1, 2, 0.2, "B = 6,67 kN");
    OliArrowLine(0.0, -1.5, l, -1.5, "l = 4,00 m", "");

    OLI_GRENZLINIE moment;
    InitAlloc_OLI_GRENZLINIE(&moment, 5);
    moment.x1 = 0.0;
    moment.y1 = -2.0;
    moment.x2 = l;
    moment.y2 = -2.0;
    moment.faktor = 0.15;
    moment.nachkomma = 1;
    for (int i = 0; i < 5; i++) {
        moment.stationen[i] = i * l / 4.0;
        moment.werte[i] = M[i];
    }
    OliGrenzline(&moment);
    Destroy_OLI_GRENZLINIE(&moment);
    CFprintf(OFP, " -1\n");
    EndMasOliPlan();

    OLIDIAGRAMM dg;
    InitOLIDIAGRAMM(&dg);
    dg.breite = 8.0;
    dg.hoehe = 4.0;
    dg.xmax = l;
    dg.ymax = 7.0;
    dg.dx = 1.0;
    dg.dy = 2.0;
    dg.raster = 1;
    snprintf(dg.xtext, sizeof dg.xtext, "x [m]");
    snprintf(dg.ytext, sizeof dg.ytext, "M [kNm]");
    if (OliDiagrammStart(doc, &dg) == 0) {
        double x[5], y[5];
        for (int i = 0; i < 5; i++) {
            x[i] = i * l / 4.0;
            y[i] = M[i];
        }
        OliSetLinePatternTyp(0);
        OliPoly(-5, x, y);
    }
    OliDiagrammEnde();
}

} // namespace

TEST_F(Zeichnen, BeamWithLoadsMatchesExpectedDocumentAndPlanFile)
{
    Dateien f = zeichne_in_dateien(zeichne_traeger);
    const std::string &d = f.doc, &p = f.plan;
    EXPECT_EQ(d, testutil::readBytes(testutil::fixture("oli/fixtures/traeger.oli")));
    EXPECT_EQ(p, testutil::readBytes(testutil::fixture("oli/fixtures/traeger.SPF")));
    EXPECT_TRUE(ohne_inf_nan(d));
    EXPECT_TRUE(ohne_inf_nan(p));
    EXPECT_EQ(zeilen(d, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(zeilen(d, " -1\r"), 2);
    // a few lines checked by hand: the trapezoid's box, a reaction's text,
    // the span, the maximum moment with its mark, a tick of the diagram
    EXPECT_NE(d.find(" 24  0.950000 0.805000 3.050000 0.545000\r\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 4.000000 -1.300000 4.000000 -1.300000 226 \xAE" "B = 6,67 kN\xAF\r\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 2.000000 -1.300000 2.000000 -1.300000 210 \xAEl = 4,00 m\xAF\r\n"), std::string::npos);
    EXPECT_NE(d.find(" 9 2.000000 -3.200000 2.000000 -3.200000 210 \xAE" "6.0\xAF\r\n"), std::string::npos);
    EXPECT_NE(d.find(" 9 2.000000 -2.450000 2.000000 -2.450000 210 \xAE+\xAF\r\n"), std::string::npos);
    EXPECT_NE(d.find(" 10 3.500000 -0.200000 3.500000 -0.200000 202 \xAE" "2\xAF\r\n"), std::string::npos);
    EXPECT_EQ(p.rfind("velk-Grafmo (1.0)A\r\nTr\x84ger M 1:100\r\n", 0), 0u);
    EXPECT_EQ(p.substr(p.size() - 8), "*EOI\r\n\r\n");
}
