// Load-combination protocol: factorisation texts (factors, grouping, left-out
// load cases, names), the texts kept after the protocol, and the protocol
// table against its expected document.
#include <gtest/gtest.h>

#include <string>

#include "base/kvxalloc.h"
#include "oli/oliprotokoll.h"
#include "oli/olitab.h"
#include "olidoc.h"
#include "platform/velkgrft.h"
#include "testutil.h"

namespace {

// Each test fills the one record rec. TearDown destroys it even when the test already did;
// DefaultsGiveEveryLoadCaseItsNumberAndFactorsOfOne shows that a destroyed record has no
// combinations and a null combos pointer.
class OliProtokoll : public OliWriterTest {
protected:
    void SetUp() override
    {
        OliWriterTest::SetUp();
        OLILKFAK_NLK = -1; // as at the start of a run
    }
    void TearDown() override
    {
        Destroy_OLI_PROTKOLL_LK(&rec);
        OliWriterTest::TearDown();
    }
    // One combination's factors for every load case.
    void Factors(int k, std::initializer_list<double> f1, std::initializer_list<double> f2)
    {
        // The lists fill the load cases from index 0 on. Load cases past the end of a shorter list
        // keep the factor 1.0 that InitAlloc_OLI_PROTKOLL_LK gives them.
        int i = 0;
        for (double f : f1)
            rec.combos[k].factor1[i++] = f;
        i = 0;
        for (double f : f2)
            rec.combos[k].factor2[i++] = f;
    }
    // Wrapping the returned text in std::string makes EXPECT_EQ compare characters instead of
    // pointers.
    std::string Text(int k) { return GetTxt_LkFaktorisierung(k); }
    OLI_PROTKOLL_LK rec{};
};

const char *RP = "\xCE/.\xCEr"; // the raised point

TEST_F(OliProtokoll, NoTextBeforeAnyProtocol)
{
    EXPECT_STREQ(GetTxt_LkFaktorisierung(0), "???");
}

TEST_F(OliProtokoll, DefaultsGiveEveryLoadCaseItsNumberAndFactorsOfOne)
{
    // Three load cases and two combinations. Load numbers run from 1, so loadNo[2] is 3, and
    // factors that are all 1.0 give the plain sum "Lf1+Lf2+Lf3". Index 2 equals the combination
    // count, so it has no text.
    InitAlloc_OLI_PROTKOLL_LK(3, 2, &rec);
    EXPECT_EQ(rec.flags, 0);
    EXPECT_EQ(rec.noName, 1);
    EXPECT_EQ(rec.noRemark, 0);
    EXPECT_EQ(rec.loadNo[2], 3);
    EXPECT_EQ(rec.combos[1].name, nullptr);
    EXPECT_EQ(rec.combos[1].factor2[2], 1.0);
    // A null file writes no table, yet the texts are still kept for GetTxt_LkFaktorisierung.
    OliProtokoll_LkFaktorisierung(nullptr, &rec);
    EXPECT_EQ(Text(0), "Lf1+Lf2+Lf3");
    EXPECT_EQ(Text(2), "???");
    Destroy_OLI_PROTKOLL_LK(&rec);
    EXPECT_EQ(rec.nCombos, 0);
    EXPECT_EQ(rec.combos, nullptr);
}

TEST_F(OliProtokoll, EqualFactorsFormABracketedGroupAndLeftOutLoadCasesVanish)
{
    InitAlloc_OLI_PROTKOLL_LK(4, 5, &rec);
    Factors(0, {1.35, 1.35, 1.0, 1.0}, {1.0, 1.0, 1.0, 1.0});
    Factors(1, {1.35, 1.5, 1.35, 0.0}, {1.0, 0.7, 1.0, 1.0});
    Factors(2, {1.0, 1.0, 1.0, 1.0}, {1.0, 0.0, 0.6, 0.6});
    Factors(3, {0.0, 0.0, 0.0, 0.0}, {1.0, 1.0, 1.0, 1.0});
    // A load number of -1 leaves load case 4 out of every text. In combination 0, Lf1 and Lf2
    // share 1.35 and are bracketed behind it, while Lf3 has 1.0 and stands bare. In combination 1,
    // Lf1 and Lf3 share 1.35, and Lf2 shows both its factors, 1.5 and 0.7. In combination 2, the
    // second factor 0 drops Lf2. Combination 3 has only zero first factors and gets an empty text.
    // Combination 4 keeps the defaults.
    rec.loadNo[3] = -1;
    OliProtokoll_LkFaktorisierung(nullptr, &rec);
    EXPECT_EQ(Text(0), std::string("1.35") + RP + "(Lf1+Lf2)+Lf3");
    EXPECT_EQ(Text(1), std::string("1.35") + RP + "(Lf1+Lf3)+1.5" + RP + "0.7" + RP + "Lf2");
    EXPECT_EQ(Text(2), std::string("Lf1+0.6") + RP + "Lf3");
    EXPECT_EQ(Text(3), "");
    EXPECT_EQ(Text(4), "Lf1+Lf2+Lf3");
    // Five texts are kept, one per combination, so indices 5 and -1 lie outside.
    EXPECT_EQ(OLILKFAK_NLK, 5);
    EXPECT_EQ(Text(5), "???");
    EXPECT_EQ(Text(-1), "???");
}

TEST_F(OliProtokoll, LoadCaseNamesComeFromTheCallersFunction)
{
    InitAlloc_OLI_PROTKOLL_LK(2, 1, &rec);
    // The callback gets the load-case index counted from 0, and its text replaces "LfN" in the
    // factorisation.
    rec.loadName = [](int i) -> const char * { return i == 0 ? "G" : "Q\xCE\\W\xCEr"; };
    Factors(0, {1.35, 1.5}, {1.0, 1.0});
    OliProtokoll_LkFaktorisierung(nullptr, &rec);
    EXPECT_EQ(Text(0), std::string("1.35") + RP + "G+1.5" + RP + "Q\xCE\\W\xCEr");
}

// Remark callback: keys 1 and 2 have texts, the second with a '%' in it. Any other key, here 3,
// gets nullptr.
const char *Situation(int key)
{
    return key == 1 ? "st\x84ndig" : key == 2 ? "au\xE1" "ergew\x94hnlich %" : nullptr;
}

TEST_F(OliProtokoll, ProtocolTableHasNumberDesignationRemarkAndFactorisation)
{
    InitAlloc_OLI_PROTKOLL_LK(3, 3, &rec);
    // noName = 0 asks for the designation column; combination 2 is left without a name.
    rec.noName = 0;
    rec.remark = Situation;
    Factors(0, {1.35, 1.35, 1.5}, {1.0, 1.0, 1.0});
    Factors(1, {1.0, 1.0, 1.0}, {1.0, 1.0, 0.0});
    Factors(2, {1.0, 1.5, 1.0}, {1.0, 0.7, 1.0});
    rec.combos[0].name = iStrdup("Grundkombination");
    rec.combos[1].name = iStrdup("Nur st\x84ndige Lasten");
    rec.combos[0].key = 1;
    rec.combos[1].key = 2;
    rec.combos[2].key = 3;
    OliProtokoll_LkFaktorisierung(doc.f(), &rec);
    // The output is compared byte for byte against a stored document.
    EXPECT_EQ(doc.text(), testutil::readBytes(testutil::fixture("oli/fixtures/protokoll.oli")));
    // The columns of the protocol table stay counted in NOLITABSPALTE after the call.
    EXPECT_EQ(NOLITABSPALTE, 7);
}

TEST_F(OliProtokoll, ManyCombinationsSwitchTheLayoutAndItIsAlwaysSwitchedBack)
{
    // One load case and eleven combinations, with the remark column switched off.
    InitAlloc_OLI_PROTKOLL_LK(1, 11, &rec);
    rec.noRemark = 1;
    OliProtokoll_LkFaktorisierung(doc.f(), &rec);
    std::string d = doc.text();
    // Rec yields the bytes that a writer call produces, so the expected flag records come from the
    // writer itself instead of being spelled out.
    EXPECT_EQ(d.find(Rec([](FILE *f) { OLI_setFlags(f, 0x280); })), 0u);
    std::string back = Rec([](FILE *f) { OLI_setFlags(f, 0x380); });
    EXPECT_EQ(d.substr(d.size() - back.size()), back);
    EXPECT_NE(d.find(" 1 0 -1 -1 1\n"), std::string::npos); // no units line, one stop
}

} // namespace
