/* Presets of user-defined approved screws: the product record decides the
   dimensions, steel and washer of the design request. */
#include "checks/vmhilfen.h"

static void uebernehmen(Parameter_Verbindungsmittel *p, const ETA_SCHRAUBE *eta)
{
    p->stahlart = eta->stahlart;
    p->d_unterleg = eta->mit_unterleg ? eta->d_unterleg : -1.0;
    p->d = eta->d;
    p->d1 = eta->d1;
    p->dk = eta->dk;
    p->l = eta->l;
    p->epsilon = eta->epsilon;
    p->l_ef = eta->l_ef;
}

void init_Parameter_Verbindungsmittel_Assy_ETA_11_0190(Parameter_Verbindungsmittel *p)
{
    if (p && p->typ == 43)
        uebernehmen(p, &p->eta_assy);
}

void init_Parameter_Verbindungsmittel_Spax_ETA_12_0114(Parameter_Verbindungsmittel *p)
{
    if (p && p->typ == 44)
        uebernehmen(p, &p->eta_spax);
}
