// User comments: word wrapping of the printout and of the view-area display,
// the logo block and layout calls of the printout, and the editing sheet
// driven by a script (confirm, cancel, the caller's text released).
#include <gtest/gtest.h>

#include "screenshot.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "oli/olipara.h"
#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "sheets/scview.h"
#include "sheets/usercomment.h"
#include "tests/oli/memfile.h"
#include "testutil.h"

namespace {

using testutil::screenshot;

// The text lines of a paragraph as written (each line's text without the
// paragraph's own markup around it).
std::vector<std::string> printed(const char *comment, bool logo)
{
    MemFile m;
    if (logo)
        Print_User_Comment(m.f(), comment);
    else
        Print_User_Comment0(m.f(), comment);
    std::string all = m.text();
    std::vector<std::string> out;
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos)
            end = all.size();
        out.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool contains(const std::vector<std::string> &lines, const std::string &text)
{
    for (const std::string &l : lines)
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}

// Sheet fonts are 7 pixels per character: 675 pixels hold 96 characters.
TEST(UserComment, PrintWrapsAtTheLastBlankOrCutsAWord)
{
    std::string a(60, 'a'), b(50, 'b');
    std::vector<std::string> lines = printed((a + " " + b).c_str(), false);
    EXPECT_TRUE(contains(lines, a + " "));
    EXPECT_FALSE(contains(lines, a + " b"));
    EXPECT_TRUE(contains(lines, b));
    EXPECT_EQ(UCOM_MAXL, 675);

    // One word wider than the limit: the first piece is just wider (97
    // characters, 679 pixels), the rest follows.
    std::string w(120, 'w');
    lines = printed(w.c_str(), false);
    EXPECT_TRUE(contains(lines, std::string(97, 'w')));
    EXPECT_FALSE(contains(lines, std::string(98, 'w')));
    EXPECT_TRUE(contains(lines, std::string(23, 'w')));

    // Beside the logo the limit is 600 pixels (85 characters).
    lines = printed(w.c_str(), true);
    EXPECT_EQ(UCOM_MAXL, 600);
    EXPECT_TRUE(contains(lines, std::string(86, 'w')));
    EXPECT_FALSE(contains(lines, std::string(87, 'w')));
}

TEST(UserComment, LogoBlockLayoutCallsAndBlankComments)
{
    std::vector<std::string> lines = printed("Erste Zeile\nZweite", true);
    std::vector<std::string> expectStart = {"#~GRFT setFlags 0x1000000", "#~GRFT setFlags 0x8000000",
                                            "#~GRFT setFlags 0x200",     "#~GRFT storeYPosition 1",
                                            "#SHOWGRAFIC",               "0 0 0",
                                            "0 0 0",                     "-1",
                                            "0.0 1.2 1.2 0.0",           "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm",
                                            "-1",                        "#~GRFT pushMargins",
                                            "#~GRFT setMarginsCM 1 1.4 0", "#~GRFT restoreYPosition 1"};
    ASSERT_GE(lines.size(), expectStart.size());
    for (size_t i = 0; i < expectStart.size(); ++i)
        EXPECT_EQ(lines[i], expectStart[i]) << i;
    EXPECT_TRUE(contains(lines, "Erste Zeile"));
    EXPECT_TRUE(contains(lines, "Zweite"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "#~GRFT popMargins");
    EXPECT_EQ(lines[lines.size() - 2], "#~GRFT setYPositionCM 4 0");
    EXPECT_EQ(lines[lines.size() - 1], "#~GRFT setFlags 0x2000000");

    for (const char *blank : {"", " ", "\n"})
        EXPECT_TRUE(printed(blank, true).empty());
    MemFile m;
    Print_User_Comment(m.f(), nullptr);
    EXPECT_EQ(m.text(), "");
}

TEST(UserComment, LeadingLineFeedPrintsABlankLineFirst)
{
    MemFile m;
    OLI_PRINTF_TEXT_Reset_State();
    Print_User_Comment_Paragraph_Text(m.f(), "\nText 50%");
    OLI_PRINTF_TEXT_End_Paragraph(m.f());
    std::string text = m.text();
    size_t blank = text.find(" \n"), line = text.find("Text 50%");
    ASSERT_NE(blank, std::string::npos);
    ASSERT_NE(line, std::string::npos);
    EXPECT_LT(blank, line);
}

struct CommentSheet : ::testing::Test {
    int presenter = 0;
    void SetUp() override
    {
        presenter = KVXSheetPresenter(0);
        KVXScriptClear();
        Destroy_Scrollable_View_Areas();
    }
    void TearDown() override
    {
        KVXScriptClear();
        KVXSheetPresenter(presenter);
        Destroy_Scrollable_View_Areas();
    }
};

TEST_F(CommentSheet, ShownWrappedInAViewArea)
{
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Kommentar", 4, 1);
    int area = Add_Scrollable_View_Area(110, 140, 490, 390, 0, 0);
    int y = 20;
    Show_User_Comment(area, 10, 300, &y, "Eins\n\nZwei", 0x1000, 0x000080, 15);
    EXPECT_EQ(y, 20 + 3 * 15);
    int n = 0;
    for (SVA_MEMBER *m = SCVIEW[area].first; m; m = m->next)
        n += m->kind == SVA_TEXT;
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(SCVIEW[area].first->next->text, "Zwei");
    EXPECT_EQ(SCVIEW[area].first->next->y, 50);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

// The sheet's geometry on a 1024 x 768 screen: 600 wide around the centre.
const int LEFT = 212, TOP = 184;

// The sheet as it stands before each scripted event; the last picture
// shows the typed text before the confirm click.
void shootComment()
{
    KVXSheetCanvasSave(screenshot("user_comment.png").c_str());
}

TEST_F(CommentSheet, ConfirmGivesANewTextCancelTheOld)
{
    char *comment = strdup("Vorhanden");
    // Dry script: the sheet's break ends it; the same text comes back.
    EXPECT_EQ(Edit_User_Comment(comment, "Anmerkungen"), comment);

    // Into the text box, type, then the confirm button.
    int ax = LEFT + 5, ay = TOP + 34;
    int aw = 0, ah = 0;
    {
        // The area's size as the sheet makes it.
        Define_Prop_Sheet(LEFT, TOP, LEFT + 599, TOP + 399, 1, 0, "x", 1, 1);
        int a = Add_Scrollable_View_Area(ax, ay, LEFT + 599 - 5, TOP + 399 - 5, 0, 0);
        Inquire_Scrollable_View_Area_Size(a, &aw, &ah);
        Free_Scrollable_View_Area(a);
        Undefine_Prop_Sheet();
    }
    KVXScriptClick(ax + 40, ay + 75);
    KVXScriptKey(KVX_KEY_HOME);
    KVXScriptText("Neu: ");
    KVXScriptClick(ax + 200, ay + 30); // out of the box, into empty space
    KVXScriptMove(ax + aw - 40 + 18, ay + 15 + 18);
    KVXScriptClick(ax + aw - 40 + 18, ay + 15 + 18);
    Set_CallSometimesFunc_to_PS(shootComment);
    char *edited = Edit_User_Comment(comment, "Anmerkungen");
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, comment); // the old text was released
    EXPECT_STREQ(edited, "Neu: Vorhanden");

    // Confirming unchanged still hands out a new copy.
    KVXScriptMove(ax + aw - 40 + 18, ay + 15 + 18);
    KVXScriptClick(ax + aw - 40 + 18, ay + 15 + 18);
    char *again = Edit_User_Comment(edited, "Anmerkungen");
    EXPECT_NE(again, edited);
    EXPECT_STREQ(again, "Neu: Vorhanden");

    // The cancel button keeps the text passed in.
    KVXScriptMove(ax + aw - 120 + 18, ay + 15 + 18);
    KVXScriptClick(ax + aw - 120 + 18, ay + 15 + 18);
    EXPECT_EQ(Edit_User_Comment(again, "Anmerkungen"), again);
    free(again);

    // A first comment (none before) starts from an empty box.
    KVXScriptClick(ax + 40, ay + 75);
    KVXScriptText("Neu");
    KVXScriptClick(ax + 200, ay + 30);
    KVXScriptMove(ax + aw - 40 + 18, ay + 15 + 18);
    KVXScriptClick(ax + aw - 40 + 18, ay + 15 + 18);
    char *fresh = Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::string(fresh).find("Neu"), 0u);
    free(fresh);
}

} // namespace
