// Fastener-kind picker choices and type codes in both directions, and the
// fastener pictures: which file each code shows, and that the build drew
// every one of them at the size of the picture box.
#include "materials/picklisten.h"
#include "materials/vmart.h"
#include "materials/vmbild.h"

#include <gtest/gtest.h>

#include "screenshot.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

namespace {

// Maps picker position k to kind k, so a kind index passes through unchanged.
int identisch[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

} // namespace

TEST(VmArt, KindsToCodes)
{
    struct Fall {
        // art is the kind found at the picker position, a and b are the two class indices, and typ
        // is the expected code.
        int art, a, b, typ;
    } const faelle[] = {
        {0, 5, 5, -2}, {1, 0, 0, -1}, {2, 9, 9, 0}, {3, 0, 0, 1},
        {4, 0, 0, 2}, {4, 1, 1, 6}, {4, 2, 2, 10}, {4, 0, 3, -1}, {4, 3, 0, -1}, {4, -1, 0, -1},
        {5, 0, 0, 11}, {9, 7, 7, 15},
        {10, 0, 0, 16}, {10, 2, 2, 24}, {10, 1, 3, 34}, {10, 2, 4, 38}, {10, 3, 3, 40},
        {10, 3, 5, 42}, {10, 0, 3, -1}, {10, 3, 0, -1},
        {11, 0, 0, 25}, {14, 0, 0, 28}, {15, 0, 0, 29}, {16, 0, 0, 30}, {19, 0, 0, 33},
        {20, 0, 0, -1}, {-1, 0, 0, -1},
    };
    for (const Fall &f : faelle) {
        // Every position holds the same kind and position 3 is asked for, so the result depends
        // only on the kind and the classes.
        int arten[20];
        for (int &k : arten)
            k = f.art;
        // Kind 4 gives 2, 6 and 10 for the classes (0,0), (1,1) and (2,2), and kind 10 gives 16 to
        // 42. Some class pairs such as (0,3) and (3,0) give -1 for both kinds. Kinds 11 to 19 give
        // 25 to 33, and 20 or -1 give -1.
        EXPECT_EQ(Verbindungsmittel_sc2vm(3, f.a, f.b, arten), f.typ) << f.art << " " << f.a << f.b;
    }
    // Position 20 lies past the 20 entries 0..19, and a null kind list also gives -1.
    EXPECT_EQ(Verbindungsmittel_sc2vm(20, 0, 0, identisch), -1);
    EXPECT_EQ(Verbindungsmittel_sc2vm(0, 0, 0, nullptr), -1);
}

TEST(VmArt, CodesToKindsAndBack)
{
    // "Sondernagel 1D" sits one class index higher than "Sondernagel 1A".
    int a = -9, b = -9;
    // Special nails are all kind 10 and differ only in the two classes: 16 gives (0,0), 34 gives
    // (1,3) and 40 gives (3,3).
    EXPECT_EQ(Verbindungsmittel_vm2sc(16, &a, &b), 10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Verbindungsmittel_vm2sc(34, &a, &b), 10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(Verbindungsmittel_vm2sc(40, &a, &b), 10);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    // Screw code 8 becomes kind 4 with classes (2,0).
    EXPECT_EQ(Verbindungsmittel_vm2sc(8, &a, &b), 4); // Schraube 3A
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    // Other kinds leave the classes alone.
    a = b = -9;
    // Kinds without classes leave a and b at -9.
    EXPECT_EQ(Verbindungsmittel_vm2sc(29, &a, &b), 15);
    EXPECT_EQ(a, -9);
    EXPECT_EQ(b, -9);
    // 43 to 46 have no picker kind, even though 45 and 46 are special nails, and codes outside the
    // range have none either.
    for (int typ : {43, 44, 45, 46, -3, 47})
        EXPECT_EQ(Verbindungsmittel_vm2sc(typ, &a, &b), -1) << typ;
    // Null class pointers are accepted, and the kind is still returned.
    EXPECT_EQ(Verbindungsmittel_vm2sc(5, nullptr, nullptr), 4);

    // Every code from -2 to 42 maps to a kind and back to itself through the identity list.
    for (int typ = -2; typ <= 42; ++typ) {
        int ka = 0, kb = 0;
        int k = Verbindungsmittel_vm2sc(typ, &ka, &kb);
        ASSERT_GE(k, 0) << typ;
        EXPECT_EQ(Verbindungsmittel_sc2vm(k, ka, kb, identisch), typ) << typ;
    }
}

TEST(VmArt, PickerPositionsFollowTheKindList)
{
    // A picker with only the dowel-type group: position 0 is the dowel.
    int anzahl = 0, arten[20];
    // The group mask 0x02 fills arten with two kinds, and positions 0 and 1 then translate to
    // codes 29 and 30.
    Give_Verbindungsmittel_SCView_Stringlist(0x02, 0, &anzahl, arten);
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(Verbindungsmittel_sc2vm(0, 0, 0, arten), 29);
    EXPECT_EQ(Verbindungsmittel_sc2vm(1, 0, 0, arten), 30);
}

TEST(VmBild, PictureFileByCode)
{
    // Builds the expected file name for each code, with "" for codes that have no picture. The
    // loop maps a null result to "" as well, so codes 1, 43, 44, negatives and codes above 46 must
    // return null or "".
    auto erwartet = [](int typ) -> std::string {
        if (typ == 0) return "Nagel.bmp";
        if (typ >= 2 && typ <= 10) return "Schraube.bmp";
        if (typ == 11) return "SPAX_Teil_Senk.bmp";
        if (typ == 12) return "SPAX_Teil_Teller.bmp";
        if (typ >= 13 && typ <= 15) return "SPAX_Voll.bmp";
        if ((typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42) || typ == 45 || typ == 46)
            return "SonderNagel.bmp";
        static const char *const D[] = {"Ringduebel_A1.bmp", "Scheibenduebel_C1.bmp",
                                        "Scheibenduebel_C5.bmp", "Scheibenduebel_C10.bmp",
                                        "Stabduebel_G10.bmp", "Bolzen.bmp",
                                        "Scheibenduebel_B1.bmp", "Scheibenduebel_C2.bmp",
                                        "Scheibenduebel_C11.bmp"};
        // D is indexed by typ - 25 for the nine connector codes 25 to 33.
        if (typ >= 25 && typ <= 33) return D[typ - 25];
        return "";
    };
    for (int typ = -5; typ <= 50; ++typ) {
        const char *datei = Give_Verbindungsmittel_Bild(typ);
        EXPECT_EQ(datei ? datei : "", erwartet(typ)) << typ;
    }
}

TEST(VmBild, EveryPictureIsDrawnAtTheBoxSize)
{
    // The fastener choice names these files, in the data folder of the build;
    // the fastener dialog also shows the staple and the two ASSY screws.
    std::vector<std::string> dateien = {"klammer.bmp", "assy_zy_vg.bmp", "assy_sf_vg.bmp"};
    // Codes -2 to 46 give 15 distinct names (6 for nails and screws, 9 connectors), and with the
    // three extra files that makes 18.
    for (int typ = -2; typ <= 46; ++typ)
        if (const char *d = Give_Verbindungsmittel_Bild(typ))
            if (std::find(dateien.begin(), dateien.end(), d) == dateien.end())
                dateien.push_back(d);
    ASSERT_EQ(dateien.size(), 18u);

    const int spalten = 3;
    // A sheet of 3 columns where each cell is the picture plus 4 px, with 18 files giving 6 rows.
    QImage blatt(spalten * (VM_BILD_BREITE + 4), int((dateien.size() + spalten - 1) / spalten) * (VM_BILD_HOEHE + 4),
                 QImage::Format_RGB32);
    blatt.fill(QColor(200, 200, 200));
    QPainter p(&blatt);
    for (size_t i = 0; i < dateien.size(); ++i) {
        const QString pfad = QString(WQLS_BUILD_DATA_DIR) + "/" + QString::fromStdString(dateien[i]);
        QImage bild(pfad);
        ASSERT_FALSE(bild.isNull()) << dateien[i];
        EXPECT_EQ(bild.width(), VM_BILD_BREITE) << dateien[i];
        EXPECT_EQ(bild.height(), VM_BILD_HOEHE) << dateien[i];
        // White background, a drawing in the middle.
        EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 255, 255)) << dateien[i];
        int gezeichnet = 0;
        // Counts the non-white pixels; more than 500 shows the picture is not blank.
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                gezeichnet += bild.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(gezeichnet, 500) << dateien[i];
        // Each picture is drawn 2 px inside its cell, leaving a grey border.
        p.drawImage(int(i % spalten) * (VM_BILD_BREITE + 4) + 2, int(i / spalten) * (VM_BILD_HOEHE + 4) + 2, bild);
    }
    p.end();
    // Saves the sheet so every picture can be inspected by eye.
    blatt.save(testutil::screenshotPath("fastener_pictures.png"));
}
