// The main window on a large screen of 1920 x 1200 (a virtual X screen with
// a window manager): it opens at its full size, whole, and no page scrolls;
// every page's content sits where the form puts it.
#include "beispielfenster.h"
#include "bildschirm.h"
#include "xschirm.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

static const testutil::XSchirm::Wunsch schirm(1920, 1200);

using namespace fenstertest;
using namespace schirmtest;

TEST(GrosserSchirm, VolleGroesseOhneRollbalken)
{
    Beispiel b;
    MainWindow w;
    ASSERT_TRUE(zeigen(&w));
    EXPECT_TRUE(frei().contains(rahmen(&w)));
    // At least the form's size, and what the largest page needs.
    EXPECT_GE(w.width(), 1211);
    EXPECT_GE(w.height(), 875);
    for (int i = 0; i < w.tabWidget->count(); ++i) {
        QWidget *seite = w.tabWidget->widget(i);
        SCOPED_TRACE(seite->objectName().toStdString());
        ASSERT_TRUE(seite_oeffnen(w.tabWidget, i));
        QApplication::processEvents();
        QScrollArea *rolle = seite->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(rolle, nullptr);
        EXPECT_FALSE(rolle->verticalScrollBar()->isVisible());
        EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
        if (rolle->objectName() != "sc_ergebnis") {
            // The content fills the page from its corner: every widget keeps
            // its place on the page.
            EXPECT_EQ(QRect(rolle->widget()->mapTo(seite, QPoint(0, 0)), rolle->widget()->size()), seite->rect());
            EXPECT_EQ(rolle->frameWidth(), 0);
        }
        EXPECT_TRUE(bild("gross_seite" + QString::number(i)));
    }
}

