// Sheathing fastener design: the partial factors of sheathing and ribs for a
// load-duration class, and per active side one fastener design from the
// position's input, scaled to the number of rows and checked against the
// minimum spacing along the edge.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cstring>

#include "annex/nad_pointer.h"
#include "checks/teilbeiwerte.h"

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

// Filled field by field by name: the counts and flags that the design reads
// as switches (shear planes, group size, forces in kN, k_mod from the class)
// each get their own value.
Parameter_Verbindungsmittel TARV31_DATA::vm_parameter(int s, LASTEINWIRKUNGSDAUER_TAB_F1 kled) const
{
    Parameter_Verbindungsmittel p;
    memset(&p, 0, sizeof p);
    const int typ = vm_typ[s];
    const bool frei = bpl_typ[s] == HOLZTYP_FREI_RECHNUNG;
    p.typ = typ;
    p.index_d = vm_d_index[s];
    p.vorgebohrt = vm_vorgebohrt[s];
    p.passbolzen = 0;
    p.passbolzen_fh = 0;
    p.n_gruppe = 1;
    p.fichte_tanne_kiefer = vm_fichte_tanne_kiefer;
    p.douglasie = vm_douglasie;
    p.t_nach_818 = vm_mindestdicke[s];
    p.NKL1 = bpl_nkl[s];
    p.NKL2 = nkl_rippen;
    p.KLED = kled;
    p.vorgebohrt_dkern = vm_option_b[s];
    p.d = vm_d[s];
    p.d1 = vm_d1[s];
    p.dk = vm_dk[s];
    p.l = vm_l[s];
    p.l_ef = vm_lef[s];
    p.n_scherfugen = 1;
    p.verfahren = vm_verfahren[s];
    p.erhoehung_rand = 0;
    p.seilwirkung = vm_fvrk_erhoehen[s];
    p.erhoehung_scheibe = vm_plus20;
    // A user-defined sheathing goes to the design as its panel kind with the
    // user-material grade, so the design reads its values from the record.
    p.mat1 = frei ? matfrei[s].typ : bpl_typ[s];
    p.guete1 = frei ? HOLZTYP_FREI_RECHNUNG : bpl_guete[s];
    p.mat2 = holzart_rippen;
    p.guete2 = holzguete_rippen;
    p.geharzt = vm_geharzt[s];
    p.fasersaettigung = vm_fasersaettigung[s];
    p.stahlart = vm_stahl[s];
    p.t1 = bpl_t[s];
    p.t2 = RandRippe_h;  // the edge rib height, also for inner ribs
    p.theta1 = vm_klammer_winkel[s];
    p.theta2 = vm_klammer_winkel[s];
    p.epsilon = 90.0;
    p.gamma_M1 = gamma_M_bpl[s];
    p.gamma_M2 = gamma_M_rippen;
    p.gamma_M_stahl = gamma_M_stahl;
    p.d_unterleg = vm_unterleg[s] ? vm_d_unterleg[s] : -1.0;
    p.f_u = (is_Schraube(typ) || typ == VMTYP_KLAMMER || is_Sondernagel(typ)) ? vm_fuk[s] : 600.0;
    p.kmod = -1.0;
    p.in_kN = 0;
    p.kmod_aus_kled = 1;
    p.matfrei = matfrei[s];
    return p;
}

int TARV31_DATA::cal_Verbindungsmittel_Rd(Erg_Verbindungsmittel *erg, LASTEINWIRKUNGSDAUER_TAB_F1 kled)
{
    for (int s = 0; s < 2; ++s) {
        if (!bpl_aktiv[s])
            continue;
        init_Parameter(kled);
        const Parameter_Verbindungsmittel p = vm_parameter(s, kled);
        const int code = cal_Verbindungsmittel(p, &erg[s]);
        const int reihen = vm_reihig[s] + 1;
        erg[s].FvRk *= reihen;
        erg[s].FvRd *= reihen;
        erg[s].Kser *= reihen;
        // The smallest spacing along the edge: 20 d without an EC5 block; with
        // one, the design's own spacing parallel to the grain of the two
        // members (EN 1995-1-1 Table 8.2, for panels with 8.3.1.3(1)). The
        // design itself leaves the field 0, which would let any spacing pass
        // while the fastener term of the shear grows with 1 / a_v.
        if (!NAD_EC5_PARAMS)
            erg[s].av_min = 20.0 * vm_d[s];
        else
            erg[s].av_min = std::max(erg[s].a1_1, erg[s].a1_2);
        if (code != 0)
            return code;
        if (erg[s].av_min > vm_av[s])
            return VM_FEHLER_ABSTAND_A1;
    }
    return 0;
}
