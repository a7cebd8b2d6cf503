/* Printout of the concrete parameters of the active set: the heading, the
   clause table of EN 1992-1-1, the fire table of EN 1992-1-2 and the
   clause table of EN 1992-2, each with the lines its part flags call for;
   a value the annex gives as a function is printed as that function. */
#include "annex/nad_oli.h"

#include "annex/nad_ec2_area.h"
#include "annex/nad_set.h"
#include "platform/velkgrft.h"

// Short name for the global part flags. They hold what the last Set_Parts_EC2 call set, so each
// public writer below calls it before it reads P.
#define P EC2_Parts

// The start of a line whose value may be a function (mode 2).
static void wahl(FILE *file, int modus, const char *funktion, const char *wert, double value)
{
    // Mode 2 selects the function format and any other mode the plain value format. Both receive
    // the same single double. The caller then finishes the line with its own text through fputs,
    // so this call writes only the start of a line.
    NAD_Oli_Printf(file, modus == 2 ? funktion : wert, value);
}

// Partial safety factors of EN 1992-1-1. SITUATION is indexed in step with gamma_c and gamma_s, so
// both arrays need at least four entries.
static void teilsicherheit(FILE *file, const EC2_PARAMS *b)
{
    static const char *const SITUATION[4] = {"ständige und vorübergehende Bemessungssituation",
                                             "Bemessungssituation für Ermüdung", "Bemessungssituation für Erdbeben",
                                             "außergewöhnliche Bemessungssituation"};
    // Clause heading on a line of its own. The factor rows follow it, indented under the value
    // column.
    fputs(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n", file);
    // Only under building parts. Row 0, the persistent and transient situation, is always printed.
    // Rows 1 to 3 (fatigue, earthquake, accidental) appear only when the special-situation flag is
    // also set.
    if (P.Hochbau)
        for (int i = 0; i < 4; i++)
            if (i == 0 || P.Teilsicherheitsbeiwerte_spec_Bemsit)
                NAD_Oli_Printf(file, "              \xC0\xCE\\" "c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        %s\n",
                               b->gamma_c[i], b->gamma_s[i], SITUATION[i]);
    // The serviceability pair is printed whenever this function runs, with or without the building
    // flag.
    NAD_Oli_Printf(file,
                   " 2.4.2.4(2)   \xC0\xCE\\" "c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        Grenzzustand der "
                   "Gebrauchstauglichkeit\n",
                   b->gamma_c_GZG, b->gamma_s_GZG);
    // Scatter of the prestressing force belongs to the bridge part. It gives two sup/inf pairs:
    // one for immediate or unbonded prestressing and one for subsequent bonding.
    if (P.Betonbruecke) {
        fputs(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n", file);
        NAD_Oli_Printf(file,
                       "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Sofortiger oder ohne Verbund\n",
                       b->P_sup_sofort, b->P_inf_sofort);
        NAD_Oli_Printf(file, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    Nachträglicher Verbund\n",
                       b->P_sup_nachtr, b->P_inf_nachtr);
    }
}

// Minimum cover table: one row per exposure class, with the durability minimum and the additive
// safety element, both in cm.
static void deckung(FILE *file, const EC2_PARAMS *b)
{
    fputs(" 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  \xA3" "c\xCE\\" "dur,\xC0\xCEr    Mindestbetondeckung in Abhängigkeit "
          "von der\n",
          file);
    // Twelve exposure class rows. Rows 0 and 1 carry the clause numbers and the description text.
    // Rows 2 to 11 leave the description column empty.
    for (int i = 0; i < 12; i++) {
        // A class name fills its slot at most; an unterminated one is cut there.
        const int n = (int)sizeof b->expo_klasse[i];
        // The precision n caps the name at its slot size, and width 5 pads a shorter name. A
        // three-character class name in a wider slot prints as three characters and two spaces.
        if (i == 0)
            NAD_Oli_Printf(file, "              %5.*s      %-5.2lf     %-5.2lf    Expositionsklasse C\xCE\\min,dur\xCEr [cm]\n",
                           n, b->expo_klasse[i], b->c_min_dur[i], b->dc_dur_gamma[i]);
        else if (i == 1)
            NAD_Oli_Printf(file,
                           " 4.4.1.2(6)   %5.*s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives "
                           "Sicherheitselement \xA3" "c\xCE\\" "dur,\xC0\xCEr [cm]\n",
                           n, b->expo_klasse[i], b->c_min_dur[i], b->dc_dur_gamma[i]);
        else
            NAD_Oli_Printf(file, "              %5.*s      %-5.2lf     %-5.2lf    \n", n, b->expo_klasse[i],
                           b->c_min_dur[i], b->dc_dur_gamma[i]);
    }
    // Cover reduction for stainless steel, a single value in cm after the table rows.
    NAD_Oli_Printf(file,
                   " 4.4.1.2(7)   \xA3" "c\xCE\\" "dur,st\xCEr  = %-5.2lf             Mindestbetondeckung: Verwendung von "
                   "rostfreiem Stahl [cm]\n",
                   b->dc_dur_st);
    NAD_Oli_Printf(file,
                   " 4.4.1.2(8)   \xA3" "c\xCE\\" "dur,add\xCEr = %-5.2lf             Mindestbetondeckung: Beton mit "
                   "zusätzlichem Schutz [cm]\n",
                   b->dc_dur_add);
    // Allowance for deviation, added to the minimum cover. Like the two lines before it, this
    // prints unconditionally once the cover part is on.
    NAD_Oli_Printf(file,
                   " 4.4.1.3(1)P  \xA3" "c\xCE\\" "dev\xCEr     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                   b->dc_dev);
}

// Redistribution factors k1 to k6. Only k2 and k4 can be printed as functions, through their own
// mode flags.
static void umlagerung(FILE *file, const EC2_PARAMS *b)
{
    // The description starts on the k1 line and ends after k2, so the k2 call has no text of its
    // own after the value.
    NAD_Oli_Printf(file, " 5.5(4)       k\xCE\\" "1\xCEr = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des "
                         "erlaubten\n",
                   b->k1_umlag);
    wahl(file, b->modus_k2, "              k\xCE\\" "2\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\" "cu2\xCEr)   ",
         "              k\xCE\\" "2\xCEr = %-5.2lf                    ", b->k2_umlag);
    fputs("            Umlagerungsverhältnisses\n", file);
    NAD_Oli_Printf(file, "              k\xCE\\" "3\xCEr = %-5.2lf                                \n", b->k3_umlag);
    wahl(file, b->modus_k4, "              k\xCE\\" "4\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\" "cu2\xCEr)   ",
         "              k\xCE\\" "4\xCEr = %-5.2lf                    ", b->k4_umlag);
    // The description ended after k2, so the k4 line is closed with blanks and a newline only.
    fputs("            \n", file);
    NAD_Oli_Printf(file, "              k\xCE\\" "5\xCEr = %-5.2lf                                \n", b->k5_umlag);
    NAD_Oli_Printf(file, "              k\xCE\\" "6\xCEr = %-5.2lf                                \n", b->k6_umlag);
}

// Shear without shear reinforcement for buildings. C_Rd_c is printed as a number over the partial
// factor symbol, not as a computed quotient.
static void querkraft_ohne(FILE *file, const EC2_PARAMS *b)
{
    NAD_Oli_Printf(file,
                   " 6.2.2(1)     C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\" "c\xCEr            Beiwerte zur Ermittlung des "
                   "Querkraftwiderstandes\n",
                   b->C_Rd_c);
    // v_min uses %6.4lf in function mode, since the factor in front of the formula needs four
    // decimals. Plain mode uses %-5.3lf. The newline follows separately because this line has no
    // description.
    wahl(file, b->modus_v_min,
         "              \xC7\xCE\\min\xCEr = %6.4lf/\xC0\xCE\\" "c\xCEr k\xCE/3/2\xCEr f\xCE\\" "ck\xCEr\xCE/1/2\xCEr  ",
         "              \xC7\xCE\\min\xCEr = %-5.3lf                  ", b->v_min);
    fputs("\n", file);
    NAD_Oli_Printf(file, "              k\xCE\\" "1\xCEr = %-5.2lf                    \n", b->k1_querkraft);
}

static void querkraft_mit(FILE *file, const EC2_PARAMS *b)
{
    // Lower and upper bounds of the strut inclination, printed as cotangents on two lines.
    NAD_Oli_Printf(file, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                   b->cot_theta_min);
    NAD_Oli_Printf(file, "              max cot \xB0 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                   b->cot_theta_max);
    NAD_Oli_Printf(file,
                   " 6.2.3(3)     \xE0\xCE\\" "cw\xCEr = %-5.2lf                   Beiwert zur Berücksichtigung des "
                   "Spannungszustands im Druckgurt\n",
                   b->alpha_cw);
    // nu_1 has its own mode flag, separate from the nu_V flag used for clause 6.2.2(6).
    wahl(file, b->modus_nu_1, "              \xC7\xCE\\" "1\xCEr = %-5.3lf(1 - f\xCE\\" "ck\xCEr/250)       ",
         "              \xC7\xCE\\" "1\xCEr = %-5.3lf                    ", b->nu_1);
    fputs("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n", file);
}

// Joint roughness: four rows of c, mu and nu. The joint's name from the block is followed by the
// suffix "e Fugen", which forms the adjective in the row text.
static void fugen(FILE *file, const EC2_PARAMS *b)
{
    for (int i = 0; i < 4; i++) {
        // Bounds the name at its slot size, so a name that fills its slot with no terminator stops
        // at the slot end.
        const int n = (int)sizeof b->fugen_name[i];
        // Only the first row carries the clause number and the description lead-in. The other rows
        // are indented to the same columns.
        if (i == 0)
            NAD_Oli_Printf(file,
                           " 6.2.5(1)     c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für "
                           "%.*se Fugen\n",
                           b->fuge_c[i], b->fuge_mu[i], b->fuge_nu[i], n, b->fugen_name[i]);
        else
            NAD_Oli_Printf(file, "              c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf         %.*se Fugen\n",
                           b->fuge_c[i], b->fuge_mu[i], b->fuge_nu[i], n, b->fugen_name[i]);
    }
}

// Slenderness factor K for five static systems, in the fixed order Einfeld, Endfeld, Mittelfeld,
// Flachdecke, Kragträger. K_schlankheit needs five entries in that order.
static void schlankheit_k(FILE *file, const EC2_PARAMS *b)
{
    static const char *const SYSTEM[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
    // %-11.11s pads or cuts the system name to exactly 11 characters. "Mittelfeld" (10 characters)
    // gets one trailing space, so all five values line up.
    NAD_Oli_Printf(file,
                   " 7.4.2(2)     K\xCE\\%-11.11s\xCEr = %-5.2lf          Verformungen ohne direkte Berechnung "
                   "(Biegeschlankheit):\n",
                   SYSTEM[0], b->K_schlankheit[0]);
    NAD_Oli_Printf(file,
                   "              K\xCE\\%-11.11s\xCEr = %-5.2lf          Beiwert zur Berücksichtigung des statischen "
                   "Systems\n",
                   SYSTEM[1], b->K_schlankheit[1]);
    // Systems 2 to 4 have no description text. The two text lines above already describe the whole
    // group.
    for (int i = 2; i < 5; i++)
        NAD_Oli_Printf(file, "              K\xCE\\%-11.11s\xCEr = %-5.2lf\n", SYSTEM[i], b->K_schlankheit[i]);
}

// Minimum reinforcement of columns: the value or the function of N_Ed, the
// lower bound as a part of the concrete area when there is one.
static void stuetze(FILE *file, int modus, double nEd, double ac)
{
    // Function mode prints nEd as the factor of N_Ed over the design yield strength. Plain mode
    // prints it as an area in cm².
    wahl(file, modus, " 9.5.2(2)     A\xCE\\s,min\xCEr = %5.3lf N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr",
         " 9.5.2(2)     A\xCE\\s,min\xCEr = %-5.2lf        ", nEd);
    // An area share at or below 0.0001, including zero, counts as no lower bound. With a bound,
    // the line is broken and the bound gets an indented line of its own. The description then
    // follows the bound instead of the As,min value. A share of 0.003 prints as 0.003 before the
    // concrete area symbol.
    if (ac > 0.0001) {
        fputs("\n", file);
        NAD_Oli_Printf(file, "                     \xF2 %-5.3lf A\xCE\\" "c\xCEr     ", ac);
    }
    fputs("        Mindestbewehrung für Stützen [cm²]\n", file);
}

// Lightweight concrete shear for EN 1992-1-1 section 11. The structure matches querkraft_ohne,
// with v_l_min and nu_l_V on their own mode flags.
static void leichtbeton(FILE *file, const EC2_PARAMS *b)
{
    NAD_Oli_Printf(file,
                   " 11.6.1(1)    C\xCE\\lRd,c\xCEr = %4.2lf / \xC0\xCE\\" "c\xCEr            Leichtbeton: Beiwerte zur "
                   "Ermittlung des Querkraftwiderstandes\n",
                   b->C_lRd_c);
    // As with v_min, function mode uses four decimals for the factor in front of the formula. The
    // line is closed with blanks and a newline.
    wahl(file, b->modus_v_l_min,
         "              \xC7\xCE\\l,min\xCEr = %6.4lf k\xCE/3/2\xCEr f\xCE\\lck\xCEr\xCE/1/2\xCEr  ",
         "              \xC7\xCE\\l,min\xCEr = %-5.3lf                ", b->v_l_min);
    fputs("             \n", file);
    NAD_Oli_Printf(file, "              k\xCE\\l1\xCEr = %4.2lf                                 \n", b->k_l1);
    // modus_nu_l also controls the torsion line for lightweight concrete further down, so both
    // nu_l values always print in the same form.
    wahl(file, b->modus_nu_l, " 11.6.1(2)    \xC7\xCE\\l\xCEr = %5.3lf \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250)  ",
         " 11.6.1(2)    \xC7\xCE\\l\xCEr = %-5.3lf \xC1\xCE\\" "1\xCEr                 ", b->nu_l_V);
    fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n", file);
}

// Table of EN 1992-1-1 values. With no active block or no file it returns before writing anything,
// including the end marker.
void Write_NAD_EC2_1_Params_to_Oli(FILE *file)
{
    const EC2_PARAMS *b = Inquire_ActivNadEC2Params();
    if (!b || !file)
        return;
    // Refreshes the part flags. This function can be called on its own, not only through
    // Write_NAD_EC2_Params_to_Oli.
    Set_Parts_EC2();
    NAD_Oli_Norm(file, 4, 1);
    NAD_Oli_TableHead(file);
    if (P.Teilsicherheitsbeiwerte)
        teilsicherheit(file, b);
    // The EN 1992-1-1 alpha_cc and alpha_ct apply only with building parts. The bridge table
    // prints its own alpha values under the same flags.
    if (P.Betondruckfestigkeit && P.Hochbau)
        NAD_Oli_Printf(file,
                       " 3.1.6(1)P    \xE0\xCE\\" "cc\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
                       "Betondruckfestigkeit\n",
                       b->alpha_cc);
    if (P.Betonzugfestigkeit && P.Hochbau)
        NAD_Oli_Printf(file,
                       " 3.1.6(2)P    \xE0\xCE\\" "ct\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
                       "Betonzugfestigkeit\n",
                       b->alpha_ct);
    if (P.Mindestbetondeckung)
        deckung(file, b);
    // theta_0 is stored as its denominator and printed as 1 over it with no decimals. A stored 200
    // prints as 1/200.
    if (P.Imperfektion)
        NAD_Oli_Printf(file, " 5.2(6)       \xB0\xCE\\" "0\xCEr = 1/%-5.0lf                  Imperfektion: Grundwert der "
                             "Schiefstellung\n",
                       b->theta_0_nenner);
    if (P.Umlagerung)
        umlagerung(file, b);
    // In mode 2 the format has no conversion. Only a reference to the German annex is printed, and
    // lambda_lim is passed but not shown.
    if (P.Schlankheit_Einzeldruckglieder) {
        wahl(file, b->modus_lambda_lim, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 ",
             " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf                  ", b->lambda_lim);
        fputs("Grenzwert der Schlankheit für Einzeldruckglieder\n", file);
    }
    if (P.Knicksicherheit_EModul) {
        NAD_Oli_Printf(file,
                       " 5.8.6(3)     \xC0\xCE\\" "cE\xCEr = %-5.2lf                   Teilsicherheitsbeiwert für den "
                       "E-Modul beim Nachweis\n",
                       b->gamma_cE);
        fputs("                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n", file);
    }
    // The members without shear reinforcement depend on building parts. nu_V below is printed for
    // any shear part.
    if (P.Querkraftbemessung && P.Hochbau)
        querkraft_ohne(file, b);
    if (P.Querkraftbemessung) {
        wahl(file, b->modus_nu, " 6.2.2(6)     \xC7\xCE\\V\xCEr = %-5.3lf(1 - f\xCE\\" "ck\xCEr/250)       ",
             " 6.2.2(6)     \xC7\xCE\\V\xCEr = %-5.3lf                    ", b->nu_V);
        fputs("Festigkeitsabminderungsbeiwert für Querkraft\n", file);
    }
    // nu_T reuses modus_nu, the flag of nu_V, so shear and torsion reduction factors always appear
    // in the same form.
    if (P.Torsionsbemessung) {
        wahl(file, b->modus_nu, " 6.3.2(4)     \xC7\xCE\\T\xCEr = %-5.3lf(1 - f\xCE\\" "ck\xCEr/250)       ",
             " 6.3.2(4)     \xC7\xCE\\T\xCEr = %-5.3lf                    ", b->nu_T);
        fputs("Festigkeitsabminderungsbeiwert für Torsion\n", file);
    }
    // The strut-angle bounds and nu_1 follow nu_V and nu_T. This keeps the clause order 6.2.2,
    // 6.2.3, 6.3.2 apart from torsion.
    if (P.Querkraftbemessung && P.Hochbau)
        querkraft_mit(file, b);
    // Web-flange connections need the general shear part and their own flag.
    if (P.Querkraftbemessung && P.Querkraftbemessung_Balkensteg_und_Gurt) {
        NAD_Oli_Printf(file,
                       " 6.2.4(4)     cot \xB0\xCE\\" "fz\xCEr = %-5.2lf               Anschlüsse: Druckstrebenneigung "
                       "für Zuggurte\n",
                       b->cot_theta_fz);
        NAD_Oli_Printf(file,
                       "              cot \xB0\xCE\\" "fd\xCEr = %-5.2lf               Anschlüsse: Druckstrebenneigung "
                       "für Druckgurte\n",
                       b->cot_theta_fd);
        NAD_Oli_Printf(file,
                       " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare "
                       "Zugspannung ohne\n",
                       b->k_anschluss);
        fputs("                                                        Anschlussbewehrung\n", file);
    }
    // Joint roughness also needs both the shear flag and the joint flag.
    if (P.Querkraftbemessung && P.Querkraftbemessung_Fuge)
        fugen(file, b);
    // gamma_F_fat is printed for every fatigue part. k1 for the concrete design strength is
    // printed only with building parts, and the bridge table has its own k1.
    if (P.Nachweis_Ermuedung) {
        NAD_Oli_Printf(file,
                       " 6.8.4(1)     \xC0\xCE\\" "F,fat\xCEr = %-5.2lf                Ermüdung: Sicherheitsbeiwert für "
                       "die Einwirkungen\n",
                       b->gamma_F_fat);
        if (P.Hochbau) {
            NAD_Oli_Printf(file,
                           " 6.8.7(1)     k\xCE\\" "1\xCEr = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung "
                           "der Bemessungsfestigkeit des\n",
                           b->k1_ermuedung);
            fputs("                                                      Betons\n", file);
        }
    }
    // Two crack spacing factors with the same description. Each value line is followed by the same
    // continuation text.
    if (P.Nachweis_Rissbreite) {
        NAD_Oli_Printf(file,
                       " 7.3.4(3)     k\xCE\\" "3\xCEr = %-5.2lf                    Risse: Beiwert zur Ermittlung des "
                       "maximalen Rissabstands bei\n",
                       b->k3_riss);
        fputs("                                                   abgeschlossenem Rissbild\n", file);
        NAD_Oli_Printf(file,
                       "              k\xCE\\" "4\xCEr = %-5.3lf                    Risse: Beiwert zur Ermittlung des "
                       "maximalen Rissabstands bei\n",
                       b->k4_riss);
        fputs("                                                   abgeschlossenem Rissbild\n", file);
    }
    // Deflection control by slenderness prints the K table.
    if (P.Nachweis_Verformungen)
        schlankheit_k(file, b);
    if (P.Stababstaende) {
        NAD_Oli_Printf(file,
                       " 8.2(2)       k\xCE\\" "1\xCEr = %-5.2lf                    Stababstände: Beiwert für den "
                       "lichten Abstand zwischen\n",
                       b->k1_stababstand);
        fputs("                                                          parallelen Betonstählen oder Stahllagen\n", file);
    }
    if (P.Mindestbewehrung_Balken) {
        // In mode 2 only the reference to the German annex is printed. Otherwise As_min_fctm is
        // printed as a value in cm².
        wahl(file, b->modus_As_min, " 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               ",
             " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %-5.2lf cm²            ", b->As_min_fctm);
        fputs("Mindestbewehrung für Balken und Platten [cm²]\n", file);
    }
    if (P.Mindeststuetzmomente) {
        NAD_Oli_Printf(file,
                       " 9.2.1.2(1)   \xBB\xCE\\" "1\xCEr = %-5.2lf                    Mindeststützmomente an gelenkigen "
                       "Endauflagern:\n",
                       b->beta_1);
        fputs("                                            Anteil des größten Feldmoments am Stützmoment\n", file);
    }
    if (P.Mindestanteil_Feldbewehrung) {
        NAD_Oli_Printf(file,
                       " 9.2.1.4(1)   \xBB\xCE\\" "2\xCEr = %-5.2lf                    Verankerung der unteren Bewehrung "
                       "an Endauflagern:\n",
                       b->beta_2);
        fputs("                                            Mindestanteil der größten Feldbewehrung an der unteren "
              "Bew.\n",
              file);
    }
    if (P.Mindestbewehrung_Querkraft) {
        // Like the other "s. NA-DE" modes, mode 2 leaves rho_w_min unprinted.
        wahl(file, b->modus_rho_w_min, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               ",
             " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %-5.3lf                ", b->rho_w_min);
        fputs("Mindestbewehrungsgrad der Querkraftbewehrung\n", file);
    }
    // Building columns use the EN 1992-1-1 fields. The bridge table calls stuetze with the _br
    // fields and no building condition.
    if (P.Mindestbewehrung_Stuetze && P.Hochbau)
        stuetze(file, b->modus_As_min_NEd, b->As_min_NEd, b->As_min_Ac);
    if (P.Mindestbewehrung_Waende) {
        wahl(file, b->modus_As_vmin, " 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              ",
             " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %-5.2lf               ", b->As_vmin);
        fputs("Vertikale Mindestbewehrung für Wände [cm²]\n", file);
    }
    // Lightweight concrete reduction factors for compression and tension are printed together
    // under one flag.
    if (P.Betondruckzugfesigkeit_Leichtbeton) {
        NAD_Oli_Printf(file,
                       " 11.3.5(1)    \xE0\xCE\\lcc\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für "
                       "die Betondruckfestigkeit\n",
                       b->alpha_lcc);
        NAD_Oli_Printf(file,
                       " 11.3.5(2)    \xE0\xCE\\lct\xCEr = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für "
                       "die Betonzugfestigkeit\n",
                       b->alpha_lct);
    }
    if (P.Querkraftbemessung_Leichtbeton)
        leichtbeton(file, b);
    // Uses nu_l_T but the mode of nu_l_V. The line has no clause number and reads as a
    // continuation of 11.6.1(2).
    if (P.Torsionsbemessung_Leichtbeton) {
        wahl(file, b->modus_nu_l, "              \xC7\xCE\\l\xCEr = %5.3lf \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250)  ",
             "              \xC7\xCE\\l\xCEr = %-5.3lf \xC1\xCE\\" "1\xCEr                 ", b->nu_l_T);
        fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n", file);
    }
    // The same flag as the lightweight shear block above. nu_1l has its own mode flag.
    if (P.Querkraftbemessung_Leichtbeton) {
        wahl(file, b->modus_nu_1l, " 11.6.2(1)    \xC7\xCE\\" "1l\xCEr = %5.3lf \xC1\xCE\\" "1\xCEr (1 - f\xCE\\lck\xCEr/250) ",
             " 11.6.2(1)    \xC7\xCE\\" "1l\xCEr = %-5.3lf \xC1\xCE\\" "1\xCEr                ", b->nu_1l);
        fputs("Leichtbeton: Beiwert zur Ermittlung der maximalen\n"
              "                                                         Querkrafttragfähigkeit\n",
              file);
    }
    if (P.Betondruckzugfestigkeit_unbewehrt) {
        NAD_Oli_Printf(file,
                       " 12.3.1(1)    \xE0\xCE\\" "cc,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert für "
                       "die Betondruckfestigkeit\n",
                       b->alpha_cc_pl);
        NAD_Oli_Printf(file,
                       "              \xE0\xCE\\" "ct,pl\xCEr = %-5.2lf                unbew.Beton: Abminderungsbeiwert für "
                       "die Betonzugfestigkeit\n",
                       b->alpha_ct_pl);
    }
    // k_p is never printed as a value. The line only points to the German annex.
    if (P.Querkraftbemessung_unbewehrt)
        fputs(" 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
              "Bemessungsspannung\n"
              "                                                         bei der Querkraftbemessung\n",
              file);
    // Closes the table started by NAD_Oli_TableHead. It is written only on the path that got past
    // the early return.
    fputs("#END_OF_TEXT\n", file);
}

// Table of EN 1992-2 values. Without the bridge flag, or without a block or file, nothing is
// written, not even the end marker.
void Write_NAD_EC2_3_Params_to_Oli(FILE *file)
{
    const EC2_PARAMS *b = Inquire_ActivNadEC2Params();
    if (!b || !file)
        return;
    Set_Parts_EC2();
    if (!P.Betonbruecke)
        return;
    // Reserves space before the clause reference and table head of the second standard. The bridge
    // table starts with the same margin call as the fire table.
    OLI_reserveSpaceCM(file, 4);
    NAD_Oli_Norm(file, 21, 0);
    OLI_setMarginsCM(file, 1, 0, 0);
    NAD_Oli_TableHead(file);
    // The bridge table checks the same part flags as the building table but never Hochbau. It
    // prints the _br members.
    if (P.Betondruckfestigkeit)
        NAD_Oli_Printf(file,
                       " 3.1.6(101)P  \xE0\xCE\\" "cc\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
                       "Betondruckfestigkeit\n",
                       b->alpha_cc_br);
    if (P.Betonzugfestigkeit)
        NAD_Oli_Printf(file,
                       " 3.1.6(102)P  \xE0\xCE\\" "ct\xCEr = %-5.2lf                   Abminderungsbeiwert für die "
                       "Betonzugfestigkeit\n",
                       b->alpha_ct_br);
    // One shear block holds all EN 1992-2 shear values: C_Rd_c, v_min, k1, the strut-angle bounds,
    // alpha_cw and nu_1. They are in the same layout as the two building helpers.
    if (P.Querkraftbemessung) {
        NAD_Oli_Printf(file,
                       " 6.2.2(101)   C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\" "c\xCEr            Beiwerte zur Ermittlung des "
                       "Querkraftwiderstandes\n",
                       b->C_Rd_c_br);
        // v_min for bridges has its own mode flag, separate from modus_v_min.
        wahl(file, b->modus_v_min_br,
             "              \xC7\xCE\\min\xCEr = %6.4lf/\xC0\xCE\\" "c\xCEr k\xCE/3/2\xCEr f\xCE\\" "ck\xCEr\xCE/1/2\xCEr  ",
             "              \xC7\xCE\\min\xCEr = %-5.3lf                  ", b->v_min_br);
        fputs("\n", file);
        NAD_Oli_Printf(file, "              k\xCE\\" "1\xCEr = %-5.2lf                    \n", b->k1_br);
        NAD_Oli_Printf(file, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                       b->cot_theta_min_br);
        NAD_Oli_Printf(file, "              max cot \xB0 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                       b->cot_theta_max_br);
        NAD_Oli_Printf(file,
                       " 6.2.3(103)   \xE0\xCE\\" "cw\xCEr = %-5.2lf                   Beiwert zur Berücksichtigung des "
                       "Spannungszustands im Druckgurt\n",
                       b->alpha_cw_br);
        wahl(file, b->modus_nu_1_br, "              \xC7\xCE\\" "1\xCEr = %-5.3lf(1 - f\xCE\\" "ck\xCEr/250)       ",
             "              \xC7\xCE\\" "1\xCEr = %-5.3lf                    ", b->nu_1_br);
        fputs("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n", file);
    }
    if (P.Nachweis_Ermuedung) {
        NAD_Oli_Printf(file,
                       " 6.8.7(101)   k\xCE\\" "1\xCEr = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                       "Bemessungsfestigkeit des\n",
                       b->k1_ermuedung_br);
        fputs("                                                      Betons\n", file);
    }
    // The five stress limit factors k1 to k5 of clause 7.2 are tied to the compressive strength
    // flag. k_kriechen needs at least five entries.
    if (P.Betondruckfestigkeit) {
        NAD_Oli_Printf(file,
                       " 7.2(102)     k\xCE\\" "1\xCEr = %-5.2lf                    Beiwert zur Ermittlung der zul. "
                       "Betondruckspannung\n",
                       b->k_kriechen[0]);
        NAD_Oli_Printf(file,
                       " 7.2(3)       k\xCE\\" "2\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                       "Betondruckspannung für\n",
                       b->k_kriechen[1]);
        fputs("                                                        lineares Kriechen\n", file);
        NAD_Oli_Printf(file,
                       " 7.2(3)       k\xCE\\" "3\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                       "Stahlspannung\n",
                       b->k_kriechen[2]);
        NAD_Oli_Printf(file,
                       " 7.2(3)       k\xCE\\" "4\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                       "Stahlspannung für\n",
                       b->k_kriechen[3]);
        fputs("                                                        indirekte Einwirkungen\n", file);
        NAD_Oli_Printf(file,
                       " 7.2(3)       k\xCE\\" "5\xCEr = %-5.2lf                    Beiwert zur Ermittlung der "
                       "Spannstahlspannung\n",
                       b->k_kriechen[4]);
    }
    // Bridge columns print through the same helper, with the bridge mode, value and area share.
    if (P.Mindestbewehrung_Stuetze)
        stuetze(file, b->modus_As_min_br, b->As_min_NEd_br, b->As_min_Ac_br);
    // End marker of the bridge table.
    fputs("#END_OF_TEXT\n", file);
}

// Whole printout: heading, EN 1992-1-1 table, fire table, then the bridge table. Without an active
// block the heading is still written, and the three tables are skipped.
void Write_NAD_EC2_Params_to_Oli(FILE *file)
{
    if (!file)
        return;
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6);
    NAD_Oli_Heading(file, " Ausgewählte Bemessungsparameter des nationalen Anhangs");
    OLI_setYPositionCM(file, 1, -0.5f);
    // Flags are set here for the fire and bridge checks below. Each writer it calls sets them
    // again itself.
    Set_Parts_EC2();
    Write_NAD_EC2_1_Params_to_Oli(file);
    // Fetched again because the part-1 writer does not return the block. The fire table needs it
    // directly.
    const EC2_PARAMS *b = Inquire_ActivNadEC2Params();
    // Fire values of EN 1992-1-2, written inline between the two other tables.
    if (P.Brandbemessung && b) {
        OLI_reserveSpaceCM(file, 4);
        NAD_Oli_Norm(file, 10, 0);
        OLI_setMarginsCM(file, 1, 0, 0);
        NAD_Oli_TableHead(file);
        // A steel class of 1 selects class X (table 3.2b). Any other value, including 0, prints
        // class N (table 3.2a).
        NAD_Oli_Printf(file,
                       " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                       b->stahlklasse_brand == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
        fputs("                                            beziehung bei erhöhten Temperaturen\n", file);
        // Mode 1 leaves the choice between upper and lower conductivity limit to the design
        // options, and no value is printed. Any other mode prints the conductivity as the lower
        // limit plus x_leitf times the gap to the upper limit. An x_leitf of 0.5 lies midway
        // between the two limits.
        if (b->modus_leitf == 1) {
            fputs(" 3.3.3(1)     \xC5\xCE\\" "c\xCEr = \xC5\xCE\\" "co\xCEr oder \xC5\xCE\\" "cu\xCEr             "
                  "thermische Leitfähigkeit des Betons\n"
                  "              s. Bemessungsoptionen         \xC5\xCE\\" "co\xCEr oberer Grenzwert, \xC5\xCE\\" "cu\xCEr "
                  "unterer Grenzwert n. 3.3.3(2)\n",
                  file);
        } else {
            NAD_Oli_Printf(file,
                           " 3.3.3(1)     \xC5\xCE\\" "c\xCEr = \xC5\xCE\\" "cu\xCEr + %5.3lf (\xC5\xCE\\" "co\xCEr-\xC5\xCE\\"
                           "cu\xCEr)    thermische Leitfähigkeit des Betons\n",
                           b->x_leitf);
            fputs("                                            \xC5\xCE\\" "co\xCEr oberer Grenzwert, \xC5\xCE\\" "cu\xCEr "
                  "unterer Grenzwert n. 3.3.3(2)\n",
                  file);
        }
        // hfb_klasse is printed as a single digit, the concrete class for strength reduction under
        // table 6.1N.
        NAD_Oli_Printf(file,
                       " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung "
                       "der\n",
                       b->hfb_klasse);
        fputs("                                                              Festigkeitsreduktion\n", file);
        // The section reduction factor for columns and the moment factor for beams each depend on
        // their own fire subpart flag.
        if (P.Brandbemessung_Stuetze)
            NAD_Oli_Printf(file,
                           " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
                           "Querschnittsreduktion\n",
                           b->k_hfb);
        if (P.Brandbemessung_Balken) {
            NAD_Oli_Printf(file,
                           " 6.4.2.2(2)   k\xCE\\m\xCEr = %-5.3lf                    hochfester Beton: Beiwert für die "
                           "Momententragfähigkeit\n",
                           b->k_m_hfb);
            fputs("                                                              bei Brandbeanspruchung in der "
                  "Zugzone\n",
                  file);
        }
        // End marker of the fire table, written only when the fire table was started.
        fputs("#END_OF_TEXT\n", file);
    }
    // The bridge table comes last, and it checks its own flags and block again.
    if (P.Betonbruecke)
        Write_NAD_EC2_3_Params_to_Oli(file);
}
