// The position model: construction with every input default, the load edge
// values, the text maps of load-duration classes and directions, and the
// choice of the national-annex set.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

#include "annex/nad_pointer.h"
#include "annex/nad_select.h"
#include "annex/nad_set.h"
#include "materials/typcodes.h"
#include "materials/vmlibget.h"

TARV31_DATA QDATA;

TARV31_DATA::TARV31_DATA(QObject *parent) : QObject(parent) {}

TARV31_DATA::~TARV31_DATA() = default;

void TARV31_DATA::vorgaben_neue_position()
{
    const int typ = VMTYP_KLAMMER, i = 1, j = 5;
    for (int s = 0; s < 2; ++s) {
        bpl_aktiv[s] = 1;
        vm_typ[s] = typ;
        vm_d_index[s] = i;
        vm_l_index[s] = j;
        vm_frei[s] = 0;
        vm_d[s] = Verbindungsmittel_get_d(typ, i);
        vm_l[s] = Verbindungsmittel_get_l(typ, i, j);
        vm_lef[s] = Verbindungsmittel_get_lef(typ, i, j);
        vm_dk[s] = NagelSchraube_get_para(typ, i, "dk");
        vm_d1[s] = NagelSchraube_get_para(typ, i, "d1");
    }
}

void TARV31_DATA::wirksame_hoehen_wie_tafel()
{
    Tafel_b_eff_auto = 1;
    Tafel_h_eff_auto = 1;
    Tafel_b_eff = Tafel_h;
    Tafel_h_eff = Tafel_b;
}

// An edge length of 0 leaves the load uniform instead of dividing by it.
static double randwert(double w, double e, double L, double vorzeichen)
{
    return L != 0.0 ? w * (1.0 + vorzeichen * 6.0 * e / L) : w;
}

double TARV31_DATA::get_w_l(int i, double L) const
{
    if (i < 0 || i >= lasten.size())
        return 0.0;
    return randwert(lasten[i].w, lasten[i].e, L, -1.0);
}

double TARV31_DATA::get_w_r(int i, double L) const
{
    if (i < 0 || i >= lasten.size())
        return 0.0;
    return randwert(lasten[i].w, lasten[i].e, L, 1.0);
}

double TARV31_DATA::rand_linienlast(int i) const
{
    if (i < 0 || i >= lasten.size())
        return 0.0;
    // An eccentric load is largest at one end of its edge, and the edge there
    // must carry that value; a load on both edges puts half on each.
    const double L = lasten[i].richtung == 0 ? Tafel_h : Tafel_b;
    const double w_max = std::max(std::fabs(get_w_l(i, L)), std::fabs(get_w_r(i, L)));
    return w_max / (lasten[i].beidseitig ? 2.0 : 1.0);
}

static const char *const KLED_TEXT[8] = {"ständig", "lang", "mittel", "kurz", "sehr kurz",
                                         "kurz/sehr kurz", "außergewöhnlich", "Erdbeben"};
// Shown for the combined class when the active set does not offer it.
static const char KLED_OHNE[] = "--------------";

QString TARV31_DATA::kled2string(int kled, int flag)
{
    if (kled < 0 || kled > 7)
        return QString();
    if (kled == 5 && !flag)
        return QString::fromUtf8(KLED_OHNE);
    return QString::fromUtf8(KLED_TEXT[kled]);
}

int TARV31_DATA::string2kled(const QString &s)
{
    if (s == QLatin1String(KLED_OHNE))
        return 5;
    for (int k = 0; k < 8; ++k)
        if (s.compare(QString::fromUtf8(KLED_TEXT[k]), Qt::CaseInsensitive) == 0)
            return k;
    return 0;
}

QString TARV31_DATA::richtung2string(int richtung)
{
    return richtung == 1 ? QStringLiteral("y-Richtung") : QStringLiteral("x-Richtung");
}

int TARV31_DATA::string2richtung(const QString &s)
{
    return s.compare(QLatin1String("y-Richtung"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

const Wand *TARV31_DATA::feld_wand(const Schnitt_Feld &feld, int k) const
{
    if (k < 0 || k >= feld.waende.size())
        return nullptr;
    const int i = feld.waende[k];
    return i >= 0 && i < waende.size() ? &waende[i] : nullptr;
}

void NAD_Zeiger_Setzen()
{
    NAD_EC5_PARAMS = Inquire_ActivNadEC5Params();
    NAD_EC3_PARAMS = Inquire_ActivNadEC3Params();
    NAD_EC9_PARAMS = Inquire_ActivNadEC9Params();
}

void TARV31_DATA::NAD_Select()
{
    NAD_Selection();
    NAD_Zeiger_Setzen();
}
