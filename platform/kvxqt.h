// Inside the platform layer only: whether a window may be shown, and the
// code page 850 bytes of the older code as Qt texts and back.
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

QString kvx_from_cp850(const std::string &s);
std::string kvx_to_cp850(const QString &s);

#endif
