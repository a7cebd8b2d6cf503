/* Printout of the steel parameters of the active set: the common heading
   and the parts EN 1993-1-1 (with -1-2), -1-8, -1-5, -1-9 and -6, each with
   the lines its part flags call for. */
#include "annex/nad_oli.h"

#include "annex/nad_ec3_area.h"
#include "annex/nad_set.h"
#include "platform/velkgrft.h"

// The active block with the part flags set, or null (then nothing is written).
static const EC3_PARAMS *ec3(FILE *file)
{
    const EC3_PARAMS *b = Inquire_ActivNadEC3Params();
    if (!b || !file)
        return NULL;
    // Recomputed on each call, so every part writer sees the flags of the current program, also
    // when called alone.
    Set_Parts_EC3();
    return b;
}

static void kopf(FILE *file, int standard)
{
    // Every block opens with the standard heading and the table head before its rows.
    NAD_Oli_Norm(file, standard, 1);
    NAD_Oli_TableHead(file);
}

// The 1-1 block is written even when both its part flags are off, leaving a heading with an empty
// table. The fire part follows as a separate block after #END_OF_TEXT.
void Write_NAD_EC3_1_Params_to_Oli(FILE *file)
{
    const EC3_PARAMS *b = ec3(file);
    if (!b)
        return;
    const EC3_1_PARAMS *s = &b->EC3_1_PARAMS;
    const EC3_PARTS &p = EC3_Parts;
    kopf(file, 12);
    if (p.Teilsicherheitsbeiwerte) {
        // The situation label is left out with the joints flag, as in the edit area.
        if (p.Teilsicherheitsbeiwerte_Anschluesse)
            fputs(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n", file);
        else
            fputs(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n", file);
        NAD_Oli_Faktor(file, "M0", s->gamma_M0, "Querschnittsversagen");
        NAD_Oli_Faktor(file, "M1", s->gamma_M1, "Stabilitätsversagen");
        if (p.Teilsicherheitsbeiwerte_Zug) {
            NAD_Oli_Faktor(file, "M2", s->gamma_M2, "Bruchversagen infolge Zug");
            // The continuation about bolts, welds and bearing needs both the tension flag and the
            // joints flag.
            if (p.Teilsicherheitsbeiwerte_Anschluesse)
                fputs("                                            bzw. Beanspruchbarkeit von Schrauben,\n"
                      "                                            Schweißnähten, Blechen auf Lochleibung\n",
                      file);
        }
        if (p.Teilsicherheitsbeiwerte_spec_Bemsit) {
            fputs("              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n", file);
            NAD_Oli_Faktor(file, "M0", s->gamma_M0_ausserg, "Querschnittsversagen");
            NAD_Oli_Faktor(file, "M1", s->gamma_M1_ausserg, "Stabilitätsversagen");
            if (p.Teilsicherheitsbeiwerte_Zug)
                NAD_Oli_Faktor(file, "M2", s->gamma_M2_ausserg, "Bruchversagen infolge Zug");
        }
    }
    if (p.Stabilitaet) {
        fputs(" 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n", file);
        if (s->f_chi_LT)
            fputs("              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n", file);
        else
            fputs("              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n", file);
        NAD_Oli_Printf(file, " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                       s->lambda_LT_0);
        NAD_Oli_Printf(file, "              \xBB = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", s->beta_LT);
        // Same precedence as the edit area: a given f wins, then k_c from Table 6.6, and only then
        // the given k_c.
        if (s->f_vorgegeben)
            NAD_Oli_Printf(file,
                           " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors "
                           "\xBC\xCE\\LT\xCEr\n",
                           s->f_LT);
        else if (s->k_c_Tab_6_6)
            fputs(" 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors "
                  "\xBC\xCE\\LT\xCEr\n",
                  file);
        else
            NAD_Oli_Printf(file,
                           " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr = %-5.3lf            Berechnung des Abminderungsfaktor "
                           "\xBC\xCE\\LT\xCEr\n",
                           s->k_c);
    }
    fputs("#END_OF_TEXT\n", file);
    // The fire block gets its own heading and its own end marker, so it appears only with the
    // Brandschutz flag.
    if (p.Brandschutz) {
        kopf(file, 31);
        fputs(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n", file);
        NAD_Oli_Faktor(file, "M,fi", s->gamma_M_fi, "mechanisches Versagen");
        fputs("#END_OF_TEXT\n", file);
    }
}

// Written only when the factor flag and Anschluesse_Gesamt are both set. The six factors come in
// the same order as in the edit area.
void Write_NAD_EC3_8_Params_to_Oli(FILE *file)
{
    const EC3_PARAMS *b = ec3(file);
    if (!b || !EC3_Parts.Teilsicherheitsbeiwerte || !EC3_Parts.Teilsicherheitsbeiwerte_Anschluesse_Gesamt)
        return;
    const EC3_8_PARAMS *s = &b->EC3_8_PARAMS;
    kopf(file, 13);
    fputs(" 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n", file);
    NAD_Oli_Faktor(file, "M3", s->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    NAD_Oli_Faktor(file, "M3,ser", s->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    NAD_Oli_Faktor(file, "M4", s->gamma_M4, "Injektionsschrauben");
    NAD_Oli_Faktor(file, "M6,ser", s->gamma_M6_ser, "Bolzen (GZG)");
    NAD_Oli_Faktor(file, "M7", s->gamma_M7, "Vorspannung hochfester Schrauben");
    NAD_Oli_Faktor(file, "M5", s->gamma_M5, "Hohlprofile in Fachwerken");
    fputs("#END_OF_TEXT\n", file);
}

void Write_NAD_EC3_5_Params_to_Oli(FILE *file)
{
    const EC3_PARAMS *b = ec3(file);
    if (!b || !EC3_Parts.Plattenbeulen)
        return;
    // The 1-5, 1-9 and 6 writers also read from the EC3_8 record, which holds the fields of all
    // four later parts.
    const EC3_8_PARAMS *s = &b->EC3_8_PARAMS;
    kopf(file, 24);
    // anmerkung_3_1 is printed as the integer the area's buttons store.
    NAD_Oli_Printf(file, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                   s->anmerkung_3_1);
    NAD_Oli_Printf(file, " 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                   s->eta);
    fputs("#END_OF_TEXT\n", file);
}

void Write_NAD_EC3_9_Params_to_Oli(FILE *file)
{
    const EC3_PARAMS *b = ec3(file);
    if (!b || !EC3_Parts.Ermuedung)
        return;
    const EC3_8_PARAMS *s = &b->EC3_8_PARAMS;
    kopf(file, 26);
    fputs(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"
          "              niedrig        hoch           \n",
          file);
    // Each line holds the low-consequence value gamma_Mf[0][j] before the high one gamma_Mf[1][j],
    // matching the two columns of the area.
    NAD_Oli_Printf(file, "              \xC0\xCE\\Mf\xCEr = %-5.2lf    \xC0\xCE\\Mf\xCEr = %-5.2lf    Schadenstoleranz\n",
                   s->gamma_Mf[0][0], s->gamma_Mf[1][0]);
    NAD_Oli_Printf(file,
                   "              \xC0\xCE\\Mf\xCEr = %-5.2lf    \xC0\xCE\\Mf\xCEr = %-5.2lf    Versagen ohne Vorankündigung\n",
                   s->gamma_Mf[0][1], s->gamma_Mf[1][1]);
    fputs("#END_OF_TEXT\n", file);
}

void Write_NAD_EC3_6_Params_to_Oli(FILE *file)
{
    const EC3_PARAMS *b = ec3(file);
    // Written only with the Lasteinleitung flag; gamma_M_ser is stored in the 1-8 record.
    if (!b || !EC3_Parts.Lasteinleitung)
        return;
    kopf(file, 27);
    NAD_Oli_Printf(file, " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                   b->EC3_8_PARAMS.gamma_M_ser);
    fputs("#END_OF_TEXT\n", file);
}

void Write_NAD_EC3_Params_to_Oli(FILE *file)
{
    // Checked first, so that without a file or active block not even the heading is written. Each
    // part writer below then fetches the block and flags again and decides on its own whether to
    // write.
    if (!ec3(file))
        return;
    // Margins, reserved space and the heading are set once for the whole printout, before any
    // part.
    OLI_setFlags(file, 0x380);
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_reserveSpaceCM(file, 6);
    NAD_Oli_Heading(file, " Ausgewählte Bemessungsparameter des nationalen Anhangs");
    OLI_setYPositionCM(file, 1, -0.5f);
    // The parts follow in the order 1-1 (with 1-2), 1-8, 1-5, 1-9, 6. Each part that writes closes
    // its own block with #END_OF_TEXT.
    Write_NAD_EC3_1_Params_to_Oli(file);
    Write_NAD_EC3_8_Params_to_Oli(file);
    Write_NAD_EC3_5_Params_to_Oli(file);
    Write_NAD_EC3_9_Params_to_Oli(file);
    Write_NAD_EC3_6_Params_to_Oli(file);
}
