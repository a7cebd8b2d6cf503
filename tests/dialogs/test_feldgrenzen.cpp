// Limits of numeric fields: a typed value beyond one is refused on Enter and
// on leaving the field, the field keeping its value; a tightened limit never
// moves a value but marks it; limits between two steps of the field; a
// pending entry finished by the program.
#include "dialogs/feldgrenzen.h"
#include "dialogs/velkspinbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "tests/dialogs/eintippen.h"

namespace {

struct Felder : ::testing::Test {
    QWidget fenster;
    VELKSpinBox *breite = new VELKSpinBox(&fenster);
    QSpinBox *hoehe = new QSpinBox(&fenster);
    FeldGrenzen *gb = nullptr;
    FeldGrenzen *gh = nullptr;

    Felder()
    {
        breite->setLocale(QLocale::c());
        breite->setDecimals(3);
        breite->setRange(0.5, 99);
        breite->setValue(12);
        hoehe->setRange(10, 999);
        hoehe->setValue(80);
        gb = FeldGrenzen::an(breite, "Tafelbreite", "m");
        gh = FeldGrenzen::an(hoehe, "Rippenhöhe", "mm");
    }

    static void tippe(QAbstractSpinBox *f, const QString &text)
    {
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, text);
    }

    QString meldung() { return dialogtest::ablehnung(&fenster); }
};

} // namespace

TEST_F(Felder, AblehnenBeiEnterUndBeimVerlassen)
{
    EXPECT_FALSE(breite->keyboardTracking());
    EXPECT_EQ(FeldGrenzen::an(breite, "anders", ""), gb);

    tippe(breite, "-5");
    QTest::keyClick(breite, Qt::Key_Return);
    EXPECT_EQ(meldung(), QString::fromUtf8("Tafelbreite -5.000 m wird nicht übernommen: mindestens 0.500 m.\n"
                                           "Der bisherige Wert 12.000 m bleibt."));
    EXPECT_DOUBLE_EQ(breite->value(), 12.0);
    EXPECT_EQ(breite->text(), "12.000");

    // Leaving the field refuses as Enter does.
    tippe(breite, "120");
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(breite, &weg);
    EXPECT_TRUE(meldung().contains("höchstens 99.000 m"));
    EXPECT_DOUBLE_EQ(breite->value(), 12.0);

    // An integer field with a limit and its reason.
    gh->setze_minimum(60, "ein Viertel");
    tippe(hoehe, "50");
    QTest::keyClick(hoehe, Qt::Key_Return);
    EXPECT_EQ(meldung(), QString::fromUtf8("Rippenhöhe 50 mm wird nicht übernommen: mindestens 60 mm (ein Viertel).\n"
                                           "Der bisherige Wert 80 mm bleibt."));
    EXPECT_EQ(hoehe->value(), 80);
    tippe(hoehe, "70");
    QTest::keyClick(hoehe, Qt::Key_Return);
    EXPECT_TRUE(meldung().isEmpty());
    EXPECT_EQ(hoehe->value(), 70);

    // A check beyond the limits, given the value typed.
    gb->setze_pruefung([](double v) { return v > 20 ? QString("zu breit") : QString(); });
    tippe(breite, "25");
    QTest::keyClick(breite, Qt::Key_Return);
    EXPECT_TRUE(meldung().contains("wird nicht übernommen: zu breit."));
    EXPECT_DOUBLE_EQ(breite->value(), 12.0);
}

TEST_F(Felder, GrenzeBewegtKeinenWertUndMarkiert)
{
    const QString stil = breite->styleSheet(), tipp = breite->toolTip();
    gb->setze_minimum(20, "Grund");
    EXPECT_DOUBLE_EQ(breite->value(), 12.0);
    EXPECT_DOUBLE_EQ(breite->minimum(), 12.0); // stepping stays at the value
    EXPECT_DOUBLE_EQ(gb->minimum(), 20.0);
    EXPECT_TRUE(breite->styleSheet().contains(FELD_WARNFARBE));
    EXPECT_TRUE(breite->toolTip().contains("mindestens 20.000 m (Grund)")) << breite->toolTip().toStdString();
    EXPECT_EQ(gb->ausserhalb(), "mindestens 20.000 m (Grund)");
    // Within the limit again: the mark goes.
    tippe(breite, "25");
    QTest::keyClick(breite, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(breite->value(), 25.0);
    EXPECT_EQ(breite->styleSheet(), stil);
    EXPECT_EQ(breite->toolTip(), tipp);
    EXPECT_DOUBLE_EQ(breite->minimum(), 20.0);

    // A limit between two steps of the field: 1.3333 x 0.625 = 0.8333 m is
    // entered as 0.834 m at least.
    gb->setze_minimum(1.3333 * 0.625);
    EXPECT_DOUBLE_EQ(gb->minimum(), 0.834);
    tippe(breite, "0.833");
    QTest::keyClick(breite, Qt::Key_Return);
    EXPECT_TRUE(meldung().contains("mindestens 0.834 m"));
    tippe(breite, "0.834");
    QTest::keyClick(breite, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(breite->value(), 0.834);
}

TEST_F(Felder, OffeneEingabeWirdAbgeschlossen)
{
    QSignalSpy fertig(breite, &QAbstractSpinBox::editingFinished);
    tippe(breite, "14");
    EXPECT_DOUBLE_EQ(breite->value(), 12.0);
    EXPECT_TRUE(FeldGrenzen::abschliessen_in(&fenster));
    EXPECT_DOUBLE_EQ(breite->value(), 14.0);
    EXPECT_EQ(fertig.count(), 1);
    // Nothing typed: nothing happens.
    EXPECT_TRUE(FeldGrenzen::abschliessen_in(&fenster));
    EXPECT_EQ(fertig.count(), 1);
    // Beyond a limit: refused, as on Enter.
    tippe(breite, "0.1");
    EXPECT_FALSE(FeldGrenzen::abschliessen_in(&fenster));
    EXPECT_DOUBLE_EQ(breite->value(), 14.0);
    EXPECT_TRUE(meldung().contains("mindestens 0.500 m"));
}
