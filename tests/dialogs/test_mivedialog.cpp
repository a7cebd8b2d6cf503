// The import question: its form, the fresh choice on every showing and the
// answers read after OK or cancel.
#include "dialogs/mivedialog.h"

#include "screenshot.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the dialog modally; once it shows, `antwort` acts like the user.
int frage(MiveDialog &d, std::function<void()> antwort)
{
    // A zero timer fires only once the event loop started by exec() runs, so `antwort` acts on the
    // dialog while it is shown; with `d` as context, the call is dropped if the dialog is gone
    // first.
    QTimer::singleShot(0, &d, antwort);
    // exec() blocks until `antwort` ends the dialog, so each answer must close it or the test
    // waits forever; the return is Accepted or Rejected.
    return d.exec();
}

} // namespace

TEST(MiveDialog, Formular)
{
    MiveDialog d;
    EXPECT_EQ(d.objectName(), "MiveDialog");
    EXPECT_EQ(d.windowTitle(), "Datenimport");
    EXPECT_EQ(d.size(), QSize(465, 271));
    EXPECT_EQ(d.maximumSize(), QSize(500, 400));
    EXPECT_EQ(d.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(d.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_TRUE(d.styleSheet().contains("#FEFCF0"));
    EXPECT_TRUE(d.styleSheet().contains("QPushButton:hover"));

    // Each group is checked through this table in one loop, so all three groups get the same
    // title, text and parent checks.
    const struct {
        QGroupBox *gruppe;
        const char *titel;
        QRadioButton *neu, *alt;
    } gruppen[] = {
        {d.gb_tafel, "Tafelabmessungen haben sich geändert", d.rb_platte_neu, d.rb_platte_alt},
        {d.gb_wand, "Wanddaten haben sich geändert", d.rb_wand_neu, d.rb_wand_alt},
        {d.gb_last, "Lastdaten haben sich geändert", d.rb_last_neu, d.rb_last_alt},
    };
    for (const auto &g : gruppen) {
        EXPECT_EQ(g.gruppe->title(), QString::fromUtf8(g.titel));
        EXPECT_EQ(g.neu->text(), "neue Daten übernehmen");
        EXPECT_EQ(g.alt->text(), "bestehende Daten behalten");
        EXPECT_EQ(g.neu->parentWidget(), g.gruppe);
        EXPECT_EQ(g.alt->parentWidget(), g.gruppe);
    }
    // The walls' group holds a note above its choice, which the caller
    // fills and shows (what taking the walls anew drops).
    EXPECT_EQ(d.lblWandUebergabe->parentWidget(), d.gb_wand);
    // isHidden, not isVisible: the dialog is never shown here, so every widget would count as not
    // visible; isHidden tells that the note was hidden on purpose.
    EXPECT_TRUE(d.lblWandUebergabe->isHidden());
    EXPECT_TRUE(d.lblWandUebergabe->wordWrap());
    EXPECT_EQ(d.lblWandUebergabe->textFormat(), Qt::PlainText);
    // The note comes first in the group's layout and the row of radio buttons second, so a filled
    // note sits above the choice.
    EXPECT_EQ(d.verticalLayout_3->indexOf(d.lblWandUebergabe), 0);
    EXPECT_EQ(d.verticalLayout_3->itemAt(1)->layout(), d.horizontalLayout_2);
    EXPECT_EQ(d.gb_last->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(d.lblError21->parentWidget(), d.gb_last);
    EXPECT_EQ(d.lblError21->text(),
              "<html><head/><body><p>Aufgrund eines Fehlers in der Vorgängerversion sind die Lastdaten "
              "möglicherweise nicht <br/>korrekt importiert worden. Es wird daher empfohlen die Lastdaten erneut "
              "zu übernehmen</p></body></html>");

    for (QPushButton *b : {d.pb_abbruch, d.pb_hilfe, d.pb_ok}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_TRUE(b->isFlat());
        EXPECT_EQ(b->iconSize(), QSize(41, 41));
        // The object name goes with a failure, so the message tells which of the three buttons
        // lacks its icon.
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
    EXPECT_EQ(d.pb_hilfe->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(d.pb_ok->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(d.pb_abbruch->layoutDirection(), Qt::LeftToRight);
    // Cancel, help, OK from left to right behind the spacer.
    EXPECT_LT(d.horizontalLayout_4->indexOf(d.pb_abbruch), d.horizontalLayout_4->indexOf(d.pb_hilfe));
    EXPECT_LT(d.horizontalLayout_4->indexOf(d.pb_hilfe), d.horizontalLayout_4->indexOf(d.pb_ok));
}

TEST(MiveDialog, JedesZeigenBeginntMitNeuenDaten)
{
    testutil::StandardSchrift schrift;
    MiveDialog d;
    // What the main window does when only the walls differ.
    d.lblError21->hide();
    d.gb_tafel->setEnabled(false);
    d.gb_wand->setEnabled(true);
    d.gb_last->setEnabled(false);
    // The old choices are set before showing, so the assertions below prove that showing resets
    // them.
    d.rb_platte_alt->setChecked(true);
    d.rb_last_alt->setChecked(true);
    d.show();
    // Showing checks "neue Daten" in every group, while the enabled states set above stay as they
    // were.
    EXPECT_TRUE(d.rb_platte_neu->isChecked());
    EXPECT_TRUE(d.rb_wand_neu->isChecked());
    EXPECT_TRUE(d.rb_last_neu->isChecked());
    EXPECT_FALSE(d.rb_platte_alt->isChecked());
    EXPECT_FALSE(d.gb_tafel->isEnabled());
    EXPECT_TRUE(d.gb_wand->isEnabled());
    EXPECT_FALSE(d.gb_last->isEnabled());
    // A radio button inside a disabled group reports itself disabled too, since Qt disables
    // children along with their parent.
    EXPECT_FALSE(d.rb_last_neu->isEnabled());
    testutil::saveScreenshot(&d, "mivedialog_waende");

    // One choice per group: keeping the walls leaves the others alone.
    d.rb_wand_alt->setChecked(true);
    EXPECT_FALSE(d.rb_wand_neu->isChecked());
    EXPECT_TRUE(d.rb_platte_neu->isChecked());
    EXPECT_TRUE(d.rb_last_neu->isChecked());
    d.hide();
    d.show();
    // Hiding and showing again brings the walls back to "neue Daten".
    EXPECT_TRUE(d.rb_wand_neu->isChecked());
}

TEST(MiveDialog, AntwortNachOkOderAbbruch)
{
    testutil::StandardSchrift schrift;
    MiveDialog d;
    d.gb_tafel->setEnabled(true);
    d.gb_last->setEnabled(true);
    d.lblError21->show();
    int r = frage(d, [&] {
        testutil::saveScreenshot(&d, "mivedialog_hinweis");
        // click() goes through the button as a user would, and the screenshot above is taken while
        // the dialog is modal.
        d.rb_wand_alt->click();
        d.pb_ok->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    // After OK the choices stay readable until the next showing resets them.
    EXPECT_FALSE(d.rb_wand_neu->isChecked());
    EXPECT_TRUE(d.rb_platte_neu->isChecked());
    EXPECT_TRUE(d.rb_last_neu->isChecked());

    // The same dialog is shown again, and cancel, like closing it, gives Rejected.
    EXPECT_EQ(frage(d, [&] { d.pb_abbruch->click(); }), QDialog::Rejected);
    EXPECT_EQ(frage(d, [&] { d.close(); }), QDialog::Rejected);
    // The help button answers nothing.
    EXPECT_EQ(frage(d, [&] {
                  d.pb_hilfe->click();
                  // The check runs inside the answer, while exec() still waits, so it sees that
                  // help left the dialog open.
                  EXPECT_TRUE(d.isVisible());
                  d.pb_ok->click();
              }),
              QDialog::Accepted);
}
