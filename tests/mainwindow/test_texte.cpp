// Texts of the main window as the user reads them: whole, not cut by their
// column or group, and written as German writes them.
#include "beispielfenster.h"
#include "screenshot.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace fenstertest;

namespace {

// The width a text needs in a widget's font, with room for a frame.
int breite(const QWidget *w, const QString &text)
{
    return w->fontMetrics().horizontalAdvance(text) + w->fontMetrics().averageCharWidth();
}

} // namespace

TEST(Texte, LastnamenUndOptionenGanz)
{
    testutil::StandardSchrift schrift;
    Beispiel b;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();

    // The load table: the names of the example whole, the values beside.
    w.tabWidget->setCurrentWidget(w.tab6);
    QApplication::processEvents();
    QTableWidget *t = w.tabelleLastT;
    for (int row = 0; row < t->rowCount(); ++row)
        EXPECT_GE(t->columnWidth(0), breite(t, t->item(row, 0)->text())) << t->item(row, 0)->text().toStdString();
    for (int col = 1; col < t->columnCount(); ++col)
        EXPECT_GE(t->columnWidth(col), t->horizontalHeader()->sectionSizeHint(col)) << col;
    EXPECT_TRUE(testutil::saveScreenshot(&w, "texte_lasttabelle"));

    // The options page: the checkable group's title gets the room its
    // letters are drawn in (the style would clip it to their ink, which cuts
    // the last g in some fonts), in this font and in a larger one.
    w.tabWidget->setCurrentWidget(w.tab7);
    for (int punkte : {0, 14}) {
        if (punkte)
            updateAllWidgets(QFont("DejaVu Sans", punkte));
        QApplication::processEvents();
        QGroupBox *g = w.gb_Nachweis_bpl_biegung;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.features = QStyleOptionFrame::Flat;
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
        const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        EXPECT_GE(titel.width(), breite(g, g->title())) << punkte;
        EXPECT_LE(titel.right(), g->width()) << punkte;
    }
    EXPECT_TRUE(testutil::saveScreenshot(&w, "texte_optionen_gross"));
}

TEST(Texte, LastnamenGanzAuchInSchmalerSpalte)
{
    // The window as a new position opens it, and then with the load table
    // pushed narrower by its splitter, down to a name column little wider
    // than the longest word: a name wider than its column goes on over more
    // lines of its row, and no line of it is cut.
    testutil::StandardSchrift schrift;
    Beispiel b;
    MainWindow w;
    w.show();
    w.tabWidget->setCurrentWidget(w.tab6);
    QApplication::processEvents();
    QTableWidget *t = w.tabelleLastT;
    // The room a cell gives its text: the column less the margins the style
    // keeps on both sides.
    const int rand = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    const auto ganz = [t, rand](const char *wo) {
        QApplication::processEvents();
        const int platz = t->columnWidth(0) - 2 * rand;
        for (int row = 0; row < t->rowCount(); ++row) {
            const QString name = t->item(row, 0)->text();
            const QRect noetig = t->fontMetrics().boundingRect(QRect(0, 0, platz, 10000), Qt::TextWordWrap, name);
            EXPECT_LE(noetig.width(), platz) << wo << ": " << name.toStdString();
            EXPECT_LE(noetig.height(), t->rowHeight(row)) << wo << ": " << name.toStdString();
        }
    };
    ganz("erste Größe");
    EXPECT_TRUE(testutil::saveScreenshot(&w, "texte_lastnamen_erste_groesse"));

    // "Schiefstellung" is the longest word of the example's names.
    const int wort = t->fontMetrics().horizontalAdvance("Schiefstellung") + 2 * rand + 4;
    QSplitter *teiler = w.splitter_11;
    QList<int> teile = teiler->sizes();
    const int weniger = t->columnWidth(0) - wort;
    ASSERT_GT(weniger, 0);
    teiler->setSizes({teile[0] - weniger, teile[1] + weniger});
    ganz("schmale Tabelle");
    EXPECT_LT(t->columnWidth(0), breite(t, t->item(0, 0)->text())) << "the column is narrower than the names";
    EXPECT_TRUE(testutil::saveScreenshot(&w, "texte_lastnamen_schmal"));

    // A name typed in goes on over its lines too.
    t->item(0, 0)->setText("Wind in y-Richtung auf die Giebelwand mit Sog");
    ganz("neuer Name");
}

TEST(Texte, WiderspruchDerRandoptionenMitTiefgestelltemIndex)
{
    testutil::StandardSchrift schrift;
    Beispiel b;
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    w.cb_frei_plattenraender->setChecked(true);
    w.cb_plattenraender_schubsteif->setChecked(true);
    w.tabWidget->setCurrentWidget(w.tab8);
    emit w.tabWidget->tabBarClicked(w.tabWidget->indexOf(w.tab8));
    QApplication::processEvents();
    const QLabel *hinweis = w.findChild<QLabel *>("lbl_plattenraender_widerspruch");
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->textFormat(), Qt::RichText);
    EXPECT_TRUE(hinweis->text().endsWith("gerechnet wird mit freien Plattenrändern (k<sub>v1</sub> = 0.66)."))
        << hinweis->text().toStdString();
    EXPECT_FALSE(hinweis->text().contains("k_v1"));
    EXPECT_TRUE(testutil::saveScreenshot(&w, "texte_widerspruch"));
}
