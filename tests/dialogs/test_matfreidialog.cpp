// The user-defined material dialog: its form, the fields of the record of
// each side, the record text of the record store (version 2, fill bytes in
// the name, an empty name, version 1), and a material saved to the store,
// renamed, loaded into another side and deleted beside a record of another
// program; typed values refused beyond their limits (k_mod above 1.10), the
// Tab order of the blocks, and what OK and the store refuse.
#include "dialogs/matfreidialog.h"

#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/feldgrenzen.h"
#include "dialogs/qsx_datastoragemanager.h"
#include "model/tarv31_data.h"
#include "screenshot.h"
#include "testutil.h"
#include "tests/dialogs/eintippen.h"
#include "tests/dialogs/meldungen.h"

using testutil::readBytes;
using testutil::writeBytes;

namespace {

MATFREI_DATA beispiel()
{
    MATFREI_DATA m;
    Matfrei_Init(&m);
    m.typ = 4;
    Matfrei_SetName(&m, "OSB 3 Platte");
    const double E[4] = {3500, 1400, 3800, 3000}, G[4] = {50, 50, 1080, 1080};
    const double fm[4] = {18, 9, 16.4, 8.2}, ft[4] = {0.5, 0.25, 9.9, 7.2};
    const double fc[4] = {15.9, 12.9, 15.9, 12.9}, fv[4] = {1, 1, 6.8, 6.8};
    for (int i = 0; i < 4; ++i) {
        m.Emean[i] = E[i];
        m.Gmean[i] = G[i];
        m.fmk[i] = fm[i];
        m.ftk[i] = ft[i];
        m.fck[i] = fc[i];
        m.fvk[i] = fv[i];
    }
    m.rho_k = 550;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 5; ++j)
            m.kmod[k][j] = (k * 5 + j + 1) / 20.0; // each field its own value, 0.05 to 0.75
    m.kdef[0] = 1.5;
    m.kdef[1] = 2.25;
    m.kdef[2] = 0;
    m.gamma_m = 1.3;
    m.fhak_f = 65;
    m.fhak_exp_d = -0.7;
    m.fhak_exp_t = 0.1;
    m.fhak_exp_rho = 1;
    m.fhak_frei = 1;
    return m;
}

// The record text as Export_Data writes it for beispiel().
const std::string BEISPIEL_TEXT = " 2\n"
                                  " 4  550.000000\n"
                                  " OSB\xFE"
                                  "3\xFEPlatte\n"
                                  " 3500.000000 50.000000 18.000000 0.500000 15.900000 1.000000\n"
                                  " 1400.000000 50.000000 9.000000 0.250000 12.900000 1.000000\n"
                                  " 3800.000000 1080.000000 16.400000 9.900000 15.900000 6.800000\n"
                                  " 3000.000000 1080.000000 8.200000 7.200000 12.900000 6.800000\n"
                                  " 0.050000 0.100000 0.150000 0.200000 0.250000\n"
                                  " 0.300000 0.350000 0.400000 0.450000 0.500000\n"
                                  " 0.550000 0.600000 0.650000 0.700000 0.750000\n"
                                  " 1.500000 2.250000 0.000000\n"
                                  " 1.300000 \n"
                                  " 1 65.000000 -0.700000 0.100000 1.000000\n";

bool gleich(const MATFREI_DATA &a, const MATFREI_DATA &b)
{
    const auto felder = [](const MATFREI_DATA &m) {
        std::vector<double> v(m.Emean, m.Emean + 4);
        for (const double *f : {m.Gmean, m.fmk, m.ftk, m.fck, m.fvk})
            v.insert(v.end(), f, f + 4);
        v.insert(v.end(), &m.kmod[0][0], &m.kmod[0][0] + 15);
        v.insert(v.end(), m.kdef, m.kdef + 3);
        v.insert(v.end(), {m.rho_k, m.gamma_m, m.fhak_f, m.fhak_exp_d, m.fhak_exp_t, m.fhak_exp_rho});
        return v;
    };
    return a.typ == b.typ && a.fhak_frei == b.fhak_frei && strcmp(a.name, b.name) == 0 && felder(a) == felder(b);
}

// The text Export_Data writes for a record.
std::string exportiere(MATFREI_DATA &m)
{
    MATFREI_DATA *alt = MatFrei;
    MatFrei = &m;
    char *buf = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&buf, &n);
    Export_Data(f, nullptr);
    fclose(f);
    MatFrei = alt;
    std::string s(buf, n);
    free(buf);
    return s;
}

// Import_Data over a text into a record.
void importiere(const std::string &text, MATFREI_DATA &m)
{
    MATFREI_DATA *alt = MatFrei;
    MatFrei = &m;
    testutil::BytesFile f(text);
    Import_Data(f.f, nullptr);
    MatFrei = alt;
}

// The text as the store file holds it: CR LF line ends.
std::string mit_crlf(const std::string &text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Shown for a side and active, so that keys and the focus go where a user's
// would.
void oeffnen(MatfreiDialog &d, int seite)
{
    seite == 0 ? d.show_matfrei_o() : d.show_matfrei_u();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

// Both sides' records of the model are put back after each test.
struct Material : ::testing::Test {
    MATFREI_DATA gesichert[2] = {QDATA.matfrei[0], QDATA.matfrei[1]};
    MATFREI_DATA *zeiger = MatFrei;
    testutil::TempDir dram;
    testutil::ScopedEnv env{"DRAM", dram.path().c_str()};
    ~Material() override
    {
        QDATA.matfrei[0] = gesichert[0];
        QDATA.matfrei[1] = gesichert[1];
        MatFrei = zeiger;
    }
};

} // namespace

TEST_F(Material, Formular)
{
    MatfreiDialog d;
    EXPECT_EQ(d.objectName(), "MatfreiDialog");
    EXPECT_EQ(d.windowTitle(), "Freies Material");
    EXPECT_EQ(d.size(), QSize(688, 598));
    EXPECT_EQ(d.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_TRUE(d.styleSheet().contains("#FEFCF0"));
    EXPECT_EQ(d.groupBox_2->title(), "Modifikationsbeiwerte kmod");
    EXPECT_EQ(d.gb_fhak_frei->title(), "Formel für Lochleibungsspannung");
    EXPECT_TRUE(d.gb_fhak_frei->isCheckable());
    EXPECT_TRUE(d.groupBox_6->isFlat());
    // The units and row names as German writes them.
    EXPECT_EQ(d.groupBox_5->title(), "Steifigkeitsbeiwerte [N/mm²]");
    EXPECT_EQ(d.groupBox_6->title(), "Festigkeitsbeiwerte [N/mm²]");
    for (QLabel *l : {d.label_24, d.label_30})
        EXPECT_TRUE(l->text().contains("<span>Biegung f</span>")) << l->objectName().toStdString();
    for (QLabel *l : {d.label_26, d.label_33})
        EXPECT_TRUE(l->text().contains("<span>Schub f</span>")) << l->objectName().toStdString();

    const struct {
        QDoubleSpinBox *feld;
        bool velk;
        int dez;
        double min, max, schritt;
    } felder[] = {
        {d.kmod_sehrkurz_3, true, 3, 0, 1.1, 0.05}, {d.kdef2, true, 2, 0, 99.99, 1},
        {d.ftk_s_r, true, 2, 0, 99.99, 1},          {d.Gmean_s_p, false, 0, 0, 99999, 1},
        {d.rho_k, false, 0, 0, 99999, 1},           {d.gamma_m, true, 2, 0, 99, 0.1},
        {d.fhak_f, true, 1, 0, 9999, 1},            {d.fhak_exp_rho, true, 2, -99, 99, 1},
    };
    for (const auto &f : felder) {
        const std::string n = f.feld->objectName().toStdString();
        EXPECT_EQ(qobject_cast<VELKSpinBox *>(f.feld) != nullptr, f.velk) << n;
        EXPECT_EQ(f.feld->decimals(), f.dez) << n;
        EXPECT_EQ(f.feld->minimum(), f.min) << n;
        EXPECT_EQ(f.feld->maximum(), f.max) << n;
        EXPECT_EQ(f.feld->singleStep(), f.schritt) << n;
        EXPECT_EQ(f.feld->alignment(), Qt::AlignRight | Qt::AlignVCenter) << n;
    }

    EXPECT_EQ(d.pb_bibliothek->iconSize(), QSize(47, 47));
    for (QPushButton *b : {d.pb_bibliothek, d.pb_abbruch, d.pb_hilfe, d.pb_ok}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_TRUE(b->isFlat());
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
    EXPECT_EQ(d.pb_ok->iconSize(), QSize(41, 41));
    EXPECT_FALSE(d.pb_copy_e->autoDefault());
    EXPECT_EQ(d.pb_copy_f->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(d.pb_copy_e->toolTip().contains("Elastizitätswerte kopieren"));
    EXPECT_TRUE(d.pb_copy_f->toolTip().contains("Festigkeitswerte kopieren"));

    ASSERT_NE(d.bibliothek(), nullptr);
    EXPECT_EQ(d.bibliothek()->windowTitle(), "Holzwerkstoff speichern und laden");
}

TEST_F(Material, JedesFeldZeigtUndSpeichertSeinenWert)
{
    testutil::StandardSchrift schrift;
    MatfreiDialog d;
    QDATA.matfrei[0] = beispiel();
    MATFREI_DATA unten = beispiel();
    unten.typ = 7;
    unten.Emean[0] = 120000; // beyond the field's range
    unten.ftk[0] = 0.123;
    unten.ftk[1] = 0.456;
    Matfrei_SetName(&unten, "Spanplatte f\xFCr W\xE4nde");
    QDATA.matfrei[1] = unten;

    d.show_matfrei_u();
    EXPECT_EQ(d.seite, 1);
    EXPECT_EQ(MatFrei, &QDATA.matfrei[1]);
    EXPECT_EQ(d.name->text(), "Spanplatte für Wände");
    EXPECT_TRUE(d.rb_Spanplatte->isChecked());
    EXPECT_EQ(d.kmod_staendig_2->value(), 0.3);   // service class 2, permanent
    EXPECT_EQ(d.kmod_sehrkurz_1->value(), 0.25);  // service class 1, very short
    EXPECT_EQ(d.kmod_mittel_3->value(), 0.65);
    EXPECT_EQ(d.ftk_s_p->value(), 9.9);
    EXPECT_EQ(d.ftk_s_r->value(), 7.2);
    // A stored value beyond its field's range is neither cut nor lost: it
    // shows as it is, marked.
    EXPECT_EQ(d.Emean_p_p->value(), 120000);
    EXPECT_TRUE(d.Emean_p_p->styleSheet().contains(FELD_WARNFARBE));
    EXPECT_EQ(d.Gmean_s_r->value(), 1080);
    EXPECT_EQ(d.fhak_exp_d->value(), -0.7);
    EXPECT_TRUE(d.gb_fhak_frei->isChecked());
    testutil::saveScreenshot(&d, "matfreidialog");

    d.kmod_staendig_2->setValue(0.55);
    d.ftk_s_r->setValue(6.5);
    d.gb_fhak_frei->setChecked(false);
    d.rb_OSB->setChecked(true);
    d.name->setText("Geänderte Platte");
    d.pb_ok->click();
    EXPECT_FALSE(d.isVisible());
    const MATFREI_DATA &m = QDATA.matfrei[1];
    EXPECT_EQ(m.kmod[1][0], 0.55);
    EXPECT_EQ(m.ftk[3], 6.5);
    EXPECT_EQ(m.ftk[0], 0.123) << "the plate tension values pass through untouched";
    EXPECT_EQ(m.ftk[1], 0.456);
    EXPECT_EQ(m.Emean[0], 120000);
    EXPECT_EQ(m.fhak_frei, 0);
    EXPECT_EQ(m.typ, 4);
    EXPECT_STREQ(m.name, "Ge\xE4nderte Platte");
    EXPECT_TRUE(gleich(QDATA.matfrei[0], beispiel())) << "the other side stays";

    // Reopened, the umlaut is shown as typed; a kind the buttons do not know
    // leaves the checked one, and cancelling stores nothing.
    QDATA.matfrei[1].typ = 0;
    d.show_matfrei_u();
    EXPECT_EQ(d.name->text(), "Geänderte Platte");
    EXPECT_TRUE(d.rb_OSB->isChecked());
    d.kdef1->setValue(9);
    d.pb_abbruch->click();
    EXPECT_EQ(QDATA.matfrei[1].kdef[0], 1.5);
    EXPECT_EQ(QDATA.matfrei[1].typ, 0);

    // The copy buttons change the form only.
    d.show_matfrei_o();
    d.Emean_s_p->setValue(4000);
    d.fvk_s_p->setValue(7.5);
    d.pb_copy_e->click();
    d.pb_copy_f->click();
    EXPECT_EQ(d.Emean_s_r->value(), 4000);
    EXPECT_EQ(d.Gmean_p_r->value(), 50);
    EXPECT_EQ(d.fvk_s_r->value(), 7.5);
    EXPECT_EQ(d.fmk_p_r->value(), 18);
    EXPECT_EQ(QDATA.matfrei[0].Emean[3], 3000);
    // A value beyond the field's range is copied as it is.
    d.pb_abbruch->click();
    d.show_matfrei_u();
    ASSERT_EQ(d.Emean_p_p->value(), 120000);
    d.pb_copy_e->click();
    EXPECT_EQ(d.Emean_p_r->value(), 120000);
}

TEST_F(Material, SatztextSchreibenUndLesen)
{
    MATFREI_DATA m = beispiel();
    EXPECT_EQ(exportiere(m), BEISPIEL_TEXT);
    EXPECT_STREQ(m.name, "OSB 3 Platte") << "the name is unchanged after writing";
    {
        // A decimal point whatever the language the program runs in.
        testutil::GermanNumericLocale deutsch;
        if (deutsch.active()) {
            EXPECT_EQ(exportiere(m), BEISPIEL_TEXT);
            MATFREI_DATA r;
            Matfrei_Init(&r);
            importiere(BEISPIEL_TEXT, r);
            EXPECT_EQ(r.fmk[2], 16.4);
        }
    }

    MATFREI_DATA r;
    Matfrei_Init(&r);
    importiere(BEISPIEL_TEXT, r);
    EXPECT_TRUE(gleich(r, m));
    // Line ends of the store file, read as the bytes they are.
    Matfrei_Init(&r);
    importiere(mit_crlf(BEISPIEL_TEXT), r);
    EXPECT_TRUE(gleich(r, m));

    // Names that must come back as they went: empty (it would take the next
    // line's first number for itself), and letters whose codes are the fill
    // bytes of line ends (ü is 0xFC, ý 0xFD).
    for (const char *name : {"", "M\xFCller \xFDlan", "  "}) {
        MATFREI_DATA a = beispiel();
        Matfrei_SetName(&a, name);
        MATFREI_DATA b;
        Matfrei_Init(&b);
        importiere(exportiere(a), b);
        if (!strcmp(name, "  "))
            Matfrei_SetName(&a, ""); // blanks only are no name
        EXPECT_TRUE(gleich(a, b)) << "name '" << name << "' read back as '" << b.name << "'";
    }

    // A version-1 text has no embedment line: those fields stay.
    std::string v1 = BEISPIEL_TEXT.substr(0, BEISPIEL_TEXT.rfind(" 1 65"));
    v1[1] = '1';
    MATFREI_DATA alt;
    Matfrei_Init(&alt);
    alt.fhak_frei = 0;
    alt.fhak_f = 7;
    importiere(v1, alt);
    EXPECT_EQ(alt.fhak_frei, 0);
    EXPECT_EQ(alt.fhak_f, 7);
    EXPECT_EQ(alt.gamma_m, 1.3);

    // A short text leaves the rest; a value that is no number is not taken.
    MATFREI_DATA kurz = beispiel();
    importiere(" 2\n 5  nan\n Kurz\n 1\n", kurz);
    EXPECT_EQ(kurz.typ, 5);
    EXPECT_EQ(kurz.rho_k, 550);
    EXPECT_STREQ(kurz.name, "Kurz");
    EXPECT_EQ(kurz.Emean[0], 1);
    EXPECT_EQ(kurz.Gmean[0], 50);

    // Null streams and no record: nothing happens.
    Export_Data(nullptr, nullptr);
    Import_Data(nullptr, nullptr);
}

TEST_F(Material, GespeichertUmbenanntInAndereSeiteGeladenGeloescht)
{
    const std::string fremd = "##### STAHL\r\n~~~~~ S235\r\n~~~~~ 1600000000\n 235 360\n\n";
    writeBytes(dram.file("WQLS.QSX"), fremd);
    testutil::StandardSchrift schrift;
    MatfreiDialog d;
    QSX_DataStorageManager &s = *d.bibliothek();
    QDATA.matfrei[0] = beispiel();
    Matfrei_Init(&QDATA.matfrei[1]);

    // Saved from the upper side: the form goes into the record first.
    d.show_matfrei_o();
    d.kdef3->setValue(2.0);
    d.pb_bibliothek->click();
    EXPECT_EQ(QDATA.matfrei[0].kdef[2], 2.0);
    ASSERT_TRUE(s.isVisible());
    s.tabWidget->setCurrentIndex(0);
    s.le_bezeichnung->setText("Meine Platte");
    testutil::saveScreenshot(&s, "matfrei_bibliothek");
    s.pb_save->click();
    EXPECT_FALSE(s.isVisible());
    MATFREI_DATA gespeichert = beispiel();
    gespeichert.kdef[2] = 2.0;
    const std::string datei = readBytes(dram.file("WQLS.QSX"));
    ASSERT_EQ(datei.compare(0, fremd.size(), fremd), 0);
    const std::string text = mit_crlf(exportiere(gespeichert));
    EXPECT_NE(datei.find("##### HOLZWERKSTOFF\r\n~~~~~ Meine Platte\r\n~~~~~ "), std::string::npos);
    EXPECT_EQ(datei.substr(datei.size() - text.size() - 2), text + "\r\n");

    // Renamed in the store.
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(2);
    s.lw_bearbeiten->setCurrentRow(0);
    s.le_bezeichnung->setText("Platte A");
    s.pb_rename->click();
    s.pb_ok->click();
    EXPECT_NE(readBytes(dram.file("WQLS.QSX")).find("~~~~~ Platte A\r\n"), std::string::npos);
    d.pb_ok->click();

    // Loaded into the lower side, which had no material yet.
    d.show_matfrei_u();
    EXPECT_EQ(d.kdef3->value(), 0);
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(1);
    s.lw_laden->setCurrentRow(0);
    EXPECT_EQ(s.le_bezeichnung->text(), "Platte A");
    s.pb_laden->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(gleich(QDATA.matfrei[1], gespeichert));
    EXPECT_EQ(d.kdef3->value(), 2.0) << "the form shows what was loaded";
    EXPECT_EQ(d.name->text(), "OSB 3 Platte");
    d.pb_ok->click();
    EXPECT_TRUE(gleich(QDATA.matfrei[1], gespeichert));

    // Deleted: the other program's record is all that is left, as it was.
    d.show_matfrei_o();
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(2);
    s.lw_bearbeiten->setCurrentRow(0);
    s.pb_delete->click();
    s.pb_ok->click();
    EXPECT_EQ(readBytes(dram.file("WQLS.QSX")), fremd);
}

TEST_F(Material, GetippteWerteJenseitsDesFeldesWerdenAbgelehnt)
{
    // Typed as a user types (all selected, the keys, Enter): a value beyond
    // the field's range is refused with a message naming the field and the
    // bound, and the field keeps its value; it used to take the bound
    // (120 became 99.99, -5 became 0) without a word.
    testutil::StandardSchrift schrift;
    MatfreiDialog d;
    QDATA.matfrei[0] = beispiel();
    d.show_matfrei_o();
    const struct {
        QDoubleSpinBox *feld;
        const char *text;
        double bleibt;
        const char *meldung;
    } faelle[] = {
        {d.fmk_p_p, "120", 18,
         "Biegefestigkeit fm,k (Plattenbeanspruchung, parallel) 120.00 N/mm² wird nicht übernommen: höchstens "
         "99.99 N/mm².\nDer bisherige Wert 18.00 N/mm² bleibt."},
        {d.kmod_kurz_2, "-5", 0.45,
         "kmod (kurz, NKL 2) -5.000 wird nicht übernommen: mindestens 0.000.\nDer bisherige Wert 0.450 bleibt."},
        {d.gamma_m, "150", 1.3,
         "Teilsicherheitsbeiwert γM 150.00 wird nicht übernommen: höchstens 99.00.\nDer bisherige Wert 1.30 "
         "bleibt."},
    };
    for (const auto &f : faelle) {
        dialogtest::eintippen(f.feld, f.text);
        EXPECT_TRUE(d.isVisible()) << f.text;
        EXPECT_DOUBLE_EQ(f.feld->value(), f.bleibt) << f.text;
        if (f.feld == d.fmk_p_p)
            testutil::saveScreenshot(&d, "matfreidialog_wert_abgelehnt");
        EXPECT_EQ(dialogtest::ablehnung(&d), QString::fromUtf8(f.meldung)) << f.text;
    }

    // A value within the range is taken, and OK stores what the fields hold.
    dialogtest::eintippen(d.fmk_p_p, "24.5");
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty());
    EXPECT_DOUBLE_EQ(d.fmk_p_p->value(), 24.5);
    d.pb_ok->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(QDATA.matfrei[0].fmk[0], 24.5);
    EXPECT_EQ(QDATA.matfrei[0].kmod[1][3], 0.45);
    EXPECT_EQ(QDATA.matfrei[0].gamma_m, 1.3);
}

TEST_F(Material, OkNimmtNurEinBrauchbaresMaterial)
{
    // The design divides by the partial factor, the density, the strengths
    // and the stiffnesses: a field at 0 (or an empty name, no kind) keeps the
    // dialog open with a message naming it, and the record stays as it was.
    MatfreiDialog d;
    QDATA.matfrei[0] = beispiel();
    const struct Fall {
        const char *was;
        std::function<void(MatfreiDialog &)> stoeren;
        QString meldung;
    } faelle[] = {
        {"empty name", [](MatfreiDialog &x) { x.name->setText("  "); },
         QString::fromUtf8("Bitte geben Sie einen Namen für das Material ein.")},
        {"gamma_M 0", [](MatfreiDialog &x) { x.gamma_m->setValue(0); },
         QString::fromUtf8("Teilsicherheitsbeiwert γM muss größer als 0 sein.")},
        {"rho_k 0", [](MatfreiDialog &x) { x.rho_k->setValue(0); },
         QString::fromUtf8("Rohdichte ρk muss größer als 0 sein.")},
        {"shear strength 0", [](MatfreiDialog &x) { x.fvk_s_r->setValue(0); },
         QString::fromUtf8("Schubfestigkeit fv,k (Scheibenbeanspruchung, rechtwinklig) muss größer als 0 sein.")},
        {"stiffness 0", [](MatfreiDialog &x) { x.Gmean_p_p->setValue(0); },
         QString::fromUtf8("Schubmodul Gmean (Plattenbeanspruchung, parallel) muss größer als 0 sein.")},
        {"embedment factor 0 while used", [](MatfreiDialog &x) { x.fhak_f->setValue(0); },
         QString::fromUtf8("Faktor f der Formel für die Lochleibungsspannung muss größer als 0 sein.")},
    };
    for (const Fall &f : faelle) {
        d.show_matfrei_o();
        f.stoeren(d);
        dialogtest::Meldungen meldungen;
        d.pb_ok->click();
        EXPECT_EQ(meldungen.texte, QStringList{f.meldung}) << f.was;
        EXPECT_TRUE(d.isVisible()) << f.was;
        EXPECT_TRUE(gleich(QDATA.matfrei[0], beispiel())) << f.was;
        d.pb_abbruch->click();
    }

    // The message as it shows over the dialog.
    {
        testutil::StandardSchrift schrift;
        d.show_matfrei_o();
        d.rho_k->setValue(0);
        QTimer::singleShot(0, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            testutil::saveScreenshot(box, "matfreidialog_abgelehnt");
            box->button(QMessageBox::Ok)->click();
        });
        d.pb_ok->click();
        EXPECT_TRUE(d.isVisible());
        d.pb_abbruch->click();
    }

    // A new record, all 0 and without a kind, in a dialog that never showed
    // one: the kind is asked for first, then the partial factor.
    {
        MatfreiDialog neu;
        Matfrei_Init(&QDATA.matfrei[1]);
        neu.show_matfrei_u();
        neu.name->setText("Neu");
        dialogtest::Meldungen meldungen;
        neu.pb_ok->click();
        neu.rb_Sperrholz->setChecked(true);
        neu.pb_ok->click();
        EXPECT_EQ(meldungen.texte, QStringList({QString::fromUtf8("Bitte wählen Sie einen Materialtyp."),
                                                QString::fromUtf8("Teilsicherheitsbeiwert γM muss größer als 0 sein.")}));
        EXPECT_STREQ(QDATA.matfrei[1].name, "");
        EXPECT_EQ(QDATA.matfrei[1].typ, 0);
        neu.pb_abbruch->click();
    }

    // The embedment factor does not count while its formula is off; a whole
    // material is taken.
    d.show_matfrei_o();
    d.gb_fhak_frei->setChecked(false);
    d.fhak_f->setValue(0);
    dialogtest::Meldungen keine;
    d.pb_ok->click();
    EXPECT_TRUE(keine.texte.isEmpty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(QDATA.matfrei[0].fhak_frei, 0);
}

TEST_F(Material, AbbrechenNimmtAuchDasAusDerBibliothekGeladeneZurueck)
{
    // A material saved to the store, then loaded into the lower side, whose
    // dialog is then cancelled: the lower side is what it was before.
    MatfreiDialog d;
    QSX_DataStorageManager &s = *d.bibliothek();
    QDATA.matfrei[0] = beispiel();
    d.show_matfrei_o();
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(0);
    s.le_bezeichnung->setText("Meine Platte");
    s.pb_save->click();
    d.pb_ok->click();

    MATFREI_DATA unten = beispiel();
    unten.typ = 7;
    unten.kdef[0] = 0.8;
    Matfrei_SetName(&unten, "Unten");
    QDATA.matfrei[1] = unten;
    d.show_matfrei_u();
    d.kdef2->setValue(4.0);
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(1);
    s.lw_laden->setCurrentRow(0);
    s.pb_laden->click();
    ASSERT_TRUE(gleich(QDATA.matfrei[1], beispiel())) << "loaded straight into the record";
    d.pb_abbruch->click();
    EXPECT_TRUE(gleich(QDATA.matfrei[1], unten));
    EXPECT_TRUE(gleich(QDATA.matfrei[0], beispiel()));
}

TEST_F(Material, DieBibliothekNimmtNurEinBrauchbaresMaterial)
{
    // The store applies the dialog's checks: a material without values (or
    // without a name) is refused with the dialog's message, and the store
    // file stays as it was, byte for byte.
    MatfreiDialog d;
    QSX_DataStorageManager &s = *d.bibliothek();
    const std::string datei = dram.file("WQLS.QSX");
    const std::string fremd = "##### STAHL\r\n~~~~~ S235\r\n~~~~~ 1600000000\n 235 360\n\n";
    writeBytes(datei, fremd);
    const struct Fall {
        const char *was;
        std::function<void(MATFREI_DATA &)> stoeren;
        QString meldung;
    } faelle[] = {
        {"all zero", [](MATFREI_DATA &m) { Matfrei_Init(&m); },
         QString::fromUtf8("Bitte geben Sie einen Namen für das Material ein.")},
        {"values zero", [](MATFREI_DATA &m) { Matfrei_Init(&m); m.typ = 4; Matfrei_SetName(&m, "Leer"); },
         QString::fromUtf8("Teilsicherheitsbeiwert γM muss größer als 0 sein.")},
        {"one strength zero", [](MATFREI_DATA &m) { m.fvk[3] = 0; },
         QString::fromUtf8("Schubfestigkeit fv,k (Scheibenbeanspruchung, rechtwinklig) muss größer als 0 sein.")},
        {"k_mod above 1.10", [](MATFREI_DATA &m) { m.kmod[1][3] = 1.11; },
         QString::fromUtf8("kmod (kurz, NKL 2) = 1.11 liegt nicht zwischen 0 und 1.10 (EN 1995-1-1 Tabelle 3.1; 0 "
                           "für eine Klasse, für die das Material nicht zugelassen ist).")},
        {"negative k_mod", [](MATFREI_DATA &m) { m.kmod[2][0] = -0.2; },
         QString::fromUtf8("kmod (ständig, NKL 3) = -0.2 liegt nicht zwischen 0 und 1.10 (EN 1995-1-1 Tabelle 3.1; "
                           "0 für eine Klasse, für die das Material nicht zugelassen ist).")},
    };
    for (const Fall &f : faelle) {
        MATFREI_DATA m = beispiel();
        f.stoeren(m);
        QDATA.matfrei[0] = m;
        d.show_matfrei_o();
        d.pb_bibliothek->click();
        s.tabWidget->setCurrentIndex(0);
        s.le_bezeichnung->setText("Versuch");
        dialogtest::Meldungen meldungen;
        s.pb_save->click();
        EXPECT_EQ(meldungen.texte, QStringList{f.meldung + QString::fromUtf8("\nDer Datensatz wird nicht gespeichert.")})
            << f.was;
        EXPECT_TRUE(s.isVisible()) << f.was;
        EXPECT_EQ(readBytes(datei), fremd) << f.was;
        s.pb_abbruch->click();
        d.pb_abbruch->click();
    }
    // The same check on a record without a kind (the form always has one
    // checked), and none on a whole material.
    MATFREI_DATA ohne_art = beispiel();
    ohne_art.typ = 0;
    EXPECT_EQ(MatfreiDialog::material_fehler(ohne_art), QString::fromUtf8("Bitte wählen Sie einen Materialtyp."));
    EXPECT_TRUE(MatfreiDialog::material_fehler(beispiel()).isEmpty());
    MATFREI_DATA grenzen = beispiel();
    grenzen.kmod[0][4] = MATFREI_KMOD_MAX;
    grenzen.kmod[2][0] = 0; // a class the material is not made for
    EXPECT_TRUE(MatfreiDialog::material_fehler(grenzen).isEmpty());

    // A whole material is kept.
    QDATA.matfrei[0] = beispiel();
    d.show_matfrei_o();
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(0);
    s.le_bezeichnung->setText("Ganz");
    s.pb_save->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_NE(readBytes(datei).find("~~~~~ Ganz\r\n"), std::string::npos);
    d.pb_abbruch->click();
}

TEST_F(Material, KmodNurBis110)
{
    // EN 1995-1-1 Table 3.1 gives no k_mod above 1.10 (instantaneous action,
    // service classes 1 and 2). Typed as a user types, finished with Enter,
    // Tab or a click elsewhere: 1.10 is taken, 1.11, 14.8 (a strength typed
    // into the wrong block) and a negative value are refused with the limit
    // named, and the field keeps its value. 0 is taken: it marks a class the
    // material is not made for, as the empty cells of Table 3.1 do.
    testutil::StandardSchrift schrift;
    MatfreiDialog d;
    QDATA.matfrei[0] = beispiel();
    oeffnen(d, 0);
    enum Ende { ENTER, TAB, KLICK };
    const QString hoechstens = QString::fromUtf8("höchstens 1.100 (EN 1995-1-1 Tabelle 3.1)");
    const struct {
        QDoubleSpinBox *feld;
        const char *text;
        Ende ende;
        double wert;
        QString meldung;
    } faelle[] = {
        {d.kmod_kurz_1, "1.10", ENTER, 1.1, ""},
        {d.kmod_kurz_2, "1.11", TAB, 0.45,
         QString::fromUtf8("kmod (kurz, NKL 2) 1.110 wird nicht übernommen: ") + hoechstens +
             QString::fromUtf8(".\nDer bisherige Wert 0.450 bleibt.")},
        {d.kmod_mittel_1, "14.8", ENTER, 0.15,
         QString::fromUtf8("kmod (mittel, NKL 1) 14.800 wird nicht übernommen: ") + hoechstens +
             QString::fromUtf8(".\nDer bisherige Wert 0.150 bleibt.")},
        {d.kmod_sehrkurz_3, "-0.5", KLICK, 0.75,
         QString::fromUtf8("kmod (sehr kurz, NKL 3) -0.500 wird nicht übernommen: mindestens 0.000.\nDer "
                           "bisherige Wert 0.750 bleibt.")},
        {d.kmod_lang_3, "0", TAB, 0, ""},
    };
    for (const auto &f : faelle) {
        dialogtest::eintippen(f.feld, f.text, false);
        if (f.ende == ENTER)
            QTest::keyClick(f.feld, Qt::Key_Return);
        else if (f.ende == TAB)
            QTest::keyClick(f.feld, Qt::Key_Tab);
        else
            QTest::mouseClick(d.name, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << f.text;
        EXPECT_DOUBLE_EQ(f.feld->value(), f.wert) << f.text;
        if (!strcmp(f.text, "14.8"))
            if (auto *box = d.findChild<QMessageBox *>("eingabe_abgelehnt"))
                testutil::saveScreenshot(box, "matfreidialog_kmod_abgelehnt");
        EXPECT_EQ(dialogtest::ablehnung(&d), f.meldung) << f.text;
        // The message closed, the dialog is the active window again.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }

    // The arrows step by 0.05; a step beyond 1.10 is refused as the typed
    // value would be, and the value stays.
    d.kmod_staendig_1->setFocus();
    QTest::keyClick(d.kmod_staendig_1, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(d.kmod_staendig_1->value(), 0.1);
    dialogtest::eintippen(d.kmod_staendig_1, "1.05");
    QTest::keyClick(d.kmod_staendig_1, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(d.kmod_staendig_1->value(), 1.1);
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty());
    QTest::keyClick(d.kmod_staendig_1, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(d.kmod_staendig_1->value(), 1.1);
    EXPECT_TRUE(dialogtest::ablehnung(&d).contains(hoechstens));
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.kmod_staendig_1->setFocus();
    QTest::keyClick(d.kmod_staendig_1, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(d.kmod_staendig_1->value(), 1.05);
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty());
    testutil::saveScreenshot(&d, "matfreidialog_kmod");

    QTest::mouseClick(d.pb_ok, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    const MATFREI_DATA &m = QDATA.matfrei[0];
    EXPECT_EQ(m.kmod[0][0], 1.05);
    EXPECT_EQ(m.kmod[0][3], 1.1);
    EXPECT_EQ(m.kmod[1][3], 0.45);
    EXPECT_EQ(m.kmod[0][2], 0.15);
    EXPECT_EQ(m.kmod[2][4], 0.75);
    EXPECT_EQ(m.kmod[2][1], 0.0);
}

TEST_F(Material, TabFolgtDenBloeckenWieSieStehen)
{
    // Tab from the name through the whole dialog: the kind, then the left
    // column (k_mod, k_def, partial factor and density, embedment formula),
    // then the right one (stiffnesses, then strengths), each block row by
    // row; the buttons last. Strengths typed in the order of the form stay
    // in the strength block.
    MatfreiDialog d;
    QDATA.matfrei[0] = beispiel();
    oeffnen(d, 0);
    QStringList erwartet = {"name", "rb_OSB"};
    for (const char *z : {"staendig", "lang", "mittel", "kurz", "sehrkurz"})
        for (int k = 1; k <= 3; ++k)
            erwartet << QStringLiteral("kmod_%1_%2").arg(z).arg(k);
    erwartet << "kdef1" << "kdef2" << "kdef3" << "gamma_m" << "rho_k" << "gb_fhak_frei" << "fhak_f" << "fhak_exp_d"
             << "fhak_exp_t" << "fhak_exp_rho";
    erwartet << "Emean_p_p" << "Emean_p_r" << "Gmean_p_p" << "Gmean_p_r" << "Emean_s_p" << "Emean_s_r"
             << "Gmean_s_p" << "Gmean_s_r";
    erwartet << "fmk_p_p" << "fmk_p_r" << "fck_p_p" << "fck_p_r" << "fvk_p_p" << "fvk_p_r" << "fmk_s_p"
             << "fmk_s_r" << "ftk_s_p" << "ftk_s_r" << "fck_s_p" << "fck_s_r" << "fvk_s_p" << "fvk_s_r";
    erwartet << "pb_copy_e" << "pb_copy_f" << "pb_bibliothek" << "pb_abbruch" << "pb_hilfe" << "pb_ok" << "name";

    d.name->setFocus();
    QStringList gefunden = {QApplication::focusWidget()->objectName()};
    while (gefunden.size() < erwartet.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        gefunden << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty()) << "Tab alone changes no value";

    // The stiffnesses typed in, then on with the strengths.
    d.Gmean_s_r->setFocus();
    QTest::keyClick(d.Gmean_s_r, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.Gmean_s_r, "1100");
    QTest::keyClick(d.Gmean_s_r, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "14.8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(d.Gmean_s_r->value(), 1100);
    EXPECT_DOUBLE_EQ(d.fmk_p_p->value(), 14.8);
    EXPECT_TRUE(dialogtest::ablehnung(&d).isEmpty());
    d.pb_abbruch->click();
}

TEST_F(Material, KmodJenseits110AusDerBibliothekWirdMarkiertUndNichtGenommen)
{
    // A store entry that another program (or a hand) wrote with k_mod 14.8:
    // loaded, it shows as it is and marked with the limit, as other values
    // beyond their fields do; OK refuses it with the limit named, and
    // cancelling gives back the material the side had.
    MATFREI_DATA falsch = beispiel();
    falsch.kmod[0][3] = 14.8;
    Matfrei_SetName(&falsch, "Falsch");
    writeBytes(dram.file("WQLS.QSX"),
               "##### HOLZWERKSTOFF\r\n~~~~~ Falsch\r\n~~~~~ 1600000000\r\n" + mit_crlf(exportiere(falsch)) +
                   "\r\n");
    testutil::StandardSchrift schrift;
    MatfreiDialog d;
    QSX_DataStorageManager &s = *d.bibliothek();
    QDATA.matfrei[0] = beispiel();
    d.show_matfrei_o();
    d.pb_bibliothek->click();
    s.tabWidget->setCurrentIndex(1);
    s.lw_laden->setCurrentRow(0);
    s.pb_laden->click();
    ASSERT_FALSE(s.isVisible());
    EXPECT_EQ(d.kmod_kurz_1->value(), 14.8);
    EXPECT_TRUE(d.kmod_kurz_1->styleSheet().contains(FELD_WARNFARBE));
    EXPECT_TRUE(d.kmod_kurz_1->toolTip().contains(QString::fromUtf8("höchstens 1.100 (EN 1995-1-1 Tabelle 3.1)")));
    testutil::saveScreenshot(&d, "matfreidialog_kmod_geladen");

    QString meldung;
    QTimer::singleShot(0, [&meldung] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        meldung = box->text();
        testutil::saveScreenshot(box, "matfreidialog_kmod_ok_abgelehnt");
        box->button(QMessageBox::Ok)->click();
    });
    d.pb_ok->click();
    EXPECT_EQ(meldung, QString::fromUtf8("kmod (kurz, NKL 1) = 14.8 liegt nicht zwischen 0 und 1.10 (EN 1995-1-1 "
                                         "Tabelle 3.1; 0 für eine Klasse, für die das Material nicht zugelassen "
                                         "ist)."));
    EXPECT_TRUE(d.isVisible());
    d.pb_abbruch->click();
    EXPECT_TRUE(gleich(QDATA.matfrei[0], beispiel()));
}
