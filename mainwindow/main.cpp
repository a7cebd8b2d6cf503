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
#include <cstring>

#include "base/kvxinit.h"
#include "base/projfile.h"
#include "mainwindow/mive_datei.h"
#include "mainwindow/start.h"
#include "model/posdateien.h"
#include "platform/velkwin.h"

// The position number: a whole number from 0 within int and nothing else. "1abc"
// or "abc" would be read as 1 or 0 and name another position's files, and
// a number beyond int its nearest int. The refusal's text, or an empty one.
static QString positionsnummer(const char *text, int *nr)
{
    char *ende = nullptr;
    errno = 0;
    const long wert = strtol(text, &ende, 10);
    *nr = 0;
    const QString arg = QString::fromLocal8Bit(text);
    if (ende == text || *ende != '\0')
        return QStringLiteral("Die Positionsnummer \"%1\" ist keine ganze Zahl.").arg(arg);
    if (errno == ERANGE || wert > INT_MAX || wert < INT_MIN)
        return QStringLiteral("Die Positionsnummer %1 ist zu groß.").arg(arg);
    // "%02d" of a negative number names files such as "DECKE_-1.inp" that no
    // position has.
    if (wert < 0)
        return QStringLiteral("Die Positionsnummer %1 ist negativ.").arg(arg);
    *nr = (int)wert;
    return QString();
}

int main(int argc, char **argv)
{
    const QString plugin_path = QString::fromLocal8Bit(getenv("QT_PLUGIN_PATH"));
    KVXInitQT();
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return WQLS_ENDE_USAGE;
    }

    // In the folder the program started in, the run would read and answer
    // files of the same names that are none of the caller's.
    if (const int e = KVXCheckCWDFehler()) {
        Start_Abbruch(QStringLiteral("Der Arbeitsordner %1 (_KVX_CWD_) kann nicht betreten werden: %2.")
                          .arg(QString::fromLocal8Bit(KVXGetEnv("_KVX_CWD_")), QString::fromLocal8Bit(strerror(e))));
        return WQLS_ENDE_ABGELEHNT;
    }
    // A name cut to fit its buffer may be another project's or position's:
    // such a run is refused before any file is opened.
    int pos_nr = 0;
    const QString falsche_nummer = positionsnummer(argv[3], &pos_nr);
    if (!falsche_nummer.isEmpty()) {
        Start_Abbruch(falsche_nummer);
        return WQLS_ENDE_ABGELEHNT;
    }
    // Without a project name the files would be "_01.inp" and so on: no
    // position's.
    if (!argv[1][0]) {
        Start_Abbruch(QStringLiteral("Der Projektname ist leer."));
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
