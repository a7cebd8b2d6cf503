/* The warning "Warnung" shown when the national-annex set stored with a
   position cannot be found and another set is used instead. */
#include "annex/nad_activ.h"

#include "sheets/msg.h"

// The property sheets are not there yet: the warning's lines go to the
// message router, and nobody can press "Anwendungsdokument auswählen".
int NAD_Missing_Warning(const char *asked, const char *active)
{
    Msg("%s", "Das mit dem Programm verknüpfte NAD");
    Msg("%s", asked ? asked : "");
    Msg("%s", "kann nicht gefunden werden.");
    Msg("%s", "Um die Stabilität des Programms zu");
    Msg("%s", "gewährleisten, wird auf das NAD");
    Msg("%s", active ? active : "");
    Msg("%s", "umgeschaltet. Wenn Sie dies");
    Msg("%s", "nicht wünschen, wählen Sie");
    Msg("%s", "bitte ein anderes NAD aus.");
    return 0;
}
