// Inside the platform layer only: whether a window may be shown, the help
// window, and the line that says why a file Qt wanted cannot be read.
#ifndef KVXQT_P_H
#define KVXQT_P_H

#include "kvxqt.h"

class QWidget;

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
QWidget *kvx_hilfe_fenster(const QString &pfad);
// The help window with the page `pfad` shown on the screen: modal above a
// modal dialog that is open (it could take no input beside it), else not.
// Null as kvx_hilfe_fenster.
QWidget *kvx_hilfe_zeigen(const QString &pfad);

// One line on standard error naming the file and why it cannot be read.
void kvx_nicht_lesbar(const QString &pfad, int grund);

#endif
