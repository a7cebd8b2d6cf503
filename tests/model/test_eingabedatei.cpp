// The position input file: a position round-trips through it unchanged, files
// of every older version read with the defaults of what they lack, names with
// blanks, empty names and Latin-1 letters survive, a file that ends early,
// holds a number beyond its field's range, a fraction in a whole-number field
// or a line of another width than its version writes is not read, saving is
// atomic, refuses what would not read again and reports a failure, and the
// file is read once per run.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "annex/nad_pointer.h"
#include "model/tarv31_data.h"
#include "posdatei.h"
#include "testutil.h"

using posdatei::Position;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

// A position in which nearly every stored member differs from its default.
void fuelle(TARV31_DATA &m)
{
    m.randverbund = 1;
    m.last_verteilung = 3;
    m.scheibe_kombiniert = 1;
    m.Tafel_b = 12.5;
    m.Tafel_h = 7.25;
    m.Tafel_b_eff = 6.5;
    m.Tafel_h_eff = 1e-05;
    m.Tafel_b_eff_auto = 1;
    m.Tafel_h_eff_auto = 1;
    m.knick_gurt = 1;
    m.knick_randrippen = 1;
    Wand a(0, 0, 12.5, 0);
    a.cal_richtung(0.01);
    a.cal_l();
    a.set_num(3);
    a.set_mat(2);
    a.set_d(0.24);
    a.set_c(1.23457e+06);
    a.set_name(QStringLiteral("Wand Nord ü"));
    Wand b(12.5, 0, 12.5, 7.25);
    b.cal_richtung(0.01);
    b.cal_l();
    b.set_num(4);
    m.waende = {a, b};
    m.nkl_rippen = 2;
    m.Ausrichtung_Rippen = AUSRICHTUNG_Y;
    m.bpl_richtung[0] = 0;
    m.RandRippe_b = 80;
    m.RandRippe_h = 240;
    m.InnenRippe_b = 60;
    m.InnenRippe_h = 220;
    m.holzart_rippen = 1;
    m.holzguete_rippen = 3;
    for (int s = 0; s < 2; ++s) {
        m.bpl_typ[s] = s ? -999 : 6;
        m.bpl_guete[s] = 2 + s;
        m.bpl_nkl[s] = 2;
        m.bpl_t[s] = 15 + s;
        m.bpl_b[s] = 1.25;
        m.bpl_h[s] = 2.5;
        m.vm_reihig[s] = 2;
        m.vm_av[s] = 75 + s;
        m.vm_d_index[s] = 3;
        m.vm_l_index[s] = 4 + s;
        m.vm_unterleg_art[s] = 1;
        m.vm_option_b[s] = 1;
        m.vm_d[s] = 2.8;
        m.vm_l[s] = 65;
        m.vm_fuk[s] = 600;
        m.vm_typ[s] = 5;
        m.vm_stahl[s] = 1;
        m.bpl_aktiv[s] = 1;
        MATFREI_DATA &f = m.matfrei[s];
        f.typ = 4 + s;
        f.rho_k = 550;
        for (int i = 0; i < 4; ++i) {
            f.Emean[i] = 3500 + i;
            f.fvk[i] = 6.8 + i;
        }
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 5; ++i)
                f.kmod[k][i] = 0.2 + 0.1 * i;
        f.kdef[2] = 2.25;
        f.gamma_m = 1.2;
        f.fhak_f = 0.082;
        f.fhak_exp_d = -0.3;
        f.fhak_frei = 1;
    }
    Matfrei_SetName(&m.matfrei[0], "OSB \xFC" "ber alles");  // Latin-1 ü
    m.vm_reserve = 0;
    m.vm_douglasie = 1;
    H_LAST l;
    l.w = 2.5;
    l.e = -0.125;
    l.richtung = 1;
    l.beidseitig = 1;
    l.kled = 5;
    l.nr = 9;
    l.name = QStringLiteral("Wind  aus Süd ");
    m.lasten = {l};
    for (int i = 0; i < 12; ++i) {
        m.druck_d[i] = 1.5 * i;
        m.druck_i[i] = i % 2;
    }
    m.bb_g = 0.5;
    m.bb_q = 2;
    m.bb_aktiv = 1;
    m.bb_kategorie = 3;
    m.lock_waende = 0;
    m.na12_durchbiegung = 1;
    m.na9_freie_raender = 1;
    m.ar = 0.8;
    m.RandRippeKnicklaenge = 2.5;
    m.GurtKnicklaenge = 3.125;
}

std::vector<std::string> zeilen(const std::string &bytes)
{
    std::vector<std::string> z;
    size_t a = 0, e;
    while ((e = bytes.find("\r\n", a)) != std::string::npos) {
        z.push_back(bytes.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

int felder(const std::string &zeile)
{
    std::istringstream in(zeile);
    std::string w;
    int n = 0;
    while (in >> w)
        ++n;
    return n;
}

} // namespace

TEST(Eingabedatei, APositionRoundTripsUnchanged)
{
    Position pos;
    TARV31_DATA a;
    fuelle(a);
    ASSERT_EQ(a.write_data(), 0);
    const std::string bytes = readBytes(pos.inp());

    // Two walls and one load case: 5 + 2 + 2 + 14 + 1 + 1 + 2 + 24 + 8 lines,
    // every one ending in CR LF, nothing after the last.
    const std::vector<std::string> z = zeilen(bytes);
    ASSERT_EQ(z.size(), 59u);
    EXPECT_EQ(bytes.size(), bytes.rfind("\r\n") + 2);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    EXPECT_EQ(z[0], "23");
    EXPECT_EQ(z[2], "12.5 7.25");
    EXPECT_EQ(z[3], "6.5 1e-05 1 1 1 1");
    // Wall names in Windows-1252, blanks as 0xFE; eleven fields each.
    EXPECT_EQ(z[5], "3 2 0.24 1.23457e+06 0 0 12.5 0 Wand\xFENord\xFE\xFC 12.5 0");
    EXPECT_EQ(z[6], "4 0 0 0 12.5 0 12.5 7.25 \xFE 7.25 1");
    EXPECT_EQ(z[24], "1");
    EXPECT_EQ(z[25], "2.5 -0.125 1 1 5 9");
    EXPECT_EQ(z[26], "Wind  aus S\xFC" "d ");
    EXPECT_EQ(z[27], "1");
    EXPECT_EQ(z[29], "OSB\xFE\xFC" "ber\xFE" "alles");
    EXPECT_EQ(z[41], "\xFE");  // the empty material name of the lower side
    EXPECT_EQ(z[58], "2.5 3.125");

    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    EXPECT_EQ(b.datei_version, 23);
    ASSERT_EQ(b.waende.size(), 2);
    EXPECT_EQ(b.waende[0].name, QStringLiteral("Wand Nord ü"));
    EXPECT_EQ(b.waende[1].name, QString());
    EXPECT_EQ(b.waende[0].c, 1.23457e+06);
    EXPECT_EQ(b.waende[1].richtung, WAND_Y);
    ASSERT_EQ(b.lasten.size(), 1);
    EXPECT_EQ(b.lasten[0].name, QStringLiteral("Wind  aus Süd "));
    EXPECT_STREQ(b.matfrei[0].name, "OSB \xFC" "ber alles");
    EXPECT_STREQ(b.matfrei[1].name, "");
    EXPECT_EQ(b.holzguete_rippen, 3);
    EXPECT_EQ(b.matfrei[1].fhak_frei, 1);
    EXPECT_EQ(b.RandRippeKnicklaenge, 2.5);
    EXPECT_EQ(b.GurtKnicklaenge, 3.125);
    EXPECT_EQ(b.druck_d[11], 16.5);

    // Written again, the position gives the same bytes.
    ASSERT_EQ(b.write_data(), 0);
    EXPECT_EQ(readBytes(pos.inp()), bytes);
}

TEST(Eingabedatei, NamesWithBlanksEmptyNamesAndLatin1LettersSurvive)
{
    Position pos;
    struct Fall {
        const char *wand;        // UTF-8
        const char *wand_zurueck;
        const char *material;    // Latin-1 bytes
        const char *material_zurueck;
    } const faelle[] = {
        {"neue Wand", "neue Wand", "Platte \xFC" "ber \xFD" "\xFC", "Platte \xFC" "ber \xFD\xFC"},
        {"", "", "", ""},
        {"   ", "", "   ", ""},
        {" a ", " a ", "\xFC", "\xFC"},
        {"Zeile\nzwei", "Zeile zwei", "x", "x"},
        // A line break in the material name is a blank, as in wall names.
        {"w", "w", "Platte\r\nzwei", "Platte  zwei"},
    };
    for (const Fall &f : faelle) {
        TARV31_DATA a;
        Wand w(0, 0, 5, 0);
        w.set_name(QString::fromUtf8(f.wand));
        a.waende = {w};
        Matfrei_SetName(&a.matfrei[1], f.material);
        ASSERT_EQ(a.write_data(), 0);
        const std::vector<std::string> z = zeilen(readBytes(pos.inp()));
        EXPECT_EQ(felder(z[5]), 11) << f.wand;
        TARV31_DATA b;
        ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
        ASSERT_EQ(b.waende.size(), 1) << f.wand;
        EXPECT_EQ(b.waende[0].name, QString::fromUtf8(f.wand_zurueck));
        EXPECT_STREQ(b.matfrei[1].name, f.material_zurueck) << f.material;
    }

    // A load name with a line break would split the file: it is kept as one
    // line, the break a blank.
    TARV31_DATA a;
    a.lasten = {H_LAST()};
    a.lasten[0].name = QStringLiteral("zwei\r\nZeilen");
    a.ar = 0.5;
    ASSERT_EQ(a.write_data(), 0);
    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    ASSERT_EQ(b.lasten.size(), 1);
    EXPECT_EQ(b.lasten[0].name, QStringLiteral("zwei  Zeilen"));
    EXPECT_EQ(b.ar, 0.5);
}

// A file of version v as that version wrote it: a 10 x 3 m plate with ribs
// aligned as given, one wall "W 1" and, from version 5, one load case.
static std::string alteDatei(int v, int ausrichtung = 0, int holzart = 0, int guete = 3)
{
    std::string t;
    auto zeile = [&t](const std::string &s) { t += s + "\r\n"; };
    zeile(std::to_string(v));
    zeile(v >= 11 ? "1 2 1" : v == 10 ? "1 2" : "1");
    zeile("10 3");
    if (v >= 9)
        zeile("0.5 0.6 1 1 1 0");
    zeile("1");
    if (v <= 7)
        zeile("0 0 10 0 W\xFE" "1");
    else if (v <= 12)
        zeile("0 0 10 0 W\xFE" "1 10 0");
    else
        zeile("7 2 0.2 1500 0 0 10 0 W\xFE" "1 10 0");
    if (v >= 2) {
        zeile("2 " + std::to_string(ausrichtung) + " 0 0 60 180 40 160");
        zeile(std::to_string(holzart) + " " + std::to_string(guete));
    }
    if (v >= 3) {
        for (int s = 0; s < 2; ++s) {
            zeile("6 2 2");
            zeile("18 1.25 2.5");
            zeile("2 0 0 0 80");
            zeile("1 2 0 0 0 0");
            zeile("0 0 0 0 0 0");
            zeile("3.1 2.5 6 70 50 30 30 600");
            zeile("2 0 0 0 0");
        }
        zeile("0 1 0");
    }
    if (v >= 5) {
        zeile("1");
        zeile("2.5 0.1 1 1 3 4");
        if (v >= 15)
            zeile("Wind West");
    }
    if (v >= 6) {
        for (int s = 0; s < 2; ++s) {
            zeile("1");
            zeile("4 600");
            zeile("Mat\xFE" "A");
            for (int i = 0; i < 4; ++i)
                zeile("1 2 3 4 5 6");
            for (int i = 0; i < 3; ++i)
                zeile("0.1 0.2 0.3 0.4 0.5");
            zeile("0.6 0.7 0.8 1.3");
            zeile("0.1 0.2 0.3 0.4 1");
        }
    }
    if (v >= 7) {
        zeile("1 2 7 8 5 6 7 8 9 10 11 12");
        zeile("1 1 1 1 1 1");
        zeile("0 0 0 0 0 1");
    }
    if (v >= 12)
        zeile("0.5 2 1 2 1");
    if (v >= 14)
        zeile("0 0");
    if (v == 17)
        zeile("1");
    if (v >= 18)
        zeile("1 1");
    if (v >= 19)
        zeile("0.75");
    if (v >= 23)
        zeile("2.5 2");
    return t;
}

TEST(Eingabedatei, AMaterialNameEndsAtAZeroByte)
{
    Position pos;
    std::string t = alteDatei(23);
    t.replace(t.find("Mat\xFE" "A"), 5, std::string("\xFE\xFE\0A", 4));
    writeBytes(pos.inp(), t);
    TARV31_DATA m;
    ASSERT_EQ(m.read_data(), 0) << m.lese_fehler.toStdString();
    // What stands before the zero is blanks only: no name, as written again.
    EXPECT_STREQ(m.matfrei[0].name, "");
    EXPECT_STREQ(m.matfrei[1].name, "Mat A");
}

TEST(Eingabedatei, EveryOlderVersionReadsWithTheDefaultsOfWhatItLacks)
{
    Position pos;
    const TARV31_DATA neu;
    for (int v = 1; v <= 23; ++v) {
        SCOPED_TRACE(v);
        writeBytes(pos.inp(), alteDatei(v));
        TARV31_DATA m;
        ASSERT_EQ(m.read_data(), 0) << m.lese_fehler.toStdString();
        EXPECT_EQ(m.datei_version, v);
        EXPECT_EQ(m.randverbund, 1);
        EXPECT_EQ(m.last_verteilung, v >= 10 ? 2 : neu.last_verteilung);
        EXPECT_EQ(m.scheibe_kombiniert, v >= 11 ? 1 : neu.scheibe_kombiniert);
        EXPECT_EQ(m.Tafel_b, 10.0);
        EXPECT_EQ(m.Tafel_h, 3.0);
        EXPECT_EQ(m.Tafel_b_eff, v >= 9 ? 0.5 : neu.Tafel_b_eff);
        EXPECT_EQ(m.knick_gurt, v >= 9 ? 1 : 0);

        ASSERT_EQ(m.waende.size(), 1);
        const Wand &w = m.waende[0];
        EXPECT_EQ(w.name, QStringLiteral("W 1"));
        EXPECT_EQ(w.xe, 10.0);
        EXPECT_EQ(w.richtung, WAND_X);
        EXPECT_EQ(w.l, 10.0);
        EXPECT_EQ(w.num, v >= 13 ? 7 : 1);
        EXPECT_EQ(w.mat, v >= 13 ? 2 : 0);
        EXPECT_EQ(w.d, v >= 13 ? 0.2 : 0.18);
        EXPECT_EQ(w.c, v >= 13 ? 1500.0 : 0.0);

        EXPECT_EQ(m.nkl_rippen, v >= 2 ? 2 : neu.nkl_rippen);
        EXPECT_EQ(m.InnenRippe_h, v >= 2 ? 160.0 : neu.InnenRippe_h);
        EXPECT_EQ(m.holzguete_rippen, v >= 2 ? 3 : neu.holzguete_rippen);
        EXPECT_EQ(m.bpl_t[1], v >= 3 ? 18.0 : neu.bpl_t[1]);
        EXPECT_EQ(m.vm_fuk[1], v >= 3 ? 600.0 : neu.vm_fuk[1]);
        EXPECT_EQ(m.vm_fichte_tanne_kiefer, v >= 3 ? 1 : 0);

        ASSERT_EQ(m.lasten.size(), v >= 5 ? 1 : 0);
        if (v >= 5) {
            EXPECT_EQ(m.lasten[0].w, 2.5);
            EXPECT_EQ(m.lasten[0].nr, 4);
            EXPECT_EQ(m.lasten[0].name, v >= 15 ? QStringLiteral("Wind West") : QString());
        }
        EXPECT_EQ(m.bpl_aktiv[1], v >= 6 ? 1 : 0);
        EXPECT_STREQ(m.matfrei[1].name, v >= 6 ? "Mat A" : "");
        EXPECT_EQ(m.matfrei[1].gamma_m, v >= 6 ? 1.3 : 0.0);
        EXPECT_EQ(m.matfrei[1].fhak_frei, v >= 6 ? 1 : 0);
        EXPECT_EQ(m.druck_d[0], v >= 7 ? 1.0 : neu.druck_d[0]);
        EXPECT_EQ(m.druck_i[11], v >= 7 ? 1 : 0);
        // The sketch size of the sheathing: 5 x 5 until version 20, stored after.
        EXPECT_EQ(m.druck_d[2], v >= 21 ? 7.0 : 5.0);
        EXPECT_EQ(m.druck_d[3], v >= 21 ? 8.0 : 5.0);
        EXPECT_EQ(m.bb_kategorie, v >= 12 ? 2 : 0);
        EXPECT_EQ(m.lock_lasten, v >= 14 ? 0 : 1);
        EXPECT_EQ(m.na12_durchbiegung, v >= 17 ? 1 : 0);
        EXPECT_EQ(m.na9_freie_raender, v >= 18 ? 1 : 0);
        EXPECT_EQ(m.ar, v >= 19 ? 0.75 : neu.ar);
        // Buckling lengths from the plate (at most 3.75 m) until version 22.
        EXPECT_EQ(m.RandRippeKnicklaenge, v >= 23 ? 2.5 : 3.75);
        EXPECT_EQ(m.GurtKnicklaenge, v >= 23 ? 2.0 : 3.0);
    }
}

TEST(Eingabedatei, VersionGatesOfGradesAndBucklingLengths)
{
    Position pos;
    struct Fall {
        int v, ausrichtung, holzart, guete;
        int guete_gelesen;
        double rand, gurt;
    } const faelle[] = {
        {19, 0, 1, 3, 5, 3.75, 3.0},   // hardwood grades of old files move by two
        {20, 0, 1, 3, 3, 3.75, 3.0},
        {19, 0, 0, 3, 3, 3.75, 3.0},
        {22, 0, 0, 3, 3, 3.75, 3.0},
        {22, 1, 0, 3, 3, 3.0, 3.75},   // ribs in y: the two swap
        {23, 1, 0, 3, 3, 2.5, 2.0},    // stored lengths replace both
    };
    for (const Fall &f : faelle) {
        writeBytes(pos.inp(), alteDatei(f.v, f.ausrichtung, f.holzart, f.guete));
        TARV31_DATA m;
        ASSERT_EQ(m.read_data(), 0) << m.lese_fehler.toStdString();
        EXPECT_EQ(m.holzguete_rippen, f.guete_gelesen) << f.v;
        EXPECT_EQ(m.RandRippeKnicklaenge, f.rand) << f.v << " " << f.ausrichtung;
        EXPECT_EQ(m.GurtKnicklaenge, f.gurt) << f.v << " " << f.ausrichtung;
    }
}

TEST(Eingabedatei, LinesOfAnotherFieldCountAreSkippedAsAWhole)
{
    Position pos;
    std::string t = alteDatei(15);
    // A five-field load line: nr 0, and the name line after it is read.
    t.replace(t.find("2.5 0.1 1 1 3 4"), 15, "2.5 0.1 1 1 3");
    // A plate line of three fields and a ribs line of seven keep their members.
    t.replace(t.find("10 3\r\n"), 4, "10 3 9");
    t.replace(t.find("2 0 0 0 60 180 40 160"), 21, "2 0 0 0 60 180 40");
    // A wall of another field count adds no wall, but it counts.
    t.replace(t.find("\r\n1\r\n7 2"), 5, "\r\n2\r\n1 2\r\n");
    writeBytes(pos.inp(), t);
    TARV31_DATA m;
    m.Tafel_b = 4.0;
    ASSERT_EQ(m.read_data(), 0) << m.lese_fehler.toStdString();
    EXPECT_EQ(m.Tafel_b, 4.0);
    EXPECT_EQ(m.Tafel_h, 6.0);
    EXPECT_EQ(m.InnenRippe_h, 200.0);
    ASSERT_EQ(m.waende.size(), 1);
    EXPECT_EQ(m.waende[0].num, 7);
    EXPECT_EQ(m.holzguete_rippen, 3);
    ASSERT_EQ(m.lasten.size(), 1);
    EXPECT_EQ(m.lasten[0].nr, 0);
    EXPECT_EQ(m.lasten[0].name, QStringLiteral("Wind West"));
    EXPECT_STREQ(m.matfrei[0].name, "Mat A");
}

// A file whose version promises a line that is not there has lost input
// (the sheathing material, print options, locks, buckling lengths): the read
// fails naming the first missing line, and nothing is half-read.
TEST(Eingabedatei, AFileThatEndsBeforeItsVersionSaysFailsTheRead)
{
    Position pos;
    const std::string ganz = alteDatei(23);
    const std::vector<std::string> z = zeilen(ganz);
    ASSERT_EQ(z.size(), 58u);
    // Offset of the start of line n (1-based).
    auto anfang = [&](size_t n) {
        size_t o = 0;
        for (size_t i = 1; i < n; ++i)
            o += z[i - 1].size() + 2;
        return o;
    };
    struct Fall {
        std::string bytes;
        int zeile;
    };
    std::vector<Fall> faelle;
    // Cut after every whole line from 1 to 57: the next one is missing.
    for (size_t n = 1; n < z.size(); ++n)
        faelle.push_back({ganz.substr(0, anfang(n + 1)), (int)n + 1});
    // Cut inside a line, or between its CR and LF: that line is cut.
    faelle.push_back({ganz.substr(0, anfang(58) + 2), 58});              // "2." of "2.5 2"
    faelle.push_back({ganz.substr(0, anfang(58) + z[57].size()), 58});   // no line end
    faelle.push_back({ganz.substr(0, anfang(58) + z[57].size() + 1), 58}); // CR alone
    faelle.push_back({ganz.substr(0, anfang(34) + 3), 34});
    // A load count beyond the file.
    {
        std::string t = ganz.substr(0, anfang(24));
        t += "3\r\n2.5 0.1 1 1 3 4\r\nWind West\r\n";
        faelle.push_back({t, 27});
    }
    // Bare LF and stray CRs: the same lines, the same verdict.
    faelle.push_back({"23\n0 1 0\n10 4\n", 4});
    faelle.push_back({"23\r\r\n0 1\r0\r\n10\r4\r\n", 4});

    for (const Fall &f : faelle) {
        writeBytes(pos.inp(), f.bytes);
        TARV31_DATA m;
        m.Tafel_b = 7.5;
        ASSERT_EQ(m.read_data(), -1) << f.bytes.size();
        EXPECT_EQ(m.lese_fehler, QStringLiteral("Die Eingabedatei %1 kann nicht gelesen werden: sie endet "
                                                "vorzeitig in Zeile %2.")
                                     .arg(QString::fromStdString(pos.inp()))
                                     .arg(f.zeile))
            << f.bytes.size();
        EXPECT_EQ(m.Tafel_b, 7.5);
    }

    // The whole file reads, with stray CRs as white space.
    std::string cr = ganz;
    cr.replace(0, 4, "23\r\r\n");
    cr.replace(cr.find("10 3\r\n"), 6, "10\r3\r\n");
    writeBytes(pos.inp(), cr);
    TARV31_DATA m;
    ASSERT_EQ(m.read_data(), 0) << m.lese_fehler.toStdString();
    EXPECT_EQ(m.datei_version, 23);
    EXPECT_EQ(m.Tafel_h, 3.0);
    EXPECT_EQ(m.GurtKnicklaenge, 2.0);
}

// Numbers that are finite but beyond what the form lets a person enter are
// refused with their line and field: -5 rows of fasteners or a spacing of
// 1e308 would give a result that looks sound. The bounds themselves pass.
namespace {

// The file ganz with the first alt replaced by neu: it reads when text is
// empty, else the read fails with the message text and changes nothing.
struct Fall {
    const char *alt, *neu;
    const char *text;
};

void erwarte_lesen(const Position &pos, const std::string &ganz, const Fall &f)
{
    std::string t = ganz;
    ASSERT_NE(t.find(f.alt), std::string::npos) << f.alt;
    t.replace(t.find(f.alt), strlen(f.alt), f.neu);
    writeBytes(pos.inp(), t);
    TARV31_DATA m;
    m.Tafel_b = 7.5;
    if (!*f.text) {
        EXPECT_EQ(m.read_data(), 0) << f.neu << ": " << m.lese_fehler.toStdString();
        return;
    }
    EXPECT_EQ(m.read_data(), -1) << f.neu;
    EXPECT_TRUE(m.lese_fehler.startsWith(QStringLiteral("Die Eingabedatei %1 kann nicht gelesen werden: %2")
                                             .arg(QString::fromStdString(pos.inp()), QString::fromUtf8(f.text))))
        << m.lese_fehler.toStdString();
    EXPECT_EQ(m.Tafel_b, 7.5);
}

} // namespace

TEST(Eingabedatei, ANumberBeyondItsFieldsRangeFailsTheRead)
{
    Position pos;
    const std::string ganz = alteDatei(23);
    const Fall faelle[] = {
        // Line 11: rows index, classes, spacing a_v [mm] 1 .. 150.
        {"2 0 0 0 80", "-6 0 0 0 80", "Zeile 11, Feld 1 (Reihen der Verbindungsmittel (0 = einreihig)): -6 liegt "
                                      "nicht zwischen 0 und 8."},
        {"2 0 0 0 80", "9 0 0 0 80", "Zeile 11, Feld 1"},
        {"2 0 0 0 80", "8 2 5 2 150", ""},
        {"2 0 0 0 80", "0 0 0 0 1", ""},
        {"2 0 0 0 80", "2 0 0 0 1e308", "Zeile 11, Feld 5 (Abstand der Verbindungsmittel a_v [mm]): 1e308 liegt "
                                        "nicht zwischen 1 und 150."},
        {"2 0 0 0 80", "2 0 0 0 0.5", "Zeile 11, Feld 5"},
        {"2 0 0 0 80", "2 0 0 0 -1e9", "Zeile 11, Feld 5"},
        {"2 0 0 0 80", "2 3 0 0 80", "Zeile 11, Feld 2"},
        // Line 3: the plate, 0.2 .. 6 x 99 m.
        {"10 3\r\n", "0.1 3\r\n", "Zeile 3, Feld 1 (Tafelbreite [m]): 0.1 liegt nicht zwischen 0.2 und 594."},
        {"10 3\r\n", "594 0.2\r\n", ""},
        {"10 3\r\n", "10 -3\r\n", "Zeile 3, Feld 2"},
        // Line 5: the wall count; line 6: the wall.
        {"\r\n1\r\n7 2", "\r\n-1\r\n7 2", "Zeile 5, Feld 1 (Anzahl der Wände)"},
        {"7 2 0.2 1500 0 0 10 0", "7 2 -0.2 1500 0 0 10 0", "Zeile 6, Feld 3 (Wanddicke [m])"},
        {"7 2 0.2 1500 0 0 10 0", "7 2 0.2 -1500 0 0 10 0", "Zeile 6, Feld 4"},
        {"7 2 0.2 1500 0 0 10 0", "7 2 0.2 1500 1e9 0 10 0", "Zeile 6, Feld 5 (Wandanfang [m])"},
        // A wall may lie at negative coordinates and be drawn backwards.
        {"7 2 0.2 1500 0 0 10 0 W\xFE" "1 10 0", "7 2 0.2 1500 -5 -3 -15 -3 W\xFE" "1 -10 0", ""},
        // Line 7: ribs [mm]; line 10: sheathing thickness [mm]; line 14: fastener sizes.
        {"2 0 0 0 60 180 40 160", "2 0 0 0 60 180 40 0", "Zeile 7, Feld 8 (Rippenmaß [mm])"},
        {"2 0 0 0 60 180 40 160", "4 0 0 0 60 180 40 160", "Zeile 7, Feld 1 (Nutzungsklasse)"},
        {"18 1.25 2.5", "0 1.25 2.5", "Zeile 10, Feld 1 (Dicke der Beplankung [mm])"},
        {"3.1 2.5 6 70 50 30 30 600", "3.1 2.5 6 70 50 30 30 -600", "Zeile 14, Feld 8"},
        // Line 25: a load.
        {"2.5 0.1 1 1 3 4", "-1e9 0.1 1 1 3 4", "Zeile 25, Feld 1 (Linienlast [kN/m])"},
        {"2.5 0.1 1 1 3 4", "2.5 0.1 1 1 8 4", "Zeile 25, Feld 5 (Lasteinwirkungsdauer)"},
        {"2.5 0.1 1 1 3 4", "150 -12 1 1 7 4", ""},
        // Line 37: the partial factor of the user-defined material.
        {"0.6 0.7 0.8 1.3", "0.6 0.7 0.8 100", "Zeile 37, Feld 4 (Teilsicherheitsbeiwert)"},
        // The last line: buckling lengths [m].
        {"2.5 2\r\n", "2.5 0\r\n", "Zeile 58, Feld 2 (Knicklänge [m])"},
        // Switches and choices: read as "on" or as a method the document does
        // not name, or handed back to the caller as a lock, any other number
        // would change the design unseen. The form's own values all read,
        // the fastener dialog's washer switch with its checked state 2.
        {"1 2 1\r\n10 3", "2 2 1\r\n10 3", "Zeile 2, Feld 1 (Schalter): 2 liegt nicht zwischen 0 und 1."},
        {"1 2 1\r\n10 3", "1 4 1\r\n10 3", "Zeile 2, Feld 2 (Berechnungsmodell der Wandlasten): 4 liegt"},
        {"1 2 1\r\n10 3", "0 3 0\r\n10 3", ""},
        {"0.5 0.6 1 1 1 0", "0.5 0.6 1 1 -1 0", "Zeile 4, Feld 5 (Schalter)"},
        {"2 0 0 0 60 180 40 160", "2 2 0 0 60 180 40 160", "Zeile 7, Feld 2 (Richtung (0 x, 1 y))"},
        {"1 2 0 0 0 0", "1 2 1 1 2 1", ""},
        {"0 0 0 0 0 0\r\n3.1", "3 0 0 0 0 0\r\n3.1",
         "Zeile 13, Feld 1 (Nachweisverfahren der Verbindungsmittel): 3 liegt nicht zwischen 0 und 2."},
        {"0 0 0 0 0 0\r\n3.1", "2 1 0 1 1 0\r\n3.1", ""},
        {"2 0 0 0 0\r\n6 2 2", "2 0 5 0 0\r\n6 2 2", "Zeile 15, Feld 3 (Schalter)"},
        {"0 1 0\r\n", "0 1 7\r\n", "Zeile 23, Feld 3 (Schalter)"},
        {"2.5 0.1 1 1 3 4", "2.5 0.1 1 -1 3 4", "Zeile 25, Feld 4 (Schalter)"},
        {"Wind West\r\n1\r\n", "Wind West\r\n99\r\n", "Zeile 27, Feld 1 (Schalter)"},
        {"0.5 2 1 2 1", "0.5 2 1 6 1", "Zeile 54, Feld 4 (Kategorie der Nutzlast): 6 liegt nicht zwischen 0 und 5."},
        {"0.5 2 1 2 1", "0.5 2 -1e9 5 1", "Zeile 54, Feld 3 (Schalter)"},
        {"0 0\r\n1 1\r\n0.75", "-1000000000 0\r\n1 1\r\n0.75", "Zeile 55, Feld 1 (Schalter)"},
        {"0 0\r\n1 1\r\n0.75", "1 1\r\n1 99\r\n0.75", "Zeile 56, Feld 2 (Schalter)"},
    };
    for (const Fall &f : faelle)
        erwarte_lesen(pos, ganz, f);

    // An older file is bound alike: a wall whose end points lie far apart.
    writeBytes(pos.inp(), alteDatei(7).replace(alteDatei(7).find("0 0 10 0 W"), 10, "-1e308 0 1e308 0 W"));
    TARV31_DATA m;
    EXPECT_EQ(m.read_data(), -1);
    EXPECT_TRUE(m.lese_fehler.contains("Zeile 5, Feld 1 (Wandanfang [m])")) << m.lese_fehler.toStdString();
}

// The fields that took any number: whole numbers refuse a fraction ("0 0.5 1"
// read as "0 0 1"), and every field refuses a value beyond its range, named
// with its line and field; the bounds themselves read.
TEST(Eingabedatei, WholeNumberFieldsRefuseFractionsAndEveryFieldHasItsRange)
{
    Position pos;
    const std::string ganz = alteDatei(23);
    const Fall faelle[] = {
        {"1 2 1\r\n10 3", "0 0.5 1\r\n10 3",
         "Zeile 2, Feld 2 (Berechnungsmodell der Wandlasten): 0.5 ist keine ganze Zahl."},
        {"\r\n1\r\n7 2", "\r\n1.5\r\n7 2", "Zeile 5, Feld 1 (Anzahl der Wände): 1.5 ist keine ganze Zahl."},
        // The wall: number and material.
        {"7 2 0.2 1500", "7.5 2 0.2 1500", "Zeile 6, Feld 1 (Wandnummer): 7.5 ist keine ganze Zahl."},
        {"7 2 0.2 1500", "10000 2 0.2 1500", "Zeile 6, Feld 1 (Wandnummer): 10000 liegt nicht zwischen 0 und 9999."},
        {"7 2 0.2 1500", "9999 4 0.2 1500", ""},
        {"7 2 0.2 1500", "7 5 0.2 1500", "Zeile 6, Feld 2 (Wandmaterial): 5 liegt nicht zwischen 0 und 4."},
        // The ribs' timber kind and its grade list.
        {"\r\n0 3\r\n", "\r\n4 3\r\n", "Zeile 8, Feld 1 (Holzart der Rippen): 4 liegt nicht zwischen 0 und 3."},
        {"\r\n0 3\r\n", "\r\n0 12\r\n",
         "Zeile 8, Feld 2 (Festigkeitsklasse der Rippen): 12 liegt nicht zwischen 0 und 11."},
        {"\r\n0 3\r\n", "\r\n2 13\r\n", ""},
        {"\r\n0 3\r\n", "\r\n1 7\r\n", ""},
        {"\r\n0 3\r\n", "\r\n1 8\r\n", "Zeile 8, Feld 2 (Festigkeitsklasse der Rippen): 8 liegt"},
        // The sheathing's material and grade.
        {"6 2 2", "12 2 2",
         "Zeile 9, Feld 1 (Material der Beplankung): 12 ist keiner der Werte 4 bis 11 und -999 (freies Material)."},
        {"6 2 2", "3 0 2", "Zeile 9, Feld 1 (Material der Beplankung): 3 ist keiner"},
        {"6 2 2", "-999 5 2", ""},
        {"6 2 2", "4 3 2", "Zeile 9, Feld 2 (Sorte der Beplankung): 3 liegt nicht zwischen 0 und 2."},
        // Catalogue indices and the washer.
        {"1 2 0 0 0 0", "30 2 0 0 0 0", "Zeile 12, Feld 1 (Durchmesser aus der Bibliothek (Index)): 30 liegt"},
        {"1 2 0 0 0 0", "1 10 0 0 0 0", "Zeile 12, Feld 2 (Länge aus der Bibliothek (Index)): 10 liegt"},
        {"1 2 0 0 0 0", "29 9 0 1 2 2", ""},
        {"1 2 0 0 0 0", "1 2 0 0 3 0", "Zeile 12, Feld 5 (Unterlegscheibe automatisch): 3 liegt"},
        {"1 2 0 0 0 0", "1 2 0 0 0 -1", "Zeile 12, Feld 6 (Art der Unterlegscheibe (1 gepresst, 2 gedreht))"},
        // Reserved fields and the option passed to the design.
        {"0 0 0 0 0 0\r\n3.1", "0 0 2 0 0 0\r\n3.1", "Zeile 13, Feld 3 (Reservefeld): 2 liegt nicht zwischen 0 und 1."},
        {"0 0 0 0 0 0\r\n3.1", "0 0 0 0 0 2\r\n3.1", "Zeile 13, Feld 6 (Schalter)"},
        {"2 0 0 0 0\r\n6 2 2", "2 3 0 0 0\r\n6 2 2", "Zeile 15, Feld 2 (Reservefeld)"},
        {"0 1 0\r\n", "5 1 0\r\n", "Zeile 23, Feld 1 (Reservefeld)"},
        // The fastener's kind: nails, staples and screws.
        {"2 0 0 0 0\r\n6 2 2", "29 0 0 0 0\r\n6 2 2",
         "Zeile 15, Feld 1 (Art des Verbindungsmittels): 29 ist keiner der Werte der Nägel, Klammern und "
         "Schrauben (0 bis 24, 34 bis 46)."},
        {"2 0 0 0 0\r\n6 2 2", "42 0 0 0 0\r\n6 2 2", ""},
        {"2 0 0 0 0\r\n6 2 2", "-1 0 0 0 0\r\n6 2 2", "Zeile 15, Feld 1 (Art des Verbindungsmittels)"},
        // The load: its number and a fraction of its duration class.
        {"2.5 0.1 1 1 3 4", "2.5 0.1 1 1 3 10000", "Zeile 25, Feld 6 (Nummer der Last): 10000 liegt nicht"},
        {"2.5 0.1 1 1 3 4", "2.5 0.1 1 1 2.5 4", "Zeile 25, Feld 5 (Lasteinwirkungsdauer): 2.5 ist keine ganze Zahl."},
        // The user-defined material: its kind, k_mod (EN 1995-1-1 Table 3.1
        // gives none above 1.10; 0 is a class it was not given for) and the
        // switch of its own embedment formula, stored as a number.
        {"4 600", "3 600", "Zeile 28, Feld 1 (Art des freien Materials): 3 ist keiner der Werte 0 (keine) und 4 bis 8."},
        {"0.1 0.2 0.3 0.4 0.5", "0.1 0.2 0.3 0.4 1.2", "Zeile 34, Feld 5 (k_mod): 1.2 liegt nicht zwischen 0 und 1.1."},
        {"0.1 0.2 0.3 0.4 0.5", "-0.1 0.2 0.3 0.4 0.5", "Zeile 34, Feld 1 (k_mod): -0.1 liegt nicht"},
        {"0.1 0.2 0.3 0.4 0.5", "0 0 0.3 0.4 1.1", ""},
        {"0.1 0.2 0.3 0.4 1", "0.1 0.2 0.3 0.4 0.5", "Zeile 38, Feld 5 (Schalter): 0.5 ist keine ganze Zahl."},
        {"0.1 0.2 0.3 0.4 1", "0.1 0.2 0.3 0.4 1.0", ""},
        // The print settings, used and reserved.
        {"1 2 7 8 5 6 7 8 9 10 11 12", "1 2 7 8 5 6 7 8 9 10 11 100", "Zeile 51, Feld 12 (Druckmaß [cm]): 100 liegt"},
        {"1 2 7 8 5 6 7 8 9 10 11 12", "1 2 7 8 5 6 7 8 9 10 11 -1", "Zeile 51, Feld 12 (Druckmaß [cm])"},
        {"1 1 1 1 1 1", "1 1 1 2 1 1", "Zeile 52, Feld 4 (Druckeinstellung): 2 liegt nicht zwischen 0 und 1."},
        {"0 0 0 0 0 1", "0 0 0 0 0 0.5", "Zeile 53, Feld 6 (Druckeinstellung): 0.5 ist keine ganze Zahl."},
        {"0.5 2 1 2 1", "0.5 2 1 2.5 1", "Zeile 54, Feld 4 (Kategorie der Nutzlast): 2.5 ist keine ganze Zahl."},
    };
    for (const Fall &f : faelle)
        erwarte_lesen(pos, ganz, f);
}

// Every line of the example, a file of the current version, with its last
// field dropped, a field added or emptied: the line was skipped and its
// members kept their defaults (the fastener line without its a_v gave
// U 0.133415 instead of 0.400246, a wall with a blank in its name was lost).
// The read fails with the line, the width found and the width expected.
TEST(Eingabedatei, ALineOfTheCurrentVersionInAnotherWidthFailsTheRead)
{
    Position pos;
    const std::string beispiel = readBytes(WQLS_SOURCE_DIR "/examples/DECKE_01.inp");
    const std::vector<std::string> z = zeilen(beispiel);
    ASSERT_EQ(z.size(), 65u);
    // The file with line n (from 1) replaced.
    auto mit = [&](size_t n, const std::string &neu) {
        std::string t;
        for (size_t i = 0; i < z.size(); ++i)
            t += (i + 1 == n ? neu : z[i]) + "\r\n";
        return t;
    };
    auto fehler = [&](size_t n, const std::string &neu) {
        writeBytes(pos.inp(), mit(n, neu));
        TARV31_DATA m;
        m.Tafel_b = 7.5;
        if (m.read_data() != -1)
            return std::string("gelesen");
        EXPECT_EQ(m.Tafel_b, 7.5) << n;  // nothing half-read
        return m.lese_fehler.toStdString();
    };
    const std::string vorne = "Die Eingabedatei " + pos.inp() + " kann nicht gelesen werden: ";
    auto breite = [&](size_t n, int gefunden, int erwartet) {
        return vorne + "Zeile " + std::to_string(n) + " hat " + std::to_string(gefunden) +
               (gefunden == 1 ? " Feld" : " Felder") + ", erwartet " + (erwartet == 1 ? "wird " : "werden ") +
               std::to_string(erwartet) + ".";
    };
    int zahlenzeilen = 0;
    for (size_t n = 2; n <= z.size(); ++n) {
        std::istringstream in(z[n - 1]);
        std::vector<std::string> felder;
        for (std::string w; in >> w;)
            felder.push_back(w);
        // The names of the loads stand on lines of their own, whole; the
        // material's name is one field of fill-character text.
        char *ende = nullptr;
        if (felder.empty() || (strtod(felder[0].c_str(), &ende), *ende != '\0')) {
            if (z[n - 1] == "\xFE") {
                EXPECT_EQ(fehler(n, ""), vorne + "Zeile " + std::to_string(n) +
                                             " ist leer, erwartet wird der Name des freien Materials.");
            }
            continue;
        }
        ++zahlenzeilen;
        const int k = (int)felder.size();
        std::string weniger;
        for (int i = 0; i + 1 < k; ++i)
            weniger += (i ? " " : "") + felder[i];
        EXPECT_EQ(fehler(n, weniger), breite(n, k - 1, k));
        EXPECT_EQ(fehler(n, z[n - 1] + " 0"), breite(n, k + 1, k));
        EXPECT_EQ(fehler(n, ""), breite(n, 0, k));
    }
    EXPECT_EQ(zahlenzeilen, 60);
    // The version line.
    EXPECT_EQ(fehler(1, "23 0"), vorne + "\"23 0\" ist keine Dateiversion.");
    EXPECT_EQ(fehler(1, ""), vorne + "Zeile 1 ist leer, erwartet wird die Dateiversion.");
    // A wall name written by this program with its blanks reads back; a
    // blank typed into the file splits it.
    EXPECT_EQ(fehler(6, "1 0 0.175 9000 0 0 6 0 Aussenwand\xFE" "S\xFC" "d 6 0"), "gelesen");
    EXPECT_EQ(fehler(6, "1 0 0.175 9000 0 0 6 0 Aussenwand S\xFC" "d 6 0"), breite(6, 12, 11));
}

TEST(Eingabedatei, AFieldWithoutAFiniteNumberFailsTheReadAndChangesNothing)
{
    Position pos;
    // Read as 0, a NaN wind load would give a result that looks sound.
    struct Fall {
        std::string bytes, text;
    } const faelle[] = {
        {"23\n0 1 0\nnan 3\n", "Zeile 3 enthält keine endliche Zahl (\"nan\")"},
        {"23\n0 1 0\n10 -inf\n", "Zeile 3 enthält keine endliche Zahl (\"-inf\")"},
        {"23\n0 1 0\n10 4\n0 0 0 0 0 0\n1\n1 0 0.2 0 0 0 1e999 0 W 5 0\n", "Zeile 6"},
        {"23\n0 1 0\n10 4\n0 0 0 0 0 0\n1\n1 x 0.2 0 0 0 5 0 W 5 0\n", "Zeile 6 enthält keine endliche Zahl (\"x\")"},
        {"23\n0 1 x\n", "Zeile 2"},
        {"24\n0 1 0\n10 4\n", "ihre Version 24 ist neuer als die Version 23 dieses Programms"},
        {"0\n", "\"0\" ist keine Dateiversion"},
        {"", "sie ist leer"},
        {"\r\n\r\n", "sie ist leer"},
        // Fields are separated by blanks: other white space is part of a
        // field, also beside a blank, and no number is read from it.
        {"23\n0 1 0\n10 \v4\n", "Zeile 3 enthält keine endliche Zahl (\"\v4\")"},
        {"23\n0 1 0\n10\f 4\n", "Zeile 3 enthält keine endliche Zahl (\"10\f\")"},
        {"23\n0 1 0\n10\t4\n", "Zeile 3 hat 1 Feld, erwartet werden 2"},
        {"23\f\n0 1 0\n", "ist keine Dateiversion"},
    };
    for (const Fall &f : faelle) {
        writeBytes(pos.inp(), f.bytes);
        TARV31_DATA m;
        m.Tafel_b = 7.5;
        m.waende.append(Wand(0, 0, 1, 0));
        EXPECT_EQ(m.read_data(), -1) << f.bytes;
        EXPECT_TRUE(m.lese_fehler.startsWith("Die Eingabedatei " + QString::fromStdString(pos.inp()) +
                                             " kann nicht gelesen werden: "))
            << m.lese_fehler.toStdString();
        EXPECT_TRUE(m.lese_fehler.contains(QString::fromStdString(f.text))) << m.lese_fehler.toStdString();
        EXPECT_EQ(TARV31_DATA::Eingabe_Lesefehler(), m.lese_fehler);
        // Nothing half-read.
        EXPECT_EQ(m.Tafel_b, 7.5);
        EXPECT_EQ(m.waende.size(), 1);
    }
    // A sound file clears the message; a stray CR is white space as a
    // blank is.
    std::string mit_cr = alteDatei(23);
    mit_cr[mit_cr.find(' ')] = '\r';
    writeBytes(pos.inp(), mit_cr);
    TARV31_DATA m;
    m.lese_fehler = "alt";
    EXPECT_EQ(m.read_data(), 0);
    EXPECT_TRUE(m.lese_fehler.isEmpty());
    EXPECT_TRUE(TARV31_DATA::Eingabe_Lesefehler().isEmpty());
}

// In the input file's place something that is no file of this program: it
// is not read (a FIFO not waited for), and the message says why.
TEST(Eingabedatei, NoRegularFileOrOneTooLargeIsRefusedWithItsReason)
{
    Position pos;
    const std::string inp = pos.inp();
    std::unique_ptr<testutil::Fifo> rohr;
    const struct {
        std::function<void()> machen;
        const char *text;
    } faelle[] = {
        {[&] { std::filesystem::create_directory(inp); }, "sie ist keine gewöhnliche Datei."},
        {[&] { rohr.reset(new testutil::Fifo(inp)); }, "sie ist keine gewöhnliche Datei."},
        // Sparse: as large as it says, without the disk space.
        {[&] { std::filesystem::resize_file((writeBytes(inp, "23\r\n"), inp), 64LL * 1024 * 1024 + 1); },
         "sie ist größer als 64 MB."},
    };
    for (const auto &f : faelle) {
        std::filesystem::remove(inp);
        f.machen();
        TARV31_DATA m;
        m.Tafel_b = 7.5;
        EXPECT_EQ(m.read_data(), -1) << f.text;
        EXPECT_EQ(m.lese_fehler.toStdString(), "Die Eingabedatei " + inp + " kann nicht gelesen werden: " + f.text);
        EXPECT_EQ(m.Tafel_b, 7.5) << f.text;
        EXPECT_FALSE(rohr && rohr->waited());
        rohr.reset();
    }
    std::filesystem::remove(inp);
}

TEST(Eingabedatei, ANewPositionHasNoFileAndKeepsItsDefaults)
{
    Position pos;
    TARV31_DATA m;
    NAD_EC5_PARAMS = nullptr;
    EXPECT_EQ(m.read_data(), 1);
    EXPECT_NE(NAD_EC5_PARAMS, nullptr);
    EXPECT_EQ(m.datei_version, 0);
    EXPECT_EQ(m.Tafel_b, 10.0);
    // Without file names nothing is read or written.
    INPUTFILENAME[0] = '\0';
    EXPECT_EQ(m.read_data(), 1);
    EXPECT_EQ(m.write_data(), 1);
}

TEST(Eingabedatei, SavingIsAtomicReportsAFailureAndRemovesAnOutdatedDocumentOnlyOnceSaved)
{
    Position pos;
    TARV31_DATA m;
    writeBytes(pos.oli(), "alt");
    m.nachweis_aktuell = 1;
    ASSERT_EQ(m.write_data(), 0);
    EXPECT_EQ(m.schreib_fehler, SCHREIB_OK);
    EXPECT_EQ(readBytes(pos.oli()), "alt");  // current results keep their document
    const std::string gespeichert = readBytes(pos.inp());
    const std::string nad = readBytes(pos.nad());

    // A file whose place the save may not take, the input file's or the id
    // file's (no folder to make it in, a folder in its place, a link to a
    // FIFO): the save is refused with the file and the reason before it
    // writes any, no scratch file is left beside them, and the document of
    // the input still on disk stays too.
    m.nachweis_aktuell = 0;
    m.Tafel_b = 99;
    std::filesystem::create_directory(pos.dirs.tmp.file("ordner.nad"));
    ASSERT_EQ(mkfifo(pos.dirs.tmp.file("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("fifo", pos.dirs.tmp.file("fifo.nad").c_str()), 0);
    const struct {
        char *name;
        std::string pfad;
        int errno_;
    } ziele[] = {
        {INPUTFILENAME, pos.dirs.tmp.file("fehlt/POS_07.inp"), ENOENT},
        {INPUTFILENAME, pos.dirs.tmp.path(), EISDIR},
        {NADFILENAME, pos.dirs.tmp.file("ordner.nad"), EISDIR},
        {NADFILENAME, pos.dirs.tmp.file("fifo.nad"), ENODEV},
    };
    for (const auto &z : ziele) {
        snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", pos.inp().c_str());
        snprintf(NADFILENAME, sizeof NADFILENAME, "%s", pos.nad().c_str());
        snprintf(z.name, 260, "%s", z.pfad.c_str());
        EXPECT_EQ(m.write_data(), 1) << z.pfad;
        EXPECT_EQ(m.schreib_fehler, SCHREIB_ZIEL) << z.pfad;
        EXPECT_EQ(m.schreib_errno, z.errno_) << z.pfad;
        EXPECT_EQ(m.schreib_datei.toStdString(), z.pfad);
        EXPECT_EQ(readBytes(pos.inp()), gespeichert) << z.pfad;
        EXPECT_EQ(readBytes(pos.oli()), "alt") << z.pfad;
        EXPECT_EQ(readBytes(pos.nad()), nad) << z.pfad;
    }
    int dateien = 0;
    for (const auto &e : std::filesystem::directory_iterator(pos.dirs.tmp.path()))
        dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 3);  // the input, the id file and the document
    snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", pos.inp().c_str());

    // Saved whole: the document of the old input goes with it, as the input
    // it belonged to is gone.
    snprintf(NADFILENAME, sizeof NADFILENAME, "%s", pos.nad().c_str());
    EXPECT_EQ(m.write_data(), 0);
    EXPECT_NE(readBytes(pos.inp()), gespeichert);
    EXPECT_FALSE(std::filesystem::exists(pos.oli()));
    EXPECT_EQ(m.dokument_veraltet, 0);

    // The reason of the last failure is gone.
    EXPECT_EQ(m.schreib_fehler, SCHREIB_OK);
    EXPECT_EQ(m.schreib_errno, 0);
    EXPECT_TRUE(m.schreib_datei.isEmpty());
}

// Whatever can be saved can be read: a position of the largest wall count
// (and load count) saves and reads back whole; one wall or load case more,
// or a value the reader would refuse, is refused by the save with its
// reason before any file is touched (10,000 walls were saved and then
// refused at the next start).
TEST(Eingabedatei, TheSaveRefusesWhatTheReaderWouldRefuseBeforeAnyFileIsTouched)
{
    Position pos;
    TARV31_DATA a;
    for (int i = 0; i < 9999; ++i) {
        Wand w(0, 0.001 * i, 5, 0.001 * i);
        w.cal_richtung(0.01);
        w.cal_l();
        w.set_num(i + 1);
        a.waende.append(w);
        a.lasten.append(H_LAST());
    }
    ASSERT_EQ(a.write_data(), 0) << a.schreib_grund.toStdString();
    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    EXPECT_EQ(b.waende.size(), 9999);
    EXPECT_EQ(b.lasten.size(), 9999);
    EXPECT_EQ(b.waende[9998].num, 9999);

    writeBytes(pos.oli(), "Dokument");
    const std::string inp = readBytes(pos.inp()), nad = readBytes(pos.nad());
    struct Fall {
        std::function<void(TARV31_DATA &)> aendern;
        const char *grund;
    } const faelle[] = {
        {[](TARV31_DATA &m) { m.waende.append(m.waende.last()); },
         "die Position hat 10000 Wände, gespeichert und wieder gelesen werden können höchstens 9999"},
        {[](TARV31_DATA &m) { m.lasten.append(H_LAST()); },
         "die Position hat 10000 Lastfälle, gespeichert und wieder gelesen werden können höchstens 9999"},
        {[](TARV31_DATA &m) { m.waende[0].set_num(10000); },
         "sie könnte nicht wieder gelesen werden: Zeile 6, Feld 1 (Wandnummer): 10000 liegt nicht zwischen 0 und "
         "9999"},
        {[](TARV31_DATA &m) { m.Tafel_b = std::nan(""); },
         "sie könnte nicht wieder gelesen werden: Zeile 3 enthält keine endliche Zahl (\"nan\")"},
    };
    for (const Fall &f : faelle) {
        TARV31_DATA m;
        ASSERT_EQ(m.read_data(), 0);
        f.aendern(m);
        m.nachweis_aktuell = 0;
        EXPECT_EQ(m.write_data(), 1);
        EXPECT_EQ(m.schreib_fehler, SCHREIB_EINGABE);
        EXPECT_EQ(m.schreib_grund, QString::fromUtf8(f.grund));
        EXPECT_EQ(readBytes(pos.inp()), inp);
        EXPECT_EQ(readBytes(pos.nad()), nad);
        EXPECT_EQ(readBytes(pos.oli()), "Dokument");
    }
    // A save that succeeds clears the reason.
    TARV31_DATA m;
    m.schreib_grund = "alt";
    EXPECT_EQ(m.write_data(), 0);
    EXPECT_TRUE(m.schreib_grund.isEmpty());
}

// The input file is read once per run: the check before the run and every
// later reading take what the first one found (or what the run saved since),
// whatever happens to the file meanwhile. Outside a run every reading
// reads the file.
TEST(Eingabedatei, TheInputFileIsReadOncePerRun)
{
    Position pos;
    TARV31_DATA a;
    a.Tafel_b = 12;
    ASSERT_EQ(a.write_data(), 0);
    const std::string erste = readBytes(pos.inp());
    {
        const EingabeLauf lauf;
        EXPECT_TRUE(TARV31_DATA::Eingabe_Lesefehler().isEmpty());
        writeBytes(pos.inp(), "23\n0 1 x\n");
        TARV31_DATA b;
        EXPECT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
        EXPECT_EQ(b.Tafel_b, 12);
        remove(pos.inp().c_str());
        EXPECT_TRUE(TARV31_DATA::Eingabe_Lesefehler().isEmpty());
        {
            const EingabeLauf innen;  // runs may nest
        }
        b.Tafel_b = 9;
        ASSERT_EQ(b.write_data(), 0);
        writeBytes(pos.inp(), erste);
        TARV31_DATA c;
        EXPECT_EQ(c.read_data(), 0);
        EXPECT_EQ(c.Tafel_b, 9);
    }
    TARV31_DATA d;
    EXPECT_EQ(d.read_data(), 0);
    EXPECT_EQ(d.Tafel_b, 12);
    // A run that found the file damaged keeps finding it so.
    writeBytes(pos.inp(), "23\n0 1 x\n");
    const EingabeLauf lauf;
    EXPECT_FALSE(TARV31_DATA::Eingabe_Lesefehler().isEmpty());
    writeBytes(pos.inp(), erste);
    EXPECT_EQ(d.read_data(), -1);
}

// The document of older input goes when the input is saved, but only as
// the name's own file: a link there stays and so does the document it
// points to (the model remembers that it is out of date), and so does an
// empty folder of that name.
TEST(Eingabedatei, AnOutdatedDocumentIsRemovedOnlyAsTheNamesOwnFile)
{
    Position pos;
    TARV31_DATA m;
    m.nachweis_aktuell = 0;
    const std::string ablage = pos.dirs.tmp.file("ablage.oli");
    writeBytes(ablage, "alt");
    ASSERT_EQ(symlink(ablage.c_str(), pos.oli().c_str()), 0);
    ASSERT_EQ(m.write_data(), 0);
    struct stat st;
    ASSERT_EQ(lstat(pos.oli().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readBytes(ablage), "alt");
    EXPECT_EQ(m.dokument_veraltet, 1);

    ASSERT_EQ(remove(pos.oli().c_str()), 0);
    ASSERT_TRUE(std::filesystem::create_directory(pos.oli()));
    ASSERT_EQ(m.write_data(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(pos.oli()));

    std::filesystem::remove(pos.oli());
    writeBytes(pos.oli(), "alt");
    ASSERT_EQ(m.write_data(), 0);
    EXPECT_FALSE(std::filesystem::exists(pos.oli()));
    EXPECT_EQ(m.dokument_veraltet, 0);
}

TEST(Eingabedatei, NumbersAreWrittenAndReadInTheCLocale)
{
    testutil::GermanNumericLocale deutsch;
    if (!deutsch.active())
        GTEST_SKIP() << "no German locale";
    Position pos;
    TARV31_DATA a;
    a.Tafel_b = 12.75;
    ASSERT_EQ(a.write_data(), 0);
    EXPECT_EQ(zeilen(readBytes(pos.inp()))[2], "12.75 6");
    TARV31_DATA b;
    ASSERT_EQ(b.read_data(), 0) << b.lese_fehler.toStdString();
    EXPECT_EQ(b.Tafel_b, 12.75);
}

// A value the take-over computes for an even load (the eccentricity of an
// 11 m plate, -8.88178e-16) or a negative zero is written as 0: no field of
// the file means anything that close to zero.
TEST(Eingabedatei, NumbersWithinRoundingOfZeroAreWrittenAsZero)
{
    Position pos;
    TARV31_DATA a;
    fuelle(a);
    for (double e : {-8.881784197001252e-16, -0.0, 4e-10}) {
        a.lasten[0].e = e;
        ASSERT_EQ(a.write_data(), 0);
        EXPECT_EQ(zeilen(readBytes(pos.inp()))[25], "2.5 0 1 1 5 9") << e;
    }
    // The smallest values that mean something stay as they are.
    a.lasten[0].e = 1e-6;
    ASSERT_EQ(a.write_data(), 0);
    EXPECT_EQ(zeilen(readBytes(pos.inp()))[25], "2.5 1e-06 1 1 5 9");
}
