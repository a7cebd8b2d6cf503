// Entry of wqls: the environment's command line becomes one position run,
// interactive, called by the wall and load program, or in batch mode, where
// the document and the answer are written without a window.
#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "base/kvxinit.h"
#include "base/projfile.h"
#include "mainwindow/mive_datei.h"
#include "mainwindow/start.h"
#include "model/posdateien.h"
#include "platform/velkwin.h"

// The position number as "%d" reads it; a text that is no number gives 0,
// and a number beyond int its nearest int rather than whatever overflow makes.
static int positionsnummer(const char *text)
{
    char *ende = nullptr;
    errno = 0;
    const long wert = strtol(text, &ende, 10);
    if (ende == text)
        return 0;
    if (wert > INT_MAX)
        return INT_MAX;
    if (wert < INT_MIN)
        return INT_MIN;
    return (int)wert;
}

int main(int argc, char **argv)
{
    const QString plugin_path = QString::fromLocal8Bit(getenv("QT_PLUGIN_PATH"));
    KVXInitQT();
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }

    SetProjectName(argv[1]);
    const int pos_nr = positionsnummer(argv[3]);
    PosDateien_Programmpfade(getenv("EXEC"));
    if (!Start_Datenpfad())
        return 0;
    PosDateien_Namen(argv[1], pos_nr);
    PosDateien_Startmodus(pos_nr);
    MIVE_Datei_Lesen(MIVE_FILENAME);
    Start_Titel();
    Init_Helpview(CurOb_Privat_Datapath(), "7K_TARV31.HLP");

    // A batch run never waits for a person: no window opens, messages go to
    // standard error, and no display is needed.
    const int modus = ProgramModus.modus;
    if (modus == MODUS_BATCH) {
        KVXSetNoWindows(1);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setlocale(LC_NUMERIC, "C");
    QTranslator qt, qtbase;
    Start_Uebersetzungen(&app, plugin_path, &qt, &qtbase);

    Start_Lauf();
    return 1;
}
