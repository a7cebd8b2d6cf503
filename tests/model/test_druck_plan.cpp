// The plan of the walls in the calculation document: its scale, the captions
// that name the scale it is drawn at, plates without extent, the plan file
// beside the document, and walls, chains and supports as the position has them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "dokument.h"

using namespace modelltest;
using dokumenttest::enthaelt;
using dokumenttest::geschrieben;
using dokumenttest::utf8;

namespace {

class DruckPlan : public ::testing::Test {
protected:
    // The plan of m in the document, as UTF-8 text.
    std::string plan()
    {
        return geschrieben([&](FILE *f) { Plot_Waende(f, m); });
    }
    dokumenttest::Position pos;
    TARV31_DATA m;
};

} // namespace

TEST(DruckPlanMasstab, FittedAndStandardScales)
{
    // 10 m x 6 m on 12 cm x 15 cm: the width governs, s (1.1 b + 3 / s) = 12
    // gives s = 9 / 11 cm per m; the standard scale below it is 1 / 1.25.
    EXPECT_NEAR(Plan_Masstab_angepasst(10, 6, 12, 15), 9.0 / 11.0, 1e-4);
    EXPECT_DOUBLE_EQ(Plan_Masstab(10, 6, 12, 15, 0), 0.8);
    EXPECT_NEAR(Plan_Masstab(10, 6, 12, 15, 1), 9.0 / 11.0, 1e-4);
    // A high plate: the height governs, s = (15 - 3) / (1.1 * 40).
    EXPECT_NEAR(Plan_Masstab_angepasst(5, 40, 12, 15), 12.0 / 44.0, 1e-4);
    EXPECT_DOUBLE_EQ(Plan_Masstab(5, 40, 12, 15, 0), 1.0 / 5.0);
    // Nothing to fit, or paper no larger than its margins: 1 cm per m.
    EXPECT_DOUBLE_EQ(Plan_Masstab_angepasst(0, 0, 12, 15), 1.0);
    EXPECT_DOUBLE_EQ(Plan_Masstab_angepasst(10, 6, 2, 15), 1.0);
    EXPECT_DOUBLE_EQ(Plan_Masstab_angepasst(10, 6, 0, 0), 1.0);
    // Beyond every standard scale: the smallest of them.
    EXPECT_DOUBLE_EQ(Plan_Masstab(1e6, 1e6, 12, 15, 0), 1e-4);
}

TEST_F(DruckPlan, CaptionsNameTheScaleTheDrawingHas)
{
    randwaende(m, 10, 6);
    std::string t = plan();
    // 0.8 cm per m is 1:125.
    EXPECT_TRUE(enthaelt(t, " ╬bAnsicht Maßstab 1:125╬r\n"));
    const std::string p = utf8(testutil::readBytes(pos.plan()));
    EXPECT_EQ(p.find("velk-Grafmo (1.0)A\nAnsicht M 1:125\n"), 0u);
    EXPECT_EQ(p.substr(p.size() - 6), "*EOI\n\n");
    // The drawing is 0.8 cm per m: the plate's 10 m are 8 cm wide.
    EXPECT_TRUE(enthaelt(t, " 18 4 0.000000 0.000000 0.000000 4.800000 8.000000 4.800000 8.000000 0.000000 \n"));
    // The window in paper cm: -0.6 .. 1.1 * 8 + 2.4 across, -2.4 .. 1.1 * 4.8 + 0.6 up;
    // its height and 1 cm stay on one page.
    EXPECT_TRUE(enthaelt(t, "#~GRFT reserveSpaceCM 9.28\n"));
    EXPECT_TRUE(enthaelt(t, "-0.600000 11.200000 -2.400000 5.880000\n"));

    // Fitted: 100 / (9 / 11) = 122.222 for the exact scale; the steps stop
    // within 1e-4 of it, at the scale the drawing then has.
    m.druck_i[6] = 1;
    t = plan();
    EXPECT_TRUE(enthaelt(t, " ╬bAnsicht Maßstab 1:122.221╬r\n"));
    EXPECT_TRUE(enthaelt(utf8(testutil::readBytes(pos.plan())), "Ansicht M 1:122\n"));
}

TEST_F(DruckPlan, PlateWithoutExtentIsDrawnAtOneCentimetrePerMetre)
{
    m.Tafel_b = m.Tafel_h = 0;
    const std::string t = plan();
    EXPECT_TRUE(enthaelt(t, " ╬bAnsicht Maßstab 1:100╬r\n"));
    EXPECT_TRUE(ohne_inf_nan(t));
    EXPECT_TRUE(ohne_inf_nan(testutil::readBytes(pos.plan())));
}

TEST_F(DruckPlan, WallsWithTheirNumbersChainsAndSupports)
{
    // Without walls and lines: the plate with its chains, the centre, the
    // axes and the support lines, but no numbers. The centre of the wall
    // weights is drawn where the torsion turns about it, not for the single
    // span.
    m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
    std::string t = plan();
    EXPECT_FALSE(enthaelt(t, "«1»"));
    EXPECT_TRUE(enthaelt(t, "«10.00»"));
    EXPECT_TRUE(enthaelt(t, "«6.00»"));
    EXPECT_TRUE(enthaelt(t, "«S»"));
    m.last_verteilung = VERTEILUNG_EINFELD;
    EXPECT_FALSE(enthaelt(plan(), "«S»"));

    // Walls numbered 11 to 14 and the lines of walls the calculation found.
    randwaende(m, 10, 6);
    for (Wand &w : m.waende)
        w.num += 10;
    m.lasten = {last(1.0, 0)};
    m.cal_para_waende(m.last_verteilung);
    m.cal_felder();
    t = plan();
    for (const char *nr : {"«11»", "«12»", "«13»", "«14»"})
        EXPECT_TRUE(enthaelt(t, nr)) << nr;
    // Two support numbers on each side.
    EXPECT_TRUE(enthaelt(t, "«1»"));
    EXPECT_TRUE(enthaelt(t, "«2»"));
    EXPECT_FALSE(enthaelt(t, "«3»"));
    EXPECT_TRUE(ohne_inf_nan(t));

    // A wall along x at y = 9 above the 6 m plate makes a third line, which
    // is no support of the plate: the wall is drawn, the support is not.
    m.waende.append(wand(0, 9, 10, 9, 15));
    m.cal_para_waende(m.last_verteilung);
    m.cal_felder();
    ASSERT_EQ(m.felder_y.size(), 3);
    t = plan();
    EXPECT_TRUE(enthaelt(t, "«15»"));
    EXPECT_FALSE(enthaelt(t, "«3»"));
}

TEST_F(DruckPlan, PlanFileBesideTheDocument)
{
    char name[300];
    ASSERT_TRUE(Plan_Dateiname(name, sizeof name));
    EXPECT_EQ(std::string(name), pos.plan());
    // A document in the working folder has its plan file there too.
    snprintf(OLIFILENAME, sizeof OLIFILENAME, "DECKE_01.oli");
    ASSERT_TRUE(Plan_Dateiname(name, sizeof name));
    EXPECT_STREQ(name, "DECKE01.SPF");
    EXPECT_FALSE(Plan_Dateiname(name, 11));

    // A plan file that cannot be opened leaves the drawing in the document.
    snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s", pos.dir.file("fehlt/DECKE_01.oli").c_str());
    randwaende(m, 10, 6);
    const std::string t = plan();
    EXPECT_TRUE(enthaelt(t, "«10.00»"));
    EXPECT_FALSE(std::filesystem::exists(pos.dir.file("fehlt")));
}
