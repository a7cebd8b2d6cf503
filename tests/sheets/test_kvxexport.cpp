// The environment's export files: named parameter records, export objects
// and blocks, keyed parameters with their value lists: the text form as
// written, round trips through files, and damaged files refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/ptrarray.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "sheets/kvxexport.h"
#include "sheets/kvxexportparam.h"
#include "sheets/kvxparam.h"
#include "sheets/msg.h"
#include "testutil.h"

using testutil::TempDir;

namespace {

// A file written in text mode by write, then its bytes (CR LF as on disk).
template <class Write>
std::string written(const TempDir &dir, Write write)
{
    std::string path = dir.file("export.txt");
    // A stream opened with kvx_fopen in "w" mode writes line ends as CR LF. That is why exact byte
    // checks below contain \r\n, while longer texts are compared after lf().
    FILE *f = kvx_fopen(path.c_str(), "w");
    write(f);
    fclose(f);
    return testutil::readBytes(path);
}

// The bytes with CR LF turned into LF, for expected texts that stay short.
std::string lf(std::string s)
{
    // Only a CR directly before an LF is dropped; a lone CR or a CR at the end of the string
    // stays.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
            out += s[i];
    return out;
}

// A text-mode stream over the bytes (CR LF read as LF).
struct Reader {
    // The TempDir is a member so the input file lives as long as the stream opened on it.
    TempDir dir;
    FILE *f = nullptr;
    explicit Reader(const std::string &bytes)
    {
        testutil::writeBytes(dir.file("in.txt"), bytes);
        f = kvx_fopen(dir.file("in.txt").c_str(), "r");
    }
    ~Reader()
    {
        // f stays null if the open failed, and then there is nothing to close.
        if (f)
            fclose(f);
    }
};

// Messages of the damaged-file reports go to the message sheet (mode 0),
// whose last text the platform keeps.
struct MessageMode {
    // The member initializer runs before the body, so old holds the mode in force before the
    // switch to 0, and the destructor puts it back.
    int old = OUTPUT_MODE;
    MessageMode() { MsgModeSet(0); }
    ~MessageMode() { MsgModeSet(old); }
};

TEST(KVXParam, TextFormAndRoundTrip)
{
    KVXParam p;
    Init_KVXParam(&p);
    int ints[2] = {1, 2};
    char *texts[2] = {(char *)"a", nullptr};
    // Two ints, no reals and two texts; the second text pointer is null.
    ASSERT_EQ(Set_KVXParam(&p, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2, nullptr),
              1);
    TempDir dir;
    std::string bytes = written(dir, [&](FILE *f) { EXPECT_EQ(Schreibe_KVXParam(f, &p), 1); });
    // The layout is a count line "nI nR nC", the ints on one line each led by a space, then each
    // text on its own line between the delimiters. The null text is written as an empty pair.
    EXPECT_EQ(bytes, "2 0 2\r\n 1 2\r\n\xAE" "a\xAF\r\n\xAE\xAF\r\n");

    Reader r(bytes);
    KVXParam q;
    Init_KVXParam(&q);
    // With requested counts of 0, the counts come from the file's count line, as nI 2 and nC 2
    // show.
    ASSERT_EQ(Lies_KVXParam(r.f, 0, 0, 0, &q, 1), 1);
    EXPECT_EQ(q.nI, 2);
    EXPECT_EQ(q.nR, 0);
    ASSERT_EQ(q.nC, 2);
    EXPECT_EQ(q.I[1], 2);
    EXPECT_STREQ(q.C[0], "a");
    // An empty text comes back as an empty copy, not as null.
    ASSERT_NE(q.C[1], nullptr);
    EXPECT_STREQ(q.C[1], "");
    Destroy_KVXParam(&q);
    Destroy_KVXParam(&p);
}

TEST(KVXParam, RequestedCountsAndSevenDigitReals)
{
    // No int count in the file (asked -1); 3 reals asked, 4 in the file.
    Reader r("4 0\n 0.1234567891 2 3 4\n");
    KVXParam p;
    Init_KVXParam(&p);
    ASSERT_EQ(Lies_KVXParam(r.f, -1, 3, 0, &p, 0), 1);
    EXPECT_EQ(p.nI, 0);
    EXPECT_EQ(p.I, nullptr);
    ASSERT_EQ(p.nR, 3);
    EXPECT_DOUBLE_EQ(p.R[2], 3.0);
    EXPECT_EQ(p.nC, 0);

    TempDir dir;
    std::string bytes = written(dir, [&](FILE *f) { Schreibe_KVXParam(f, &p); });
    Reader back(bytes);
    KVXParam q;
    Init_KVXParam(&q);
    ASSERT_EQ(Lies_KVXParam(back.f, 0, 0, 0, &q, 1), 1);
    // After writing and reading back, 0.1234567891 becomes 0.1234568: seven digits after the point
    // survive.
    EXPECT_DOUBLE_EQ(q.R[0], 0.1234568);
    Destroy_KVXParam(&q);
    Destroy_KVXParam(&p);
}

TEST(KVXParam, AccessWithDefaultsMapsAndEmptiness)
{
    KVXParam p;
    Init_KVXParam(&p);
    // A missing text gives the shared EMPTY_STRING pointer itself, compared here by address, even
    // for a null parameter record. A negative int index gives 0.
    EXPECT_EQ(Get_KVX_CParam(&p, 0), EMPTY_STRING);
    EXPECT_EQ(Get_KVX_CParam(nullptr, 0), EMPTY_STRING);
    EXPECT_EQ(Get_KVX_IParam(&p, -1), 0);

    // A destination map {4}: the ints grow to 5 and only place 4 is set.
    int v = 9, dst = 4;
    ASSERT_EQ(Set_KVXParam(&p, &v, nullptr, 1, &dst, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr), 1);
    // The ints grow to the largest destination plus one (4 + 1 = 5); places 0 to 3 are
    // zero-filled.
    ASSERT_EQ(p.nI, 5);
    EXPECT_EQ(p.I[0], 0);
    EXPECT_EQ(p.I[4], 9);

    int out[7];
    const int defI[7] = {-1, -1, -1, -1, -1, 70, 71};
    // The five stored ints are copied, and places 5 and 6 beyond nI take their defaults, so out[6]
    // is 71.
    Get_KVXParam(&p, out, defI, 7, nullptr, nullptr, 0, nullptr, nullptr, 0);
    EXPECT_EQ(out[4], 9);
    EXPECT_EQ(out[6], 71);

    KVXParam r;
    Init_KVXParam(&r);
    Realloc_KVXParam(&r, 0, 1, 0);
    EXPECT_EQ(Is_Empty_KVXParam(&r), 0); // one real 0.0: nothing set
    // Growing to one text keeps the real. Setting that text to "x" turns Is_Empty_KVXParam's
    // result from 0 into 1.
    Realloc_KVXParam(&r, 0, 1, 1);
    char *t = (char *)"x";
    Set_KVXParam(&r, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, &t, nullptr, 1, nullptr);
    EXPECT_EQ(Is_Empty_KVXParam(&r), 1);

    // A shrinking text array frees what lies beyond; a copy is deep.
    KVXParam c;
    Init_KVXParam(&c);
    // The copy holds its own text buffer (a different pointer) with the same contents.
    ASSERT_EQ(Copy_KVXParam(&c, &r), 1);
    ASSERT_NE(c.C[0], r.C[0]);
    EXPECT_STREQ(c.C[0], "x");
    // Shrinking the texts to zero frees them and leaves C null.
    Realloc_KVXParam(&c, 0, 0, 0);
    EXPECT_EQ(c.C, nullptr);
    Destroy_KVXParam(&c);
    Destroy_KVXParam(&r);
    Destroy_KVXParam(&p);
}

TEST(KVXParam, DamagedCountsRefusedBeforeAllocation)
{
    MessageMode mode;
    // Refused inputs: an int count of 2000000000, a negative count, 3 ints announced but 2 given,
    // and a text never closed before the end of the file.
    const char *cases[] = {"2000000000 0 0\n", "-3 0 0\n", "3 0 0\n 1 2\n", "0 0 1\n\xAE" "offen"};
    for (const char *bytes : cases) {
        SCOPED_TRACE(bytes);
        Reader r(bytes);
        KVXParam p;
        Init_KVXParam(&p);
        EXPECT_EQ(Lies_KVXParam(r.f, 0, 0, 0, &p, 1), 0);
        Destroy_KVXParam(&p);
    }
    // A real count of 2000000000 is refused with R still null, so nothing was allocated for it.
    // The report names the count and lands on the message sheet through MessageMode.
    Reader r("0 2000000000 0\n");
    KVXParam p;
    Init_KVXParam(&p);
    int before = KVXMessageCount();
    EXPECT_EQ(Lies_KVXParam(r.f, 0, 0, 0, &p, 1), 0);
    EXPECT_EQ(p.R, nullptr);
    EXPECT_GT(KVXMessageCount(), before);
    EXPECT_NE(std::string(KVXMessageLast()).find("2000000000"), std::string::npos);
}

TEST(KVXName, HeadWithCommentRoundTrip)
{
    KVXName n;
    Init_KVXName(&n);
    Set_KVXName(0x1a, 3, 42, "Träger 1", &n);
    TempDir dir;
    std::string plain = written(dir, [&](FILE *f) { Schreibe_KVXName(f, &n); });
    // The head line holds the hex type, the number, the delimited name and the id, then 0 for no
    // comment.
    EXPECT_EQ(lf(plain), "0x1a 3 \xAETräger 1\xAF 42 0\n");

    char *comment = (char *)malloc(16);
    strcpy(comment, "Zeile 1\nZeile 2");
    Set_KVXName_Comment(comment, &n);
    std::string bytes = written(dir, [&](FILE *f) {
        Schreibe_KVXName(f, &n);
        fputs("weiter\n", f);
    });
    // With a comment the flag becomes 1, and a line TXB15 follows: 15 is the comment's length, 7 +
    // 1 + 7 for the two lines and their newline.
    EXPECT_NE(lf(bytes).find(" 42 1\nTXB15\n"), std::string::npos);

    Reader r(bytes);
    KVXName m;
    Init_KVXName(&m);
    ASSERT_EQ(Lies_KVXName(r.f, &m), 1);
    EXPECT_EQ(m.type, 0x1a);
    EXPECT_EQ(m.number, 3);
    EXPECT_EQ(m.id, 42);
    EXPECT_STREQ(m.name, "Träger 1");
    EXPECT_STREQ(m.comment, "Zeile 1\nZeile 2");
    char line[32];
    // Reading the name consumes exactly the comment, so the following line "weiter" is still there
    // for fgets.
    ASSERT_NE(fgets(line, sizeof line, r.f), nullptr);
    EXPECT_STREQ(line, "weiter\n");
    Destroy_KVXName(&m);
    Destroy_KVXName(&n);

    // A name without delimiters is refused.
    Reader bad("0x5 0 Wand 7 0\n");
    EXPECT_EQ(Lies_KVXName(bad.f, &m), 0);
}

TEST(KVXExportObject, PlainObjectIsFourLinesAndReadsBack)
{
    KVXExportObject *o = Create_KVXExportObject(5, 0, 7, "Wand", 0, nullptr);
    ASSERT_NE(o, nullptr);
    TempDir dir;
    std::string bytes = written(dir, [&](FILE *f) { EXPECT_EQ(Write_KVXExportObject(f, o), 1); });
    // A plain object is a blank line, the head line, kind 0 and the counts line "0 0 0", with no
    // data lines after them.
    EXPECT_EQ(bytes, "\r\n0x5 0 \xAEWand\xAF 7 0\r\n0\r\n0 0 0\r\n");
    Free_KVXExportObject(o);

    Reader r(bytes);
    KVXExportObject *back = Read_KVXExportObject(r.f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->head.type, 5);
    EXPECT_EQ(back->head.id, 7);
    EXPECT_STREQ(back->head.name, "Wand");
    EXPECT_EQ(back->params.nI + back->params.nR + back->params.nC, 0);
    EXPECT_EQ(back->fct, nullptr);
    Free_KVXExportObject(back);
}

TEST(KVXExportObject, BlockWithCommentKindDataAndUnknownKindRoundTrips)
{
    KVXExportObject *beam = Create_KVXExportObject(3, 1, 12, "Pfette", 1, nullptr);
    ASSERT_NE(beam, nullptr);
    // Fourteen reals: R[1..3] end up as the orientation's position (1.5, 3.5 are read back as
    // o[0], o[2]), R[4..12] is an identity matrix and R[13] is 0. Int 2 is the symbol 17 read back
    // later.
    double r[14] = {0, 1.5, 2.5, 3.5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    int ints[3] = {0, 0, 17};
    Set_KVXParam(&beam->params, ints, nullptr, 3, nullptr, r, nullptr, 14, nullptr, nullptr, nullptr, 0, nullptr);
    KVXQuerGeo geo = DEFAULT_KVXExportObject_PointOnBeam_QuerGeo;
    geo.I[0] = 2;
    geo.R[7] = 0.24;
    geo.text = (char *)"b/h 10/24";
    ASSERT_EQ(Set_KVXExportObject_PointOnBeam_QuerGeo(beam, &geo), 1);
    ASSERT_EQ(Set_KVXExportObject_Comment(beam, "Firstpfette"), 1);

    // An object with data of a kind no reader knows (7), and no table.
    TempDir dir;
    // After the block name, header and beam, an object of kind 7 is written by hand: counts "3 0
    // 0", three ints, a data line no reader knows, then a blank line and the #KXP_OBJECT_EOD
    // marker.
    std::string bytes = written(dir, [&](FILE *f) {
        Write_KVXExportBlock_Name(f, 3);
        Write_KVXExportObject_Header(f, nullptr);
        Write_KVXExportObject(f, beam);
        fputs("\n0x9 0 \xAE" "fremd\xAF 1 0\n7\n3 0 0\n 4 5 6\n1 2 3 \xAE" "egal\xAF\n\n#KXP_OBJECT_EOD\n", f);
        Write_End_Of_KVXExportBlock(f, 3);
        Write_End_Of_KVXExportBlock(f, 4);
    });
    std::string text = lf(bytes);
    // One end marker serves both ends, numbered 3 and then 4.
    EXPECT_NE(text.find("0x1 3 \xAE" "End_Of_KVXExportBlock\xAF -1 0"), std::string::npos);
    EXPECT_NE(text.find("0x1 4 \xAE" "End_Of_KVXExportBlock\xAF -1 0"), std::string::npos);
    // The comment is flagged in the kind word (kind 1 plus 0x10000000).
    EXPECT_NE(text.find("\n268435457\n"), std::string::npos);

    Reader in(text);
    // The reader spools to block 3, then reads the header, which holds 3 ints and 6 texts; text 4
    // is the current program string.
    ASSERT_EQ(Spool_To_KVXExportBlock(in.f, 3, 1), 1);
    KVXExportObject *head = Read_KVXExportObject_Header(in.f);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->params.nI, 3);
    EXPECT_EQ(head->params.nC, 6);
    EXPECT_STREQ(Get_KVX_CParam(&head->params, 4), CurOb_Programstring());
    Free_KVXExportObject(head);

    KVXExportObject *b = Read_KVXExportObject(in.f);
    ASSERT_NE(b, nullptr);
    // Kind 1 gets the point-on-beam data handler. The comment, the symbol, the cross-section
    // values and the position all come back from the file.
    EXPECT_EQ(b->fct, &KVXExportObjectFct_PointOnBeam_Data);
    EXPECT_STREQ(Get_KVXExportObject_Comment(b), "Firstpfette");
    EXPECT_EQ(Get_KVXExportObject_Symbol(b), 17);
    KVXQuerGeo g;
    ASSERT_EQ(Get_KVXExportObject_PointOnBeam_QuerGeo(b, &g), 1);
    EXPECT_EQ(g.I[0], 2);
    EXPECT_DOUBLE_EQ(g.R[7], 0.24);
    EXPECT_STREQ(g.text, "b/h 10/24");
    double o[12];
    Get_KVXExportObject_Orientation(b, o, 0, 0);
    EXPECT_DOUBLE_EQ(o[0], 1.5);
    EXPECT_DOUBLE_EQ(o[2], 3.5);

    // The kind 7 object keeps its head and 3 ints but gets no handler and no data. Its data lines
    // up to the marker are passed over, so the next read finds the end object.
    KVXExportObject *f = Read_KVXExportObject(in.f);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->head.type, 9);
    EXPECT_EQ(f->fct, nullptr);
    EXPECT_EQ(f->data, nullptr);
    EXPECT_EQ(f->params.nI, 3);

    // The end marker reads as an ordinary object of type 1 with number 3.
    KVXExportObject *end = Read_KVXExportObject(in.f);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->head.type, 1);
    EXPECT_EQ(end->head.number, 3);
    Free_KVXExportObject(end);
    Free_KVXExportObject(f);
    Free_KVXExportObject(b);
    Free_KVXExportObject(beam);
}

TEST(KVXExportObject, DamagedObjectRefusedWithItsMessage)
{
    MessageMode mode;
    const struct {
        const char *bytes;
        const char *what;
    } cases[] = {
        {"\n0x3 0 \xAEP\xAF 4 0\n", "die Art"},
        {"\n0x3 0 \xAEP\xAF 4 0\n0\n1 0 0\n", "die Parameter"},
        {"\n0x3 0 \xAEP\xAF 4 0\n0\n999999999 0 0\n 1\n", "die Parameter"},
        {"\n0x3 0 \xAEP\xAF 4 0\n1\n0 0 0\n", "die Daten"},
        {"\n0x3 0 \xAEP\xAF 4 0\n7\n0 0 0\n 1 2\n", "das Ende der Daten"},
        {"\n0x3 0 \xAEP\xAF 4 0\n268435456\n0 0 0\nTXB3\n\xAE" "abc\xAF\n", "der Kommentar"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        Reader r(c.bytes);
        int before = KVXMessageCount();
        EXPECT_EQ(Read_KVXExportObject(r.f), nullptr);
        // The case with the count 999999999 reports twice, once for the count and once for the
        // parameters; every other case reports once.
        EXPECT_EQ(KVXMessageCount(), before + (strstr(c.bytes, "999999999") ? 2 : 1));
        EXPECT_NE(std::string(KVXMessageLast()).find(c.what), std::string::npos) << KVXMessageLast();
    }
    // No head at all is the end of the objects, not a damage.
    Reader empty("\n");
    int before = KVXMessageCount();
    EXPECT_EQ(Read_KVXExportObject(empty.f), nullptr);
    EXPECT_EQ(KVXMessageCount(), before);
}

TEST(KVXExportObject, OrientationOfOrientedAndTurnedBeams)
{
    KVXExportObject *o = Create_KVXExportObject(4, 0, 1, "Knoten", 0, nullptr);
    double r[12];
    for (int i = 0; i < 12; ++i)
        r[i] = i;
    Set_KVXParam(&o->params, nullptr, nullptr, 0, nullptr, r, nullptr, 12, nullptr, nullptr, nullptr, 0, nullptr);
    double out[12];
    // For type 4 the position r[0..2] comes out unchanged. With the last argument 1, the matrix
    // r[3..11] comes out transposed: rows (3,4,5), (6,7,8), (9,10,11) become (3,6,9), (4,7,10),
    // (5,8,11).
    ASSERT_EQ(Get_KVXExportObject_Orientation(o, out, 0, 1), 1);
    const double expect[12] = {0, 1, 2, 3, 6, 9, 4, 7, 10, 5, 8, 11};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(out[i], expect[i]) << i;
    Free_KVXExportObject(o);

    // A beam turned by 90 degrees about its axis: mode 2 builds the turn
    // from the identity, mode 1 turns the given matrix's second and third
    // columns: both give the same matrix for an identity beam.
    KVXExportObject *b = Create_KVXExportObject(3, 0, 2, "Balken", 0, nullptr);
    // The beam has position (1,2,3), an identity matrix and a turn of pi/2 in R[13].
    double br[14] = {0, 1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1, M_PI / 2};
    Set_KVXParam(&b->params, nullptr, nullptr, 0, nullptr, br, nullptr, 14, nullptr, nullptr, nullptr, 0, nullptr);
    double m1[12], m2[12];
    Get_KVXExportObject_Orientation(b, m1, 1, 0);
    Get_KVXExportObject_Orientation(b, m2, 2, 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(m1[i], m2[i], 1e-12) << i;
    EXPECT_NEAR(m2[8], 1.0, 1e-12);  // row 2: (0, cos, sin)
    EXPECT_NEAR(m2[10], -1.0, 1e-12); // row 3: (0, -sin, cos)
    EXPECT_DOUBLE_EQ(m2[0], 1.0);
    Free_KVXExportObject(b);
    // A null object returns 0 but still writes 1.0 into out[3], the first matrix element.
    EXPECT_EQ(Get_KVXExportObject_Orientation(nullptr, out, 0, 0), 0);
    EXPECT_DOUBLE_EQ(out[3], 1.0);
}

TEST(KVXExportParam, KeyLines)
{
    const struct {
        const char *line;
        int ok;
        int key[7];
    } cases[] = {
        {"12|3\n", 1, {12, 3, -1, -1, -1, -1, -1}},
        {"1|2|3|4|5|6|7|8\nnext", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"12,3\n", 0, {12, -1, -1, -1, -1, -1, -1}},
        {"12|3|-1|-1|-1|-1|2\r\n", 1, {12, 3, -1, -1, -1, -1, 2}},
        {"x\n", 0, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        testutil::BytesFile b(c.line);
        int key[7];
        EXPECT_EQ(Read_KVXExportParamKey(b.f, key), c.ok);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(key[i], c.key[i]) << i;
    }
    testutil::BytesFile eight("1|2|3|4|5|6|7|8\nnext");
    int key[7];
    Read_KVXExportParamKey(eight.f, key);
    char rest[8];
    ASSERT_NE(fgets(rest, sizeof rest, eight.f), nullptr);
    EXPECT_STREQ(rest, "next");

    // In a pattern, -1 matches anything, so only places 1 and 6 are compared. A null key never
    // matches, and a null pattern matches every key.
    const int pattern[7] = {-1, 3, -1, -1, -1, -1, 2};
    const int match[7] = {12, 3, 0, 0, 0, 0, 2}, other[7] = {12, 3, 0, 0, 0, 0, 1};
    EXPECT_EQ(Check_KVXExportParamKey(match, pattern), 1);
    EXPECT_EQ(Check_KVXExportParamKey(other, pattern), 0);
    EXPECT_EQ(Check_KVXExportParamKey(nullptr, pattern), 0);
    EXPECT_EQ(Check_KVXExportParamKey(other, nullptr), 1);
    EXPECT_EQ(Get_KVXExportParam_Key(match, 7), 0);
}

TEST(KVXExportParam, SearchByPatternThroughAFile)
{
    TempDir dir;
    const int keys[3][7] = {{12, 4, -1, -1, -1, -1, 2}, {12, 3, -1, -1, -1, -1, 1}, {13, 3, 0, 0, 0, 0, 2}};
    std::string bytes = written(dir, [&](FILE *f) {
        for (int k = 0; k < 3; ++k) {
            KVXExportParam p;
            Init_KVXExportParam(&p);
            memcpy(p.key, keys[k], sizeof p.key);
            // One int and thirteen reals per record; R[12] becomes 0.8, 0.9 and 1.0 in turn.
            Realloc_KVXExportParam(&p, 1, 13, 0);
            p.params.I[0] = 100 + k;
            p.params.R[12] = 0.8 + 0.1 * k;
            EXPECT_EQ(Write_KVXExportParam(f, &p), 1);
            Destroy_KVXExportParam(&p);
        }
    });
    // Each record is written as a blank line, <KXP, the key line, the counts line and the ints.
    EXPECT_NE(lf(bytes).find("\n<KXP\n12|4|-1|-1|-1|-1|2\n1 13 0\n 100\n"), std::string::npos);

    Reader r(bytes);
    KVXExportParam p;
    Init_KVXExportParam(&p);
    const int pattern[7] = {-1, 3, -1, -1, -1, -1, 2};
    // The first key fails at place 1 (4) and the second at place 6 (1). The search skips both and
    // returns the third, whose int is 102; a second search hits the end of the file and returns 0.
    ASSERT_EQ(Read_KVXExportParam(r.f, pattern, &p), 1);
    EXPECT_EQ(p.key[0], 13);
    EXPECT_EQ(Get_KVXExport_IParam(&p, 0), 102);
    EXPECT_EQ(Read_KVXExportParam(r.f, pattern, &p), 0);
    Destroy_KVXExportParam(&p);
}

TEST(KVXExportParam, LinksAndValueLists)
{
    KVXExportParamLink *link = Create_KVXExportParamLink();
    ASSERT_NE(link, nullptr);
    // Key place 6 set to 2 selects the point-on-beam list: code 6 maps to row 6 (10 + 6 = 16) and
    // code 24 to row 12 (22). The Lkom flags come from I[0].
    link->key[6] = 2;
    Realloc_KVXExportParamLink(link, 1, 13, 0);
    for (int i = 0; i < 13; ++i)
        link->params.R[i] = 10.0 + i;
    link->params.I[0] = 5;
    // kmod (code 24) is the thirteenth row of the point-on-beam list.
    const int codes[2] = {6, 24};
    double out[2];
    ASSERT_EQ(Get_KVXExportParamLink_Values(link, codes, 2, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 16.0);
    EXPECT_DOUBLE_EQ(out[1], 22.0);
    EXPECT_DOUBLE_EQ(Get_KVXExportParamLink_kmod(link), 22.0);
    EXPECT_EQ(Get_KVXExportParamLink_LkomFlags(link), 5);

    // With key place 6 set to 1 the node list applies, which has no code 6, so the value and kmod
    // are 0. With 9 no list applies: the call returns 0 and still clears out[0].
    link->key[6] = 1; // node values have no N
    const int n[1] = {6};
    Get_KVXExportParamLink_Values(link, n, 1, out);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    EXPECT_DOUBLE_EQ(Get_KVXExportParamLink_kmod(link), 0.0);
    link->key[6] = 9;
    out[0] = 7;
    EXPECT_EQ(Get_KVXExportParamLink_Values(link, n, 1, out), 0);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    Free_KVXExportParamLink(link);

    const KVXExport_Value_Description *v =
        Get_KVXExport_Value_Description_List_Code(&Global_KVXExport_Value_Description_List, 10);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v->symbol, "M\xC1");
    EXPECT_STREQ(v->unit, "kN/m");
    EXPECT_STREQ(_Global_KVXExport_Values[3].unit, "\x89");
    // In the node list, code 12 is at index 0; a null list gives -1. List number 3 is the node
    // list, and 4 has none.
    EXPECT_EQ(Get_KVXExport_Value_Description_List_Code_Index(&_KVXExportResult_7KZORB_Loadcomb_Node_Values_List, 12),
              0);
    EXPECT_EQ(Get_KVXExport_Value_Description_List_Code_Index(nullptr, 1), -1);
    EXPECT_EQ(Get_KVXExport_Value_Description_List(3), &_KVXExportResult_7KZORB_Loadcomb_Node_Values_List);
    EXPECT_EQ(Get_KVXExport_Value_Description_List(4), nullptr);
}

TEST(KVXExportParam, ObjectOfAKey)
{
    PtrArray *objects = CreatePtrArray(2);
    KVXExportObject *a = Create_KVXExportObject(3, 0, 12, "A", 0, nullptr);
    KVXExportObject *b = Create_KVXExportObject(4, 0, 12, "B", 0, nullptr);
    SetPtrArrayElement(objects, 0, a);
    SetPtrArrayElement(objects, 1, b);
    // Key place 0 is matched as the ID and place 1 as the type, so {12, 4} finds B (type 4, id
    // 12). The miss message for {99, 3} prints them as type=3, ID=99.
    const int key[7] = {12, 4, -1, -1, -1, -1, -1};
    EXPECT_EQ(Find_KVXExportParam_Obj(key, objects), b);
    EXPECT_EQ(Find_KVXExportParam_Obj_Type_ID(3, 12, objects), a);
    EXPECT_EQ(Find_KVXExportParam_Obj_Type_ID(3, 13, objects), nullptr);
    testing::internal::CaptureStdout();
    const int missing[7] = {99, 3, -1, -1, -1, -1, -1};
    EXPECT_EQ(Find_KVXExportParam_Obj(missing, objects), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_KVXExportParam_Obj: (type=3, ID=99) nicht gefunden\n");
    // A null key finds nothing.
    EXPECT_EQ(Find_KVXExportParam_Obj(nullptr, objects), nullptr);
    Free_KVXExportObject(a);
    Free_KVXExportObject(b);
    DestroyPtrArray(objects);
}

} // namespace
