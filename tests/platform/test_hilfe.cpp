// The help that ships with the program: a page for every topic the program
// asks for, shown in the program's own window with its title and links.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include "platform/kvxqt.h"
#include "platform/velkwin.h"
#include "screenshot.h"
#include "testutil.h"

namespace {

// The topics of the pages (main window), of the dialogs' "?" buttons, of
// the annex selection sheet and the overview that the main window falls
// back on.
const char *const THEMEN[] = {"Allgemeines", "Waende",       "Rippen",           "Beplankung",  "Lasten",
                              "Optionen",    "Ausnutzungen", "Verbindungsmittel", "Datenimport", "NAD_SELECTION_SHEET"};

struct Hilfe {
    Hilfe() { Init_Helpview(WQLS_BUILD_DATA_DIR, "7K_TARV31.HLP"); }
    ~Hilfe() { Init_Helpview("", ""); }
};

} // namespace

TEST(Hilfe, JedesThemaHatEineSeiteMitTitelUndDieLinksFuehrenZuSeiten)
{
    Hilfe h;
    for (const char *t : THEMEN) {
        const QString pfad = kvx_hilfe_datei(t);
        ASSERT_FALSE(pfad.isEmpty()) << t;
        QTextBrowser *text = kvx_hilfe_fenster(pfad)->findChild<QTextBrowser *>();
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->documentTitle().isEmpty()) << t;
        // German text arrives as such, not as UTF-8 bytes read as Latin-1.
        EXPECT_FALSE(text->toPlainText().contains(QChar(0xC3))) << t;
        EXPECT_TRUE(kvx_hilfe_fenster(pfad)->windowTitle().startsWith("Hilfe – ")) << t;
    }
    EXPECT_EQ(kvx_hilfe_fenster(kvx_hilfe_datei("Waende"))->windowTitle(), QString("Hilfe – Wände"));
    // Every link of every page names a page that exists.
    int links = 0;
    for (const char *t : THEMEN) {
        QFile f(kvx_hilfe_datei(t));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t;
        const QString html = QString::fromUtf8(f.readAll());
        auto it = QRegularExpression("href=\"([^\"]+)\\.html\"").globalMatch(html);
        while (it.hasNext()) {
            const QString ziel = it.next().captured(1);
            EXPECT_FALSE(kvx_hilfe_datei(ziel.toUtf8().constData()).isEmpty()) << t << " -> " << ziel.toStdString();
            ++links;
        }
    }
    EXPECT_GT(links, 0);
    // Without a display the topic's page is named on the console.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Helpview("Waende"), 1);
    EXPECT_EQ(Helpview("GibtEsNicht"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("/7K_TARV31/Waende.html"), std::string::npos);
}

TEST(HilfeBild, Verbindungsmittel)
{
    testutil::StandardSchrift schrift;
    Hilfe h;
    QWidget *f = kvx_hilfe_fenster(kvx_hilfe_datei("Verbindungsmittel"));
    f->show();
    QApplication::processEvents();
    EXPECT_TRUE(testutil::saveScreenshot(f, "hilfe_verbindungsmittel"));
    f->close();
}

TEST(Hilfe, SchliesstMitEscapeUndKnopfAuchUeberEinemModalenDialog)
{
    Hilfe h;
    const QString pfad = kvx_hilfe_datei("Beplankung");
    ASSERT_FALSE(pfad.isEmpty());

    // Beside the main window: not modal; Escape closes it (the window goes,
    // the next request makes it anew).
    QPointer<QWidget> f = kvx_hilfe_zeigen(pfad);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowModality(), Qt::NonModal);
    QTest::keyClick(f->findChild<QTextBrowser *>(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!f || !f->isVisible());

    // Asked for from a modal dialog, as the material dialog's "?" does: it
    // takes input above that dialog, and its button "Schließen" closes it.
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    bool oben = false, zu = false;
    QTimer::singleShot(0, [&] {
        QWidget *hilfe = kvx_hilfe_zeigen(pfad);
        oben = QApplication::activeModalWidget() == hilfe;
        auto *knoepfe = hilfe->findChild<QDialogButtonBox *>();
        QPushButton *schliessen = knoepfe ? knoepfe->button(QDialogButtonBox::Close) : nullptr;
        if (schliessen) {
            EXPECT_EQ(schliessen->text(), QString("Schließen"));
            testutil::saveScreenshot(hilfe, "hilfe_schliessen");
            schliessen->click();
        }
        zu = !hilfe->isVisible();
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(oben);
    EXPECT_TRUE(zu);

    // Shown again from the main window, it is not modal any more.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = kvx_hilfe_zeigen(pfad);
    EXPECT_EQ(f->windowModality(), Qt::NonModal);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
