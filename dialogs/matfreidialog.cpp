// The user-defined sheathing material of one side: its dialog, and the text
// form in which the record store keeps such materials across positions.
#include "matfreidialog.h"

#include <QMessageBox>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>

#include "annex/nad_numloc.h"
#include "base/kvxstring.h"
#include "dialogs/seitenrolle.h"
#include "feldgrenzen.h"
#include "model/tarv31_data.h"
#include "platform/velkwin.h"
#include "qsx_datastoragemanager.h"

MATFREI_DATA *MatFrei = nullptr;

namespace {

// Version of the record text; version 1 has no embedment line.
const int MATFREI_TEXT_VERSION = 2;
// The blank of a name travels as this fill byte.
const unsigned char FUELL_BLANK = 0xFE;

// Material names are texts of the system's 8-bit code page.
QTextCodec *codepage()
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

// The name line: fill-character text, so that the name is one token. An
// empty name is the fill byte alone; it would otherwise leave the line
// empty, and the reader would take the next line's first number for it.
void schreib_name(FILE *f, const MATFREI_DATA &m)
{
    char kopie[MATFREI_NAME_SIZE];
    const size_t n = strnlen(m.name, MATFREI_NAME_SIZE - 1);
    memcpy(kopie, m.name, n);
    kopie[n] = '\0';
    t_insert_fillchar(kopie);
    if (n)
        fprintf(f, " %s\n", kopie);
    else
        fprintf(f, " %c\n", FUELL_BLANK);
}

// Only the fill byte of the blank is turned back: the fill bytes of line ends
// are the letters ü and ý of the name's code page, and a name from a line of
// input holds no line ends. A name of blanks only is no name.
void lies_name(MATFREI_DATA &m, char *token)
{
    bool nur_blanks = true;
    for (char *c = token; *c; ++c) {
        if ((unsigned char)*c == FUELL_BLANK)
            *c = ' ';
        if (*c != ' ')
            nur_blanks = false;
    }
    Matfrei_SetName(&m, nur_blanks ? "" : token);
}

// One number of the text; a value that is no finite number is not taken.
bool lies_zahl(FILE *f, double &v)
{
    double x;
    if (fscanf(f, " %lf", &x) != 1)
        return false;
    if (std::isfinite(x))
        v = x;
    return true;
}

bool lies_int(FILE *f, int &v)
{
    return fscanf(f, " %d", &v) == 1;
}

} // namespace

void Export_Data(FILE *stream, void *data)
{
    (void)data;
    if (!stream || !MatFrei)
        return;
    const MATFREI_DATA &m = *MatFrei;
    NAD_CNUMERIC c;
    NAD_CNumeric_Begin(&c);
    fprintf(stream, " %d\n", MATFREI_TEXT_VERSION);
    fprintf(stream, " %d  %lf\n", m.typ, m.rho_k);
    schreib_name(stream, m);
    for (int i = 0; i < 4; ++i)
        fprintf(stream, " %lf %lf %lf %lf %lf %lf\n", m.Emean[i], m.Gmean[i], m.fmk[i], m.ftk[i], m.fck[i],
                m.fvk[i]);
    for (int k = 0; k < 3; ++k)
        fprintf(stream, " %lf %lf %lf %lf %lf\n", m.kmod[k][0], m.kmod[k][1], m.kmod[k][2], m.kmod[k][3],
                m.kmod[k][4]);
    fprintf(stream, " %lf %lf %lf\n", m.kdef[0], m.kdef[1], m.kdef[2]);
    fprintf(stream, " %lf \n", m.gamma_m);
    fprintf(stream, " %d %lf %lf %lf %lf\n", m.fhak_frei, m.fhak_f, m.fhak_exp_d, m.fhak_exp_t, m.fhak_exp_rho);
    NAD_CNumeric_End(&c);
}

void Import_Data(FILE *stream, void *data)
{
    (void)data;
    if (!stream || !MatFrei)
        return;
    MATFREI_DATA &m = *MatFrei;
    NAD_CNUMERIC c;
    NAD_CNumeric_Begin(&c);
    // The text is read as far as it goes: a short one leaves the rest as it was.
    int version = 0;
    char name[MATFREI_NAME_SIZE];
    bool gut = lies_int(stream, version) && lies_int(stream, m.typ) && lies_zahl(stream, m.rho_k) &&
               fscanf(stream, " %99s", name) == 1;
    if (gut)
        lies_name(m, name);
    for (int i = 0; gut && i < 4; ++i)
        gut = lies_zahl(stream, m.Emean[i]) && lies_zahl(stream, m.Gmean[i]) && lies_zahl(stream, m.fmk[i]) &&
              lies_zahl(stream, m.ftk[i]) && lies_zahl(stream, m.fck[i]) && lies_zahl(stream, m.fvk[i]);
    for (int k = 0; gut && k < 3; ++k)
        for (int j = 0; gut && j < 5; ++j)
            gut = lies_zahl(stream, m.kmod[k][j]);
    for (int k = 0; gut && k < 3; ++k)
        gut = lies_zahl(stream, m.kdef[k]);
    gut = gut && lies_zahl(stream, m.gamma_m);
    if (gut && version > 1)
        (void)(lies_int(stream, m.fhak_frei) && lies_zahl(stream, m.fhak_f) && lies_zahl(stream, m.fhak_exp_d) &&
               lies_zahl(stream, m.fhak_exp_t) && lies_zahl(stream, m.fhak_exp_rho));
    NAD_CNumeric_End(&c);
}

namespace {

// The form's fields of the record, in one table for both directions, each
// with what the messages call it and its unit.
struct Feld {
    QDoubleSpinBox *(*feld)(Ui::MatfreiDialog &);
    double *(*wert)(MATFREI_DATA &);
    const char *name;
    const char *einheit;
};

#define FELD(f, ausdruck, name, einheit)                                                                               \
    {                                                                                                                  \
        [](Ui::MatfreiDialog &u) -> QDoubleSpinBox * { return u.f; },                                                \
            [](MATFREI_DATA &m) -> double * { return &(ausdruck); }, name, einheit                                     \
    }

const char *const STEIF = "N/mm²";

const Feld FELDER[] = {
    FELD(kmod_staendig_1, m.kmod[0][0], "kmod (ständig, NKL 1)", ""),
    FELD(kmod_lang_1, m.kmod[0][1], "kmod (lang, NKL 1)", ""),
    FELD(kmod_mittel_1, m.kmod[0][2], "kmod (mittel, NKL 1)", ""),
    FELD(kmod_kurz_1, m.kmod[0][3], "kmod (kurz, NKL 1)", ""),
    FELD(kmod_sehrkurz_1, m.kmod[0][4], "kmod (sehr kurz, NKL 1)", ""),
    FELD(kmod_staendig_2, m.kmod[1][0], "kmod (ständig, NKL 2)", ""),
    FELD(kmod_lang_2, m.kmod[1][1], "kmod (lang, NKL 2)", ""),
    FELD(kmod_mittel_2, m.kmod[1][2], "kmod (mittel, NKL 2)", ""),
    FELD(kmod_kurz_2, m.kmod[1][3], "kmod (kurz, NKL 2)", ""),
    FELD(kmod_sehrkurz_2, m.kmod[1][4], "kmod (sehr kurz, NKL 2)", ""),
    FELD(kmod_staendig_3, m.kmod[2][0], "kmod (ständig, NKL 3)", ""),
    FELD(kmod_lang_3, m.kmod[2][1], "kmod (lang, NKL 3)", ""),
    FELD(kmod_mittel_3, m.kmod[2][2], "kmod (mittel, NKL 3)", ""),
    FELD(kmod_kurz_3, m.kmod[2][3], "kmod (kurz, NKL 3)", ""),
    FELD(kmod_sehrkurz_3, m.kmod[2][4], "kmod (sehr kurz, NKL 3)", ""),
    FELD(kdef1, m.kdef[0], "kdef (NKL 1)", ""),
    FELD(kdef2, m.kdef[1], "kdef (NKL 2)", ""),
    FELD(kdef3, m.kdef[2], "kdef (NKL 3)", ""),
    FELD(gamma_m, m.gamma_m, "Teilsicherheitsbeiwert γM", ""),
    FELD(rho_k, m.rho_k, "Rohdichte ρk", "kg/m³"),
    FELD(fhak_f, m.fhak_f, "Faktor f der Formel für die Lochleibungsspannung", ""),
    FELD(fhak_exp_d, m.fhak_exp_d, "Exponent von d der Formel für die Lochleibungsspannung", ""),
    FELD(fhak_exp_t, m.fhak_exp_t, "Exponent von t der Formel für die Lochleibungsspannung", ""),
    FELD(fhak_exp_rho, m.fhak_exp_rho, "Exponent von ρ der Formel für die Lochleibungsspannung", ""),
    FELD(Emean_p_p, m.Emean[0], "Elastizitätsmodul Emean (Plattenbeanspruchung, parallel)", STEIF),
    FELD(Emean_p_r, m.Emean[1], "Elastizitätsmodul Emean (Plattenbeanspruchung, rechtwinklig)", STEIF),
    FELD(Emean_s_p, m.Emean[2], "Elastizitätsmodul Emean (Scheibenbeanspruchung, parallel)", STEIF),
    FELD(Emean_s_r, m.Emean[3], "Elastizitätsmodul Emean (Scheibenbeanspruchung, rechtwinklig)", STEIF),
    FELD(Gmean_p_p, m.Gmean[0], "Schubmodul Gmean (Plattenbeanspruchung, parallel)", STEIF),
    FELD(Gmean_p_r, m.Gmean[1], "Schubmodul Gmean (Plattenbeanspruchung, rechtwinklig)", STEIF),
    FELD(Gmean_s_p, m.Gmean[2], "Schubmodul Gmean (Scheibenbeanspruchung, parallel)", STEIF),
    FELD(Gmean_s_r, m.Gmean[3], "Schubmodul Gmean (Scheibenbeanspruchung, rechtwinklig)", STEIF),
    FELD(fmk_p_p, m.fmk[0], "Biegefestigkeit fm,k (Plattenbeanspruchung, parallel)", STEIF),
    FELD(fmk_p_r, m.fmk[1], "Biegefestigkeit fm,k (Plattenbeanspruchung, rechtwinklig)", STEIF),
    FELD(fmk_s_p, m.fmk[2], "Biegefestigkeit fm,k (Scheibenbeanspruchung, parallel)", STEIF),
    FELD(fmk_s_r, m.fmk[3], "Biegefestigkeit fm,k (Scheibenbeanspruchung, rechtwinklig)", STEIF),
    FELD(ftk_s_p, m.ftk[2], "Zugfestigkeit ft,k (Scheibenbeanspruchung, parallel)", STEIF),
    FELD(ftk_s_r, m.ftk[3], "Zugfestigkeit ft,k (Scheibenbeanspruchung, rechtwinklig)", STEIF),
    FELD(fck_p_p, m.fck[0], "Druckfestigkeit fc,k (Plattenbeanspruchung, parallel)", STEIF),
    FELD(fck_p_r, m.fck[1], "Druckfestigkeit fc,k (Plattenbeanspruchung, rechtwinklig)", STEIF),
    FELD(fck_s_p, m.fck[2], "Druckfestigkeit fc,k (Scheibenbeanspruchung, parallel)", STEIF),
    FELD(fck_s_r, m.fck[3], "Druckfestigkeit fc,k (Scheibenbeanspruchung, rechtwinklig)", STEIF),
    FELD(fvk_p_p, m.fvk[0], "Schubfestigkeit fv,k (Plattenbeanspruchung, parallel)", STEIF),
    FELD(fvk_p_r, m.fvk[1], "Schubfestigkeit fv,k (Plattenbeanspruchung, rechtwinklig)", STEIF),
    FELD(fvk_s_p, m.fvk[2], "Schubfestigkeit fv,k (Scheibenbeanspruchung, parallel)", STEIF),
    FELD(fvk_s_r, m.fvk[3], "Schubfestigkeit fv,k (Scheibenbeanspruchung, rechtwinklig)", STEIF),
};

#undef FELD

// The field is one of the fifteen k_mod fields.
bool ist_kmod(const Feld &f)
{
    MATFREI_DATA probe;
    const double *w = f.wert(probe);
    return w >= &probe.kmod[0][0] && w < &probe.kmod[0][0] + 15;
}

// A k_mod of Table 3.1, or 0 for a class the material is not made for.
bool kmod_zulaessig(double k)
{
    return k >= 0 && k <= MATFREI_KMOD_MAX;
}

const char KMOD_QUELLE[] = "EN 1995-1-1 Tabelle 3.1";

// Panel kinds of the kind buttons.
struct Art {
    QRadioButton *Ui::MatfreiDialog::*knopf;
    int typ;
};

const Art ARTEN[] = {
    {&Ui::MatfreiDialog::rb_OSB, 4},       {&Ui::MatfreiDialog::rb_Gipskarton, 5},
    {&Ui::MatfreiDialog::rb_Sperrholz, 6}, {&Ui::MatfreiDialog::rb_Spanplatte, 7},
    {&Ui::MatfreiDialog::rb_Faserplatte, 8},
};

} // namespace

MatfreiDialog::MatfreiDialog() : QDialog(nullptr)
{
    setupUi(this);
    // The form is taller than a laptop's screen holds: there it scrolls.
    Seitenrolle::einrollen(this);
    if (!MatFrei)
        MatFrei = &QDATA.matfrei[seite];
    store = new QSX_DataStorageManager("HOLZWERKSTOFF", "Holzwerkstoff", nullptr, Import_Data, Export_Data);
    store->setWindowFlags(store->windowFlags() | Qt::Dialog);
    // The store keeps only materials that OK would take.
    store->setPruefung([] { return MatFrei ? material_fehler(*MatFrei) : QString(); });

    // A number typed beyond its field's range is refused with a message,
    // never cut to the range.
    for (const Feld &f : FELDER) {
        FeldGrenzen *g = FeldGrenzen::an(f.feld(*this), QString::fromUtf8(f.name), QString::fromUtf8(f.einheit));
        if (ist_kmod(f))
            g->setze_maximum(MATFREI_KMOD_MAX, QString::fromUtf8(KMOD_QUELLE));
    }

    connect(pb_bibliothek, &QPushButton::clicked, this, &MatfreiDialog::storedata);
    connect(pb_bibliothek, &QPushButton::clicked, store, &QWidget::show);
    connect(pb_hilfe, &QPushButton::clicked, this, &MatfreiDialog::show_helpview);
    connect(pb_copy_e, &QPushButton::clicked, this, &MatfreiDialog::copy_values_e);
    connect(pb_copy_f, &QPushButton::clicked, this, &MatfreiDialog::copy_values_f);
    connect(store, &QDialog::accepted, this, &MatfreiDialog::init_input);
    // OK takes only a material the design can use; otherwise the dialog
    // stays open with the record as it was.
    connect(pb_ok, &QPushButton::clicked, this, [this] {
        if (!eingabe_pruefen())
            return;
        storedata();
        accept();
    });
    connect(pb_abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

MatfreiDialog::~MatfreiDialog()
{
    delete store;
}

void MatfreiDialog::init_input()
{
    MATFREI_DATA &m = QDATA.matfrei[seite];
    QTextCodec *c = codepage();
    name->setText(c ? c->toUnicode(m.name, (int)strnlen(m.name, MATFREI_NAME_SIZE - 1))
                    : QString::fromLatin1(m.name));
    for (const Art &a : ARTEN)
        (this->*a.knopf)->setChecked(m.typ == a.typ);
    // A stored value shows as it is, beyond its field's range too.
    for (const Feld &f : FELDER)
        FeldGrenzen::zeigen(f.feld(*this), *f.wert(m));
    gb_fhak_frei->setChecked(m.fhak_frei != 0);
}

void MatfreiDialog::storedata()
{
    maske2record(QDATA.matfrei[seite]);
}

void MatfreiDialog::maske2record(MATFREI_DATA &m)
{
    QTextCodec *c = codepage();
    const QByteArray n = c ? c->fromUnicode(name->text()) : name->text().toLatin1();
    Matfrei_SetName(&m, n.constData());
    for (const Art &a : ARTEN)
        if ((this->*a.knopf)->isChecked()) {
            m.typ = a.typ;
            break;
        }
    for (const Feld &f : FELDER)
        *f.wert(m) = f.feld(*this)->value();
    m.fhak_frei = gb_fhak_frei->isChecked() ? 1 : 0;
}

namespace {

// The values the design divides by, in the order the messages take them;
// each is named as its field.
using Wert = double *(*)(MATFREI_DATA &);

#define WERT(ausdruck) [](MATFREI_DATA &m) -> double * { return &(ausdruck); }

const Wert POSITIV[] = {
    WERT(m.gamma_m),  WERT(m.rho_k),    WERT(m.Emean[0]), WERT(m.Emean[1]), WERT(m.Gmean[0]), WERT(m.Gmean[1]),
    WERT(m.Emean[2]), WERT(m.Emean[3]), WERT(m.Gmean[2]), WERT(m.Gmean[3]), WERT(m.fmk[0]),   WERT(m.fmk[1]),
    WERT(m.fck[0]),   WERT(m.fck[1]),   WERT(m.fvk[0]),   WERT(m.fvk[1]),   WERT(m.fmk[2]),   WERT(m.fmk[3]),
    WERT(m.ftk[2]),   WERT(m.ftk[3]),   WERT(m.fck[2]),   WERT(m.fck[3]),   WERT(m.fvk[2]),   WERT(m.fvk[3]),
};

// The factor of the own embedment formula, above 0 while that formula is used.
const Wert FORMEL_FAKTOR = WERT(m.fhak_f);

#undef WERT

// The field of a value of the record.
const Feld &feld_von(Wert wert)
{
    MATFREI_DATA probe;
    const double *ziel = wert(probe);
    for (const Feld &f : FELDER)
        if (f.wert(probe) == ziel)
            return f;
    return FELDER[0];
}

// The first thing that keeps a record from being a material the design can
// use, with the field of the value it concerns (none for the name and the
// kind).
struct Mangel {
    enum Was { KEINER, NAME, ART, KMOD, NICHT_POSITIV } art = KEINER;
    const Feld *feld = nullptr;
    double wert = 0;
};

Mangel mangel(MATFREI_DATA m)
{
    if (QString::fromLatin1(m.name, (int)strnlen(m.name, MATFREI_NAME_SIZE - 1)).trimmed().isEmpty())
        return {Mangel::NAME};
    if (!std::any_of(std::begin(ARTEN), std::end(ARTEN), [&m](const Art &a) { return a.typ == m.typ; }))
        return {Mangel::ART};
    for (const Feld &f : FELDER)
        if (ist_kmod(f) && !kmod_zulaessig(*f.wert(m)))
            return {Mangel::KMOD, &f, *f.wert(m)};
    for (Wert w : POSITIV)
        if (!(*w(m) > 0))
            return {Mangel::NICHT_POSITIV, &feld_von(w)};
    // The factor of the own embedment formula counts only while it is used.
    if (m.fhak_frei && !(*FORMEL_FAKTOR(m) > 0))
        return {Mangel::NICHT_POSITIV, &feld_von(FORMEL_FAKTOR)};
    return {};
}

QString mangel_text(const Mangel &f)
{
    switch (f.art) {
    case Mangel::KEINER:
        return QString();
    case Mangel::NAME:
        return QStringLiteral("Bitte geben Sie einen Namen für das Material ein.");
    case Mangel::ART:
        return QStringLiteral("Bitte wählen Sie einen Materialtyp.");
    case Mangel::KMOD:
        return QStringLiteral("%1 = %2 liegt nicht zwischen 0 und %3 (%4; 0 für eine Klasse, für die das Material "
                              "nicht zugelassen ist).")
            .arg(QString::fromUtf8(f.feld->name), QString::number(f.wert, 'g', 6),
                 QString::number(MATFREI_KMOD_MAX, 'f', 2), QString::fromUtf8(KMOD_QUELLE));
    case Mangel::NICHT_POSITIV:
        return QStringLiteral("%1 muss größer als 0 sein.").arg(QString::fromUtf8(f.feld->name));
    }
    return QString();
}

} // namespace

QString MatfreiDialog::material_fehler(const MATFREI_DATA &m)
{
    return mangel_text(mangel(m));
}

bool MatfreiDialog::eingabe_pruefen()
{
    MATFREI_DATA m = QDATA.matfrei[seite];
    maske2record(m);
    const Mangel f = mangel(m);
    if (f.art == Mangel::KEINER)
        return true;
    // The field the message names takes the focus.
    QWidget *feld = f.feld ? f.feld->feld(*this) : f.art == Mangel::NAME ? static_cast<QWidget *>(name) : rb_OSB;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Hinweis"), mangel_text(f), QMessageBox::Ok, this);
    box.exec();
    feld->setFocus();
    // Whether the dialog is active again yet or not, the field shows.
    Seitenrolle::zeigen(feld);
    return false;
}

void MatfreiDialog::show_matfrei_o()
{
    seite = 0;
    init_input();
    MatFrei = &QDATA.matfrei[seite];
    vorher = QDATA.matfrei[seite];
    show();
}

void MatfreiDialog::show_matfrei_u()
{
    seite = 1;
    init_input();
    MatFrei = &QDATA.matfrei[seite];
    vorher = QDATA.matfrei[seite];
    show();
}

void MatfreiDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The whole form where the screen holds it; where it does not, the
    // buttons leave the scrolling part for a row of their own below it,
    // always in sight.
    Seitenrolle::fenster_zeigen(this, horizontalLayout_2);
}

void MatfreiDialog::reject()
{
    // The form goes into the record before the record store opens, and a
    // material loaded from there goes straight into it: cancelling undoes
    // both.
    QDATA.matfrei[seite] = vorher;
    QDialog::reject();
}

void MatfreiDialog::copy_values_e()
{
    FeldGrenzen::zeigen(Emean_p_r, Emean_p_p->value());
    FeldGrenzen::zeigen(Gmean_p_r, Gmean_p_p->value());
    FeldGrenzen::zeigen(Emean_s_r, Emean_s_p->value());
    FeldGrenzen::zeigen(Gmean_s_r, Gmean_s_p->value());
}

void MatfreiDialog::copy_values_f()
{
    FeldGrenzen::zeigen(fmk_p_r, fmk_p_p->value());
    FeldGrenzen::zeigen(fck_p_r, fck_p_p->value());
    FeldGrenzen::zeigen(fvk_p_r, fvk_p_p->value());
    FeldGrenzen::zeigen(fmk_s_r, fmk_s_p->value());
    FeldGrenzen::zeigen(ftk_s_r, ftk_s_p->value());
    FeldGrenzen::zeigen(fck_s_r, fck_s_p->value());
    FeldGrenzen::zeigen(fvk_s_r, fvk_s_p->value());
}

void MatfreiDialog::show_helpview()
{
    Helpview("Beplankung");
}
