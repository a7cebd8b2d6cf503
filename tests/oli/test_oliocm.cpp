// OCM pictures: the folder prefix and the small graphic block that places a
// drawing file by name, with and without its frame.
#include <gtest/gtest.h>

#include <string>

#include "oli/oliocm.h"
#include "olidoc.h"
#include "platform/velkgrft.h"

namespace {

// The OCM prefix is global, so it is cleared after every test to keep it from reaching the next
// one.
class OliOcm : public OliWriterTest {
protected:
    void TearDown() override
    {
        OliSetOCMPfad("");
        OliWriterTest::TearDown();
    }
};

// This is the head shared by every 5.0 × 3.0 picture; each block ends with a y-position record
// that moves down 1 cm minus 0.3.
const std::string HEAD = "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5.0 0 3.0\n";

TEST_F(OliOcm, FolderPrefixKeepsItsFirst99Characters)
{
    // Longer prefixes are cut to 99 characters, and a null prefix clears it.
    std::string path(120, 'p');
    OliSetOCMPfad(path.c_str());
    EXPECT_EQ(std::string(OCMPFAD), path.substr(0, 99));
    OliSetOCMPfad(nullptr);
    EXPECT_STREQ(OCMPFAD, "");
}

TEST_F(OliOcm, PictureIsNamedBelowTheViewersFontFolderWithThePrefixBeforeItsName)
{
    // No separator is added, so "holz" runs straight into the file name.
    OliSetOCMPfad("ocm\\holz");
    OliOCM(doc.f(), 5.0, 3.0, "balken.ocm");
    EXPECT_EQ(doc.text(), HEAD + " 27 0 3.0 %FONT%\\ocm\\holzbalken.ocm\n-1\n" +
                              Rec([](FILE *f) { OLI_setYPositionCM(f, 1, -0.3f); }));
}

TEST_F(OliOcm, FramedPictureTakesTheNameAloneAndDrawsTheWindowsEdges)
{
    OliSetOCMPfad("ocm\\");
    // The framed variant ignores the prefix and draws the four edges, going clockwise from the
    // origin.
    OliOCM_(doc.f(), 5.0, 3.0, "balken.ocm");
    EXPECT_EQ(doc.text(), HEAD + " 27 0 3.0 %FONT%\\balken.ocm\n"
                                 " 1  0.000000 0.000000 0.000000 3.000000\n"
                                 " 1  0.000000 3.000000 5.000000 3.000000\n"
                                 " 1  5.000000 3.000000 5.000000 0.000000\n"
                                 " 1  5.000000 0.000000 0.000000 0.000000\n-1\n" +
                              Rec([](FILE *f) { OLI_setYPositionCM(f, 1, -0.3f); }));
    // Both variants are called with a null file; the test only requires that they return.
    OliOCM(nullptr, 1, 1, "x");
    OliOCM_(nullptr, 1, 1, "x");
}

} // namespace
