// The message and question box: titles, symbols, buttons and answers, each
// box answered from the test while it is shown.
#include "dialogs/qimsg.h"

#include "screenshot.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a shown box looked like.
struct Gesehen {
    QString titel, text;
    QStringList knoepfe, tipps;
    bool bild = false, fensterbild = false;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString standard, escape;
};

// Shows the box through `zeigen`; once it is open, its look is noted and
// `antwort` acts like the user.
bool zeige(QIMsg &m, std::function<bool()> zeigen, std::function<void(QIMsg &)> antwort, Gesehen *g,
           const char *bild = nullptr)
{
    QTimer::singleShot(0, &m, [&m, antwort, g, bild] {
        g->titel = m.windowTitle();
        g->text = m.text();
        for (QAbstractButton *b : m.buttons()) {
            g->knoepfe << b->text();
            g->tipps << b->toolTip();
        }
        g->symbol = m.icon();
        g->bild = !m.iconPixmap().isNull();
        g->fensterbild = !m.windowIcon().isNull() && m.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey();
        if (m.defaultButton())
            g->standard = m.defaultButton()->text() + m.defaultButton()->toolTip();
        if (m.escapeButton())
            g->escape = m.escapeButton()->text() + m.escapeButton()->toolTip();
        if (bild)
            testutil::saveScreenshot(&m, bild);
        antwort(m);
    });
    return zeigen();
}

void klick(QIMsg &m, const QString &text)
{
    for (QAbstractButton *b : m.buttons())
        if (b->text() == text || b->toolTip() == text)
            b->click();
}

} // namespace

TEST(QIMsg, MeldungMitAngehaengtemText)
{
    testutil::StandardSchrift schrift;
    QIMsg m;
    m.AddText("a");
    m.AddText("b");
    Gesehen g;
    EXPECT_FALSE(zeige(m, [&] { return m.Msg(); }, [](QIMsg &x) { klick(x, "weiter"); }, &g, "qimsg_hinweis"));
    EXPECT_EQ(g.titel, "Hinweis");
    EXPECT_EQ(g.text, "ab");
    EXPECT_EQ(g.knoepfe, QStringList({"weiter"}));
    EXPECT_EQ(g.symbol, QMessageBox::Information);
    EXPECT_EQ(g.standard, "weiter");
    EXPECT_EQ(g.escape, "weiter");
}

TEST(QIMsg, FrageMitTextknoepfen)
{
    for (const char *antwort : {"ja", "nein", ""}) {
        QIMsg m;
        m.IstFrage(true);
        m.AddText("Wirklich?");
        Gesehen g;
        const bool ja = zeige(
            m, [&] { return m.Msg(); },
            [antwort](QIMsg &x) {
                if (*antwort)
                    klick(x, antwort);
                else
                    x.close(); // closed without an answer: no
            },
            &g);
        EXPECT_EQ(ja, std::string(antwort) == "ja") << antwort;
        EXPECT_EQ(g.titel, "Nachfrage");
        EXPECT_EQ(g.knoepfe.size(), 2);
        EXPECT_TRUE(g.knoepfe.contains("ja") && g.knoepfe.contains("nein"));
        EXPECT_EQ(g.standard, "ja");
        EXPECT_EQ(g.escape, "nein");
    }
}

TEST(QIMsg, FrageMitNeinAlsVorgabe)
{
    // A question whose yes loses work answers Enter with no; the buttons,
    // their roles and the answers stay as they are.
    for (bool textknoepfe : {true, false}) {
        QIMsg m;
        m.SetFrageTextButtons(textknoepfe);
        m.SetNeinVorgabe(true);
        m.AddText("Ohne Sicherung beenden?");
        Gesehen g;
        const bool ja = zeige(
            m, [&] { return m.Frage(); },
            [](QIMsg &x) {
                QTest::keyClick(&x, Qt::Key_Return);
            },
            &g);
        EXPECT_FALSE(ja) << textknoepfe;
        EXPECT_EQ(g.standard, textknoepfe ? "nein" : "abbrechen");
        EXPECT_EQ(g.escape, textknoepfe ? "nein" : "abbrechen");
    }
    // A plain message has no no: its "weiter" stays the default.
    QIMsg m;
    m.SetNeinVorgabe(true);
    Gesehen g;
    zeige(m, [&] { return m.Msg(); }, [](QIMsg &x) { klick(x, "weiter"); }, &g);
    EXPECT_EQ(g.standard, "weiter");
}

TEST(QIMsg, TitelUndSymbole)
{
    // An explicit title survives becoming a question.
    {
        QIMsg m;
        m.SetTitel("Achtung");
        m.IstFrage(true);
        Gesehen g;
        zeige(m, [&] { return m.Msg(); }, [](QIMsg &x) { klick(x, "nein"); }, &g);
        EXPECT_EQ(g.titel, "Achtung");
    }
    // The four-argument call: its title, the warning picture as icon and
    // window icon.
    {
        QIMsg m;
        Gesehen g;
        EXPECT_TRUE(zeige(
            m, [&] { return m.Msg("MIVE", "Text", true, QIMsg::SymbolWarnung); },
            [](QIMsg &x) { klick(x, "ja"); }, &g, "qimsg_frage_warnung"));
        EXPECT_EQ(g.titel, "MIVE");
        EXPECT_EQ(g.text, "Text");
        EXPECT_TRUE(g.bild);
        EXPECT_TRUE(g.fensterbild);
    }
    // Standard icons, and none for values outside the list.
    const struct {
        int symbol;
        QMessageBox::Icon icon;
        bool bild;
    } faelle[] = {{4, QMessageBox::Critical, true}, {5, QMessageBox::Question, true},
                  {0, QMessageBox::NoIcon, false},  {7, QMessageBox::NoIcon, false},
                  {-1, QMessageBox::NoIcon, false}, {6, QMessageBox::NoIcon, true}};
    for (const auto &f : faelle) {
        QIMsg m;
        m.SetSymbol(static_cast<QIMsg::MsgSymbol>(f.symbol));
        Gesehen g;
        zeige(m, [&] { return m.Msg(); }, [](QIMsg &x) { klick(x, "weiter"); }, &g);
        EXPECT_EQ(g.symbol, f.icon) << f.symbol;
        EXPECT_EQ(g.bild, f.bild) << f.symbol;
    }
}

TEST(QIMsg, FrageMitBildknoepfen)
{
    testutil::StandardSchrift schrift;
    QIMsg m;
    m.SetFrageTextButtons(false);
    m.AddText("Datei ersetzen?");
    Gesehen g;
    EXPECT_TRUE(zeige(m, [&] { return m.Frage(); }, [](QIMsg &x) { klick(x, "bestätigen"); }, &g,
                      "qimsg_bildknoepfe"));
    EXPECT_EQ(g.titel, "Nachfrage");
    EXPECT_EQ(g.knoepfe, QStringList({"", ""}));
    EXPECT_TRUE(g.tipps.contains("abbrechen") && g.tipps.contains("bestätigen"));
    EXPECT_EQ(g.standard, "bestätigen");

    // init() brings every first value back: a plain message titled
    // "Hinweis" without text.
    m.init();
    Gesehen g2;
    EXPECT_FALSE(zeige(m, [&] { return m.Msg(); }, [](QIMsg &x) { klick(x, "weiter"); }, &g2));
    EXPECT_EQ(g2.titel, "Hinweis");
    EXPECT_EQ(g2.text, "");
    EXPECT_EQ(g2.symbol, QMessageBox::Information);
}
