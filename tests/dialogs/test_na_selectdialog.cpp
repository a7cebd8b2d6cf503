// The national-annex choice: the built-in and the user's sets with their
// flags, the active one checked; OK makes the chosen set active for the
// position and signals it once, Abort changes nothing; the set editor gets
// the active name as one argument and its new set shows at once.
#include "dialogs/na_selectdialog.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annex/nad_activ.h"
#include "annex/nad_files.h"
#include "annex/nad_set.h"
#include "screenshot.h"
#include "testutil.h"
#include "tests/annex/nadfolders.h"

using nadtest::userSetText;
using testutil::readBytes;
using testutil::writeBytes;

namespace {

QStringList texte(const NA_SelectDialog &d)
{
    QStringList t;
    for (QRadioButton *b : d.rb_list)
        t << b->text();
    return t;
}

struct Anhang : ::testing::Test {
    nadtest::Folders dirs;
    testutil::StandardSchrift schrift;

    void SetUp() override
    {
        Load_NADNames(); // makes the user's set folder
        writeBytes(dirs.user(1), userSetText(5, "Mein Satz"));
        writeBytes(dirs.user(2), userSetText(3, "\x99sterreich Holzbau"));
        writeBytes(dirs.user(4), userSetText(7, "Hinter der L\x81" "cke"));
        Load_NADNames();
        Prepare_Activ_NAD_Named("Deutschland");
    }
    void TearDown() override { Prepare_Activ_NAD_Named("Deutschland"); }

    static void ok(NA_SelectDialog &d) { d.buttonBox->button(QDialogButtonBox::Ok)->click(); }
};

} // namespace

TEST_F(Anhang, ListetEingebauteUndEigeneSaetzeMitFlaggen)
{
    NA_SelectDialog d;
    EXPECT_EQ(d.objectName(), "NA_SelectDialog");
    EXPECT_EQ(d.windowTitle(), "Nationaler Anhang");
    EXPECT_EQ(d.size(), QSize(262, 254));
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.locale().language(), QLocale::German);
    EXPECT_TRUE(d.rb_list.isEmpty()) << "the list is built when shown";
    EXPECT_FALSE(d.pb_tool->icon().isNull());
    EXPECT_EQ(d.pb_tool->iconSize(), QSize(43, 10));
    // German whatever translations the system has.
    EXPECT_EQ(d.buttonBox->button(QDialogButtonBox::Abort)->text(), "Abbrechen");
    EXPECT_EQ(d.buttonBox->button(QDialogButtonBox::Ok)->text(), "OK");

    d.show();
    // File 3 is missing, so file 4 is not listed; names in code page 850.
    EXPECT_EQ(texte(d), QStringList({"EC-Standardparameter", "Deutschland", "Mein Satz", "Österreich Holzbau"}));
    ASSERT_EQ(d.lbl_list.size(), 4);
    EXPECT_TRUE(d.rb_list[1]->isChecked());
    EXPECT_EQ(d.lbl_list[2]->size(), QSize(26, 19));
    // Flag index 5 shows ef06, index 19 (the recommended values) ef20.
    EXPECT_EQ(d.lbl_list[2]->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/Flags/images/ef06.ico").toImage());
    EXPECT_EQ(d.lbl_list[0]->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/Flags/images/ef20.ico").toImage());
    EXPECT_EQ(d.gridLayout_na->itemAtPosition(3, 0)->widget(), d.rb_list[3]);
    EXPECT_EQ(d.gridLayout_na->itemAtPosition(3, 1)->widget(), d.lbl_list[3]);
    EXPECT_EQ(d.gridLayout_na->rowStretch(4), 2);
    QApplication::processEvents(); // the new rows show once the loop runs
    testutil::saveScreenshot(&d, "na_selectdialog");

    // Shown again: each set once.
    d.hide();
    d.show();
    EXPECT_EQ(d.rb_list.size(), 4);
    EXPECT_EQ(d.gridLayout_na->count(), 8);
}

TEST_F(Anhang, OkMachtDenGewaehltenSatzAktivAbbruchNicht)
{
    NA_SelectDialog d;
    QSignalSpy geaendert(&d, &NA_SelectDialog::naChanged);

    // Abort keeps the set, its values and its name.
    d.show();
    d.rb_list[0]->setChecked(true);
    d.buttonBox->button(QDialogButtonBox::Abort)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_STREQ(ACTIV_NADNAME, "Deutschland");
    EXPECT_EQ(ACTIV_NAD_DATA.nad_nation, 1);

    // A user set with a longer name than the active one: replaced, not overwritten.
    d.show();
    EXPECT_TRUE(d.rb_list[1]->isChecked()) << "the check follows the active set";
    d.rb_list[3]->setChecked(true);
    ok(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_STREQ(ACTIV_NADNAME, "\x99sterreich Holzbau");
    EXPECT_EQ(ACTIV_NADSYMBOL, 3);
    EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 1);
    EXPECT_STREQ(Inquire_DetailedActivNadName(), "\x99sterreich Holzbau (benutzerdefiniert)");

    // The position's annex file now names it.
    testutil::TempDir tmp;
    FILE *f = fopen(tmp.file("p.nad").c_str(), "wb");
    Write_Activ_NAD_ID(f);
    fclose(f);
    EXPECT_EQ(readBytes(tmp.file("p.nad")), "\n\nACTIV_NADNAME\n\xAE\x99sterreich Holzbau\xAF\n");

    // The recommended values again.
    d.show();
    d.rb_list[0]->setChecked(true);
    ok(d);
    EXPECT_EQ(geaendert.count(), 2);
    EXPECT_STREQ(ACTIV_NADNAME, "EC-Standardparameter");
    EXPECT_EQ(ACTIV_NAD_DATA.user_flag, 0);
    EXPECT_EQ(ACTIV_NAD_DATA.nad_nation, 0);
}

TEST_F(Anhang, EditorBekommtDenNamenAlsEinArgumentUndSeinNeuerSatzErscheint)
{
    const std::string odd = "Satz; touch 'x' && $(echo y)";
    writeBytes(dirs.user(3), userSetText(9, odd));
    Load_NADNames();
    Prepare_Activ_NAD_Named(odd.c_str());
    // The set the editor makes.
    writeBytes(dirs.dram + "/neu.NAD", userSetText(9, "Neuer Satz"));
    const std::string editor = dirs.exec + "/Annexor";
    writeBytes(editor, "#!/bin/sh\n"
                       "printf '%s\\n' \"$#\" \"$1\" > \"$DRAM/argumente\"\n"
                       "cp \"$DRAM/neu.NAD\" \"$DRAM/NADS/5.NAD\"\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);

    NA_SelectDialog d;
    d.show();
    ASSERT_EQ(d.rb_list.size(), 6);
    EXPECT_TRUE(d.rb_list[4]->isChecked());
    d.pb_tool->click();
    EXPECT_EQ(readBytes(dirs.dram + "/argumente"), "1\n" + odd + "\n");
    EXPECT_FALSE(std::filesystem::exists(dirs.tmp.file("x")));
    EXPECT_EQ(texte(d).last(), "Neuer Satz");
    EXPECT_STREQ(ACTIV_NADNAME, odd.c_str()) << "the choice is made with OK only";

    EXPECT_FALSE(d.findChild<QMessageBox *>("hinweis_editor")) << "a started editor needs no note";

    // Without the editor nothing is started; the list is read again, and a
    // note that does not wait says so.
    std::filesystem::remove(editor);
    std::filesystem::remove(dirs.user(5));
    d.pb_tool->click();
    EXPECT_EQ(d.rb_list.size(), 6);
    QMessageBox *hinweis = d.findChild<QMessageBox *>("hinweis_editor");
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->text().contains("nicht installiert"));
    hinweis->close();
}
