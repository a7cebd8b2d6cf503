// Tools of the environment: the object selection and its answer file, the
// plan tool, the photo viewer and the archive extraction, started with
// argument lists and answering into a folder of the run's own.
#include "toolfixture.h"

#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>

#include "sheets/kvxtools.h"

using tools::ToolTest;

namespace {

std::string lastMessage()
{
    return KVXMessageLast();
}

struct ObjectSelection : ToolTest {
    void SetUp() override
    {
        ToolTest::SetUp();
        tool("ObjPick.exe", "ObjPick.tmp");
    }
};

TEST_F(ObjectSelection, AnswerReadIntoTheRecordAndRemoved)
{
    answer("ObjPick.exe", "3 17\n\xAE" "Decke 1\xAF \xAEzwei\xAF\n\xAE" "drei\xAF \xAE/prj/pos/decke1\xAF"
                          "\xAE" "f\xAF \xAEs\xAF\n0\n");
    strcpy(CURRENT_EXPORT_OBJECT.archivpfad, "alt");
    KVX_OBJECT_SELECTION *o = Spawn_KVX_Object_Selection(3);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o, &CURRENT_EXPORT_OBJECT);
    EXPECT_EQ(o->nummer1, 3);
    EXPECT_EQ(o->nummer2, 17);
    EXPECT_STREQ(o->name, "Decke 1");
    EXPECT_STREQ(o->text3, "drei");
    EXPECT_STREQ(o->pfad, "/prj/pos/decke1");
    EXPECT_STREQ(o->text6, "s");
    EXPECT_EQ(o->archiv, 0);
    EXPECT_STREQ(o->archivpfad, "");
    EXPECT_EQ(args("ObjPick.exe"), "3\n");

    // The tool answered into a folder of this run's own inside TEMP, and the
    // answer is gone afterwards.
    std::string own = toolTemp("ObjPick.exe");
    ASSERT_NE(KVX_Tool_TempFolder(), nullptr);
    EXPECT_EQ(own, KVX_Tool_TempFolder());
    EXPECT_EQ(own.rfind(temp.path() + "/", 0), 0u);
    EXPECT_NE(own, temp.path());
    EXPECT_NE(access((own + "/ObjPick.tmp").c_str(), F_OK), 0);
    EXPECT_NE(access(temp.file("ObjPick.tmp").c_str(), F_OK), 0);
}

TEST_F(ObjectSelection, ArchivePathAndFieldsCutToTheirSize)
{
    std::string longName(70, 'n'), longPath(255, 'p');
    answer("ObjPick.exe", "1 2 \xAE" + longName + "\xAF \xAE\xAF \xAE\xAF \xAE" + longPath +
                              "\xAF x \xAE" "sechs\xAF 1\n \xAE/daten/archiv.7z\xAF");
    KVX_OBJECT_SELECTION *o = Spawn_KVX_Object_Selection(3);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(std::string(o->name), longName.substr(0, 39));
    EXPECT_EQ(strlen(o->pfad), 255u);
    // The fifth text is no text ("x" taken instead); the sixth follows.
    EXPECT_STREQ(o->text6, "sechs");
    EXPECT_EQ(o->archiv, 1);
    EXPECT_STREQ(o->archivpfad, "/daten/archiv.7z");
}

TEST_F(ObjectSelection, RefusedWhileOpenWithoutToolOrAnswer)
{
    KVXSetWindowOpen("KVX - Bauteilauswahl", 1);
    EXPECT_EQ(Spawn_KVX_Object_Selection(3), nullptr);
    KVXSetWindowOpen("KVX - Bauteilauswahl", 0);
    EXPECT_NE(lastMessage().find("Das KVX-Werkzeug zur Auswahl von Bauteilen\nist bereits aktiv. Bitte schlie"),
              std::string::npos);
    EXPECT_EQ(runs("ObjPick.exe"), 0);

    // No answer written (the user chose nothing).
    EXPECT_EQ(Spawn_KVX_Object_Selection(3), nullptr);
    EXPECT_EQ(runs("ObjPick.exe"), 1);

    // Without the tool or its folder the user is told so.
    unlink(exec.file("ObjPick.exe").c_str());
    EXPECT_EQ(Spawn_KVX_Object_Selection(3), nullptr);
    EXPECT_EQ(lastMessage(), "Das KVX-Werkzeug\n- ObjPick -\nist nicht installiert!");
    testutil::ScopedEnv noExec("EXEC", nullptr);
    int defaults = KVXEnvDefaults(0);
    EXPECT_EQ(Spawn_KVX_Object_Selection(3), nullptr);
    EXPECT_EQ(lastMessage(), "Das EXEC-Verzeichnis\nist nicht ermittelbar!");
    EXPECT_EQ(Spawn_KVX_Grafmo("plan"), 0);
    KVXEnvDefaults(defaults);
    EXPECT_EQ(runs("ObjPick.exe"), 1);
}

// A FIFO as the tool's answer is no answer, and is not waited for.
TEST_F(ObjectSelection, AFifoAsTheAnswerIsNotWaitedFor)
{
    tool("ObjPick.exe", "", "mkfifo \"$TEMP/ObjPick.tmp\"\n");
    ASSERT_NE(KVX_Tool_TempFolder(), nullptr);
    testutil::Fifo antwort(std::string(KVX_Tool_TempFolder()) + "/ObjPick.tmp", false);
    EXPECT_EQ(Spawn_KVX_Object_Selection(3), nullptr);
    EXPECT_EQ(runs("ObjPick.exe"), 1);
    EXPECT_FALSE(antwort.waited());
}

TEST_F(ToolTest, PlanToolGetsItsArgumentsAndIsAwaited)
{
    // The stand-in stays open a little while; the call returns after it.
    tool("Grafmo.exe", "", "sleep 0.3\necho done > '" + exec.file("grafmo.done") + "'\n");
    EXPECT_EQ(Spawn_KVX_Grafmo_OpenFile("/prj/plan 1.spf", "-neu"), 1);
    EXPECT_EQ(args("Grafmo.exe"), "/prj/plan 1.spf\n-neu\n");
    EXPECT_EQ(testutil::readBytes(exec.file("grafmo.done")), "done\n");
    EXPECT_EQ(Spawn_KVX_Grafmo("a;b"), 1);
    EXPECT_EQ(args("Grafmo.exe"), "a;b\n");
    // The waiting box was drawn and the screen under it put back.
    bool text = false, restored = false;
    for (int i = 0; i < KVXDrawCount(); ++i) {
        const PX_PRIMITIVE *p = KVXDrawAt(i);
        text |= p->kind == PX_PRIM_TEXT && strcmp(p->text, "Warte auf Ende des Planerstellungsmoduls") == 0;
        restored |= p->kind == PX_PRIM_RESTORE;
    }
    EXPECT_TRUE(text);
    EXPECT_TRUE(restored);
    EXPECT_EQ(currentMouseCursor(), 0);

    KVXSetWindowOpen("KVX - Planbearbeitung", 1);
    EXPECT_EQ(Spawn_KVX_Grafmo("x"), 0);
    KVXSetWindowOpen("KVX - Planbearbeitung", 0);
    EXPECT_EQ(runs("Grafmo.exe"), 2);
}

TEST_F(ToolTest, PhotoViewerStartedOnceThenShownAgain)
{
    int messages = KVXMessageCount();
    Run_Lumax("/bilder/a.jpg");
    EXPECT_EQ(KVXMessageCount(), messages + 1);
    EXPECT_NE(lastMessage().find("- LUMAX -\nist nicht installiert!"), std::string::npos);

    tool("LUMAX.EXE", "", "exec sleep 5\n");
    LUMAX_WIN_ID = -1;
    Run_Lumax("/bilder/a.jpg");
    int pid = LUMAX_WIN_ID;
    ASSERT_GT(pid, 0);
    Run_Lumax("/bilder/b.jpg");
    EXPECT_EQ(LUMAX_WIN_ID, pid);
    for (int i = 0; i < 50 && runs("LUMAX.EXE") < 1; ++i)
        usleep(20000);
    EXPECT_EQ(runs("LUMAX.EXE"), 1);
    kill(pid, SIGKILL);
    for (int i = 0; i < 100 && !CheckKVXProcess(pid, nullptr); ++i)
        usleep(10000);
    LUMAX_WIN_ID = -1;
}

struct Archive : ToolTest {
    std::string archive;
    testutil::TempDir target;

    void SetUp() override
    {
        ToolTest::SetUp();
        testutil::TempDir src;
        testutil::writeBytes(src.file("AAAA.EX2"), "export\n");
        archive = src.file("daten.7z");
        std::string file = src.file("AAAA.EX2");
        const char *argv[] = {"7za", "a", "-bd", archive.c_str(), file.c_str(), nullptr};
        ASSERT_EQ(KVXSpawnve(0, "7za", argv, nullptr, "/dev/null"), 0);
        std::string kept = temp.file("daten.7z");
        ASSERT_EQ(rename(archive.c_str(), kept.c_str()), 0);
        archive = kept;
    }
};

TEST_F(Archive, OneFileExtractedWithoutAShell)
{
    EXPECT_EQ(GetFile_from_ExArchiv(archive.c_str(), "AAAA.EX2", target.path().c_str()), 0);
    EXPECT_EQ(testutil::readBytes(target.file("AAAA.EX2")), "export\n");
    // The archiver's report is kept in the run's own folder.
    EXPECT_NE(testutil::readBytes(std::string(KVX_Tool_TempFolder()) + "/7zprot.txt"), "");

    // Names are arguments, never shell text; a file the archive lacks is a
    // failure, though the archiver itself ends well.
    std::string pwned = target.file("pwned");
    std::string evil = "x.EX2\"; touch '" + pwned + "'; echo \"";
    EXPECT_EQ(GetFile_from_ExArchiv(archive.c_str(), evil.c_str(), target.path().c_str()), 5);
    EXPECT_NE(access(pwned.c_str(), F_OK), 0);
    EXPECT_EQ(GetFile_from_ExArchiv(archive.c_str(), "-fremd", target.path().c_str()), 5);
}

TEST_F(Archive, RefusalsInTheirOrder)
{
    testutil::ScopedEnv noExec("EXEC", nullptr);
    // The archive is checked before any environment value is read.
    EXPECT_EQ(GetFile_from_ExArchiv(temp.file("fehlt.7z").c_str(), "AAAA.EX2", target.path().c_str()), 1);
    EXPECT_EQ(GetFile_from_ExArchiv(archive.c_str(), "AAAA.EX2", temp.file("fehlt").c_str()), 2);
    EXPECT_EQ(GetFile_from_ExArchiv(archive.c_str(), "AAAA.EX2", target.path().c_str()), 3);
    testutil::ScopedEnv exec2("EXEC", exec.path().c_str());
    testutil::ScopedEnv noTemp("TEMP", nullptr);
    EXPECT_EQ(GetFile_from_ExArchiv(archive.c_str(), "AAAA.EX2", target.path().c_str()), 4);
}

} // namespace
