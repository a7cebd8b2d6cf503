// The answer to the wall and load program: the utilisation or the error texts
// in code page 850, the lock state, the exchange file replaced as a whole
// after the calculation, and no answer and no document where it cannot be
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "start/lauf.h"
#include "model/mive_data.h"
#include "model/tarv31_data.h"
#include "tests/model/modell.h"
#include "tests/model/posdatei.h"
#include "testutil.h"

using namespace modelltest;

namespace {

const char EINGABE[] = "#CALL\r\n MIVE 1\r\n#SYSTEM\r\n 0 0 10 6\r\n 0 0 10 6\r\n#WAENDE 0\r\n";

// A nailed 10 m x 6 m plate on its four edge walls in scratch files; the
// exchange file holds what the program handed over: the same plate and
// walls, taken over and locked, and a load that the user changed since
// (2 kN/m where 20 kN came), its lock open.
struct Antwort {
    posdatei::Position pos;
    std::string x = pos.dirs.tmp.file("POS_07.x");
    Antwort()
    {
        TARV31_DATA &m = QDATA;
        randwaende(m, 10, 6);
        m.Tafel_b_eff = m.Tafel_h_eff = 6;
        m.last_verteilung = VERTEILUNG_LAENGEN_EXZ;
        m.bpl_aktiv[1] = 0;
        genagelt(m, 0);
        m.lasten = {last(2.0, 1)};
        m.lock_waende = 1;
        m.lock_lasten = 0;
        HDATA.sys_xa = HDATA.sys_ya = HDATA.xa = HDATA.ya = 0;
        HDATA.sys_xe = HDATA.xe = 10;
        HDATA.sys_ye = HDATA.ye = 6;
        HDATA.waende = QList<Wand>(m.waende.begin(), m.waende.end());
        MIVE_LAST l;
        l.w_y = 20;
        l.x_last = 5;
        HDATA.lasten = {l};
        NAD_EC5_PARAMS = Inquire_ActivNadEC5Params();
        testutil::writeBytes(x, EINGABE);
    }
    ~Antwort()
    {
        HDATA.waende.clear();
        HDATA.lasten.clear();
    }
    int dateien() const
    {
        int n = 0;
        DIR *d = opendir(pos.dirs.tmp.path().c_str());
        while (dirent *e = d ? readdir(d) : nullptr)
            n += e->d_type == DT_REG;
        if (d)
            closedir(d);
        return n;
    }
};

} // namespace

TEST(MiveAntwort, UtilisationAndLocksReplaceTheHandedOverBlocks)
{
    Antwort a;
    ASSERT_EQ(Start_Antworten(a.x.c_str()), 0);
    const double u = QDATA.ausnutzung_max;
    EXPECT_GT(u, 0.0);
    char zeile[64];
    snprintf(zeile, sizeof zeile, " %.6f\r\n", u);
    EXPECT_EQ(testutil::readBytes(a.x), "#AUSNUTZUNG\r\n" + std::string(zeile) + "#LOCK\r\n 1 0\r\n");
    // The document was written by the same calculation; no new file is left.
    EXPECT_NE(testutil::readBytes(a.pos.oli()).find("Zusammenfassung"), std::string::npos);
    EXPECT_EQ(a.dateien(), 2);
}

// The lock answers 1 only for what is designed as handed over, whatever the
// model's lock says: a position that the user kept as stored (lock 1 1
// stored, wall 1 handed over as 4 m instead of 10 m) answered lock 1 1
// for walls it did not design. A wall drawn the other way round and the
// walls in another order are the same walls.
TEST(MiveAntwort, TheLockClaimsOnlyWhatIsDesignedAsHandedOver)
{
    const struct Fall {
        const char *was;
        void (*uebergeben)();
        const char *sperren;
    } faelle[] = {
        {"the same", [] {}, " 1 1"},
        {"walls reversed and reordered",
         [] {
             std::reverse(HDATA.waende.begin(), HDATA.waende.end());
             Wand &w = HDATA.waende[0];
             w.set_koor(w.xe, w.ye, w.xa, w.ya);
             w.cal_l();
         },
         " 1 1"},
        {"wall 1 of 4 m", [] { HDATA.waende[0].set_xe(4); }, " 0 1"},
        {"another plate", [] { HDATA.xe = HDATA.sys_xe = 11; }, " 0 0"},
        {"wall 2 stiffer", [] { HDATA.waende[1].set_c(2400); }, " 0 1"},
        {"another class", [] { HDATA.lasten[0].kled = 1; }, " 1 0"},
    };
    for (const Fall &f : faelle) {
        Antwort a;
        QDATA.lasten = {last(2.0, 1, 0.0, 0, 1)};
        QDATA.lock_lasten = 1;
        f.uebergeben();
        ASSERT_EQ(Start_Antworten(a.x.c_str()), 0) << f.was;
        const std::string x = testutil::readBytes(a.x);
        EXPECT_EQ(x.substr(x.find("#LOCK\r\n") + 7), std::string(f.sperren) + "\r\n") << f.was;
    }
}

TEST(MiveAntwort, FreeEdgeConditionsNotKeptAreTheAnswer)
{
    // Handed over as a 30 m x 5 m plate with the free-edge option (NA.9) on,
    // which the input form would have refused: the longer side is 6 times the
    // shorter where 4 is the bound, u = 6 / 4 = 1.5. The other checks stay
    // low (0.5 kN/m over the 30 m span), so the answer is that condition's.
    Antwort a;
    TARV31_DATA &m = QDATA;
    const double breite_alt = m.bpl_b[0];
    randwaende(m, 30, 5);
    HDATA.xe = HDATA.sys_xe = 30;
    HDATA.ye = HDATA.sys_ye = 5;
    HDATA.waende = QList<Wand>(m.waende.begin(), m.waende.end());
    m.Tafel_b_eff = m.Tafel_h_eff = 5;
    m.bpl_b[0] = 1.25;
    m.bpl_t[0] = 22;
    m.lasten = {last(0.5, 1)};
    m.na9_freie_raender = 1;
    ASSERT_EQ(Start_Antworten(a.x.c_str()), 0);
    EXPECT_EQ(testutil::readBytes(a.x), "#AUSNUTZUNG\r\n 1.500000\r\n#LOCK\r\n 1 0\r\n");
    const std::string doc = testutil::readBytes(a.pos.oli());
    EXPECT_NE(doc.find("= 30.000 m / 5.000 m = 6.00 > 4 \x88 u = 1.500"), std::string::npos);
    m.na9_freie_raender = 0;
    m.bpl_b[0] = breite_alt;
}

TEST(MiveAntwort, AUtilisationThatIsNoNumberIsNoResult)
{
    // Free plate edges (NA.9) ask boards at least 1.3333 a_r across the
    // ribs: boards of size 0 give u = 0.8333 / 0, a condition not kept that
    // the checks keep as the sentinel 1e9 of a utilisation without capacity.
    // The calculation has no error, but the caller reads a plain number: it
    // gets -1.0 and why.
    Antwort a;
    TARV31_DATA &m = QDATA;
    const double breite_alt = m.bpl_b[0], laenge_alt = m.bpl_h[0];
    m.bpl_b[0] = m.bpl_h[0] = 0;
    m.na9_freie_raender = 1;
    ASSERT_EQ(Start_Antworten(a.x.c_str()), 0);
    EXPECT_EQ(QDATA.ausnutzung_max, 1e9);
    EXPECT_EQ(testutil::readBytes(a.x),
              "#AUSNUTZUNG\r\n -1.0\r\n \r\nDie gr\x94\xE1te Ausnutzung 1e+09 ist kein Ergebnis.\r\n\r\n"
              "#LOCK\r\n 1 0\r\n");
    m.na9_freie_raender = 0;
    m.bpl_b[0] = breite_alt;
    m.bpl_h[0] = laenge_alt;
}

TEST(MiveAntwort, CalculationErrorsAreAnsweredInCodePage850)
{
    // The walls changed after the take-over are not those handed over: their
    // lock answers 0.
    const struct Fall {
        const char *was;
        void (*stoeren)(TARV31_DATA &);
        std::string text;
        const char *sperren;
    } faelle[] = {
        {"no load", [](TARV31_DATA &m) { m.lasten.clear(); }, "Keine Lasten definiert!", " 1 0"},
        // The exchange file handed over none: the caller learns that first.
        {"no load handed over",
         [](TARV31_DATA &m) {
             m.lasten.clear();
             HDATA.lasten.clear();
         },
         "Die Austauschdatei %X \x81" "bergibt keine Lasten.\r\nKeine Lasten definiert!", " 1 0"},
        {"walls along x only", [](TARV31_DATA &m) { m.waende.remove(3); m.waende.remove(1); },
         "System instabil, zu wenig W\x84nde in y-Richtung!", " 0 0"},
        // Impossible walls: the answer names the wall instead of a utilisation,
        // with every reason it is refused for.
        {"wall of negative length", [](TARV31_DATA &m) { m.waende.append(wand(0, 0, -3, 0, 7)); },
         "Wand 7: L\x84nge -3.000 m nicht gr\x94\xE1" "er als 0!\r\nWand 7 reicht \x81" "ber die Platte 10.000 m x "
         "6.000 m hinaus: von (0.000; 0.000) bis (-3.000; 0.000) m!", " 0 0"},
        {"wall far too long", [](TARV31_DATA &m) { m.waende.append(wand(0, 3, 99999999, 3, 8)); },
         "Wand 8 reicht \x81" "ber die Platte 10.000 m x 6.000 m hinaus: von (0.000; 3.000) bis "
         "(99999999.000; 3.000) m!", " 0 0"},
    };
    for (const Fall &f : faelle) {
        Antwort a;
        f.stoeren(QDATA);
        ASSERT_EQ(Start_Antworten(a.x.c_str()), 0) << f.was;
        std::string text = f.text;
        if (text.find("%X") != std::string::npos)
            text.replace(text.find("%X"), 2, a.x);
        // The error texts begin with a line feed and end each line with one.
        EXPECT_EQ(testutil::readBytes(a.x),
                  "#AUSNUTZUNG\r\n -1.0\r\n \r\n" + text + "\r\n\r\n#LOCK\r\n" + f.sperren + "\r\n")
            << f.was;
        // The document holds the errors.
        EXPECT_NE(testutil::readBytes(a.pos.oli()).find("Fehlermeldungen"), std::string::npos) << f.was;
    }
}

TEST(MiveAntwort, AnExchangeFileThatCannotBeWrittenGetsNoAnswerAndNoDocument)
{
    Antwort a;
    // No folder for the new file: nothing is calculated or written.
    const std::string fehlt = a.pos.dirs.tmp.file("fehlt/POS_07.x");
    EXPECT_EQ(Start_Antworten(fehlt.c_str()), 1);
    EXPECT_FALSE(testutil::readBytes(a.pos.oli()).size());
    EXPECT_EQ(Start_Antworten(nullptr), 1);
    EXPECT_EQ(Start_Antworten(""), 1);

    // A write-protected exchange file keeps what it holds (a superuser may
    // write anyway: nothing to see there).
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(a.x.c_str(), 0444), 0);
        EXPECT_EQ(Start_Antworten(a.x.c_str()), 1);
        EXPECT_EQ(testutil::readBytes(a.x), EINGABE);
        EXPECT_FALSE(testutil::readBytes(a.pos.oli()).size());
        chmod(a.x.c_str(), 0644);
    }
}

TEST(MiveAntwort, ADocumentThatCannotBeWrittenComesBeforeTheErrorTexts)
{
    // A folder in the document's place, and no load: the caller learns both,
    // the document first; the folder is not the program's to remove.
    Antwort a;
    QDATA.lasten.clear();
    ASSERT_EQ(mkdir(a.pos.oli().c_str(), 0755), 0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Start_Antworten(a.x.c_str()), 0);
    const std::string fehler = testing::internal::GetCapturedStderr();
    const std::string grund = a.pos.oli() + " kann nicht geschrieben werden: an ihrer Stelle steht ein Ordner.";
    EXPECT_EQ(testutil::readBytes(a.x),
              "#AUSNUTZUNG\r\n -1.0\r\n \r\nDas Rechendokument " + grund + "\r\nKeine Lasten definiert!\r\n\r\n#LOCK\r\n 1 0\r\n");
    EXPECT_NE(fehler.find(grund), std::string::npos) << fehler;
    struct stat st;
    ASSERT_EQ(stat(a.pos.oli().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}
