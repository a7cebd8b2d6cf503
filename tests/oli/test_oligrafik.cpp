// Picture blocks: the record-driven graphic block head and end, pictures by
// path and embedded as hexadecimal text, a picture that cannot be read, the
// picture information record and the tool that answers it.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "oli/oligrafik.h"
#include "olidoc.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "testutil.h"

namespace {

// The fixture adds nothing to OliWriterTest and its doc stream.
class OliGrafik : public OliWriterTest {};

TEST_F(OliGrafik, BlockHeadWithoutArgumentsUsesTheDefaults)
{
    // Without arguments, the head writes the default coordinate range 0 10 0 5, and the end writes
    // "0" and a blank line. A null stream gives -1 from both calls.
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(doc.f(), nullptr), 0);
    EXPECT_EQ(OLI_GRAPHIC_endGraphic(doc.f()), 0);
    EXPECT_EQ(doc.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n0\n\n");
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(nullptr, nullptr), -1);
    EXPECT_EQ(OLI_GRAPHIC_endGraphic(nullptr), -1);
}

// A head writer gets the stream and userData, and returns nonzero when its lines were written.
int Titel(FILE *f, void *data)
{
    return fprintf(f, "1 0 0\n %s\n", static_cast<const char *>(data)) > 0;
}

// This writer reports failure, and beginGraphic then returns -1.
int Versagt(FILE *, void *)
{
    return 0;
}

TEST_F(OliGrafik, BlockHeadFromItsArguments)
{
    // The test starts from a copy of the defaults so that only the set fields change.
    OLI_GRAPHIC_Graphic_Args a = OLI_GRAPHIC_beginGraphic_DEFAULT_Args;
    a.flags = 0x10000;
    a.headWriter1 = Titel;
    a.userData = const_cast<char *>("Grundriss");
    a.kind = 3;
    a.xmin = -1.5;
    a.xmax = 12;
    a.ymax = 8.25;
    a.further[1] = 0.5;
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(doc.f(), &a), 0);
    // The flags appear as 65536 after -999, followed by the kind 3. further[1] fills the fourth
    // line, and the coordinate range follows.
    EXPECT_EQ(doc.text(), "\n\n#SHOWGRAFIC\n1 0 0\n Grundriss\n0 0 0\n-999 65536 3\n0 0.5 0 0\n"
                          "-1.5 12 0 8.25\n50\n");
    a.headWriter2 = Versagt;
    EXPECT_EQ(OLI_GRAPHIC_beginGraphic(doc.f(), &a), -1);
}

TEST_F(OliGrafik, PictureByPathWithTheValuesItsFlagsAskFor)
{
    OLI_GRAPHIC_Picture_Args a = OLI_GRAPHIC_Picture_Args_DEFAULT;
    // With null arguments, the record holds only flags 0, the position and the path.
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 1.5, 2, "bilder/a.bmp", nullptr), 0);
    // Flags 0x3F write the resolution, both scales and the two default values; 0x24 writes only
    // the resolution and the two values.
    a.flags = 0x3F;
    a.resolution = 150;
    a.scale[0] = 0.5;
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 0, 0, "b.png", &a), 0);
    a.flags = 0x20 | 0x4;
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 0, 0, "c.png", &a), 0);
    EXPECT_EQ(doc.text(), "75 0 1.5 2 \xAE" "bilder/a.bmp\xAF\n"
                          "75 63 0 0 150 0.5 1 10 10 \xAE" "b.png\xAF\n"
                          "75 36 0 0 150 10 10 \xAE" "c.png\xAF\n");
    // A null path or a null stream gives -1 and writes nothing.
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(OLI_GRAPHIC_Picture(nullptr, 0, 0, "a", nullptr), -1);
}

TEST_F(OliGrafik, EmbeddedPictureCarriesItsBytesAs64PerLine)
{
    testutil::TempDir dir;
    std::string bytes;
    // 65 bytes fill one line of 64 and start a second.
    for (int i = 0; i < 65; i++)
        bytes += static_cast<char>(i * 4);
    testutil::writeBytes(dir.file("bild.v1.bin"), bytes);
    OLI_GRAPHIC_Picture_Args a = OLI_GRAPHIC_Picture_Args_DEFAULT;
    a.flags = OLI_GRAPHIC_PICTURE_EINGEBETTET;
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 0, 0, dir.file("bild.v1.bin").c_str(), &a), 0);
    std::string hex;
    char h[3];
    for (int i = 0; i < 64; i++) {
        snprintf(h, sizeof h, "%.2x", (i * 4) & 0xff);
        hex += h;
    }
    // The record names only the extension. The 65th byte, 64 * 4 = 256 masked to 0, is written
    // alone as "00".
    EXPECT_EQ(doc.text(), "75 4096 0 0 \xAE.bin\xAF\n{" + hex + "\n00}\n");

    // Exactly one line of bytes, and none; a point in a folder is no extension.
    testutil::writeBytes(dir.file("voll"), bytes.substr(0, 64));
    testutil::writeBytes(dir.file("leer"), "");
    doc.clear();
    OLI_GRAPHIC_Picture(doc.f(), 0, 0, dir.file("voll").c_str(), &a);
    OLI_GRAPHIC_Picture(doc.f(), 0, 0, dir.file("leer").c_str(), &a);
    // Exactly 64 bytes end with an empty line before the closing brace, and an empty file gives
    // "{}".
    EXPECT_EQ(doc.text(), "75 4096 0 0 \xAE\xAF\n{" + hex + "\n}\n75 4096 0 0 \xAE\xAF\n{}\n");
}

TEST_F(OliGrafik, PictureThatCannotBeReadIsNamedInTheBlockInsteadOfARecordWithoutBytes)
{
    OLI_GRAPHIC_Picture_Args a = OLI_GRAPHIC_Picture_Args_DEFAULT;
    a.flags = OLI_GRAPHIC_PICTURE_EINGEBETTET | 0x1;
    // An unreadable picture returns -1 and writes a text record naming it, and the block can still
    // be ended.
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 1, 2, "/nicht/da.bmp", &a), -1);
    EXPECT_EQ(OLI_GRAPHIC_endGraphic(doc.f()), 0);
    EXPECT_EQ(doc.text(), " 2 1.000000 2.000000 \xAE" "Bild nicht lesbar: /nicht/da.bmp\xAF\n0\n\n");

    // A FIFO in the picture's place is not waited for.
    testutil::TempDir dir;
    testutil::Fifo fifo(dir.file("bild.bmp"));
    doc.clear();
    // Opening a FIFO for reading would block, so the call must fail without waiting for a writer.
    EXPECT_EQ(OLI_GRAPHIC_Picture(doc.f(), 1, 2, dir.file("bild.bmp").c_str(), &a), -1);
    EXPECT_NE(doc.text().find("Bild nicht lesbar: " + dir.file("bild.bmp")), std::string::npos);
    EXPECT_FALSE(fifo.waited());
}

TEST_F(OliGrafik, LinesGoThroughTheHandedOverStdioTable)
{
    {
        // CountingStdioTable is in effect only inside this scope; endGraphic's single line write
        // is counted once.
        CountingStdioTable table;
        OLI_GRAPHIC_endGraphic(doc.f());
        EXPECT_EQ(CountingStdioTable::calls(), 1);
    }
    EXPECT_EQ(doc.text(), "0\n\n");
}

TEST_F(OliGrafik, InformationRecordIsWrittenAndReadBack)
{
    struct OLI_GRAPHIC_Picture_Info info = OLI_GRAPHIC_Picture_Infos_DEFAULT, back;
    snprintf(info.name, sizeof info.name, "BMP");
    info.width = 640;
    info.height = 480;
    info.resolution = 96;
    info.value[0] = 16.9333;
    info.value[1] = 12.7;
    // The values are written with four decimals, so 12.7 is written as 12.7000.
    EXPECT_EQ(Write_OLI_GRAPHIC_Picture_Info(doc.f(), &info), 1);
    const std::string text = "OLI_GRAPHIC_Picture_Info\n\xAE" "BMP\xAF\n640 480\n96\n16.9333 12.7000\n";
    EXPECT_EQ(doc.text(), text);
    testutil::BytesFile in(text);
    EXPECT_EQ(Read_OLI_GRAPHIC_Picture_Info(in.f, &back), 1);
    EXPECT_STREQ(back.name, "BMP");
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    EXPECT_EQ(back.resolution, 96);
    EXPECT_DOUBLE_EQ(back.value[0], 16.9333);

    doc.clear();
    EXPECT_EQ(Write_OLI_GRAPHIC_Picture_Info(doc.f(), nullptr), 1);
    EXPECT_EQ(doc.text(), "OLI_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
    EXPECT_EQ(Write_OLI_GRAPHIC_Picture_Info(nullptr, &info), 0);
}

TEST_F(OliGrafik, RecordThatIsNotOneLeavesTheDefaults)
{
    // A wrong head word, an empty name or a missing line each return 0 and leave the defaults.
    for (const char *text : {"Picture_Info\n\xAE" "BMP\xAF\n1 2\n3\n4 5\n", "OLI_GRAPHIC_Picture_Info\n\xAE\xAF\n1 2\n3\n4 5\n",
                             "OLI_GRAPHIC_Picture_Info\n\xAE" "BMP\xAF\n1 2\n"}) {
        testutil::BytesFile in(text);
        struct OLI_GRAPHIC_Picture_Info info;
        EXPECT_EQ(Read_OLI_GRAPHIC_Picture_Info(in.f, &info), 0) << text;
        EXPECT_STREQ(info.name, "???");
        EXPECT_EQ(info.width, 0);
        EXPECT_EQ(info.resolution, 300);
    }
    // A name longer than the field is cut to 19 characters, and reading goes on to the size line.
    testutil::BytesFile lang("OLI_GRAPHIC_Picture_Info\n\xAE" "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xAF\n1 2\n3\n4 5\n");
    struct OLI_GRAPHIC_Picture_Info info;
    EXPECT_EQ(Read_OLI_GRAPHIC_Picture_Info(lang.f, &info), 1);
    EXPECT_STREQ(info.name, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(info.height, 2);
}

TEST_F(OliGrafik, ToolAnswersWithTheSizeAndResolutionOfAPicture)
{
    testutil::TempDir dir;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 7874 dots per metre times 0.0254 gives about 200 dots per inch, and value[0] is the width in
    // cm: 30 * 2.54 / 200, or 0.381.
    image.setDotsPerMeterX(7874); // 200 dots per inch
    image.setDotsPerMeterY(7874);
    ASSERT_TRUE(image.save(QString::fromStdString(dir.file("bild.bmp")), "BMP"));

    struct OLI_GRAPHIC_Picture_Info info;
    ASSERT_EQ(OLI_GRAPHIC_Picture_Info(dir.file("bild.bmp").c_str(), &info), 1);
    EXPECT_STREQ(info.name, "BMP");
    EXPECT_EQ(info.width, 30);
    EXPECT_EQ(info.height, 20);
    EXPECT_EQ(info.resolution, 200);
    EXPECT_NEAR(info.value[0], 30 * 2.54 / 200, 1e-4);

    // No picture, no answer: the defaults stay.
    EXPECT_EQ(OLI_GRAPHIC_Picture_Info(dir.file("fehlt.bmp").c_str(), &info), 0);
    EXPECT_STREQ(info.name, "???");
    // With the environment defaults switched off and EXEC unset, even the existing picture gets no
    // answer. The old setting is restored afterwards.
    int old = KVXEnvDefaults(0);
    {
        testutil::ScopedEnv exec("EXEC", nullptr);
        EXPECT_EQ(OLI_GRAPHIC_Picture_Info(dir.file("bild.bmp").c_str(), &info), 0);
    }
    KVXEnvDefaults(old);
}

} // namespace
