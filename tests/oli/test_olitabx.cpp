// Extended and transposed tables: the parameter record handed to the table
// writer and put back afterwards, and a transposed table of three lines
// against its expected document.
#include <gtest/gtest.h>

#include <string>

#include "base/kvxalloc.h"
#include "materials/bewehrung.h"
#include "oli/olitabx.h"
#include "olidoc.h"
#include "testutil.h"

namespace {

// Column 0 is the allocated running number, and column 1 holds the three values of werte. Direct
// writes the same table with OliTabelleSZUEK and flags 0 into its own MemFile, as the reference
// output.
class OliTabX : public OliWriterTest {
protected:
    void SetUp() override
    {
        OliWriterTest::SetUp();
        InitAllocOLITABSPALTE(2, &cols);
        snprintf(cols[1].title, sizeof cols[1].title, "N");
        snprintf(cols[1].kind, sizeof cols[1].kind, "kN");
        cols[1].width = 6;
        cols[1].decimals = 1;
        cols[1].data = werte;
    }
    void TearDown() override
    {
        iFreeN_(&cols);
        OliWriterTest::TearDown();
    }
    OLITABSPALTE *cols = nullptr;
    double werte[3] = {1.5, -2.25, 3.0};

    std::string Direct(const int *rowSelect, const int *rowSeparator, int nLines, const char *const *lines)
    {
        MemFile d;
        OliTabelleSZUEK(d.f(), 2, 3, cols, rowSelect, rowSeparator, 0, 0, nullptr, nullptr, nLines, lines);
        return d.text();
    }
};

TEST_F(OliTabX, WithoutARecordEveryRowIsPrintedAndNothingStaysSet)
{
    // OliTabelleX takes the row count before the column count, the reverse of OliTabelleSZUEK.
    // Without a record the output equals the plain table, and the coordinate column and separator
    // rows stay unset.
    OliTabelleX(doc.f(), 3, 2, cols, nullptr);
    EXPECT_EQ(doc.text(), Direct(nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(IXSP_KOORDINATE, -1);
    EXPECT_EQ(OLITAB_TRENNZEILE, nullptr);
}

TEST_F(OliTabX, RecordChoosesRowsSeparatorsAndTrailingLinesForOneCall)
{
    OLITABELLEX_PARAM p;
    // A record for three rows starts with no flags, no coordinate column, and every row chosen.
    InitAlloc_OLITABELLEX_PARAM(&p, 3);
    EXPECT_EQ(p.flags, 0);
    EXPECT_EQ(p.coordinateColumn, -1);
    ASSERT_NE(p.rowSelect, nullptr);
    EXPECT_EQ(p.rowSelect[2], 1);
    p.rowSelect[1] = 0;
    int separator[3] = {1, 0, 0};
    int trennzeile[3] = {0, 1, 0};
    char zeile[] = "Hinweis";
    char *lines[] = {zeile};
    p.rowSeparator = separator;
    p.separatorLines = trennzeile;
    p.coordinateColumn = 0;
    p.nLines = 1;
    p.lines = lines;
    OliTabelleX(doc.f(), 3, 2, cols, &p);

    // The reference sets by hand the globals that the record supplies for the call, then clears
    // them again so they do not reach later tests.
    OLITAB_TRENNZEILE = trennzeile;
    IXSP_KOORDINATE = 0;
    std::string expected = Direct(p.rowSelect, separator, 1, lines);
    OLITAB_TRENNZEILE = nullptr;
    IXSP_KOORDINATE = -1;
    EXPECT_EQ(doc.text(), expected);
    // Row 2 was not chosen, so its value -2.25 is absent.
    EXPECT_EQ(expected.find("-2.25"), std::string::npos);
    Destroy_OLITABELLEX_PARAM(&p);
    // Destroying the record frees the row choice and sets its pointer to null.
    EXPECT_EQ(p.rowSelect, nullptr);
}

TEST_F(OliTabX, TransposedTableHasALinePerRecordAndARuleUnderAllButTheLast)
{
    double n[3] = {12.5, -3.25, 0.0};
    double m[3] = {1.234, 20.0, -0.5};
    char typ[3][8] = {"A", "B\xCE/x\xCEr", "C"};
    // Each entry becomes one printed line across the three records. The "Typ" line reads one
    // 8-byte text slot per record from typ.
    OLITABZEILE lines[3] = {
        {"N", "kN", 6, 1, n, 1.0},
        {"M\xCE\\y\xCEr", "kNm", 7, 2, m, 1.0},
        {"Typ", "TXT", 8, 0, typ, 1.0},
    };
    OliTabelleZ(doc.f(), 3, 3, lines);
    EXPECT_EQ(doc.text(), testutil::readBytes(testutil::fixture("oli/fixtures/tabelle_z.oli")));
}

TEST_F(OliTabX, KindColumnIsAsWideAsTheLongestKindEvenOfAWeightLine)
{
    // A "GEW" line prints no kind, but its kind text still sets the column:
    // names of one character (W1 1), kinds "m" and "GEW" (W2 3) give the stops
    // W1 + 1 = 2 and W1 + W2 + 3 = 7, the value columns W3 + 1 further on.
    double l[2] = {1.5, 2.5};
    // A count of -1 prints "---" in a "GEW" cell.
    GEWAEHLTE_BEWEHRUNG g[2] = {{2, 1, 0}, {-1, 1, 0}};
    OLITABZEILE lines[2] = {
        {"L", "m", 7, 2, l, 1.0},
        {"G", "GEW", 7, 0, g, 1.0},
    };
    OliTabelleZ(doc.f(), 2, 2, lines);
    const std::string t = doc.text();
    // The parameter line " 0 0 -1 -1 3\n" is 13 characters long, so the three stops start right
    // after it.
    const size_t kopf = t.find(" 0 0 -1 -1 3\n");
    ASSERT_NE(kopf, std::string::npos) << t;
    double s1 = 0, s2 = 0, s3 = 0;
    ASSERT_EQ(sscanf(t.c_str() + kopf + 13, "%lf %lf %lf", &s1, &s2, &s3), 3) << t;
    EXPECT_DOUBLE_EQ(s1, 2);
    EXPECT_DOUBLE_EQ(s2, 7);
    // The value column lies further to the right than the kind column.
    EXPECT_GT(s3, s2);
}

TEST_F(OliTabX, TransposedTableNeedsAFileLinesValuesAndTheSwitch)
{
    double v[1] = {1.0};
    OLITABZEILE line = {"N", "kN", 6, 1, v, 1.0};
    // Each call has either no file, a zero count in one position, or the table switch off, and
    // each writes nothing. The switch is set back before the check.
    OliTabelleZ(nullptr, 1, 1, &line);
    OliTabelleZ(doc.f(), 0, 1, &line);
    OliTabelleZ(doc.f(), 1, 0, &line);
    OLIWRT_TABELLE = 0;
    OliTabelleZ(doc.f(), 1, 1, &line);
    OLIWRT_TABELLE = 1;
    EXPECT_EQ(doc.text(), "");
}

} // namespace
