// The same plate entered turned: b and h exchanged, the walls, the ribs, the
// boards and the loads turned with them. What the calculation gives and the
// document prints does not depend on which side is called b: the wall and
// strip forces, the chord and diaphragm checks, the free-edge conditions and
// the largest utilisation are the same, load case by load case.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <string>
#include <vector>

#include "dokument.h"

using namespace modelltest;
using dokumenttest::geschrieben;

namespace {

struct WandDef {
    double xa, ya, xe, ye;
};

struct LastDef {
    double w;
    int richtung;
    double e;
    int beidseitig;
};

// A position as entered: plate b x h with the effective heights of loads in
// x (b_eff) and in y (h_eff), walls, rib and board directions, loads.
struct Fall {
    const char *was;
    double b, h, b_eff, h_eff;
    std::vector<WandDef> waende;
    int rippen, platten;
    int verteilung, kombiniert, beide_seiten;
    std::vector<LastDef> lasten;
};

// The position into m, turned when asked: every x becomes y and y x.
void eingeben(TARV31_DATA &m, const Fall &f, bool gedreht)
{
    m.Tafel_b = gedreht ? f.h : f.b;
    m.Tafel_h = gedreht ? f.b : f.h;
    m.Tafel_b_eff = gedreht ? f.h_eff : f.b_eff;
    m.Tafel_h_eff = gedreht ? f.b_eff : f.h_eff;
    m.waende.clear();
    int nr = 0;
    for (const WandDef &w : f.waende)
        m.waende.append(gedreht ? wand(w.ya, w.xa, w.ye, w.xe, ++nr) : wand(w.xa, w.ya, w.xe, w.ye, ++nr));
    m.Ausrichtung_Rippen = gedreht ? 1 - f.rippen : f.rippen;
    for (int s = 0; s < (f.beide_seiten ? 2 : 1); ++s) {
        genagelt(m, s);
        m.bpl_richtung[s] = gedreht ? 1 - f.platten : f.platten;
        m.bpl_b[s] = 1.25;
        m.bpl_h[s] = 2.5;
        m.bpl_t[s] = 22;
    }
    m.last_verteilung = f.verteilung;
    m.scheibe_kombiniert = f.kombiniert;
    m.knick_gurt = m.knick_randrippen = 1;
    m.GurtKnicklaenge = m.RandRippeKnicklaenge = 2.5;
    m.na9_freie_raender = 1;
    m.lasten.clear();
    for (const LastDef &l : f.lasten) {
        m.lasten.append(last(l.w, gedreht ? 1 - l.richtung : l.richtung, l.e, 3, l.beidseitig));
        m.lasten.last().name = QStringLiteral("Last %1").arg(m.lasten.size());
    }
}

// Values equal to a few units of the last digit of their size.
void gleich(double a, double b, const std::string &was)
{
    EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(a))) << was;
}

void gleiche_felder(const QVector<Schnitt_Feld> &a, const QVector<Schnitt_Feld> &b, const std::string &was)
{
    ASSERT_EQ(a.size(), b.size()) << was;
    for (int j = 0; j < a.size(); ++j) {
        gleich(a[j].feldbreite, b[j].feldbreite, was + " Feldbreite");
        ASSERT_EQ(a[j].erg.size(), b[j].erg.size()) << was;
        for (int k = 0; k < a[j].erg.size(); ++k) {
            const Schnitt_Feld_erg &p = a[j].erg[k], &q = b[j].erg[k];
            const std::string wo = was + " Achse " + std::to_string(j + 1) + " LK " + std::to_string(k + 1);
            const double werte[][2] = {{p.V_l, q.V_l},           {p.V_r, q.V_r},     {p.M_a, q.M_a},
                                       {p.M_a_korr, q.M_a_korr}, {p.M_e, q.M_e},     {p.M_max, q.M_max},
                                       {p.M_max_korr, q.M_max_korr}, {p.A, q.A},     {p.B, q.B},
                                       {p.q_a, q.q_a},           {p.q_e, q.q_e},     {p.x_max, q.x_max},
                                       {p.x_max_korr, q.x_max_korr}};
            for (const auto &v : werte)
                gleich(v[0], v[1], wo);
        }
    }
}

// The result chapter from the chords on, which names axes only in the
// load's direction ("x-Richtung") and in the names of lines and strips
// ("2x"): the turned one with x and y exchanged in those names.
std::string nachweise_text(TARV31_DATA &m, bool gedreht)
{
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    QString text = QString::fromStdString(t.substr(t.find("Nachweis der Gurte")));
    if (gedreht) {
        static const QRegularExpression achse("(\\d|\\b)([xy])(-Richtung|\\b)");
        QString gedreht_text;
        int bis = 0;
        for (QRegularExpressionMatchIterator it = achse.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch treffer = it.next();
            if (treffer.captured(1).isEmpty() && treffer.captured(3).isEmpty())
                continue;
            gedreht_text += text.mid(bis, treffer.capturedStart(2) - bis);
            gedreht_text += treffer.captured(2) == "x" ? QChar('y') : QChar('x');
            bis = treffer.capturedEnd(2);
        }
        text = gedreht_text + text.mid(bis);
    }
    return text.toStdString();
}

} // namespace

TEST(Gedreht, EveryForceAndUtilisationIsTheSameWhicheverSideIsCalledB)
{
    const Fall faelle[] = {
        // Edge walls and a short inner wall along y, wall lengths with
        // eccentricity, ribs in x with boards across them, both sides, the
        // combined check; an eccentric load in x, one in y on both edges.
        {"10 x 6, ribs in x",
         10, 6, 6, 6,
         {{0, 0, 10, 0}, {10, 0, 10, 6}, {0, 6, 10, 6}, {0, 0, 0, 6}, {4, 0, 4, 3}},
         AUSRICHTUNG_X, 1, VERTEILUNG_LAENGEN_EXZ, 1, 1,
         {{2.0, 0, 0.3, 0}, {1.5, 1, -0.4, 1}}},
        // The same with ribs in y and boards along them, the single-span
        // model and the simplified check, one side.
        {"10 x 6, ribs in y",
         10, 6, 6, 6,
         {{0, 0, 10, 0}, {10, 0, 10, 6}, {0, 6, 10, 6}, {0, 0, 0, 6}, {4, 0, 4, 3}},
         AUSRICHTUNG_Y, 1, VERTEILUNG_EINFELD, 0, 0,
         {{2.0, 0, 0.3, 0}, {1.5, 1, -0.4, 1}}},
        // A narrow plate: loads in x span 12 m over the depth 5 m, below half
        // the span, so their fasteners take k_v1 * 5 / 6 (EN 1995-1-1
        // 9.2.4.2(3)); a line of walls along x inside, set in from the far
        // edge; wall lengths without eccentricity.
        {"5 x 12, narrow",
         5, 12, 5, 5,
         {{0, 0, 5, 0}, {5, 0, 5, 12}, {0, 10, 5, 10}, {0, 0, 0, 12}, {0, 5, 3, 5}},
         AUSRICHTUNG_X, 0, VERTEILUNG_LAENGEN, 0, 0,
         {{1.0, 0, 0.0, 0}, {1.2, 1, 0.5, 0}, {0.8, 0, -1.0, 1}}},
    };
    dokumenttest::Position pos;
    for (const Fall &f : faelle) {
        TARV31_DATA m, d;
        eingeben(m, f, false);
        eingeben(d, f, true);
        ASSERT_EQ(m.cal_nachweise(), 0) << f.was;
        ASSERT_EQ(d.cal_nachweise(), 0) << f.was;
        const std::string was = f.was;

        // The summaries and the answer.
        gleich(m.ausnutzung_max, d.ausnutzung_max, was + " U_max");
        ASSERT_EQ(m.nachweise.size(), d.nachweise.size()) << was;
        for (int i = 0; i < m.nachweise.size(); ++i) {
            EXPECT_EQ(m.nachweise[i].name, d.nachweise[i].name) << was;
            EXPECT_EQ(m.nachweise[i].lastfall, d.nachweise[i].lastfall) << was;
            gleich(m.nachweise[i].ausnutzung, d.nachweise[i].ausnutzung, was + " " + m.nachweise[i].name.toStdString());
            for (int j = 0; j < 7; ++j)
                gleich(m.nachweise[i].teilwerte[j], d.nachweise[i].teilwerte[j], was + " Teilwert");
        }

        // The centre of the wall weights and the torsion, mirrored: the
        // moment about it turns the other way.
        gleich(m.x_s, d.y_s, was + " x_s");
        gleich(m.y_s, d.x_s, was + " y_s");
        gleich(m.e_xs, d.e_ys, was + " e_xs");
        gleich(m.I_p, d.I_p, was + " I_p");
        for (int k = 0; k < m.lasten.size(); ++k) {
            gleich(m.lasten[k].moment, -d.lasten[k].moment, was + " Torsion");
            gleich(m.lasten[k].w_l, d.lasten[k].w_l, was + " w_l");
            gleich(m.lasten[k].w_r, d.lasten[k].w_r, was + " w_r");
        }

        // Every wall's forces, x and y exchanged.
        for (int i = 0; i < m.waende.size(); ++i)
            for (int k = 0; k < m.lasten.size(); ++k) {
                const WANDKRAEFTE &p = m.waende[i].kraefte[k], &q = d.waende[i].kraefte[k];
                const std::string wo = was + " Wand " + std::to_string(i + 1) + " LK " + std::to_string(k + 1);
                gleich(p.F_vxd, q.F_vyd, wo + " F_vd");
                gleich(p.F_vyd, q.F_vxd, wo + " F_vd quer");
                gleich(p.F_x_wx, q.F_y_wy, wo + " F_w");
                gleich(p.F_y_wy, q.F_x_wx, wo + " F_w quer");
                gleich(p.F_x_dMx, q.F_y_dMy, wo + " F_dM");
                gleich(p.F_y_dMy, q.F_x_dMx, wo + " F_dM quer");
                gleich(p.F_y_dMx, q.F_x_dMy, wo + " F_dM der Wand quer zur Last");
                gleich(p.F_x_dMy, q.F_y_dMx, wo + " F_dM der Wand quer zur Last, quer");
            }

        // The strips of both directions.
        gleiche_felder(m.felder_x, d.felder_y, was + " Felder x");
        gleiche_felder(m.felder_y, d.felder_x, was + " Felder y");

        // Chords and edge ribs, the diaphragm, load case by load case.
        ASSERT_EQ(m.nw_gurte.size(), d.nw_gurte.size());
        for (int k = 0; k < m.nw_gurte.size(); ++k) {
            const NW_Gurt &p = m.nw_gurte[k], &q = d.nw_gurte[k];
            const std::string wo = was + " Gurt LK " + std::to_string(k + 1);
            EXPECT_EQ(p.gurte, q.gurte) << wo;
            EXPECT_EQ(p.hebel_grund, q.hebel_grund) << wo;
            const double werte[][2] = {{p.M_max_d, q.M_max_d}, {p.h_eff, q.h_eff},   {p.F_c_d, q.F_c_d},
                                       {p.sigma_c_d, q.sigma_c_d}, {p.k_c, q.k_c},   {p.lambda, q.lambda},
                                       {p.f_c0_d, q.f_c0_d},   {p.f_t0_d, q.f_t0_d}, {p.eta, q.eta}};
            for (const auto &v : werte)
                gleich(v[0], v[1], wo);
        }
        ASSERT_EQ(m.nw_scheibe.size(), d.nw_scheibe.size());
        for (int k = 0; k < m.nw_scheibe.size(); ++k) {
            const NW_Scheibenbeanspruchung &p = m.nw_scheibe[k], &q = d.nw_scheibe[k];
            const std::string wo = was + " Scheibe LK " + std::to_string(k + 1);
            EXPECT_EQ(p.heff_grund, q.heff_grund) << wo;
            const double werte[][2] = {
                {p.V_d, q.V_d},         {p.h_eff, q.h_eff},           {p.s_v0d, q.s_v0d},
                {p.s_v90d, q.s_v90d},   {p.q_rand, q.q_rand},         {p.k_v1_vm, q.k_v1_vm},
                {p.f_v0_d_ges, q.f_v0_d_ges}, {p.f_v0_d_ges_vm, q.f_v0_d_ges_vm},
                {p.f_v0_d_ges_platte, q.f_v0_d_ges_platte}, {p.f_v0_d_ges_beulen, q.f_v0_d_ges_beulen},
                {p.f_v90_d_ges, q.f_v90_d_ges}, {p.U_0, q.U_0},       {p.U_90, q.U_90},
                {p.U_komb, q.U_komb},   {p.U, q.U},                   {p.h_eff_komb, q.h_eff_komb}};
            for (const auto &v : werte)
                gleich(v[0], v[1], wo);
            for (int j = 0; j < 6; ++j)
                gleich(p.teil[j], q.teil[j], wo + " Teilausnutzung");
        }

        // The free-edge conditions, the board across the ribs included.
        const QVector<NA9_BEDINGUNG> a = m.na9_bedingungen(), b = d.na9_bedingungen();
        ASSERT_EQ(a.size(), b.size()) << was;
        for (int i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].art, b[i].art) << was;
            EXPECT_EQ(a[i].mass, b[i].mass) << was;
            EXPECT_EQ(a[i].eingehalten, b[i].eingehalten) << was;
            gleich(a[i].wert, b[i].wert, was + " Bedingung");
            gleich(a[i].ausnutzung, b[i].ausnutzung, was + " Bedingung");
        }

        // And the chapter of the checks as printed.
        EXPECT_EQ(nachweise_text(m, false), nachweise_text(d, true)) << was;
    }
}
