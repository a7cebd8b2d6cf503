// Load shares of the walls: every wall a spring along its own axis (weighed
// by its length, or by the stiffness handed over), the rigid plate on these
// springs with its three equations, the centre about which a load twists the
// plate, its eccentricity from the plate's middle, the polar moment, each
// wall's shares of loads and torsion, and the refusal of a layout that
// cannot hold the plate.
#include "model/tarv31_data.h"

#include <cmath>
#include <vector>

#include "model/nw_hilfen.h"

namespace {

// One spring below the plate: weight k along the unit axis (nx, ny) through
// the point (x, y).
struct Feder {
    int wand;
    double k, nx, ny, x, y;
};

// A wall force more than this many times the load that causes it (a force
// through the centre in any direction, or a moment of a force times the
// plate's diagonal) says that the walls hold the plate only by a hair: their
// lines of action pass within about a hundredth of the diagonal of being all
// parallel or all through one point, and an eccentric load would put some
// fifty times itself into a wall. Such forces are no design, they are the
// rounding of a mechanism.
const double VERSTAERKUNG_MAX = 100.0;

// Relative size below which a determinant or polar moment is none.
const double NULL_TOLERANZ = 1e-12;

// The springs of the walls for a model:
//  - wall lengths: a wall along x or y (within the alignment tolerance) acts
//    along that axis with its length along it, an oblique wall along its own
//    axis with its length;
//  - stiffnesses: walls along x and y with the stiffness handed over; an
//    oblique wall has none;
//  - projections (the single-span model, which shares out by lines of walls
//    and uses the shares for nothing that is designed): each projection of a
//    wall a spring of its own.
enum Modell { ACHSEN, STEIFIGKEITEN, PROJEKTIONEN };

std::vector<Feder> federn(const QVector<Wand> &waende, Modell modell)
{
    std::vector<Feder> f;
    for (int i = 0; i < waende.size(); ++i) {
        const Wand &w = waende[i];
        const double x = w.get_xi(1.0), y = w.get_yi(1.0);
        auto dazu = [&](double k, double nx, double ny) {
            if (k > 0)
                f.push_back({i, k, nx, ny, x, y});
        };
        switch (modell) {
        case STEIFIGKEITEN:
            dazu(w.get_cx(), 1, 0);
            dazu(w.get_cy(), 0, 1);
            break;
        case PROJEKTIONEN:
            dazu(w.get_lx(1.0), 1, 0);
            dazu(w.get_ly(1.0), 0, 1);
            break;
        case ACHSEN:
            if (w.richtung == WAND_X) {
                dazu(w.get_lx(1.0), 1, 0);
            } else if (w.richtung == WAND_Y) {
                dazu(w.get_ly(1.0), 0, 1);
            } else {
                const double l = w.get_length(1.0);
                if (l > 0)
                    dazu(l, (w.xe - w.xa) / l, (w.ye - w.ya) / l);
            }
            break;
        }
    }
    return f;
}

// The plate on its springs, about the centre C where a force causes no
// turn: translation stiffness [[A, B], [B, C]], polar moment I_p.
struct Platte {
    double A = 0, B = 0, C = 0, det = 0;
    double sx = 0, sy = 0;  // sum k ny² x and sum k nx² y
    double x_s = 0, y_s = 0, I_p = 0;
    double D2 = 1;  // square of the plate's diagonal (at least 1 m²)

    double rot(const Feder &s) const { return (s.x - x_s) * s.ny - (s.y - y_s) * s.nx; }
    // The spring's force along its axis under a unit force in x (tx) or y
    // (ty) through the centre.
    double tx(const Feder &s) const { return (C * s.nx - B * s.ny) / det; }
    double ty(const Feder &s) const { return (A * s.ny - B * s.nx) / det; }
};

// Sums and centre; false when the translation stiffness is singular (every
// spring parallel), which leaves no centre.
bool aufstellen(const std::vector<Feder> &f, double b, double h, Platte &p)
{
    double sxy_x = 0, sxy_y = 0;
    for (const Feder &s : f) {
        p.A += s.k * s.nx * s.nx;
        p.B += s.k * s.nx * s.ny;
        p.C += s.k * s.ny * s.ny;
        p.sx += s.k * s.ny * s.ny * s.x;
        p.sy += s.k * s.nx * s.nx * s.y;
        sxy_x += s.k * s.nx * s.ny * s.x;
        sxy_y += s.k * s.nx * s.ny * s.y;
    }
    p.D2 = std::fmax(1.0, b * b + h * h);
    p.det = p.A * p.C - p.B * p.B;
    const double S = p.A + p.C;
    if (!(p.det > NULL_TOLERANZ * S * S))
        return false;
    // No coupling of force and turn about the centre:
    //   A y_s - B x_s = sum k nx² y - sum k nx ny x
    //   B y_s - C x_s = sum k nx ny y - sum k ny² x
    const double r1 = p.sy - sxy_x, r2 = sxy_y - p.sx;
    p.x_s = (p.B * r1 - p.A * r2) / p.det;
    p.y_s = (p.C * r1 - p.B * r2) / p.det;
    for (const Feder &s : f) {
        const double r = p.rot(s);
        p.I_p += s.k * r * r;
    }
    return true;
}

// Why the springs cannot hold the plate, or an empty text when they can.
QString mechanismus_text(const std::vector<Feder> &f, const Platte &p, bool zentrum)
{
    int waende = 0;
    for (size_t i = 0; i < f.size(); ++i)
        if (i == 0 || f[i].wand != f[i - 1].wand)
            ++waende;
    const QString kinematisch = QStringLiteral("System instabil (kinematisch): ");
    if (!zentrum) {
        const double winkel = std::atan2(f.front().ny, f.front().nx) * 180.0 / M_PI;
        return kinematisch + QStringLiteral("die Wirkungslinien aller Wände sind parallel (Richtung %1°), die "
                                            "Platte kann sich quer dazu verschieben!")
                                 .arg(QString::number(winkel < 0 ? winkel + 180.0 : winkel, 'f', 1));
    }
    if (!(p.I_p > NULL_TOLERANZ * (p.A + p.C) * p.D2)) {
        if (waende < 3)
            return kinematisch + QStringLiteral("zu wenig Wände (%1), die Platte kann sich um den Schnittpunkt ihrer "
                                                "Wirkungslinien (%2; %3) m drehen!")
                                     .arg(waende)
                                     .arg(nw_meter(p.x_s), nw_meter(p.y_s));
        return kinematisch + QStringLiteral("die Wirkungslinien aller Wände schneiden sich im Punkt (%1; %2) m, die "
                                            "Platte kann sich um ihn drehen!")
                                 .arg(nw_meter(p.x_s), nw_meter(p.y_s));
    }
    // The largest force of a wall per unit load: a force of 1 in any
    // direction through the centre, or a moment of 1 times the diagonal.
    const double D = std::sqrt(p.D2);
    double groesste = 0;
    for (const Feder &s : f) {
        const double t = s.k * std::hypot(p.tx(s), p.ty(s));
        const double m = s.k * std::fabs(p.rot(s)) * D / p.I_p;
        groesste = std::fmax(groesste, std::hypot(t, m));
    }
    if (!(groesste <= VERSTAERKUNG_MAX)) {
        const QString fast = p.det / ((p.A + p.C) * (p.A + p.C)) < p.I_p / ((p.A + p.C) * p.D2)
                                 ? QStringLiteral("fast parallel")
                                 : QStringLiteral("fast durch einen Punkt (%1; %2) m")
                                       .arg(nw_meter(p.x_s), nw_meter(p.y_s));
        return QStringLiteral("System nahezu kinematisch: die Wirkungslinien der Wände laufen %1, eine Last ergäbe "
                              "Wandkräfte bis zum %2-fachen (zulässig höchstens das %3-fache)!")
            .arg(fast, QString::number(groesste, 'f', 0), QString::number(VERSTAERKUNG_MAX, 'f', 0));
    }
    return QString();
}

} // namespace

int TARV31_DATA::cal_para_waende(int verteilung)
{
    summe_cy = summe_cx = x_s = y_s = I_p = 0;
    mechanismus.clear();
    for (Wand &w : waende)
        w.anteil_x = w.anteil_tx = w.anteil_y = w.anteil_ty = w.anteil_x_quer = w.anteil_y_quer = 0;
    if (waende.isEmpty())
        return 2;

    const Modell modell = verteilung == VERTEILUNG_STEIFIGKEITEN ? STEIFIGKEITEN
                          : verteilung == VERTEILUNG_EINFELD     ? PROJEKTIONEN
                                                                 : ACHSEN;
    const std::vector<Feder> f = federn(waende, modell);
    Platte p;
    const bool zentrum = aufstellen(f, Tafel_b, Tafel_h, p);
    summe_cx = p.A;
    summe_cy = p.C;
    if (summe_cy <= 0)
        return 2;
    // Walls along y alone: the centre as far as they give it stays.
    x_s = p.sx / summe_cy;
    if (summe_cx <= 0)
        return 1;
    // Whether the walls hold the plate does not depend on how a model shares
    // the load out: the single-span model asks it of the walls as they act.
    if (modell == PROJEKTIONEN) {
        const std::vector<Feder> achsen = federn(waende, ACHSEN);
        Platte a;
        mechanismus = mechanismus_text(achsen, a, aufstellen(achsen, Tafel_b, Tafel_h, a));
    } else {
        mechanismus = mechanismus_text(f, p, zentrum);
    }
    if (!mechanismus.isEmpty())
        return 3;

    x_s = p.x_s;
    y_s = p.y_s;
    I_p = p.I_p;
    for (const Feder &s : f) {
        Wand &w = waende[s.wand];
        const double tx = p.tx(s), ty = p.ty(s), t = p.rot(s) / p.I_p;
        w.anteil_x += s.k * s.nx * tx;
        w.anteil_x_quer += s.k * s.ny * tx;
        w.anteil_y += s.k * s.ny * ty;
        w.anteil_y_quer += s.k * s.nx * ty;
        // The torsion moment turns the other way than the plane's angle.
        w.anteil_tx -= s.k * s.nx * t;
        w.anteil_ty -= s.k * s.ny * t;
    }

    e_xs = x_s - 0.5 * Tafel_b;
    e_ys = y_s - 0.5 * Tafel_h;
    if (last_verteilung == VERTEILUNG_LAENGEN)
        e_xs = e_ys = 0;
    return 0;
}

int TARV31_DATA::cal_para_waende()
{
    return cal_para_waende(VERTEILUNG_LAENGEN_EXZ);
}
