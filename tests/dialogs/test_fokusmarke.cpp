// The buttons of cancel, help and OK (and the material's record store) in
// the dialogs whose forms draw them flat: the one that the keyboard brought
// the focus to shows a mark around it, as the style marks every other
// button, and only then; it keeps its size, so its row does not shift.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/matfreidialog.h"
#include "dialogs/mivedialog.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "screenshot.h"

namespace {

// The button as the window shows it, where it lies in it.
QImage bild_von(QWidget *knopf)
{
    return knopf->window()->grab(QRect(knopf->mapTo(knopf->window(), QPoint(0, 0)), knopf->size())).toImage();
}

// The form in a dialog of its own, active; its buttons `knoepfe`, each
// reached by Tab and by Backtab from the first field: with the focus it
// looks otherwise than without, and it has its size all along. Given the
// focus by the program as the dialog opens, it shows no mark.
template <class Ui>
void markiert(const char *name, std::initializer_list<QPushButton *Ui::*> knoepfe)
{
    SCOPED_TRACE(name);
    QDialog d;
    Ui ui;
    ui.setupUi(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QPushButton *erster = ui.*(*knoepfe.begin());
    erster->setFocus(Qt::OtherFocusReason);
    const QImage ohne_tastatur = bild_von(erster);
    erster->clearFocus();
    EXPECT_EQ(bild_von(erster), ohne_tastatur) << "a mark without the keyboard";
    for (QPushButton *Ui::*k : knoepfe) {
        QPushButton *knopf = ui.*k;
        SCOPED_TRACE(knopf->objectName().toStdString());
        const QSize groesse = knopf->size();
        const QImage ohne = bild_von(knopf);
        for (const Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int i = 0; i < 100 && QApplication::focusWidget() != knopf; ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, taste);
            ASSERT_EQ(QApplication::focusWidget(), knopf);
            const QImage mit = bild_von(knopf);
            EXPECT_NE(mit, ohne) << "no focus mark";
            EXPECT_EQ(knopf->size(), groesse);
            const QString datei = QString("fokusmarke_%1_%2.png").arg(name, knopf->objectName());
            EXPECT_TRUE(mit.save(testutil::screenshotPath(datei)));
            knopf->clearFocus();
            EXPECT_EQ(bild_von(knopf), ohne);
        }
    }
}

} // namespace

TEST(Fokusmarke, FlacheKnoepfeZeigenDenFokusDerTastatur)
{
    testutil::StandardSchrift schrift;
    using V = Ui_VerbindungsmittelDialog;
    using M = Ui_MatfreiDialog;
    using I = Ui_MiveDialog;
    markiert<V>("verbindungsmittel", {&V::pb_ok, &V::pb_abbruch, &V::pb_hilfe});
    markiert<M>("material", {&M::pb_ok, &M::pb_abbruch, &M::pb_hilfe, &M::pb_bibliothek});
    markiert<I>("importfrage", {&I::pb_ok, &I::pb_abbruch, &I::pb_hilfe});
}
