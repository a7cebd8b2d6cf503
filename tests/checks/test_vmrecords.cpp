// The fastener design records and the code lists of one design.
#include <gtest/gtest.h>

#include <cstddef>

#include "checks/verbindungsmittel.h"

namespace {

// Restores the program-wide lists after a test.
struct ListenSichern {
    struct HOLZ_VERBINDUNGSMITTEL_MESSAGES alt = HOLZ_VERBINDUNGSMITTEL_MESSAGES;
    ~ListenSichern()
    {
        HOLZ_VERBINDUNGSMITTEL_MESSAGES = alt;
        VM_Meldung_Reset();
    }
};

} // namespace

TEST(VmRecords, FieldsKeepTheirOrder)
{
    // Callers and stored copies rely on the order of the record fields.
    EXPECT_LT(offsetof(Parameter_Verbindungsmittel, typ), offsetof(Parameter_Verbindungsmittel, index_d));
    EXPECT_LT(offsetof(Parameter_Verbindungsmittel, lochspiel), offsetof(Parameter_Verbindungsmittel, d));
    EXPECT_LT(offsetof(Parameter_Verbindungsmittel, d_bolzen), offsetof(Parameter_Verbindungsmittel, n_scherfugen));
    EXPECT_LT(offsetof(Parameter_Verbindungsmittel, n_ef_gruppe), offsetof(Parameter_Verbindungsmittel, eta_assy));
    EXPECT_LT(offsetof(Parameter_Verbindungsmittel, eta_spax), offsetof(Parameter_Verbindungsmittel, matfrei));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, FvRd), offsetof(Erg_Verbindungsmittel, fheadk));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, Raxk_EC), offsetof(Erg_Verbindungsmittel, Raxk));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, dRk), offsetof(Erg_Verbindungsmittel, faxk));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, kmod2), offsetof(Erg_Verbindungsmittel, fall_d));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, a4c_2), offsetof(Erg_Verbindungsmittel, av_min));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, Kser), offsetof(Erg_Verbindungsmittel, kappa_c));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, knick_d), offsetof(Erg_Verbindungsmittel, blech_fall));
    EXPECT_LT(offsetof(Erg_Verbindungsmittel, Rbd_alu), offsetof(Erg_Verbindungsmittel, meldung));
}

TEST(VmRecords, ListsSayWhenFullAndKeepTheirCount)
{
    ListenSichern sichern;
    VM_Meldung_Reset();
    for (int i = 0; i < VM_MELDUNGEN_MAX; ++i)
        ASSERT_EQ(VM_Meldung_Fehler(1000 + i), 0);
    // The 501st code is refused, the count stays at 500 and the loss is counted.
    EXPECT_EQ(VM_Meldung_Fehler(8), -1);
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_fehler, 500);
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.fehler[499], 1499);
    EXPECT_EQ(VM_Meldung_Verloren(), 1);
    // The second list is independent.
    EXPECT_EQ(VM_Meldung_Hinweis(84), 0);
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_hinweise, 1);
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.hinweise[0], 84);

    // A new design starts both counts at 0; older entries stay behind them.
    VM_Meldung_Reset();
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_fehler, 0);
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.n_hinweise, 0);
    EXPECT_EQ(VM_Meldung_Verloren(), 0);
    EXPECT_EQ(HOLZ_VERBINDUNGSMITTEL_MESSAGES.fehler[0], 1000);
}
