// Test helper for the calculation document: the position's file names point
// into a scratch folder (project "DECKE", position 1), the start mode is
// interactive, the title is set, the German annex is active and the document
// writers start from their load state; everything is put back afterwards.
#pragma once
#include <QTextCodec>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "model/posdateien.h"
#include "modell.h"
#include "oli/oliueber.h"
#include "tests/oli/olidoc.h"
#include "tests/oli/zeichnen_testhilfe.h"

namespace dokumenttest {

template <size_t N>
struct Gemerkt {
    char *ziel;
    char alt[N];
    explicit Gemerkt(char (&g)[N]) : ziel(g) { memcpy(alt, g, N); }
    ~Gemerkt() { memcpy(ziel, alt, N); }
};

struct Position {
    modelltest::Deutschland nad;
    testutil::TempDir dir;
    Gemerkt<sizeof PROJECT> projekt{PROJECT};
    Gemerkt<sizeof OLIFILENAME> oli_name{OLIFILENAME};
    Gemerkt<sizeof fname> titel{fname};
    Gemerkt<sizeof PLOT1FILENAMEO> bild_o{PLOT1FILENAMEO};
    Gemerkt<sizeof PLOT1FILENAMEU> bild_u{PLOT1FILENAMEU};
    PROGRAMM_MODUS modus_alt = ProgramModus;

    Position()
    {
        snprintf(PROJECT, sizeof PROJECT, "DECKE");
        snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s", oli().c_str());
        snprintf(fname, sizeof fname, "Decke \x81" "ber EG");  // "über" in code page 850
        snprintf(PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, "DECKE_01o.bmp");
        snprintf(PLOT1FILENAMEU, sizeof PLOT1FILENAMEU, "DECKE_01u.bmp");
        ProgramModus.modus = MODUS_INTERAKTIV;
        ProgramModus.pos_nr = 1;
        ResetOliWriters();
        ZeichenzustandLaden();
    }
    ~Position()
    {
        ProgramModus = modus_alt;
        ResetOliWriters();
        ZeichenzustandLaden();
    }
    std::string oli() const { return dir.file("DECKE_01.oli"); }
    std::string plan() const { return dir.file("DECKE01.SPF"); }
    std::string dokument() const { return testutil::readBytes(oli()); }
};

// A document's code page 850 bytes as UTF-8 text with "\n" line ends, so
// expectations read as the system's texts.
inline std::string utf8(const std::string &bytes)
{
    std::string ohne_cr;
    for (char c : bytes)
        if (c != '\r')
            ohne_cr += c;
    return QTextCodec::codecForName("IBM 850")->toUnicode(ohne_cr.data(), (int)ohne_cr.size()).toStdString();
}

inline bool enthaelt(const std::string &text, const std::string &teil)
{
    return text.find(teil) != std::string::npos;
}

// What a writer puts into a document in memory, as UTF-8 text, with the
// writers' state fresh and the heading numbers restarted.
inline std::string geschrieben(const std::function<void(FILE *)> &schreiben)
{
    ResetOliWriters();
    ZeichenzustandLaden();
    OliUeberschriftStart(3, 2, 1);
    MemFile doc;
    schreiben(doc.f());
    return utf8(doc.text());
}

// The bytes without the lines that hold the given text (a scratch folder's
// path, which differs from run to run and machine to machine).
inline std::string ohne_zeilen_mit(const std::string &bytes, const std::string &text)
{
    std::string out, zeile;
    std::istringstream in(bytes);
    while (std::getline(in, zeile))
        if (zeile.find(text) == std::string::npos)
            out += zeile + "\n";
    return out;
}

} // namespace dokumenttest
