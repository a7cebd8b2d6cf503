// One wall below the plate: a straight segment in plan with thickness,
// stiffness, material and number, its shares of the loads and, per load
// case, the forces it receives.
#ifndef MODEL_WAND_H
#define MODEL_WAND_H

#include <QList>
#include <QPoint>
#include <QString>

// How far a wall may stray from x or y and still count as along it, and how
// far a wall end may stand beyond the plate's edge [m].
const double WAND_TOLERANZ = 0.01;

// Wall directions (field richtung).
enum {
    WAND_X = 0,       // along x ("x-Richtung")
    WAND_Y = 1,       // along y ("y-Richtung")
    WAND_SCHRAEG = 2  // oblique: carries no load in either direction by stiffness
};

// The forces of one wall in one load case [kN]. F is the resultant of the load
// case, M its torsion moment about the centre of the wall weights.
struct WANDKRAEFTE {
    double F_x_wx = 0;   // x load: F anteil_x
    double F_x_dMx = 0;  // x load: M anteil_tx
    double F_vxd = 0;    // design force in x
    double F_x_dMy = 0;  // y load: M anteil_tx
    double F_y_wy = 0;   // y load: F anteil_y
    double F_y_dMy = 0;  // y load: M anteil_ty
    double F_vyd = 0;    // design force in y
    double F_y_dMx = 0;  // x load: M anteil_ty
    // Where an oblique wall couples the directions: the part across the
    // load that the load through the centre gives the wall, so that the
    // design force across is F_y_dMx + F_y_wx (F_x_dMy + F_x_wy).
    double F_y_wx = 0;   // x load: F anteil_x_quer
    double F_x_wy = 0;   // y load: F anteil_y_quer
};

// Plain value class: copying a wall copies its forces.
class Wand {
public:
    Wand() = default;
    Wand(double xa, double ya, double xe, double ye);

    double anteil_x = 0;   // share of a load in x
    double anteil_tx = 0;  // torsion share in x
    double anteil_y = 0;   // share of a load in y
    double anteil_ty = 0;  // torsion share in y
    // Where an oblique wall couples the two directions, a load in x moves
    // the plate in y too (and the other way round): the component across the
    // load that a wall takes from a load in x (y) through the centre. 0 for
    // a layout of walls along x and y only.
    double anteil_x_quer = 0;
    double anteil_y_quer = 0;
    QList<WANDKRAEFTE> kraefte;  // one entry per load case, in load order
    double xa = 0, ya = 0;  // start point [m]
    double xe = 0, ye = 0;  // end point [m]
    double d = 0;           // thickness [m]
    double l = 0;           // stored length [m], signed (cal_l)
    int num = 0;
    int richtung = 0;       // WAND_X, WAND_Y, WAND_SCHRAEG
    int mat = 0;            // 0 Holztafel, 1 Mauerwerk, 2 Stahlbeton, 3 Stahl, 4 frei
    double c = 0;           // stiffness as handed over by the wall and load program
    QString name;

    // Geometry, scaled by the unit factor f (1.0 for metres).
    double get_xa(double f) const { return xa * f; }
    double get_ya(double f) const { return ya * f; }
    double get_xe(double f) const { return xe * f; }
    double get_ye(double f) const { return ye * f; }
    double get_l(double f) const { return l * f; }
    double get_d(double f) const { return d * f; }
    double get_length(double f) const;
    double get_xm(double f) const { return (xa + xe) * f * 0.5; }
    double get_xi(double f) const { return (xa + xe) * f * 0.5; }
    double get_ym(double f) const { return (ya + ye) * f * 0.5; }
    double get_yi(double f) const { return (ya + ye) * f * 0.5; }
    // Projected lengths.
    double get_lx(double f) const;
    double get_ly(double f) const;
    // Stiffness counted in x (walls along x) and in y (walls along y).
    double get_cx() const { return richtung == WAND_X ? c : 0.0; }
    double get_cy() const { return richtung == WAND_Y ? c : 0.0; }
    double get_c() const { return c; }
    int get_num() const { return num; }
    int get_mat() const { return mat; }
    int get_richtung() const { return richtung; }
    // (o + coordinate) × f, for drawing with an origin.
    double get_xa(double o, double f) const { return (o + xa) * f; }
    double get_ya(double o, double f) const { return (o + ya) * f; }
    double get_xe(double o, double f) const { return (o + xe) * f; }
    double get_ye(double o, double f) const { return (o + ye) * f; }
    // The same truncated towards zero.
    int iget_xa(double o, double f) const { return (int)((o + xa) * f); }
    int iget_ya(double o, double f) const { return (int)((o + ya) * f); }
    int iget_xe(double o, double f) const { return (int)((o + xe) * f); }
    int iget_ye(double o, double f) const { return (int)((o + ye) * f); }
    int iget_xa() const { return (int)xa; }
    int iget_ya() const { return (int)ya; }
    int iget_xe() const { return (int)xe; }
    int iget_ye() const { return (int)ye; }
    // Mid point scaled by f as a screen point.
    QPoint get_mpoint(double f) const;

    void set_koor(double xa, double ya, double xe, double ye);
    void set_xa(double v) { xa = v; }
    void set_ya(double v) { ya = v; }
    void set_xe(double v) { xe = v; }
    void set_ye(double v) { ye = v; }
    void set_l(double v) { l = v; }
    void set_d(double v) { d = v; }
    void set_c(double v) { c = v; }
    void set_num(int v) { num = v; }
    void set_mat(int v) { mat = v; }
    void set_richtung(int v) { richtung = v; }
    // Moves a coordinate by v (the origin of a handed-over plate).
    void add_xa(double v) { xa += v; }
    void add_ya(double v) { ya += v; }
    void add_xe(double v) { xe += v; }
    void add_ye(double v) { ye += v; }
    // Every wall counts as lying in the plate, wherever it is.
    int is_in_rect(double xa, double ya, double xe, double ye, double tol) const;

    // 1 when tol > |xe - xa|, else 0 when tol > |ye - ya|, else 2; stored.
    int cal_richtung(double tol);
    // l = ye - ya for a wall not along x, else xe - xa (signed).
    void cal_l();
    // End point from start point, direction and signed length.
    void cal_xe_ye();
    // "x-Richtung" for walls along x, "y-Richtung" for all others.
    QString get_string_richtung() const;
    // 0 for "x-Richtung" (any case), 1 for every other text.
    void set_string_richtung(const QString &s);

    void set_name(const QString &s) { name = s; }
    QString get_name() const { return name; }
    // With a fill character: blanks of the name travel as that character, so
    // a name with blanks stays one blank-separated field of a file.
    void set_name(const QString &s, int fill);
    QString get_name(int fill) const;

    // Appends the forces of one load case of resultant F and torsion moment
    // M in direction richtung (0 x, 1 y; any other: zeros). The design force
    // across the load holds the torsion share and the coupled share across.
    void cal_Wandkraefte_wandlaengen(double F, double M, int richtung);
};

#endif
