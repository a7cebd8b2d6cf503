// Headless drawing core: font stack, text extents, recorded primitives,
// pictures and drawings found on disk, OLI tables read from documents, the
// table sheet and its colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kvxstdio.h"
#include "platform/velkdraw.h"
#include "testutil.h"

using testutil::TempDir;
using testutil::writeBytes;

namespace {

// Leaves font, colour, font stack and record as a test found them.
struct DrawState {
    // Font and foreground colour are read when the guard is built, before the test changes
    // anything, so the destructor can set them back.
    int font = pxQFnt(), colour = pxQFgc();
    DrawState() { KVXDrawClear(); }
    ~DrawState()
    {
        // Each Push_RFont undoes one selection made by Pop_RFont, so restoring until the depth is
        // 0 empties the stack before the saved font is set again.
        while (KVXFontStackDepth() > 0)
            Push_RFont();
        pxSFnt(font);
        pxFgc(colour);
        // Clearing last leaves the record empty for the next test, whatever the calls above put
        // into it.
        KVXDrawClear();
    }
};

// Only the width is wanted: the four null pointers ask for no corners, and n = -1 measures the
// whole text.
int width(const char *text, int n = -1)
{
    return pxQTxX(text, n, nullptr, nullptr, nullptr, nullptr);
}

TEST(DrawFonts, PopSelectsAndPushRestoresInNestedOrder)
{
    DrawState keep;
    // Starting from font 0 makes the bottom of the nested restores known.
    pxSFnt(0);
    Pop_RFont(0x1000);
    Pop_RFont(0x10002);
    EXPECT_EQ(pxQFnt(), 0x10002);
    // Depth 2 counts the two selections; each restore below lowers it by one.
    EXPECT_EQ(KVXFontStackDepth(), 2);
    Push_RFont();
    EXPECT_EQ(pxQFnt(), 0x1000);
    Push_RFont();
    EXPECT_EQ(pxQFnt(), 0);
    Push_RFont(); // more restores than selections keep the font
    EXPECT_EQ(pxQFnt(), 0);
    EXPECT_EQ(KVXFontStackDepth(), 0);

    // A full stack drops its oldest fonts, the latest 32 come back in order.
    for (int i = 1; i <= 40; ++i)
        Pop_RFont(i);
    // After 40 selections the stack holds the fonts that were current before selections 9 to 40,
    // that is 8 to 39. The older ones, 0 to 7, are gone, so the restores walk from 39 down to 8,
    // and a 33rd restore keeps 8.
    EXPECT_EQ(KVXFontStackDepth(), 32);
    for (int i = 39; i >= 8; --i) {
        Push_RFont();
        ASSERT_EQ(pxQFnt(), i);
    }
    Push_RFont();
    EXPECT_EQ(pxQFnt(), 8);
}

TEST(DrawFonts, FixedCellMetricsPerFont)
{
    DrawState keep;
    // Each font has a fixed cell. The six characters of "Wand 3" measure 6 × perChar, for example
    // 6 × 7 = 42 for 0x1000, and the bottom of the extent is the cell height.
    struct { int font; int perChar; int height; } cases[] = {
        {0, 8, 16}, {2, 8, 16}, {0x20000, 8, 16}, {0x10000, 9, 16},
        {0x1000, 7, 13}, {0x1002, 7, 13}, {0x11000, 8, 13},
    };
    for (auto &c : cases) {
        pxSFnt(c.font);
        int l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(pxQTxX("Wand 3", -1, &l, &t, &r, &b), 6 * c.perChar) << c.font;
        // Left and top come back as 0, so the extent runs from the origin to the width and the
        // cell height.
        EXPECT_EQ(l, 0);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(r, 6 * c.perChar);
        EXPECT_EQ(b, c.height);
        // With n = 2 only the first two cells are measured, while an n past the end is cut to the
        // text's own length.
        EXPECT_EQ(width("Wand 3", 2), 2 * c.perChar) << c.font;
        EXPECT_EQ(width("Wand 3", 99), 6 * c.perChar) << c.font; // cut to the text
    }
    pxSFnt(0);
    EXPECT_EQ(width(""), 0);
    // 24 is three cells of 8 in font 0.
    EXPECT_EQ(width("\x8E\x99\x9A"), 24); // one code page 850 byte, one character
    int r = -1, b = -1;
    // A null text measures 0 and still writes 0 into each corner that is asked for.
    EXPECT_EQ(pxQTxX(nullptr, 3, nullptr, nullptr, &r, &b), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 0);
}

TEST(DrawRecord, PrimitivesKeepPlaceColourAndFont)
{
    DrawState keep;
    // Colour and font are taken when a primitive is recorded, so the text keeps 0x1000 even though
    // the font is restored before the record is read.
    pxFgc(0xEBF5E1);
    pxRect(7, 42, 1016, 760);
    Pop_RFont(0x1000);
    // n = 5 records only "Decke" of "Decke EG".
    pxText(10, 20, "Decke EG", 5);
    pxText(1, 2, nullptr, 3); // nothing to draw
    Push_RFont();
    // Two entries are recorded, because the call with a null text records nothing.
    ASSERT_EQ(KVXDrawCount(), 2);
    const PX_PRIMITIVE *p = KVXDrawAt(0);
    EXPECT_EQ(p->kind, PX_PRIM_RECT);
    EXPECT_EQ(p->x1, 7);
    EXPECT_EQ(p->y1, 42);
    EXPECT_EQ(p->x2, 1016);
    EXPECT_EQ(p->y2, 760);
    EXPECT_EQ(p->colour, 0xEBF5E1);
    p = KVXDrawAt(1);
    EXPECT_EQ(p->kind, PX_PRIM_TEXT);
    EXPECT_STREQ(p->text, "Decke");
    EXPECT_EQ(p->font, 0x1000);
    EXPECT_EQ(p->x1, 10);
    EXPECT_EQ(p->y1, 20);
    // An index past the end or below zero gives null instead of an entry.
    EXPECT_EQ(KVXDrawAt(2), nullptr);
    EXPECT_EQ(KVXDrawAt(-1), nullptr);

    std::string longText(2000, 'x');
    // A 2000-character text is stored cut to 511 characters.
    pxText(0, 0, longText.c_str(), -1);
    EXPECT_EQ(strlen(KVXDrawAt(2)->text), 511u);

    KVXDrawClear();
    EXPECT_EQ(KVXDrawCount(), 0);
    // 5000 rectangles go into a record that keeps 4096, so the first 904 are dropped. Entry 0 then
    // has x1 = 5000 − 4096 = 904, and entry 4095 holds the last one, 4999.
    for (int i = 0; i < 5000; ++i)
        pxRect(i, 0, i, 0);
    EXPECT_EQ(KVXDrawCount(), 4096); // the latest are kept
    EXPECT_EQ(KVXDrawAt(0)->x1, 5000 - 4096);
    EXPECT_EQ(KVXDrawAt(4095)->x1, 4999);
}

TEST(DrawRecord, PicturesAndDrawingsAreFoundOnDisk)
{
    DrawState keep;
    TempDir d;
    writeBytes(d.file("haus.bmp"), "BM");
    writeBytes(d.file("PLAN.RPC"), "x");
    std::string dosPicture = d.path() + "\\HAUS.BMP"; // backslash and other case
    // The picture is found although it is asked for in upper case after a backslash. The call
    // returns 1 when the file exists, and 0 when it is missing or the name is null.
    EXPECT_EQ(pxDrawTransparentDIB(dosPicture.c_str(), 5, 40, 1018, 762, 210, -1, -1, -1, -1), 1);
    EXPECT_EQ(pxDrawTransparentDIB(d.file("fehlt.bmp").c_str(), 1, 2, 3, 4, 201, -1, 192, 192, 192), 0);
    EXPECT_EQ(pxDrawTransparentDIB(nullptr, 1, 2, 3, 4, 201, -1, 0, 0, 0), 0);
    EXPECT_EQ(Draw_RPC_File(d.file("PLAN.RPC").c_str(), 3, 4), 1);
    EXPECT_EQ(Draw_RPC_File("gibtsnicht.RPC", 0, 0), 0);
    // Five entries: all three picture calls, the null one included, and both drawing calls are
    // recorded whether or not the file exists.
    ASSERT_EQ(KVXDrawCount(), 5);

    const PX_PRIMITIVE *p = KVXDrawAt(0);
    EXPECT_EQ(p->kind, PX_PRIM_DIB);
    // The recorded path has its backslash turned into a slash but keeps the case asked for,
    // HAUS.BMP, although the file on disk is haus.bmp.
    EXPECT_EQ(p->text, d.path() + "/HAUS.BMP");
    EXPECT_EQ(p->found, 1);
    EXPECT_EQ(p->x2, 1018);
    EXPECT_EQ(p->y2, 762);
    EXPECT_EQ(p->mode, 210);
    EXPECT_EQ(p->flag, -1);
    p = KVXDrawAt(1);
    EXPECT_EQ(p->found, 0);
    // The missing picture's colour arguments are kept as passed: r and b hold 192.
    EXPECT_EQ(p->r, 192);
    EXPECT_EQ(p->b, 192);
    p = KVXDrawAt(3);
    EXPECT_EQ(p->kind, PX_PRIM_RPC);
    EXPECT_EQ(p->found, 1);
    EXPECT_EQ(p->x1, 3);
    EXPECT_EQ(p->y1, 4);
    EXPECT_EQ(KVXDrawAt(4)->found, 0);
}

// Reads a table from the bytes as a text-mode file would hold them.
struct TableFile {
    TempDir dir;
    // The stream stays open for the object's life and is closed only after the table has been
    // deleted.
    FILE *f = nullptr;
    OLI_TABLE *table = nullptr;
    explicit TableFile(const std::string &bytes)
    {
        writeBytes(dir.file("t.oli"), bytes);
        f = kvx_fopen(dir.file("t.oli").c_str(), "r");
        table = readOLITableFromFILE(f);
    }
    ~TableFile()
    {
        // Called even when reading failed; a null table is accepted, as the test of unreadable
        // input also shows.
        deleteOLITable(table);
        if (f)
            fclose(f);
    }
    std::string lines() const
    {
        std::string s;
        // Each line is written as H: for a head line or R: for a row, followed by |, so one string
        // shows the kind and order of every line across all blocks.
        for (int i = 0; i < table->nlines; ++i)
            s += std::string(table->kinds[i] == OLI_TABLE_HEAD ? "H:" : "R:") + table->lines[i] + "|";
        return s;
    }
};

TEST(OliTable, ReadsHeadsHeaderTextsAndRowsOfEveryBlock)
{
    // In the fifth case two blocks are read. The text before the first block and the layout record
    // give no row, but the text between the blocks, danach, becomes a row of the table.
    struct { const char *name; std::string bytes; int blocks; std::string lines; } cases[] = {
        {"message file",
         "#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n Wand 3 fehlt\r\n Last 2 leer\r\n#END_OF_TEXT\r\n", 1,
         "R:Wand 3 fehlt|R:Last 2 leer|"},
        {"two columns with stops, group texts and units",
         "#SHOWTABLE\n 1 0 1\n Kopf A\n Kopf C\n 1 1 -1 -1 1\n 5.000000\n"
         "  \xCErNr     \xCErF   \n        \xCErkN   \n    1   1.50\n    2    ---\n#END_OF_TEXT\n", 1,
         "H:Kopf A|H:Kopf C|H: \xCErNr     \xCErF   |H:       \xCErkN   |R:   1   1.50|R:   2    ---|"},
        {"several columns without stops write an empty stops line",
         "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n\n Nr  A\n    1  x\n#END_OF_TEXT\n", 1, "H:Nr  A|R:   1  x|"},
        {"one column: no stops line",
         "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n  \xCErNr  \n    1\n#END_OF_TEXT\n", 1, "H: \xCErNr  |R:   1|"},
        {"text before the first block, layout records and a second block",
         " davor\n#~GRFT setYPositionCM 1 0.1\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\n#END_OF_TEXT\n"
         " danach\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n b\n#END_OF_TEXT\n#END_OF_TEXT\n", 2,
         "R:a|R:danach|R:b|"},
        {"empty table", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n", 1, ""},
    };
    for (auto &c : cases) {
        TableFile t(c.bytes);
        ASSERT_NE(t.table, nullptr) << c.name;
        EXPECT_EQ(t.table->nblocks, c.blocks) << c.name;
        EXPECT_EQ(t.lines(), c.lines) << c.name;
    }
}

TEST(OliTable, UnreadableInputGivesNoTable)
{
    // Each input stops before a block is complete or has a header that the reader rejects. Every
    // one must give null, not a partial table.
    const char *bad[] = {
        "",
        " nur Text\n#END_OF_TEXT\n",
        "#SHOWTABLE\n",
        "#SHOWTABLE\n0 0\n0 0 -1 -1\n",
        "#SHOWTABLE\n-1 0 0\n0 0 -1 -1\n",
        "#SHOWTABLE\n2 0 0\n nur eine Gruppe\n",
        "#SHOWTABLE\n0 0 0\n1 1 -1\n",
        "#SHOWTABLE\n0 0 0\n2 0 -1 -1\n eine\n",
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n",
    };
    for (const char *b : bad) {
        TableFile t(b);
        EXPECT_EQ(t.table, nullptr) << b;
    }
    // A null FILE gives null, and deleting a null table must return without effect.
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    deleteOLITable(nullptr);
}

TEST(OliTable, SheetShowsTitleLinesAndView)
{
    // The sheet's text is the title, then a line feed, then the table lines with their markup
    // bytes kept.
    TableFile t("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCE" "bFehler\xCEr\n#END_OF_TEXT\n");
    ASSERT_NE(t.table, nullptr);
    int before = OLITableSheetCount();
    OLI_TABLE_VIEW view = {};
    view.v[0] = 512;
    view.v[6] = 380;
    // A table gives 2. The flags and the view passed in are kept as the last sheet's, and the
    // count rises by one.
    EXPECT_EQ(OLITablePropSheet("Fehlermeldungen", 3, t.table, &view), 2);
    EXPECT_EQ(OLITableSheetCount(), before + 1);
    EXPECT_STREQ(OLITableSheetLastText(), "Fehlermeldungen\n\xCE" "bFehler\xCEr");
    EXPECT_EQ(OLITableSheetLastFlags(), 3);
    EXPECT_EQ(OLITableSheetLastView().v[0], 512);
    EXPECT_EQ(OLITableSheetLastView().v[6], 380);
    // A null view is shown as a zeroed one: v[0] reads 0 after the earlier 512.
    EXPECT_EQ(OLITablePropSheet("Titel", 0, t.table, nullptr), 2);
    EXPECT_EQ(OLITableSheetLastView().v[0], 0);
    // A null table gives -1 and is not counted: after three calls the count is only before + 2.
    EXPECT_EQ(OLITablePropSheet("x", 0, nullptr, &view), -1);
    EXPECT_EQ(OLITableSheetCount(), before + 2);
}

TEST(OliTable, ColoursAreKeptUntilSetAgain)
{
    int saved[OLI_TABLE_NCOLOURS], c[OLI_TABLE_NCOLOURS];
    ASSERT_EQ(getOLITableColours(saved), 1);
    for (int i = 0; i < OLI_TABLE_NCOLOURS; ++i)
        c[i] = 0x010101 * i;
    EXPECT_EQ(setOLITableColours(c), 1);
    int back[OLI_TABLE_NCOLOURS];
    EXPECT_EQ(getOLITableColours(back), 1);
    for (int i = 0; i < OLI_TABLE_NCOLOURS; ++i)
        EXPECT_EQ(back[i], 0x010101 * i);
    // A null array is refused with 0 in both directions.
    EXPECT_EQ(getOLITableColours(nullptr), 0);
    EXPECT_EQ(setOLITableColours(nullptr), 0);
    // Puts back the colours that were saved at the start, so later tests see the colours they
    // would have found.
    setOLITableColours(saved);
}

TEST(DrawScreen, DefaultSize)
{
    // Without a display the screen is 1024 × 768 pixels.
    EXPECT_EQ(NPIXEL_X, 1024);
    EXPECT_EQ(NPIXEL_Y, 768);
}

} // namespace
