// Why a file could not be written, as the user reads it: the system's error
// number turned into a short German text.
#include "model/schreibfehler.h"

#include <cerrno>
#include <cstring>

#include "base/ifile.h"

QString Schreibfehler_Grund(int fehler)
{
    switch (fehler) {
    case 0:
        return QStringLiteral("Grund unbekannt");
    case ENOSPC:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EDQUOT:
        return QStringLiteral("das Speicherkontingent ist erschöpft");
    case EFBIG:
        return QStringLiteral("die Datei darf nicht weiter wachsen (Datenträger voll oder Größengrenze erreicht)");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Schreibberechtigung");
    case EROFS:
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    case EISDIR:
        return QStringLiteral("an ihrer Stelle steht ein Ordner");
    case ENODEV:
        // A save writes through a link only into a regular file (base/ifile.h).
        return QStringLiteral("ihre Verknüpfung zeigt auf keine gewöhnliche Datei, sondern auf einen Ordner, ein "
                              "Gerät, eine FIFO oder einen Socket");
    case IFILE_KEINE_DATEI_HIER:
        // Nor in the file's own place (base/ifile.h).
        return QStringLiteral("an ihrer Stelle steht keine gewöhnliche Datei, sondern ein Gerät, eine FIFO oder ein "
                              "Socket");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("der Ordner fehlt");
    case ENAMETOOLONG:
        return QStringLiteral("der Name ist zu lang");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("die Datei ist in Gebrauch");
    default:
        return QStringLiteral("Systemfehler %1 (%2)").arg(fehler).arg(QString::fromLocal8Bit(strerror(fehler)));
    }
}
