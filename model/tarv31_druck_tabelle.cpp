// Tables of the calculation document: column records filled one by one over
// values and text slots that the table object owns.
#include "model/tarv31_druck_tabelle.h"

#include <algorithm>
#include <cstring>

DruckTabelle::DruckTabelle(int spalten, int zeilen)
    : n_spalten_(spalten), n_zeilen_(zeilen), zahlen_((size_t)spalten), texte_((size_t)spalten)
{
    InitAllocOLITABSPALTE(spalten, &spalten_);
}

DruckTabelle::~DruckTabelle()
{
    InitAllocOLITABSPALTE(0, &spalten_);
}

void DruckTabelle::kopf(int c, const char *titel, const char *art, int breite, int dezimalen)
{
    OLITABSPALTE &s = spalten_[c];
    snprintf(s.title, sizeof s.title, "%s", titel);
    snprintf(s.kind, sizeof s.kind, "%s", art);
    s.width = breite;
    s.decimals = dezimalen;
    s.factor = 1.0;
}

double *DruckTabelle::zahl(int c, const char *titel, const char *einheit, int breite, int dezimalen,
                           const double *werte)
{
    kopf(c, titel, einheit, breite, dezimalen);
    std::vector<double> &z = zahlen_[(size_t)c];
    // At least one element even without rows, so the column's data pointer is never null; werte
    // must hold n_zeilen_ values, since exactly that many are copied.
    z.assign((size_t)std::max(n_zeilen_, 1), 0.0);
    if (werte)
        std::copy(werte, werte + n_zeilen_, z.begin());
    // Calling zahl again for the same column refills its vector, and the record is pointed at it
    // anew.
    spalten_[c].data = z.data();
    return z.data();
}

void DruckTabelle::zaehler(int c, const char *titel, int breite)
{
    kopf(c, titel, "ZZ", breite, 0);
}

void DruckTabelle::text(int c, const char *titel, int breite, int dezimalen, const std::vector<std::string> &texte)
{
    size_t laengster = 0;
    // Texts beyond n_zeilen_ are ignored; rows without a text keep an all-zero slot, which reads
    // as empty.
    for (int r = 0; r < n_zeilen_ && r < (int)texte.size(); ++r)
        laengster = std::max(laengster, texte[(size_t)r].size());
    // The writer shows one character less than the slot holds (the last byte
    // is the terminator): a longer text widens the column by what it needs.
    breite = std::max(breite, (int)laengster + 1);
    kopf(c, titel, "TXT", breite, dezimalen);
    // For example, breite 4 and a longest text of 5 bytes give breite 6 and a slot of 6, leaving
    // the last byte zero as terminator.
    const size_t slot = (size_t)std::max(breite, dezimalen);
    std::vector<char> &t = texte_[(size_t)c];
    // Zero-filled, so every copied text is followed by at least one terminating byte within its
    // slot.
    t.assign(slot * (size_t)std::max(n_zeilen_, 1), 0);
    for (int r = 0; r < n_zeilen_ && r < (int)texte.size(); ++r)
        memcpy(t.data() + (size_t)r * slot, texte[(size_t)r].data(), texte[(size_t)r].size());
    spalten_[c].data = t.data();
}

void DruckTabelle::text(int c, const char *titel, int breite, int dezimalen, const char *const *texte)
{
    std::vector<std::string> v;
    // texte must hold n_zeilen_ pointers; a null one becomes an empty text.
    for (int r = 0; r < n_zeilen_; ++r)
        v.emplace_back(texte[r] ? texte[r] : "");
    text(c, titel, breite, dezimalen, v);
}

void DruckTabelle::summe(int c)
{
    spalten_[c].sum = 1;
}

void DruckTabelle::schreiben(FILE *file, int flags)
{
    if (n_zeilen_ > 0)
        OliTabelleSZUEK(file, n_spalten_, n_zeilen_, spalten_, nullptr, nullptr, 0, flags, nullptr, nullptr, 0,
                        nullptr);
}
