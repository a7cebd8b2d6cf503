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
#include <string>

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
    char alt_inp[sizeof INPUTFILENAME], alt_oli[sizeof OLIFILENAME], alt_ini[sizeof INIFILENAME],
        alt_nad[sizeof NADFILENAME], alt_o[sizeof PLOT1FILENAMEO], alt_u[sizeof PLOT1FILENAMEU],
        alt_fname[sizeof fname];

    explicit Beispiel(int modus = MODUS_INTERAKTIV, bool gespeichert = true)
    {
        memcpy(alt_inp, INPUTFILENAME, sizeof alt_inp);
        memcpy(alt_oli, OLIFILENAME, sizeof alt_oli);
        memcpy(alt_ini, INIFILENAME, sizeof alt_ini);
        memcpy(alt_nad, NADFILENAME, sizeof alt_nad);
        memcpy(alt_o, PLOT1FILENAMEO, sizeof alt_o);
        memcpy(alt_u, PLOT1FILENAMEU, sizeof alt_u);
        memcpy(alt_fname, fname, sizeof alt_fname);
        snprintf(INPUTFILENAME, sizeof INPUTFILENAME, "%s", datei("DECKE_01.inp").c_str());
        snprintf(OLIFILENAME, sizeof OLIFILENAME, "%s", datei("DECKE_01.oli").c_str());
        snprintf(INIFILENAME, sizeof INIFILENAME, "%s", datei("DECKE_01.ini").c_str());
        snprintf(NADFILENAME, sizeof NADFILENAME, "%s", datei("DECKE_01.nad").c_str());
        snprintf(PLOT1FILENAMEO, sizeof PLOT1FILENAMEO, "%s", datei("DECKE_01o.bmp").c_str());
        snprintf(PLOT1FILENAMEU, sizeof PLOT1FILENAMEU, "%s", datei("DECKE_01u.bmp").c_str());
        snprintf(fname, sizeof fname, "7K-WQLS, Position Deckenscheibe Wohnhaus");
        if (gespeichert)
            for (const char *e : {".inp", ".nad"})
                testutil::writeBytes(datei(std::string("DECKE_01") + e), testutil::readBytes(beispiel(e)));
        // The fastener libraries come from the build's data folder.
        Set_CurOb_Privat_Datapath(WQLS_BUILD_DATA_DIR);
        ProgramModus = PROGRAMM_MODUS();
        ProgramModus.modus = modus;
        ProgramModus.pos_nr = 1;
        HDATA.waende.clear();
        HDATA.lasten.clear();
    }
    ~Beispiel()
    {
        memcpy(INPUTFILENAME, alt_inp, sizeof alt_inp);
        memcpy(OLIFILENAME, alt_oli, sizeof alt_oli);
        memcpy(INIFILENAME, alt_ini, sizeof alt_ini);
        memcpy(NADFILENAME, alt_nad, sizeof alt_nad);
        memcpy(PLOT1FILENAMEO, alt_o, sizeof alt_o);
        memcpy(PLOT1FILENAMEU, alt_u, sizeof alt_u);
        memcpy(fname, alt_fname, sizeof alt_fname);
        Set_CurOb_Privat_Datapath(nullptr);
        ProgramModus = PROGRAMM_MODUS();
        HDATA.waende.clear();
        HDATA.lasten.clear();
        // Dialogs the windows left behind go with the test that made them.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("VerbindungsmittelDialog") || w->inherits("MatfreiDialog") ||
                w->inherits("NA_SelectDialog"))
                w->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string datei(const std::string &name) const { return dirs.tmp.file(name); }
};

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
