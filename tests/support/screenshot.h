// Pictures of windows for people to look at (nothing compares them): saved as
// build/screenshots/<name>.png, drawn in the program's standard font size.
#pragma once
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace testutil {

inline bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = QStringLiteral(WQLS_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return widget->grab().save(folder + "/" + name + ".png");
}

// The application font at the program's standard 8 points (what "Standardfonts
// wiederherstellen" sets) instead of the offscreen platform's 12, for the
// lifetime of the object; widgets made meanwhile keep their size as designed.
class StandardSchrift {
public:
    StandardSchrift() : alt_(QApplication::font())
    {
        QFont f = alt_;
        f.setPointSize(8);
        QApplication::setFont(f);
    }
    ~StandardSchrift() { QApplication::setFont(alt_); }
    StandardSchrift(const StandardSchrift &) = delete;
    StandardSchrift &operator=(const StandardSchrift &) = delete;

private:
    QFont alt_;
};

} // namespace testutil
