// The exchange file with the wall and load program: the reading that start-up
// does before the main window exists. The blocks are found by their keyword
// lines; their values follow as a stream of items over any number of lines.
#include "mainwindow/mive_datei.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/guillemet.h"
#include "base/ifile.h"
#include "base/spool.h"
#include "model/posdateien.h"
#include "model/mive_data.h"
#include "platform/kvxstdio.h"
#include "sheets/sheettools.h"

namespace {

// "%d" that never overflows: sign and digits after white space; a number
// beyond int is no number. The byte that ends it stays unread.
bool lies_int(FILE *f, int *wert)
{
    int c;
    do
        c = getc(f);
    while (c != EOF && isspace(c));
    bool negativ = false;
    if (c == '+' || c == '-') {
        negativ = c == '-';
        c = getc(f);
    }
    if (c == EOF || !isdigit(c)) {
        if (c != EOF)
            ungetc(c, f);
        return false;
    }
    long long v = 0;
    bool zu_gross = false;
    for (; c != EOF && isdigit(c); c = getc(f)) {
        if (v > INT_MAX)
            zu_gross = true;
        else
            v = v * 10 + (c - '0');
    }
    if (c != EOF)
        ungetc(c, f);
    if (negativ)
        v = -v;
    if (zu_gross || v < INT_MIN || v > INT_MAX)
        return false;
    *wert = (int)v;
    return true;
}

// Up to n values as "%lf" reads them, stopping at the first that is no
// number: how many were read. Like "%lf" it takes "nan" and "inf" too, so a
// record keeps its place in the stream; the caller refuses such values.
int lies_zahlen(FILE *f, double *werte[], int n)
{
    int i = 0;
    while (i < n && fscanf(f, "%lf", werte[i]) == 1)
        ++i;
    return i;
}

bool endlich(double *werte[], int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(*werte[i]))
            return false;
    return true;
}

// The caller's name and the start mode, both from the one line after
// "#CALL": a name, then the mode as a whole number, then nothing but white
// space. False for anything else (an empty line, a keyword line such as
// "#SYSTEM", a mode of "0.5" or "0abc", or one other than 0 and 1): such a
// call cannot be served, and opening a window for it would leave a batch
// caller waiting for ever. The name is cut to its 19 characters.
bool lies_aufruf(FILE *f)
{
    // A line longer than any caller's cannot be a call either.
    enum { ZEILE_MAX = 4096 };
    std::string zeile;
    int c;
    while ((c = getc(f)) != EOF && c != '\n') {
        if (zeile.size() >= ZEILE_MAX)
            return false;
        zeile += (char)c;
    }
    // A stray CR of the line end is white space.
    const auto leer = [](char z) { return isspace((unsigned char)z) != 0; };
    size_t i = 0;
    const auto wort = [&]() {
        while (i < zeile.size() && leer(zeile[i]))
            ++i;
        const size_t anfang = i;
        while (i < zeile.size() && !leer(zeile[i]))
            ++i;
        return zeile.substr(anfang, i - anfang);
    };
    const std::string name = wort();
    const std::string modus_text = wort();
    if (name.empty() || name[0] == '#' || modus_text.empty() || !wort().empty())
        return false;
    const size_t ziffern = modus_text[0] == '+' || modus_text[0] == '-' ? 1 : 0;
    if (modus_text.size() == ziffern || modus_text.size() > ziffern + 9 ||
        modus_text.find_first_not_of("0123456789", ziffern) != std::string::npos)
        return false;
    const long modus = strtol(modus_text.c_str(), nullptr, 10);
    if (modus != MODUS_BATCH && modus != MODUS_MIVE)
        return false;
    snprintf(ProgramModus.caller_name, sizeof ProgramModus.caller_name, "%s", name.c_str());
    ProgramModus.modus = (int)modus;
    return true;
}

void lies_system(FILE *f)
{
    MIVE_DATA &H = HDATA;
    double *ziel[8] = {&H.sys_xa, &H.sys_ya, &H.sys_xe, &H.sys_ye, &H.xa, &H.ya, &H.xe, &H.ye};
    double wert[8];
    double *werte[8];
    for (int i = 0; i < 8; ++i)
        werte[i] = &wert[i];
    // A value that is no finite number leaves its field as it was.
    const int n = lies_zahlen(f, werte, 8);
    for (int i = 0; i < n; ++i)
        if (std::isfinite(wert[i]))
            *ziel[i] = wert[i];
}

// One record "%d %d %lf %lf %lf %lf %lf %lf": a wall when it is whole, its
// numbers are finite and it has thickness and stiffness.
void lies_wand(FILE *f)
{
    int num, mat;
    double xa, ya, xe, ye, d, c;
    double *werte[6] = {&xa, &ya, &xe, &ye, &d, &c};
    if (!lies_int(f, &num) || !lies_int(f, &mat) || lies_zahlen(f, werte, 6) != 6 ||
        !endlich(werte, 6))
        return;
    if (!(d > 1e-7 && c > 1e-8))
        return;
    Wand w;
    w.set_koor(xa, ya, xe, ye);
    w.set_d(d);
    w.set_c(c);
    w.set_num(num);
    w.set_mat(mat);
    w.cal_richtung(0.01);
    w.cal_l();
    // End points far apart on either side of 0 give no length.
    if (!std::isfinite(w.get_length(1.0)))
        return;
    HDATA.waende.append(w);
}

void lies_waende(FILE *f, int anzahl)
{
    if (anzahl == 0)
        return;
    HDATA.waende.clear();
    for (int i = 0; i < anzahl; ++i) {
        const long vorher = ftell(f);
        lies_wand(f);
        int c = getc(f);
        if (c == EOF)
            break;
        ungetc(c, f);
        // A record that could not take a single byte leaves every later one
        // at the same byte: none of them can become a wall.
        if (ftell(f) == vorher)
            break;
    }
}

// Loads: a name as a guillemet string, then "%d %lf %lf %lf %lf %d"; no
// name, or an empty one, ends the block.
void lies_lasten(FILE *f)
{
    HDATA.lasten.clear();
    char name[100];
    while (Get_VELK_String(f, name) > 0) {
        MIVE_LAST l;
        double *werte[4] = {&l.w_x, &l.w_y, &l.x_last, &l.y_last};
        if (!lies_int(f, &l.nr) || lies_zahlen(f, werte, 4) != 4 || !lies_int(f, &l.kled) ||
            !endlich(werte, 4))
            continue;
        snprintf(l.name, sizeof l.name, "%s", name);
        HDATA.lasten.append(l);
    }
}

// Said on standard error (the reason in code page 850).
int unlesbar(const char *path, const char *grund)
{
    fprintf(stderr, "Die Austauschdatei %s kann nicht gelesen werden: %s\n", path, grund);
    return MIVE_DATEI_UNLESBAR;
}

} // namespace

int MIVE_Datei_Lesen(const char *path)
{
    int grund = IFILE_FEHLT;
    size_t laenge = 0;
    char *inhalt = path && *path ? IFILE_LiesGanz(path, "r", &laenge, &grund) : nullptr;
    if (!inhalt)
        return grund == IFILE_FEHLT ? MIVE_DATEI_FEHLT : unlesbar(path, IFILE_Grund(grund));
    // The file is read from memory, without the byte-order mark that an
    // editor on another system may put before "#CALL": with it the first
    // line would begin with no keyword, and a batch call would open a window.
    std::string text(inhalt, laenge);
    free(inhalt);
    static const char BOM[] = "\xEF\xBB\xBF";
    if (text.compare(0, 3, BOM) == 0)
        text.erase(0, 3);
    if (text.empty())
        return MIVE_DATEI_GELESEN;
    FILE *f = fmemopen(&text[0], text.size(), "r");
    if (!f)
        return unlesbar(path, "zu wenig Speicher");
    // "#CALL" and "#SYSTEM" are searched forward only, so the blocks must
    // come in their order; the walls are searched from the start, and the
    // loads after them.
    int ergebnis = MIVE_DATEI_GELESEN;
    if (SpoolFILE(f, "#CALL", 1)) {
        if (!lies_aufruf(f))
            ergebnis = MIVE_DATEI_AUFRUF_FEHLT;
        else if (SpoolFILE(f, "#SYSTEM", 0))
            lies_system(f);
    }
    int anzahl = 0;
    if (ergebnis == MIVE_DATEI_GELESEN && Spool_to_Keyword("#WAENDE", f, &anzahl)) {
        lies_waende(f, anzahl);
        if (SpoolFILE(f, "#LOADS", 0))
            lies_lasten(f);
    }
    fclose(f);
    return ergebnis;
}
