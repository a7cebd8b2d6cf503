// The help that ships with the program: a page for every topic the program
// asks for, shown in the program's own window with its title, links and
// pictures; a page or picture that cannot be read is never waited for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include "platform/kvxqt_p.h"
#include "platform/velkwin.h"
#include "screenshot.h"
#include "testutil.h"

#include <filesystem>
#include <string>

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

namespace {

// A help folder of its own for the lifetime of the object.
struct EigeneHilfe {
    testutil::TempDir d;
    std::string seiten = d.file("7K_TARV31");
    EigeneHilfe()
    {
        std::filesystem::create_directories(seiten);
        Init_Helpview(d.path().c_str(), "7K_TARV31.HLP");
    }
    ~EigeneHilfe() { Init_Helpview("", ""); }
    std::string seite(const char *name) const { return seiten + "/" + name; }
};

std::string nichtLesbar(const std::string &datei)
{
    return "Die Datei " + datei + " kann nicht gelesen werden: keine gew\x94hnliche Datei.\n";
}

} // namespace

// A FIFO in the place of a topic's page: the topic is not there (as for a
// missing page), the reason goes to standard error, and nobody waits for the
// FIFO's writer, also where the page was found before it became one.
TEST(Hilfe, EineSeiteAlsFifoFehltUndWirdNichtAbgewartet)
{
    EigeneHilfe h;
    testutil::Fifo rohr(h.seite("Waende.html"));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Helpview("Waende"), 0);
    EXPECT_TRUE(kvx_hilfe_datei("Waende").isEmpty());
    EXPECT_EQ(kvx_hilfe_fenster(QString::fromStdString(h.seite("Waende.html"))), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), nichtLesbar(h.seite("Waende.html")) +
                                                          nichtLesbar(h.seite("Waende.html")) +
                                                          nichtLesbar(h.seite("Waende.html")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(rohr.waited());
}

// The pictures a page shows and the pages its links lead to are read by the
// help window itself: a picture shows, a FIFO in the place of another picture
// or of the page a link leads to is not waited for.
TEST(HilfeBild, BilderUndLinksEinerSeiteOhneWartenAufEinFifo)
{
    testutil::StandardSchrift schrift;
    EigeneHilfe h;
    QImage rot(40, 30, QImage::Format_RGB32);
    rot.fill(QColor(255, 0, 0));
    ASSERT_TRUE(rot.save(QString::fromStdString(h.seite("rot.png")), "PNG"));
    testutil::writeBytes(h.seite("Rippen.html"),
                         "<html><head><title>Rippen</title></head><body><p>Ein Bild: <img src=\"rot.png\"></p>"
                         "<p>Kein Bild: <img src=\"rohr.png\"></p><p><a href=\"Weiter.html\">weiter</a></p>"
                         "</body></html>");
    testutil::Fifo bildRohr(h.seite("rohr.png"));
    testutil::Fifo seitenRohr(h.seite("Weiter.html"));
    testing::internal::CaptureStderr();
    QWidget *f = kvx_hilfe_fenster(kvx_hilfe_datei("Rippen"));
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::processEvents();
    const QImage bild = f->grab().toImage();
    int rotePunkte = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            rotePunkte += (bild.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_EQ(rotePunkte, 40 * 30);
    EXPECT_TRUE(testutil::saveScreenshot(f, "hilfe_bilder"));
    EXPECT_EQ(f->windowTitle(), QString("Hilfe – Rippen"));

    // A click on the link.
    QTextBrowser *text = f->findChild<QTextBrowser *>();
    const QTextCursor link = text->document()->find("weiter");
    ASSERT_FALSE(link.isNull());
    QTextCursor mitte(text->document());
    mitte.setPosition(link.selectionStart() + 2);
    const QPoint punkt = text->cursorRect(mitte).center();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    QApplication::processEvents();
    EXPECT_EQ(text->source(), QUrl::fromLocalFile(QString::fromStdString(h.seite("Weiter.html"))));
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find(nichtLesbar(h.seite("rohr.png"))), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(nichtLesbar(h.seite("Weiter.html"))), std::string::npos) << fehler;
    EXPECT_FALSE(bildRohr.waited());
    EXPECT_FALSE(seitenRohr.waited());
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
