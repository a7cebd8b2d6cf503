// Saves a picture of a widget as build/screenshots/<name>.png for people to
// look at; nothing compares it.
#pragma once
#include <QDir>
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

} // namespace testutil
