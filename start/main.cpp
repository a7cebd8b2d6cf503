// Entry of wqls: the environment's command line becomes one position run,
// interactive, called by the wall and load program, or in batch mode, where
// the document and the answer are written without a window.
#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/kvxinit.h"
#include "base/projfile.h"
#include "start/mive_datei.h"
#include "start/lauf.h"
#include "start/start.h"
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

// The project name names files in the working folder and nowhere else: a
// path separator, ".." or a control character would make the run read and
// write elsewhere (or name files no one can type). The refusal's text, or
// an empty one.
static QString projektname(const char *name)
{
    // Without a project name the files would be "_01.inp" and so on: no
    // position's.
    if (!name[0])
        return QStringLiteral("Der Projektname ist leer.");
    // Control characters are shown by their code, not sent to the terminal.
    QByteArray sichtbar;
    bool steuerzeichen = false;
    for (const char *c = name; *c; ++c) {
        const unsigned char b = (unsigned char)*c;
        if (b < 0x20 || b == 0x7F) {
            steuerzeichen = true;
            sichtbar += QByteArray("\\x") + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
        } else {
            sichtbar += *c;
        }
    }
    if (!steuerzeichen && !strpbrk(name, "/\\") && !strstr(name, ".."))
        return QString();
    return QStringLiteral("Der Projektname \"%1\" nennt keine Datei im Arbeitsordner: er darf weder \"/\", "
                          "\"\\\" noch \"..\" noch ein Steuerzeichen enthalten.")
        .arg(QString::fromLocal8Bit(sichtbar));
}

int main(int argc, char **argv)
{
    // A file-size limit would end the run at the first write beyond it,
    // with the caller left waiting for its answer: the write fails instead,
    // as on a full disk, and the run answers why. The programs it starts
    // get the default back (KVXSpawnve).
    signal(SIGXFSZ, SIG_IGN);
    const QString plugin_path = QString::fromLocal8Bit(getenv("QT_PLUGIN_PATH"));
    KVXInitQT();
    if (argc < 5) {
        fprintf(stderr, "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return WQLS_ENDE_ABGELEHNT;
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
    const QString falscher_name = projektname(argv[1]);
    if (!falscher_name.isEmpty()) {
        Start_Abbruch(falscher_name);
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
    // Without the object's data folder nothing can be read: the run is
    // refused, as a start that cannot be served.
    if (!Start_Datenpfad())
        return WQLS_ENDE_ABGELEHNT;
    PosDateien_Startmodus(pos_nr);
    const int austausch = MIVE_Datei_Lesen(MIVE_FILENAME);
    if (austausch == MIVE_DATEI_UNLESBAR)
        return WQLS_ENDE_ABGELEHNT;
    if (austausch == MIVE_DATEI_AUFRUF_FEHLT) {
        // A call the program cannot serve opens no window: a batch caller
        // would wait for ever, and without a display the window aborts. A
        // call whose data are damaged is answered by the run (Start_Lauf),
        // which knows its start mode.
        const QString text = MIVE_Datei_Fehler();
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
