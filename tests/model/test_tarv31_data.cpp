// The position model as constructed, its text maps and accessors, the record
// of handed-over data, and texts between code page 850 and Qt.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <cstdlib>

#include "model/convert_qstring.h"
#include "model/mive_data.h"
#include "model/tarv31_data.h"

// The list pins every constructor default with exact equality, which holds because each expected
// value is a literal that a double stores exactly, such as 0.625 or 12.5.
TEST(Modell, FreshModelHoldsTheInputDefaults)
{
    TARV31_DATA m;
    EXPECT_TRUE(m.waende.isEmpty());
    EXPECT_TRUE(m.lasten.isEmpty());
    EXPECT_EQ(m.bpl_aktiv[0], 0);
    EXPECT_EQ(m.bpl_aktiv[1], 0);
    EXPECT_EQ(m.Tafel_b, 10.0);
    EXPECT_EQ(m.Tafel_h, 6.0);
    EXPECT_EQ(m.RandRippe_b, 100.0);
    EXPECT_EQ(m.RandRippe_h, 200.0);
    EXPECT_EQ(m.InnenRippe_b, 100.0);
    EXPECT_EQ(m.InnenRippe_h, 200.0);
    EXPECT_EQ(m.ar, 0.625);
    // Index 0 and 1 are the two sides, and both start identical, including a user material of typ
    // 0 and a zero fastener resistance.
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(m.bpl_t[s], 12.5);
        EXPECT_EQ(m.bpl_guete[s], 1);
        EXPECT_EQ(m.bpl_typ[s], 4);
        EXPECT_EQ(m.bpl_b[s], 0.625);
        EXPECT_EQ(m.bpl_h[s], 2.0);
        EXPECT_EQ(m.vm_av[s], 50.0);
        EXPECT_EQ(m.vm_typ[s], 1);
        EXPECT_EQ(m.vm_d[s], 6.0);
        EXPECT_EQ(m.vm_fuk[s], 400.0);
        EXPECT_EQ(m.vm_reihig[s], 1);
        EXPECT_EQ(m.matfrei[s].typ, 0);
        EXPECT_EQ(m.erg_vm[s].FvRd, 0.0);
    }
    EXPECT_EQ(m.holzguete_rippen, 5);
    EXPECT_EQ(m.nkl_rippen, 1);
    EXPECT_EQ(m.druck_d[0], 12.0);
    EXPECT_EQ(m.druck_d[1], 15.0);
    EXPECT_EQ(m.druck_d[2], 0.0);
    EXPECT_EQ(m.lock_waende, 1);
    EXPECT_EQ(m.lock_lasten, 1);
    EXPECT_EQ(m.last_verteilung, 0);
    EXPECT_EQ(m.Tafel_b_eff, 0.0);
    EXPECT_EQ(m.nachweis_aktuell, 0);
    // The steel factor is ready for a design that no dialog prepared.
    EXPECT_EQ(m.gamma_M_stahl, 1.1);
}

// QDATA and HDATA are used with no setup at all, so they are already built during static
// initialisation.
TEST(Modell, TheGlobalModelExistsBeforeMain)
{
    EXPECT_EQ(QDATA.Tafel_b, 10.0);
    EXPECT_TRUE(HDATA.waende.isEmpty());
    EXPECT_TRUE(HDATA.lasten.isEmpty());
    EXPECT_EQ(HDATA.xe, 0.0);
}

// Counting from methodOffset skips the methods inherited from QObject, so only the class's own
// meta-methods are listed. The comparison keeps order, so reordering their declarations fails it.
// Each overload, such as cal_nachweise(int*) and cal_nachweise(), is a separate entry.
TEST(Modell, SlotsInTheirOrder)
{
    const QMetaObject *mo = &TARV31_DATA::staticMetaObject;
    QStringList namen;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        namen << QString::fromLatin1(mo->method(i).methodSignature());
    EXPECT_EQ(namen, QStringList({"write_data()", "read_data()", "cal_nachweise(int*)", "cal_nachweise()",
                                  "Start_OliView()", "Print_OliView()", "Print_EingabedatenAbbruch()",
                                  "Print_Programmende()", "Start_OliPrint()", "Print_OliPrint()",
                                  "cal_para_waende(int)", "cal_para_waende()", "NAD_Select()"}));
}

TEST(Modell, LoadDurationTexts)
{
    // The second argument picks the spelling: class 5 reads as 14 dashes with 0 and as the
    // combined text with 1. Classes outside 0 to 7 give an empty string.
    EXPECT_EQ(TARV31_DATA::kled2string(0, 0), QString::fromUtf8("ständig"));
    EXPECT_EQ(TARV31_DATA::kled2string(6, 1), QString::fromUtf8("außergewöhnlich"));
    EXPECT_EQ(TARV31_DATA::kled2string(5, 1), QString("kurz/sehr kurz"));
    EXPECT_EQ(TARV31_DATA::kled2string(5, 0), QString(14, '-'));
    EXPECT_EQ(TARV31_DATA::kled2string(8, 1), QString());
    EXPECT_EQ(TARV31_DATA::kled2string(-1, 1), QString());
    // Parsing ignores case, so KURZ gives 3. Empty or unknown text such as Wind falls back to
    // class 0, and both spellings of class 5 map back to 5.
    EXPECT_EQ(TARV31_DATA::string2kled("KURZ"), 3);
    EXPECT_EQ(TARV31_DATA::string2kled(""), 0);
    EXPECT_EQ(TARV31_DATA::string2kled(QString(14, '-')), 5);
    EXPECT_EQ(TARV31_DATA::string2kled("kurz/sehr kurz"), 5);
    EXPECT_EQ(TARV31_DATA::string2kled(QString::fromUtf8("Erdbeben")), 7);
    EXPECT_EQ(TARV31_DATA::string2kled("Wind"), 0);
    // Each of the eight classes, written with spelling 1, must read back as itself.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(TARV31_DATA::string2kled(TARV31_DATA::kled2string(k, 1)), k);
}

TEST(Modell, DirectionTexts)
{
    // Any value other than 1 reads as x, so 2 gives x-Richtung. Parsing ignores case, and an
    // unknown text falls back to 0.
    EXPECT_EQ(TARV31_DATA::richtung2string(0), QString("x-Richtung"));
    EXPECT_EQ(TARV31_DATA::richtung2string(1), QString("y-Richtung"));
    EXPECT_EQ(TARV31_DATA::richtung2string(2), QString("x-Richtung"));
    EXPECT_EQ(TARV31_DATA::string2richtung("Y-richtung"), 1);
    EXPECT_EQ(TARV31_DATA::string2richtung("x-Richtung"), 0);
    EXPECT_EQ(TARV31_DATA::string2richtung("schräg"), 0);
}

TEST(Modell, AccessorsScaleLengths)
{
    TARV31_DATA m;
    m.set_Tafel_b(12.5);
    m.set_RandRippe_b(80);
    m.set_RandRippe_h(240);
    m.set_InnenRippe_b(60);
    m.set_bpl_t(15, 1);
    m.set_vm_av(75, 0);
    m.set_Ausrichtung_Rippen(AUSRICHTUNG_Y);
    // The argument scales the stored length: 12.5 times 100 gives 1250.
    EXPECT_DOUBLE_EQ(m.get_Tafel_b(100.0), 1250.0);
    EXPECT_DOUBLE_EQ(m.get_RandRippe_A(), 80.0 * 240.0);
    // The inner rib keeps its default height of 200, so its area is 60 times 200.
    EXPECT_DOUBLE_EQ(m.get_InnenRippe_A(), 60.0 * 200.0);
    EXPECT_EQ(m.get_bpl_t(1), 15.0);
    EXPECT_EQ(m.get_bpl_t(0), 12.5);
    EXPECT_EQ(m.get_vm_av(0), 75.0);
    EXPECT_EQ(m.get_Ausrichtung_Rippen(), AUSRICHTUNG_Y);
    // w = 2 kN/m with e = 0.5 m on an edge of 6 m: w (1 -+ 6e/L) = 1 and 3 kN/m
    H_LAST l;
    l.w = 2;
    l.e = 0.5;
    m.lasten.append(l);
    EXPECT_DOUBLE_EQ(m.get_w_l(0, 6.0), 1.0);
    EXPECT_DOUBLE_EQ(m.get_w_r(0, 6.0), 3.0);
    EXPECT_DOUBLE_EQ(m.get_w_l(0, 0.0), 2.0); // no edge to spread over: uniform, never infinite
}

TEST(Modell, CodePage850LettersBecomeLatin1)
{
    EXPECT_EQ(convert_char_2_QString("\x84\x94\x81"), QString::fromUtf8("äöü"));
    EXPECT_EQ(convert_char_2_QString("\x8E\x99\x9A\xE1"), QString::fromUtf8("ÄÖÜß"));
    // A byte that is not one of the mapped letters passes through as the character with the same
    // code.
    EXPECT_EQ(convert_char_2_QString("\x82"), QString(QChar(0x82)));
    // Input is cut to 254 characters, here from 300.
    EXPECT_EQ(convert_char_2_QString(std::string(300, 'a').c_str()).size(), 254);
    EXPECT_EQ(convert_char_2_QString(nullptr), QString());

    // The returned buffer belongs to the caller, who releases it with free; ä comes out as its
    // single Latin-1 byte.
    char *c = convert_QString_2_char(QString::fromUtf8("Wand ä"));
    EXPECT_STREQ(c, "Wand \xE4");
    free(c);
    EXPECT_EQ(convert_QString_2_QString(QString::fromUtf8("Fuß")), QString::fromUtf8("Fuß"));
}
