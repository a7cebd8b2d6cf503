// Versioned data files: the written bytes, reading back, values younger than
// the file, structures and damaged files.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/irw.h"
#include "base/kvxalloc.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "testutil.h"

using testutil::BytesFile;
using testutil::TempDir;
using testutil::readBytes;

namespace {

// The exact bytes fix the format. The version line comes first and lines end in CRLF. Values are
// separated by two spaces, with doubles in %e with six decimals. Inside a 't' text the blank
// becomes byte 0x8C, while an empty 't' text is written as the fixed string shown. The SchreibDum
// placeholders follow the order c, d, i, s, t, and the last 0 comes from SchreibText with a null
// text. An unknown type code returns 1 and writes nothing.
TEST(IrwSchreib, BytesOfEveryValueType)
{
    TempDir d;
    std::string path = d.file("daten.dat");
    FILE *f = kvx_fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    EXPECT_EQ(SchreibStart(f, 2.0), 0);
    EXPECT_EQ(SchreibKommentar("Kopf"), 0);
    char c = 'x';
    double v = 1.5;
    int i = -7;
    EXPECT_EQ(_Schreib(&c, 'c'), 0);
    EXPECT_EQ(_Schreib(&v, 'd'), 0);
    EXPECT_EQ(_Schreib(&i, 'i'), 0);
    EXPECT_EQ(_Schreib("Wort", 's'), 0);
    EXPECT_EQ(_Schreib("zwei Worte", 't'), 0);
    EXPECT_EQ(_Schreib("", 't'), 0);
    EXPECT_EQ(SchreibLEnd(), 0);
    EXPECT_EQ(SchreibStructStart(1.25), 0);
    EXPECT_EQ(SchreibStructEnd(), 0);
    for (int t : {'c', 'd', 'i', 's', 't'})
        EXPECT_EQ(SchreibDum(t), 0);
    char *text = nullptr;
    EXPECT_EQ(SchreibText(&text), 0);
    EXPECT_EQ(_Schreib(&i, 'q'), 1);
    EXPECT_EQ(SchreibDum('q'), 1);
    fclose(f);
    EXPECT_EQ(readBytes(path),
              " 2.000000  # Datenversionsnummer\r\n"
              "# Kopf\r\n"
              " x  1.500000e+00  -7  Wort  zwei\x8CWorte  !\xA7$%&/()=? \r\n"
              " 1.250000 # Strukturversionsnummer\r\n"
              " *  -1.000000e+00  0  ***  ***  0 \r\n");
}

TEST(IrwLies, FileReadsBackEqual)
{
    TempDir d;
    std::string path = d.file("daten.dat");
    FILE *f = kvx_fopen(path.c_str(), "w");
    SchreibStart(f, 3.0);
    // A comment longer than any line buffer is skipped whole.
    std::string kommentar = "lang # " + std::string(400, '-') + " 99";
    SchreibKommentar(kommentar.c_str());
    char c = 'Q';
    double v = -0.000123456;
    int i = 424242;
    _Schreib(&c, 'c');
    _Schreib(&v, 'd');
    _Schreib(&i, 'i');
    _Schreib("K\x81hl", 's');
    _Schreib("  zwei  Leer ", 't');
    _Schreib("", 't');
    _Schreib("", 's');
    SchreibStructStart(1.5);
    _Schreib(&i, 'i');
    SchreibLEnd();
    // Newlines, double blanks and an empty line must all survive the round trip through
    // SchreibText and LiesTextReallocV.
    char *lang = iStrdup("Zeile 1\nZeile 2 mit  Blanks\n\nEnde");
    SchreibText(&lang);
    i = 5;
    _Schreib(&i, 'i');
    fclose(f);

    f = kvx_fopen(path.c_str(), "r");
    ASSERT_EQ(LiesStart(f, 3.0), 0);
    EXPECT_EQ(GetDVersnr(), 3.0);
    char rc = 0, s[IRW_TEXTMAX + 1], t[IRW_TEXTMAX + 1], leer[IRW_TEXTMAX + 1] = "alt",
         leerS[IRW_TEXTMAX + 1] = "alt";
    double rv = 0;
    int ri = 0;
    // A version argument of 1.0 is at most the file's 3.0, so each value is read from the file
    // rather than defaulted.
    EXPECT_EQ(_Lies(&rc, 'c', 1.0, 0), 0);
    EXPECT_EQ(_Lies(&rv, 'd', 1.0, 0), 0);
    EXPECT_EQ(_Lies(&ri, 'i', 1.0, 0), 0);
    EXPECT_EQ(_Lies(s, 's', 1.0, 0), 0);
    EXPECT_EQ(LiesTextV(t, 2.0, "x"), 0);
    EXPECT_EQ(_Lies(leer, 't', 1.0, 0), 0);
    EXPECT_EQ(_Lies(leerS, 's', 1.0, 0), 0);
    EXPECT_EQ(rc, 'Q');
    EXPECT_DOUBLE_EQ(rv, -1.23456e-4); // six digits behind the point of %e
    EXPECT_EQ(ri, 424242);
    EXPECT_STREQ(s, "K\x81hl");
    EXPECT_STREQ(t, "  zwei  Leer ");
    EXPECT_STREQ(leer, "");
    EXPECT_STREQ(leerS, "");
    // Structure version 1.5 is accepted by a reader of 2.0. Until LiesStructEnd, GetDVersnr
    // reports the structure's version instead of the file's 3.0.
    EXPECT_EQ(LiesStructStart(2.0), 0);
    EXPECT_EQ(GetDVersnr(), 1.5);
    EXPECT_EQ(LiesEnum(), 424242);
    LiesStructEnd();
    EXPECT_EQ(GetDVersnr(), 3.0);
    char *zurueck = iStrdup("vorher");
    EXPECT_EQ(LiesTextReallocV(&zurueck, 1.0, nullptr), 0);
    ASSERT_TRUE(zurueck);
    EXPECT_STREQ(zurueck, lang);
    EXPECT_EQ(LiesEnum(), 5);
    // At end of file LiesEnum gives 1, and _Lies returns 1 without touching its target.
    EXPECT_EQ(LiesEnum(), 1); // end of file
    EXPECT_EQ(_Lies(&ri, 'i', 1.0, 0), 1);
    EXPECT_EQ(ri, 424242);
    fclose(f);
    iFreeN_(&lang);
    iFreeN_(&zurueck);
}

// The file is version 2.0. Values with a version above it are not read and take their default.
// Integer defaults are rounded half away from zero (2.5→3, -0.4→0) and capped at INT_MAX. A 't'
// value becomes empty and a 'c' value becomes '\0'. A null default for a reallocated text leaves
// the pointer null. The one number in the file stays unread throughout.
TEST(IrwLies, ValuesYoungerThanTheFileTakeTheirDefaults)
{
    BytesFile b(" 2.000000  # Datenversionsnummer\n 11 \n");
    ASSERT_EQ(LiesStart(b.f, 2.5), 0);
    struct Fall {
        double standard;
        int erwartet;
    } faelle[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {-0.4, 0}, {1e30, 2147483647}};
    for (const Fall &f : faelle) {
        int v = 99;
        EXPECT_EQ(_Lies(&v, 'i', 3.0, f.standard), 0);
        EXPECT_EQ(v, f.erwartet) << f.standard;
        EXPECT_EQ(LiesEnumV(3.0, f.standard), f.erwartet);
    }
    double dv = 0;
    char t[IRW_TEXTMAX + 1] = "alt", c = 'c';
    EXPECT_EQ(_Lies(&dv, 'd', 2.1, 7.25), 0);
    EXPECT_EQ(dv, 7.25);
    EXPECT_EQ(_Lies(t, 't', 2.1, 0), 0);
    EXPECT_STREQ(t, "");
    EXPECT_EQ(_Lies(&c, 'c', 2.1, 0), 0);
    EXPECT_EQ(c, '\0');
    EXPECT_EQ(LiesTextV(t, 2.01, "vorgabe"), 0);
    EXPECT_STREQ(t, "vorgabe");
    char *lang = iStrdup("x");
    EXPECT_EQ(LiesTextReallocV(&lang, 9.0, "neu"), 0);
    EXPECT_STREQ(lang, "neu");
    EXPECT_EQ(LiesTextReallocV(&lang, 9.0, nullptr), 0);
    EXPECT_EQ(lang, nullptr);
    EXPECT_EQ(_Lies(&dv, 'z', 0.0, 0), 1);
    // None of this read the value in the file; the same version to 2
    // decimals reads it.
    EXPECT_EQ(LiesTextV(t, 2.001, nullptr), 0);
    EXPECT_STREQ(t, "11");
    // Nothing is left to skip, so the dummy read reports 1.
    EXPECT_EQ(LiesDum('i'), 1);
}

// The leading comment line is skipped. A file version of 2.0 above the reader's 1.5 makes
// LiesStart return 2 and shows exactly one message. A structure version above the reader's returns
// 2 as well.
TEST(IrwLies, NewerFilesAndStructuresAreRefused)
{
    BytesFile b("# Kommentar\n 2.000000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n");
    int gezeigt = KVXMessageCount();
    EXPECT_EQ(LiesStart(b.f, 1.5), 2);
    EXPECT_EQ(KVXMessageCount(), gezeigt + 1);
    EXPECT_STREQ(KVXMessageLast(), "Alte Programmversion -> kann Daten nicht lesen!");

    rewind(b.f);
    EXPECT_EQ(LiesStart(b.f, 2.0), 0);
    EXPECT_EQ(LiesStructStart(0.5), 2);
    EXPECT_EQ(KVXMessageCount(), gezeigt + 2);
    LiesStructEnd();

    // A negative version gives -1, and a file with only a comment and blanks gives 1.
    BytesFile minus(" -1 ");
    EXPECT_EQ(LiesStart(minus.f, 5.0), -1);
    BytesFile nichts("# nur ein Kommentar\n   ");
    EXPECT_EQ(LiesStart(nichts.f, 5.0), 1);
}

// The file holds its version 1, followed by structure versions 1 to 20, each opened one level
// deeper.
TEST(IrwLies, StructuresNestNineteenDeep)
{
    std::string bytes = " 1 ";
    for (int i = 1; i <= 20; i++)
        bytes += " " + std::to_string(i) + " ";
    BytesFile b(bytes);
    ASSERT_EQ(LiesStart(b.f, 100.0), 0);
    for (int i = 1; i <= 19; i++) {
        EXPECT_EQ(LiesStructStart(100.0), 0);
        EXPECT_EQ(GetDVersnr(), i);
    }
    // A twentieth level has no slot: refused, and its end keeps the 19th.
    EXPECT_EQ(LiesStructStart(100.0), 1);
    LiesStructEnd();
    EXPECT_EQ(GetDVersnr(), 19.0);
    // Surplus LiesStructEnd calls stop at the file's own version and do not underflow.
    for (int i = 0; i < 25; i++)
        LiesStructEnd();
    EXPECT_EQ(GetDVersnr(), 1.0);
    SetDVersnr(4.5);
    EXPECT_EQ(GetDVersnr(), 4.5);
}

// A double read fails on "abc" and leaves v as it was. The word is not consumed, so the next 's'
// read gets it. The 300-character word is consumed though refused, so the stream stays in step.
TEST(IrwLies, DamagedValuesLeaveTheirTargets)
{
    std::string wort(300, 'w');
    BytesFile b(" 1.0 abc " + wort + " 12 \n 40 kurz");
    ASSERT_EQ(LiesStart(b.f, 1.0), 0);
    double v = 3.0;
    EXPECT_EQ(_Lies(&v, 'd', 0.0, 0), 1);
    EXPECT_EQ(v, 3.0);
    char s[IRW_TEXTMAX + 1] = "alt";
    EXPECT_EQ(_Lies(s, 's', 0.0, 0), 0); // "abc" after the failed number
    EXPECT_STREQ(s, "abc");
    strcpy(s, "alt");
    EXPECT_EQ(_Lies(s, 't', 0.0, 0), 1); // 300 characters do not fit
    EXPECT_STREQ(s, "alt");
    EXPECT_EQ(LiesEnum(), 12); // the values behind it are still in step

    // A long text of 40 bytes with 4 in the file: refused, the old text kept.
    char *text = iStrdup("bleibt");
    EXPECT_EQ(LiesTextReallocV(&text, 0.0, nullptr), 1);
    EXPECT_STREQ(text, "bleibt");
    iFreeN_(&text);

    // A huge length asks for no memory beyond the file.
    BytesFile riesig(" 1.0 2000000000 abc");
    ASSERT_EQ(LiesStart(riesig.f, 1.0), 0);
    text = nullptr;
    EXPECT_EQ(LiesTextReallocV(&text, 0.0, nullptr), 1);
    EXPECT_EQ(text, nullptr);
}

TEST(IrwLies, PositionsAndSpaceTexts)
{
    BytesFile b(" 1.0 7 8 ");
    ASSERT_EQ(LiesStart(b.f, 1.0), 0);
    EXPECT_EQ(IRW_GetFpIn(), b.f);
    // GetINPosition and SetINPsoition save and restore the read position, so the same 7 is read
    // twice.
    long pos = GetINPosition();
    EXPECT_EQ(LiesEnum(), 7);
    EXPECT_EQ(SetINPsoition(pos), 0);
    EXPECT_EQ(LiesEnum(), 7);

    char t[8] = "";
    // StringSpacesFill turns the empty string into the single byte 0x8C, and StringSpacesClear
    // turns it back. Both return 1 here.
    EXPECT_EQ(StringSpacesFill(t), 1);
    EXPECT_STREQ(t, "\x8C");
    EXPECT_EQ(StringSpacesClear(t), 1);
    EXPECT_STREQ(t, "");
    char u[] = "a b";
    StringSpacesFill(u);
    EXPECT_STREQ(u, "a\x8C" "b");
}

TEST(IrwSchreib, NoFileIsAWriteError)
{
    // Without a file SchreibStart returns 1. Later writes, including SchreibText with a null text,
    // fail with 1, and no output file is set.
    EXPECT_EQ(SchreibStart(nullptr, 1.0), 1);
    int i = 1;
    EXPECT_EQ(_Schreib(&i, 'i'), 1);
    char *t = nullptr;
    EXPECT_EQ(SchreibText(&t), 1);
    EXPECT_EQ(IRW_GetFpOut(), nullptr);
}

} // namespace
