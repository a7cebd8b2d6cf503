// Texts of the calculation document: the names of service classes, panel
// kinds, load categories, load-duration classes, governing modes and
// load-distribution models, and the forms in which users' texts and load-case
// names enter document lines.
#include "model/tarv31_druck.h"

#include <QTextCodec>
#include <map>
#include <set>

#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "oli/olitxt.h"

// One static buffer per name family, as long as its longest text.
static char NKL_NAME[16];
static char BPL_NAME[32];
static char KATEGORIE_NAME[40];
static char SCHEIBE_NAME[24];
static char KLED_NAME[24];
static char VERTEILUNG_NAME[96];

static char *name_aus(char *puffer, size_t groesse, const char *const *texte, int anzahl, int i,
                      const char *sonst)
{
    snprintf(puffer, groesse, "%s", i >= 0 && i < anzahl ? texte[i] : sonst);
    return puffer;
}

char *Give_NKL_NameString(int nkl)
{
    if (nkl >= 1 && nkl <= 3)
        snprintf(NKL_NAME, sizeof NKL_NAME, "NKL %d", nkl);
    else
        snprintf(NKL_NAME, sizeof NKL_NAME, "undefiniert");
    return NKL_NAME;
}

char *Give_BPL_NameString(int typ)
{
    static const char *const TEXT[] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte"};
    return name_aus(BPL_NAME, sizeof BPL_NAME, TEXT, 5, typ - 4, "nicht definiertes Material");
}

char *Give_Kategorie_NameString(int kategorie)
{
    static const char *const TEXT[] = {"Wohn-, Büroräume",          "Versammlungs-, Verkaufsräume",
                                       "Lagerräume",                "Schneelast bis 1000 m +NN",
                                       "Schneelast über 1000 m +NN", "Windlast"};
    return name_aus(KATEGORIE_NAME, sizeof KATEGORIE_NAME, TEXT, 6, kategorie, "nicht definiert");
}

char *Give_Nachweis_Scheibe_NameString(int mode)
{
    static const char *const TEXT[] = {"Verbindungsmittel", "Schubbeanspruchung", "Beulen"};
    return name_aus(SCHEIBE_NAME, sizeof SCHEIBE_NAME, TEXT, 3, mode, "unbekannt");
}

char *Give_kled_NameString(int kled)
{
    static const char *const TEXT[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz"};
    return name_aus(KLED_NAME, sizeof KLED_NAME, TEXT, 6, kled, "nicht definiert");
}

char *Give_Verteilung_NameString(int last_verteilung)
{
    // The texts of the input form's choice, so the document names the model
    // as the user picked it.
    static const char *const TEXT[] = {"Einfeldträger (vereinfachtes Verfahren)",
                                       "Wandlängen ohne geometrische Exzentrizität",
                                       "Wandlängen mit geometrischer Exzentrizität",
                                       "Wandsteifigkeiten aus 7K-MIVE mit geometrischer Exzentrizität (genauestes "
                                       "Verfahren)"};
    return name_aus(VERTEILUNG_NAME, sizeof VERTEILUNG_NAME, TEXT, 4, last_verteilung, "nicht definiert");
}

std::string druck_zeilentext(const char *text)
{
    std::string s;
    for (const char *p = text ? text : ""; *p; ++p) {
        s += *p;
        if (*p == '%')
            s += '%';
    }
    return s;
}

std::string druck_cp850(const QString &text)
{
    QTextCodec *c = QTextCodec::codecForName("IBM 850");
    const QByteArray b = c ? c->fromUnicode(text) : text.toLatin1();
    return std::string(b.constData(), (size_t)b.size());
}

std::string druck_cp850_ansi(const char *text)
{
    QTextCodec *c = QTextCodec::codecForName("Windows-1252");
    const QByteArray b(text ? text : "");
    return druck_cp850(c ? c->toUnicode(b) : QString::fromLatin1(b));
}

std::string druck_zeilentext(const QString &text)
{
    return druck_zeilentext(druck_cp850(text).c_str());
}

std::vector<std::string> druck_lastnamen(const TARV31_DATA &m, int mindestens)
{
    const int n = m.lasten.size();
    std::vector<std::string> namen;
    const bool mive = ProgramModus.modus != MODUS_INTERAKTIV && m.lock_lasten != 0;
    // The two parts of one load handed over in x and y share its number:
    // "a" marks the part in x, "b" the part in y.
    for (int k = 0; k < n && mive; ++k) {
        const H_LAST &l = m.lasten[k];
        namen.push_back(std::to_string(l.nr) + (l.teil_a ? "a" : l.teil_b ? "b" : ""));
    }
    // One name, one load case, and one number, one load of that program:
    // numbers that do not tell them apart give way to the running numbers.
    std::set<std::string> verschieden(namen.begin(), namen.end());
    std::map<int, int> je_nummer;
    bool eindeutig = (int)verschieden.size() == n;
    for (int k = 0; k < n && mive; ++k)
        ++je_nummer[m.lasten[k].nr];
    for (int k = 0; k < n && mive; ++k) {
        const H_LAST &l = m.lasten[k];
        eindeutig = eindeutig && je_nummer[l.nr] <= (l.teil_a || l.teil_b ? 2 : 1);
    }
    if (!mive || !eindeutig) {
        namen.clear();
        for (int k = 0; k < n; ++k)
            namen.push_back(std::to_string(k + 1));
    }
    for (int k = n; k < mindestens; ++k)
        namen.push_back(std::to_string(k + 1));
    return namen;
}

bool druck_achse_auf_platte(const TARV31_DATA &m, const Schnitt_Feld &f, bool in_x)
{
    return in_x ? m.auf_platte(f.x0, 0.0) : m.auf_platte(0.0, f.y0);
}

bool druck_mive_geaendert(const TARV31_DATA &m, int lock, int teile)
{
    return ProgramModus.modus != MODUS_INTERAKTIV && lock == 0 && (m.compare_MIVE_DATA() & teile) != 0;
}

void druck_mive_hinweise(FILE *file, const QStringList &hinweise)
{
    if (ProgramModus.modus == MODUS_INTERAKTIV)
        return;
    // A note names load cases and walls with their names: however long,
    // it goes on whole (the line wraps), never cut.
    for (const QString &h : hinweise)
        _OliTxtZeile(file, ("Übernahme aus MIVE: " + druck_zeilentext(h)).c_str());
}
