// The files of a position that a run reads once: the readings kept from
// the first one of each file to the run's end.
#include "model/eingabelauf.h"

#include <QMap>
#include <cerrno>
#include <cstdlib>

#include "base/ifile.h"

namespace {

// How deep the runs nest, and the readings of the files by their names.
struct Lauf {
    int tiefe = 0;
    QMap<QByteArray, Dateilesung> dateien;
};
Lauf lauf;

Dateilesung datei_lesen(const char *pfad)
{
    Dateilesung l;
    l.grund = IFILE_FEHLT;
    size_t laenge = 0;
    errno = 0;
    char *text = pfad && *pfad ? IFILE_LiesGanz(pfad, "r", &laenge, &l.grund) : nullptr;
    l.sys_errno = errno;
    if (text) {
        // The reader's limit keeps the length within an int.
        l.grund = IFILE_LESBAR;
        l.daten = QByteArray(text, (int)laenge);
        free(text);
    }
    return l;
}

} // namespace

EingabeLauf::EingabeLauf()
{
    ++lauf.tiefe;
}

EingabeLauf::~EingabeLauf()
{
    if (--lauf.tiefe == 0)
        lauf.dateien.clear();
}

Dateilesung EingabeLauf::lesen(const char *pfad)
{
    if (lauf.tiefe == 0)
        return datei_lesen(pfad);
    const QByteArray name(pfad ? pfad : "");
    auto da = lauf.dateien.constFind(name);
    if (da == lauf.dateien.constEnd())
        da = lauf.dateien.insert(name, datei_lesen(pfad));
    return *da;
}

void EingabeLauf::gespeichert(const char *pfad, const QByteArray &daten)
{
    if (lauf.tiefe == 0)
        return;
    Dateilesung l;
    l.grund = IFILE_LESBAR;
    l.daten = daten;
    lauf.dateien.insert(QByteArray(pfad ? pfad : ""), l);
}
