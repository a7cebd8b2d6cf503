// Shear force, bending moment and axial force along the span of the plate:
// the walk over the break points of the actions, the extremes between them
// and the force of the more loaded chord.
#include "model/feldverlauf.h"

#include <algorithm>
#include <cmath>

Feldverlauf::Feldverlauf(double u0, double u1, double L, double q0, double qL, double V0, double M0)
    : u0_(u0), u1_(std::max(u0, u1)), L_(L), q0_(q0), qL_(qL), V0_(V0), M0_(M0)
{
}

void Feldverlauf::punktkraft(double u, double F)
{
    punkte_.emplace_back(u, F);
}

void Feldverlauf::streckenkraft(double a, double b, double F)
{
    if (a > b)
        std::swap(a, b);
    if (!(b > a)) {
        punktkraft(a, F);
        return;
    }
    wirkungen_.push_back({a, b, F / (b - a), 0.0, 0.0, 0.0});
}

void Feldverlauf::kraeftepaar(double a, double b, double T, double v_a, double v_b)
{
    if (a > b) {
        std::swap(a, b);
        std::swap(v_a, v_b);
    }
    // A force across the span has a length along it wherever it has a
    // weight in the wall-length models; without one it carries nothing.
    if (!(b > a))
        return;
    const double dichte = T / (b - a);
    wirkungen_.push_back({a, b, 0.0, dichte * v_a, dichte * (v_b - v_a) / (b - a), dichte});
}

double Feldverlauf::q(double u) const
{
    if (u < 0.0 || u > L_ || !(L_ > 0))
        return 0.0;
    return q0_ + (qL_ - q0_) * u / L_;
}

double Feldverlauf::Stueck::V_bei(double t) const
{
    return V + (p - q0) * t - k * t * t / 2.0;
}

double Feldverlauf::Stueck::M_bei(double t) const
{
    return M + (V + m0) * t + (p - q0 + m1) * t * t / 2.0 - k * t * t * t / 6.0;
}

double Feldverlauf::Stueck::steigung(double t) const
{
    return V + m0 + (p - q0 + m1) * t - k * t * t / 2.0;
}

void Feldverlauf::rechnen()
{
    std::vector<double> stellen = {u0_, u1_};
    for (const auto &p : punkte_)
        stellen.push_back(p.first);
    for (const Wirkung &w : wirkungen_) {
        stellen.push_back(w.a);
        stellen.push_back(w.b);
    }
    // The load's ends break its trapezoid off.
    stellen.push_back(0.0);
    stellen.push_back(L_);
    for (double &s : stellen)
        s = std::min(std::max(s, u0_), u1_);
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());

    // The spread actions as they begin and end along the span, a couple
    // density m0 + m1 (u - a) kept as c0 + c1 u.
    struct Ereignis {
        double u;
        int vorzeichen;
        const Wirkung *w;
    };
    std::vector<Ereignis> ereignisse;
    for (const Wirkung &w : wirkungen_) {
        ereignisse.push_back({std::min(std::max(w.a, u0_), u1_), +1, &w});
        ereignisse.push_back({std::min(std::max(w.b, u0_), u1_), -1, &w});
    }
    std::sort(ereignisse.begin(), ereignisse.end(),
              [](const Ereignis &x, const Ereignis &y) { return x.u < y.u; });
    std::sort(punkte_.begin(), punkte_.end());
    const std::vector<std::pair<double, double>> &punkte = punkte_;

    stuecke_.clear();
    stuecke_.reserve(stellen.size());
    double V = V0_, M = M0_, N = 0;
    double p = 0, c0 = 0, c1 = 0, n = 0;
    int aktiv = 0;
    size_t naechster_punkt = 0, naechstes_ereignis = 0;
    for (size_t i = 0; i < stellen.size(); ++i) {
        const double u = stellen[i];
        // Point forces at u (those before u0 count at u0, those beyond u1 at u1).
        while (naechster_punkt < punkte.size() && std::min(std::max(punkte[naechster_punkt].first, u0_), u1_) <= u)
            V += punkte[naechster_punkt++].second;
        while (naechstes_ereignis < ereignisse.size() && ereignisse[naechstes_ereignis].u <= u) {
            const Ereignis &e = ereignisse[naechstes_ereignis++];
            p += e.vorzeichen * e.w->p;
            c0 += e.vorzeichen * (e.w->m0 - e.w->m1 * e.w->a);
            c1 += e.vorzeichen * e.w->m1;
            n += e.vorzeichen * e.w->n;
            aktiv += e.vorzeichen;
        }
        // Where nothing is spread any more, nothing is: no rounding left over.
        if (aktiv == 0)
            p = c0 = c1 = n = 0;
        const double laenge = i + 1 < stellen.size() ? stellen[i + 1] - u : 0.0;
        Stueck s{u, laenge, V, M, 0.0, 0.0, 0.0, 0.0, 0.0, N, 0.0};
        const double mitte = u + laenge / 2.0;
        if (laenge > 0 && mitte > 0.0 && mitte < L_) {
            s.q0 = q(u);
            s.k = (qL_ - q0_) / L_;
        }
        if (laenge > 0 && aktiv > 0) {
            s.p = p;
            s.m0 = c0 + c1 * u;
            s.m1 = c1;
            s.n = n;
        }
        stuecke_.push_back(s);
        V = s.V_bei(laenge);
        M = s.M_bei(laenge);
        N = s.N_bei(laenge);
    }
}

int Feldverlauf::stueck_bis(double u) const
{
    // The first piece with a length whose end is at or beyond u.
    auto it = std::lower_bound(stuecke_.begin(), stuecke_.end(), u,
                               [](const Stueck &s, double x) { return s.u + s.laenge < x; });
    while (it != stuecke_.end() && !(it->laenge > 0))
        ++it;
    return it == stuecke_.end() ? (int)stuecke_.size() - 1 : (int)(it - stuecke_.begin());
}

int Feldverlauf::stueck_ab(double u) const
{
    // The last piece that starts at or before u.
    auto it = std::upper_bound(stuecke_.begin(), stuecke_.end(), u,
                               [](double x, const Stueck &s) { return x < s.u; });
    return it == stuecke_.begin() ? 0 : (int)(it - stuecke_.begin()) - 1;
}

double Feldverlauf::V_vor(double u) const
{
    if (stuecke_.empty() || u <= u0_)
        return V0_;
    const int i = stueck_bis(u);
    const Stueck &s = stuecke_[(size_t)i];
    return s.V_bei(std::min(std::max(u - s.u, 0.0), s.laenge));
}

double Feldverlauf::V_nach(double u) const
{
    if (stuecke_.empty())
        return V0_;
    const int i = stueck_ab(u);
    const Stueck &s = stuecke_[(size_t)i];
    return s.V_bei(std::min(std::max(u - s.u, 0.0), s.laenge));
}

double Feldverlauf::M(double u) const
{
    if (stuecke_.empty())
        return M0_;
    const int i = stueck_ab(u);
    const Stueck &s = stuecke_[(size_t)i];
    return s.M_bei(std::min(std::max(u - s.u, 0.0), s.laenge));
}

double Feldverlauf::N(double u) const
{
    if (stuecke_.empty())
        return 0.0;
    const int i = stueck_ab(u);
    const Stueck &s = stuecke_[(size_t)i];
    return s.N_bei(std::min(std::max(u - s.u, 0.0), s.laenge));
}

int Feldverlauf::wege_an_linie(double u, int i, int n, double tol) const
{
    const int rand = am_rand(u, tol);
    int wege = 0;
    if (rand != 1 || i == 0)
        wege |= WEG_VOM_ANFANG;
    if (rand != -1 || i == n - 1)
        wege |= WEG_VOM_ENDE;
    return wege;
}

double Feldverlauf::M_korr(double u, double R) const
{
    const double spanne = u1_ - u0_;
    return M(u) - (spanne > 0 ? R * (u - u0_) / spanne : 0.0);
}

namespace {

// The zeros of a + b t + c t² in [0, l] where the value changes its sign.
std::vector<double> vorzeichenwechsel(double a, double b, double c, double l)
{
    std::vector<double> t;
    const double groesse = std::fabs(a) + std::fabs(b) * l + std::fabs(c) * l * l;
    if (!(groesse > 0))
        return t;
    if (std::fabs(c) * l * l <= 1e-14 * groesse) {
        if (std::fabs(b) * l > 1e-14 * groesse)
            t.push_back(-a / b);
    } else {
        const double d = b * b - 4.0 * a * c;
        if (d > 0) {
            // The form that loses no digits to cancellation.
            const double w = std::sqrt(d);
            const double h = -0.5 * (b + (b >= 0 ? w : -w));
            t.push_back(h / c);
            if (h != 0.0)
                t.push_back(a / h);
        }
    }
    std::vector<double> drin;
    for (double x : t)
        if (x >= 0.0 && x <= l)
            drin.push_back(x);
    return drin;
}

} // namespace

Feldverlauf::Extrem Feldverlauf::M_extrem(double a, double b, double R) const
{
    Extrem e;
    const double spanne = u1_ - u0_;
    const double schraeg = spanne > 0 ? R / spanne : 0.0;
    // A point counts as inside when it lies clear of both ends by more than
    // the rounding of the coordinates.
    const double eps = 1e-9 * std::max(1.0, std::fabs(u1_) + std::fabs(u0_));
    auto nehmen = [&](double u) {
        if (!(u > a + eps && u < b - eps))
            return;
        const double wert = M_korr(u, R);
        if (!e.da || std::fabs(wert) > std::fabs(e.M)) {
            e.da = true;
            e.u = u;
            e.M = wert;
        }
    };
    for (size_t i = (size_t)std::max(0, stueck_ab(a)); i < stuecke_.size() && stuecke_[i].u < b; ++i) {
        const Stueck &s = stuecke_[i];
        if (!(s.laenge > 0) || s.u + s.laenge <= a)
            continue;
        for (double t : vorzeichenwechsel(s.V + s.m0 - schraeg, s.p - s.q0 + s.m1, -s.k / 2.0, s.laenge))
            nehmen(s.u + t);
        // Where a couple starts or ends, the slope jumps: a change of its
        // sign there is an extreme too.
        if (i > 0 && stuecke_[i - 1].laenge > 0) {
            const double links = stuecke_[i - 1].steigung(stuecke_[i - 1].laenge) - schraeg;
            const double rechts = s.steigung(0.0) - schraeg;
            if ((links > 0 && rechts < 0) || (links < 0 && rechts > 0))
                nehmen(s.u);
        }
    }
    return e;
}

double Feldverlauf::V_betrag_max(double a, double b) const
{
    double V = std::max(std::fabs(V_nach(a)), std::fabs(V_vor(b)));
    for (size_t i = (size_t)std::max(0, stueck_ab(a)); i < stuecke_.size() && stuecke_[i].u < b; ++i) {
        const Stueck &s = stuecke_[i];
        if (!(s.laenge > 0) || s.u + s.laenge <= a)
            continue;
        const double von = std::max(a, s.u) - s.u, bis = std::min(b, s.u + s.laenge) - s.u;
        V = std::max(V, std::max(std::fabs(s.V_bei(von)), std::fabs(s.V_bei(bis))));
        // The shear turns where the load meets the forces spread along it.
        if (s.k != 0.0) {
            const double t = (s.p - s.q0) / s.k;
            if (t > von && t < bis)
                V = std::max(V, std::fabs(s.V_bei(t)));
        }
    }
    return V;
}

Feldverlauf::Gurtkraft Feldverlauf::gurtkraft(double a, double b, double R, double R_c, double h, bool enden) const
{
    Gurtkraft g;
    if (!(h > 0) || !(b >= a))
        return g;
    const double spanne = u1_ - u0_;
    const double schraeg = spanne > 0 ? R / spanne : 0.0;
    auto kraft = [&](double u) {
        Gurtkraft k;
        k.da = true;
        k.u = u;
        k.M = M(u) - R_c - schraeg * (u - u0_);
        k.N = N(u);
        k.F = std::fabs(k.M) / h + std::fabs(k.N) / 2.0;
        return k;
    };
    auto nehmen = [&](const Gurtkraft &k) {
        if (!g.da || k.F > g.F)
            g = k;
    };
    if (enden) {
        nehmen(kraft(a));
        nehmen(kraft(b));
    }
    // Inside, the force of the chord has its maxima where the slope of the
    // moment over h and that of the axial force over 2 cancel, |M| / h + |N|
    // / 2 having a slope of (+-dM/du) / h + (+-n) / 2, or where a piece
    // ends and a slope jumps. A candidate inside counts only where it is a
    // maximum: the force falls on both sides.
    const double eps = 1e-9 * std::max(1.0, std::fabs(u1_) + std::fabs(u0_));
    const double schritt = 1e-6 * std::max(1.0, spanne);
    auto innen = [&](double u) {
        if (!(u > a + eps && u < b - eps))
            return;
        const Gurtkraft k = kraft(u);
        const double toleranz = 1e-12 * std::max(1.0, k.F);
        if (kraft(std::max(a, u - schritt)).F > k.F + toleranz || kraft(std::min(b, u + schritt)).F > k.F + toleranz)
            return;
        nehmen(k);
    };
    for (size_t i = (size_t)std::max(0, stueck_ab(a)); i < stuecke_.size() && stuecke_[i].u < b; ++i) {
        const Stueck &s = stuecke_[i];
        innen(s.u);
        if (!(s.laenge > 0) || s.u + s.laenge <= a)
            continue;
        for (double seite : {-1.0, 1.0})
            for (double t : vorzeichenwechsel(s.V + s.m0 - schraeg + seite * h * s.n / 2.0, s.p - s.q0 + s.m1,
                                              -s.k / 2.0, s.laenge))
                innen(s.u + t);
    }
    return g;
}
