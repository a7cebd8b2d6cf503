// Fastener and material texts byte for byte (code page 850, the Qt twin in
// ISO 8859-1), under both rule sets, and the approvals of the screws.
#include "materials/holztexte.h"
#include "materials/vmtexte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "regelwerk.h"

using testregel::DIN;
using testregel::EC_EMPFOHLEN;
using testregel::Regelwerk;

// Form 0 must give the specific name from SPEZIFISCH[typ + 2] for typ -2..46. Any other form (1,
// -1, 7) gives the general name where one exists and otherwise falls back to the specific one.
TEST(VmTexte, EveryCodeHasItsSpecificAndGeneralName)
{
    static const char *const SPEZIFISCH[49] = {
        "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer",
        "Schraube 1A", "Schraube 1B", "Schraube 1C", "Schraube 2A", "Schraube 2B",
        "Schraube 2C", "Schraube 3A", "Schraube 3B", "Schraube 3C",
        "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
        "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfr\x84st.kopf",
        "Sondernagel 1A", "Sondernagel 1B", "Sondernagel 1C", "Sondernagel 2A", "Sondernagel 2B",
        "Sondernagel 2C", "Sondernagel 3A", "Sondernagel 3B", "Sondernagel 3C",
        "Ringd\x81" "bel A1", "Scheibend\x81" "bel C1", "Scheibend\x81" "bel C5",
        "Scheibend\x81" "bel C10", "Stabd\x81" "bel", "Bolzen", "Scheibend\x81" "bel B1",
        "Scheibend\x81" "bel C2", "Scheibend\x81" "bel C11",
        "Sondernagel 1D", "Sondernagel 1E", "Sondernagel 1F", "Sondernagel 2D", "Sondernagel 2E",
        "Sondernagel 2F", "Sondernagel 3D", "Sondernagel 3E", "Sondernagel 3F",
        "ASSY benutzerdefiniert", "SPAX benutzerdefiniert", "Simpson CNA", "Simpson CSA",
    };
    // The general name: wood screws 2..10, special nails 16..24 and 34..42, and six paired dowel
    // names. An empty result means the code has none.
    auto allgemein = [](int typ) -> std::string {
        if (typ >= 2 && typ <= 10)
            return "Holzschraube";
        if ((typ >= 16 && typ <= 24) || (typ >= 34 && typ <= 42))
            return "Sondernagel";
        switch (typ) {
        case 25: return "Ringd\x81" "bel A1/B1";
        case 26: return "Scheibend\x81" "bel C1/C2";
        case 28: return "Scheibend\x81" "bel C10/C11";
        case 31: return "Scheibend\x81" "bel B1/A1";
        case 32: return "Scheibend\x81" "bel C2/C1";
        case 33: return "Scheibend\x81" "bel C11/C10";
        default: return "";
        }
    };
    for (int typ = -2; typ <= 46; ++typ) {
        const std::string s = SPEZIFISCH[typ + 2];
        EXPECT_EQ(Give_Verbindungsmittel_NameString(typ, 0), s) << typ;
        std::string a = allgemein(typ);
        for (int form : {1, -1, 7})
            EXPECT_EQ(Give_Verbindungsmittel_NameString(typ, form), a.empty() ? s : a) << typ;
    }
    // Codes outside -2..46 give the same text for both forms.
    for (int typ : {-3, 47, 1000})
        for (int form : {0, 1})
            EXPECT_STREQ(Give_Verbindungsmittel_NameString(typ, form), "nicht definiert");
}

// Pointers from earlier calls must still show their text after later calls with other codes and
// with the other form of the same code. Each code/form therefore needs its own storage rather than
// a shared buffer.
TEST(VmTexte, KeptPointersStayValid)
{
    // Callers keep the texts of several codes side by side.
    char *a14 = Give_Verbindungsmittel_NameString(14, 0);
    char *a19 = Give_Verbindungsmittel_NameString(19, 1);
    char *s2 = Give_Verbindungsmittel_NameString(2, 1);
    Give_Verbindungsmittel_NameString(43, 0);
    Give_Verbindungsmittel_NameString(34, 1);
    Give_Verbindungsmittel_NameString(2, 0); // the other form of the same code
    EXPECT_STREQ(a14, "ASSY-plus VG Zylinderkopf");
    EXPECT_STREQ(a19, "Sondernagel");
    EXPECT_STREQ(s2, "Holzschraube");
    // Different codes must also come back at different addresses.
    EXPECT_NE(Give_Verbindungsmittel_NameString(14, 0), Give_Verbindungsmittel_NameString(43, 0));
    EXPECT_NE(Give_Verbindungsmittel_NameString(19, 0), Give_Verbindungsmittel_NameString(34, 0));
}

// The Qt variant takes the same codes and forms and returns the same texts, but its non-ASCII
// letters use different bytes. Texts that are plain ASCII, such as "Holzschraube" and "nicht
// definiert", are identical.
TEST(VmTexte, QtTwinInLatin1)
{
    EXPECT_STREQ(Give_Verbindungsmittel_NameString_Qt(25, 0), "Ringd\xFC" "bel A1");
    EXPECT_STREQ(Give_Verbindungsmittel_NameString_Qt(28, 0), "Scheibend\xFC" "bel C10");
    EXPECT_STREQ(Give_Verbindungsmittel_NameString_Qt(28, 1), "Scheibend\xFC" "bel C10/C11");
    EXPECT_STREQ(Give_Verbindungsmittel_NameString_Qt(15, 0), "ASSY-plus VG Senkfr\xE4st.kopf");
    EXPECT_STREQ(Give_Verbindungsmittel_NameString_Qt(5, 1), "Holzschraube");
    EXPECT_STREQ(Give_Verbindungsmittel_NameString_Qt(99, 0), "nicht definiert");
    // The code page 850 texts stay as they were.
    EXPECT_STREQ(Give_Verbindungsmittel_NameString(25, 0), "Ringd\x81" "bel A1");
    // Different codes must have separate storage in the Qt variant too.
    EXPECT_NE(Give_Verbindungsmittel_NameString_Qt(26, 0), Give_Verbindungsmittel_NameString_Qt(27, 0));
}

// An approval comes back with its leading ", " ready to append. Codes 13 to 15 name different
// approvals per rule set, and 45 and 46 have one only under EC. Every other code gives an empty
// string rather than null, since EXPECT_STREQ would fail on null.
TEST(VmTexte, ApprovalsByRuleSet)
{
    struct Fall {
        int typ;
        const char *ec5, *din;
    } const faelle[] = {
        {11, ", ABZ-9.1-449", ", ABZ-9.1-449"}, {12, ", ABZ-9.1-449", ", ABZ-9.1-449"},
        {13, ", ETA-12/0114", ", ABZ-9.1-519"}, {14, ", ETA-11/0190", ", Z-9.1-614"},
        {15, ", ETA-11/0190", ", Z-9.1-614"},   {45, ", ETA-04/0013", ""},
        {46, ", ETA-04/0013", ""},              {43, "", ""},
        {44, "", ""},                           {0, "", ""},
        {-2, "", ""},                           {99, "", ""},
    };
    for (const Fall &f : faelle) {
        {
            Regelwerk r(EC_EMPFOHLEN);
            EXPECT_STREQ(Give_Verbindungsmittel_ZulassungString(f.typ), f.ec5) << f.typ;
        }
        Regelwerk r(DIN);
        EXPECT_STREQ(Give_Verbindungsmittel_ZulassungString(f.typ), f.din) << f.typ;
    }
}

// A full name is the material word, a space and the grade text. On an out-of-range grade the bare
// word comes back: without a trailing space for some codes (Nadelvollholz, OSB, Brettschichtholz
// EC) and with one for others (Gipskarton, Kerto-S, Stahlblech). Hardwood grade 6 under DIN falls
// back too, as D60 is missing from its table.
TEST(HolzTexte, FullNames)
{
    struct Fall {
        int typ, guete;
        const char *ec5, *din;
    } const faelle[] = {
        {0, 5, "Nadelvollholz C24", "Nadelvollholz C24"},
        {0, 11, "Nadelvollholz C50", "Nadelvollholz C50"},
        {0, 12, "Nadelvollholz", "Nadelvollholz"},
        {0, -1, "Nadelvollholz", "Nadelvollholz"},
        {1, 6, "Laubholz D60", "Laubholz"},
        {1, 0, "Laubholz D18", "Laubholz D30"},
        {2, 13, "Brettschichtholz EC GL32c", "Brettschichtholz EC GL32c"},
        {2, 14, "Brettschichtholz EC", "Brettschichtholz EC"},
        {3, 0, "Brettschichtholz DIN GL24h (BS11)", "Brettschichtholz DIN GL24h (BS11)"},
        {4, 1, "OSB 3", "OSB 3"},
        {4, -1, "OSB", "OSB"},
        {4, 3, "OSB", "OSB"},
        {5, 2, "Gipskarton GKBi", "Gipskarton GKBi"},
        {5, -1, "Gipskarton ", "Gipskarton "},
        {6, 5, "Sperrholz F60/10", "Sperrholz F60/10"},
        {7, 0, "Spanplatte Typ P4", "Spanplatte Typ P4"},
        {8, 1, "Faserplatte Mittelhart", "Faserplatte Mittelhart"},
        {9, 1, "Fermacell 12,5 mm", "Fermacell 12,5 mm"},
        {10, 0, "Kerto-S 21-75 mm", "Kerto-S 21-75 mm"},
        {10, 1, "Kerto-S ", "Kerto-S "},
        {11, 1, "Kerto-Q 27-69 mm", "Kerto-Q 27-69 mm"},
        {12, 0, "Stahlblech S235 (St37)", "Stahlblech S235 (St37)"},
        {12, 2, "Stahlblech S355 (St52)", "Stahlblech S355 (St52)"},
        {12, -1, "Stahlblech ", "Stahlblech "},
        {13, 0, "nicht definiertes Material", "nicht definiertes Material"},
        {14, 3, "frei ", "frei "},
        {15, 0, "ohne", "ohne"},
        {16, 0, "Aluminiumblech 3004 H14", "Aluminiumblech 3004 H14"},
        {16, -1, "Aluminiumblech ", "Aluminiumblech "},
        {17, 0, "Baubuche GL75 GL75 flachkant", "Baubuche GL75 GL75 flachkant"},
        {17, 2, "Baubuche GL75", "Baubuche GL75"},
        {18, 2, "Baubuche Q 40 mm", "Baubuche Q 40 mm"},
        {19, 1, "Steico LVL X t\xF3" "24", "Steico LVL X t\xF3" "24"},
        {-11, 2, "Steico GLVL X t\xF2" "27", "Steico GLVL X t\xF2" "27"},
        {-12, 0, "Steico Wall SW LVL,HB 45/160", "Steico Wall SW LVL,HB 45/160"},
        {-12, 8, "Steico Wall ", "Steico Wall "},
        {-13, 17, "Steico Joist SJ LVL,HB 90/400", "Steico Joist SJ LVL,HB 90/400"},
        {-10, 0, "nicht definiertes Material", "nicht definiertes Material"},
        {-999, 0, "nicht definiertes Material", "nicht definiertes Material"},
    };
    for (const Fall &f : faelle) {
        {
            Regelwerk r(EC_EMPFOHLEN);
            EXPECT_STREQ(Give_Holz_NameString(f.typ, f.guete), f.ec5) << f.typ << "/" << f.guete;
        }
        Regelwerk r(DIN);
        EXPECT_STREQ(Give_Holz_NameString(f.typ, f.guete), f.din) << f.typ << "/" << f.guete;
    }
}

// With a record, code 14 or -999 in either argument gives the record's name with trailing spaces
// dropped plus " (benutzerdefiniert)". Built-in codes ignore the record, and code 14 without a
// record gives null.
TEST(HolzTexte, UserDefinedMaterial)
{
    Regelwerk r(DIN);
    MATFREI_DATA m;
    memset(&m, 0, sizeof m);
    // The trailing spaces are there to check that they are trimmed from the result.
    snprintf(m.name, sizeof m.name, "Lehmplatte   ");
    EXPECT_STREQ(Give_Holz_NameString2(14, 0, &m), "Lehmplatte (benutzerdefiniert)");
    EXPECT_STREQ(Give_Holz_NameString2(-999, 3, &m), "Lehmplatte (benutzerdefiniert)");
    EXPECT_STREQ(Give_Holz_NameString2(4, -999, &m), "Lehmplatte (benutzerdefiniert)");
    EXPECT_EQ(Give_Holz_NameString2(14, 0, nullptr), nullptr);
    EXPECT_STREQ(Give_Holz_NameString2(0, 5, &m), "Nadelvollholz C24");
    EXPECT_STREQ(Give_Holz_NameString2(0, 5, nullptr), "Nadelvollholz C24");
    // A name that fills the whole field without its terminating zero.
    memset(m.name, 'x', sizeof m.name);
    EXPECT_EQ(std::string(Give_Holz_NameString2(14, 0, &m)),
              std::string(99, 'x') + " (benutzerdefiniert)");
}

// Grade text alone, checked only under EC_EMPFOHLEN. Out-of-range grades give an empty string.
// Codes 13, 16, -12 and -13 give "nicht definiertes Material" whatever the grade, and steel grades
// 5 and 7 still map to steel names.
TEST(HolzTexte, GradeNamesAlone)
{
    struct Fall {
        int typ, guete;
        const char *text;
    } const faelle[] = {
        {0, 5, "C24"},       {1, 7, "D70"},       {2, 0, "GL20h"},     {3, 7, "GL36c (BS18)"},
        {17, 1, "GL75 hochkant"},                 {4, 2, "OSB 4"},     {8, 0, "Hart"},
        {11, 0, "21-24 mm"}, {18, 0, "S 40 mm"},  {19, 0, "R"},        {-11, 0, "R"},
        {12, 7, "S355 (St52)"}, {12, 5, "S235 (St37)"},     {14, 2, "frei "},    {15, 0, "--- "},
        {16, 0, "nicht definiertes Material"},    {-12, 0, "nicht definiertes Material"},
        {-13, 0, "nicht definiertes Material"},   {13, 0, "nicht definiertes Material"},
        {0, 12, ""},         {4, 9, ""},          {19, -1, ""},
    };
    Regelwerk r(EC_EMPFOHLEN);
    for (const Fall &f : faelle)
        EXPECT_STREQ(Give_Holz_GueteString(f.typ, f.guete), f.text) << f.typ << "/" << f.guete;
}
