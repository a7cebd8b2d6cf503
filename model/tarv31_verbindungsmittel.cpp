// Sheathing fastener design: the partial factors of sheathing and ribs for a
// load-duration class, and per active side one fastener design from the
// position's input, scaled to the number of rows and checked against the
// minimum spacing along the edge.
#include "model/tarv31_data.h"

#include <cstring>

#include "annex/nad_pointer.h"
#include "checks/teilbeiwerte.h"

extern "C" int cal_Verbindungsmittel(Parameter_Verbindungsmittel p, Erg_Verbindungsmittel *e) __attribute__((weak));

void TARV31_DATA::init_Parameter(int kled)
{
    const int aussergewoehnlich = kled > 5;
    for (int s = 0; s < 2; ++s) {
        if (!bpl_aktiv[s])
            continue;
        gamma_M_bpl[s] = bpl_typ[s] == HOLZTYP_FREI_RECHNUNG ? matfrei[s].gamma_m
                                                            : cal_gamma_Holz(bpl_typ[s], bpl_guete[s], aussergewoehnlich);
    }
    gamma_M_rippen = cal_gamma_Holz(holzart_rippen, holzguete_rippen, aussergewoehnlich);
}

// The design request of one side, field by field.
static Parameter_Verbindungsmittel anfrage(const TARV31_DATA &m, int s, int kled)
{
    Parameter_Verbindungsmittel p;
    memset(&p, 0, sizeof p);
    const int typ = m.vm_typ[s];
    const bool frei = m.bpl_typ[s] == HOLZTYP_FREI_RECHNUNG;
    p.typ = typ;
    p.index_d = m.vm_d_index[s];
    p.vorgebohrt = m.vm_vorgebohrt[s];
    p.passbolzen = 0;
    p.passbolzen_fh = 0;
    p.n_gruppe = 1;
    p.fichte_tanne_kiefer = m.vm_fichte_tanne_kiefer;
    p.douglasie = m.vm_douglasie;
    p.t_nach_818 = m.vm_mindestdicke[s];
    p.NKL1 = m.bpl_nkl[s];
    p.NKL2 = m.nkl_rippen;
    p.KLED = kled;
    p.vorgebohrt_dkern = m.vm_option_b[s];
    p.d = m.vm_d[s];
    p.d1 = m.vm_d1[s];
    p.dk = m.vm_dk[s];
    p.l = m.vm_l[s];
    p.l_ef = m.vm_lef[s];
    p.n_scherfugen = 1;
    p.verfahren = m.vm_verfahren[s];
    p.erhoehung_rand = 0;
    p.seilwirkung = m.vm_fvrk_erhoehen[s];
    p.erhoehung_scheibe = m.vm_plus20;
    // A user-defined sheathing goes to the design as its panel kind with the
    // user-material grade, so the design reads its values from the record.
    p.mat1 = frei ? m.matfrei[s].typ : m.bpl_typ[s];
    p.guete1 = frei ? HOLZTYP_FREI_RECHNUNG : m.bpl_guete[s];
    p.mat2 = m.holzart_rippen;
    p.guete2 = m.holzguete_rippen;
    p.geharzt = m.vm_geharzt[s];
    p.fasersaettigung = m.vm_fasersaettigung[s];
    p.stahlart = m.vm_stahl[s];
    p.t1 = m.bpl_t[s];
    p.t2 = m.RandRippe_h;  // the edge rib height, also for inner ribs
    p.theta1 = m.vm_klammer_winkel[s];
    p.theta2 = m.vm_klammer_winkel[s];
    p.epsilon = 90.0;
    p.gamma_M1 = m.gamma_M_bpl[s];
    p.gamma_M2 = m.gamma_M_rippen;
    p.gamma_M_stahl = m.gamma_M_stahl;
    p.d_unterleg = m.vm_unterleg[s] ? m.vm_d_unterleg[s] : -1.0;
    p.f_u = (is_Schraube(typ) || typ == VMTYP_KLAMMER || is_Sondernagel(typ)) ? m.vm_fuk[s] : 600.0;
    p.kmod = -1.0;
    p.in_kN = 0;
    p.kmod_aus_kled = 1;
    p.matfrei = m.matfrei[s];
    return p;
}

int TARV31_DATA::cal_Verbindungsmittel_Rd(Erg_Verbindungsmittel *erg, LASTEINWIRKUNGSDAUER_TAB_F1 kled)
{
    for (int s = 0; s < 2; ++s) {
        if (!bpl_aktiv[s])
            continue;
        init_Parameter(kled);
        const Parameter_Verbindungsmittel p = anfrage(*this, s, kled);
        const int code = cal_Verbindungsmittel ? cal_Verbindungsmittel(p, &erg[s]) : 0;
        const int reihen = vm_reihig[s] + 1;
        erg[s].FvRk *= reihen;
        erg[s].FvRd *= reihen;
        erg[s].Kser *= reihen;
        if (!NAD_EC5_PARAMS)
            erg[s].av_min = 20.0 * vm_d[s];
        if (code != 0)
            return code;
        if (erg[s].av_min > vm_av[s])
            return VM_FEHLER_ABSTAND_A1;
    }
    return 0;
}
