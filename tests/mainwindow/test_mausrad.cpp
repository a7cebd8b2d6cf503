// The mouse wheel over the number fields and lists of the main window and of
// its dialogs: it changes none that has not the focus, and Ctrl+PageDown in
// a field is no step.
#include "beispielfenster.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/matfreidialog.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "tests/dialogs/eintippen.h"

using namespace fenstertest;

namespace {

// What a field or list shows.
QString anzeige(QWidget *w)
{
    if (auto *f = qobject_cast<QAbstractSpinBox *>(w))
        return f->text();
    if (auto *l = qobject_cast<QComboBox *>(w))
        return l->currentText() + "#" + QString::number(l->currentIndex());
    return QString();
}

} // namespace

TEST(Mausrad, AendertKeinFeldOhneFokus)
{
    Beispiel b;
    MainWindow w;
    w.show();
    QWidget *fenster[] = {&w, nullptr, nullptr};
    for (QWidget *t : QApplication::topLevelWidgets()) {
        if (qobject_cast<VerbindungsmittelDialog *>(t))
            fenster[1] = t;
        if (qobject_cast<MatfreiDialog *>(t))
            fenster[2] = t;
    }
    ASSERT_NE(fenster[1], nullptr);
    ASSERT_NE(fenster[2], nullptr);

    int felder = 0;
    for (QWidget *f : fenster) {
        f->show();
        QApplication::setActiveWindow(f);
        QList<QWidget *> alle;
        for (QAbstractSpinBox *z : f->findChildren<QAbstractSpinBox *>())
            alle << z;
        for (QComboBox *l : f->findChildren<QComboBox *>())
            alle << l;
        for (QWidget *feld : alle) {
            // Every page in turn, so that each field is shown.
            if (auto *seiten = qobject_cast<QTabWidget *>(f->findChild<QTabWidget *>()))
                for (QWidget *s = feld; s; s = s->parentWidget())
                    if (seiten->indexOf(s) >= 0)
                        seiten->setCurrentWidget(s);
            f->setFocus();
            const QString vorher = anzeige(feld);
            dialogtest::rad_drehen(feld, -1);
            dialogtest::rad_drehen(feld, 2);
            EXPECT_EQ(anzeige(feld), vorher) << feld->objectName().toStdString();
            EXPECT_FALSE(feld->hasFocus()) << feld->objectName().toStdString();
            ++felder;
        }
    }
    // The main window's 23 fields and 4 lists, the dialogs' own.
    EXPECT_GT(felder, 27);

    // The width of 15 m stays under the wheel while the focus is elsewhere,
    // and under Ctrl+PageDown in the field; the arrows and PageDown step it.
    w.tabWidget->setCurrentWidget(w.tab1);
    QApplication::setActiveWindow(&w);
    dialogtest::eintippen(w.ed_Tafel_b, "15");
    w.tabelleWaende->setFocus();
    dialogtest::rad_drehen(w.ed_Tafel_b, -3);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 15.0);
    w.ed_Tafel_b->setFocus();
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 15.0);
    dialogtest::rad_drehen(w.ed_Tafel_b, -1);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 14.0);
    QTest::keyClick(w.ed_Tafel_b, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(w.ed_Tafel_b->value(), 4.0);
}
