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
    // numbers joins. A neighbour of one with a side of its own takes the
    // side of the one that shares the most with it, else of the first;
    // one further away that of its first neighbour one link nearer, and
    // names the way there.
    const auto verbunden = [&](int i, int k) { return (g_nn(i, k) & (GETEILT_NAME | GETEILT_NR)) != 0; };
    const QVector<Lastseite> eigen = seite;
    QVector<int> abstand(n, -1);
    for (int i = 0; i < n; ++i)
        if (eigen[i].paar < 0 && eigen[i].von >= 0)
            abstand[i] = 0;
    for (int d = 0; d < n; ++d)
        for (int v = 0; v < n; ++v)
            for (int u = 0; u < n; ++u)
                if (abstand[v] < 0 && eigen[v].paar < 0 && abstand[u] == d && u != v && verbunden(u, v))
                    abstand[v] = d + 1;
    QVector<int> weiter(n, -1);
    for (int d = 1; d < n; ++d)
        for (int v = 0; v < n; ++v) {
            if (abstand[v] != d)
                continue;
            int beste = -1;
            if (d == 1) {
                int beste_teile = -1;
                for (int k = 0; k < n; ++k) {
                    if (abstand[k] != 0 || !verbunden(v, k))
                        continue;
                    const int g = g_nn(v, k);
                    const int teile = ((g & GETEILT_NAME) ? 1 : 0) + ((g & GETEILT_NR) ? 1 : 0);
                    if (teile > beste_teile) {
                        beste = k;
                        beste_teile = teile;
                    }
                }
                seite[v].wie = beste;
            } else {
                for (int u = 0; u < n && weiter[v] < 0; ++u)
                    if (abstand[u] == d - 1 && verbunden(u, v))
                        weiter[v] = u;
                seite[v].wie = seite[weiter[v]].wie;
                for (int u = weiter[v]; u >= 0 && seite[v].ueber.size() <= LASTSEITEN_WEG_GENANNT; u = weiter[u])
                    seite[v].ueber.append(u);
            }
            seite[v].von = eigen[seite[v].wie].von;
            seite[v].stufe = eigen[seite[v].wie].stufe;
        }
    return seite;
}

std::string gesehen(const QVector<Lastseite> &s)
{
    std::string t;
    for (const Lastseite &l : s)
        t += "(" + std::to_string(l.paar) + " " + std::to_string(l.von) + " " + std::to_string(l.stufe) + " " +
             std::to_string(l.einzig) + " " + std::to_string(l.mehrfach) + " " + std::to_string(l.wie) + " [" +
             std::accumulate(l.ueber.begin(), l.ueber.end(), std::string(),
                             [](const std::string &a, int u) { return a + std::to_string(u) + " "; }) +
             "])";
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
// edit of the position's, a chain of names and numbers, or a long chain of
// loads in doubt that reaches a one-sided load at one place: every side,
// pair, stage, note source and way as the rule gives it.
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
    int geprueft_paare = 0, geprueft_wie = 0, geprueft_weg = 0;
    for (int versuch = 0; versuch < 30000; ++versuch) {
        const int namen_zahl = 2 + wurf(4);
        QVector<H_LAST> alt, neu;
        for (int k = wurf(9); k > 0; --k)
            alt << zufallslast(namen_zahl);
        switch (wurf(5)) {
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
        case 4: { // a chain in doubt: distinct values, one of them a one-sided load's of the position
            const int laenge = 2 + wurf(24), ab = wurf(2);
            const QString name = QString::fromUtf8(namen[wurf(2)]);
            for (int k = 0; k < laenge; ++k) {
                H_LAST h;
                h.nr = (k + ab) / 2 + 1 + (wurf(10) == 0 ? 50 : 0);
                h.name = name + QString::number((k + 1 - ab) / 2);
                h.w = 10.0 + k;
                h.kled = 3;
                neu << h;
            }
            H_LAST quelle = neu[wurf(2) ? wurf(laenge) : wurf(2) * (laenge - 1)];
            quelle.name = QStringLiteral("Quelle");
            quelle.nr = 99;
            quelle.beidseitig = wurf(5) == 0;
            alt.insert(wurf(alt.size() + 1), quelle);
            break;
        }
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
        for (const Lastseite &s : soll) {
            geprueft_paare += s.paar >= 0;
            geprueft_wie += s.wie >= 0;
            geprueft_weg += s.ueber.size() > LASTSEITEN_WEG_GENANNT;
        }
    }
    // The lists reached clear pairs and loads acting alike often.
    EXPECT_GT(geprueft_paare, 20000);
    EXPECT_GT(geprueft_wie, 2000);
    EXPECT_GT(geprueft_weg, 500);
}
