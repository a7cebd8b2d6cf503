// The dialogs whose content scrolls where the screen cannot hold it: where
// it can, each looks as its form alone, at the same size and pixel for
// pixel; a page whose focused field goes with it is left alone by the focus
// it gives up.
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "dialogs/matfreidialog.h"
#include "dialogs/mivedialog.h"
#include "dialogs/seitenrolle.h"
#include "dialogs/verbindungsmitteldialog.h"
#include "screenshot.h"

namespace {

// The form in a plain dialog, and in one whose content went into a scroll
// area with its buttons named, shown as the program shows its dialogs;
// `wie` sets both up as the program uses them.
template <class Ui, class L>
void wie_das_formular(L *Ui::*knoepfe, const char *name, void (*wie)(Ui &) = nullptr)
{
    SCOPED_TRACE(name);
    QDialog d[2];
    Ui ui[2];
    for (int i = 0; i < 2; ++i) {
        ui[i].setupUi(&d[i]);
        if (wie)
            wie(ui[i]);
    }
    Seitenrolle::einrollen(&d[1]);
    for (QDialog &x : d)
        x.show();
    Seitenrolle::fenster_zeigen(&d[1], ui[1].*knoepfe);
    QApplication::processEvents();
    // No field with the focus, which would show its cursor in one of them.
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    EXPECT_EQ(d[1].size(), d[0].size());
    const QImage bild = d[1].grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bild, d[0].grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(bild.save(testutil::screenshotPath(QString("seitenrolle_%1.png").arg(name))));
}

} // namespace

TEST(Seitenrolle, DialogWieSeinFormularWoErPasst)
{
    testutil::StandardSchrift schrift;
    wie_das_formular(&Ui_VerbindungsmittelDialog::horizontalLayout_2, "verbindungsmittel");
    wie_das_formular(&Ui_MatfreiDialog::horizontalLayout_2, "material");
    // The question as it mostly comes, of a file that is not too old.
    wie_das_formular(&Ui_MiveDialog::horizontalLayout_4, "importfrage",
                     +[](Ui_MiveDialog &ui) { ui.lblError21->hide(); });
}

// The field that has the focus gives it up as it goes, after the area's
// own part is gone: a call into the half-destroyed area is what a sanitizer
// run reports.
TEST(Seitenrolle, FokusfeldGehtMitDerSeite)
{
    QWidget fenster;
    auto *seite = new QWidget(&fenster);
    (new QVBoxLayout(&fenster))->addWidget(seite);
    QLineEdit *feld = new QLineEdit(seite);
    (new QVBoxLayout(seite))->addWidget(feld);
    Seitenrolle::einrollen(seite);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    feld->setFocus();
    ASSERT_TRUE(feld->hasFocus());
    delete seite;
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
