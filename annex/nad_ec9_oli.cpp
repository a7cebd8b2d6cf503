/* Printout of the aluminium parameters of the active set: the partial
   factors of EN 1999-1-1 for members and joints and the constant C. */
#include "annex/nad_oli.h"

#include "annex/nad_ec9_area.h"
#include "annex/nad_set.h"
#include "platform/velkgrft.h"

// Reads the active set; when the file or the set is missing, nothing is written, not even the end
// marker.
void Write_NAD_EC9_Params_to_Oli(FILE *file)
{
    const EC9_PARAMS *b = Inquire_ActivNadEC9Params();
    if (!file || !b)
        return;
    // The same flags as the edit area decide which lines are printed.
    Set_Parts_EC9();
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6);
    NAD_Oli_Norm(file, 29, 0);
    NAD_Oli_TableHead(file);
    // M0 and M1 go with the first flag, and M2 also needs the tension flag, as in the edit area.
    if (EC9_Parts.Teilsicherheitsbeiwerte) {
        fputs(" 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n", file);
        NAD_Oli_Faktor(file, "M0", b->gamma_M0, "Querschnittsversagen");
        NAD_Oli_Faktor(file, "M1", b->gamma_M1, "Stabilitätsversagen");
        if (EC9_Parts.Teilsicherheitsbeiwerte_Zug)
            NAD_Oli_Faktor(file, "M2", b->gamma_M2, "Bruchversagen infolge Zug");
    }
    // Clause 6.2.1(5) and C are printed whatever the flags say.
    fputs(" 6.2.1(5)     Beanspruchbark. d. Querschn.\n", file);
    // %-7.7s pads "C" to seven characters and the value takes five, so 1.2 prints as "C       =
    // 1.20 ".
    NAD_Oli_Printf(file, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->C_Gl_6_15,
                   "Konstante, ANMERKUNG 2");
    // The joint lines need the first and the third flag, as in the edit area.
    if (EC9_Parts.Teilsicherheitsbeiwerte && EC9_Parts.Teilsicherheitsbeiwerte_Anschluesse) {
        fputs(" 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n", file);
        NAD_Oli_Faktor(file, "Mp", b->gamma_Mp, "Bolzenverbindungen");
        NAD_Oli_Faktor(file, "Mw", b->gamma_Mw, "Schweißverbindungen");
        NAD_Oli_Faktor(file, "Ms,ser", b->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        NAD_Oli_Faktor(file, "Ms,ult", b->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        NAD_Oli_Faktor(file, "Ma", b->gamma_Ma, "Geklebte Verbindungen");
        NAD_Oli_Faktor(file, "Mp,ser", b->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    // Unlike the masonry printout, a blank line comes before the end marker.
    fputs("\n#END_OF_TEXT\n", file);
}
