// A table of the calculation document filled column by column: the column
// records and the values and texts they point to live as long as the object,
// and text slots are sized for the longest text they receive.
#ifndef MODEL_TARV31_DRUCK_TABELLE_H
#define MODEL_TARV31_DRUCK_TABELLE_H

#include <cstdio>
#include <string>
#include <vector>

#include "oli/olitab.h"

class DruckTabelle {
public:
    DruckTabelle(int spalten, int zeilen);
    ~DruckTabelle();
    DruckTabelle(const DruckTabelle &) = delete;
    DruckTabelle &operator=(const DruckTabelle &) = delete;

    // A column of numbers with a unit under the title; the values of every
    // row are copied from werte, or set later through the returned array.
    double *zahl(int c, const char *titel, const char *einheit, int breite, int dezimalen,
                 const double *werte = nullptr);
    // A running row number 1, 2, ...
    void zaehler(int c, const char *titel, int breite);
    // A column of texts ("TXT"). The slot holds max(breite, dezimalen) bytes
    // as the writer reads it; a longer text widens the column and its slot
    // rather than being cut or overflowing.
    void text(int c, const char *titel, int breite, int dezimalen, const char *const *texte);
    void text(int c, const char *titel, int breite, int dezimalen, const std::vector<std::string> &texte);
    // The column's sum is printed under it.
    void summe(int c);
    // Writes the table (nothing without rows).
    void schreiben(FILE *file, int flags);

private:
    void kopf(int c, const char *titel, const char *art, int breite, int dezimalen);
    OLITABSPALTE *spalten_ = nullptr;
    int n_spalten_, n_zeilen_;
    std::vector<std::vector<double>> zahlen_;
    std::vector<std::vector<char>> texte_;
};

#endif
