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

// The position number as "%d" reads it; a text that is no number gives 0.
// A number beyond int is refused: its nearest int would name another
// position's files.
static bool positionsnummer(const char *text, int *nr)
{
    char *ende = nullptr;
    errno = 0;
    const long wert = strtol(text, &ende, 10);
    *nr = 0;
    if (ende == text)
        return true;
    if (errno == ERANGE || wert > INT_MAX || wert < INT_MIN)
        return false;
    *nr = (int)wert;
    return true;
}

int main(int argc, char **argv)
{
    const QString plugin_path = QString::fromLocal8Bit(getenv("QT_PLUGIN_PATH"));
    KVXInitQT();
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return WQLS_ENDE_USAGE;
    }

    // A name cut to fit its buffer may be another project's or position's:
    // such a run is refused before any file is opened.
    int pos_nr = 0;
    if (!positionsnummer(argv[3], &pos_nr)) {
        Start_Abbruch(QStringLiteral("Die Positionsnummer %1 ist zu groß.").arg(QString::fromLocal8Bit(argv[3])));
        return WQLS_ENDE_ABGELEHNT;
    }
    if (PosDateien_Namen(argv[1], pos_nr) != 0) {
        Start_Abbruch(QStringLiteral("Der Projektname %1 mit der Position %2 passt in keinen Dateinamen "
                                     "(höchstens %3 Zeichen).")
                          .arg(QString::fromLocal8Bit(argv[1]))
                          .arg(pos_nr)
                          .arg(sizeof PROJECT - 1));
        return WQLS_ENDE_ABGELEHNT;
    }
    SetProjectName(argv[1]);
    PosDateien_Programmpfade(getenv("EXEC"));
    if (!Start_Datenpfad())
        return 0;
    PosDateien_Startmodus(pos_nr);
    const int austausch = MIVE_Datei_Lesen(MIVE_FILENAME);
    if (austausch == MIVE_DATEI_UNLESBAR)
        return WQLS_ENDE_ABGELEHNT;
    if (austausch == MIVE_DATEI_AUFRUF_FEHLT) {
        // A call the program cannot serve opens no window: a batch caller
        // would wait for ever, and without a display the window aborts.
        const QString text = QStringLiteral("Die Austauschdatei %1 nennt nach #CALL keine Startart 0 oder 1.")
                                 .arg(QString::fromLocal8Bit(MIVE_FILENAME));
        Start_Abbruch(text);
        return Start_Fehlerantwort(text);
    }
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

    return Start_Lauf();
}
