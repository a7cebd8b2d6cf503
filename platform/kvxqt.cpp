// Whether the platform layer may open windows, the code page 850
// conversion at the boundary to Qt, and whole files for Qt's readers.
#include "kvxqt_p.h"
#include "kvxstdio.h"
#include "velkwin.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextCodec>

#include <cstdio>
#include <cstdlib>

namespace {
// The batch switch, 0 or 1. KVXSetNoWindows sets it, and kvx_no_windows and kvx_have_display read
// it.
int g_noWindows = 0;
}

bool kvx_no_windows()
{
    return g_noWindows != 0;
}

bool kvx_have_gui()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

bool kvx_have_display()
{
    // The batch switch is checked first, so a batch run shows no window even on a real display.
    if (g_noWindows)
        return false;
    // A QGuiApplication without widgets is not enough, because the message boxes need a
    // QApplication.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

QString kvx_from_cp850(const std::string &s)
{
    QTextCodec *c = QTextCodec::codecForName("IBM 850");
    // When Qt has no IBM 850 codec, bytes are read as Latin-1, so characters above 0x7F come out
    // differently.
    return c ? c->toUnicode(s.data(), (int)s.size()) : QString::fromLatin1(s.data(), (int)s.size());
}

std::string kvx_to_cp850(const QString &s)
{
    QTextCodec *c = QTextCodec::codecForName("IBM 850");
    QByteArray b = c ? c->fromUnicode(s) : s.toLatin1();
    return std::string(b.constData(), (size_t)b.size());
}

QByteArray kvx_lies_ganz(const QString &pfad, int *grund)
{
    size_t n = 0;
    int g = KVX_FEHLT;
    // An empty path never reaches the reader, and g stays KVX_FEHLT.
    char *bytes = pfad.isEmpty() ? nullptr : kvx_lesen_ganz(QFile::encodeName(pfad).constData(), 0, &n, &g);
    // The limit keeps the length within an int.
    const QByteArray inhalt = bytes ? QByteArray(bytes, (int)n) : QByteArray();
    // QByteArray has copied the bytes, so the malloc buffer is freed here; freeing null does
    // nothing.
    free(bytes);
    if (grund)
        *grund = g;
    return inhalt;
}

void kvx_nicht_lesbar(const QString &pfad, int grund)
{
    fprintf(stderr, "Die Datei %s kann nicht gelesen werden: %s.\n", QFile::encodeName(pfad).constData(),
            kvx_lesen_grund(grund));
    fflush(stderr);
}

extern "C" int KVXSetNoWindows(int on)
{
    // The previous state is returned so that a caller can restore it.
    int old = g_noWindows;
    g_noWindows = on ? 1 : 0;
    return old;
}
