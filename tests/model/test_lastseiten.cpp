// The attack sides of load cases taken over, as the pairing finds them by
// looking its answers up, against the rule asked of every pair of load
// cases in turn, over random lists that share names, numbers and values
// in every way, chains and twins among them.
#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "model/lastseiten.h"
#include "model/tarv31_data.h"

namespace {

// The rule as plainly as it can be asked: every load case of one list
// against every one of the other, the clear pairs dropped round by round
// until those left stand.
QVector<Lastseite> nach_der_regel(const QVector<H_LAST> &neu, const QVector<H_LAST> &alt)
{
    QHash<QString, int> namen;
    const auto name_id = [&](const H_LAST &h) {
        const QString k = lastseiten_namenskern(h.name);
        if (!namen.contains(k))
            namen.insert(k, namen.size());
        return namen.value(k);
    };
    QVector<int> nn, an;
    for (const H_LAST &h : neu)
        nn << name_id(h);
    for (const H_LAST &h : alt)
        an << name_id(h);
    const auto geteilt = [](const H_LAST &a, int an_, const H_LAST &b, int bn) {
        if (a.richtung != b.richtung)
            return 0;
        return (an_ == bn ? GETEILT_NAME : 0) | (a.nr != 0 && a.nr == b.nr ? GETEILT_NR : 0) |
               (lastseiten_gleiche_werte(a, b) ? GETEILT_WERTE : 0);
    };
    const auto g_na = [&](int i, int j) { return geteilt(neu[i], nn[i], alt[j], an[j]); };
    const auto g_nn = [&](int i, int k) { return geteilt(neu[i], nn[i], neu[k], nn[k]); };
    const auto stufe_von = [](int g) {
        for (int s = 0; s < LASTSEITEN_NUR_PLATZ; ++s)
            if (LASTSEITEN_STUFEN[s] == g)
                return s;
        return (int)LASTSEITEN_NUR_PLATZ;
    };
    const auto teilt = [&](int i, int j, int s) { return (g_na(i, j) & LASTSEITEN_STUFEN[s]) == LASTSEITEN_STUFEN[s]; };
    const auto klar = [&](int i, int j) {
        const int g = g_na(i, j);
        return (g & GETEILT_WERTE) && (g & (GETEILT_NAME | GETEILT_NR));
    };
    const int n = neu.size(), m = alt.size();
    QVector<Lastseite> seite(n);
    QVector<int> gepaart(m, -1);
    const auto bestaetigen = [&](QVector<std::pair<int, int>> vorschlag) {
        for (bool weiter = true; weiter;) {
            weiter = false;
            QVector<bool> nd(n, false), ad(m, false);
            for (const auto &[i, j] : vorschlag)
                nd[i] = ad[j] = true;
            QVector<std::pair<int, int>> stehen;
            for (const auto &[i, j] : vorschlag) {
                bool steht = true;
                for (int k = 0; k < m; ++k)
                    steht = steht && (k == j || gepaart[k] >= 0 || ad[k] || !klar(i, k));
                for (int k = 0; k < n; ++k)
                    steht = steht && (k == i || seite[k].paar >= 0 || nd[k] || !klar(k, j));
                if (steht)
                    stehen.append({i, j});
                else
                    weiter = true;
            }
            vorschlag = stehen;
        }
        for (const auto &[i, j] : vorschlag) {
            seite[i].paar = j;
            gepaart[j] = i;
        }
    };
    QVector<std::pair<int, int>> vorschlag;
    for (int i = 0; i < n && i < m; ++i)
        if (teilt(i, i, 0))
            vorschlag.append({i, i});
    bestaetigen(vorschlag);
    for (int s = 0; s < LASTSEITEN_KLARE_STUFEN; ++s) {
        vorschlag.clear();
        for (int i = 0; i < n; ++i) {
            if (seite[i].paar >= 0)
                continue;
            QVector<int> js;
            for (int j = 0; j < m; ++j)
                if (gepaart[j] < 0 && teilt(i, j, s))
                    js << j;
            if (js.size() != 1)
                continue;
            int is = 0;
            for (int k = 0; k < n; ++k)
                is += seite[k].paar < 0 && teilt(k, js[0], s);
            if (is == 1)
                vorschlag.append({i, js[0]});
        }
        bestaetigen(vorschlag);
    }
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            if (k == i || neu[k].richtung != neu[i].richtung)
                continue;
            if (nn[k] == nn[i])
                seite[i].mehrfach |= GETEILT_NAME;
            if (neu[i].nr != 0 && neu[k].nr == neu[i].nr)
                seite[i].mehrfach |= GETEILT_NR;
        }
        if (seite[i].paar >= 0 && !alt[seite[i].paar].beidseitig)
            seite[i].von = seite[i].paar;
    }
    const auto nehmen = [&](int i, int j, int stufe) {
        Lastseite &s = seite[i];
        if (!alt[j].beidseitig && (s.von < 0 || stufe < s.stufe || (stufe == s.stufe && j == i))) {
            s.von = j;
            s.stufe = stufe;
        }
    };
    for (int i = 0; i < n; ++i) {
        Lastseite &s = seite[i];
        if (s.paar >= 0)
            continue;
        int frei = 0;
        for (int j = 0; j < m; ++j) {
            const int g = g_na(i, j);
            if (g == 0)
                continue;
            if (gepaart[j] < 0) {
                ++frei;
                nehmen(i, j, stufe_von(g));
            } else if ((g & s.mehrfach) || (g_nn(i, gepaart[j]) & (GETEILT_NAME | GETEILT_NR))) {
                nehmen(i, j, stufe_von(g));
            }
        }
        s.einzig = frei == 1;
        if (frei == 0 && i < m && gepaart[i] < 0 && alt[i].richtung == neu[i].richtung)
            nehmen(i, i, LASTSEITEN_NUR_PLATZ);
    }
    // Alike: the load cases in doubt that a chain of shared names and
    // numbers joins, each taking the side of the one that shares the most
    // with it, else of the first.
    const auto verbunden = [&](int i, int k) { return (g_nn(i, k) & (GETEILT_NAME | GETEILT_NR)) != 0; };
    const QVector<Lastseite> eigen = seite;
    for (int i = 0; i < n; ++i) {
        if (seite[i].paar >= 0 || seite[i].von >= 0)
            continue;
        QVector<bool> drin(n, false);
        QVector<int> rand = {i};
        drin[i] = true;
        while (!rand.isEmpty()) {
            const int u = rand.takeLast();
            for (int k = 0; k < n; ++k)
                if (!drin[k] && eigen[k].paar < 0 && verbunden(u, k)) {
                    drin[k] = true;
                    rand << k;
                }
        }
        int beste = -1, beste_teile = -1;
        for (int k = 0; k < n; ++k) {
            if (!drin[k] || eigen[k].von < 0)
                continue;
            const int g = g_nn(i, k);
            const int teile = ((g & GETEILT_NAME) ? 1 : 0) + ((g & GETEILT_NR) ? 1 : 0);
            if (teile > beste_teile) {
                beste = k;
                beste_teile = teile;
            }
        }
        if (beste >= 0) {
            seite[i].von = eigen[beste].von;
            seite[i].stufe = eigen[beste].stufe;
            seite[i].wie = beste;
        }
    }
    return seite;
}

std::string gesehen(const QVector<Lastseite> &s)
{
    std::string t;
    for (const Lastseite &l : s)
        t += "(" + std::to_string(l.paar) + " " + std::to_string(l.von) + " " + std::to_string(l.stufe) + " " +
             std::to_string(l.einzig) + " " + std::to_string(l.mehrfach) + " " + std::to_string(l.wie) + ")";
    return t;
}

std::string liste_text(const QVector<H_LAST> &l)
{
    std::string t;
    for (const H_LAST &h : l)
        t += std::string("{") + (h.richtung ? "y" : "x") + " " + std::to_string(h.nr) + " \"" +
             h.name.toStdString() + "\" " + std::to_string(h.w) + " " + std::to_string(h.e) + " " +
             std::to_string(h.kled) + (h.beidseitig ? "" : " einseitig") + "} ";
    return t;
}

} // namespace

// Lists of up to a dozen load cases drawn from few names (in other letter
// case and blanks too), numbers (0 among them) and values (some equal only
// within the input file's digits), the handed-over list now and then an
// edit of the position's or a chain of names and numbers: every side, pair,
// stage and note source as the rule gives it.
TEST(Lastseiten, LookedUpAsTheRuleAsksItOfEveryPair)
{
    std::mt19937 zufall(87);
    const auto wurf = [&zufall](int k) { return (int)(zufall() % (unsigned)k); };
    const char *const namen[] = {"Wind", "wind ", "Sturm", "Eis", "Boe"};
    const double werte[] = {1.0, 1.0005, 2.0, 3.0};
    const auto zufallslast = [&](int namen_zahl) {
        H_LAST h;
        h.richtung = wurf(5) == 0 ? 1 : 0;
        h.nr = wurf(4);
        h.name = QString::fromUtf8(namen[wurf(namen_zahl)]);
        h.w = werte[wurf(4)];
        h.e = wurf(6) == 0 ? 0.0004 : 0.0;
        h.kled = wurf(6) == 0 ? 2 : 3;
        h.beidseitig = wurf(2);
        return h;
    };
    int faelle = 0, geprueft_paare = 0, geprueft_wie = 0;
    for (int versuch = 0; versuch < 30000; ++versuch) {
        const int namen_zahl = 2 + wurf(4);
        QVector<H_LAST> alt, neu;
        for (int k = wurf(9); k > 0; --k)
            alt << zufallslast(namen_zahl);
        switch (wurf(4)) {
        case 0: // drawn anew
            for (int k = wurf(9); k > 0; --k)
                neu << zufallslast(namen_zahl);
            break;
        case 1: // the position's, edited
            for (H_LAST h : alt) {
                if (wurf(5) == 0)
                    continue;
                if (wurf(4) == 0)
                    h = zufallslast(namen_zahl);
                neu << h;
                if (wurf(6) == 0)
                    neu << zufallslast(namen_zahl);
            }
            if (wurf(2))
                std::shuffle(neu.begin(), neu.end(), zufall);
            break;
        default: { // a chain: each shares its name with one neighbour, its number with the other
            const int laenge = 1 + wurf(10);
            const double w = werte[wurf(4)];
            const int ab = wurf(2);
            for (int k = 0; k < laenge + 1; ++k) {
                H_LAST h;
                h.richtung = wurf(8) == 0;
                h.nr = (k + ab) / 2 + 1;
                h.name = QString::fromUtf8(namen[((k + 1 - ab) / 2) % namen_zahl]);
                h.w = wurf(4) == 0 ? werte[wurf(4)] : w;
                h.kled = 3;
                h.beidseitig = wurf(3) != 0;
                if (k < laenge)
                    neu << h;
                if (wurf(3) != 0)
                    alt << h;
            }
            if (wurf(3) == 0)
                std::reverse(neu.begin(), neu.end());
        }
        }
        for (H_LAST &h : neu)
            h.beidseitig = 1;
        const QVector<Lastseite> ist = lastseiten(neu, alt), soll = nach_der_regel(neu, alt);
        ASSERT_EQ(gesehen(ist), gesehen(soll)) << "try " << versuch << "\nhanded over: " << liste_text(neu)
                                               << "\nposition: " << liste_text(alt);
        ++faelle;
        for (const Lastseite &s : soll) {
            geprueft_paare += s.paar >= 0;
            geprueft_wie += s.wie >= 0;
        }
    }
    // The lists reached clear pairs and loads acting alike often.
    EXPECT_GT(geprueft_paare, 20000);
    EXPECT_GT(geprueft_wie, 2000);
}
