// Help of the window library: the help file's folder of topic pages, and a
// window of our own that shows a topic, so no other program is needed.
#include "velkwin.h"
#include "kvxqt_p.h"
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

// The help text. Every page and picture it shows comes through the bounded
// reader: the page asked for and those its links lead to, and the pictures
// and style sheets they name (QTextBrowser would open them itself, and wait
// for a FIFO's writer in the help folder).
class HilfeText : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Shows the page at pfad: false, with the browser as it was, when the
    // page cannot be read. It is read here once and handed to the browser
    // as it asks for it.
    bool zeige(const QString &pfad)
    {
        int grund = KVX_LESBAR;
        const QByteArray seite = kvx_lies_ganz(pfad, &grund);
        if (seite.isNull()) {
            kvx_nicht_lesbar(pfad, grund);
            return false;
        }
        m_url = QUrl::fromLocalFile(pfad);
        m_seite = seite;
        setSearchPaths({QFileInfo(pfad).absolutePath()});
        setSource(m_url);
        m_url.clear();
        m_seite.clear();
        return true;
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Qt's own resources are no files.
        if (name.scheme() == QLatin1String("qrc") || name.path().startsWith(QLatin1Char(':')))
            return QTextBrowser::loadResource(type, name);
        if (!m_url.isEmpty() && name == m_url)
            return m_seite;
        // Names come resolved against the page shown; a relative one left
        // over is looked for in the help folder, as QTextBrowser does.
        QString datei = name.isLocalFile() ? name.toLocalFile() : name.scheme().isEmpty() ? name.path() : QString();
        if (!datei.isEmpty() && QFileInfo(datei).isRelative()) {
            for (const QString &ordner : searchPaths()) {
                const QString hier = ordner + QLatin1Char('/') + datei;
                if (QFileInfo::exists(hier)) {
                    datei = hier;
                    break;
                }
            }
        }
        if (!datei.isEmpty()) {
            int grund = KVX_FEHLT;
            const QByteArray inhalt = kvx_lies_ganz(datei, &grund);
            if (!inhalt.isNull())
                return inhalt;
            kvx_nicht_lesbar(datei, grund);
        }
        // Empty but not null: for a null answer the document would open the
        // file itself.
        return QByteArray("");
    }

private:
    QUrl m_url;
    QByteArray m_seite;
};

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
        if (!kvx_find_file(g_helpFolder.c_str(), rel.c_str(), path, sizeof path))
            continue;
        // A page that cannot be read is as if it were not there.
        const int grund = kvx_lesen_pruefen(path);
        if (grund == KVX_LESBAR)
            return QString::fromLocal8Bit(path);
        kvx_nicht_lesbar(QString::fromLocal8Bit(path), grund);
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
        QTextBrowser *text = new HilfeText(g_fenster);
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
    HilfeText *text = static_cast<HilfeText *>(g_fenster->findChild<QTextBrowser *>(QStringLiteral("Hilfetext")));
    return text->zeige(pfad) ? g_fenster : nullptr;
}

QWidget *kvx_hilfe_zeigen(const QString &pfad)
{
    QWidget *fenster = kvx_hilfe_fenster(pfad);
    if (!fenster)
        return nullptr;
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
        if (!kvx_hilfe_zeigen(pfad))
            return 0;
    } else {
        printf("Hilfe: %s\n", pfad.toLocal8Bit().constData());
        fflush(stdout);
    }
    return 1;
}

} // extern "C"
