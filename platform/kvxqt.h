// The platform layer's face for Qt code outside it: the code page 850 bytes
// of the older code as Qt texts and back, and whole files for Qt's readers.
// What the platform shares only within itself stands in kvxqt_p.h.
#ifndef KVXQT_H
#define KVXQT_H

#include <QByteArray>
#include <QString>
#include <string>

QString kvx_from_cp850(const std::string &s);
std::string kvx_to_cp850(const QString &s);

// The whole of a file that Qt takes in (a picture, a help page, a font),
// read through kvx_lesen_ganz: given the path, Qt would wait for a FIFO's
// writer or take in a device whole. A null array with the code in *grund
// when it cannot be read; an empty file gives an empty array that is not null.
QByteArray kvx_lies_ganz(const QString &pfad, int *grund = nullptr);

#endif
