// Print-job files: view, print and check jobs byte for byte, the print
// settings of the calling application, the object texts, the spool file
// number, the messages when a job cannot be written, the atomic and bounded
// job file, and the hand-over that no path passes through a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "model/oli_druckjob.h"
#include "platform/velkwin.h"
#include "testutil.h"

using testutil::readBytes;
using testutil::ScopedEnv;
using testutil::writeBytes;

namespace {

// The colour line: the platform's palette indices are the colours
// themselves (0xRRGGBB) of black, the four greys of the view program, white
// and yellow, then its button and menu colours.
const std::string FARBEN = "0 7895145 9868935 12500635 15132330 16777215 16776960 "
                           "13947080 15526360 8421504 16777215 4210752\r\n";
const std::string VIEWER = "$PRNVIEW.DEF\r\n\xAEWindows-Viewer\xAF\r\nPRN1VIEW.DEF\r\n";
const std::string DRUCKER = "$PRNTWIN.DEF\r\n\xAEWindows-Drucker\xAF\r\nPRN1_WIN.DEF\r\n";

// TEMP, HOME and EXEC in a scratch folder, no current object, no program to
// hand the job to; the job's announcement on standard output is kept.
class Druckjob : public ::testing::Test {
protected:
    Druckjob()
        : temp(mk("temp")), home(mk("home")), exec(mk("exec")), envTemp("TEMP", temp.c_str()),
          envHome("HOME", home.c_str()), envExec("EXEC", exec.c_str()), envObj("VELKOBJ", nullptr),
          envProg("OLI_JOB_PROGRAM", nullptr)
    {
        mk("home/SPOOL");
    }
    std::string mk(const std::string &rel)
    {
        std::filesystem::create_directories(dir.file(rel));
        return dir.file(rel);
    }
    std::string job() const { return readBytes(temp + "/#PRINT.JOB"); }
    std::string spool(int n) const { return home + "/SPOOL/" + std::to_string(n) + ".SRC"; }
    // Runs an entry, returns what it announced on standard output.
    template <class F>
    std::string starte(F entry)
    {
        testing::internal::CaptureStdout();
        entry();
        return testing::internal::GetCapturedStdout();
    }

    testutil::TempDir dir;
    std::string temp, home, exec;
    ScopedEnv envTemp, envHome, envExec, envObj, envProg;
    char a[6] = "a.oli", b[6] = "b.oli";
    char *files[2] = {a, b};
};

} // namespace

TEST_F(Druckjob, ViewJobOfTwoDocuments)
{
    const std::string aus = starte([&] { QT_Quick_OLI_Files_View("Decke", files, 2); });
    EXPECT_EQ(job(), FARBEN + "-1 0 2\r\n" + VIEWER + "Decke\r\nWQLS\r\nWINSPOOL 0 0 0 0 0\r\n" + spool(1) +
                         "\r\n2\r\na.oli\r\nb.oli\r\n0\r\n");
    EXPECT_EQ(aus, "OLI-Druckauftrag: " + temp + "/#PRINT.JOB\n");
    EXPECT_STREQ(JOBFILE_NAME, (temp + "/#PRINT.JOB").c_str());
    // A single document with an option and flags: bit 12 cleared, the
    // option after the flags.
    starte([&] { QT_Quick_OLI_View_Ex("Decke", "a.oli", "-seite 2", 0x1004); });
    EXPECT_EQ(job(), FARBEN + "-1 0 2\r\n" + VIEWER + "Decke\r\nWQLS\r\nWINSPOOL 0 0 0 0 0\r\n" + spool(1) +
                         "\r\n1\r\na.oli\r\n4\r\n-seite 2\r\n");
}

TEST_F(Druckjob, PrintJobWithTheApplicationsPrintSettings)
{
    mk("exec/7k-trv31");
    writeBytes(exec + "/7k-trv31/APP0012.DEF", "[Programm]\r\n#PRT\r\n#HP LaserJet\r\n#A4\r\n# \r\n#10 100\r\n");
    PRINT_JOB_OBJECT obj = {{"Projekt Muster", "Pos. 1", nullptr}, "7k-trv31", " 12"};
    char o1[] = "-kopf", o2[] = "-fuss";
    char *options[2] = {o1, o2};
    starte([&] { QT_Quick_OLI_Files_Print_Ex2("Decke", files, options, 2, &obj, 4); });
    const std::string kopf = FARBEN + "0 1 2\r\nProjekt Muster\r\nPos. 1\r\n\r\nHP LaserJet\r\nA4\r\n \r\n10 100\r\n" +
                             DRUCKER + "Decke\r\nWQLS\r\nWINSPOOL 0 0 0 0 0\r\n" + spool(1) + "\r\n2\r\na.oli\r\nb.oli\r\n";
    EXPECT_EQ(job(), kopf + "4\r\n-kopf\r\n-fuss\r\n");
    // Without the option list the flags lose bit 2.
    starte([&] { QT_Quick_OLI_Files_Print_Ex2("Decke", files, nullptr, 2, &obj, 4); });
    EXPECT_EQ(job(), kopf + "0\r\n");
    // A definition file without "#PRT": the default settings.
    writeBytes(exec + "/7k-trv31/APP0012.DEF", "[Programm]\r\n");
    starte([&] { QT_Quick_OLI_Files_Print_Ex2("Decke", files, nullptr, 2, &obj, 0); });
    EXPECT_NE(job().find("Pos. 1\r\n\r\n???\r\n\r\n\r\n10 100\r\n$PRNTWIN.DEF"), std::string::npos);
}

TEST_F(Druckjob, ObjectWithoutNumberOrWithoutDefinitionFile)
{
    // No number: no definition file is read, the default settings are written.
    PRINT_JOB_OBJECT obj = {{"A", "B", "C"}, "7k-trv31", "keine"};
    ASSERT_EQ(Generate_Jobfile_Name(), 1);
    ASSERT_EQ(Generate_Spoolfile_Name(), 1);
    const std::string ende = DRUCKER + "Decke\r\nWQLS\r\nWINSPOOL 0 0 0 0 0\r\n" + spool(1) + "\r\n1\r\na.oli\r\n0\r\n";
    EXPECT_EQ(Write_Print_Job("Decke", files, nullptr, 1, &obj, 0, 0), 1);
    EXPECT_EQ(job(), FARBEN + "0 1 2\r\nA\r\nB\r\nC\r\n???\r\n\r\n\r\n10 100\r\n" + ende);
    obj.app_number = "-1";
    EXPECT_EQ(Write_Print_Job("Decke", files, nullptr, 1, &obj, 0, 0), 1);
    EXPECT_EQ(job(), FARBEN + "0 1 2\r\nA\r\nB\r\nC\r\n???\r\n\r\n\r\n10 100\r\n" + ende);
    // Neither an object nor a current object: empty object lines.
    starte([&] { QT_Quick_OLI_Print_Ex("Decke", "a.oli", nullptr, 0); });
    EXPECT_EQ(job(), FARBEN + "0 1 2\r\n\r\n\r\n\r\n???\r\n\r\n\r\n10 100\r\n" + ende);

    // A number whose definition file is missing: a message and no job.
    std::filesystem::remove(temp + "/#PRINT.JOB");
    obj.app_number = "7";
    const int n = KVXMessageCount();
    EXPECT_EQ(Write_Print_Job("Decke", files, nullptr, 1, &obj, 0, 0), 0);
    EXPECT_EQ(KVXMessageCount(), n + 1);
    EXPECT_STREQ(KVXMessageLast(), "Sorry:\nKann die applikationsspezifischen\nInformationen nicht ermitteln.");
    EXPECT_FALSE(std::filesystem::exists(temp + "/#PRINT.JOB"));
}

TEST_F(Druckjob, CheckJobOfTheCurrentObject)
{
    // With a title and no object, the current object of the environment
    // names the lines and the application.
    writeBytes(temp + "/#CURRENT.OBJ", "Projekt X\r\nDecke 3\r\nHolzbau\r\nstatik\r\n5\r\n");
    mk("exec/statik");
    writeBytes(exec + "/statik/app0005.def", "#PRT\r\n-Laser\r\n-A3\r\n-quer\r\n-8 90\r\n");
    starte([&] { QT_Quick_OLI_Check("Decke", "a.oli", "b.oli", (const char *)nullptr); });
    EXPECT_EQ(job(), FARBEN + "-2 1 2\r\nProjekt X\r\nDecke 3\r\nHolzbau\r\nLaser\r\nA3\r\nquer\r\n8 90\r\n" + DRUCKER +
                         "Decke\r\nWQLS\r\nWINSPOOL 0 0 0 0 0\r\n" + spool(1) + "\r\n2\r\na.oli\r\nb.oli\r\n12288\r\n");
}

// FIFOs in the places of the current-object file and of the application's
// definition file: neither is waited for. Without the current object the
// job has empty object lines; without its definition file the writer says
// so and writes no job.
TEST_F(Druckjob, FifosInThePlacesOfItsFilesAreNotWaitedFor)
{
    {
        testutil::Fifo objekt(temp + "/#CURRENT.OBJ");
        starte([&] { QT_Quick_OLI_Check("Decke", "a.oli", (const char *)nullptr); });
        EXPECT_EQ(job().find(FARBEN + "-2 1 2\r\n\r\n\r\n\r\n???\r\n"), 0u) << job();
        EXPECT_FALSE(objekt.waited());
    }
    mk("exec/statik");
    testutil::Fifo definition(exec + "/statik/APP0005.DEF");
    PRINT_JOB_OBJECT obj = {{"A", "B", "C"}, "statik", "5"};
    EXPECT_EQ(Write_Print_Job("Decke", files, nullptr, 1, &obj, 0, 0), 0);
    EXPECT_STREQ(KVXMessageLast(), "Sorry:\nKann die applikationsspezifischen\nInformationen nicht ermitteln.");
    EXPECT_FALSE(definition.waited());
}

TEST_F(Druckjob, FirstFreeSpoolNumber)
{
    writeBytes(spool(1), "");
    writeBytes(spool(2), "");
    ASSERT_EQ(Generate_Spoolfile_Name(), 1);
    EXPECT_EQ(std::string(SPOOLFILE_NAME), spool(3));
    EXPECT_EQ(SPOOLFILE_ID, 3);
}

TEST_F(Druckjob, JobFileReplacedWholeAndNamesBounded)
{
    writeBytes(temp + "/#PRINT.JOB", "alter Auftrag\r\n");
    starte([&] { QT_Quick_OLI_Files_View("Decke", files, 1); });
    EXPECT_EQ(job().find("alter"), std::string::npos);
    // Nothing but the job stays in the temporary folder.
    int dateien = 0;
    for (const auto &e : std::filesystem::directory_iterator(temp)) {
        (void)e;
        ++dateien;
    }
    EXPECT_EQ(dateien, 1);

    // A temporary folder whose name leaves no room for the job's: a message,
    // no job and nothing handed over.
    const std::string lang = temp + "/" + std::string(250, 'x');
    ScopedEnv langTemp("TEMP", lang.c_str());
    EXPECT_EQ(Generate_Jobfile_Name(), 0);
    EXPECT_STREQ(JOBFILE_NAME, "");
    const int n = KVXMessageCount();
    EXPECT_EQ(starte([&] { QT_Quick_OLI_Files_View("Decke", files, 1); }).find("OLI-Druckauftrag"),
              std::string::npos);
    EXPECT_EQ(KVXMessageCount(), n + 1);
    EXPECT_STREQ(KVXMessageLast(), "Sorry:\nKann die tempor\x84re\nDrucksteuerdatei\nnicht \x94" "ffnen.");
}

TEST_F(Druckjob, HandedOverWithoutAShell)
{
    // A temporary folder whose name a shell would take apart.
    const std::string boese = mk("a b;$(touch gefangen)");
    ScopedEnv envBoese("TEMP", boese.c_str());
    const std::string ausgabe = dir.file("argument");
    const std::string skript = dir.file("programm.sh");
    writeBytes(skript, "#!/bin/sh\nprintf '%s' \"$1\" > '" + ausgabe + "'\n");
    std::filesystem::permissions(skript, std::filesystem::perms::owner_all);
    ScopedEnv prog("OLI_JOB_PROGRAM", skript.c_str());
    EXPECT_EQ(starte([&] { QT_Quick_OLI_View("Decke", "a.oli", (const char *)nullptr); }), "");
    for (int i = 0; i < 500 && readBytes(ausgabe).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readBytes(ausgabe), boese + "/#PRINT.JOB");
    EXPECT_FALSE(std::filesystem::exists("gefangen"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("gefangen")));
}
