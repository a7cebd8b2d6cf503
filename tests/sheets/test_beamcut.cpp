// Import of internal-force result sets: the result-set tool's stand-in is
// started on the chosen object's export file and its answer read into
// result lines; damaged or incomplete answers import nothing.
#include "toolfixture.h"

#include <cstring>
#include <unistd.h>

#include "sheets/beamcut.h"
#include "sheets/kvxtools.h"

using tools::ToolTest;

namespace {

// The picker's answer record for the chosen object; its fourth delimited text /prj/decke1 is the
// path from which the import names the export file /prj/decke1.EX2 and which
// Get_BeamCutResultKVXObjectPath returns. The closing 0 differs from the archive test, where 1 and
// an archive path follow.
const std::string OBJECT = "1 2 \xAE" "Decke 1\xAF \xAE\xAF \xAE\xAF \xAE/prj/decke1\xAF \xAE\xAF \xAE\xAF 0\n";

// Two lines of three values, with their Info part.
const std::string TWO_LINES = "V:1\n2 3\n"
                              "1.5 -2 3 1 0.8 \xAE" "LK 1\xAF \xAE" "st\xE4ndig\xAF\n"
                              "4 5 6.25 2 0.9 \xAE" "LK 2\xAF \xAE\xAF\n";
// The Info part starts with its line count 2, then one line of five texts per result line in the
// same order. The empty second text of the second line is why ObjectUserName(1) is null, and its
// fifth text is read back as ObjectResultTitle(1).
const std::string INFO = "2 Info\n\xAEPfette\xAF \xAEP1\xAF \xAE" "C24\xAF \xAE" "Biegung\xAF \xAE" "Feld\xAF\n"
                         "\xAE" "Pfette\xAF \xAE\xAF \xAE" "C24\xAF \xAE" "Biegung\xAF \xAE" "St\xFCtze\xAF\n";

// Every test starts with no results and no remembered object, with the picker answering OBJECT and
// the result tool present.
struct Import : ToolTest {
    void SetUp() override
    {
        ToolTest::SetUp();
        // Results and the remembered object are cleared first, because a remembered object makes
        // the import ask whether to reuse it (see SameObjectAgainOnYes), which would change
        // message counts and picker runs.
        Destroy_BeamCutResults();
        BEAMCUTRESULT_OBJECT = nullptr;
        tool("ObjPick.exe", "ObjPick.tmp");
        answer("ObjPick.exe", OBJECT);
        tool("Rusomat.exe", "Rusomat.res");
    }
    void TearDown() override
    {
        Destroy_BeamCutResults();
        BEAMCUTRESULT_OBJECT = nullptr;
        ToolTest::TearDown();
    }
};

TEST_F(Import, LinesWithTheirTextsAndInfo)
{
    EXPECT_EQ(BeamCutImportEnabled(), 1);
    answer("Rusomat.exe", TWO_LINES + INFO);
    // The import returns the line count from the header "2 3": 2 lines of 3 values each.
    ASSERT_EQ(Import_BeamCutResults(7, 0, -1, 2), 2);
    // The tool gets the export file and then the four numbers, one per line, in call order, with
    // -1 passed as given.
    EXPECT_EQ(args("Rusomat.exe"), "/prj/decke1.EX2\n7\n0\n-1\n2\n");
    EXPECT_EQ(BEAMCUTRESULT_M, 3);
    float v[3];
    ASSERT_EQ(Get_BeamCutResultValues(1, v), 1);
    EXPECT_FLOAT_EQ(v[2], 6.25f);
    EXPECT_EQ(Get_BeamCutResultBemessungssituation(1), 2);
    EXPECT_NEAR(Get_BeamCutResultKmod(0), 0.8, 1e-6);
    EXPECT_STREQ(Get_BeamCutResultName(0), "LK 1");
    EXPECT_STREQ(Get_BeamCutResultComment(0), "st\xE4ndig");
    EXPECT_EQ(Get_BeamCutResultComment(1), nullptr); // an empty text is none
    EXPECT_STREQ(Get_BeamCutResultObjectUserName(0), "P1");
    EXPECT_EQ(Get_BeamCutResultObjectUserName(1), nullptr);
    EXPECT_STREQ(Get_BeamCutResultObjectResultTitle(1), "St\xFCtze");
    EXPECT_STREQ(Get_BeamCutResultKVXObjectPath(), "/prj/decke1");
    // Index 2 is one past the two lines and yields 0; a negative index yields null.
    EXPECT_EQ(Get_BeamCutResultValues(2, v), 0);
    EXPECT_EQ(Get_BeamCutResultName(-1), nullptr);
    // The answer file is gone, and the tool wrote it into the run's folder.
    EXPECT_EQ(toolTemp("Rusomat.exe"), KVX_Tool_TempFolder());
    // A nonzero result from access means the answer file no longer exists after the import.
    EXPECT_NE(access((std::string(KVX_Tool_TempFolder()) + "/Rusomat.res").c_str(), F_OK), 0);
}

TEST_F(Import, IncompleteOrDamagedAnswersImportNothing)
{
    const struct {
        const char *what;
        std::string answer;
        int result;
    } cases[] = {
        {"second line lacks its comment", "V:1\n2 3\n1 2 3 1 0.8 \xAEL\xAF \xAE\xAF\n4 5 6 2 0.9 \xAEL\xAF\n", 0},
        {"no version", "2 3\n1 2 3 1 0.8 \xAEL\xAF \xAE\xAF\n", 0},
        {"no lines", "V:1\n0 3\n", 0},
        {"counts beyond any answer", "V:1\n2000000000 2000000000\n", 0},
        {"a line short of values", "V:1\n1 3\n1 2\n", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        answer("Rusomat.exe", c.answer);
        // The remembered object is reset in each pass so no reuse question comes between the
        // cases.
        BEAMCUTRESULT_OBJECT = nullptr;
        EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), c.result);
        float v[3];
        // A failed import also leaves no lines from before: both index 0 queries find nothing.
        EXPECT_EQ(Get_BeamCutResultValues(0, v), 0);
        EXPECT_EQ(Get_BeamCutResultName(0), nullptr);
    }
}

TEST_F(Import, InfoPartOptionalAndCountChecked)
{
    answer("Rusomat.exe", TWO_LINES);
    // Without an Info part the two lines still import, and the object texts stay null.
    ASSERT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    EXPECT_EQ(Get_BeamCutResultObjectName(0), nullptr);

    BEAMCUTRESULT_OBJECT = nullptr;
    std::string wrong = INFO;
    // The Info count becomes 3 while there are only 2 result lines, so the import keeps both lines
    // but drops the whole Info part.
    wrong[0] = '3';
    answer("Rusomat.exe", TWO_LINES + wrong);
    ASSERT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    EXPECT_EQ(Get_BeamCutResultObjectName(0), nullptr);
    EXPECT_EQ(Get_BeamCutResultObjectMatString(1), nullptr);
}

TEST_F(Import, SameObjectAgainOnYes)
{
    answer("Rusomat.exe", TWO_LINES);
    ASSERT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    // With nothing remembered, the first import runs the picker once.
    EXPECT_EQ(runs("ObjPick.exe"), 1);

    // A scripted yes to the reuse question keeps the picker count at 1. The question names the
    // remembered object, Decke 1 from OBJECT.
    KVXMessageScriptAnswer(1);
    ASSERT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    EXPECT_EQ(runs("ObjPick.exe"), 1);
    EXPECT_EQ(std::string(KVXMessageLast()), "Gleiches Bauteil\n(Decke 1)\nwie zuvor?");

    // A scripted no runs the picker again, so the count becomes 2.
    KVXMessageScriptAnswer(0);
    ASSERT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    EXPECT_EQ(runs("ObjPick.exe"), 2);

    // A record given by the caller is used without asking.
    KVX_OBJECT_SELECTION given = CURRENT_EXPORT_OBJECT;
    strcpy(given.pfad, "/prj/anders");
    int asked = KVXMessageCount();
    // Passing a record to Import_BeamCutResults0 skips the question, so the message count stays
    // unchanged.
    ASSERT_EQ(Import_BeamCutResults0(&given, 0, 0, 0, 0), 2);
    EXPECT_EQ(KVXMessageCount(), asked);
    // 16 characters are "/prj/anders" (11), ".EX2" (4) and the newline.
    EXPECT_EQ(args("Rusomat.exe").substr(0, 16), "/prj/anders.EX2\n");
}

// A FIFO as the tool's answer imports nothing, and is not waited for.
TEST_F(Import, AFifoAsTheAnswerIsNotWaitedFor)
{
    // The tool script leaves a FIFO where the answer file belongs. A plain open for reading would
    // block on it until a writer appears.
    tool("Rusomat.exe", "", "mkfifo \"$TEMP/Rusomat.res\"\n");
    ASSERT_NE(KVX_Tool_TempFolder(), nullptr);
    testutil::Fifo antwort(std::string(KVX_Tool_TempFolder()) + "/Rusomat.res", false);
    // The import yields no lines, the tool ran exactly once, and waited() shows the import did not
    // block on the FIFO.
    EXPECT_EQ(Import_BeamCutResults(7, 0, -1, 2), 0);
    EXPECT_EQ(runs("Rusomat.exe"), 1);
    EXPECT_FALSE(antwort.waited());
}

TEST_F(Import, ToolAlreadyOpenOrMissing)
{
    answer("Rusomat.exe", TWO_LINES);
    // While a window with the tool's title counts as open, the import returns 0 with an "already
    // active" message and never runs the tool.
    KVXSetWindowOpen("KVX - Schnittgr\xF6\xDF" "enauswahl", 1);
    EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 0);
    KVXSetWindowOpen("KVX - Schnittgr\xF6\xDF" "enauswahl", 0);
    EXPECT_NE(std::string(KVXMessageLast()).find("ist bereits aktiv"), std::string::npos);
    EXPECT_EQ(runs("Rusomat.exe"), 0);

    // With the tool's executable deleted, import is reported disabled, and even an explicit record
    // imports nothing.
    unlink(exec.file("Rusomat.exe").c_str());
    EXPECT_EQ(BeamCutImportEnabled(), 0);
    EXPECT_EQ(Import_BeamCutResults0(&CURRENT_EXPORT_OBJECT, 0, 0, 0, 0), 0);
}

TEST_F(Import, MultipleCutsWithTheirObjects)
{
    // One cut object in export-object form: a blank line, a head line with type 0x3, the name
    // Schnitt and id 11, kind 0, counts "0 1 0", and its one real 2.5.
    std::string cut = "\n0x3 0 \xAESchnitt\xAF 11 0\n0\n0 1 0\n 2.5\n";
    // After MULTICUT come the version 1, the cut count 2 and the two cuts. RESULTS "1 2" gives the
    // lines per cut (1 + 2 = 3), and each line holds 12 values, a situation and a kmod.
    answer("Rusomat.exe", "MULTICUT 1\n2\n" + cut + cut +
                              "RESULTS\n1 2\n"
                              "1 2 3 4 5 6 7 8 9 10 11 12 1 0.6 \xAE" "a\xAF \xAE\xAF\n"
                              "1 2 3 4 5 6 7 8 9 10 11 12 1 0.7 \xAE" "b\xAF \xAE\xAF\n"
                              "1 2 3 4 5 6 7 8 9 10 11 12 1 0.8 \xAE" "c\xAF \xAE\xAF\n");
    char *cuts[2] = {(char *)"S 1", (char *)"S 2"};
    // Three lines in all, with the two cut names sent to the tool after the four numbers and the
    // count.
    ASSERT_EQ(Import_BeamCutMultiResults(1, 2, 3, 4, 2, cuts), 3);
    EXPECT_EQ(args("Rusomat.exe"), "/prj/decke1.EX2\n1\n2\n3\n4\n2\nS 1\nS 2\n");
    EXPECT_EQ(BEAMCUTRESULT_M, 12);
    ASSERT_NE(Get_BeamCutObjectInfo(1), nullptr);
    EXPECT_STREQ(Get_BeamCutObjectInfo(1)->head.name, "Schnitt");
    EXPECT_EQ(Get_BeamCutObjectInfo(2), nullptr);
    EXPECT_EQ(Number_of_BeamCutDependResultlines(0), 1);
    EXPECT_EQ(Number_of_BeamCutDependResultlines(1), 2);
    EXPECT_STREQ(Get_BeamCutResultName(2), "c");

    // A count other than the cuts asked for imports nothing.
    BEAMCUTRESULT_OBJECT = nullptr;
    // Asking for 1 cut while the answer holds 2 imports nothing.
    EXPECT_EQ(Import_BeamCutMultiResults(1, 2, 3, 4, 1, cuts), 0);
    testing::internal::CaptureStdout();
    char *many[11] = {};
    // A count of 11 is refused, and the count is named in a line printed to stdout.
    EXPECT_EQ(Import_BeamCutMultiResults(1, 2, 3, 4, 11, many), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
}

TEST_F(Import, ExportFileTakenFromTheObjectsArchive)
{
    testutil::TempDir src;
    // An export file inside a 7za archive, so the import has to unpack it before handing it to the
    // tool.
    testutil::writeBytes(src.file("AAAA.EX2"), "export\n");
    std::string archive = temp.file("obj.7z");
    std::string file = src.file("AAAA.EX2");
    const char *argv[] = {"7za", "a", "-bd", archive.c_str(), file.c_str(), nullptr};
    ASSERT_EQ(KVXSpawnve(0, "7za", argv, nullptr, "/dev/null"), 0);
    // Here the picker's record ends in 1 and the archive path instead of 0.
    answer("ObjPick.exe", "1 2 \xAE" "Decke 1\xAF \xAE\xAF \xAE\xAF \xAE/prj/decke1\xAF \xAE\xAF \xAE\xAF 1 \xAE" +
                              archive + "\xAF");
    // The stand-in keeps a copy of the export file it was handed.
    tool("Rusomat.exe", "Rusomat.res", "cp \"$1\" '" + exec.file("seen.EX2") + "'\n");
    answer("Rusomat.exe", TWO_LINES);
    ASSERT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    std::string folder = KVX_Tool_TempFolder();
    // The tool was handed AAAA.EX2 in the run's temp folder, under the name it has inside the
    // archive, with the archived bytes (checked next).
    EXPECT_EQ(args("Rusomat.exe").substr(0, folder.size() + 10), folder + "/AAAA.EX2\n");
    EXPECT_EQ(testutil::readBytes(exec.file("seen.EX2")), "export\n");
    // The unpacked export file is deleted after the import.
    EXPECT_NE(access((folder + "/AAAA.EX2").c_str(), F_OK), 0);
}

} // namespace
