// The position input file: the writer of version 23, the reader of versions
// 1 to 23 with the defaults of what older versions lack, and the save and
// the reading of the position, which take the annex choice file along.
#include "model/tarv31_data.h"

#include <QByteArray>
#include <QList>
#include <QTextCodec>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/nad_set.h"
#include "base/ifile.h"
#include "base/kvxstring.h"
#include "model/eingabegrenzen.h"
#include "model/posdateien.h"
#include "platform/kvxqt.h"

namespace {

const int DATEI_VERSION = 23;
// Blanks of one-field names travel as this byte of the file's code page.
const char FUELLZEICHEN = (char)0xFE;

// Wall and load names go through the system's 8-bit code page.
QTextCodec *codepage()
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

QByteArray to8bit(const QString &s)
{
    QTextCodec *c = codepage();
    return c ? c->fromUnicode(s) : s.toLatin1();
}

QString from8bit(const QByteArray &b)
{
    QTextCodec *c = codepage();
    return c ? c->toUnicode(b) : QString::fromLatin1(b);
}

// A name of blanks only was an empty name (or nothing worth keeping).
bool nur_blanks(const QByteArray &b)
{
    for (char c : b)
        if (c != ' ')
            return false;
    return true;
}

// --- writing ---------------------------------------------------------------

// One line of the file: fields separated by one blank, numbers in the C
// locale, floating-point numbers with six significant digits as "%g" gives
// them. No value the file holds (metres, millimetres, kN, N/mm²) means
// anything below 1e-9: a number that close to zero is the rounding of a
// calculation (the eccentricity of an even load, say) and is written as 0,
// never as -8.88178e-16 or -0.
class Zeile {
public:
    explicit Zeile(QByteArray &text) : text_(text) {}
    ~Zeile() { text_ += '\n'; }
    Zeile &operator<<(int v) { return feld(QByteArray::number(v)); }
    Zeile &operator<<(double v) { return feld(QByteArray::number(std::fabs(v) < 1e-9 ? 0.0 : v, 'g', 6)); }
    Zeile &operator<<(const QByteArray &v) { return feld(v); }
    // A whole line of text, as it stands.
    void text(const QByteArray &v) { text_ += v; }
private:
    Zeile &feld(const QByteArray &f)
    {
        if (!erstes_)
            text_ += ' ';
        erstes_ = false;
        text_ += f;
        return *this;
    }
    QByteArray &text_;
    bool erstes_ = true;
};

// A wall name as one field: blanks (and line breaks, which would end the
// line) as the fill byte; an empty name as the fill byte alone, so that the
// line keeps its eleven fields.
QByteArray wandname_feld(const Wand &w)
{
    QByteArray b = to8bit(w.get_name(254));
    for (char &c : b)
        if (c == ' ' || c == '\n' || c == '\r')
            c = FUELLZEICHEN;
    return b.isEmpty() ? QByteArray(1, FUELLZEICHEN) : b;
}

// A load name stands on a line of its own; a line break inside it would
// split the file's lines, so it becomes a blank.
QByteArray lastname_zeile(const QString &name)
{
    QByteArray b = to8bit(name);
    for (char &c : b)
        if (c == '\n' || c == '\r')
            c = ' ';
    return b;
}

// The material name, a Latin-1 text of the model, as a line of fill-character
// text; its other bytes pass unchanged. Empty: the fill byte alone. A line
// break becomes a blank, as in wall names: its fill bytes (0xFD, 0xFC) would
// come back as the letters ý and ü.
QByteArray materialname_zeile(const MATFREI_DATA &m)
{
    char kopie[MATFREI_NAME_SIZE];
    const size_t n = strnlen(m.name, MATFREI_NAME_SIZE - 1);
    memcpy(kopie, m.name, n);
    kopie[n] = '\0';
    for (size_t i = 0; i < n; ++i)
        if (kopie[i] == '\n' || kopie[i] == '\r')
            kopie[i] = ' ';
    t_insert_fillchar(kopie);
    return n ? QByteArray(kopie, (int)n) : QByteArray(1, FUELLZEICHEN);
}

QByteArray eingabe_text(const TARV31_DATA &m)
{
    QByteArray t;
    Zeile(t) << DATEI_VERSION;
    Zeile(t) << m.randverbund << m.last_verteilung << m.scheibe_kombiniert;
    Zeile(t) << m.Tafel_b << m.Tafel_h;
    Zeile(t) << m.Tafel_b_eff << m.Tafel_h_eff << m.Tafel_b_eff_auto << m.Tafel_h_eff_auto
             << m.knick_gurt << m.knick_randrippen;
    Zeile(t) << (int)m.waende.size();
    for (const Wand &w : m.waende)
        Zeile(t) << w.get_num() << w.get_mat() << w.get_d(1.0) << w.get_c() << w.get_xa(1.0)
                 << w.get_ya(1.0) << w.get_xe(1.0) << w.get_ye(1.0) << wandname_feld(w)
                 << w.get_l(1.0) << w.get_richtung();
    Zeile(t) << m.nkl_rippen << (int)m.Ausrichtung_Rippen << m.bpl_richtung[0] << m.bpl_richtung[1]
             << m.RandRippe_b << m.RandRippe_h << m.InnenRippe_b << m.InnenRippe_h;
    Zeile(t) << m.holzart_rippen << m.holzguete_rippen;
    for (int s = 0; s < 2; ++s) {
        Zeile(t) << m.bpl_typ[s] << m.bpl_guete[s] << m.bpl_nkl[s];
        Zeile(t) << m.bpl_t[s] << m.bpl_b[s] << m.bpl_h[s];
        Zeile(t) << m.vm_reihig[s] << m.vm_Sondernagel_TFK_1[s] << m.vm_Sondernagel_TFK_A[s]
                 << m.vm_Schraube_TFK_A[s] << m.vm_av[s];
        Zeile(t) << m.vm_d_index[s] << m.vm_l_index[s] << m.vm_frei[s] << m.vm_unterleg[s]
                 << m.vm_unterleg_auto[s] << m.vm_unterleg_art[s];
        Zeile(t) << m.vm_verfahren[s] << m.vm_fvrk_erhoehen[s] << m.vm_reserve_a[s]
                 << m.vm_mindestdicke[s] << m.vm_fasersaettigung[s] << m.vm_option_b[s];
        Zeile(t) << m.vm_d[s] << m.vm_d1[s] << m.vm_dk[s] << m.vm_l[s] << m.vm_lef[s]
                 << m.vm_klammer_winkel[s] << m.vm_d_unterleg[s] << m.vm_fuk[s];
        Zeile(t) << m.vm_typ[s] << m.vm_reserve_b[s] << m.vm_vorgebohrt[s] << m.vm_geharzt[s]
                 << m.vm_stahl[s];
    }
    Zeile(t) << m.vm_reserve << m.vm_fichte_tanne_kiefer << m.vm_douglasie;
    Zeile(t) << (int)m.lasten.size();
    for (const H_LAST &l : m.lasten) {
        Zeile(t) << l.w << l.e << l.richtung << l.beidseitig << l.kled << l.nr;
        Zeile(t).text(lastname_zeile(l.name));
    }
    for (int s = 0; s < 2; ++s) {
        const MATFREI_DATA &f = m.matfrei[s];
        Zeile(t) << m.bpl_aktiv[s];
        Zeile(t) << f.typ << f.rho_k;
        Zeile(t).text(materialname_zeile(f));
        for (int i = 0; i < 4; ++i)
            Zeile(t) << f.Emean[i] << f.Gmean[i] << f.fmk[i] << f.ftk[i] << f.fck[i] << f.fvk[i];
        for (int k = 0; k < 3; ++k)
            Zeile(t) << f.kmod[k][0] << f.kmod[k][1] << f.kmod[k][2] << f.kmod[k][3] << f.kmod[k][4];
        Zeile(t) << f.kdef[0] << f.kdef[1] << f.kdef[2] << f.gamma_m;
        Zeile(t) << f.fhak_f << f.fhak_exp_d << f.fhak_exp_t << f.fhak_exp_rho << f.fhak_frei;
    }
    {
        Zeile z(t);
        for (double d : m.druck_d)
            z << d;
    }
    Zeile(t) << m.druck_i[0] << m.druck_i[1] << m.druck_i[2] << m.druck_i[3] << m.druck_i[4]
             << m.druck_i[5];
    Zeile(t) << m.druck_i[6] << m.druck_i[7] << m.druck_i[8] << m.druck_i[9] << m.druck_i[10]
             << m.druck_i[11];
    Zeile(t) << m.bb_g << m.bb_q << m.bb_aktiv << m.bb_kategorie << m.bb_g_auto;
    Zeile(t) << m.lock_waende << m.lock_lasten;
    Zeile(t) << m.na12_durchbiegung << m.na9_freie_raender;
    Zeile(t) << m.ar;
    Zeile(t) << m.RandRippeKnicklaenge << m.GurtKnicklaenge;
    return t;
}

// --- reading ---------------------------------------------------------------

// The file's lines one after the other (the text-mode stream has turned its
// CR LF into LF already). Every line asked for is one that the file's
// version promises: a line past the end, or a last line without its line
// end (a file cut in the middle of it), makes the file end early. Past the
// end every line is empty.
class Zeilen {
public:
    explicit Zeilen(QByteArray daten) : daten_(std::move(daten)) {}
    bool ende() const { return pos_ >= daten_.size(); }
    // The number of the line read last (1 for the first).
    int nummer() const { return nr_; }
    // A file of the version this program writes has every line in the
    // width it writes: a field dropped, added or emptied (a blank typed
    // into a wall name) fails the read. Older versions skip a line of
    // another width as they always did.
    void streng(bool s) { streng_ = s; }
    // The next line without its line end; a CR before that end counts as
    // white space of the line and is dropped too.
    QByteArray zeile()
    {
        ++nr_;
        if (ende()) {
            vorzeitig();
            return QByteArray();
        }
        int nl = daten_.indexOf('\n', pos_);
        if (nl < 0) {
            nl = daten_.size();
            vorzeitig();
        }
        int e = nl;
        while (e > pos_ && daten_[e - 1] == '\r')
            --e;
        QByteArray z = daten_.mid(pos_, e - pos_);
        pos_ = nl + 1;
        return z;
    }
    // The next line split at blanks (and stray CRs), empty parts dropped.
    QList<QByteArray> felder()
    {
        const QByteArray z = zeile();
        QList<QByteArray> f;
        int a = 0;
        for (int i = 0; i <= z.size(); ++i) {
            if (i == z.size() || z[i] == ' ' || z[i] == '\r') {
                if (i > a)
                    f.append(z.mid(a, i - a));
                a = i + 1;
            }
        }
        return f;
    }
    // The next line when it has n fields; of another width it is skipped
    // (an empty list), in a strict file with the line, the width found and
    // the width expected.
    QList<QByteArray> felder(int n)
    {
        QList<QByteArray> f = felder();
        if (f.size() == n)
            return f;
        if (streng_ && !ende_erreicht_)
            breite(f.size(), n);
        return QList<QByteArray>();
    }
    // A line of one whole number, such as a count.
    QByteArray einzeln()
    {
        if (!streng_)
            return zeile();
        const QList<QByteArray> f = felder(1);
        return f.isEmpty() ? QByteArray() : f[0];
    }
    // The line read last is promised but not there, or cut.
    void vorzeitig()
    {
        fehler(QStringLiteral("sie endet vorzeitig in Zeile %1.").arg(nr_));
        ende_erreicht_ = true;
    }
    void breite(int gefunden, int erwartet)
    {
        fehler(QStringLiteral("Zeile %1 hat %2, erwartet %3 %4.")
                   .arg(nr_)
                   .arg(gefunden == 1 ? QStringLiteral("1 Feld") : QStringLiteral("%1 Felder").arg(gefunden))
                   .arg(erwartet == 1 ? QStringLiteral("wird") : QStringLiteral("werden"))
                   .arg(erwartet));
    }
    // A whole line that the file's version promises is empty.
    void leer(const char *was)
    {
        if (streng_ && !ende_erreicht_)
            fehler(QStringLiteral("Zeile %1 ist leer, erwartet wird %2.").arg(nr_).arg(QString::fromUtf8(was)));
    }
    // The first field that held no finite number: its line and text.
    void keine_zahl(const QByteArray &feld)
    {
        if (nr_ == 1)
            keine_version_ = true;
        fehler(QStringLiteral("Zeile %1 enthält keine endliche Zahl (\"%2\").")
                   .arg(nr_)
                   .arg(QString::fromLatin1(feld.left(40))));
    }
    // A number outside the range of its field: the line, the field's place
    // on it, what it is and its range.
    void ausserhalb(int feld, const QString &warum)
    {
        fehler(QStringLiteral("Zeile %1, Feld %2 %3").arg(nr_).arg(feld).arg(warum));
    }
    // The first fault of the file, in the order of its lines: where and why.
    int fehler_zeile() const { return fehler_zeile_; }
    QString fehler_text() const { return fehler_text_; }
    // The first fault is a version line that holds no number.
    bool keine_version() const { return keine_version_ && fehler_zeile_ == 1; }
private:
    void fehler(const QString &text)
    {
        if (fehler_zeile_ == 0) {
            fehler_zeile_ = nr_;
            fehler_text_ = text;
        }
    }
    QByteArray daten_;
    int pos_ = 0;
    int nr_ = 0;
    int fehler_zeile_ = 0;
    QString fehler_text_;
    bool keine_version_ = false;
    bool streng_ = false;
    bool ende_erreicht_ = false;
};

// The lines being read: where a field that is no number is noted. The
// readers below are called during one read only, never nested.
Zeilen *gelesen = nullptr;

// A line or field without the blanks and stray CRs around it: the white
// space that the reader splits at, and no other.
QByteArray ohne_blanks(const QByteArray &z)
{
    int a = 0, e = z.size();
    while (a < e && (z[a] == ' ' || z[a] == '\r'))
        ++a;
    while (e > a && (z[e - 1] == ' ' || z[e - 1] == '\r'))
        --e;
    return z.mid(a, e - a);
}

// Fields are separated by blanks alone: a tab, vertical tab or form feed
// is part of its field, and a number's field that holds one is no number
// (as "1\t2" never was), not even beside a blank.
bool fremder_leerraum(const QByteArray &f)
{
    for (char c : f)
        if (c == '\t' || c == '\v' || c == '\f' || c == '\n')
            return true;
    return false;
}

// A field that holds something other than a finite number fails the read:
// a NaN or infinite load read as 0 would give a result that looks sound.
// An empty field (a line the file lacks) keeps the old reading, 0.
void kein_wert(const QByteArray &f)
{
    if (gelesen && !ohne_blanks(f).isEmpty())
        gelesen->keine_zahl(f);
}

// A field as a number; one that is no finite number reads as 0 and fails
// the read (kein_wert).
double zahl(const QByteArray &f)
{
    bool ok = false;
    const double v = f.toDouble(&ok);
    if (ok && std::isfinite(v) && !fremder_leerraum(f))
        return v;
    kein_wert(f);
    return 0.0;
}

// Field i of the line as a number within its range; outside it the read
// fails with the line, the field and the range named.
double zahl(const QList<QByteArray> &f, int i, const Bereich &b)
{
    const double v = zahl(f[i]);
    if (gelesen && !f[i].trimmed().isEmpty() && std::isfinite(v)) {
        const QString warum = Bereich_Verstoss(b, v, QString::fromLatin1(f[i].trimmed().left(40)));
        if (!warum.isEmpty())
            gelesen->ausserhalb(i + 1, warum);
    }
    return v;
}

// A whole-number field: a fraction is no value of it ("0.5" was cut to 0
// without a word), nor a number beyond its range. Such a field reads as 0
// and fails the read.
int ganz(const QList<QByteArray> &f, int i, const Bereich &b)
{
    const double v = zahl(f, i, b);
    return Bereich_Enthaelt(b, v) ? (int)v : 0;
}

// A line that holds one whole number, such as a count.
int ganz(const QByteArray &zeile, const Bereich &b)
{
    return ganz(QList<QByteArray>{ohne_blanks(zeile)}, 0, b);
}

// A wall name field: fill bytes become blanks; blanks only give no name.
QString wandname(const QByteArray &feld)
{
    if (nur_blanks(QByteArray(feld).replace(FUELLZEICHEN, ' ')))
        return QString();
    Wand w;
    w.set_name(from8bit(feld), 254);
    return w.get_name();
}

// The material name line: at most 99 bytes, kept as the bytes they are
// (Latin-1 in the model); only the fill byte of the blank is turned back, so
// a letter such as 0xFC (ü) is not taken for a fill character. The writer
// gives an empty name its fill byte, so an empty line is none of its.
void materialname(MATFREI_DATA &m, Zeilen &z)
{
    const QByteArray zeile = z.zeile();
    if (zeile.isEmpty())
        z.leer("der Name des freien Materials");
    QByteArray b = zeile.left(MATFREI_NAME_SIZE - 1);
    // The name is a C text: it ends at a zero byte.
    const int ende = b.indexOf('\0');
    if (ende >= 0)
        b.truncate(ende);
    b.replace(FUELLZEICHEN, ' ');
    Matfrei_SetName(&m, nur_blanks(b) ? "" : b.constData());
}

// The end points of a wall from the four fields from i on, read in their
// order, so that the first field beyond its range is the one named.
void koordinaten(Wand &w, const QList<QByteArray> &f, int i)
{
    const double xa = zahl(f, i, GRENZE_WAND_ANFANG);
    const double ya = zahl(f, i + 1, GRENZE_WAND_ANFANG);
    const double xe = zahl(f, i + 2, GRENZE_WAND_ENDE);
    const double ye = zahl(f, i + 3, GRENZE_WAND_ENDE);
    w.set_koor(xa, ya, xe, ye);
}

void lies_wand(TARV31_DATA &m, Zeilen &z, int v, int nummer)
{
    const QList<QByteArray> f = z.felder(v <= 7 ? 5 : v <= 12 ? 7 : 11);
    Wand w;
    w.set_num(nummer);
    w.set_mat(0);
    w.set_d(0.18);
    w.set_c(0.0);
    if (v <= 7 && f.size() == 5) {
        koordinaten(w, f, 0);
        w.set_name(wandname(f[4]));
        w.cal_richtung(0.01);
        w.cal_l();
    } else if (v >= 8 && v <= 12 && f.size() == 7) {
        koordinaten(w, f, 0);
        w.set_name(wandname(f[4]));
        w.set_l(zahl(f, 5, GRENZE_WAND_LAENGE));
        w.set_richtung(ganz(f, 6, GRENZE_WAND_RICHTUNG));
    } else if (v >= 13 && f.size() == 11) {
        w.set_num(ganz(f, 0, GRENZE_WAND_NUMMER));
        w.set_mat(ganz(f, 1, GRENZE_WAND_MATERIAL));
        w.set_d(zahl(f, 2, GRENZE_WAND_DICKE));
        w.set_c(zahl(f, 3, GRENZE_WAND_STEIFIGKEIT));
        koordinaten(w, f, 4);
        w.set_name(wandname(f[8]));
        w.set_l(zahl(f, 9, GRENZE_WAND_LAENGE));
        w.set_richtung(ganz(f, 10, GRENZE_WAND_RICHTUNG));
    } else {
        return;
    }
    // End points far apart on either side of 0 give no length: no wall.
    if (!std::isfinite(w.get_l(1.0)) || !std::isfinite(w.get_length(1.0)))
        return;
    m.waende.append(w);
}

void lies_seite(TARV31_DATA &m, Zeilen &z, int s)
{
    QList<QByteArray> f = z.felder(3);
    if (f.size() == 3) {
        m.bpl_typ[s] = ganz(f, 0, GRENZE_BPL_TYP);
        m.bpl_guete[s] = ganz(f, 1, Grenze_Beplankung_Guete(m.bpl_typ[s]));
        m.bpl_nkl[s] = ganz(f, 2, GRENZE_NKL);
    }
    f = z.felder(3);
    if (f.size() == 3) {
        m.bpl_t[s] = zahl(f, 0, GRENZE_BPL_T);
        m.bpl_b[s] = zahl(f, 1, GRENZE_BPL_B);
        m.bpl_h[s] = zahl(f, 2, GRENZE_BPL_H);
    }
    f = z.felder(5);
    if (f.size() == 5) {
        m.vm_reihig[s] = ganz(f, 0, GRENZE_VM_REIHIG);
        m.vm_Sondernagel_TFK_1[s] = ganz(f, 1, GRENZE_VM_TFK_1);
        m.vm_Sondernagel_TFK_A[s] = ganz(f, 2, GRENZE_VM_TFK_A);
        m.vm_Schraube_TFK_A[s] = ganz(f, 3, GRENZE_VM_SCHRAUBE_TFK_A);
        m.vm_av[s] = zahl(f, 4, GRENZE_VM_AV);
    }
    f = z.felder(6);
    if (f.size() == 6) {
        m.vm_d_index[s] = ganz(f, 0, GRENZE_VM_D_INDEX);
        m.vm_l_index[s] = ganz(f, 1, GRENZE_VM_L_INDEX);
        m.vm_frei[s] = ganz(f, 2, GRENZE_SCHALTER);
        m.vm_unterleg[s] = ganz(f, 3, GRENZE_SCHALTER);
        m.vm_unterleg_auto[s] = ganz(f, 4, GRENZE_VM_UNTERLEG_AUTO);
        m.vm_unterleg_art[s] = ganz(f, 5, GRENZE_VM_UNTERLEG_ART);
    }
    f = z.felder(6);
    if (f.size() == 6) {
        m.vm_verfahren[s] = ganz(f, 0, GRENZE_VM_VERFAHREN);
        m.vm_fvrk_erhoehen[s] = ganz(f, 1, GRENZE_SCHALTER);
        m.vm_reserve_a[s] = ganz(f, 2, GRENZE_RESERVE);
        m.vm_mindestdicke[s] = ganz(f, 3, GRENZE_SCHALTER);
        m.vm_fasersaettigung[s] = ganz(f, 4, GRENZE_SCHALTER);
        m.vm_option_b[s] = ganz(f, 5, GRENZE_SCHALTER);
    }
    f = z.felder(8);
    if (f.size() == 8) {
        m.vm_d[s] = zahl(f, 0, GRENZE_VM_D);
        m.vm_d1[s] = zahl(f, 1, GRENZE_VM_D);
        m.vm_dk[s] = zahl(f, 2, GRENZE_VM_D);
        m.vm_l[s] = zahl(f, 3, GRENZE_VM_L);
        m.vm_lef[s] = zahl(f, 4, GRENZE_VM_L);
        m.vm_klammer_winkel[s] = zahl(f, 5, GRENZE_VM_MASS);
        m.vm_d_unterleg[s] = zahl(f, 6, GRENZE_VM_MASS);
        m.vm_fuk[s] = zahl(f, 7, GRENZE_VM_MASS);
    }
    f = z.felder(5);
    if (f.size() == 5) {
        m.vm_typ[s] = ganz(f, 0, GRENZE_VM_TYP);
        m.vm_reserve_b[s] = ganz(f, 1, GRENZE_RESERVE);
        m.vm_vorgebohrt[s] = ganz(f, 2, GRENZE_SCHALTER);
        m.vm_geharzt[s] = ganz(f, 3, GRENZE_SCHALTER);
        m.vm_stahl[s] = ganz(f, 4, GRENZE_SCHALTER);
    }
}

void lies_lasten(TARV31_DATA &m, Zeilen &z, int v)
{
    const int anzahl = ganz(z.einzeln(), GRENZE_ANZAHL_LASTEN);
    m.lasten.clear();
    // The count cannot make the reader wait on lines that are not there:
    // the first missing one ends the file early.
    for (int j = 0; j < anzahl; ++j) {
        if (z.ende()) {
            z.zeile();
            break;
        }
        // Older files also hold load lines without the number.
        const QList<QByteArray> f = v == DATEI_VERSION ? z.felder(6) : z.felder();
        if (f.size() != 6 && f.size() != 5)
            continue;
        H_LAST l;
        l.w = zahl(f, 0, GRENZE_LAST_W);
        l.e = zahl(f, 1, GRENZE_LAST_E);
        l.richtung = ganz(f, 2, GRENZE_LAST_RICHTUNG);
        l.beidseitig = ganz(f, 3, GRENZE_SCHALTER);
        l.kled = ganz(f, 4, GRENZE_LAST_KLED);
        l.nr = f.size() == 6 ? ganz(f, 5, GRENZE_LAST_NUMMER) : 0;
        if (v >= 15)
            l.name = from8bit(z.zeile());
        m.lasten.append(l);
    }
}

void lies_material(TARV31_DATA &m, Zeilen &z, int s)
{
    MATFREI_DATA &mf = m.matfrei[s];
    m.bpl_aktiv[s] = ganz(z.einzeln(), GRENZE_SCHALTER);
    QList<QByteArray> f = z.felder(2);
    if (f.size() == 2) {
        mf.typ = ganz(f, 0, GRENZE_MAT_TYP);
        mf.rho_k = zahl(f, 1, GRENZE_MAT_RHO);
    }
    materialname(mf, z);
    for (int i = 0; i < 4; ++i) {
        f = z.felder(6);
        if (f.size() == 6) {
            mf.Emean[i] = zahl(f, 0, GRENZE_MAT_STEIFIGKEIT);
            mf.Gmean[i] = zahl(f, 1, GRENZE_MAT_STEIFIGKEIT);
            mf.fmk[i] = zahl(f, 2, GRENZE_MAT_FESTIGKEIT);
            mf.ftk[i] = zahl(f, 3, GRENZE_MAT_FESTIGKEIT);
            mf.fck[i] = zahl(f, 4, GRENZE_MAT_FESTIGKEIT);
            mf.fvk[i] = zahl(f, 5, GRENZE_MAT_FESTIGKEIT);
        }
    }
    for (int k = 0; k < 3; ++k) {
        f = z.felder(5);
        if (f.size() == 5)
            for (int i = 0; i < 5; ++i)
                mf.kmod[k][i] = zahl(f, i, GRENZE_MAT_KMOD);
    }
    f = z.felder(4);
    if (f.size() == 4) {
        mf.kdef[0] = zahl(f, 0, GRENZE_MAT_KDEF);
        mf.kdef[1] = zahl(f, 1, GRENZE_MAT_KDEF);
        mf.kdef[2] = zahl(f, 2, GRENZE_MAT_KDEF);
        mf.gamma_m = zahl(f, 3, GRENZE_MAT_GAMMA);
    }
    f = z.felder(5);
    if (f.size() == 5) {
        mf.fhak_f = zahl(f, 0, GRENZE_MAT_FHAK);
        mf.fhak_exp_d = zahl(f, 1, GRENZE_MAT_EXPONENT);
        mf.fhak_exp_t = zahl(f, 2, GRENZE_MAT_EXPONENT);
        mf.fhak_exp_rho = zahl(f, 3, GRENZE_MAT_EXPONENT);
        mf.fhak_frei = ganz(f, 4, GRENZE_SCHALTER);
    }
}

// The version on line 1: a whole number and nothing else.
int version(const QByteArray &zeile)
{
    bool ok = false;
    const QByteArray z = ohne_blanks(zeile);
    const int v = z.toInt(&ok, 10);
    if (ok && !fremder_leerraum(z))
        return v;
    kein_wert(z.isEmpty() ? QByteArray("?") : zeile);
    return 0;
}

void lies_eingabe(TARV31_DATA &m, Zeilen &z)
{
    const int v = version(z.zeile());
    m.datei_version = v;
    if (v < 1 || v > DATEI_VERSION)
        return;
    z.streng(v == DATEI_VERSION);

    QList<QByteArray> f;
    if (v >= 11) {
        f = z.felder(3);
        if (f.size() == 3) {
            m.randverbund = ganz(f, 0, GRENZE_SCHALTER);
            m.last_verteilung = ganz(f, 1, GRENZE_VERTEILUNG);
            m.scheibe_kombiniert = ganz(f, 2, GRENZE_SCHALTER);
        }
    } else if (v == 10) {
        f = z.felder(2);
        if (f.size() == 2) {
            m.randverbund = ganz(f, 0, GRENZE_SCHALTER);
            m.last_verteilung = ganz(f, 1, GRENZE_VERTEILUNG);
        }
    } else {
        m.randverbund = ganz(z.zeile(), GRENZE_SCHALTER);
    }

    // Older files may hold the width alone.
    f = v == DATEI_VERSION ? z.felder(2) : z.felder();
    if (f.size() == 2) {
        m.Tafel_b = zahl(f, 0, GRENZE_TAFEL_B);
        m.Tafel_h = zahl(f, 1, GRENZE_TAFEL_H);
    } else if (f.size() == 1) {
        m.Tafel_b = zahl(f, 0, GRENZE_TAFEL_B);
    }

    if (v >= 9) {
        f = z.felder(6);
        if (f.size() == 6) {
            m.Tafel_b_eff = zahl(f, 0, GRENZE_TAFEL_B_EFF);
            m.Tafel_h_eff = zahl(f, 1, GRENZE_TAFEL_H_EFF);
            m.Tafel_b_eff_auto = ganz(f, 2, GRENZE_SCHALTER);
            m.Tafel_h_eff_auto = ganz(f, 3, GRENZE_SCHALTER);
            m.knick_gurt = ganz(f, 4, GRENZE_SCHALTER);
            m.knick_randrippen = ganz(f, 5, GRENZE_SCHALTER);
        }
    }

    const int waende = ganz(z.einzeln(), GRENZE_ANZAHL_WAENDE);
    m.waende.clear();
    for (int i = 0; i < waende; ++i) {
        if (z.ende()) {
            z.zeile();
            break;
        }
        lies_wand(m, z, v, i + 1);
    }

    if (v >= 2) {
        f = z.felder(8);
        if (f.size() == 8) {
            m.nkl_rippen = ganz(f, 0, GRENZE_NKL);
            m.Ausrichtung_Rippen = ganz(f, 1, GRENZE_RICHTUNG);
            m.bpl_richtung[0] = ganz(f, 2, GRENZE_RICHTUNG);
            m.bpl_richtung[1] = ganz(f, 3, GRENZE_RICHTUNG);
            m.RandRippe_b = zahl(f, 4, GRENZE_RIPPE);
            m.RandRippe_h = zahl(f, 5, GRENZE_RIPPE);
            m.InnenRippe_b = zahl(f, 6, GRENZE_RIPPE);
            m.InnenRippe_h = zahl(f, 7, GRENZE_RIPPE);
        }
        f = z.felder(2);
        if (f.size() == 2) {
            m.holzart_rippen = ganz(f, 0, GRENZE_RIPPEN_HOLZART);
            // Older files counted the hardwood grades without the two that
            // lead the list now.
            const int verschoben = v <= 19 && m.holzart_rippen == 1 ? 2 : 0;
            Bereich guete = Grenze_Rippen_Guete(m.holzart_rippen);
            guete.max -= verschoben;
            m.holzguete_rippen = ganz(f, 1, guete) + verschoben;
        }
    }

    if (v >= 3) {
        lies_seite(m, z, 0);
        lies_seite(m, z, 1);
        f = z.felder(3);
        if (f.size() == 3) {
            m.vm_reserve = ganz(f, 0, GRENZE_RESERVE);
            m.vm_fichte_tanne_kiefer = ganz(f, 1, GRENZE_SCHALTER);
            m.vm_douglasie = ganz(f, 2, GRENZE_SCHALTER);
        }
    }

    if (v >= 5)
        lies_lasten(m, z, v);

    if (v >= 6) {
        lies_material(m, z, 0);
        lies_material(m, z, 1);
    }

    if (v >= 7) {
        f = z.felder(12);
        if (f.size() == 12)
            for (int i = 0; i < 12; ++i)
                m.druck_d[i] = zahl(f, i, GRENZE_DRUCK_MASS);
        f = z.felder(6);
        if (f.size() == 6)
            for (int i = 0; i < 6; ++i)
                m.druck_i[i] = ganz(f, i, GRENZE_DRUCK_SCHALTER);
        f = z.felder(6);
        if (f.size() == 6)
            for (int i = 0; i < 6; ++i)
                m.druck_i[6 + i] = ganz(f, i, GRENZE_DRUCK_SCHALTER);
    }

    if (v >= 12) {
        f = z.felder(5);
        if (f.size() == 5) {
            m.bb_g = zahl(f, 0, GRENZE_BB_LAST);
            m.bb_q = zahl(f, 1, GRENZE_BB_LAST);
            m.bb_aktiv = ganz(f, 2, GRENZE_SCHALTER);
            m.bb_kategorie = ganz(f, 3, GRENZE_BB_KATEGORIE);
            m.bb_g_auto = ganz(f, 4, GRENZE_SCHALTER);
        }
    }

    if (v >= 14) {
        f = z.felder(2);
        if (f.size() == 2) {
            m.lock_waende = ganz(f, 0, GRENZE_SCHALTER);
            m.lock_lasten = ganz(f, 1, GRENZE_SCHALTER);
        }
    }

    if (v == 17) {
        f = z.felder(1);
        if (f.size() == 1)
            m.na12_durchbiegung = ganz(f, 0, GRENZE_SCHALTER);
    } else if (v >= 18) {
        f = z.felder(2);
        if (f.size() == 2) {
            m.na12_durchbiegung = ganz(f, 0, GRENZE_SCHALTER);
            m.na9_freie_raender = ganz(f, 1, GRENZE_SCHALTER);
        }
    }

    if (v >= 19) {
        f = z.felder(1);
        if (f.size() == 1)
            m.ar = zahl(f, 0, GRENZE_RIPPENABSTAND);
    }

    // Buckling lengths: from the plate, at most 3.75 m, unless the file
    // stores its own.
    const double kb = std::min(m.Tafel_b, 3.75);
    const double kh = std::min(m.Tafel_h, 3.75);
    if (m.Ausrichtung_Rippen == AUSRICHTUNG_Y) {
        m.RandRippeKnicklaenge = kh;
        m.GurtKnicklaenge = kb;
    } else {
        m.RandRippeKnicklaenge = kb;
        m.GurtKnicklaenge = kh;
    }
    if (v >= 23) {
        f = z.felder(2);
        if (f.size() == 2) {
            m.RandRippeKnicklaenge = zahl(f, 0, GRENZE_KNICKLAENGE);
            m.GurtKnicklaenge = zahl(f, 1, GRENZE_KNICKLAENGE);
        }
    }
    if (v <= 20) {
        m.druck_d[2] = 5.0;
        m.druck_d[3] = 5.0;
    }
}

// Reads the text of an input file into m: 0, or -1 when it cannot be read
// whole (then *warum says why and m may be half read).
int text_lesen(TARV31_DATA &m, const QByteArray &daten, QString *warum)
{
    const auto fehler = [&](const QString &text) {
        *warum = text;
        return -1;
    };
    Zeilen z(daten);
    const QByteArray version = Zeilen(daten).zeile().trimmed();
    if (daten.trimmed().isEmpty())
        return fehler(QStringLiteral("sie ist leer."));
    if (version.isEmpty())
        return fehler(QStringLiteral("Zeile 1 ist leer, erwartet wird die Dateiversion."));
    gelesen = &z;
    lies_eingabe(m, z);
    gelesen = nullptr;
    const int v = m.datei_version;
    if (z.keine_version() || v < 1)
        return fehler(QStringLiteral("\"%1\" ist keine Dateiversion.").arg(QString::fromLatin1(version.left(40))));
    if (v > DATEI_VERSION)
        return fehler(QStringLiteral("ihre Version %1 ist neuer als die Version %2 dieses Programms.")
                          .arg(v)
                          .arg(DATEI_VERSION));
    if (z.fehler_zeile() > 0)
        return fehler(z.fehler_text());
    return 0;
}

// Why the model cannot be saved: a file that the reader refuses would lose
// the position at its next start, so it is not written. Empty when it reads.
QString nicht_lesbar(const TARV31_DATA &m, const QByteArray &text)
{
    const int waende = m.waende.size(), lasten = m.lasten.size();
    if (!Bereich_Enthaelt(GRENZE_ANZAHL_WAENDE, waende))
        return QStringLiteral("die Position hat %1 Wände, gespeichert und wieder gelesen werden können höchstens %2.")
            .arg(waende)
            .arg(GRENZE_ANZAHL_WAENDE.max);
    if (!Bereich_Enthaelt(GRENZE_ANZAHL_LASTEN, lasten))
        return QStringLiteral("die Position hat %1 Lastfälle, gespeichert und wieder gelesen werden können höchstens %2.")
            .arg(lasten)
            .arg(GRENZE_ANZAHL_LASTEN.max);
    TARV31_DATA probe;
    QString warum;
    if (text_lesen(probe, text, &warum) != 0)
        return QStringLiteral("sie könnte nicht wieder gelesen werden: %1").arg(warum);
    return QString();
}

QString eingabe_meldung(const QString &warum)
{
    return QStringLiteral("Die Eingabedatei %1 kann nicht gelesen werden: %2")
        .arg(QString::fromLocal8Bit(INPUTFILENAME), warum);
}

// The bytes of the input file (within a run the reading that EingabeLauf
// keeps): 1 when there is none, 0 with them in *daten, -1 when it cannot be
// read (*meldung says why).
int eingabe_holen(QByteArray *daten, QString *meldung)
{
    const Dateilesung l = EingabeLauf::lesen(INPUTFILENAME);
    *daten = l.daten;
    meldung->clear();
    if (l.grund == IFILE_LESBAR)
        return 0;
    if (l.grund == IFILE_FEHLT)
        return 1;
    *meldung = eingabe_meldung(l.grund == IFILE_KEINE_DATEI || l.grund == IFILE_ZU_GROSS
                                   ? QStringLiteral("sie ist %1.").arg(kvx_from_cp850(IFILE_Grund(l.grund)))
                                   : QString::fromLocal8Bit(strerror(l.sys_errno)) + '.');
    return -1;
}

// Reads the input file into m: 1 when there is none, 0 when it was read,
// -1 when it cannot be read whole (then *meldung says why and m may be half
// read).
int eingabe_lesen(TARV31_DATA &m, QString *meldung)
{
    QByteArray daten;
    const int r = eingabe_holen(&daten, meldung);
    if (r != 0)
        return r;
    QString warum;
    if (text_lesen(m, daten, &warum) == 0)
        return 0;
    *meldung = eingabe_meldung(warum);
    return -1;
}

} // namespace

bool TARV31_DATA::speicherziele_pruefen(const char *einstellungen)
{
    // The annex choice file is written only while a set counts as chosen.
    const char *const ziele[] = {einstellungen, INPUTFILENAME, *Inquire_ActivNadWahlfehler() ? nullptr : NADFILENAME};
    for (const char *ziel : ziele) {
        const int e = ziel && *ziel ? IFILE_ZielPruefen(ziel) : 0;
        if (e) {
            schreib_fehler = SCHREIB_ZIEL;
            schreib_errno = e;
            schreib_grund.clear();
            schreib_datei = QString::fromLocal8Bit(ziel);
            return false;
        }
    }
    return true;
}

int TARV31_DATA::write_data()
{
    schreib_fehler = SCHREIB_OK;
    schreib_errno = 0;
    schreib_grund.clear();
    schreib_datei.clear();
    QByteArray text = eingabe_text(*this);
    // Refused before any file is touched: the old input and its document stay.
    schreib_grund = nicht_lesbar(*this, text);
    if (!schreib_grund.isEmpty()) {
        if (schreib_grund.endsWith('.'))
            schreib_grund.chop(1);
        schreib_fehler = SCHREIB_EINGABE;
        return 1;
    }
    // A save goes whole or not at all, as far as what stands in the files'
    // places can tell.
    if (!speicherziele_pruefen(nullptr))
        return 1;
    errno = 0;
    if (!INPUTFILENAME[0] || IFILE_SchreibText(INPUTFILENAME, text.constData(), (size_t)text.size()) != 0) {
        // The input file stays as it was, and so does its document.
        schreib_fehler = SCHREIB_EINGABE;
        schreib_errno = INPUTFILENAME[0] ? errno : ENOENT;
        return 1;
    }
    // What the run reads of its input from now on is what it saved.
    EingabeLauf::gespeichert(INPUTFILENAME, text);

    // No document may outlive the input it was made from: results
    // calculated since the last edit do not make an older document current.
    // It goes only now that the new input is on disk, and only as the
    // name's own file: a link there, and what it points to, stay (and so
    // does an empty folder of that name).
    if (!nachweis_aktuell || !dokument_aktuell)
        dokument_veraltet = OLIFILENAME[0] && IFILE_Entfernen(OLIFILENAME) != 0 ? 1 : 0;

    if (Annex_Schreiben() != 0) {
        schreib_fehler = SCHREIB_NAD;
        schreib_errno = errno;
        return 1;
    }
    return 0;
}

int TARV31_DATA::read_data()
{
    NAD_Zeiger_Setzen();
    lese_fehler.clear();

    // The file is taken in once; a text that cannot be read whole leaves
    // the model as it was: it is read into a scratch model first.
    QByteArray daten;
    const int r = eingabe_holen(&daten, &lese_fehler);
    if (r != 0)
        return r;
    {
        TARV31_DATA probe;
        QString warum;
        if (text_lesen(probe, daten, &warum) != 0) {
            lese_fehler = eingabe_meldung(warum);
            return -1;
        }
    }
    QString unbenutzt;
    text_lesen(*this, daten, &unbenutzt);

    Annex_Aktivieren();
    NAD_Zeiger_Setzen();
    return 0;
}

QString TARV31_DATA::Eingabe_Lesefehler()
{
    TARV31_DATA probe;
    QString meldung;
    return eingabe_lesen(probe, &meldung) < 0 ? meldung : QString();
}
