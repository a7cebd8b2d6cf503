// Shared by the drawing tests: documents and plan files in memory, and the
// drawing state put back to its load values around every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "memfile.h"
#include "oli/olizeichnen.h"
#include "platform/kvxstdio.h"
#include "testutil.h"

inline void ZeichenzustandLaden()
{
    OFP = nullptr;
    PFP = nullptr;
    MX = MY = MMAX = 0.0;
    OLIALPHA = OLIALPHATEXT = 0.0;
    OLIALPHATEXTVZ = 1.0;
    XRICHTUNG = 1;
    YRICHTUNG = 0;
    MASSKETTE_TXT_SPIEGELN = 0;
    Y0WIN = 0.0;
    UP = 0;
    IOLIFARBE = 1;
    FILLING_ON = 1;
    OliWkMinMaxReset();
    FGC_RGB[0] = FGC_RGB[1] = FGC_RGB[2] = 0;
    BGC_RGB[0] = BGC_RGB[1] = BGC_RGB[2] = 0;
    FGC_HELL = BGC_HELL = 0.0;
    NCOL = 5;
    PM = 0.0;
    PEN = MUSTER = LINETYPE = FONT = 0;
    ip = il = 1;
    MASSKETTE_MODE = 0;
}

// Every test starts from the load values and leaves them behind.
class Zeichnen : public ::testing::Test {
protected:
    void SetUp() override { ZeichenzustandLaden(); }
    void TearDown() override { ZeichenzustandLaden(); }

    // Opens a block (0, 0)-(10, 5) at scale 1 on doc and forgets its head, so
    // that a test sees only the lines of the primitive under test.
    std::string block(double mx = 1.0, double my = 1.0)
    {
        StartMasOliPlotMXY(doc.f(), 0.0, 0.0, 10.0, 5.0, mx, my, 0.0, nullptr);
        return doc.text();
    }
    // The lines written since the given text.
    std::string seit(const std::string &vorher) { return doc.text().substr(vorher.size()); }

    MemFile doc;
};

// A drawing written the way the program writes it: into a document and a
// plan file on disk in text mode (CR LF). The drawing ends the plan file; the
// bytes of both files come back.
struct Dateien {
    std::string doc, plan;
};
inline Dateien zeichne_in_dateien(void (*zeichne)(FILE *doc, FILE *plan))
{
    testutil::TempDir dir;
    FILE *doc = kvx_fopen(dir.file("zeichnung.oli").c_str(), "w");
    FILE *plan = kvx_fopen(dir.file("zeichnung.SPF").c_str(), "w");
    if (!doc || !plan) {
        ADD_FAILURE() << "no scratch files";
        return {};
    }
    zeichne(doc, plan);
    fclose(doc);
    EXPECT_EQ(PFP, nullptr);
    return {testutil::readBytes(dir.file("zeichnung.oli")), testutil::readBytes(dir.file("zeichnung.SPF"))};
}

inline int zeilen(const std::string &s, const std::string &anfang)
{
    int n = 0;
    size_t p = 0;
    while (p < s.size()) {
        size_t e = s.find('\n', p);
        if (e == std::string::npos)
            e = s.size();
        if (s.compare(p, anfang.size(), anfang) == 0)
            n++;
        p = e + 1;
    }
    return n;
}

// The quoted texts of the lines that begin with the given opcode, in order,
// each followed by ";".
inline std::string texte(const std::string &d, const char *opcode)
{
    std::string out;
    size_t p = 0;
    while ((p = d.find(opcode, p)) != std::string::npos) {
        size_t a = d.find('\xAE', p), e = d.find('\xAF', a);
        out += d.substr(a + 1, e - a - 1) + ";";
        p = e;
    }
    return out;
}

inline bool endet_mit(const std::string &s, const std::string &ende)
{
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

inline bool ohne_inf_nan(const std::string &s)
{
    return s.find("inf") == std::string::npos && s.find("nan") == std::string::npos;
}
