// Inside the platform layer only: whether a window may be shown, the help
// window, the code page 850 bytes of the older code as Qt texts and back, and
// whole files for Qt's readers.
#ifndef KVXQT_H
#define KVXQT_H

#include <QByteArray>
#include <QString>
#include <string>

// A window can be shown: a QApplication on a real display (not the offscreen
// or minimal platform), and no batch run (KVXSetNoWindows off).
bool kvx_have_display();
// A QApplication (or QGuiApplication) exists, whatever its platform: fonts
// and pictures can be drawn.
bool kvx_have_gui();
// The batch switch of KVXSetNoWindows.
bool kvx_no_windows();

// The page of a help topic in the help folder set by Init_Helpview, or an
// empty text when there is none; a page that cannot be read (a FIFO, a
// device, beyond the size limit) counts as none, with a line on standard
// error.
QString kvx_hilfe_datei(const char *topic);
// The help window of the run, made on first use, showing the page `pfad`
// (not yet shown on the screen); null, with a line on standard error and the
// window as it was, when the page cannot be read.
class QWidget;
QWidget *kvx_hilfe_fenster(const QString &pfad);
// The help window with the page `pfad` shown on the screen: modal above a
// modal dialog that is open (it could take no input beside it), else not.
// Null as kvx_hilfe_fenster.
QWidget *kvx_hilfe_zeigen(const QString &pfad);

QString kvx_from_cp850(const std::string &s);
std::string kvx_to_cp850(const QString &s);

// The whole of a file that Qt takes in (a picture, a help page, a font),
// read through kvx_lesen_ganz: given the path, Qt would wait for a FIFO's
// writer or take in a device whole. A null array with the code in *grund
// when it cannot be read; an empty file gives an empty array that is not null.
QByteArray kvx_lies_ganz(const QString &pfad, int *grund = nullptr);
// One line on standard error naming the file and why it cannot be read.
void kvx_nicht_lesbar(const QString &pfad, int grund);

#endif
