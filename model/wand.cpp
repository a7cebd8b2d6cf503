// One wall below the plate: geometry, direction, names and its forces per load case.
#include "model/wand.h"

#include <cmath>

Wand::Wand(double xa_, double ya_, double xe_, double ye_) : xa(xa_), ya(ya_), xe(xe_), ye(ye_) {}

double Wand::get_length(double f) const
{
    // Euclidean distance between the end points, so never negative, unlike the signed stored l;
    // (0,0) to (3,4) gives 5 × f.
    return std::sqrt((xe - xa) * (xe - xa) + (ye - ya) * (ye - ya)) * f;
}

double Wand::get_lx(double f) const
{
    return std::fabs(xe - xa) * f;
}

double Wand::get_ly(double f) const
{
    return std::fabs(ye - ya) * f;
}

QPoint Wand::get_mpoint(double f) const
{
    // The cast truncates towards zero, so a midpoint x of 2.7 becomes 2.
    return QPoint((int)get_xm(f), (int)get_ym(f));
}

void Wand::set_koor(double xa_, double ya_, double xe_, double ye_)
{
    xa = xa_;
    ya = ya_;
    xe = xe_;
    ye = ye_;
}

int Wand::is_in_rect(double, double, double, double, double) const
{
    return 1;
}

int Wand::cal_richtung(double tol)
{
    // The x difference is tested first, so a wall shorter than tol both ways becomes WAND_Y: tol
    // 0.01, dx 0.005, dy 0.003 gives 1.
    if (tol > std::fabs(xe - xa))
        richtung = WAND_Y;
    else if (tol > std::fabs(ye - ya))
        richtung = WAND_X;
    else
        richtung = WAND_SCHRAEG;
    return richtung;
}

void Wand::cal_l()
{
    // An oblique wall also takes ye - ya: (0,0) to (3,4) gives l = 4, not 5.
    l = richtung != WAND_X ? ye - ya : xe - xa;
}

void Wand::cal_xe_ye()
{
    // Any direction other than WAND_X rebuilds the wall along y, which turns an oblique wall
    // straight.
    if (richtung == WAND_X) {
        xe = xa + l;
        ye = ya;
    } else {
        xe = xa;
        ye = ya + l;
    }
}

QString Wand::get_string_richtung() const
{
    return richtung == WAND_X ? QStringLiteral("x-Richtung") : QStringLiteral("y-Richtung");
}

void Wand::set_string_richtung(const QString &s)
{
    richtung = s.compare(QLatin1String("x-Richtung"), Qt::CaseInsensitive) == 0 ? WAND_X : WAND_Y;
}

void Wand::set_name(const QString &s, int fill)
{
    name = s;
    name.replace(QChar(fill), QChar(' '));
}

QString Wand::get_name(int fill) const
{
    QString s = name;
    s.replace(QChar(' '), QChar(fill));
    return s;
}

void Wand::cal_Wandkraefte_wandlaengen(double F, double M, int r)
{
    WANDKRAEFTE k;
    if (r == 0) {
        k.F_x_wx = F * anteil_x;
        k.F_x_dMx = M * anteil_tx;
        // With F = 10, anteil_x = 0.4, M = 5 and anteil_tx = 0.2 this gives 4 + 1 = 5.
        k.F_vxd = k.F_x_wx + k.F_x_dMx;
        k.F_y_dMx = M * anteil_ty;
        k.F_y_wx = F * anteil_x_quer;
        k.F_vyd = k.F_y_dMx + k.F_y_wx;
    } else if (r == 1) {
        k.F_x_dMy = M * anteil_tx;
        k.F_x_wy = F * anteil_y_quer;
        k.F_vxd = k.F_x_dMy + k.F_x_wy;
        k.F_y_wy = F * anteil_y;
        k.F_y_dMy = M * anteil_ty;
        k.F_vyd = k.F_y_wy + k.F_y_dMy;
    }
    // An entry is appended for every call, even with zeros for another r, so the entry at index k
    // stays load case k.
    kraefte.append(k);
}
