// The same plate entered five ways: as it is, mirrored in x, mirrored in y,
// rotated by 90 degrees and transposed, with the walls, the loads and their
// eccentricities, the ribs and the boards turned with it. The structure is
// the same, so is what the calculation gives and the document prints: every
// wall force, every strip and edge region, the chords, the sheathing, the
// annex conditions, the summaries and the answer, to the printed digit.
//
// What a turn does to the numbers (u the span of a load, v across it):
//   - x and y exchange where the plate is rotated or transposed, and the
//     load's direction with them;
//   - a mirror across the span (mirror in x of a load in y, in y of a load
//     in x; the rotation for a load entered in x) walks the span from the
//     other end: the lines come in reverse order, the eccentricity and the
//     shear change sign, a position in a strip is counted from its other
//     end, and the uncorrected moment is the one walked from the far end,
//     M - R (R the remainder at the far edge, which changes sign); the
//     corrected moment stays;
//   - a mirror or the rotation turns the forces across the load the other
//     way, the transposition keeps them; the torsion moment turns with the
//     sense of the plate's turn and of the load (torsion_vorzeichen).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dokument.h"

using namespace modelltest;
using dokumenttest::geschrieben;

namespace {

struct WandDef {
    double xa, ya, xe, ye, c;
};

struct LastDef {
    double w;
    int richtung;
    double e;
    int beidseitig, kled;
};

// A position as entered: plate b x h with the effective heights of loads in
// x (b_eff) and in y (h_eff), walls (with the stiffnesses of mode 3), rib and
// board directions, the model, the sides, the annex options, the loads.
struct Fall {
    const char *was;
    double b, h, b_eff, h_eff;
    std::vector<WandDef> waende;
    int rippen, platten;
    int verteilung, kombiniert, beide_seiten, na9, na12;
    std::vector<LastDef> lasten;
};

enum Lage { WIE_EINGEGEBEN, GESPIEGELT_X, GESPIEGELT_Y, GEDREHT, TRANSPONIERT, LAGEN };
const char *const LAGE_NAME[LAGEN] = {"wie eingegeben", "in x gespiegelt", "in y gespiegelt", "um 90 Grad gedreht",
                                      "transponiert"};

bool tauscht(Lage l)
{
    return l == GEDREHT || l == TRANSPONIERT;
}

// Whether the span of a load entered in richtung is walked from its other end.
bool umgekehrt(Lage l, int richtung)
{
    return (l == GESPIEGELT_X && richtung == 1) || (l == GESPIEGELT_Y && richtung == 0) ||
           (l == GEDREHT && richtung == 0);
}

// Whether the forces across a load change sign.
bool quer_kippt(Lage l)
{
    return l == GESPIEGELT_X || l == GESPIEGELT_Y || l == GEDREHT;
}

// The sign the torsion moment of a load entered in richtung takes: a mirror
// turns it where it turns the span (a mirror along the span turns the load's
// direction too, which turns it back); the transposition always; the
// rotation keeps it for a load entered in x, which keeps its sense.
double torsion_vorzeichen(Lage l, int richtung)
{
    switch (l) {
    case GESPIEGELT_X:
    case GESPIEGELT_Y: return umgekehrt(l, richtung) ? -1.0 : 1.0;
    case GEDREHT: return richtung == 0 ? 1.0 : -1.0;
    case TRANSPONIERT: return -1.0;
    default: return 1.0;
    }
}

// A point of the plate as entered, turned: rotated is x' = h - y, y' = x.
void punkt(Lage l, const Fall &f, double x, double y, double &X, double &Y)
{
    switch (l) {
    case GESPIEGELT_X: X = f.b - x, Y = y; break;
    case GESPIEGELT_Y: X = x, Y = f.h - y; break;
    case GEDREHT: X = f.h - y, Y = x; break;
    case TRANSPONIERT: X = y, Y = x; break;
    default: X = x, Y = y; break;
    }
}

void eingeben(TARV31_DATA &m, const Fall &f, Lage lage)
{
    const bool t = tauscht(lage);
    m.Tafel_b = t ? f.h : f.b;
    m.Tafel_h = t ? f.b : f.h;
    m.Tafel_b_eff = t ? f.h_eff : f.b_eff;
    m.Tafel_h_eff = t ? f.b_eff : f.h_eff;
    m.waende.clear();
    int nr = 0;
    for (const WandDef &w : f.waende) {
        double xa, ya, xe, ye;
        punkt(lage, f, w.xa, w.ya, xa, ya);
        punkt(lage, f, w.xe, w.ye, xe, ye);
        m.waende.append(wand(xa, ya, xe, ye, ++nr));
        m.waende.last().c = w.c;
    }
    m.Ausrichtung_Rippen = t ? 1 - f.rippen : f.rippen;
    for (int s = 0; s < (f.beide_seiten ? 2 : 1); ++s) {
        genagelt(m, s);
        m.bpl_richtung[s] = t ? 1 - f.platten : f.platten;
        m.bpl_b[s] = 1.25;
        m.bpl_h[s] = 2.5;
        m.bpl_t[s] = 22;
    }
    m.last_verteilung = f.verteilung;
    m.scheibe_kombiniert = f.kombiniert;
    m.knick_gurt = m.knick_randrippen = 1;
    m.GurtKnicklaenge = m.RandRippeKnicklaenge = 2.5;
    m.na9_freie_raender = f.na9;
    m.na12_durchbiegung = f.na12;
    m.lasten.clear();
    for (const LastDef &l : f.lasten) {
        m.lasten.append(last(l.w, t ? 1 - l.richtung : l.richtung, umgekehrt(lage, l.richtung) ? -l.e : l.e, l.kled,
                             l.beidseitig));
        m.lasten.last().name = QStringLiteral("Last %1").arg(m.lasten.size());
    }
}

// A number as the document prints it, -0.000 as 0.000.
std::string zahl(double v, int stellen)
{
    char s[64];
    snprintf(s, sizeof s, "%.*f", stellen, v);
    std::string t = s;
    if (t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos)
        t.erase(0, 1);
    return t;
}

void gleich(double gedreht, double soll, int stellen, const std::string &was)
{
    EXPECT_EQ(zahl(gedreht, stellen), zahl(soll, stellen)) << was;
}

// A strip or an edge region of the turned plate (q) against the one entered
// (p) that covers the same part of the plate; um: read from its other end,
// where R is the entered remainder. stetig: the moment runs on from the
// strip into the next line (not so in the single-span model, whose strips
// end at 0).
void gleiche_strecke(const Schnitt_Feld_erg &p, const Schnitt_Feld_erg &q, double breite, bool um, double R,
                     bool stetig, bool mit_anfang, const std::string &wo)
{
    const auto von_hinten = [&](double x) { return x < 0 ? x : breite - x; };
    gleich(q.V_l, um ? -p.V_r : p.V_l, 3, wo + " V_l");
    gleich(q.V_r, um ? -p.V_l : p.V_r, 3, wo + " V_r");
    gleich(q.V_max, p.V_max, 3, wo + " V_max");
    gleich(q.M_e, !um ? p.M_e : stetig ? p.M_a - R : p.M_e, 3, wo + " M_e");
    gleich(q.M_e_korr, !um ? p.M_e_korr : stetig ? p.M_a_korr : p.M_e_korr, 3, wo + " M_e'");
    if (mit_anfang) {
        gleich(q.M_a, um ? p.M_e - R : p.M_a, 3, wo + " M_a");
        gleich(q.M_a_korr, um ? p.M_e_korr : p.M_a_korr, 3, wo + " M_a'");
    }
    gleich(q.M_max, um && p.x_max >= 0 ? p.M_max - R : p.M_max, 3, wo + " M_max");
    gleich(q.x_max, um ? von_hinten(p.x_max) : p.x_max, 3, wo + " x_max");
    gleich(q.M_max_korr, p.M_max_korr, 3, wo + " M_max'");
    gleich(q.x_max_korr, um ? von_hinten(p.x_max_korr) : p.x_max_korr, 3, wo + " x_max'");
}

// The lines, strips and edge regions of load case k.
void gleiche_felder(const TARV31_DATA &m, const TARV31_DATA &d, int k, Lage lage, const std::string &was)
{
    const int r = m.lasten[k].richtung, r_d = d.lasten[k].richtung;
    const QVector<Schnitt_Feld> &a = r == 1 ? m.felder_x : m.felder_y, &b = r_d == 1 ? d.felder_x : d.felder_y;
    const Feld_Rand *ra = r == 1 ? m.rand_x : m.rand_y, *rb = r_d == 1 ? d.rand_x : d.rand_y;
    const bool um = umgekehrt(lage, r), stetig = m.last_verteilung != VERTEILUNG_EINFELD;
    const double L = m.spannweite(r);
    const int n = a.size();
    ASSERT_EQ(b.size(), n) << was;
    ASSERT_EQ(ra[0].erg.size(), rb[0].erg.size()) << was;
    ASSERT_EQ(ra[1].erg.size(), rb[1].erg.size()) << was;
    const double R = k < ra[1].erg.size() ? ra[1].erg[k].M_e : 0.0;
    for (int j = 0; j < n; ++j) {
        const int i = um ? n - 1 - j : j;
        const std::string wo = was + " Achse " + std::to_string(j + 1);
        ASSERT_GT(a[i].erg.size(), k) << wo;
        ASSERT_GT(b[j].erg.size(), k) << wo;
        const Schnitt_Feld_erg &p = a[i].erg[k], &q = b[j].erg[k];
        const double lage_a = r == 1 ? a[i].x0 : a[i].y0, lage_b = r_d == 1 ? b[j].x0 : b[j].y0;
        gleich(lage_b, um ? L - lage_a : lage_a, 3, wo + " Lage");
        gleich(q.A, p.A, 3, wo + " A");
        gleich(q.M_a, um ? p.M_a - R : p.M_a, 3, wo + " M");
        gleich(q.M_a_korr, p.M_a_korr, 3, wo + " M'");
        if (j == n - 1) {
            EXPECT_EQ(b[j].feldbreite, 0.0) << wo;
            continue;
        }
        const int s = um ? n - 2 - j : j;
        gleich(b[j].feldbreite, a[s].feldbreite, 3, wo + " Feldbreite");
        gleiche_strecke(a[s].erg[k], q, a[s].feldbreite, um, R, stetig, false, wo);
    }
    for (int t = 0; t < 2; ++t) {
        const int t_a = um ? 1 - t : t;
        const std::string wo = was + (t == 0 ? " Rand am Anfang" : " Rand am Ende");
        gleich(rb[t].breite, ra[t_a].breite, 3, wo + " Breite");
        if (k < ra[t_a].erg.size())
            gleiche_strecke(ra[t_a].erg[k], rb[t].erg[k], ra[t_a].breite, um, R, true, true, wo);
    }
}

// The result chapter from the chords on. The turned plate's names axes with
// x and y exchanged where it is rotated or transposed ("x-Richtung", lines
// "2x"); the line or strip that a chord's section lies at ("M' 2x", "M Feld
// 1y"), where along the span it lies and the sign of the axial force there
// are compared through the chord results instead, since a mirror renumbers
// the lines, counts the span from its other end and turns the forces across
// it.
std::string nachweise_text(TARV31_DATA &m, bool tauschen)
{
    const std::string t = geschrieben([&](FILE *f) { m.Print_Ergebnisse(f); });
    QString text = QString::fromStdString(t.substr(t.find("Nachweis der Gurte")));
    static const QRegularExpression quelle("(M'|M) (Feld )?\\d+([xy])");
    text.replace(quelle, "M #\\3");
    // The table's column stops and padding follow the widest entry, which
    // differs with the names of those moments: the words and numbers count.
    static const QRegularExpression stopps("^( \\d+\\.\\d{6})+$", QRegularExpression::MultilineOption);
    static const QRegularExpression leer(" {2,}");
    text.replace(stopps, "#").replace(leer, " ");
    static const QRegularExpression schnitt("-?\\d+\\.\\d{3} (M #[xy]) -?\\d+\\.\\d{3}");
    text.replace(schnitt, "# \\1 #");
    if (tauschen) {
        static const QRegularExpression achse("(\\d|#|\\b)([xy])(-Richtung|\\b)");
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

// The wall-force chapter as printed, load case by load case, in the numbers
// that a turn keeps: the wall rows in table order with their length and the
// sizes of their forces (their positions and lever arms move with the
// plate), and the rows of the strip table as a sorted list, each line row
// with its support force and moments, each strip row with the sizes of its
// two shears (read from the other end they change places and sign) and its
// largest moments (their positions are counted from the other end).
std::vector<std::vector<std::string>> wandkraefte_zahlen(const TARV31_DATA &m)
{
    const std::string t = geschrieben([&](FILE *f) { Print_Wandkraefte(f, m); });
    std::vector<std::vector<std::string>> lastfaelle;
    std::vector<std::string> waende, streifen;
    auto abschliessen = [&] {
        std::sort(streifen.begin(), streifen.end());
        waende.insert(waende.end(), streifen.begin(), streifen.end());
        lastfaelle.push_back(waende);
        waende.clear();
        streifen.clear();
    };
    auto betrag = [](const std::string &z) { return z[0] == '-' && z != "---" ? z.substr(1) : z; };
    static const QRegularExpression wandzeile("^  (\\d+) +([-0-9. ]+)$");
    static const QRegularExpression achszeile("^  \\d+[xy] +- +([-0-9. ]+)$");
    static const QRegularExpression feldzeile("^  - +\\d+[xy] +([-0-9. ]+)$");
    bool erste = true;
    for (const QString &zeile : QString::fromStdString(t).split('\n')) {
        if (zeile.contains(QStringLiteral("Lastkombination"))) {
            if (!erste)
                abschliessen();
            erste = false;
            continue;
        }
        QRegularExpressionMatch r;
        auto zahlen = [&r] {
            std::vector<std::string> z;
            for (const QString &w : r.captured(r.lastCapturedIndex()).split(' ', Qt::SkipEmptyParts))
                z.push_back(w == QStringLiteral("-0.000") ? "0.000" : w.toStdString());
            return z;
        };
        if ((r = feldzeile.match(zeile)).hasMatch()) {
            const std::vector<std::string> z = zahlen();
            size_t i = 0;
            while (i < z.size() && z[i] == "---")
                ++i;
            if (i + 2 > z.size())
                continue;
            const std::string v1 = betrag(z[i]), v2 = betrag(z[i + 1]);
            std::string eintrag = "Feld " + std::min(v1, v2) + " " + std::max(v1, v2);
            for (size_t j = i + 2; j < z.size(); j += 2)
                eintrag += " " + betrag(z[j]);
            streifen.push_back(eintrag);
        } else if ((r = achszeile.match(zeile)).hasMatch()) {
            std::string eintrag = "Achse";
            for (const std::string &z : zahlen())
                eintrag += " " + betrag(z);
            streifen.push_back(eintrag);
        } else if ((r = wandzeile.match(zeile)).hasMatch()) {
            const std::vector<std::string> z = zahlen();
            // length, position, lever arm, then the forces
            std::string eintrag = r.captured(1).toStdString() + ":";
            for (size_t j = 0; j < z.size(); ++j)
                if (j != 1 && j != 2)
                    eintrag += " " + betrag(z[j]);
            waende.push_back(eintrag);
        }
    }
    if (!erste)
        abschliessen();
    return lastfaelle;
}

void gleiche_bedingungen(const QVector<NA9_BEDINGUNG> &a, const QVector<NA9_BEDINGUNG> &b, const std::string &was)
{
    ASSERT_EQ(a.size(), b.size()) << was;
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].art, b[i].art) << was;
        EXPECT_EQ(a[i].seite, b[i].seite) << was;
        EXPECT_EQ(a[i].mass, b[i].mass) << was;
        EXPECT_EQ(a[i].eingehalten, b[i].eingehalten) << was;
        EXPECT_EQ(a[i].lastfall, b[i].lastfall) << was;
        gleich(b[i].wert, a[i].wert, 3, was + " Bedingung");
        gleich(b[i].ausnutzung, a[i].ausnutzung, 3, was + " Bedingung");
    }
}

// Everything the turned plate d gives against the plate m as entered.
void vergleichen(TARV31_DATA &m, TARV31_DATA &d, const Fall &f, Lage lage)
{
    const std::string was = std::string(f.was) + ", " + LAGE_NAME[lage];
    const bool t = tauscht(lage);

    // The answer and the summaries, as the answer file prints them.
    gleich(d.ausnutzung_max, m.ausnutzung_max, 6, was + " U_max");
    ASSERT_EQ(m.nachweise.size(), d.nachweise.size()) << was;
    for (int i = 0; i < m.nachweise.size(); ++i) {
        const EINZEL_NACHWEIS &p = m.nachweise[i], &q = d.nachweise[i];
        EXPECT_EQ(p.name, q.name) << was;
        EXPECT_EQ(p.lastfall, q.lastfall) << was;
        gleich(q.ausnutzung, p.ausnutzung, 6, was + " " + p.name.toStdString());
        for (int j = 0; j < 7; ++j)
            gleich(q.teilwerte[j], p.teilwerte[j], 6, was + " Teilwert");
    }

    // The centre of the wall weights and its eccentricity, turned with the plate.
    double x_s, y_s;
    punkt(lage, f, m.x_s, m.y_s, x_s, y_s);
    gleich(d.x_s, x_s, 3, was + " x_s");
    gleich(d.y_s, y_s, 3, was + " y_s");
    gleich(d.I_p, m.I_p, 2, was + " I_p");
    const double e_x = t ? m.e_ys : m.e_xs, e_y = t ? m.e_xs : m.e_ys;
    gleich(d.e_xs, lage == GESPIEGELT_X || lage == GEDREHT ? -e_x : e_x, 3, was + " e_xs");
    gleich(d.e_ys, lage == GESPIEGELT_Y ? -e_y : e_y, 3, was + " e_ys");

    ASSERT_EQ(m.lasten.size(), d.lasten.size()) << was;
    for (int k = 0; k < m.lasten.size(); ++k) {
        const int r = m.lasten[k].richtung, r_d = d.lasten[k].richtung;
        const bool um = umgekehrt(lage, r), kippt = quer_kippt(lage);
        const std::string lk = was + " LK " + std::to_string(k + 1);
        gleich(d.lasten[k].moment, torsion_vorzeichen(lage, r) * m.lasten[k].moment, 2, lk + " Torsion");
        gleich(d.lasten[k].w_l, um ? m.lasten[k].w_r : m.lasten[k].w_l, 2, lk + " w_l");
        gleich(d.lasten[k].w_r, um ? m.lasten[k].w_l : m.lasten[k].w_r, 2, lk + " w_r");

        // Every wall's forces: along the load they stay, across it they turn.
        for (int i = 0; i < m.waende.size(); ++i) {
            const WANDKRAEFTE &p = m.waende[i].kraefte[k], &q = d.waende[i].kraefte[k];
            const std::string wo = lk + " Wand " + std::to_string(i + 1);
            const double quer = kippt ? -1.0 : 1.0;
            gleich(r_d == 0 ? q.F_x_wx : q.F_y_wy, r == 0 ? p.F_x_wx : p.F_y_wy, 3, wo + " F_w");
            gleich(r_d == 0 ? q.F_x_dMx : q.F_y_dMy, r == 0 ? p.F_x_dMx : p.F_y_dMy, 3, wo + " F_dM");
            gleich(r_d == 0 ? q.F_vxd : q.F_vyd, r == 0 ? p.F_vxd : p.F_vyd, 3, wo + " F_vd");
            gleich(r_d == 0 ? q.F_y_dMx : q.F_x_dMy, quer * (r == 0 ? p.F_y_dMx : p.F_x_dMy), 3, wo + " F_dM quer");
            gleich(r_d == 0 ? q.F_vyd : q.F_vxd, quer * (r == 0 ? p.F_vyd : p.F_vxd), 3, wo + " F_vd quer");
        }
        gleiche_felder(m, d, k, lage, lk);

        // Chords and edge ribs, and where their moment comes from.
        ASSERT_GT(m.nw_gurte.size(), k) << lk;
        ASSERT_GT(d.nw_gurte.size(), k) << lk;
        const NW_Gurt &p = m.nw_gurte[k], &q = d.nw_gurte[k];
        EXPECT_EQ(q.gurte, p.gurte) << lk;
        EXPECT_EQ(q.hebel_grund, p.hebel_grund) << lk;
        // Read from the other end, the uncorrected moment walked from the
        // plate's start is the one walked from its far edge, and a strip or
        // edge region j (-1 before the first line) is n - 2 - j.
        const Feld_Rand &rand_ende = (r == 1 ? m.rand_x : m.rand_y)[1];
        const double R = k < rand_ende.erg.size() ? rand_ende.erg[k].M_e : 0.0;
        const bool gegen = um && std::fabs(R) > 1e-9 * std::max(1.0, p.M_max_d);
        int art = p.moment_art;
        if (gegen && art == GURT_MOMENT_FELD)
            art = GURT_MOMENT_FELD_GEGEN;
        else if (gegen && art == GURT_MOMENT_FELD_GEGEN)
            art = GURT_MOMENT_FELD;
        EXPECT_EQ(q.moment_art, art) << lk << " Gurtmoment aus";
        const int n = (r == 1 ? m.felder_x : m.felder_y).size();
        const int linie = !um || p.moment_art == GURT_MOMENT_KEINES ? p.moment_linie
                          : p.moment_art == GURT_MOMENT_ACHSE || p.moment_art == GURT_MOMENT_ACHSE_WEG
                              ? n - 1 - p.moment_linie
                                                                   : n - 2 - p.moment_linie;
        EXPECT_EQ(q.moment_linie, linie) << lk << " Gurtmoment aus";
        const double gurt[][2] = {{q.M_max_d, p.M_max_d}, {q.h_eff, p.h_eff},     {q.F_c_d / 1000, p.F_c_d / 1000},
                                  {q.sigma_c_d, p.sigma_c_d}, {q.k_c, p.k_c},     {q.k_mod, p.k_mod},
                                  {q.f_c0_d, p.f_c0_d},   {q.f_t0_d, p.f_t0_d}, {q.eta, p.eta}};
        for (const auto &v : gurt)
            gleich(v[0], v[1], 3, lk + " Gurt");
        gleich(std::fabs(q.N_d), std::fabs(p.N_d), 3, lk + " Gurt N");
        if (m.last_verteilung != VERTEILUNG_EINFELD)
            gleich(q.lage, um ? m.spannweite(r) - p.lage : p.lage, 3, lk + " Gurt Stelle");

        // The sheathing.
        ASSERT_GT(m.nw_scheibe.size(), k) << lk;
        ASSERT_GT(d.nw_scheibe.size(), k) << lk;
        const NW_Scheibenbeanspruchung &P = m.nw_scheibe[k], &Q = d.nw_scheibe[k];
        EXPECT_EQ(Q.heff_grund, P.heff_grund) << lk;
        gleich(Q.V_d, P.V_d, 3, lk + " V_d");
        gleich(Q.h_eff, P.h_eff, 3, lk + " h_eff");
        gleich(Q.h_eff_komb, P.h_eff_komb, 3, lk + " h_eff,komb");
        const double scheibe[][2] = {{Q.s_v0d, P.s_v0d},       {Q.s_v90d, P.s_v90d},
                                     {Q.k_v1_vm, P.k_v1_vm},   {Q.f_v0_d_ges, P.f_v0_d_ges},
                                     {Q.f_v90_d_ges, P.f_v90_d_ges}, {Q.U_0, P.U_0},
                                     {Q.U_90, P.U_90},         {Q.U_komb, P.U_komb},
                                     {Q.U, P.U}};
        for (const auto &v : scheibe)
            gleich(v[0], v[1], 2, lk + " Scheibe");
    }

    gleiche_bedingungen(m.na9_bedingungen(), d.na9_bedingungen(), was + " NA.9");
    gleiche_bedingungen(m.na12_bedingungen(), d.na12_bedingungen(), was + " NA.12");

    // And the chapters as printed: the wall forces and strips, the checks.
    const std::vector<std::vector<std::string>> wandkraefte = wandkraefte_zahlen(m);
    ASSERT_EQ(wandkraefte.size(), (size_t)m.lasten.size()) << was;
    EXPECT_EQ(wandkraefte_zahlen(d), wandkraefte) << was;
    EXPECT_EQ(nachweise_text(d, t), nachweise_text(m, false)) << was;
}

} // namespace

TEST(Gedreht, EveryResultIsTheSameHoweverThePlateIsEntered)
{
    const Fall faelle[] = {
        // An oblique wall between the west wall and the inner one, wall
        // lengths with eccentricity; an eccentric load in x from both sides
        // beside the load in y.
        {"12 x 8, schraege Wand",
         12, 8, 12, 8,
         {{0, 0, 12, 0, 0}, {0, 8, 12, 8, 0}, {0, 0, 0, 2, 0}, {5, 0, 5, 8, 0}, {12, 0, 12, 1, 0}, {1, 0.5, 2, 7.5, 0}},
         AUSRICHTUNG_Y, 1, VERTEILUNG_LAENGEN_EXZ, 1, 0, 1, 0,
         {{3.0, 1, 0.0, 0, 3}, {1.6, 0, 0.6, 1, 3}}},
        // The example DECKE_01: the oblique wall in the corner, the wind on
        // both edges, the inclination medium-term.
        {"DECKE_01",
         12, 8, 12, 8,
         {{0, 0, 6, 0, 0}, {0, 8, 12, 8, 0}, {0, 0, 0, 8, 0}, {12, 3, 12, 8, 0}, {6, 0, 6, 4, 0}, {8, 0, 12, 3, 0}},
         AUSRICHTUNG_Y, 0, VERTEILUNG_LAENGEN_EXZ, 1, 0, 0, 1,
         {{3.4, 1, 0.0, 1, 3}, {1.2, 0, 0.0, 0, 2}}},
        // Lines set in from three edges, wall lengths without eccentricity:
        // a remainder at the far edge in both directions.
        {"10 x 6, eingerueckt",
         10, 6, 10, 6,
         {{0, 0, 10, 0, 0}, {3, 5, 10, 5, 0}, {2, 0, 2, 6, 0}, {9, 1, 9, 5, 0}},
         AUSRICHTUNG_Y, 1, VERTEILUNG_LAENGEN, 0, 0, 1, 1,
         {{1.5, 1, 0.8, 0, 3}, {2.0, 0, -0.5, 0, 3}}},
        // Two walls on one line at x = 0, the east line set in: the single
        // span with a cantilever.
        {"10 x 6, zwei Waende auf einer Achse",
         10, 6, 10, 6,
         {{0, 0, 10, 0, 0}, {0, 6, 10, 6, 0}, {0, 0, 0, 2, 0}, {0, 4, 0, 6, 0}, {8.5, 0, 8.5, 6, 0}},
         AUSRICHTUNG_X, 0, VERTEILUNG_EINFELD, 0, 0, 0, 0,
         {{1.0, 1, 0.4, 0, 3}, {1.5, 0, -0.3, 1, 3}}},
        // A narrow plate: loads in x span 12 m over the depth 5 m, below half
        // the span, so their fasteners take k_v1 * 5 / 6 (EN 1995-1-1
        // 9.2.4.2(3)); a line of walls along x inside, set in from the far
        // edge; wall lengths without eccentricity.
        {"5 x 12, schmal",
         5, 12, 5, 5,
         {{0, 0, 5, 0, 0}, {5, 0, 5, 12, 0}, {0, 10, 5, 10, 0}, {0, 0, 0, 12, 0}, {0, 5, 3, 5, 0}},
         AUSRICHTUNG_X, 0, VERTEILUNG_LAENGEN, 0, 0, 1, 0,
         {{1.0, 0, 0.3, 0, 3}, {1.2, 1, 0.5, 0, 3}, {0.8, 0, -1.0, 1, 3}}},
        // Sheathing on both sides, the stiffnesses handed over; the oblique
        // wall has one too but weighs nothing in this model.
        {"10 x 6, zweilagig, Steifigkeiten",
         10, 6, 6, 6,
         {{0, 0, 10, 0, 9000}, {0, 6, 10, 6, 12000}, {0, 0, 0, 6, 8000}, {4, 0, 4, 3, 3000}, {10, 1, 10, 6, 6000},
          {6, 0, 9, 2, 5000}},
         AUSRICHTUNG_X, 1, VERTEILUNG_STEIFIGKEITEN, 1, 1, 1, 0,
         {{2.0, 0, 0.3, 0, 3}, {1.5, 1, -0.4, 1, 3}}},
        // Eccentric loads from both sides, the inner wall short, the north
        // wall set in from the west edge.
        {"14 x 5, exzentrisch beidseitig",
         14, 5, 14, 5,
         {{0, 0, 0, 5, 0}, {6, 0, 6, 3, 0}, {14, 1, 14, 5, 0}, {0, 0, 14, 0, 0}, {4, 5, 14, 5, 0}},
         AUSRICHTUNG_Y, 1, VERTEILUNG_LAENGEN_EXZ, 0, 0, 0, 1,
         {{2.0, 1, 1.5, 1, 3}, {1.0, 0, -0.8, 1, 2}}},
        // Edge walls and a short inner wall along y, ribs in x with boards
        // across them, both sides, the combined check; the same in the
        // single-span model with ribs in y, one side.
        {"10 x 6, Rippen in x",
         10, 6, 6, 6,
         {{0, 0, 10, 0, 0}, {10, 0, 10, 6, 0}, {0, 6, 10, 6, 0}, {0, 0, 0, 6, 0}, {4, 0, 4, 3, 0}},
         AUSRICHTUNG_X, 1, VERTEILUNG_LAENGEN_EXZ, 1, 1, 1, 0,
         {{2.0, 0, 0.3, 0, 3}, {1.5, 1, -0.4, 1, 3}}},
        {"10 x 6, Rippen in y",
         10, 6, 6, 6,
         {{0, 0, 10, 0, 0}, {10, 0, 10, 6, 0}, {0, 6, 10, 6, 0}, {0, 0, 0, 6, 0}, {4, 0, 4, 3, 0}},
         AUSRICHTUNG_Y, 1, VERTEILUNG_EINFELD, 0, 0, 1, 0,
         {{2.0, 0, 0.3, 0, 3}, {1.5, 1, -0.4, 1, 3}}},
    };
    dokumenttest::Position pos;
    for (const Fall &f : faelle) {
        TARV31_DATA m;
        eingeben(m, f, WIE_EINGEGEBEN);
        ASSERT_EQ(m.cal_nachweise(), 0) << f.was;
        for (int l = GESPIEGELT_X; l < LAGEN; ++l) {
            TARV31_DATA d;
            eingeben(d, f, Lage(l));
            ASSERT_EQ(d.cal_nachweise(), 0) << f.was << ", " << LAGE_NAME[l];
            vergleichen(m, d, f, Lage(l));
        }
    }
}
