// Input widgets: the decimal field with point or comma, the numeric and the
// list editors of table cells.
#include "dialogs/comboboxdelegate.h"
#include "dialogs/feldgrenzen.h"
#include "dialogs/mausradsperre.h"
#include "dialogs/spinboxdelegate.h"
#include "dialogs/velkspinbox.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolTip>
#include <QValidator>
#include <gtest/gtest.h>

#include "tests/dialogs/eintippen.h"

#include <memory>

namespace {

// Types the text key by key into the widget, as a user would.
void tippe(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

// The field's line edit (the spin box keeps its accessor to itself).
QLineEdit *zeile(const VELKSpinBox &feld)
{
    return feld.findChild<QLineEdit *>();
}

// Empties the field and types the text.
void neuerText(VELKSpinBox &feld, const QString &text)
{
    zeile(feld)->clear();
    tippe(&feld, text);
}

// The program's default locale for the lifetime of the object.
struct StandardSprache {
    explicit StandardSprache(const QLocale &l) : alt(QLocale()) { QLocale::setDefault(l); }
    ~StandardSprache() { QLocale::setDefault(alt); }
    QLocale alt;
};

} // namespace

TEST(VELKSpinBox, KommaUndPunktGebenDenselbenWert)
{
    VELKSpinBox feld(nullptr);
    feld.setDecimals(2);
    feld.setRange(-100, 100);
    for (const char *t : {"12,75", "12.75"}) {
        neuerText(feld, t);
        feld.interpretText();
        EXPECT_DOUBLE_EQ(feld.value(), 12.75) << t;
        EXPECT_EQ(feld.text(), "12.75") << t;
    }
    neuerText(feld, "-3,5");
    feld.interpretText();
    EXPECT_DOUBLE_EQ(feld.value(), -3.5);
}

TEST(VELKSpinBox, EingabefilterLaesstNurZahlenZu)
{
    VELKSpinBox feld(nullptr);
    const QValidator *filter = zeile(feld)->validator();
    ASSERT_NE(filter, nullptr);
    struct Fall {
        const char *text;
        bool erlaubt;
    } faelle[] = {
        {"", true},        {"-", true},          {"-12", true},           {"12,75", true},
        {"12.75", true},   {",5", true},         {"1.123456789", true},   {"1.1234567890", false},
        {"1e3", false},    {"+1", false},        {"1,2,3", false},        {"1.2.3", false},
        {"1 000", false},  {"1,000.5", false},   {"abc", false},          {"--1", false},
    };
    for (const Fall &f : faelle) {
        QString t = f.text;
        int pos = t.size();
        EXPECT_EQ(filter->validate(t, pos) != QValidator::Invalid, f.erlaubt) << f.text;
    }
    // Typing: the rejected keys simply do not arrive.
    feld.setRange(-1e6, 1e6);
    neuerText(feld, "1e3");
    EXPECT_EQ(zeile(feld)->text(), "13");
    neuerText(feld, "+5");
    EXPECT_EQ(zeile(feld)->text(), "5");
}

TEST(VELKSpinBox, TextUndWert)
{
    VELKSpinBox feld(nullptr);
    int pos = 0;
    QString beliebig = "x!";
    EXPECT_EQ(feld.validate(beliebig, pos), QValidator::Acceptable);
    EXPECT_EQ(feld.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    EXPECT_DOUBLE_EQ(feld.valueFromText("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(feld.valueFromText("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(feld.valueFromText(""), 0.0);
    EXPECT_DOUBLE_EQ(feld.valueFromText("-"), 0.0);
    feld.setSuffix(" m");
    EXPECT_DOUBLE_EQ(feld.valueFromText("2,5 m"), 2.5);
}

TEST(VELKSpinBox, ZeigtImmerEinenPunkt)
{
    StandardSprache deutsch{QLocale(QLocale::German, QLocale::Germany)};
    VELKSpinBox feld(nullptr);
    feld.setLocale(QLocale(QLocale::German, QLocale::Germany));
    feld.setDecimals(3);
    EXPECT_EQ(feld.textFromValue(2.5), "2.500");
    feld.setLocale(QLocale::c());
    EXPECT_EQ(feld.textFromValue(1234.5), "1234.500");
}

class SpinBoxDelegateTest : public ::testing::Test {
protected:
    QTableWidget tabelle{2, 1};
    SpinBoxDelegate *delegate = new SpinBoxDelegate(&tabelle, 0, 1, 9999, 1);

    void SetUp() override
    {
        tabelle.setItemDelegateForColumn(0, delegate);
        tabelle.setHorizontalHeaderLabels({"Nr"});
        for (int row = 0; row < 2; ++row)
            tabelle.setItem(row, 0, new QTableWidgetItem);
        tabelle.item(1, 0)->setData(Qt::EditRole, 1.0);
    }
    void setzeZelle(const QVariant &v) { tabelle.item(0, 0)->setData(Qt::EditRole, v); }
    QVariant zelle() const { return tabelle.item(0, 0)->data(Qt::EditRole); }
    std::unique_ptr<QWidget> editor()
    {
        QStyleOptionViewItem opt;
        return std::unique_ptr<QWidget>(delegate->createEditor(tabelle.viewport(), opt, tabelle.model()->index(0, 0)));
    }
    void zeigen()
    {
        tabelle.show();
        QApplication::processEvents();
    }
    // Types into cell 0 as a user does; the refusal it got, closed.
    QString tippen(const QString &text, dialogtest::Abschluss wie = dialogtest::Abschluss::Enter)
    {
        EXPECT_NE(dialogtest::zelle_eintippen(&tabelle, 0, 0, text, wie), nullptr) << text.toStdString();
        const QString meldung = dialogtest::ablehnung(&tabelle);
        if (QWidget *offen = dialogtest::zellen_editor(&tabelle))
            QTest::keyClick(offen, Qt::Key_Escape);
        return meldung;
    }
};

TEST_F(SpinBoxDelegateTest, EditorUndAnzeige)
{
    auto e = editor();
    auto *feld = qobject_cast<VELKSpinBox *>(e.get());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->decimals(), 0);
    EXPECT_DOUBLE_EQ(feld->minimum(), 1);
    EXPECT_DOUBLE_EQ(feld->maximum(), 9999);
    EXPECT_DOUBLE_EQ(feld->singleStep(), 1);
    EXPECT_FALSE(feld->hasFrame());

    EXPECT_EQ(delegate->displayText(12.0, QLocale()), "12");
    SpinBoxDelegate drei(nullptr, 3, -9999.9, 9999, 1);
    StandardSprache deutsch{QLocale(QLocale::German, QLocale::Germany)};
    EXPECT_EQ(drei.displayText(1234.5, QLocale(QLocale::German)), "1234.500");
    EXPECT_EQ(drei.displayText("-0.25", QLocale()), "-0.250");
    EXPECT_EQ(drei.displayText("kein", QLocale()), "0.000");
}

TEST_F(SpinBoxDelegateTest, EditorLehntWerteAusserhalbAb)
{
    // A typed value beyond the range is refused with a message naming the
    // bound, however the entry is finished; the cell keeps its value instead
    // of taking the bound. A column of whole numbers does not round a
    // fraction to the next one.
    setzeZelle(12.0);
    zeigen();
    using dialogtest::Abschluss;
    const struct {
        const char *text;
        const char *grenze;
    } ausserhalb[] = {{"0", "mindestens 1"}, {"12000", "höchstens 9999"}, {"2,7", "nur ganze Zahlen"}};
    for (Abschluss wie : {Abschluss::Enter, Abschluss::Tab, Abschluss::KlickDaneben})
        for (const auto &f : ausserhalb) {
            const std::string fall = std::string(f.text) + ", " + dialogtest::abschluss_name(wie);
            const QString meldung = tippen(f.text, wie);
            EXPECT_DOUBLE_EQ(zelle().toDouble(), 12.0) << fall;
            EXPECT_TRUE(meldung.startsWith("Zeile 1, Spalte \"Nr\": ")) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.grenze))) << fall << ": " << meldung.toStdString();
            EXPECT_TRUE(meldung.endsWith("Der bisherige Wert 12 bleibt.")) << fall << ": " << meldung.toStdString();
        }
    EXPECT_EQ(tippen("2,0"), "");
    EXPECT_DOUBLE_EQ(zelle().toDouble(), 2.0);
    EXPECT_EQ(tippen("40"), "");
    EXPECT_DOUBLE_EQ(zelle().toDouble(), 40.0);
}

TEST_F(SpinBoxDelegateTest, NeueGrenzenGeltenFuerNeueEditoren)
{
    setzeZelle(7.5);
    zeigen();
    auto alt = editor();
    delegate->set_minmax(-5, 5);
    auto neu = editor();
    auto *feld = static_cast<VELKSpinBox *>(neu.get());
    delegate->setEditorData(feld, tabelle.model()->index(0, 0));
    EXPECT_DOUBLE_EQ(static_cast<VELKSpinBox *>(alt.get())->maximum(), 9999);
    // A value beyond the new bounds shows as it is (7.5 in a column of whole
    // numbers: with the decimal it needs), and an editor closed untouched
    // leaves it in the cell.
    EXPECT_DOUBLE_EQ(feld->value(), 7.5);
    auto *offen = dialogtest::zelle_eintippen(&tabelle, 0, 0, QString(), dialogtest::Abschluss::Offen);
    ASSERT_NE(offen, nullptr);
    EXPECT_EQ(static_cast<VELKSpinBox *>(offen)->text(), "7.5");
    QTest::keyClick(offen, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(zelle().toDouble(), 7.5);
    EXPECT_EQ(dialogtest::ablehnung(&tabelle), QString());
    // A typed value must keep the new bounds.
    EXPECT_TRUE(tippen("6").contains(QString::fromUtf8("höchstens 5")));
    EXPECT_DOUBLE_EQ(zelle().toDouble(), 7.5);
    EXPECT_EQ(tippen("-4"), "");
    EXPECT_DOUBLE_EQ(zelle().toDouble(), -4.0);
}

TEST_F(SpinBoxDelegateTest, WerteAusserhalbSindMarkiert)
{
    // A value that came into the cell beyond the bounds (read from a file)
    // shows as it is, in the fields' warning colour, and its tip names the
    // bound; within them, nothing of that.
    tabelle.horizontalHeader()->hide();
    tabelle.verticalHeader()->hide();
    tabelle.setColumnWidth(0, 200);
    tabelle.resize(220, 80);
    zeigen();
    // The current cell is drawn with a tint over its colour.
    tabelle.setCurrentIndex(QModelIndex());
    const QRect r = tabelle.visualRect(tabelle.model()->index(0, 0));
    const auto grund = [&] { return tabelle.viewport()->grab().toImage().pixelColor(r.left() + 3, r.top() + 3); };
    const auto tipp = [&] {
        QHelpEvent hilfe(QEvent::ToolTip, r.center(), tabelle.viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(tabelle.viewport(), &hilfe);
        const QString t = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return t;
    };
    setzeZelle(12000.0);
    EXPECT_EQ(tabelle.item(0, 0)->text(), "12000");
    EXPECT_EQ(grund(), QColor(FELD_WARNFARBE));
    EXPECT_EQ(tipp(), QString::fromUtf8("Nr außerhalb der Grenzen: höchstens 9999"));
    setzeZelle(0.0);
    EXPECT_EQ(tipp(), "Nr außerhalb der Grenzen: mindestens 1");
    // A tip of the cell's own comes first.
    tabelle.item(0, 0)->setToolTip("eigener Hinweis");
    EXPECT_EQ(tipp(), "eigener Hinweis\nNr außerhalb der Grenzen: mindestens 1");
    tabelle.item(0, 0)->setToolTip(QString());
    setzeZelle(40.0);
    EXPECT_NE(grund(), QColor(FELD_WARNFARBE));
}

TEST_F(SpinBoxDelegateTest, ZahlenStehenRechts)
{
    tabelle.horizontalHeader()->hide();
    tabelle.verticalHeader()->hide();
    tabelle.setColumnWidth(0, 200);
    tabelle.resize(220, 60);
    setzeZelle(8.0);
    QImage bild = tabelle.viewport()->grab().toImage();
    const QRect r = tabelle.visualRect(tabelle.model()->index(0, 0));
    const QRgb grund = bild.pixel(r.left() + 2, r.top() + 2);
    int links = r.right();
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x = r.left() + 1; x < r.right(); ++x)
            if (bild.pixel(x, y) != grund)
                links = std::min(links, x);
    EXPECT_GT(links, r.left() + r.width() / 2);
}

TEST(ComboBoxDelegate, ListenNachNummer)
{
    const QStringList richtung = {"x-Richtung", "y-Richtung"};
    const QStringList kled1 = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "--------------", "außergewöhnlich", "Erdbeben"};
    QStringList kled2 = kled1;
    kled2[5] = "kurz/sehr kurz";
    struct Fall {
        int liste;
        QStringList items;
    } faelle[] = {{0, richtung}, {1, kled1}, {2, kled2}, {3, richtung}, {7, {}}, {-1, {}}};
    QWidget eltern;
    for (const Fall &f : faelle) {
        ComboBoxDelegate d(nullptr, f.liste);
        std::unique_ptr<QWidget> e(d.createEditor(&eltern, QStyleOptionViewItem(), QModelIndex()));
        auto *box = qobject_cast<QComboBox *>(e.get());
        ASSERT_NE(box, nullptr);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, f.items) << f.liste;
        EXPECT_FALSE(box->hasFrame());
    }
}

TEST(ComboBoxDelegate, EditorUebernimmtDenZellentext)
{
    QStandardItemModel modell(1, 1);
    const QModelIndex idx = modell.index(0, 0);
    modell.setData(idx, "kurz/sehr kurz");
    QWidget eltern;
    ComboBoxDelegate liste1(nullptr, 1), liste2(nullptr, 2);
    std::unique_ptr<QWidget> e1(liste1.createEditor(&eltern, QStyleOptionViewItem(), idx));
    std::unique_ptr<QWidget> e2(liste2.createEditor(&eltern, QStyleOptionViewItem(), idx));
    liste1.setEditorData(e1.get(), idx);
    liste2.setEditorData(e2.get(), idx);
    EXPECT_EQ(static_cast<QComboBox *>(e1.get())->currentIndex(), -1);
    EXPECT_EQ(static_cast<QComboBox *>(e2.get())->currentIndex(), 5);

    // Nothing chosen leaves the cell as it was.
    liste1.setModelData(e1.get(), &modell, idx);
    EXPECT_EQ(modell.data(idx).toString(), "kurz/sehr kurz");
    static_cast<QComboBox *>(e1.get())->setCurrentIndex(1);
    liste1.setModelData(e1.get(), &modell, idx);
    EXPECT_EQ(modell.data(idx).toString(), "lang");

    // An editor of another kind is served as the base class would.
    QLineEdit zeile(&eltern);
    liste1.setEditorData(&zeile, idx);
    EXPECT_EQ(zeile.text(), "lang");
}

TEST(ComboBoxDelegate, AuswahlLandetSofortInDerZelle)
{
    QTableWidget tabelle(1, 1);
    auto *d = new ComboBoxDelegate(&tabelle, 0);
    tabelle.setItemDelegateForColumn(0, d);
    tabelle.setItem(0, 0, new QTableWidgetItem("x-Richtung"));
    tabelle.show();
    QList<QWidget *> commit;
    QObject::connect(d, &QAbstractItemDelegate::commitData, [&](QWidget *w) { commit << w; });
    tabelle.openPersistentEditor(tabelle.item(0, 0));
    auto *box = tabelle.viewport()->findChild<QComboBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), "x-Richtung");
    box->setCurrentIndex(1);
    emit box->activated(1);
    ASSERT_EQ(commit.count(), 1);
    EXPECT_EQ(commit.at(0), box);
    EXPECT_EQ(tabelle.item(0, 0)->text(), "y-Richtung");
    // It covers the cell, wider where the column is too narrow for its items.
    EXPECT_TRUE(box->geometry().contains(tabelle.visualRect(tabelle.model()->index(0, 0))));
    EXPECT_EQ(box->width(), std::max(tabelle.columnWidth(0), box->sizeHint().width()));

    d->emitCommitData(); // no sender: no widget, no crash
    ASSERT_EQ(commit.count(), 2);
    EXPECT_EQ(commit.at(1), nullptr);
    tabelle.closePersistentEditor(tabelle.item(0, 0));
}

TEST(MausradSperre, RadOhneFokusBlaettertDieSeite)
{
    // A page taller than its window with a decimal field, a whole-number
    // field and a list on it; the focus is in a text field above them.
    QScrollArea seite;
    seite.resize(240, 150);
    QWidget *inhalt = new QWidget;
    QVBoxLayout *reihe = new QVBoxLayout(inhalt);
    QLineEdit *text = new QLineEdit;
    VELKSpinBox *breite = new VELKSpinBox(nullptr);
    breite->setLocale(QLocale::c());
    breite->setRange(0.5, 99);
    breite->setValue(15);
    QSpinBox *hoehe = new QSpinBox;
    hoehe->setRange(10, 999);
    hoehe->setValue(80);
    QComboBox *liste = new QComboBox;
    liste->addItems({"ständig", "lang", "mittel"});
    liste->setCurrentIndex(1);
    for (QWidget *w : std::initializer_list<QWidget *>{text, breite, hoehe, liste})
        reihe->addWidget(w);
    reihe->addSpacing(800);
    seite.setWidget(inhalt);
    // The decimal field brings its own.
    MausradSperre::an(hoehe);
    MausradSperre::an(liste);
    seite.show();
    QApplication::setActiveWindow(&seite);
    text->setFocus();
    QScrollBar *leiste = seite.verticalScrollBar();
    const auto werte = [&] { return QStringList{breite->text(), hoehe->text(), liste->currentText()}; };
    const QStringList vorher = werte();

    // Over a field without the focus the wheel scrolls the page and leaves
    // the field as it is, without giving it the focus.
    for (QWidget *feld : std::initializer_list<QWidget *>{breite, hoehe, liste}) {
        leiste->setValue(0);
        dialogtest::rad_drehen(feld, -1);
        EXPECT_GT(leiste->value(), 0) << feld->metaObject()->className();
        EXPECT_EQ(werte(), vorher) << feld->metaObject()->className();
        EXPECT_TRUE(text->hasFocus()) << feld->metaObject()->className();
        EXPECT_EQ(feld->focusPolicy(), Qt::StrongFocus);
    }

    // With the focus the wheel steps the field, and the page stays.
    leiste->setValue(0);
    breite->setFocus();
    dialogtest::rad_drehen(breite, 1);
    EXPECT_DOUBLE_EQ(breite->value(), 16);
    EXPECT_EQ(leiste->value(), 0);
    liste->setFocus();
    dialogtest::rad_drehen(liste, -1);
    EXPECT_EQ(liste->currentIndex(), 2);

    // Ctrl+PageDown, a change of page elsewhere, steps nothing; PageDown
    // alone steps a number by ten.
    breite->setFocus();
    QTest::keyClick(breite, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(breite->value(), 16);
    QTest::keyClick(breite, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(breite->value(), 6);
    hoehe->setFocus();
    QTest::keyClick(hoehe, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(hoehe->value(), 80);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(liste->currentIndex(), 2);
}
