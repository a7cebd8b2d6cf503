// Pictures of windows for people to look at (nothing compares them): saved as
// build/screenshots/<name>.png, drawn in the program's standard font size.
#pragma once
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string>

namespace testutil {

// The path of a picture file in the screenshots folder, which is made when
// missing (tests run in parallel, so no test can count on another making it).
inline QString screenshotPath(const QString &file)
{
    const QString folder = QStringLiteral(WQLS_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + "/" + file;
}

// The same path for code that takes a C string.
inline std::string screenshot(const char *file)
{
    return screenshotPath(QString::fromUtf8(file)).toStdString();
}

inline bool saveScreenshot(QWidget *widget, const QString &name)
{
    return widget->grab().save(screenshotPath(name + ".png"));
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
