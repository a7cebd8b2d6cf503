// Concrete block: defaults and the DIN 1045-1 set, the version-18 text, the
// older versions with their fill-ins, the flag check, compare and copy.
#include <gtest/gtest.h>
#include "nadtext.h"
#include "annex/nad_ec2.h"
#include "annex/normen.h"

#include <cstring>

namespace {

// The block is filled with 0x7f bytes before reading, so a field the reader neither reads nor
// fills in shows up as a huge number instead of a plausible default.
EC2_PARAMS readText(const std::string &text)
{
    EC2_PARAMS b;
    std::memset(&b, 0x7f, sizeof b);
    FILE *f = nadtext::stream(text);
    Read_NAD_EC2_Params(f, &b);
    fclose(f);
    return b;
}

// A text of an older version as the writers of that version left it; in
// version 12 three places hold words instead of numbers.
std::string oldText(int v, int national)
{
    // Only version 12 gets the words "abc", "xyz" and "w1 w2" in place of numbers; every other
    // version gets numbers there.
    bool w = v == 12;
    std::string t;
    t += " 1 1 1 1 1 1 1 1 1 1.0 0.0 0.0 1.0 1.0\n";
    t += " 0.26 0.08 1.0 1.2 0.44 1.25 0.54 1.25\n";
    t += " 0.7 0.8 0.3 0.18 0.035 0.15 0.6 0.15 0.042 0.15\n";
    t += std::string(" 0.5 1.0 2.5 ") + (w ? "abc" : "0.25") + " 0.6 1.0 0.4 0.85 3.4 0.425\n";
    t += " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n";
    t += " 0 1 1.5 2.5 2.5 3 3.5 4 4.5 3.5 4 4.5\n 0 0 0 0 0 0 0 0 0 0 0 0\n";
    // The version number follows the base block; each later line is appended only from its version
    // on, so oldText(v) holds exactly the items up to version v, with nothing added for versions
    // 13 and 14.
    t += " " + std::to_string(v) + "\n";
    if (v >= 1) t += std::string(" 2 0.5 ") + (w ? "xyz" : "0.125") + "\n";
    if (v >= 2) t += " 2 0.1 2 0.002\n";
    if (v >= 3) t += " 1 0.5 0\n";
    if (v >= 4) t += " 1 1.3 1.5 1.2 0.4\n";
    if (v >= 5) t += " 1 0.8 0.8\n";
    if (v >= 6) t += " 1.5\n";
    if (v >= 7) {
        t += std::string(" 0.15 0.5 1 0.25 ") + (w ? "w1 w2" : "1.1 1.1") + " 0.002 0.0013\n";
        t += " 1.5 1.15 1.5 1.15 1.5 1.15 1.2 1.0\n";
        // The national argument is the second number on this line and is read back as nation_flag,
        // so versions before 7 carry no nation flag.
        t += " 0 " + std::to_string(national) + "\n 0.6 0.6 0.6 0.6\n 0.8 0.8\n";
    }
    if (v >= 8) t += " 1 1.1\n";
    if (v >= 9) t += " 1.2\n";
    if (v >= 10) t += " 0.95\n";
    if (v >= 11) t += " 2 10.78\n";
    if (v >= 12) t += " 0.7\n";
    if (v >= 15) t += " 0.9 1 0.2 0.04 0.1 1 2 1 0.7 0.9 0.2 0.004\n 1 1 2\n";
    if (v >= 16) t += " 0.5  0.4  0.7  0.9 0.6\n";
    if (v >= 17) t += " 1.4 1.1 1.4 1.1 1.4 1.1 1.1 1.0\n 1.02 0.97 1.08 0.92\n";
    if (v >= 18) t += " 150\n";
    return t;
}

} // namespace

TEST(NadEC2, DefaultsWrittenAndReadBack)
{
    EC2_PARAMS d;
    ASSERT_EQ(Set_Default_NAD_EC2_Params(&d), &d);
    EXPECT_EQ(d.version, 1);
    EXPECT_STREQ(d.expo_klasse[1], "X0 ");
    EXPECT_STREQ(d.fugen_name[3], "sehr glatt");
    EXPECT_STREQ(d.situation_name[0], "st\x84ndig/ver\x84nderlich");
    EXPECT_STREQ(d.situation_name[3], "au\xE1" "ergew\x94hnlich");
    EXPECT_DOUBLE_EQ(d.gamma_c[3], 1.2);
    EXPECT_DOUBLE_EQ(d.P_inf_nachtr, 0.9);  // chosen for a fresh record

    // The writer returns 0 and prints every value with six decimals.
    std::string text = nadtext::written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2_Params(f, &d), 0); });
    EXPECT_EQ(nadtext::firstLines(text, 2),
              " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000\n"
              " 0.260000 0.080000 1.000000 1.200000 0.440000 1.250000 0.540000 1.250000\n");
    // The text is written as version 18 even though the default block says version 1.
    EXPECT_NE(text.find("\n 18\n 2 0.500000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find(" 0.600000  0.450000  0.800000  1.000000 0.650000\n"), std::string::npos);

    EC2_PARAMS r = readText(text);
    EXPECT_EQ(r.version, 18);
    EXPECT_EQ(Compare_NAD_EC2_Params(&d, &r), 0);
    EXPECT_DOUBLE_EQ(r.theta_0_nenner, 200.0);
    EXPECT_DOUBLE_EQ(r.P_inf_nachtr, 0.9);
}

TEST(NadEC2, NationalBlockReadBackHasUnitHighStrengthFactors)
{
    EC2_PARAMS d;
    Set_Default_NAD_EC2_Params(&d);
    // The block is marked national before writing; after reading it back, k_hfb and k_m_hfb are
    // 1.0 although 1.3 was set, while gamma_c[0] keeps the 1.45 that was written.
    Set_NationFlag_EC2(&d, 1);
    d.k_hfb = 1.3;
    d.gamma_c[0] = 1.45;
    std::string text = nadtext::written([&](FILE *f) { Write_NAD_EC2_Params(f, &d); });
    EC2_PARAMS r = readText(text);
    EXPECT_EQ(r.nation_flag, 1);
    EXPECT_DOUBLE_EQ(r.gamma_c[0], 1.45);
    EXPECT_DOUBLE_EQ(r.k_hfb, 1.0);
    EXPECT_DOUBLE_EQ(r.k_m_hfb, 1.0);
}

TEST(NadEC2, VersionSixText)
{
    EC2_PARAMS r = readText(oldText(6, 0));
    EXPECT_EQ(r.version, 6);
    // 0.25 and 0.125 stand at the places that hold words in a version-12 text.
    EXPECT_DOUBLE_EQ(r.zusatz_cot_theta, 0.25);
    EXPECT_DOUBLE_EQ(r.zusatz_nu_1l, 0.125);
    EXPECT_DOUBLE_EQ(r.alpha_lcc, 0.85);           // not in a version-6 text
    // Before version 7 the 0.035 that is read is multiplied by 1.5, giving 0.0525.
    EXPECT_NEAR(r.v_min, 0.035 * 1.5, 1e-12);
    // nu_T is set to nu_V's 0.6; the 0.3 in the text is not used.
    EXPECT_DOUBLE_EQ(r.nu_T, 0.6);                 // takes nu_V, not the 0.3 read
    EXPECT_DOUBLE_EQ(r.nu_l_T, 0.5);
    EXPECT_DOUBLE_EQ(r.k_p, 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_c_GZG, 1.0);
    // Eurocode fill-ins of the bridge factors
    EXPECT_DOUBLE_EQ(r.gamma_c_bruecke[3], 1.2);
    EXPECT_DOUBLE_EQ(r.P_sup_sofort, 1.0);
    EXPECT_DOUBLE_EQ(r.P_sup_nachtr, 1.0);
    EXPECT_DOUBLE_EQ(r.P_inf_sofort, 1.0);
    EXPECT_DOUBLE_EQ(r.P_inf_nachtr, 0.9);         // unchanged
}

TEST(NadEC2, VersionTwelveSkipsItsWords)
{
    EC2_PARAMS r = readText(oldText(12, 0));
    EXPECT_EQ(r.version, 12);
    // The words are skipped, and these two fields stay 0.0.
    EXPECT_DOUBLE_EQ(r.zusatz_cot_theta, 0.0);
    EXPECT_DOUBLE_EQ(r.zusatz_nu_1l, 0.0);
    EXPECT_DOUBLE_EQ(r.gamma_c_GZG, 1.0);
    EXPECT_DOUBLE_EQ(r.alpha_lcc, 0.8);
    EXPECT_DOUBLE_EQ(r.As_min_btd, 0.0013);
    EXPECT_DOUBLE_EQ(r.beiwert_v12, 0.7);
    EXPECT_DOUBLE_EQ(r.v_min, 0.035);              // from version 7 on as read
    EXPECT_DOUBLE_EQ(r.nu_T, 0.3);

    // a word where a version other than 12 needs a number: broken text
    std::string t = oldText(11, 0);
    // In version 11 the same place must hold a number, so a word there makes the read fail with
    // version 0.
    t.replace(t.find("0.25"), 4, "abc");
    EC2_PARAMS b = readText(t);
    EXPECT_EQ(b.version, 0);
}

TEST(NadEC2, GermanSetBeforeVersionFifteenGetsGermanBridgeValues)
{
    // A national set older than version 15 gets the German bridge values filled in, not the
    // Eurocode ones.
    EC2_PARAMS r = readText(oldText(14, 1));
    EXPECT_EQ(r.version, 14);
    EXPECT_EQ(r.nation_flag, 1);
    EXPECT_EQ(r.modus_As_min_br, 2);
    EXPECT_EQ(r.modus_v_min_br, 2);
    EXPECT_EQ(r.modus_nu_1_br, 1);
    EXPECT_DOUBLE_EQ(r.cot_theta_max_br, 1.75);
    EXPECT_DOUBLE_EQ(r.k1_br, 0.12);
    EXPECT_DOUBLE_EQ(r.As_min_Ac_br, 0.003);
    EXPECT_DOUBLE_EQ(r.k_kriechen[1], 0.45);
    EXPECT_DOUBLE_EQ(r.gamma_c_bruecke[3], 1.3);
    EXPECT_DOUBLE_EQ(r.P_sup_sofort, 1.05);
    EXPECT_DOUBLE_EQ(r.P_sup_nachtr, 1.1);
    EXPECT_DOUBLE_EQ(r.P_inf_sofort, 0.95);
    EXPECT_DOUBLE_EQ(r.P_inf_nachtr, 0.9);
    EXPECT_DOUBLE_EQ(r.k_hfb, 1.0);                // national: whatever the text holds
    EXPECT_DOUBLE_EQ(r.k_m_hfb, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_c_GZG, 1.1);          // read from version 14 on
    // gamma_c_GZG is read only from version 14 on; version 13 gets 1.0.
    EXPECT_DOUBLE_EQ(readText(oldText(13, 1)).gamma_c_GZG, 1.0);
}

// What each later version adds, read from a national set.
TEST(NadEC2, BridgeItemsOfTheLaterVersions)
{
    // Each case lists what one version yields for creep, bridge gamma, prestress, theta
    // denominator, bridge cot theta limit and the bridge nu_1 mode.
    struct Case { int v; double kk0, gcb0, psup, theta; double cotmax; int modeNu1; };
    const Case cases[] = {
        { 1, 0.6, 1.5, 1.05, 200, 2.5, 2 },    // oldest: nation flag unread (0), Eurocode fill-ins
        { 15, 0.6, 1.5, 1.05, 200, 2.0, 2 },   // bridge values read, creep and prestress filled in
        { 16, 0.5, 1.5, 1.05, 200, 2.0, 2 },   // creep read
        { 17, 0.5, 1.4, 1.02, 200, 2.0, 2 },   // bridge gammas and prestress read
        { 18, 0.5, 1.4, 1.02, 150, 2.0, 2 },
    };
    for (const Case &c : cases) {
        EC2_PARAMS r = readText(oldText(c.v, 1));
        EXPECT_EQ(r.version, c.v);
        EXPECT_DOUBLE_EQ(r.k_kriechen[0], c.kk0) << c.v;
        EXPECT_DOUBLE_EQ(r.gamma_c_bruecke[0], c.gcb0) << c.v;
        // Version 1 has no nation flag, so P_sup_sofort gets the Eurocode fill-in 1.0.
        EXPECT_DOUBLE_EQ(r.P_sup_sofort, c.v == 1 ? 1.0 : c.psup) << c.v;
        EXPECT_DOUBLE_EQ(r.theta_0_nenner, c.theta) << c.v;
        EXPECT_DOUBLE_EQ(r.cot_theta_max_br, c.cotmax) << c.v;
        EXPECT_EQ(r.modus_nu_1_br, c.modeNu1) << c.v;
    }
    // version 1: nothing behind its item 8 line; v_min carries the old factor
    EC2_PARAMS r = readText(oldText(1, 1));
    EXPECT_EQ(r.nation_flag, 0);
    EXPECT_EQ(r.modus_As_min_NEd, 2);
    EXPECT_NEAR(r.v_min, 0.0525, 1e-12);
    EXPECT_DOUBLE_EQ(r.gamma_c_bruecke[3], 1.2);
}

TEST(NadEC2, BrokenTextKeepsWhatWasReadWithVersionZero)
{
    std::string t = oldText(9, 0);
    // Cutting the text before the version-4 line leaves the read incomplete: version 0, earlier
    // values kept and no fill-ins, so v_min stays 0.035 unscaled.
    t.resize(t.find(" 1 1.3 1.5"));  // ends before K_schlankheit
    EC2_PARAMS r = readText(t);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.modus_leitf, 1);
    EXPECT_DOUBLE_EQ(r.x_leitf, 0.5);
    EXPECT_DOUBLE_EQ(r.v_min, 0.035);  // no fill-ins
}

TEST(NadEC2, Din1045SetByEdition)
{
    // The DIN edition is global state, so it is saved here and restored after the
    // edition-dependent checks.
    int old = Get_DIN_7_01();
    EC2_PARAMS b;
    Set_Default_NAD_EC2_Params(&b);
    b.k_kriechen[0] = 9.0;
    b.P_sup_sofort = 8.0;
    b.nation_flag = 1;
    Set_DIN_7_01(1);
    // Norm 1 loads the DIN 1045-1 values and clears the nation flag, but leaves creep and
    // prestress values as they were.
    ASSERT_EQ(Set_NAD_EC2_Default_Params(1, &b), &b);
    EXPECT_EQ(b.nation_flag, 0);
    EXPECT_DOUBLE_EQ(b.fuge_c[0], 2.4);
    EXPECT_DOUBLE_EQ(b.fuge_mu[0], 1.0);
    EXPECT_DOUBLE_EQ(b.fuge_nu[3], 0.75);
    EXPECT_DOUBLE_EQ(b.k_kriechen[0], 9.0);  // left as they were
    EXPECT_DOUBLE_EQ(b.P_sup_sofort, 8.0);
    EXPECT_DOUBLE_EQ(b.c_min_dur[2], 1.0);
    EXPECT_DOUBLE_EQ(b.dc_dur_gamma[6], 1.0);
    EXPECT_DOUBLE_EQ(b.dc_dur_gamma[10], 0.5);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.k4_riss, 1.0 / 3.6);
    EXPECT_DOUBLE_EQ(b.lambda_lim, 16.0);
    EXPECT_EQ(b.modus_k2, 1);
    // With edition 0 the joint values fall back to 0.5.
    Set_DIN_7_01(0);
    Set_NAD_EC2_Default_Params(1, &b);
    EXPECT_DOUBLE_EQ(b.fuge_c[0], 0.5);
    EXPECT_DOUBLE_EQ(b.fuge_nu[1], 0.5);
    Set_DIN_7_01(old);
    // EN 1992-1-1 and EN 1992-2: exactly the defaults
    EC2_PARAMS d;
    Set_Default_NAD_EC2_Params(&d);
    // Norm 21 resets the whole block, creep and prestress included, to exactly the defaults.
    Set_NAD_EC2_Default_Params(21, &b);
    EXPECT_EQ(Compare_NAD_EC2_Params(&b, &d), 0);
    EXPECT_DOUBLE_EQ(b.k_kriechen[0], 0.6);
    EXPECT_DOUBLE_EQ(b.P_sup_sofort, 1.05);
    EXPECT_DOUBLE_EQ(b.fuge_c[0], 0.5);
}

TEST(NadEC2, CheckRepairsFlags)
{
    EC2_PARAMS b;
    Set_Default_NAD_EC2_Params(&b);
    // The return value counts out-of-range flags; the second argument decides whether they are
    // also repaired.
    EXPECT_EQ(Check_NAD_EC2_Params(&b, 0), 0);
    b.modus_nu = 3;
    b.stahlklasse_brand = 2;
    b.hfb_klasse = 0;
    b.zusatz_int = -1;
    // Four flags are out of range; with 0 they are only counted and modus_nu stays 3.
    EXPECT_EQ(Check_NAD_EC2_Params(&b, 0), 4);
    EXPECT_EQ(b.modus_nu, 3);
    // With 1 each flag is set back into its range: modus_nu 3 to 2, stahlklasse_brand 2 to 0,
    // hfb_klasse 0 to 1 and zusatz_int -1 to 1.
    EXPECT_EQ(Check_NAD_EC2_Params(&b, 1), 4);
    EXPECT_EQ(b.modus_nu, 2);
    EXPECT_EQ(b.stahlklasse_brand, 0);
    EXPECT_EQ(b.hfb_klasse, 1);
    EXPECT_EQ(b.zusatz_int, 1);
    EXPECT_DOUBLE_EQ(b.k_hfb, 1.1);  // not national: untouched
}

TEST(NadEC2, CompareAndCopy)
{
    EC2_PARAMS a, b;
    Set_Default_NAD_EC2_Params(&a);
    Set_Default_NAD_EC2_Params(&b);
    b.zusatz_cot_theta = 5;
    b.zusatz_nu_1l = 5;
    std::strcpy(b.expo_klasse[0], "XX");
    // The zusatz fields and the exposure class names are not compared.
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
    b.cot_theta_max = 2.5 + 0.0001;  // within the tolerance, despite rounding
    b.theta_0_nenner = 200.0001;
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
    b.theta_0_nenner = 200.001;
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
    b.theta_0_nenner = 200.0;
    b.hfb_klasse = 2;
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
    b.version = 0;
    // A block with version 0 counts as unread and never differs, while a null block always does.
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);  // an unread block never differs
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, nullptr), 1);
    a.version = 7;
    // Copy keeps a's version 7 and does not take the zusatz fields, but it does take hfb_klasse
    // and the exposure class names.
    Copy_NAD_EC2_Params(&a, &b);
    EXPECT_EQ(a.version, 7);
    EXPECT_EQ(a.hfb_klasse, 2);
    EXPECT_STREQ(a.expo_klasse[0], "XX");
    EXPECT_DOUBLE_EQ(a.zusatz_cot_theta, 0.0);
}
