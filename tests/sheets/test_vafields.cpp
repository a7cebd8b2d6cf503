// Input fields of the view areas: widths, colours by state, fields shown in
// another unit, limits with their messages, integer fields through their
// double, and the registration tables on every nesting level with a full
// table that says so.
#include "viewareafixture.h"

#include <string>

#include "sheets/msg.h"
#include "sheets/psmenue.h"
#include "sheets/vafields.h"
#include "sheets/varegister.h"

using namespace viewarea;

namespace {

// `OUTPUT_MODE` and NPS are saved so that TearDown can restore them for the next test. `edit`,
// `readonly` and `off` are the state values that fields read through a pointer: 1, -1 and 0.
struct Fields : ViewAreaTest {
    int area = -1, mode = 0, nps = 0;
    int edit = 1, readonly = -1, off = 0;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        mode = OUTPUT_MODE;
        nps = NPS;
        MsgModeSet(0);
        define(100, 100, 500, 400);
        area = Add_Scrollable_View_Area(110, 110, 490, 390, 0, 1);
        VA_Area(area);
    }
    void TearDown() override
    {
        // Every level, from the deepest down to 0, gets its factors divided back, its ints written
        // and its limits dropped. This keeps registrations from leaking into later tests.
        for (int level = VA_FIELD_LEVELS - 1; level >= 0; --level) {
            VA_FieldsDivideFactors(level);
            VA_FieldsWriteInts(level, 1);
            VA_FieldsDropLimits(level);
        }
        NPS = nps;
        MsgModeSet(mode);
        ViewAreaTest::TearDown();
    }
    // Rebuilds the area as a sheet's refill does.
    void refill() { Clear_Scrollable_View_Area(area); }
};

TEST_F(Fields, WidthsOfTheFields)
{
    double v = 1;
    int i = 1, yes = 1;
    char text[8] = "ab";
    char lists[2][8] = {"abc", "x"};
    // A width of 0 draws nothing and returns 0.
    EXPECT_EQ(VA_FloatF(10, 20, &v, 1.0, 0, 2, &edit), 0);
    EXPECT_EQ(memberCount(area), 0);
    // Number fields are 8 pixels per character plus 15: 8 characters give 79, and the 4-character
    // int field gives 47.
    EXPECT_EQ(VA_FloatF(10, 20, &v, 1.0, 8, 2, &edit), 79);
    EXPECT_EQ(VA_Int(10, 40, &i, 4, &edit), 47);
    // A button without text is 13 wide; with a text it is the text's pixel width plus 20.
    EXPECT_EQ(VA_LogBut(10, 60, "", &yes, &edit), 13);
    EXPECT_EQ(VA_LogBut(10, 60, "abc", &yes, &edit), VATxtPixLen("abc", VA_GetFnt()) + 20);
    EXPECT_EQ(VA_EditText(10, 80, text, 2, &edit), 16 + 16);
    EXPECT_EQ(VA_StrLstDX(lists[0], 8, 0, 0x1000), 33);
    EXPECT_EQ(VA_StrLstDX(lists[0], 8, 2, 0x1000), 3 * 8 + 33); // "abc": 21 + 3 = 24, 3 characters
    // A list of width 8 takes its width from the widest entry: "abc" gives 3*8 + 33 = 57.
    EXPECT_EQ(VA_StrLst(10, 100, lists[0], nullptr, 8, 2, &i, &edit), 57);
    // With 1 in this argument the call returns 0.
    EXPECT_EQ(VA_StrLst(10, 100, lists[0], nullptr, 1, 2, &i, &edit), 0);
    // The `_COM` values still describe the first list's box: x from 10 to 67, y from 87 to 105,
    // and active.
    EXPECT_EQ(XL_COM, 10);
    EXPECT_EQ(XR_COM, 10 + 57);
    EXPECT_EQ(YO_COM, 100 - 13);
    EXPECT_EQ(YU_COM, 105);
    EXPECT_EQ(ACTIVE_COM, 1);
    // Without a current area, fields draw nothing and return 0.
    VA_Area(-1);
    EXPECT_EQ(VA_Float(10, 20, &v, 8, 2, &edit), 0);
}

TEST_F(Fields, StatesGiveColoursActivityAndGround)
{
    double v = 1;
    VA_Fgc(0x000000);
    VA_Float(10, 20, &v, 8, 2, &edit);
    VA_Float(10, 40, &v, 8, 2, &readonly);
    VA_Float(10, 60, &v, 8, 2, &off);
    // A read-only field puts a grey ground rectangle in front of itself, which shifts the later
    // members by one.
    SVA_MEMBER *a = member(area, 0), *r = member(area, 2), *o = member(area, 3);
    ASSERT_EQ(memberCount(area, SVA_FLOAT), 3);
    EXPECT_EQ(a->colour, 0x000000);
    EXPECT_EQ(*a->active, 1);
    // Read-only: a grey ground first, the value lighter and not editable.
    EXPECT_EQ(member(area, 1)->kind, SVA_RECTANGLE);
    EXPECT_EQ(member(area, 1)->colour, Nearest_RGB_Color(220, 220, 220));
    EXPECT_EQ(r->colour, FarbHelligkeit(0x000000, 40.0));
    EXPECT_EQ(*r->active, 0);
    // The grey ground stays the current background after the read-only field.
    EXPECT_EQ(VA_GetBgc(), Nearest_RGB_Color(220, 220, 220));
    // A field that is off gets a fixed grey text colour and is inactive.
    EXPECT_EQ(o->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(*o->active, 0);
}

TEST_F(Fields, AFactorShowsTheValueInAnotherUnitOnceUntilTheSheetEnds)
{
    double v = 0.0025;
    // The factor scales the caller's variable in place: 0.0025 becomes 2.5.
    VA_FloatF(10, 20, &v, 1000.0, 8, 1, &edit);
    EXPECT_DOUBLE_EQ(v, 2.5);
    refill();
    // The variable is registered already, so the second call does not scale it again, and the
    // table still holds one entry.
    VA_FloatF(10, 20, &v, 1000.0, 8, 1, &edit);
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(NFL, 1);
    VA_FieldsDivideFactors(VA_FieldLevel());
    EXPECT_DOUBLE_EQ(v, 0.0025);
    EXPECT_EQ(NFL, 0);
}

TEST_F(Fields, LimitsAreReportedWithTheFieldsDecimalsAndHeld)
{
    struct {
        double value;
        const char *message; // null: none
        double held;
    } cases[] = {
        {10.004, nullptr, 10.0}, // rounded difference 0: no message
        {10.02, "HINWEIS: L\x84nge 100% darf den Wert 10.00 nicht \x81" "berschreiten.", 10.0},
        {-0.5, "HINWEIS: L\x84nge 100% darf den Wert 0.00 nicht unterschreiten.", 0.0},
        {5.0, nullptr, 5.0},
    };
    char name[] = "L\x84nge 100%"; // a name is printed as it is
    for (auto c : cases) {
        int count = KVXMessageCount();
        double v = c.value;
        // The limits are 0..10 with 2 decimals. 10.004 differs from 10.00 by 0 once rounded, so it
        // gives no message, yet it is still set to the limit.
        VA_FloatFMM(10, 20, &v, 1.0, 8, 2, 0.0, 10.0, name, &edit);
        EXPECT_DOUBLE_EQ(v, c.held) << c.value;
        EXPECT_EQ(KVXMessageCount(), count + (c.message ? 1 : 0)) << c.value;
        if (c.message) {
            EXPECT_STREQ(KVXMessageLast(), c.message);
        }
    }
}

TEST_F(Fields, IntegersAreEditedThroughTheirDoubleAndRounded)
{
    int n = 2;
    // An int field is edited through a registered double, and the member points at that double
    // rather than at the int.
    VA_Int(10, 20, &n, 4, &edit);
    ASSERT_EQ(NINT, 1);
    EXPECT_DOUBLE_EQ(INTL[0].value, 2.0);
    EXPECT_EQ(member(area, 0)->number, &INTL[0].value);
    for (auto c : {std::pair<double, int>{3.6, 4}, {-2.5, -3}, {7.49, 7}}) {
        INTL[0].value = c.first; // what the user typed
        // The refill rounds the double into the int with halves going away from zero: 3.6→4,
        // -2.5→-3, 7.49→7.
        refill();
        VA_Int(10, 20, &n, 4, &edit);
        EXPECT_EQ(n, c.second) << c.first;
    }
    // Getvalue reads the int of a registered field, and Update sets both the int and its double.
    EXPECT_EQ(VA_Int_Getvalue(&n), 7);
    VA_Int_Update(&n, 11);
    EXPECT_EQ(n, 11);
    EXPECT_DOUBLE_EQ(INTL[0].value, 11.0);

    int never = 5;
    // For an int that was never registered, Getvalue returns -99999999 and Update changes nothing.
    EXPECT_EQ(VA_Int_Getvalue(&never), -99999999);
    VA_Int_Update(&never, 9);
    EXPECT_EQ(never, 5);

    // Limits hold the field's double; the int follows when taken over.
    int k = 30;
    // The value 30 is above the maximum of 20 but stays 30 until the ints are written. Then it
    // becomes 20 and the int table is emptied.
    VA_IntMM(10, 40, &k, 4, 1, 20, &edit);
    EXPECT_EQ(k, 30);
    VA_FieldsWriteInts(VA_FieldLevel(), 1);
    EXPECT_EQ(k, 20);
    EXPECT_EQ(NINT, 0);
}

TEST_F(Fields, TextFieldsOfAFixedLength)
{
    char a[8] = "ab", b[8] = "abcdefg";
    // A fixed length pads a shorter text with spaces and cuts a longer one to 5 characters.
    VA_EditTextKonstLen(10, 20, a, 5, &edit);
    VA_EditTextKonstLen(10, 40, b, 5, &edit);
    EXPECT_STREQ(a, "ab   ");
    EXPECT_STREQ(b, "abcde");
    char c[12] = "Wand";
    // The view length of 6 characters gives 6*8 + 19 pixels, and the text is still padded to its
    // length of 10.
    EXPECT_EQ(VA_EditTextViewLen(10, 60, c, 10, 6, &edit), 6 * 8 + 19);
    EXPECT_STREQ(c, "Wand      ");
}

TEST_F(Fields, EveryLevelKeepsItsOwnRegistrations)
{
    // Outside any sheet (level 0) and on the deepest level (16) alike; a
    // lookup sees its own level only.
    double v = 1.0;
    // NPS selects the level on which a field is registered; DNFL counts the entries per level.
    NPS = 0;
    VA_FloatF(10, 20, &v, 10.0, 8, 1, &edit);
    NPS = 16;
    VA_FloatF(10, 20, &v, 10.0, 8, 1, &edit);
    // Each level scales the same variable once: 1→10→100. Dividing both levels back returns 1.
    EXPECT_DOUBLE_EQ(v, 100.0);
    EXPECT_EQ(DNFL[0], 1);
    EXPECT_EQ(DNFL[16], 1);
    VA_FieldsDivideFactors(16);
    NPS = 0;
    VA_FieldsDivideFactors(0);
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_EQ(NFL, 0);
}

TEST_F(Fields, AFullTableSaysSoAndScalesNothingTwice)
{
    static double values[VA_FIELD_SLOTS + 1];
    for (int i = 0; i <= VA_FIELD_SLOTS; ++i)
        values[i] = 1.0;
    for (int i = 0; i < VA_FIELD_SLOTS; ++i)
        VA_FloatF(10, 20, &values[i], 2.0, 8, 1, &edit);
    // The table is full now.
    EXPECT_EQ(NFL, VA_FIELD_SLOTS);
    int count = KVXMessageCount(), members = memberCount(area);
    // A field that finds the table full still returns its width of 79. It is neither scaled nor
    // added as a member, and each call reports an error.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(VA_FloatF(10, 20, &values[VA_FIELD_SLOTS], 2.0, 8, 1, &edit), 79);
        EXPECT_DOUBLE_EQ(values[VA_FIELD_SLOTS], 1.0);
    }
    EXPECT_EQ(KVXMessageCount(), count + 2);
    EXPECT_NE(std::string(KVXMessageLast()).find("FEHLER: "), std::string::npos);
    EXPECT_EQ(memberCount(area), members);
    EXPECT_EQ(NFL, VA_FIELD_SLOTS);
}

TEST_F(Fields, TheDensityFieldKeepsItsLimits)
{
    double rho = 2500;
    int on = 1;
    // The density field registers its limits once; a second call adds no entry.
    EXPECT_EQ(_FloatMM2(10, 20, &rho, &on), 79);
    ASSERT_EQ(NFMM, 1);
    // The field holds the value between 500 and 2200: 2500 becomes 2200 and 100 becomes 500.
    _FloatMM_Police(&rho);
    EXPECT_DOUBLE_EQ(rho, 2200.0);
    rho = 100;
    _FloatMM_Police(&rho);
    EXPECT_DOUBLE_EQ(rho, 500.0);
    _FloatMM2(10, 20, &rho, &on);
    EXPECT_EQ(NFMM, 1);
    // Once the limits are dropped, the value is left as it is.
    VA_FieldsDropLimits(VA_FieldLevel());
    rho = 100;
    _FloatMM_Police(&rho);
    EXPECT_DOUBLE_EQ(rho, 100.0);
}

TEST_F(Fields, ButtonsBoldWhenOnAndReadOnlyTextsInFull)
{
    int value = 1, choice = 2, active = 1;
    VA_Bgc(Nearest_RGB_Color(255, 251, 240));
    // Unlike the read-only number field, the read-only button gives the background back as it was
    // set before.
    VA_LogBut(10, 20, "Fugen", &value, &readonly);
    // The white box, the button, and its text as a plain text.
    EXPECT_EQ(member(area, 0)->kind, SVA_RECTANGLE);
    EXPECT_EQ(member(area, 0)->colour, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(member(area, 1)->kind, SVA_LBUT);
    EXPECT_EQ(member(area, 1)->x2, 1); // bold
    EXPECT_EQ(member(area, 2)->kind, SVA_TEXT);
    EXPECT_EQ(VA_GetBgc(), Nearest_RGB_Color(255, 251, 240));
    VA_AltBut(10, 40, nullptr, 2, &choice, &active);
    EXPECT_EQ(member(area, 3)->kind, SVA_ABUT);
    // The alternative button keeps the caller's own activity variable, not a copy of it.
    EXPECT_EQ(member(area, 3)->active, &active);
}

} // namespace
