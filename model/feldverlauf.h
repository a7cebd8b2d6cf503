// Shear force, bending moment and axial force along the span of the plate
// under one load case, the plate taken as a beam lying in its own plane: the
// load, the point forces of the lines of walls, forces spread over a wall's
// length and the wall forces across the span, which bend the plate as
// couples and stretch or compress it as axial forces.
#pragma once

#include <vector>

// The span runs from u0 to u1 (the plate's extent, widened where a wall
// stands a little beyond an edge); u is measured from the plate's edge. The
// load runs linearly from q0 at u = 0 to qL at u = L and is 0 outside
// [0, L]. Wall forces oppose the load: V(u) = forces left of u - load left
// of u, M(u) = integral of (V + m), m the couple per metre of the forces
// across the span about the reference line, N(u) = the forces across the
// span left of u. Every value is exact: between two break points V is a
// quadratic, M a cubic and N a straight line in u.
class Feldverlauf {
public:
    Feldverlauf() = default;
    // V0 and M0 act at u0 (both 0 for a walk from the plate's edge).
    Feldverlauf(double u0, double u1, double L, double q0, double qL, double V0 = 0, double M0 = 0);

    // A force F at u (a line of walls).
    void punktkraft(double u, double F);
    // A force F spread evenly over [a, b] (a wall along the span).
    void streckenkraft(double a, double b, double F);
    // A force T across the span spread evenly over [a, b], its lever arm
    // about the reference line running linearly from v_a at a to v_b at b;
    // it adds T to the axial force over [a, b].
    void kraeftepaar(double a, double b, double T, double v_a, double v_b);
    // Walks the span once every action is in.
    void rechnen();

    double anfang() const { return u0_; }
    double ende() const { return u1_; }
    // -1 when u lies within tol of the span's start, +1 within tol of its
    // end, else 0: a line of walls there stands on the plate's edge.
    int am_rand(double u, double tol) const { return u - u0_ <= tol ? -1 : u1_ - u <= tol ? 1 : 0; }
    // Which walks of the moment without the correction bring line i of n
    // (in their order along the span, line i at u) a moment of statics: a
    // walk from a free edge brings the cantilever's moment to the first line
    // it meets, wherever that line stands; one that arrives at a line on the
    // plate's edge after passing other lines brings only the remainder the
    // model leaves there.
    enum { WEG_VOM_ANFANG = 1, WEG_VOM_ENDE = 2 };
    int wege_an_linie(double u, int i, int n, double tol) const;
    double V_vor(double u) const;   // just before u
    double V_nach(double u) const;  // just after u
    double M(double u) const;
    double q(double u) const;
    // The axial force: the forces across the span left of u.
    double N(double u) const;
    // The moment left over at the end of the span: R = M(u1).
    double rest() const { return M(u1_); }
    // The moment with the remainder R taken out linearly over the span, so
    // that it closes at both ends; the same whichever end it is walked from.
    double M_korr(double u, double R) const;

    // The largest |M - R (u - u0) / (u1 - u0)| at a point strictly inside
    // (a, b) where its slope changes sign; da = false when there is none.
    struct Extrem {
        bool da = false;
        double u = -1;
        double M = 0;
    };
    Extrem M_extrem(double a, double b, double R) const;
    // The largest |V| on [a, b]: just after a, just before b, and inside.
    double V_betrag_max(double a, double b) const;

    // The force of the more loaded chord where the two chords h apart share
    // the moment M_w and the axial force: |M_w| / h + |N| / 2, with the
    // moment M_w(u) = M(u) - R_c - R (u - u0) / (u1 - u0) (R = rest(), R_c =
    // 0: corrected; R = 0, R_c = 0 or rest(): uncorrected, walked from the
    // plate's start or from its far edge). The largest on [a, b] with its
    // place, its moment and its axial force; with enden = false only where
    // it has a local maximum strictly inside (a, b).
    struct Gurtkraft {
        bool da = false;
        double u = -1;
        double M = 0;
        double N = 0;
        double F = 0;
    };
    Gurtkraft gurtkraft(double a, double b, double R, double R_c, double h, bool enden) const;

private:
    struct Wirkung {
        double a, b, p, m0, m1, n;  // force density p, couple density m0 + m1 (u - a), axial density n on [a, b]
    };
    // One piece between two break points: V, M and N at its start (after
    // the point forces there), the density of forces p, the load q0 + k t,
    // the couple density m0 + m1 t and the axial density n, t the distance
    // from the piece's start.
    struct Stueck {
        double u, laenge, V, M, p, q0, k, m0, m1, N, n;
        double V_bei(double t) const;
        double M_bei(double t) const;
        double N_bei(double t) const { return N + n * t; }
        double steigung(double t) const;  // dM/du
    };
    double u0_ = 0, u1_ = 0, L_ = 0, q0_ = 0, qL_ = 0, V0_ = 0, M0_ = 0;
    std::vector<std::pair<double, double>> punkte_;
    std::vector<Wirkung> wirkungen_;
    std::vector<Stueck> stuecke_;

    int stueck_bis(double u) const;  // the piece ending at or after u
    int stueck_ab(double u) const;   // the piece starting at or before u
};
