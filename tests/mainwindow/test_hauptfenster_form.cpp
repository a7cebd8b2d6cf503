// The main window's form on a plain window: object names, texts, ranges,
// states, the tool bar and the form's own connections; a picture of each page.
#include "ui_mainwindow.h"

#include "dialogs/seitenrolle.h"
#include "screenshot.h"

#include <QApplication>
#include <QImage>
#include <QSplitter>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextDocument>
#include <QStatusBar>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The widget of the form by name and class; one that is missing (or of
// another class) fails the test that asks for it, never passes unseen.
template <class T = QWidget>
T *feld(QWidget &fenster, const char *name)
{
    // findChild searches every descendant for this object name and returns null if the one it
    // finds is not a T, so a widget of the wrong class fails just like an absent one. ADD_FAILURE
    // records the failure without stopping the test, so each caller must still check for null.
    T *x = fenster.findChild<T *>(name);
    if (!x)
        ADD_FAILURE() << "kein Feld " << name << " der Klasse " << T::staticMetaObject.className();
    return x;
}

// Each test gets a new window with the form built on it. The test body sees the form as setupUi
// leaves it, and the fixture is destroyed afterwards, so anything a test checks or toggles does
// not carry over into the next test.
class Formular : public ::testing::Test {
protected:
    // The window is declared before ui, so it exists when SetUp hands it to setupUi. Every widget
    // the form creates becomes a child of it.
    QMainWindow fenster;
    Ui_MainWindow ui;

    // Runs before each TEST_F body, so every ui pointer and every name lookup is valid inside the
    // tests.
    void SetUp() override { ui.setupUi(&fenster); }

    template <class T = QWidget>
    T *w(const char *name)
    {
        // The same lookup as feld, on the fixture's window. It keeps the failure on a missing or
        // wrongly classed widget.
        return feld<T>(fenster, name);
    }
};

// Builds its own window and form, so the whole lookup can be passed as one statement to
// EXPECT_NONFATAL_FAILURE from a plain TEST without the fixture.
template <class T>
void suche_im_formular(const char *name)
{
    QMainWindow fenster;
    Ui_MainWindow ui;
    ui.setupUi(&fenster);
    // The result is dropped: only the failure that feld may record matters here.
    feld<T>(fenster, name);
}

// Text of a widget: a group box's title, else its "text" property.
QString text(QObject *o)
{
    // A group box has no "text" property, so its title is what the tables below compare.
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    // For a widget without a "text" property the QVariant is invalid and toString gives an empty
    // string, so such a widget matches an expected "".
    return o->property("text").toString();
}

QString tipp(const char *html)
{
    // The expected HTML tips below are UTF-8 literals, and this turns them into QStrings before
    // the comparison.
    return QString::fromUtf8(html);
}

} // namespace

TEST(FormularSuche, FehlendesFeldFaellt)
{
    // EXPECT_NONFATAL_FAILURE passes only if the statement records exactly one nonfatal failure
    // whose message contains the given text. A lookup that wrongly succeeded would make this line
    // fail.
    EXPECT_NONFATAL_FAILURE(suche_im_formular<QWidget>("ed_gibt_es_nicht"), "kein Feld ed_gibt_es_nicht");
    // there, but a spin box
    EXPECT_NONFATAL_FAILURE(suche_im_formular<QComboBox>("ed_Tafel_b"),
                            "kein Feld ed_Tafel_b der Klasse QComboBox");
    // With the default class QWidget any widget of that name matches, so the same name that failed
    // as a QComboBox passes here.
    suche_im_formular<QWidget>("ed_Tafel_b"); // found: no failure
}

TEST_F(Formular, FensterWerkzeugleisteUndAktionen)
{
    // The window's object name and title are checked exactly.
    EXPECT_EQ(fenster.objectName(), "MainWindow");
    EXPECT_EQ(fenster.windowTitle(), "7K-TARV Deckentafel");
    // The form creates neither a menu bar nor a status bar, so both lookups must find nothing.
    EXPECT_EQ(fenster.findChild<QMenuBar *>(), nullptr);
    EXPECT_EQ(fenster.findChild<QStatusBar *>(), nullptr);
    // The central widget must be the one the form names, so its pages sit inside that widget.
    EXPECT_EQ(fenster.centralWidget(), ui.centralwidget);
    // contains is case sensitive, so each colour must appear in the style sheet with the same
    // spelling as listed, including the mixed case in "#F1F4dF".
    for (const char *farbe : {"#D0D0D0", "#F1F4dF", "#D8D8D8"})
        EXPECT_TRUE(fenster.styleSheet().contains(farbe)) << farbe;

    // Named from right to left: the tool bar runs right-to-left.
    QStringList reihe;
    // actions() keeps the order in which the actions were added. A separator has no useful name,
    // so it is recorded as "|" to fix its place in the row.
    for (QAction *a : ui.toolBar->actions())
        reihe << (a->isSeparator() ? QString("|") : a->objectName());
    EXPECT_EQ(reihe, QStringList({"actionEnde", "actionHilfe", "actionDaten_sichern", "actionDrucken",
                                  "actionDruckvorschau", "|", "actionNationalerAnhang"}));
    EXPECT_EQ(ui.toolBar->windowTitle(), "toolBar");
    EXPECT_EQ(ui.toolBar->layoutDirection(), Qt::RightToLeft);
    // This is the same 42 by 37 size that the icon pixmaps below are drawn at.
    EXPECT_EQ(ui.toolBar->iconSize(), QSize(42, 37));
    EXPECT_TRUE(ui.toolBar->isMovable());
    EXPECT_TRUE(ui.toolBar->isFloatable());
    EXPECT_EQ(ui.toolBar->allowedAreas(), Qt::AllToolBarAreas);
    // The tool bar can be moved anywhere, but the form starts it at the top.
    EXPECT_EQ(fenster.toolBarArea(ui.toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(ui.toolBar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // One row per action: its text and its tip, compared exactly. Most actions have a tip that
    // equals their text.
    const struct {
        QAction *a;
        const char *text, *tipp;
    } aktionen[] = {
        {ui.actionNationalerAnhang, "Nationaler Anhang", "nationaler Anhang zum EC"},
        {ui.actionDruckvorschau, "Druckvorschau", "Druckvorschau"},
        {ui.actionDrucken, "Drucken", "Drucken"},
        {ui.actionDaten_sichern, "Daten sichern", "Daten sichern"}, // no tip of its own
        {ui.actionHilfe, "Hilfe", "Hilfe"},
        {ui.actionEnde, "Ende", "Ende"},
    };
    for (const auto &a : aktionen) {
        EXPECT_EQ(a.a->text(), a.text);
        EXPECT_EQ(a.a->toolTip(), a.tipp);
        // None of the six actions has a keyboard shortcut set in the form.
        EXPECT_TRUE(a.a->shortcut().isEmpty());
        // A normal and a distinct hovered image.
        const QImage normal = a.a->icon().pixmap(42, 37, QIcon::Normal).toImage();
        // Active is the mode the icon is drawn in on hover. An image equal to the Normal one would
        // mean the button does not change under the mouse.
        const QImage aktiv = a.a->icon().pixmap(42, 37, QIcon::Active).toImage();
        // Checking for a null image first keeps the inequality on the next line from passing
        // against an icon that failed to load.
        EXPECT_FALSE(normal.isNull()) << a.text;
        EXPECT_NE(normal, aktiv) << a.text;
    }
    const QIcon nad = ui.actionNationalerAnhang->icon();
    // The On state of this action's icon draws the same image as its plain Normal state, so
    // checking the action does not change its look.
    EXPECT_EQ(nad.pixmap(42, 37, QIcon::Normal, QIcon::On).toImage(), nad.pixmap(42, 37, QIcon::Normal).toImage());
    // Selected draws the same image as the hovered (Active) one.
    EXPECT_EQ(nad.pixmap(42, 37, QIcon::Selected).toImage(), nad.pixmap(42, 37, QIcon::Active).toImage());
}

TEST_F(Formular, SeitenDerReiterleiste)
{
    QTabWidget *t = ui.tabWidget;
    // The first page is the one shown when the window opens.
    EXPECT_EQ(t->currentIndex(), 0);
    EXPECT_EQ(t->iconSize(), QSize(70, 39));
    EXPECT_EQ(t->tabPosition(), QTabWidget::North);
    EXPECT_EQ(t->tabShape(), QTabWidget::Rounded);
    EXPECT_EQ(t->elideMode(), Qt::ElideRight);
    EXPECT_TRUE(t->usesScrollButtons());
    EXPECT_FALSE(t->documentMode());
    EXPECT_TRUE(t->isMovable());
    // The pane's look comes from the tab widget's own style sheet.
    EXPECT_TRUE(t->styleSheet().contains("QTabWidget::pane"));
    const struct {
        const char *seite, *tipp;
    } seiten[] = {
        {"tab1", "Wände eingeben"}, {"tab2", "Rippen und Gurte"}, {"tab3", "Beplankung oben"},
        {"tab6", ""},               {"tab7", ""},                 {"tab8", ""},
    };
    // ASSERT stops the test here, so the loop never reads past the six rows or calls widget(i) on
    // a missing page.
    ASSERT_EQ(t->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t->widget(i)->objectName(), seiten[i].seite);
        // The tabs show only their icons, so the text is empty and the tip is the page's only
        // label.
        EXPECT_TRUE(t->tabText(i).isEmpty());
        EXPECT_FALSE(t->tabIcon(i).isNull()) << i;
        // Tips may be HTML. The QTextDocument strips the markup so only the visible text is
        // compared. An empty tip gives an empty plain text, which matches the three pages listed
        // with "".
        QTextDocument d;
        d.setHtml(t->tabToolTip(i));
        EXPECT_EQ(d.toPlainText(), QString::fromUtf8(seiten[i].tipp)) << i;
    }
    // The third page's tip, "Beplankung oben", is stored as rich text rather than plain text.
    EXPECT_TRUE(t->tabToolTip(2).startsWith("<html>"));
}

TEST_F(Formular, TexteUndTipps)
{
    // The text column uses nullptr to mean "not checked", for spin boxes, combo boxes and plain
    // widgets. An empty string instead requires an empty text, as on the icon-only push buttons.
    const struct {
        const char *name, *klasse, *text, *tipp;
    } felder[] = {
        // walls
        {"btnNewWand", "QPushButton", "", "Neue Wand"},
        {"btnNewWandSelection", "QPushButton", "", "Ausgewählte \nWände kopieren"},
        {"btnDelWand", "QPushButton", "", "Wand löschen"},
        {"btnDelWandSelection", "QPushButton", "", "Ausgewählte \nWände löschen"},
        {"lblBreite", "QLabel", "Tafelbreite [m]", ""},
        {"lblHoehe", "QLabel", "Tafelhöhe [m]", ""},
        {"ed_Tafel_b", "VELKSpinBox", nullptr, "Breite der Tafel"},
        {"ed_Tafel_h", "VELKSpinBox", nullptr, "Höhe der Tafel"},
        {"btnImageFitWand", "QPushButton", "", "Bliegröße anpassen"},
        {"btnImageZoomInWand", "QPushButton", "", ""},
        // ribs
        {"groupBox_90", "QGroupBox", "Geometrie", ""},
        {"ed_Rippen_ar", "VELKSpinBox", nullptr, "Achsabstand der Rippen"},
        {"rb_RippenX", "QRadioButton", "in x-Richtung ausrichten", ""},
        {"rb_RippenY", "QRadioButton", "in y-Richtung ausrichten", ""},
        {"groupBox_2", "QGroupBox", "Material", ""},
        {"groupBox_6", "QGroupBox", "Nutzungsklasse", ""},
        {"rb_Rippen_NKL1", "QRadioButton", "NKL 1", ""},
        {"rb_Rippen_NKL3", "QRadioButton", "NKL 3", ""},
        {"groupBox_3", "QGroupBox", "Holzart", ""},
        {"rb_holzart_NH", "QRadioButton", "Nadelholz", ""},
        {"rb_holzart_LH", "QRadioButton", "Laubholz", ""},
        {"rb_holzart_BSH_DIN", "QRadioButton", "Brettschichtholz DIN", ""},
        {"rb_holzart_BSH_EC", "QRadioButton", "Brettschichtholz EC", ""},
        {"cb_holzguete", "QComboBox", nullptr, ""},
        {"groupBox_13", "QGroupBox", "Querschnittsabmessungen", ""},
        {"label_3", "QLabel", "Randrippen b x h [mm]", ""},
        {"label_4", "QLabel", "Innenrippen b x h [mm]", ""},
        {"label", "QLabel", " x ", ""},
        {"label_5", "QLabel", " x ", ""},
        // sheathing
        {"gb_bplo", "QGroupBox", "Beplankung oben aktivieren", ""},
        {"gb_bplu", "QGroupBox", "Beplankung unten aktivieren", ""},
        {"groupBox_10", "QGroupBox", "Nutzungsklasse", ""},
        {"groupBox_15", "QGroupBox", "Nutzungsklasse", ""},
        {"groupBox_11", "QGroupBox", "Holzwerkstoff", ""},
        {"groupBox_18", "QGroupBox", "Holzwerkstoff", ""},
        {"rb_bplo_OSB", "QRadioButton", "OSB", ""},
        {"rb_bplu_Faserplatte", "QRadioButton", "Faserplatte", ""},
        {"rb_bplo_Gipskarton", "QRadioButton", "Gipskarton", ""},
        {"rb_bplu_Fermacell", "QRadioButton", "Fermacell", ""},
        {"rb_bplo_Sperrholz", "QRadioButton", "Sperrholz", ""},
        {"rb_bplu_KertoS", "QRadioButton", "Kerto-S", ""},
        {"rb_bplo_Spanplatte", "QRadioButton", "Spanplatte", ""},
        {"rb_bplu_KertoQ", "QRadioButton", "Kerto-Q", ""},
        {"rb_bplo_Frei", "QRadioButton", "Freies Material", ""},
        {"rb_bplu_Frei", "QRadioButton", "Freies Material", ""},
        {"pb_matfrei_o", "QPushButton", "Materialparameter", ""},
        {"pb_matfrei_u", "QPushButton", "Materialparameter", ""},
        {"cb_bplo", "QComboBox", nullptr, ""},
        {"cb_bplu", "QComboBox", nullptr, ""},
        {"pb_vmo", "QPushButton", "Verbindungsmittel", ""},
        {"pb_vmu", "QPushButton", "Verbindungsmittel", ""},
        {"groupBox", "QGroupBox", "Einzelplatte", ""},
        {"groupBox_8", "QGroupBox", "Einzelplatte", ""},
        {"label_7", "QLabel", "Breite [m]", ""},
        {"label_20", "QLabel", "Höhe [m]", ""},
        {"label_9", "QLabel", "Dicke t  [mm]", ""},
        {"label_21", "QLabel", "Dicke t  [mm]", ""},
        {"rb_bplo_X", "QRadioButton", "in x-Richtung ausrichten", ""},
        {"rb_bplu_Y", "QRadioButton", "in y-Richtung ausrichten", ""},
        {"label_16", "QLabel", "unten", ""},
        {"label_10", "QLabel", "oben", ""},
        // loads
        {"btnNewLast", "QPushButton", "", "Neue Last"},
        {"btnNewLastSelection", "QPushButton", "", "Ausgewählte\nLasten kopieren"},
        {"btnDelLast", "QPushButton", "", "Last löschen"},
        {"btnDelLastSelection", "QPushButton", "", "Ausgewählte\nLasten löschen"},
        // options
        {"gb_nachweis", "QGroupBox", "Nachweiseinstellungen", ""},
        {"groupBox_4", "QGroupBox", "Wirksame Tafelhöhen", "wirksame Tafelhöhen für die Berechnung der Schnittkräfte"},
        {"label_6", "QLabel", "in x-Richtung", ""},
        {"label_11", "QLabel", "[m]", ""},
        {"cb_beff_auto", "QCheckBox", "wie Tafelhöhe", ""},
        {"label_13", "QLabel", "in y-Richtung", ""},
        {"ed_heff", "VELKSpinBox", nullptr, "Rechnerische effektive Höhe für die \nErmittlung der Scheibenbeanspruchung"},
        {"cb_heff_auto", "QCheckBox", "wie Tafelbreite", ""},
        {"groupBox_9", "QGroupBox", "Berechnungsmodell zur Aufteilung der Wandlasten",
         "Die Aufteilung der Wandkräfte kann nach verschiedenen Verfahren berechnet werden"},
        {"rb_einfeldtraeger", "QRadioButton", "Einfeldträger (vereinfachtes Verfahren)", ""},
        {"rb_wandlaengen_ohne", "QRadioButton", "Wandlängen ohne geometrische Exzentrizität", ""},
        {"rb_wandlaengen_mit", "QRadioButton", "Wandlängen mit geometrischer Exzentrizität", ""},
        {"rb_mive_mit", "QRadioButton",
         "Wandsteifigkeiten aus 7K-MIVE mit geometrischer Exzentrizität (genauestes Verfahren)", ""},
        {"groupBox_7", "QGroupBox", "Nachweisoptionen Deckenscheibe", "Optionen für die Nachweisführung"},
        {"cb_frei_plattenraender", "QCheckBox",
         "Bedingungen gemäß NCI zu 9.2.3.2, (NA.9) für freie Plattenränder einhalten", ""},
        {"cb_Durchbiegung", "QCheckBox",
         "Bedingungen gemäß NCI zu 9.2.3.2, (NA.12) zum Verzicht auf Durchbiegungsnachweis einhalten", ""},
        {"cb_vm20_EC5_9_2_3_1", "QCheckBox",
         "Erhöhung der Verbindungsmitteltragfähigkeit um 20% gemäß EC5, 9.2.3.1 (2)", ""},
        {"cb_plattenraender_schubsteif", "QCheckBox", "Alle Plattenränder allseitig schubsteif verbunden", ""},
        {"cb_knickgurt", "QCheckBox", "Knicksicherheitsnachweis für Gurte", ""},
        {"wd_knick_gurte", "QWidget", nullptr, ""},
        {"label_23", "QLabel", "Knicklänge", ""},
        {"label_26", "QLabel", "[m]", ""},
        {"cb_knickrandrippe", "QCheckBox", "Knicksicherheitsnachweis für Randrippen", ""},
        {"wd_knick_randrippe", "QWidget", nullptr, ""},
        {"label_27", "QLabel", "Knicklänge", ""},
        {"label_28", "QLabel", "[m]", ""},
        {"rb_scheibe_vereinfacht", "QRadioButton", "vereinfachter Spannungsnachweis für Scheibenbeanspruchung", ""},
        {"rb_scheibe_kombiniert", "QRadioButton", "kombinierter Spannungsnachweis für Scheibenbeanspruchung", ""},
        {"gb_Nachweis_bpl_biegung", "QGroupBox", "Nachweis der Biege- und Schubbeanspruchung der oberen Beplankung",
         "Optional kann die Plattenbeanschrung der oberen Beplankung ermittelt werden"},
        {"cb_g_Beplankung_auto", "QCheckBox", "Eigengewicht der Beplankung automatisch ermitteln", ""},
        {"label_14", "QLabel", "Ständige Flächenlast g", ""},
        {"label_18", "QLabel", "[kN/m²]", ""},
        {"label_15", "QLabel", "Veränderliche Flächenlast q", ""},
        {"label_22", "QLabel", "[kN/m²]", ""},
        {"label_17", "QLabel", "Lastkategorie", ""},
        {"cb_kategorie_q", "QComboBox", nullptr, ""},
        {"groupBox_14", "QGroupBox", "Druckeinstellungen", ""},
        {"groupBox_16", "QGroupBox", "Grafiken", ""},
        {"label_24", "QLabel", "Breite [cm]", ""},
        {"label_25", "QLabel", "Höhe [cm]", ""},
        {"cb_waende", "QCheckBox", "Wände", ""},
        {"cb_anpassen_waende", "QCheckBox", "Maßstab optimal", ""},
        {"cb_beplankung", "QCheckBox", "Prinzipskizze Beplankung", ""},
        {"cb_print_ausfuehrlich", "QCheckBox", "Druckprotokoll ausführlich", ""},
        {"groupBox_17", "QGroupBox", "Bildschirmeinstellungen", ""},
        {"pb_bildschirmfont", "QPushButton", "Textfont", ""},
        {"pb_tabellenfont", "QPushButton", "Tabellenfont", ""},
        {"pb_font_default", "QPushButton", "Standardfonts wiederherstellen", ""},
        // results
        {"sc_ergebnis", "QScrollArea", nullptr, ""},
        {"lbl_error", "QLabel", "", ""},
    };
    for (const auto &f : felder) {
        // The lookup here is by name only, so the class is checked separately on the next lines
        // and named in the message.
        QWidget *x = w(f.name);
        if (!x)
            continue; // the lookup has failed the test
        // className gives the most derived class the meta-object system knows for the widget. A
        // plain QDoubleSpinBox in place of a VELKSpinBox would therefore fail.
        EXPECT_STREQ(x->metaObject()->className(), f.klasse) << f.name;
        if (f.text) {
            EXPECT_EQ(text(x), QString::fromUtf8(f.text)) << f.name;
        }
        // Tips are compared exactly, including line breaks and the space before "\n" in
        // "Ausgewählte \nWände". An empty expected tip requires the widget to have none.
        EXPECT_EQ(x->toolTip(), QString::fromUtf8(f.tipp)) << f.name;
    }

    // Rich tool tips: the MIVE lock boxes, the effective-height fields and the rib spacing label.
    const QString sperre = tipp("<html><head/><body><p>Aus <span style=\" font-style:italic;\">7K-MIVE</span> "
                                "importierte</p><p>%1 editierbar machen</p></body></html>");
    EXPECT_EQ(ui.cb_mive_wand_lock->toolTip(), sperre.arg("Wanddaten"));
    EXPECT_EQ(ui.cb_mive_last_lock->toolTip(), sperre.arg("Lastdaten"));
    // The lock boxes have no text; their look comes from the images named in their style sheets.
    EXPECT_TRUE(ui.cb_mive_wand_lock->text().isEmpty());
    const QString beff = tipp("<html><head/><body><p>Rechnerische effektive Höhe für die </p>"
                              "<p>Ermittlung der Scheibenbeanspruchung</p></body></html>");
    // The field for the effective height in x and both buckling-length fields share this exact
    // rich tip. The field for y has a plain one, listed in the table above.
    for (QWidget *x : {static_cast<QWidget *>(ui.ed_beff), static_cast<QWidget *>(ui.ed_gurt_knicklaenge),
                       static_cast<QWidget *>(ui.ed_randrippe_knicklaenge)})
        EXPECT_EQ(x->toolTip(), beff) << x->objectName().toStdString();
    // label_2 holds rich text. The plain text is checked here, and the raw HTML on the next line,
    // where the "r" of "ar" is set in a small span.
    QTextDocument d;
    d.setHtml(ui.label_2->text());
    EXPECT_EQ(d.toPlainText(), "Rippenabstand ar [m]");
    EXPECT_TRUE(ui.label_2->text().contains("font-size:6pt;\">r</span>"));
    // Font sizes are in points as the form sets them: 8 for the reset button, 12 for the centred
    // error label.
    EXPECT_EQ(ui.pb_font_default->font().pointSize(), 8);
    EXPECT_EQ(ui.lbl_error->font().pointSize(), 12);
    EXPECT_EQ(ui.lbl_error->alignment(), Qt::AlignCenter);

    // Each label names the field beside it.
    const std::pair<QLabel *, QWidget *> paare[] = {
        {ui.lblBreite, ui.ed_Tafel_b}, {ui.lblHoehe, ui.ed_Tafel_h}, {ui.label_7, ui.ed_bplo_b},
        {ui.label_8, ui.ed_bplo_h},    {ui.label_9, ui.ed_bplo_t},   {ui.label_19, ui.ed_bplu_b},
        {ui.label_20, ui.ed_bplu_h},   {ui.label_21, ui.ed_bplu_t},
    };
    // buddy links each label to the field its mnemonic focuses. Each pair here is a label and the
    // field beside it.
    for (const auto &p : paare)
        EXPECT_EQ(p.first->buddy(), p.second) << p.first->objectName().toStdString();
}

TEST_F(Formular, ZahlenfelderUndBereiche)
{
    // One row per decimal field: decimals shown, minimum, maximum and single step.
    const struct {
        const char *name;
        int stellen;
        double min, max, schritt;
    } felder[] = {
        {"ed_Tafel_b", 3, 0.5, 99.0, 1},       {"ed_Tafel_h", 3, 0.5, 99.0, 1},
        {"ed_Rippen_ar", 3, 0.2, 99.99, 0.1},  {"ed_bplo_b", 3, 0.1, 99.99, 1},
        {"ed_bplo_h", 3, 0.1, 99.99, 1},       {"ed_bplo_t", 2, 1.0, 99.99, 1},
        {"ed_bplu_b", 3, 0.1, 99.99, 1},       {"ed_bplu_h", 3, 0.1, 99.99, 1},
        {"ed_bplu_t", 2, 1.0, 99.99, 1},       {"ed_beff", 3, 0.1, 99.99, 1},
        {"ed_heff", 3, 0.1, 99.99, 1},         {"ed_gurt_knicklaenge", 3, 0.1, 99.99, 1},
        {"ed_randrippe_knicklaenge", 3, 0.1, 99.99, 1},
        {"ed_bpl_g", 3, 0.0, 99.99, 1},        {"ed_bpl_q", 3, 0.0, 99.99, 1},
        // The print sizes keep the plain defaults of a decimal field.
        {"dsb_waende_b", 2, 0, 99.99, 1},      {"dsb_waende_h", 2, 0, 99.99, 1},
        {"dsb_beplankung_b", 2, 0, 99.99, 1},  {"dsb_beplankung_h", 2, 0, 99.99, 1},
    };
    for (const auto &f : felder) {
        // Asking for VELKSpinBox makes a field of any other class fail the lookup, and the message
        // then names that class.
        auto *x = w<VELKSpinBox>(f.name);
        if (!x)
            continue; // the lookup has failed the test
        EXPECT_EQ(x->decimals(), f.stellen) << f.name;
        EXPECT_DOUBLE_EQ(x->minimum(), f.min) << f.name;
        EXPECT_DOUBLE_EQ(x->maximum(), f.max) << f.name;
        EXPECT_DOUBLE_EQ(x->singleStep(), f.schritt) << f.name;
        // The C locale makes the field show and read a decimal point regardless of the system's
        // language.
        EXPECT_EQ(x->locale().language(), QLocale::C) << f.name;
        EXPECT_TRUE(x->prefix().isEmpty() && x->suffix().isEmpty()) << f.name;
        // A point whatever the field's text was typed with.
        x->setValue(x->minimum() + 1.25);
        EXPECT_TRUE(x->text().contains('.')) << f.name;
    }
    // The count must equal the 19 rows of the table, so a VELKSpinBox added to the form fails here
    // until it gets a row of its own.
    EXPECT_EQ(fenster.findChildren<VELKSpinBox *>().size(), int(std::size(felder)));
    EXPECT_EQ(ui.ed_Tafel_b->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    EXPECT_EQ(ui.ed_Tafel_b->layoutDirection(), Qt::LeftToRight);

    // These four integer fields hold rib cross sections in millimetres: 10 to 999, in steps of 10.
    for (QSpinBox *x : {ui.ed_RandRippen_b, ui.ed_RandRippen_h, ui.ed_InnenRippen_b, ui.ed_InnenRippen_h}) {
        EXPECT_EQ(x->minimum(), 10);
        EXPECT_EQ(x->maximum(), 999);
        EXPECT_EQ(x->singleStep(), 10);
        EXPECT_EQ(x->locale().language(), QLocale::C);
    }
    // Exactly these four QSpinBox widgets exist in the form.
    EXPECT_EQ(fenster.findChildren<QSpinBox *>().size(), 4);
    // The slider runs from 0 to 255 and lies horizontally.
    EXPECT_EQ(ui.sl_plotRippen->minimum(), 0);
    EXPECT_EQ(ui.sl_plotRippen->maximum(), 255);
    EXPECT_EQ(ui.sl_plotRippen->orientation(), Qt::Horizontal);
}

TEST_F(Formular, TabellenKnoepfeUndZustaende)
{
    // Only the two wall-selection buttons start disabled. Every other table button starts enabled.
    EXPECT_FALSE(ui.btnNewWandSelection->isEnabled());
    EXPECT_FALSE(ui.btnDelWandSelection->isEnabled());
    for (QPushButton *b : {ui.btnNewWand, ui.btnDelWand, ui.btnNewLast, ui.btnNewLastSelection, ui.btnDelLast,
                           ui.btnDelLastSelection})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Both lock boxes start checked. Each style sheet must at least name the image checked for it:
    // the closed lock for walls, the open lock for loads.
    EXPECT_TRUE(ui.cb_mive_wand_lock->isChecked());
    EXPECT_TRUE(ui.cb_mive_last_lock->isChecked());
    EXPECT_TRUE(ui.cb_mive_wand_lock->styleSheet().contains(":/tab/images/lock_close.ico"));
    EXPECT_TRUE(ui.cb_mive_last_lock->styleSheet().contains(":/tab/images/lock_open.ico"));
    EXPECT_FALSE(ui.cb_anpassen_waende->isTristate());
    EXPECT_TRUE(ui.gb_bplo->isCheckable());
    EXPECT_TRUE(ui.gb_bplu->isCheckable());
    EXPECT_TRUE(ui.gb_Nachweis_bpl_biegung->isCheckable());

    // One row per image button: the resource its icon should come from and the icon size set on
    // it. The sizes differ from button to button.
    const struct {
        QPushButton *b;
        const char *bild;
        QSize groesse;
    } bildknoepfe[] = {
        {ui.btnNewWand, ":/button/images/wand_new_mo.ico", {45, 45}},
        {ui.btnNewWandSelection, ":/button/images/wande_new_no.ico", {64, 45}},
        {ui.btnDelWand, ":/button/images/wand_del_no.ico", {48, 45}},
        {ui.btnDelWandSelection, ":/button/images/wande_del_no.ico", {53, 45}},
        {ui.btnNewLast, ":/button/images/last_new_no.ico", {46, 45}},
        {ui.btnNewLastSelection, ":/button/images/lasten_new_no.ico", {68, 49}},
        {ui.btnDelLast, ":/button/images/last_del_no.ico", {47, 49}},
        {ui.btnDelLastSelection, ":/button/images/lasten_del_no.ico", {55, 51}},
        {ui.btnImageFitWand, ":/tab/images/zoom_1_no.ico", {45, 45}},
        {ui.btnImageZoomInWand, ":/tab/images/zoom_+_no.ico", {45, 45}},
        {ui.btnImageZoomOutWand, ":/tab/images/zoom_-_no.ico", {45, 45}},
        {ui.btnImageFitRippen, ":/tab/images/zoom_1_no.ico", {45, 45}},
        {ui.btnImageZoomInRippen, ":/tab/images/zoom_+_no.ico", {45, 45}},
        {ui.btnImageZoomOutRippen, ":/tab/images/zoom_-_no.ico", {45, 45}},
        {ui.btnImageFitBeplankung, ":/tab/images/zoom_1_no.ico", {45, 45}},
        {ui.btnImageZoomInBeplankung, ":/tab/images/zoom_+_no.ico", {45, 45}},
        {ui.btnImageZoomOutBeplankung, ":/tab/images/zoom_-_no.ico", {45, 45}},
        {ui.btnImageLastT, ":/tab/images/zoom_1_no.ico", {45, 45}},
        {ui.btnImageZoomInLastT, ":/tab/images/zoom_+_no.ico", {45, 45}},
        {ui.btnImageZoomOutLastT, ":/tab/images/zoom_-_no.ico", {45, 45}},
    };
    for (const auto &k : bildknoepfe) {
        const std::string n = k.b->objectName().toStdString();
        EXPECT_TRUE(k.b->isFlat()) << n;
        EXPECT_TRUE(k.b->text().isEmpty()) << n;
        EXPECT_EQ(k.b->iconSize(), k.groesse) << n;
        EXPECT_FALSE(k.b->isDefault()) << n;
        // Each icon is drawn at the button's icon size and compared pixel by pixel with the
        // resource file drawn at the same size, so the button must show that file's image.
        EXPECT_EQ(k.b->icon().pixmap(k.groesse).toImage(), QIcon(k.bild).pixmap(k.groesse).toImage()) << n;
        // A missing resource gives a null icon, and two null images compare equal, so this check
        // keeps the comparison above from passing on nothing.
        EXPECT_FALSE(QIcon(k.bild).isNull()) << k.bild;
    }
    EXPECT_FALSE(ui.btnImageFitWand->isCheckable());
    EXPECT_FALSE(QIcon(":/tab/images/TRV131.ico").pixmap(32, 32).isNull());
    EXPECT_FALSE(QPixmap(":/tab/images/lock_open.ico").isNull());
    EXPECT_FALSE(QPixmap(":/tab/images/lock_close.ico").isNull());

    QTableWidget *tw = ui.tabelleWaende;
    EXPECT_EQ(tw->columnCount(), 5);
    EXPECT_EQ(tw->rowCount(), 0);
    // isVisibleTo asks whether the header would show once the window does, so it works on a window
    // that is never shown.
    EXPECT_FALSE(tw->horizontalHeader()->isVisibleTo(&fenster));
    EXPECT_FALSE(tw->verticalHeader()->isVisibleTo(&fenster));
    EXPECT_EQ(tw->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(tw->verticalHeader()->minimumSectionSize(), 10);
    EXPECT_EQ(tw->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(tw->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(tw->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(tw->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);

    QTableWidget *tl = ui.tabelleLastT;
    EXPECT_EQ(tl->columnCount(), 6);
    EXPECT_EQ(tl->rowCount(), 0);
    EXPECT_FALSE(tl->isCornerButtonEnabled());
    EXPECT_EQ(tl->textElideMode(), Qt::ElideRight);
    // The style sheet is compared as a whole string, spaces included.
    EXPECT_EQ(tl->styleSheet(), "QCheckBox {   background: white;}");
    EXPECT_EQ(tl->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_FALSE(tl->horizontalHeader()->cascadingSectionResizes());
    // Both tables allow editing by every trigger, alternate their row colours and select whole
    // rows, several at a time.
    for (QTableWidget *t : {tw, tl}) {
        EXPECT_EQ(t->editTriggers(), QAbstractItemView::AllEditTriggers);
        EXPECT_TRUE(t->alternatingRowColors());
        EXPECT_EQ(t->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    EXPECT_EQ(ui.splitter_2->handleWidth(), 5);
    // The wall view sizes itself to its contents the first time it is shown.
    EXPECT_EQ(ui.gv_waende->sizeAdjustPolicy(), QAbstractScrollArea::AdjustToContentsOnFirstShow);
    EXPECT_TRUE(ui.sc_ergebnis->widgetResizable());
    EXPECT_EQ(ui.sc_ergebnis->widget(), ui.scrollAreaWidgetContents_4);
    // At the start the results layout holds one item. The ASSERT keeps the next line from
    // dereferencing the null pointer that itemAtPosition would return on an empty layout.
    ASSERT_EQ(ui.gl_ergebnisse->count(), 1);
    EXPECT_NE(ui.gl_ergebnisse->itemAtPosition(0, 0)->spacerItem(), nullptr);

    // Flat unless the form says otherwise.
    for (QGroupBox *g : fenster.findChildren<QGroupBox *>()) {
        const bool nichtFlach = QStringList({"groupBox_5", "groupBox_6", "groupBox_3", "gb_nachweis", "groupBox_14",
                                             "groupBox_17"}).contains(g->objectName());
        EXPECT_EQ(g->isFlat(), !nichtFlach) << g->objectName().toStdString();
    }
}

// These connections come from the form itself, made in setupUi, so they work without any code of
// the main window.
TEST_F(Formular, EigeneVerbindungen)
{
    // The free material enables its parameter button and disables its grade list.
    for (auto seite : {std::make_tuple(ui.rb_bplo_Frei, ui.rb_bplo_OSB, ui.pb_matfrei_o, ui.cb_bplo),
                       std::make_tuple(ui.rb_bplu_Frei, ui.rb_bplu_OSB, ui.pb_matfrei_u, ui.cb_bplu)}) {
        auto [frei, osb, knopf, liste] = seite;
        // Checking the free-material button unchecks the other buttons in its group, and the
        // form's connections switch the two widgets. The order matters: the OSB button is checked
        // last, so the widgets end in their normal state for the next pass of the loop.
        frei->setChecked(true);
        EXPECT_TRUE(knopf->isEnabled());
        EXPECT_FALSE(liste->isEnabled());
        osb->setChecked(true);
        EXPECT_FALSE(knopf->isEnabled());
        EXPECT_TRUE(liste->isEnabled());
    }
    // Ticking an automatic effective height disables its field.
    for (auto paar : {std::make_pair(ui.cb_beff_auto, ui.ed_beff), std::make_pair(ui.cb_heff_auto, ui.ed_heff)}) {
        // Checking the box disables its field, and unchecking enables it again. Both directions
        // are tried, since the field starts enabled.
        paar.first->setChecked(true);
        EXPECT_FALSE(paar.second->isEnabled());
        paar.first->setChecked(false);
        EXPECT_TRUE(paar.second->isEnabled());
    }
    EXPECT_TRUE(ui.pb_matfrei_o->styleSheet().contains("min-width: 100px"));
    // The fastener buttons keep a minimum size and a raised look, unlike the flat image buttons.
    EXPECT_EQ(ui.pb_vmo->minimumSize(), QSize(82, 44));
    EXPECT_FALSE(ui.pb_vmo->isFlat());
}

TEST(FormularBild, JedeSeite)
{
    // Created first, so it stays alive for every screenshot the test takes.
    testutil::StandardSchrift schrift;
    QMainWindow fenster;
    Ui_MainWindow ui;
    ui.setupUi(&fenster);
    // The window must be shown so that its pages are laid out and painted before they are
    // captured.
    fenster.show();
    for (int i = 0; i < ui.tabWidget->count(); ++i) {
        ui.tabWidget->setCurrentIndex(i);
        // processEvents lets the page switch be laid out and painted before the window is
        // captured.
        QApplication::processEvents();
        // The file name carries the page index: "hauptfenster_seite0" for the first page, and so
        // on. A failed save fails the test but the loop goes on to the remaining pages.
        EXPECT_TRUE(testutil::saveScreenshot(&fenster, "hauptfenster_seite" + QString::number(i)));
    }
}

// Each page's content in a scroll area of its own, as the main window puts
// it there, in a window that holds every page whole: no pixel changes (the
// window's style sheet paints every scroll area and its content), and the
// content fills the page from its corner. (How a splitter shares its room
// out depends on the sizes it went through; both windows get the same.)
TEST(FormularBild, SeitenImRollbereichUnveraendert)
{
    testutil::StandardSchrift schrift;
    // Window 0 keeps the form as it is and serves as the reference. Window 1 gets its pages
    // wrapped in scroll areas. Both have the same size.
    QMainWindow fenster[2];
    Ui_MainWindow ui[2];
    for (int f = 0; f < 2; ++f) {
        ui[f].setupUi(&fenster[f]);
        fenster[f].resize(1600, 1000);
    }
    // Every page of window 1 except tab8 gets its content wrapped. tab8 stays as the form built
    // it, so the check against the page's scroll area further down does not apply to it.
    for (int i = 0; i < ui[1].tabWidget->count(); ++i)
        if (ui[1].tabWidget->widget(i) != ui[1].tab8)
            Seitenrolle::einrollen(ui[1].tabWidget->widget(i));
    // The pages are counted in window 0. Both windows are built from the same form, so they have
    // the same pages.
    for (int i = 0; i < ui[0].tabWidget->count(); ++i) {
        QImage bild[2];
        for (int f = 0; f < 2; ++f) {
            ui[f].tabWidget->setCurrentIndex(i);
            // Each window is shown alone for its capture and hidden again after it.
            fenster[f].show();
            QApplication::processEvents();
            // Each splitter of window 1 takes the sizes of the splitter with the same name in
            // window 0, so the images compare what is inside the pages rather than how the
            // splitters shared out their room. The lookup expects the name to exist in both
            // windows, which holds because both come from the same form.
            for (QSplitter *t : fenster[1].findChildren<QSplitter *>())
                t->setSizes(fenster[0].findChild<QSplitter *>(t->objectName())->sizes());
            QApplication::processEvents();
            // grab paints the whole window into a pixmap, whether or not it is covered on screen.
            bild[f] = fenster[f].grab().toImage();
            fenster[f].hide();
        }
        QWidget *seite = ui[1].tabWidget->widget(i);
        // The two images must match pixel for pixel. The page's name in the message tells which
        // page differed.
        EXPECT_EQ(bild[1], bild[0]) << seite->objectName().toStdString();
        // Only pages that received a Seitenrolle are checked further.
        if (auto *rolle = seite->findChild<Seitenrolle *>()) {
            // The scroll area is named after its page, for example "sc_tab1".
            EXPECT_EQ(rolle->objectName(), "sc_" + seite->objectName());
            // The content's position mapped into the page, together with the content's size, must
            // cover exactly the page's own rectangle: the content starts at the page's top-left
            // corner and fills it.
            EXPECT_EQ(QRect(rolle->widget()->mapTo(seite, QPoint(0, 0)), rolle->widget()->size()), seite->rect());
            EXPECT_FALSE(rolle->verticalScrollBar()->isVisible());
            EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
        }
    }
}
