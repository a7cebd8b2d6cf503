// Inside the platform layer only: whether a window may be shown, the help
// window, and the code page 850 bytes of the older code as Qt texts and back.
#ifndef KVXQT_H
#define KVXQT_H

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
// empty text when there is none.
QString kvx_hilfe_datei(const char *topic);
// The help window of the run, made on first use, showing the page `pfad`
// (not yet shown on the screen).
class QWidget;
QWidget *kvx_hilfe_fenster(const QString &pfad);
// The help window with the page `pfad` shown on the screen: modal above a
// modal dialog that is open (it could take no input beside it), else not.
QWidget *kvx_hilfe_zeigen(const QString &pfad);

QString kvx_from_cp850(const std::string &s);
std::string kvx_to_cp850(const QString &s);

#endif
