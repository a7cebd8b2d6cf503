// Strips and wall shear forces: the lines of walls that cut the plate into
// strips, the load values of every load case, the forces of the walls and
// the shear forces and moments of the strips, and their closing correction.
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
    f.x0 = w.xa;
    f.y0 = w.ya;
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

// Sum of one design force of the walls of a line for the current load case.
static double summe_wandkraft(const TARV31_DATA &m, const Schnitt_Feld &line, bool in_y)
{
    double A = 0;
    for (int k = 0; k < line.waende.size(); ++k) {
        const Wand *w = m.feld_wand(line, k);
        if (w && !w->kraefte.isEmpty())
            A += in_y ? w->kraefte.last().F_vyd : w->kraefte.last().F_vxd;
    }
    return A;
}

static void feld_wandlaengen(const TARV31_DATA &m, Schnitt_Feld &line, double V_prev, double M_prev, bool in_y)
{
    if (line.erg.isEmpty())
        return;
    Schnitt_Feld_erg &r = line.erg.last();
    const double s = line.feldbreite;
    r.A = summe_wandkraft(m, line, in_y);
    r.B = 0;
    if (s <= 0) {
        r.M_a = M_prev;
        return;
    }
    r.V_l = r.A + V_prev;
    r.V_r = r.V_l - s * (r.q_a + r.q_e) / 2.0;
    r.M_a = M_prev;
    r.M_e = M_prev + r.V_l * s - s * s * (2.0 * r.q_a + r.q_e) / 6.0;
    r.x_max = TARV31_DATA::cal_x_maxM(s, -r.q_a, -r.q_e, r.V_l);
    if (r.x_max < 0) {
        r.M_max = -1;
    } else {
        const double X = r.x_max;
        r.M_max = M_prev + r.V_l * X - r.q_a * X * X / 2.0 + (r.q_a - r.q_e) * X * X * X / (6.0 * s);
    }
}

void TARV31_DATA::cal_feldx_wandlaengen(Schnitt_Feld &line, double V_prev, double M_prev)
{
    feld_wandlaengen(*this, line, V_prev, M_prev, true);
}

void TARV31_DATA::cal_feldy_wandlaengen(Schnitt_Feld &line, double V_prev, double M_prev)
{
    feld_wandlaengen(*this, line, V_prev, M_prev, false);
}

// The walls of a line share its support force by their projected lengths
// along the line, the weights of the wall-length models: a long wall is as
// much stiffer as it is longer. Each takes its part in the direction its
// line carries (walls along y the loads in y). A line whose walls have no
// length to weigh (which the checks refuse) shares equally.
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

void TARV31_DATA::cal_feld_einfeld(Schnitt_Feld *line, double B_prev, double B_zusatz)
{
    cal_feld_einfeld_c(line, B_prev);
    if (line && !line->erg.isEmpty())
        line->erg.last().B += B_zusatz;
}

double TARV31_DATA::cal_x_maxM(double l, double s, double t, double V)
{
    // The shear along the strip is V + s x + f x² / 2, its slope running
    // linearly from s at the line to t at the end of the strip.
    const double f = l != 0.0 ? (t - s) / l : 0.0;
    double x;
    if (ist_null(f)) {
        if (ist_null(s))
            return -1;
        x = -V / s;
    } else {
        const double r = s * s / (f * f) - 2.0 * V / f;
        if (r < 0)
            return -1;
        // Of the two zeros the first within the strip: there the shear, which
        // starts at V, first changes its sign.
        const double x1 = -s / f - std::sqrt(r), x2 = -s / f + std::sqrt(r);
        x = (x1 >= 0 && x1 <= l) ? x1 : x2;
    }
    if (x < 0 || x > l)
        return -1;
    return x;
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

// Load of the trapezoid w_l .. w_r over the plate's extent L at x.
static double last_bei(const H_LAST &last, double L, double x)
{
    return L > 0 ? last.w_l + (last.w_r - last.w_l) * x / L : last.w_l;
}

TARV31_DATA::Kragarme TARV31_DATA::feld_kragarme(const QVector<Schnitt_Feld> &felder, const H_LAST &last) const
{
    Kragarme k;
    if (felder.isEmpty())
        return k;
    const double L = laenge(*this, felder);
    // Walls set in from the plate's edges leave its ends as cantilevers whose
    // loads the outer lines take; a line on or beyond the edge leaves none.
    const double x1 = lage(*this, felder, felder.first()), xn = lage(*this, felder, felder.last());
    const double a = std::fmin(x1, L), c = std::fmin(L - xn, L);
    if (a > 0) {
        const double q0 = last_bei(last, L, 0), q1 = last_bei(last, L, a);
        k.Q_anfang = a * (q0 + q1) / 2.0;
        k.M_anfang = a * a * (2.0 * q0 + q1) / 6.0;
    }
    if (c > 0) {
        const double qn = last_bei(last, L, L - c), qL = last_bei(last, L, L);
        k.Q_ende = c * (qn + qL) / 2.0;
        k.M_ende = c * c * (qn + 2.0 * qL) / 6.0;
    }
    return k;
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

void TARV31_DATA::cal_felder()
{
    felder_x.clear();
    felder_y.clear();
    for (int i = 0; i < waende.size(); ++i)
        add_feld(i);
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
            const Kragarme k = feld_kragarme(felder, last);
            const int n = felder.size();
            for (int j = 0; j < n; ++j) {
                const Schnitt_Feld_erg *prev = j > 0 ? &felder[j - 1].erg.last() : nullptr;
                if (last_verteilung == VERTEILUNG_EINFELD) {
                    // The cantilevers at the plate's ends rest on the outer lines.
                    double B = prev ? prev->B : k.Q_anfang;
                    if (j == n - 1)
                        B += k.Q_ende;
                    cal_feld_einfeld_c(&felder[j], B);
                } else {
                    // The first strip starts with the shear and moment that the
                    // cantilever before the first line brings to it.
                    const double V = prev ? prev->V_r : 0.0 - k.Q_anfang, M = prev ? prev->M_e : 0.0 - k.M_anfang;
                    if (v == 0)
                        cal_feldx_wandlaengen(felder[j], V, M);
                    else
                        cal_feldy_wandlaengen(felder[j], V, M);
                }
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

void TARV31_DATA::cal_feld_korrektur(QVector<Schnitt_Feld> &felder, double L)
{
    const int n = felder.size();
    if (n == 0)
        return;
    const int n_lasten = felder[0].erg.size();
    for (int k = 0; k < n_lasten; ++k) {
        const Kragarme krag = k < lasten.size() ? feld_kragarme(felder, lasten[k]) : Kragarme();
        if (last_verteilung == VERTEILUNG_EINFELD) {
            for (Schnitt_Feld &f : felder) {
                Schnitt_Feld_erg &r = f.erg[k];
                r.M_a = r.M_a_korr = r.M_e = r.M_e_korr = 0;
            }
            // Only the cantilevers beyond the outer lines bend the plate at a
            // line; between the lines every strip is a single span.
            Schnitt_Feld_erg &r0 = felder[0].erg[k];
            r0.M_a = r0.M_a_korr = 0.0 - krag.M_anfang; // never a negative zero in the document
            Schnitt_Feld_erg &rn = felder[n - 1].erg[k];
            if (n > 1 || krag.M_ende > krag.M_anfang)
                rn.M_a = rn.M_a_korr = 0.0 - krag.M_ende;
            continue;
        }
        for (Schnitt_Feld &f : felder) {
            Schnitt_Feld_erg &r = f.erg[k];
            r.M_e_korr = r.M_e;
            r.M_a_korr = r.M_a;
            r.M_max_korr = r.M_max;
        }
        // The moment left over at the plate's far edge, the couple that the
        // walls of the other direction take from the torsion, is taken out
        // linearly over the plate's extent. The strips end at the last line;
        // the cantilever beyond it carries the rest of the way to the edge.
        if (!(L > 0))
            continue;
        const Schnitt_Feld_erg &rn = felder[n - 1].erg[k];
        const double V_hinten = (n > 1 ? felder[n - 2].erg[k].V_r : -krag.Q_anfang) + rn.A;
        const double x_n = lage(*this, felder, felder[n - 1]);
        const double c = std::fmax(0.0, L - x_n);
        double R = rn.M_a + V_hinten * c;
        if (c > 0 && k < lasten.size()) {
            // moment of the cantilever's load about the far edge
            const double qn = last_bei(lasten[k], L, x_n), qL = last_bei(lasten[k], L, L);
            R -= c * c * (2.0 * qn + qL) / 6.0;
        }
        double x = lage(*this, felder, felder[0]);
        for (int j = 0; j < n; ++j) {
            Schnitt_Feld_erg &r = felder[j].erg[k];
            const double s = felder[j].feldbreite;
            r.M_a_korr = r.M_a - (x / L) * R;
            if (j < n - 1 && r.x_max >= 0)
                r.M_max_korr = r.M_max - ((x + r.x_max) / L) * R;
            // The correction tilts the moment line, so its largest value in the
            // strip moves to where the corrected shear V - R / L vanishes; where
            // the walls of the other direction take a torsion couple, that value
            // can lie well above the uncorrected one.
            if (j < n - 1 && s > 0) {
                const double V = r.V_l - R / L;
                const double X = cal_x_maxM(s, -r.q_a, -r.q_e, V);
                r.x_max_korr = X;
                if (X >= 0)
                    r.M_max_korr = r.M_a_korr + V * X - r.q_a * X * X / 2.0 + (r.q_a - r.q_e) * X * X * X / (6.0 * s);
            }
            x += s;
        }
    }
}
