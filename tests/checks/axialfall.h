// Test helper of the axial rules: a request record with the usual defaults
// (softwood C24 on both sides, axis and staple crown at 90 degrees, partial
// factors 1.3, no washer), a result record with the densities and k_mod
// values that the design hands to the rules, and a steel block in force.
#pragma once
#include <cstring>

#include "annex/nad_ec3.h"
#include "checks/verbindungsmittel.h"
#include "tests/annex/nadpointers.h"

namespace axialtest {

inline Parameter_Verbindungsmittel anfrage(int typ, double d)
{
    Parameter_Verbindungsmittel p;
    std::memset(&p, 0, sizeof p);
    p.typ = typ;
    p.d = d;
    p.n_scherfugen = 1;
    p.mat1 = p.mat2 = 0; // softwood
    p.guete1 = p.guete2 = 5; // C24: rho_k 350, f_c,90,k 2.5
    p.t1 = 40;
    p.t2 = 100;
    p.epsilon = p.theta1 = p.theta2 = 90;
    p.gamma_M1 = p.gamma_M2 = 1.3;
    p.d_unterleg = -1;
    p.stahlguete = -1;
    return p;
}

// A smooth nail (or another nail type) d 3.1 with a 7 mm head, profiled over 40 mm.
inline Parameter_Verbindungsmittel nagel(int typ = 0)
{
    Parameter_Verbindungsmittel p = anfrage(typ, 3.1);
    p.dk = 7;
    p.l_ef = 40;
    return p;
}

inline Erg_Verbindungsmittel ergebnis(double rho_k = 350, double kmod = 0.9)
{
    Erg_Verbindungsmittel e;
    std::memset(&e, 0, sizeof e);
    e.rho_k1 = e.rho_k2 = rho_k;
    e.kmod1 = e.kmod2 = kmod;
    return e;
}

// Puts a steel block with the recommended values in force for a scope; the
// block pointers are restored afterwards.
struct MitStahlblock {
    nadtest::RestorePointers zurueck;
    EC3_PARAMS block;
    MitStahlblock()
    {
        Set_Default_NAD_EC3_Params(&block);
        NAD_EC3_PARAMS = &block;
    }
};

} // namespace axialtest
