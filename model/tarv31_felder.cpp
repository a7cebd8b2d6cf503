// Strips and wall shear forces: the lines of walls that cut the plate into
// strips, the load values of every load case, the forces of the walls and
// the shear forces and moments of the strips, and their closing correction.
//
// In the wall-length and stiffness models every wall enters the statics of
// the span where it stands, with its force along its own axis: the walls
// across the span as the lines' point forces, an oblique wall with its
// component in the load's direction as a line at its centre, and every force
// across the span (the walls along the span, the other component of an
// oblique wall) as a couple about the plate's middle and an axial force,
// both spread over the length of its wall. Where the wall forces balance the
// load, shear and moment close at the far edge by themselves.
#include "model/tarv31_data.h"

#include <algorithm>
#include <cmath>

// Zero within the relative tolerance by which lines are merged.
static bool ist_null(double d)
{
    return std::fabs(d) * 1e12 <= std::fmin(std::fabs(1.0 + d), 1.0);
}

bool caseInsensitiveLessThanX(const Schnitt_Feld &a, const Schnitt_Feld &b)
{
    return a.x0 < b.x0;
}

bool caseInsensitiveLessThanY(const Schnitt_Feld &a, const Schnitt_Feld &b)
{
    return a.y0 < b.y0;
}

void TARV31_DATA::add_feld(int index)
{
    if (index < 0 || index >= waende.size())
        return;
    const Wand &w = waende[index];
    Schnitt_Feld f;
    f.waende.append(index);
    // A line stands where its wall stands: at its mid point, which a wall
    // drawn the other way round or a plate entered mirrored keeps.
    f.x0 = w.get_xi(1.0);
    f.y0 = w.get_yi(1.0);
    if (w.richtung == WAND_Y)
        felder_x.append(f);
    else if (w.richtung == WAND_X)
        felder_y.append(f);
}

void TARV31_DATA::add_feld(Wand &wand)
{
    const Wand *first = waende.constData();
    if (&wand >= first && &wand < first + waende.size())
        add_feld((int)(&wand - first));
}

// Merges next into line when both start at the same coordinate.
static int merge_feld(Schnitt_Feld &line, Schnitt_Feld &next, double d)
{
    line.feldbreite = d;
    if (!ist_null(d))
        return 1;
    line.waende += next.waende;
    next.waende.clear();
    next.feldbreite = -1;
    return 0;
}

int TARV31_DATA::make_feldx(Schnitt_Feld &line, Schnitt_Feld &next)
{
    return merge_feld(line, next, next.x0 - line.x0);
}

int TARV31_DATA::make_feldy(Schnitt_Feld &line, Schnitt_Feld &next)
{
    return merge_feld(line, next, next.y0 - line.y0);
}

double TARV31_DATA::make_feld_last(Schnitt_Feld &line, double x, double L, double w_l, double w_r)
{
    Schnitt_Feld_erg r;
    const double steigung = L > 0 ? (w_r - w_l) / L : 0.0;
    r.q_a = w_l + steigung * x;
    r.q_e = w_l + steigung * (x + line.feldbreite);
    line.erg.append(r);
    return line.feldbreite;
}

// Sorts the lines of one vector (a stable sort keeps walls of equal start in
// table order, so a merged line numbers its walls the same on every run),
// merges lines that start at the same coordinate and drops the merged ones.
static void ordne_felder(TARV31_DATA &m, QVector<Schnitt_Feld> &felder, bool in_x)
{
    std::stable_sort(felder.begin(), felder.end(), in_x ? caseInsensitiveLessThanX : caseInsensitiveLessThanY);
    int aktuell = 0;
    for (int j = 1; j < felder.size(); ++j) {
        const int neu = in_x ? m.make_feldx(felder[aktuell], felder[j]) : m.make_feldy(felder[aktuell], felder[j]);
        if (neu)
            aktuell = j;
    }
    if (!felder.isEmpty())
        felder.last().feldbreite = 0;
    for (int j = felder.size() - 1; j >= 0; --j)
        if (felder[j].feldbreite < 0 || felder[j].waende.isEmpty())
            felder.remove(j);
}

// Sum of one design force of the walls of a line for load case k (-1: the
// last one computed).
static double summe_wandkraft(const TARV31_DATA &m, const Schnitt_Feld &line, bool in_y, int k = -1)
{
    double A = 0;
    for (int i = 0; i < line.waende.size(); ++i) {
        const Wand *w = m.feld_wand(line, i);
        if (!w || w->kraefte.isEmpty())
            continue;
        const WANDKRAEFTE &F = k < 0 ? w->kraefte.last() : k < w->kraefte.size() ? w->kraefte[k] : WANDKRAEFTE();
        A += in_y ? F.F_vyd : F.F_vxd;
    }
    return A;
}

// In the single-span model the walls of a line share its support force by
// their projected lengths along the line: a long wall is as much stiffer as
// it is longer. Each takes its part in the direction its line carries (walls
// along y the loads in y). A line whose walls have no length to weigh (which
// the checks refuse) shares equally.
static void verteile_auf_waende(TARV31_DATA &m, const Schnitt_Feld &line, double A)
{
    const int n = line.waende.size();
    double summe = 0;
    for (int k = 0; k < n; ++k)
        if (const Wand *w = m.feld_wand(line, k))
            summe += w->richtung == WAND_Y ? w->get_ly(1.0) : w->get_lx(1.0);
    for (int k = 0; k < n; ++k) {
        const int i = line.waende[k];
        if (i < 0 || i >= m.waende.size() || m.waende[i].kraefte.isEmpty())
            continue;
        Wand &w = m.waende[i];
        const double laenge = w.richtung == WAND_Y ? w.get_ly(1.0) : w.get_lx(1.0);
        const double teil = summe > 0 ? A * laenge / summe : A / n;
        WANDKRAEFTE &f = w.kraefte.last();
        if (w.richtung == WAND_Y)
            f.F_vyd = teil;
        else
            f.F_vxd = teil;
    }
}

// Moment of a simply supported strip of span s under the trapezoid q_a .. q_e
// at the relative position xi of a zero of its shear.
static double moment_bei(double s, double q_a, double q_e, double xi)
{
    return s * s * xi * xi * std::fabs(q_a / 2.0 + xi * (q_e - q_a) / 3.0);
}

static bool in_strip(double xi)
{
    return xi >= 0.0 && xi <= 1.0;
}

void TARV31_DATA::cal_feld_einfeld_c(Schnitt_Feld *line, double B_prev)
{
    if (!line || line->erg.isEmpty())
        return;
    Schnitt_Feld_erg &r = line->erg.last();
    const double s = line->feldbreite;
    const double q_a = r.q_a, q_e = r.q_e;
    if (s > 1e-9) {
        r.A = B_prev + s * (2.0 * q_a + q_e) / 6.0;
        r.B = s * (q_a + 2.0 * q_e) / 6.0;
        verteile_auf_waende(*this, *line, r.A);
        r.V_l = s * (2.0 * q_a + q_e) / 6.0;
        r.V_r = -s * (q_a + 2.0 * q_e) / 6.0;
        r.M_e = r.M_e_korr = r.M_a_korr = 0;
        double xi;
        if (std::fabs(q_a - q_e) <= 1e-5) {
            xi = 0.5;
        } else {
            const double H = std::sqrt(q_a * q_e + q_a * q_a + q_e * q_e);
            const double z = (q_e + 2.0 * q_a) / std::sqrt(3.0);
            double xi1 = z / (std::sqrt(3.0) * q_a + H);
            double xi2 = z / (std::sqrt(3.0) * q_a - H);
            // A trapezoid with q_e = -2 q_a has no support force at the start;
            // the closed form then divides 0 by 0, the zeros of the shear are
            // 0 and 2/3.
            if (!std::isfinite(xi1))
                xi1 = 2.0 / 3.0;
            if (!std::isfinite(xi2))
                xi2 = 2.0 / 3.0;
            const bool in1 = in_strip(xi1), in2 = in_strip(xi2);
            if (in1 && in2)
                xi = moment_bei(s, q_a, q_e, xi1) > moment_bei(s, q_a, q_e, xi2) ? xi1 : xi2;
            else if (in1)
                xi = moment_bei(s, q_a, q_e, xi1) > 0 ? xi1 : xi2;
            else
                xi = xi2;
        }
        r.x_max = r.x_max_korr = xi * s;
        r.M_max = r.M_max_korr = moment_bei(s, q_a, q_e, xi);
    } else {
        r.A = B_prev;
        verteile_auf_waende(*this, *line, r.A);
        r.x_max = r.M_max = r.M_max_korr = r.M_e = r.M_e_korr = r.M_a_korr = 0;
    }
}

// Coordinate of a line across its vector and the plate's extent along it.
static double lage(const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder, const Schnitt_Feld &f)
{
    return &felder == &m.felder_y ? f.y0 : f.x0;
}

static double laenge(const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder)
{
    return &felder == &m.felder_y ? m.Tafel_h : m.Tafel_b;
}

// Torsion moment of a load about the centre of the wall weights: the load's
// resultant lies at e from the middle of the loaded edge (the trapezoid
// w_l .. w_r puts it there), the centre at e_geo. Plain statics with the sign
// that the torsion shares of the walls expect, so the wall forces add up to
// the load and their moment about any point is the load's, for every sign of
// either eccentricity: a load in x turns with F (e - e_ys), a load in y with
// F (e_xs - e).
static double torsionsmoment(const H_LAST &last, double F, double e_geo)
{
    // (+ 0.0: a load through the centre has the moment 0, not -0)
    return (last.richtung == 0 ? F * (last.e - e_geo) : F * (e_geo - last.e)) + 0.0;
}

// The span of a vector: the plate's extent along it, widened where a wall
// stands a little beyond an edge, so every wall lies on it.
static void spanne(const TARV31_DATA &m, bool in_x, double *u0, double *u1)
{
    *u0 = 0.0;
    *u1 = in_x ? m.Tafel_b : m.Tafel_h;
    for (const Wand &w : m.waende) {
        const double a = in_x ? w.xa : w.ya, b = in_x ? w.xe : w.ye;
        *u0 = std::fmin(*u0, std::fmin(a, b));
        *u1 = std::fmax(*u1, std::fmax(a, b));
    }
}

// Shear and moment along the span of one vector under load case k, with every
// wall that takes a share of it where it stands.
static Feldverlauf baue_verlauf(const TARV31_DATA &m, const QVector<Schnitt_Feld> &felder, const H_LAST &last, int k)
{
    const bool in_x = &felder == &m.felder_x;
    const double L = laenge(m, felder), D = in_x ? m.Tafel_h : m.Tafel_b;
    double u0, u1;
    spanne(m, in_x, &u0, &u1);
    Feldverlauf v(u0, u1, L, last.w_l, last.w_r);
    // Every force in the load's direction is a line's: a wall acts along
    // its own axis, and a wall along the span has none in it.
    for (const Schnitt_Feld &f : felder)
        v.punktkraft(lage(m, felder, f), summe_wandkraft(m, f, in_x, k));
    for (int i = 0; i < m.waende.size(); ++i) {
        const Wand &w = m.waende[i];
        if (k >= w.kraefte.size())
            continue;
        const WANDKRAEFTE &F = w.kraefte[k];
        // The force across the span.
        const double T = in_x ? F.F_vxd : F.F_vyd;
        const double a = in_x ? w.xa : w.ya, b = in_x ? w.xe : w.ye;
        // Lever arms about the plate's middle, the line about which the
        // chords on both edges take the moment alike.
        if (T != 0.0)
            v.kraeftepaar(a, b, T, (in_x ? w.ya : w.xa) - D / 2.0, (in_x ? w.ye : w.xe) - D / 2.0);
    }
    v.rechnen();
    return v;
}

// The results of the part of the plate from von to bis that lies before the
// first line (vorn) or after the last one. Before the first line nothing but
// the load acts: a force at the plate's start is that line's, and starts
// strip 1.
static Schnitt_Feld_erg rand_aus_verlauf(const Feldverlauf &v, double von, double bis, bool vorn)
{
    Schnitt_Feld_erg r;
    const bool breit = bis > von;
    r.q_a = v.q(von);
    r.q_e = v.q(bis);
    r.V_l = vorn ? v.V_vor(von) : v.V_nach(von);
    r.V_r = breit ? v.V_vor(bis) : r.V_l;
    r.M_a = v.M(von);
    r.M_e = v.M(bis);
    r.V_max = breit ? v.V_betrag_max(von, bis) : std::fabs(r.V_l);
    const Feldverlauf::Extrem e = v.M_extrem(von, bis, 0.0);
    r.x_max = e.da ? e.u - von : -1;
    r.M_max = e.da ? e.M : -1;
    return r;
}

// The strip results of one vector for load case k from its shear and moment
// along the span: at each line, between the lines and in the parts before
// the first and after the last line.
static void felder_aus_verlauf(TARV31_DATA &m, QVector<Schnitt_Feld> &felder, Feld_Rand *rand, const Feldverlauf &v,
                               int k)
{
    const bool in_x = &felder == &m.felder_x;
    const int n = felder.size();
    for (int j = 0; j < n; ++j) {
        Schnitt_Feld_erg &r = felder[j].erg[k];
        const double u = lage(m, felder, felder[j]);
        r.A = summe_wandkraft(m, felder[j], in_x, k);
        r.B = 0;
        r.M_a = v.M(u);
        if (j + 1 >= n)
            continue;
        const double u_n = lage(m, felder, felder[j + 1]);
        r.V_l = v.V_nach(u);
        r.V_r = v.V_vor(u_n);
        r.M_e = v.M(u_n);
        r.V_max = v.V_betrag_max(u, u_n);
        const Feldverlauf::Extrem e = v.M_extrem(u, u_n, 0.0);
        r.x_max = e.da ? e.u - u : -1;
        r.M_max = e.da ? e.M : -1;
    }
    if (n == 0)
        return;
    const double von[2] = {v.anfang(), lage(m, felder, felder.last())};
    const double bis[2] = {lage(m, felder, felder.first()), v.ende()};
    for (int i = 0; i < 2; ++i) {
        rand[i].breite = std::fmax(0.0, bis[i] - von[i]);
        rand[i].erg.append(rand_aus_verlauf(v, von[i], bis[i], i == 0));
    }
}

// The parts before the first and after the last line in the single-span
// model: cantilevers from the plate's edges under the load alone, which the
// outer lines carry; nothing corrects them.
static void einfeld_rand(TARV31_DATA &m, QVector<Schnitt_Feld> &felder, Feld_Rand *rand, const H_LAST &last)
{
    if (felder.isEmpty())
        return;
    const bool in_x = &felder == &m.felder_x;
    const double L = laenge(m, felder);
    double u0, u1;
    spanne(m, in_x, &u0, &u1);
    const double erste = lage(m, felder, felder.first()), letzte = lage(m, felder, felder.last());
    // From the plate's start the cantilever begins free.
    Feldverlauf vorn(u0, erste, L, last.w_l, last.w_r);
    vorn.rechnen();
    // Towards the far edge it ends free: the walk starts at the last line
    // with the shear and moment that bring both to 0 there.
    Feldverlauf probe(letzte, u1, L, last.w_l, last.w_r);
    probe.rechnen();
    const double V0 = -probe.V_vor(u1), M0 = -V0 * (u1 - letzte) - probe.M(u1);
    Feldverlauf hinten(letzte, u1, L, last.w_l, last.w_r, V0, M0);
    hinten.rechnen();
    const Feldverlauf *v[2] = {&vorn, &hinten};
    for (int i = 0; i < 2; ++i) {
        rand[i].breite = v[i]->ende() - v[i]->anfang();
        Schnitt_Feld_erg r = rand_aus_verlauf(*v[i], v[i]->anfang(), v[i]->ende(), i == 0);
        r.M_a_korr = r.M_a;
        r.M_e_korr = r.M_e;
        r.x_max_korr = r.x_max;
        r.M_max_korr = r.M_max;
        rand[i].erg.append(r);
    }
}

// An oblique wall that takes a share of the loads acts along its axis, with
// a component along both vectors' lines: in each it stands as a line of its
// own at its centre.
static void schraege_linien(TARV31_DATA &m)
{
    if (m.last_verteilung == VERTEILUNG_EINFELD)
        return;
    for (int i = 0; i < m.waende.size(); ++i) {
        const Wand &w = m.waende[i];
        if (w.richtung != WAND_SCHRAEG)
            continue;
        if (w.anteil_x == 0.0 && w.anteil_y == 0.0 && w.anteil_tx == 0.0 && w.anteil_ty == 0.0 &&
            w.anteil_x_quer == 0.0 && w.anteil_y_quer == 0.0)
            continue;
        Schnitt_Feld f;
        f.waende.append(i);
        f.x0 = w.get_xi(1.0);
        f.y0 = w.get_yi(1.0);
        m.felder_x.append(f);
        m.felder_y.append(f);
    }
}

// The largest |V| of a single span under the trapezoid q_a .. q_e: at its ends,
// or inside where a load of changing sign turns the shear.
static double einfeld_V_max(const Schnitt_Feld &f, const Schnitt_Feld_erg &r)
{
    double V = std::fmax(std::fabs(r.V_l), std::fabs(r.V_r));
    const double s = f.feldbreite;
    if (s > 0 && ((r.q_a > 0 && r.q_e < 0) || (r.q_a < 0 && r.q_e > 0))) {
        const double t = s * r.q_a / (r.q_a - r.q_e);
        V = std::fmax(V, std::fabs(r.V_l - r.q_a * t / 2.0));
    }
    return V;
}

void TARV31_DATA::cal_felder()
{
    felder_x.clear();
    felder_y.clear();
    verlauf_x.clear();
    verlauf_y.clear();
    for (Feld_Rand *r : {&rand_x[0], &rand_x[1], &rand_y[0], &rand_y[1]})
        *r = Feld_Rand();
    for (int i = 0; i < waende.size(); ++i)
        add_feld(i);
    schraege_linien(*this);
    ordne_felder(*this, felder_x, true);
    ordne_felder(*this, felder_y, false);

    for (int i = 0; i < lasten.size(); ++i) {
        H_LAST &last = lasten[i];
        const bool in_x = last.richtung == 0;
        const double L = in_x ? Tafel_h : Tafel_b;
        last.w_l = L > 0 ? last.w * (1.0 - 6.0 * last.e / L) : last.w;
        last.w_r = L > 0 ? last.w * (1.0 + 6.0 * last.e / L) : last.w;
        const double F = last.w * L;
        last.moment = torsionsmoment(last, F, in_x ? e_ys : e_xs);

        for (Wand &w : waende) {
            if (i == 0)
                w.kraefte.clear();
            w.cal_Wandkraefte_wandlaengen(F, last.moment, last.richtung);
            // In the single-span model the lines of walls carry the whole
            // load: their shares follow with the strips, and a wall on no
            // line, such as an oblique one, takes no design force.
            if (last_verteilung == VERTEILUNG_EINFELD) {
                WANDKRAEFTE &k = w.kraefte.last();
                k.F_vxd = k.F_vyd = 0;
            }
        }

        // The strips carry the load where they lie on the plate: the first
        // line sits at its own coordinate, not at the plate's edge.
        for (int v = 0; v < 2; ++v) {
            QVector<Schnitt_Feld> &felder = v == 0 ? felder_x : felder_y;
            double x = felder.isEmpty() ? 0.0 : lage(*this, felder, felder.first());
            for (Schnitt_Feld &f : felder)
                x += make_feld_last(f, x, laenge(*this, felder), last.w_l, last.w_r);
        }

        for (int v = 0; v < 2; ++v) {
            QVector<Schnitt_Feld> &felder = v == 0 ? felder_x : felder_y;
            Feld_Rand *rand = v == 0 ? rand_x : rand_y;
            if (last_verteilung != VERTEILUNG_EINFELD) {
                QVector<Feldverlauf> &verlauf = v == 0 ? verlauf_x : verlauf_y;
                verlauf.append(baue_verlauf(*this, felder, last, i));
                felder_aus_verlauf(*this, felder, rand, verlauf.last(), i);
                continue;
            }
            einfeld_rand(*this, felder, rand, last);
            const int n = felder.size();
            for (int j = 0; j < n; ++j) {
                const Schnitt_Feld_erg *prev = j > 0 ? &felder[j - 1].erg.last() : nullptr;
                // The cantilevers at the plate's ends rest on the outer lines:
                // their loads are the shears at the lines' sides.
                double B = prev ? prev->B : -rand[0].erg.last().V_r;
                if (j == n - 1)
                    B += rand[1].erg.last().V_l;
                cal_feld_einfeld_c(&felder[j], B);
                felder[j].erg.last().V_max = einfeld_V_max(felder[j], felder[j].erg.last());
            }
        }
        // The strips across the load share their lines' support forces too;
        // none of that is this load's, or the walls would carry more than it.
        if (last_verteilung == VERTEILUNG_EINFELD)
            for (Wand &w : waende)
                (in_x ? w.kraefte.last().F_vyd : w.kraefte.last().F_vxd) = 0;
    }
}

int TARV31_DATA::cal_wandscheibenkraefte_III()
{
    const int r = cal_para_waende(last_verteilung);
    if (r != 0)
        return r;
    cal_felder();
    return 0;
}

// The corrected moments of a strip or an edge part from u to u_n.
static void korrigiere(Schnitt_Feld_erg &r, const Feldverlauf &v, double u, double u_n, double R)
{
    r.M_a_korr = v.M_korr(u, R);
    r.M_e_korr = v.M_korr(u_n, R);
    const Feldverlauf::Extrem e = v.M_extrem(u, u_n, R);
    r.x_max_korr = e.da ? e.u - u : -1;
    r.M_max_korr = e.da ? e.M : -1;
}

void TARV31_DATA::cal_feld_korrektur(QVector<Schnitt_Feld> &felder)
{
    const int n = felder.size();
    if (n == 0)
        return;
    const bool in_x = &felder == &felder_x;
    const int n_lasten = felder[0].erg.size();
    if (last_verteilung != VERTEILUNG_EINFELD) {
        // The moment left over at the far edge, which the walls leave where
        // the model leaves out the geometric eccentricity (and which is 0
        // where they balance the load), is taken out linearly over the span:
        // the same whichever end the walk starts from.
        const QVector<Feldverlauf> &verlauf = in_x ? verlauf_x : verlauf_y;
        Feld_Rand *rand = in_x ? rand_x : rand_y;
        for (int k = 0; k < n_lasten && k < verlauf.size(); ++k) {
            const Feldverlauf &v = verlauf[k];
            const double R = v.rest();
            for (int j = 0; j < n; ++j) {
                const double u = lage(*this, felder, felder[j]);
                Schnitt_Feld_erg &r = felder[j].erg[k];
                if (j + 1 < n) {
                    korrigiere(r, v, u, lage(*this, felder, felder[j + 1]), R);
                } else {
                    r.M_a_korr = v.M_korr(u, R);
                    r.M_e_korr = 0;
                    r.M_max_korr = r.M_max;
                }
            }
            const double von[2] = {v.anfang(), lage(*this, felder, felder.last())};
            const double bis[2] = {lage(*this, felder, felder.first()), v.ende()};
            for (int i = 0; i < 2; ++i)
                if (k < rand[i].erg.size())
                    korrigiere(rand[i].erg[k], v, von[i], bis[i], R);
        }
        return;
    }
    const Feld_Rand *rand = in_x ? rand_x : rand_y;
    for (int k = 0; k < n_lasten; ++k) {
        // The moments of the cantilevers at the outer lines.
        const double M_anfang = k < rand[0].erg.size() ? rand[0].erg[k].M_e : 0.0;
        const double M_ende = k < rand[1].erg.size() ? rand[1].erg[k].M_a : 0.0;
        for (Schnitt_Feld &f : felder) {
            Schnitt_Feld_erg &r = f.erg[k];
            r.M_a = r.M_a_korr = r.M_e = r.M_e_korr = 0;
        }
        // Only the cantilevers beyond the outer lines bend the plate at a
        // line; between the lines every strip is a single span.
        Schnitt_Feld_erg &r0 = felder[0].erg[k];
        r0.M_a = r0.M_a_korr = M_anfang + 0.0; // never a negative zero in the document
        Schnitt_Feld_erg &rn = felder[n - 1].erg[k];
        if (n > 1 || M_ende < M_anfang)
            rn.M_a = rn.M_a_korr = M_ende + 0.0;
    }
}
