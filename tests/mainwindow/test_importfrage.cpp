// The import question of a run called by the wall and load program: only
// the parts that differ can be chosen, and closing it chooses nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "dialogs/mivedialog.h"
#include "mainwindow/importfrage.h"

TEST(Importfrage, ImportQuestionDialogOffersOnlyTheDifferingParts)
{
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        auto *d = qobject_cast<MiveDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gesehen = true;
        EXPECT_FALSE(d->gb_tafel->isEnabled());
        EXPECT_TRUE(d->gb_wand->isEnabled());
        EXPECT_TRUE(d->gb_last->isEnabled());
        EXPECT_FALSE(d->lblError21->isVisibleTo(d));
        d->rb_wand_alt->setChecked(true);
        d->pb_ok->click();
    });
    int neu = -1;
    EXPECT_EQ(Start_Importfrage_Dialog(6, 0, &neu), 1);
    EXPECT_TRUE(gesehen);
    // The plate's "take new" stays checked but the plate does not differ.
    EXPECT_EQ(neu, 4);

    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<MiveDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->lblError21->isVisibleTo(d));
        d->reject();
    });
    EXPECT_EQ(Start_Importfrage_Dialog(5, 1, &neu), 0);
}
