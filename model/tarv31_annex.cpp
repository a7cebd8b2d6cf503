// The position's annex choice file (.nad): read once per run, the set it
// names made active or refused, checked for a caller, written with a save,
// and the texts of a refused choice.
#include "model/tarv31_data.h"

#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "annex/nad_activ.h"
#include "annex/nad_set.h"
#include "base/ifile.h"
#include "model/posdateien.h"
#include "platform/kvxqt.h"
#include "platform/velkwin.h"

namespace {

// Whether the line from at on is "0", blanks and stray CRs around it
// allowed.
bool null_zeile(const char *text, size_t at, size_t n)
{
    size_t a = at, e = at;
    while (e < n && text[e] != '\n')
        ++e;
    if (e >= n)
        return false;
    while (a < e && (text[a] == ' ' || text[a] == '\r'))
        ++a;
    while (e > a && (text[e - 1] == ' ' || text[e - 1] == '\r'))
        --e;
    return e - a == 1 && text[a] == '0';
}

// Why the annex choice file cannot be read, as the user reads it: in one
// line, or in two for the results page and the document.
QString datei_meldung(const std::string &grund, bool zwei_zeilen = false)
{
    return QStringLiteral("Die Datei %1, die den Parametersatz des Nationalen Anhangs der Position nennt,%2kann "
                          "nicht gelesen werden: %3.")
        .arg(QString::fromLocal8Bit(NADFILENAME), zwei_zeilen ? QStringLiteral("\n") : QStringLiteral(" "),
             kvx_from_cp850(grund));
}

// The text a save writes: the id entry of the active set and the line "0"
// behind it, as text mode reads them; false when no memory is left.
bool wahl_text(QByteArray *text)
{
    char *puffer = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&puffer, &n);
    if (!f)
        return false;
    Write_Activ_NAD_ID(f);
    fputs("0\n", f);
    const bool ok = fclose(f) == 0;
    if (ok)
        *text = QByteArray(puffer, (int)n);
    free(puffer);
    return ok;
}

} // namespace

int TARV31_DATA::Annex_Datei_Lesen(char *name, std::string *grund)
{
    const Dateilesung l = EingabeLauf::lesen(NADFILENAME);
    if (l.grund != IFILE_LESBAR) {
        *grund = IFILE_Grund(l.grund);
        return l.grund == IFILE_FEHLT ? 1 : -1;
    }
    const char *text = l.daten.constData();
    const size_t n = (size_t)l.daten.size();
    size_t ende = 0;
    const char *warum = "";
    if (!NAD_ID_Lesen(text, n, name, &ende, &warum)) {
        *grund = warum;
        return -1;
    }
    if (!null_zeile(text, ende, n)) {
        char t[96];
        snprintf(t, sizeof t, "in Zeile %d fehlt die Zeile \"0\" hinter dem Namen des Satzes", NAD_ID_Zeile(text, ende));
        *grund = t;
        return -1;
    }
    grund->clear();
    return 0;
}

void TARV31_DATA::Annex_Aktivieren()
{
    // The set it names, or, when it names none that can be read or a user
    // set that cannot be loaded, no set at all (no other one stands in for
    // it).
    char name[100];
    std::string grund;
    const int nad = Annex_Datei_Lesen(name, &grund);
    if (nad == 0) {
        Waehle_Activ_NADName(name, 1);
    } else if (nad < 0) {
        fprintf(stderr, "Die Datei %s kann nicht gelesen werden: %s\n", NADFILENAME, grund.c_str());
        Set_ActivNadWahlfehler(grund.c_str());
    }
}

int TARV31_DATA::Annex_Schreiben()
{
    // A choice that could not be read is not replaced by the set that
    // stands in for it: the file stays as it was until a set is chosen.
    if (!NADFILENAME[0] || *Inquire_ActivNadWahlfehler())
        return 0;
    QByteArray text;
    if (!wahl_text(&text)) {
        errno = ENOMEM;
        return 1;
    }
    errno = 0;
    if (IFILE_SchreibText(NADFILENAME, text.constData(), (size_t)text.size()) != 0)
        return 1;
    EingabeLauf::gespeichert(NADFILENAME, text);
    return 0;
}

QString TARV31_DATA::Annex_Lesefehler()
{
    char name[100];
    std::string grund;
    const int nad = Annex_Datei_Lesen(name, &grund);
    if (nad == 1)
        return QString();
    if (nad < 0)
        return datei_meldung(grund);
    const char *pfad = "", *warum = "";
    if (NAD_Satz_Pruefen(name, &pfad, &warum))
        return QString();
    return QStringLiteral("Der Parametersatz %1 des Nationalen Anhangs kann nicht geladen werden (die Position "
                          "nennt ihn in %2); mit einem anderen Satz an seiner Stelle wird nicht gerechnet. Grund: %3%4.")
        .arg(QLatin1Char('"') + kvx_from_cp850(name) + QLatin1Char('"'), QString::fromLocal8Bit(NADFILENAME),
             *pfad ? QString::fromLocal8Bit(pfad) + QStringLiteral(": ") : QString(), kvx_from_cp850(warum));
}

QString TARV31_DATA::Annex_Wahlfehler()
{
    const char *grund = Inquire_ActivNadWahlfehler();
    if (!*grund)
        return QString();
    // In lines, as the results page and the document show them.
    const char *satz = Inquire_ActivNadWahlfehlerSatz(), *pfad = Inquire_ActivNadWahlfehlerPfad();
    const QString warum =
        *satz ? QStringLiteral("Der Parametersatz %1 des Nationalen Anhangs kann nicht geladen werden:\n%2%3.")
                    .arg(QLatin1Char('"') + kvx_from_cp850(satz) + QLatin1Char('"'),
                         *pfad ? QString::fromLocal8Bit(pfad) + QStringLiteral(": ") : QString(),
                         kvx_from_cp850(grund))
              : datei_meldung(grund, true);
    return warum + QStringLiteral("\nMit einem anderen Satz an seiner Stelle wird nicht gerechnet, bis ein Satz "
                                  "gewählt ist (Nationaler Anhang).");
}

void TARV31_DATA::Annex_Wahlfehler_Melden()
{
    const QString annex = Annex_Wahlfehler();
    if (annex.isEmpty())
        return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message(kvx_to_cp850(annex).c_str());
    Draw_Message();
}
