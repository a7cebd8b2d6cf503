// Test helper for the main window: the example position copied into a
// scratch folder, the run's file names pointing there, the fastener
// libraries and national-annex sets of the build, and the start mode; all of
// it put back when the object dies.
#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "mainwindow/mainwindow.h"
#include "model/mive_data.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"
#include "platform/velkwin.h"
#include "tests/annex/nadfolders.h"
#include "tests/annex/nadpointers.h"
#include "testutil.h"

namespace fenstertest {

// The example position's files as they ship.
inline std::string beispiel(const char *endung)
{
    return std::string(WQLS_SOURCE_DIR) + "/examples/DECKE_01" + endung;
}

struct Beispiel {
    nadtest::Folders dirs;
    nadtest::RestorePointers zeiger;
    // The run's file names and title, kept to be put back.
    struct Name {
        char *puffer;
        size_t groesse;
        std::string alt;
    };
    std::vector<Name> namen;

    explicit Beispiel(int modus = MODUS_INTERAKTIV, bool gespeichert = true)
    {
        const struct {
            char *puffer;
            size_t groesse;
            const char *datei;
        } neu[] = {
            {INPUTFILENAME, sizeof INPUTFILENAME, "DECKE_01.inp"},
            {OLIFILENAME, sizeof OLIFILENAME, "DECKE_01.oli"},
            {INIFILENAME, sizeof INIFILENAME, "DECKE_01.ini"},
            {NADFILENAME, sizeof NADFILENAME, "DECKE_01.nad"},
            {PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, "DECKE_01o.bmp"},
            {PLOT1FILENAMEU, sizeof PLOT1FILENAMEU, "DECKE_01u.bmp"},
            {fname, sizeof fname, nullptr},
        };
        for (const auto &n : neu) {
            namen.push_back({n.puffer, n.groesse, n.puffer});
            snprintf(n.puffer, n.groesse, "%s",
                     n.datei ? datei(n.datei).c_str() : "7K-WQLS, Position Deckenscheibe Wohnhaus");
        }
        if (gespeichert)
            for (const char *e : {".inp", ".nad"})
                testutil::writeBytes(datei(std::string("DECKE_01") + e), testutil::readBytes(beispiel(e)));
        // The fastener libraries come from the build's data folder.
        Set_CurOb_Privat_Datapath(WQLS_BUILD_DATA_DIR);
        ProgramModus = PROGRAMM_MODUS();
        ProgramModus.modus = modus;
        ProgramModus.pos_nr = 1;
        hdata_leeren();
    }
    ~Beispiel()
    {
        for (const Name &n : namen)
            snprintf(n.puffer, n.groesse, "%s", n.alt.c_str());
        Set_CurOb_Privat_Datapath(nullptr);
        ProgramModus = PROGRAMM_MODUS();
        hdata_leeren();
        // Dialogs the windows left behind go with the test that made them.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("VerbindungsmittelDialog") || w->inherits("MatfreiDialog") ||
                w->inherits("NA_SelectDialog"))
                w->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string datei(const std::string &name) const { return dirs.tmp.file(name); }
    // Nothing handed over: no walls, no loads, no wall left out (an
    // exchange file read fills all of it again).
    static void hdata_leeren()
    {
        HDATA.waende.clear();
        HDATA.wand_orte.clear();
        HDATA.ausgelassene_waende.clear();
        HDATA.lasten.clear();
    }
};

// The example's walls replaced, before a window reads the input file: the
// count and the wall lines as the file writes them ("n\r\n" then one line
// per wall).
inline void waende_ersetzen(const Beispiel &b, const std::string &waende)
{
    std::string inp = testutil::readBytes(b.datei("DECKE_01.inp"));
    const size_t von = inp.find("6\r\n1 0 0.175 9000"), bis = inp.find("schraeg 3 2\r\n");
    ASSERT_NE(von, std::string::npos);
    ASSERT_NE(bis, std::string::npos);
    inp.replace(von, bis + 13 - von, waende);
    testutil::writeBytes(b.datei("DECKE_01.inp"), inp);
}

// Answers the next modal dialog of class T that opens, with `antwort`,
// from the event loop of that dialog.
template <class T, class F>
void beantworte(F antwort)
{
    QTimer *t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, antwort] {
        if (T *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            antwort(d);
        }
    });
    t->start();
}

} // namespace fenstertest
