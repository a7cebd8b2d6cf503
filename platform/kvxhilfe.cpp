// Help of the window library: the help file's folder of topic pages, and a
// window of our own that shows a topic, so no other program is needed.
#include "velkwin.h"
#include "kvxqt.h"
#include "kvxstdio.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace {

std::string g_helpFolder, g_helpFile;
bool g_helpSet = false;
QPointer<QDialog> g_fenster;

} // namespace

QString kvx_hilfe_datei(const char *topic)
{
    if (!g_helpSet || !topic || !*topic)
        return QString();
    std::string base = g_helpFile;
    kvx_path_slashes(base.data());
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos && base.find('/', dot) == std::string::npos)
        base.resize(dot);
    static const char *const exts[] = {".html", ".htm", ".txt"};
    char path[4096];
    for (const char *e : exts) {
        const std::string rel = base + "/" + topic + e;
        if (kvx_find_file(g_helpFolder.c_str(), rel.c_str(), path, sizeof path))
            return QString::fromLocal8Bit(path);
    }
    return QString();
}

QWidget *kvx_hilfe_fenster(const QString &pfad)
{
    if (!g_fenster) {
        // One window for the run, not modal: it may stay open beside the
        // dialog it explains. Links between the topics stay in it.
        g_fenster = new QDialog(nullptr, Qt::Window);
        g_fenster->setAttribute(Qt::WA_DeleteOnClose);
        g_fenster->setObjectName(QStringLiteral("Hilfefenster"));
        g_fenster->resize(680, 620);
        QVBoxLayout *lay = new QVBoxLayout(g_fenster);
        lay->setContentsMargins(0, 0, 0, 0);
        QTextBrowser *text = new QTextBrowser(g_fenster);
        text->setObjectName(QStringLiteral("Hilfetext"));
        text->setOpenExternalLinks(false);
        lay->addWidget(text);
        // Escape closes it as any dialog; the button says so to the mouse.
        QDialogButtonBox *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, g_fenster);
        knoepfe->setObjectName(QStringLiteral("Hilfeknoepfe"));
        knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
        knoepfe->setContentsMargins(8, 4, 8, 8);
        lay->addWidget(knoepfe);
        QObject::connect(knoepfe, &QDialogButtonBox::rejected, g_fenster.data(), &QDialog::reject);
        QObject::connect(text, &QTextBrowser::sourceChanged, g_fenster.data(), [text] {
            const QString titel = text->documentTitle();
            g_fenster->setWindowTitle(titel.isEmpty() ? QStringLiteral("Hilfe")
                                                      : QStringLiteral("Hilfe – ") + titel);
        });
    }
    QTextBrowser *text = g_fenster->findChild<QTextBrowser *>(QStringLiteral("Hilfetext"));
    text->setSearchPaths({QFileInfo(pfad).absolutePath()});
    text->setSource(QUrl::fromLocalFile(pfad));
    return g_fenster;
}

QWidget *kvx_hilfe_zeigen(const QString &pfad)
{
    QWidget *fenster = kvx_hilfe_fenster(pfad);
    // A window opened beside a modal dialog takes no input, not even Escape:
    // help asked for from such a dialog is modal above it.
    QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality art = modal && modal != fenster ? Qt::ApplicationModal : Qt::NonModal;
    if (fenster->isVisible() && fenster->windowModality() != art)
        fenster->hide();
    fenster->setWindowModality(art);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

extern "C" {

int Init_Helpview(const char *folder, const char *file)
{
    if (!folder || !file)
        return 0;
    g_helpFolder = folder;
    g_helpFile = file;
    g_helpSet = true;
    return 1;
}

int Helpview(const char *topic)
{
    const QString pfad = kvx_hilfe_datei(topic);
    if (pfad.isEmpty())
        return 0;
    if (kvx_have_display()) {
        kvx_hilfe_zeigen(pfad);
    } else {
        printf("Hilfe: %s\n", pfad.toLocal8Bit().constData());
        fflush(stdout);
    }
    return 1;
}

} // extern "C"
