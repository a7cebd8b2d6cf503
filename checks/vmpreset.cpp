/* Presets of the design request from the product data: user-defined
   approved screws take dimensions, steel and washer from their record, wood
   screws a missing core diameter from the catalogue. */
#include "checks/vmhilfen.h"

#include <math.h>

#include "materials/typcodes.h"
#include "materials/vmlibget.h"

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

void init_Parameter_Verbindungsmittel_Holzschraube(Parameter_Verbindungsmittel *p)
{
    /* only the row of the screw itself tells its core: a user-defined
       diameter keeps the request's */
    if (p && is_Schraube(p->typ) && p->d1 == 0.0 &&
        fabs(Verbindungsmittel_get_d(p->typ, p->index_d) - p->d) < 1e-6)
        p->d1 = NagelSchraube_get_para(p->typ, p->index_d, "d1");
}
