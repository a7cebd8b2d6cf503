// Start-up of wqls before any position is read: the object's data folder,
// the position title, the Qt translations, and the warning of a run that
// ends.
#include "start/start.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/ifile.h"
#include "model/posdateien.h"
#include "platform/kvxqt.h"
#include "platform/velkwin.h"

void Start_Abbruch(const QString &text)
{
    Init_Message();
    Set_Message_Title("ABBRUCH");
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message(kvx_to_cp850(text).c_str());
    Draw_Message();
}

int Start_Datenpfad()
{
    const char *pfad = CurOb_Privat_Datapath();
    if (!pfad || !*pfad) {
        Init_Message();
        Set_Message_Title("ABBRUCH");
        Set_Message_Symbol(2, 0, 0, 0);
        Fill_Message("KVX ist nicht korrekt installiert\n DATA, EXEC oder/und TEMP unbekannt");
        Draw_Message();
        return 0;
    }
    // The library hands out its own buffer, which the setters overwrite.
    const std::string ordner(pfad);
    Set_CurOb_Privat_Datapath(ordner.c_str());
    Set_KVX_Data_Path(ordner.c_str());
    return 1;
}

void Start_Titel()
{
    snprintf(fname, sizeof fname, "%s_%02d.txt", PROJECT, ProgramModus.pos_nr);
    // Only the first line is wanted: the file is opened as it lies on disk,
    // so that no more than that line is read, and only when it is a regular
    // file of a sound size (a FIFO would block an unattended run for ever, a
    // device would never end). A title that cannot be read is no reason to
    // stop the run: the title stays the file's name, as for a missing one.
    int grund = IFILE_FEHLT;
    FILE *f = IFILE_OeffneLesen(fname, "rb", &grund);
    if (!f) {
        if (grund != IFILE_FEHLT)
            fprintf(stderr, "Die Titeldatei %s kann nicht gelesen werden: %s.\n", fname, IFILE_Grund(grund));
        return;
    }
    char zeile[82] = "";
    if (!fgets(zeile, sizeof zeile, f))
        zeile[0] = '\0';
    fclose(f);
    // The line ends at its CR LF, a bare LF or a stray CR.
    zeile[strcspn(zeile, "\r\n")] = '\0';
    snprintf(fname, sizeof fname, "7K-WQLS, Position %s", zeile);
}

void Start_Uebersetzungen(QCoreApplication *app, const QString &plugin_path, QTranslator *qt,
                          QTranslator *qtbase)
{
    // Debian keeps Qt's translations apart from its plugins; without a plugin
    // folder named, Qt's own translations folder serves.
    const QString ordner = plugin_path.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                                 : plugin_path + QStringLiteral("/translations");
    if (qt && qt->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"), ordner) && app)
        app->installTranslator(qt);
    if (qtbase && qtbase->load(QStringLiteral("qtbase_") + QLocale::system().name(), ordner) && app)
        app->installTranslator(qtbase);
}
