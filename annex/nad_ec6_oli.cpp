/* Printout of the masonry parameters of the active set: the partial
   factors of EN 1996-1-1 that the part flags call for. */
#include "annex/nad_oli.h"

#include "annex/nad_ec6_area.h"
#include "annex/nad_set.h"
#include "platform/velkgrft.h"

// Reads the active set, not a block from the caller; when the file or the active set is missing,
// nothing is written, not even the end marker.
void Write_NAD_EC6_Params_to_Oli(FILE *file)
{
    const EC6_PARAMS *b = Inquire_ActivNadEC6Params();
    if (!file || !b)
        return;
    // The flags are set again here so that the printout shows the same rows as the edit area for
    // the current filter.
    Set_Parts_EC6();
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6);
    NAD_Oli_Heading(file, " Ausgewählte Bemessungsparameter des nationalen Anhangs");
    OLI_setYPositionCM(file, 1, -0.5f);
    NAD_Oli_Norm(file, 22, 0);
    OLI_setMarginsCM(file, 1, 0, 0);
    NAD_Oli_TableHead(file);
    // With the first flag off, only the heading, the norm line and the table head come before the
    // end marker.
    if (EC6_Parts.Teilsicherheitsbeiwerte) {
        fputs(" 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
              "                                            im Grenzzustand der Tragfähigkeit für die\n",
              file);
        // %-5.2lf keeps the text column in place: 1.5 prints as "1.50 ", left-aligned in five
        // characters.
        NAD_Oli_Printf(file, "              \xC0\xCE\\M\xCEr = %-5.2lf                    - ständige und vorübergehende "
                             "Bemessungssituation\n",
                       b->gamma_M_staendig);
        // The accidental and seismic lines depend on the second flag, as the extra rows of the
        // edit area do.
        if (EC6_Parts.Teilsicherheitsbeiwerte_spec_Bemsit) {
            NAD_Oli_Printf(file,
                           "              \xC0\xCE\\M\xCEr = %-5.2lf                    - außergewöhnliche "
                           "Bemessungssituation\n",
                           b->gamma_M_ausserg);
            NAD_Oli_Printf(file,
                           "              \xC0\xCE\\M\xCEr = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                           b->gamma_M_Erdbeben);
        }
        NAD_Oli_Printf(file,
                       " 2.4.4        \xC0\xCE\\M\xCEr = %-5.2lf                    im Grenzzustand der "
                       "Gebrauchstauglichkeit\n",
                       b->gamma_M_GZG);
    }
    fputs("#END_OF_TEXT\n", file);
}
