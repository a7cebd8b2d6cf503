/* Part flags of the concrete block: which rows of its edit area and which
   lines of its printouts the running program uses, from the program filter
   or, without one, from the program's number. */
#include "annex/nad_ec2_area.h"

#include "annex/nad_filter.h"

// The one global set of flags. Set_Parts_EC2 first clears all 33 flags named in ec2_flag, then
// sets them again, so the flags show only the result of the last call.
EC2_PARTS EC2_Parts;

// The flags in the filter's part order.
static int *ec2_flag(int i)
{
    // Pointers to members, with index i equal to the filter's part number i: 30 is Hochbau, 31
    // Betonbruecke and 32 Imperfektion. The loops in Set_Parts_EC2 hard-code 33, so adding a flag
    // means growing this array and those loops together.
    static int EC2_PARTS::*const FLAG[33] = {
        &EC2_PARTS::Teilsicherheitsbeiwerte,
        &EC2_PARTS::Teilsicherheitsbeiwerte_spec_Bemsit,
        &EC2_PARTS::Betondruckfestigkeit,
        &EC2_PARTS::Betonzugfestigkeit,
        &EC2_PARTS::Betondruckzugfesigkeit_Leichtbeton,
        &EC2_PARTS::Betondruckzugfestigkeit_unbewehrt,
        &EC2_PARTS::Mindestbetondeckung,
        &EC2_PARTS::Umlagerung,
        &EC2_PARTS::Schlankheit_Einzeldruckglieder,
        &EC2_PARTS::Knicksicherheit_EModul,
        &EC2_PARTS::Querkraftbemessung,
        &EC2_PARTS::Torsionsbemessung,
        &EC2_PARTS::Torsionsbemessung_Leichtbeton,
        &EC2_PARTS::Querkraftbemessung_unbewehrt,
        &EC2_PARTS::Querkraftbemessung_Leichtbeton,
        &EC2_PARTS::Querkraftbemessung_Balkensteg_und_Gurt,
        &EC2_PARTS::Querkraftbemessung_Fuge,
        &EC2_PARTS::Nachweis_Ermuedung,
        &EC2_PARTS::Nachweis_Rissbreite,
        &EC2_PARTS::Nachweis_Verformungen,
        &EC2_PARTS::Stababstaende,
        &EC2_PARTS::Mindestbewehrung_Balken,
        &EC2_PARTS::Mindeststuetzmomente,
        &EC2_PARTS::Mindestanteil_Feldbewehrung,
        &EC2_PARTS::Mindestbewehrung_Querkraft,
        &EC2_PARTS::Mindestbewehrung_Stuetze,
        &EC2_PARTS::Mindestbewehrung_Waende,
        &EC2_PARTS::Brandbemessung,
        &EC2_PARTS::Brandbemessung_Stuetze,
        &EC2_PARTS::Brandbemessung_Balken,
        &EC2_PARTS::Hochbau,
        &EC2_PARTS::Betonbruecke,
        &EC2_PARTS::Imperfektion,
    };
    // There is no bounds check, so i must lie in 0..32. The result points into the global
    // EC2_Parts.
    return &(EC2_Parts.*FLAG[i]);
}

void Set_Parts_EC2(void)
{
    for (int i = 0; i < 33; i++)
        *ec2_flag(i) = 0;
    // With a filter, flag i simply takes part i of the filter. If neither building nor bridge is
    // chosen, the building rows are switched on so that one of the two is always set.
    if (ShowPartMethod()) {
        for (int i = 0; i < 33; i++)
            *ec2_flag(i) = ShowPart(2, i) != 0;
        if (!EC2_Parts.Hochbau && !EC2_Parts.Betonbruecke)
            EC2_Parts.Hochbau = 1;
        return;
    }
    // Further flags of the programs that use concrete (lists end with -1;
    // a range a .. b is written a, -2, b).
    static const struct {
        // Two single program numbers, not a range: {33, 84} matches program 33 or 84 and nothing
        // in between.
        int program[2];
        int flags[24];
        int building; // 0: a bridge program, the building rows go
    } PROGRAMME[] = {
        {{58, 58}, {3, 4, 6, 10, 14, 18, 21, 24, -1}, 1},
        {{56, 56}, {1, 3, 4, 10, 14, 18, 24, 26, -1}, 1},
        {{50, 54}, {1, 3, 4, 5, 10, -2, 18, 21, 24, -2, 29, 31, -1}, 1},
        {{32, 32}, {1, 3, 4, 6, 7, 10, 14, 16, -2, 24, 27, 29, -1}, 1},
        {{94, 94}, {1, 3, 4, 8, 18, 25, 26, -1}, 1},
        {{33, 84}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, -1}, 1},
        {{220, 220}, {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, -1}, 1},
        {{121, 121}, {1, 3, 4, 10, 14, 17, 18, 21, 24, -1}, 1},
        {{242, 242}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, -1}, 1},
        {{103, 103}, {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, -1}, 1},
        {{104, 104}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, -1}, 1},
        {{105, 105}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, -1}, 1},
        {{114, 114}, {1, 3, 10, 11, 17, 18, 21, 24, 31, -1}, 0},
        {{115, 115}, {1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31, -1}, 0},
    };
    // Building, compressive strength and partial factors are on for every program; the table only
    // adds to this base.
    int p = Wer_soll_ich_sein();
    EC2_Parts.Hochbau = 1;
    EC2_Parts.Betondruckfestigkeit = 1;
    EC2_Parts.Teilsicherheitsbeiwerte = 1;
    EC2_Parts.Betonbruecke = 0;
    // Every matching entry is applied, not only the first one.
    for (const auto &e : PROGRAMME) {
        if (p != e.program[0] && p != e.program[1])
            continue;
        for (const int *f = e.flags; *f != -1; f++) {
            // Example for {50, 54}: at 10 the next value is -2, so flags 10..18 are set; f += 2
            // lands on 18 and the loop's f++ goes on to 21. The whole list sets 1, 3, 4, 5, 10–18,
            // 21–29 and 31.
            if (f[1] == -2) {
                for (int i = f[0]; i <= f[2]; i++)
                    *ec2_flag(i) = 1;
                f += 2;
            } else {
                *ec2_flag(*f) = 1;
            }
        }
        // The bridge programs 114 and 115 also set flag 31, Betonbruecke, so this leaves the
        // bridge rows on and the building rows off.
        if (!e.building)
            EC2_Parts.Hochbau = 0;
    }
    // This comes after the table and switches on every flag, building and bridge alike.
    if (ALL_PROGS)
        for (int i = 0; i < 33; i++)
            *ec2_flag(i) = 1;
}
