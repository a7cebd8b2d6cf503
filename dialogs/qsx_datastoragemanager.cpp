// The record store: named data records of one kind kept in one text file per
// program and user (DRAM\<program>.QSX), and the dialog in which the user
// saves, loads, renames and deletes them.
//
// The file is read as bytes and every offset is a real byte offset, so a
// record is found again whatever line ends its lines carry. Rewriting copies
// every byte that no rename or deletion touches as it stands (records of
// other programs included), writes the lines of a new record with CR LF, and
// replaces the file as a whole. A store that is damaged, or that another
// program changed since it was read, is reported and left alone.
#include "qsx_datastoragemanager.h"

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextCodec>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/ifile.h"
#include "dialogs/schirmplatz.h"
#include "platform/velkwin.h"
#include "sheets/sheettools.h"

STOROB *STOROB1 = nullptr;
STOROB *STOROBX = nullptr;
int N_STOROBS = 0;
STOROB *RESPONSE = nullptr;
char QSX_FILENAME[260] = "";
int QSX_DATA_CHANGED = 0;
const char *const WDAY2[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

namespace {

const char *data_type = "";
char localvalue_name[49] = "";
QSX_IOFUNC WRITEFUNC = nullptr;
QSX_IOFUNC READFUNC = nullptr;
void *DATA = nullptr;

// The file's bytes when the index was read: the offsets of the index point
// into them. Missing file: empty and not unreadable.
QByteArray qsx_bytes;
bool qsx_unlesbar = false;
// Counts the readings of the index: nodes of an older reading are gone.
unsigned qsx_lesung = 0;

const char KOPF_KEY[] = "##### ";
const char KOPF_ZEILE[] = "~~~~~ ";
const int KOPF_LEN = 6;
const size_t TEXT_MAX = 48;

// Names and keys are texts of the system's 8-bit code page.
QTextCodec *codepage()
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

QString from8bit(const char *s)
{
    QTextCodec *c = codepage();
    return c ? c->toUnicode(s) : QString::fromLatin1(s);
}

QByteArray to8bit(const QString &s)
{
    QTextCodec *c = codepage();
    return c ? c->fromUnicode(s) : s.toLatin1();
}

// Copies at most 48 bytes of text into a field of 49.
void kopiere48(char *ziel, const char *text, size_t n)
{
    if (n > TEXT_MAX)
        n = TEXT_MAX;
    memcpy(ziel, text, n);
    ziel[n] = '\0';
}

// Removes leading and trailing blanks of a name field in place.
void strip_name(char *name, size_t size)
{
    snprintf(name, size, "%s", Stripname(name));
}

// A store that was not written or read: the title says which, the text why.
const char *const NICHT_GESPEICHERT = "Datensatz nicht gespeichert";
const char *const NICHT_GEAENDERT = "Änderungen nicht gespeichert";
const char *const NICHT_GELADEN = "Datensatz nicht geladen";

void meldung(const char *titel, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(titel), text, QMessageBox::Ok);
    box.exec();
}

QString dateiname()
{
    return QString::fromLocal8Bit(QSX_FILENAME);
}

// The store file's path as the file system spells it.
QString pfad()
{
    return dateiname().replace(QChar('\\'), QChar('/'));
}

// Reads the store file: 1 with its bytes (empty when it does not exist), 0
// when it exists but cannot be read.
int lies_datei(QByteArray &bytes)
{
    bytes.clear();
    // A FIFO would block, a device fill the memory: the bounded reader takes
    // regular files only, as they lie on disk.
    int grund = IFILE_FEHLT;
    size_t laenge = 0;
    char *inhalt = IFILE_LiesGanz(QFile::encodeName(pfad()).constData(), "rb", &laenge, &grund);
    if (!inhalt)
        return grund == IFILE_FEHLT ? 1 : 0;
    bytes = QByteArray(inhalt, (int)laenge);
    free(inhalt);
    return 1;
}

// A store that a broken write left behind: a NUL byte, or a last line
// without its line end. Such a file is not rewritten, lest what is left of
// its records be lost with it.
bool beschaedigt(const QByteArray &bytes)
{
    return bytes.contains('\0') || (!bytes.isEmpty() && !bytes.endsWith('\n'));
}

// The store can be rewritten: readable, whole, and still what the index was
// read from. Otherwise the user is told under titel, and a changed file is
// read anew.
bool datei_pruefen(const char *key, const char *titel)
{
    QByteArray jetzt;
    if (qsx_unlesbar || !lies_datei(jetzt) || beschaedigt(jetzt)) {
        meldung(titel, QStringLiteral("Die Datei\n%1\nist nicht lesbar oder beschädigt. Sie wird nicht "
                                      "überschrieben.")
                           .arg(dateiname()));
        return false;
    }
    if (jetzt != qsx_bytes) {
        meldung(titel, QStringLiteral("Die Datei\n%1\nwurde inzwischen geändert. Die Liste wird neu eingelesen; "
                                      "bitte wiederholen Sie den Vorgang.")
                           .arg(dateiname()));
        Initialize_StorObs(key);
        return false;
    }
    return true;
}

void free_storobs()
{
    for (STOROB *s = STOROB1; s;) {
        STOROB *n = s->next;
        delete s;
        s = n;
    }
    STOROB1 = STOROBX = nullptr;
    N_STOROBS = 0;
    RESPONSE = nullptr;
}

void datum_text(uint32_t zeit, char *out, size_t size)
{
    const time_t t = (time_t)zeit;
    struct tm lt;
    if (!localtime_r(&t, &lt)) {
        out[0] = '\0';
        return;
    }
    // 49 characters up to the year 9999; a longer text is cut.
    char text[128];
    snprintf(text, sizeof text, "gespeichert am %s, %d. %d. %d %d:%02d Uhr", WDAY2[lt.tm_wday % 7], lt.tm_mday,
             lt.tm_mon + 1, lt.tm_year + 1900, lt.tm_hour, lt.tm_min);
    const size_t n = std::min(strlen(text), size - 1);
    memcpy(out, text, n);
    out[n] = '\0';
}

// One line of the bytes from pos: its text without the line end, and the
// offset of the next line.
struct Zeile {
    const char *text;
    int len;
    int next;
};

Zeile zeile_at(const QByteArray &b, int pos)
{
    int lf = b.indexOf('\n', pos);
    int ende = lf < 0 ? b.size() : lf;
    int next = lf < 0 ? b.size() : lf + 1;
    if (ende > pos && b[ende - 1] == '\r')
        --ende;
    return {b.constData() + pos, ende - pos, next};
}

bool beginnt(const Zeile &z, const char *kopf)
{
    return z.len >= KOPF_LEN && memcmp(z.text, kopf, KOPF_LEN) == 0;
}

bool gelistet(const STOROB *s)
{
    return s->status == STOROB_LISTE || s->status == STOROB_UMBENANNT;
}

STOROB *gelistet_nr(int row)
{
    if (row < 0)
        return nullptr;
    for (STOROB *s = STOROB1; s; s = s->next)
        if (gelistet(s) && row-- == 0)
            return s;
    return nullptr;
}

// Windows text mode: every line feed that a callback writes reaches the file
// as CR LF; reading gives the line feeds back without their CR
// (kvx_ohne_crlf).
QByteArray mit_crlf(const char *p, size_t n)
{
    QByteArray out;
    out.reserve((int)n + 16);
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == '\n')
            out += '\r';
        out += p[i];
    }
    return out;
}

// The new record: its three header lines, the owner's content, the closing
// empty line.
bool neuer_satz(QByteArray &out, const char *key, const char *name)
{
    char kopf[200];
    snprintf(kopf, sizeof kopf, "##### %s\r\n~~~~~ %s\r\n~~~~~ %lu\r\n", key, name,
             (unsigned long)(uint32_t)time(nullptr));
    out += kopf;
    char *inhalt = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&inhalt, &n);
    if (!f)
        return false;
    if (WRITEFUNC)
        WRITEFUNC(f, DATA);
    const bool gut = fflush(f) == 0 && !ferror(f);
    fclose(f);
    if (gut)
        out += mit_crlf(inhalt, n);
    free(inhalt);
    out += "\r\n";
    return gut;
}

} // namespace

void Initialize_StorObs(const char *key)
{
    free_storobs();
    ++qsx_lesung;
    qsx_bytes.clear();
    qsx_unlesbar = false;
    QSX_DATA_CHANGED = 0;
    QSX_FILENAME[0] = '\0';
    const char *dram = KVXGetEnv("DRAM");
    const char *programm = CurOb_Programstring();
    if (!dram || !*dram || !programm || !*programm)
        return;
    const int n = snprintf(QSX_FILENAME, sizeof QSX_FILENAME, "%s\\%s.QSX", dram, programm);
    if (n < 0 || n >= (int)sizeof QSX_FILENAME) {
        // A path that does not fit would name another file.
        QSX_FILENAME[0] = '\0';
        return;
    }
    if (!lies_datei(qsx_bytes)) {
        qsx_unlesbar = true;
        return;
    }
    const QByteArray &b = qsx_bytes;
    int pos = 0;
    while (pos < b.size()) {
        const int start = pos;
        const Zeile z1 = zeile_at(b, pos);
        pos = z1.next;
        if (!beginnt(z1, KOPF_KEY))
            continue;
        // A header line that breaks the pattern ends the record it would
        // open; a following "##### " line is looked at as a record of its own.
        const Zeile z2 = zeile_at(b, pos);
        if (beginnt(z2, KOPF_KEY))
            continue;
        pos = z2.next;
        if (!beginnt(z2, KOPF_ZEILE))
            continue;
        const Zeile z3 = zeile_at(b, pos);
        if (beginnt(z3, KOPF_KEY))
            continue;
        pos = z3.next;
        if (!beginnt(z3, KOPF_ZEILE))
            continue;

        STOROB *s = new STOROB;
        s->offset = start;
        s->inhalt = z3.next;
        kopiere48(s->key, z1.text + KOPF_LEN, (size_t)(z1.len - KOPF_LEN));
        kopiere48(s->name, z2.text + KOPF_LEN, (size_t)(z2.len - KOPF_LEN));
        strip_name(s->name, sizeof s->name);
        const QByteArray zeit(z3.text + KOPF_LEN, z3.len - KOPF_LEN);
        s->zeit = (uint32_t)strtoul(zeit.constData(), nullptr, 10);
        datum_text(s->zeit, s->datum, sizeof s->datum);
        s->status = strcmp(s->key, key ? key : "") == 0 ? STOROB_LISTE : STOROB_FREMD;
        s->prev = STOROBX;
        if (STOROBX)
            STOROBX->next = s;
        else
            STOROB1 = s;
        STOROBX = s;
        ++N_STOROBS;
    }
}

int Save_Storob_File(const char *key, const char *name)
{
    const char *titel = name ? NICHT_GESPEICHERT : NICHT_GEAENDERT;
    if (!QSX_FILENAME[0] || !datei_pruefen(key, titel))
        return 0;
    const QByteArray &b = qsx_bytes;
    QByteArray out;
    out.reserve(b.size() + 1024);
    // Whatever stands before the first record stays too.
    out += b.left(STOROB1 ? (int)STOROB1->offset : b.size());
    for (STOROB *s = STOROB1; s; s = s->next) {
        if (s->status == STOROB_GELOESCHT)
            continue;
        const int ende = s->next ? (int)s->next->offset : b.size();
        int von = (int)s->offset;
        if (s->status == STOROB_UMBENANNT) {
            char kopf[200];
            snprintf(kopf, sizeof kopf, "##### %s\r\n~~~~~ %s\r\n~~~~~ %lu\r\n", s->key, s->name,
                     (unsigned long)s->zeit);
            out += kopf;
            von = (int)s->inhalt;
        }
        if (ende > von)
            out += b.mid(von, ende - von);
    }
    if (name) {
        char neu[49];
        kopiere48(neu, name, strlen(name));
        strip_name(neu, sizeof neu);
        if (!neuer_satz(out, key, neu)) {
            meldung(titel, QStringLiteral("Der Datensatz kann nicht geschrieben werden."));
            return 0;
        }
    }
    // Written beside the store and renamed over it: the old file stands until
    // the new one is complete. Unbuffered, so that a write the disk refuses
    // fails here: a buffer flushed only by commit fails unnoticed there, and
    // the empty new file would take the store's place.
    QSaveFile f(pfad());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(out) != out.size() || !f.commit()) {
        meldung(titel, QStringLiteral("Die Datei\n%1\nkann nicht geschrieben werden.").arg(dateiname()));
        return 0;
    }
    // The offsets of the index belong to the old bytes.
    Initialize_StorObs(key);
    QSX_DATA_CHANGED = 0;
    return 1;
}

int Store_Storob(const char *key, const char *name)
{
    char n[49];
    kopiere48(n, name ? name : "", strlen(name ? name : ""));
    strip_name(n, sizeof n);
    if (!n[0]) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(NICHT_GESPEICHERT),
                        QStringLiteral("Bitte geben Sie einen lesbaren Namen für das zu speichernde Lastschema ein."),
                        QMessageBox::Ok);
        box.exec();
        return 0;
    }
    STOROB *gleich = nullptr;
    for (STOROB *s = STOROB1; s && !gleich; s = s->next)
        if (gelistet(s) && strcmp(s->name, n) == 0 && strcmp(s->key, key) == 0)
            gleich = s;
    if (gleich) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        QStringLiteral("Der Datensatz mit der Bezeichnung\n") + from8bit(n) +
                            QStringLiteral("\nexistiert bereits! Soll der Datensatz überschrieben werden?"),
                        QMessageBox::Yes | QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return 0;
        const int alt = gleich->status;
        const unsigned lesung = qsx_lesung;
        gleich->status = STOROB_GELOESCHT;
        if (!Save_Storob_File(key, n)) {
            // Not written: the record stays, unless the index was read anew.
            if (lesung == qsx_lesung)
                gleich->status = alt;
            return 0;
        }
        return 1;
    }
    return Save_Storob_File(key, n);
}

int Load_Storob()
{
    if (!RESPONSE || !QSX_FILENAME[0])
        return 0;
    QByteArray jetzt;
    if (!lies_datei(jetzt))
        return 0;
    if (jetzt != qsx_bytes) {
        // The offsets no longer fit: read anew, the user chooses again.
        meldung(NICHT_GELADEN, QStringLiteral("Die Datei\n%1\nwurde inzwischen geändert. Die Liste wird neu "
                                              "eingelesen; bitte wiederholen Sie den Vorgang.")
                                   .arg(dateiname()));
        Initialize_StorObs(data_type);
        return 0;
    }
    // The record's content as text mode reads it.
    QByteArray text = jetzt.mid((int)RESPONSE->inhalt);
    text.resize((int)kvx_ohne_crlf(text.data(), (size_t)text.size()));
    if (text.isEmpty())
        text = "\n"; // a stream over no bytes cannot be opened
    FILE *f = fmemopen(text.data(), (size_t)text.size(), "r");
    if (!f)
        return 0;
    if (READFUNC)
        READFUNC(f, DATA);
    fclose(f);
    return 1;
}

QSX_DataStorageManager::QSX_DataStorageManager(const char *key, const char *title, void *daten, QSX_IOFUNC read,
                                               QSX_IOFUNC write)
    : QDialog(nullptr)
{
    setupUi(this);
    data_type = key ? key : "";
    snprintf(localvalue_name, sizeof localvalue_name, "%-48.48s", " ");
    setWindowTitle(from8bit(title ? title : "") + QStringLiteral(" speichern und laden"));
    Initialize_StorObs(data_type);
    QSX_DATA_CHANGED = 0;
    READFUNC = read;
    WRITEFUNC = write;
    DATA = daten;

    connect(tabWidget->tabBar(), &QTabBar::tabBarClicked, this, &QSX_DataStorageManager::Fill_Storobs_to_Area);
    connect(tabWidget, &QTabWidget::currentChanged, this, &QSX_DataStorageManager::set_buttons_activity);
    for (QListWidget *l : {lw_speichern, lw_laden, lw_bearbeiten})
        connect(l, &QListWidget::currentRowChanged, this, &QSX_DataStorageManager::Fill_Bezeichnung);
    connect(this, &QDialog::rejected, this, &QSX_DataStorageManager::reload_objects);
    connect(pb_abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(pb_ok, &QPushButton::clicked, this, &QSX_DataStorageManager::save_object);
    connect(pb_save, &QPushButton::clicked, this, &QSX_DataStorageManager::speicher_new_object);
    connect(pb_laden, &QPushButton::clicked, this, &QSX_DataStorageManager::lade_object);
    connect(pb_delete, &QPushButton::clicked, this, &QSX_DataStorageManager::delete_object);
    connect(pb_rename, &QPushButton::clicked, this, &QSX_DataStorageManager::rename_object);

    tabWidget->setCurrentIndex(0);
    set_buttons_activity(0);
    Fill_Storobs_to_Area();
}

QSX_DataStorageManager::~QSX_DataStorageManager() = default;

void QSX_DataStorageManager::showEvent(QShowEvent *event)
{
    QByteArray jetzt;
    if (QSX_FILENAME[0] && !QSX_DATA_CHANGED && (!lies_datei(jetzt) || jetzt != qsx_bytes)) {
        Initialize_StorObs(data_type);
        Fill_Storobs_to_Area();
    }
    QDialog::showEvent(event);
    Schirm_Einpassen(this);
}

void QSX_DataStorageManager::reload_objects()
{
    Initialize_StorObs(data_type);
    Fill_Storobs_to_Area();
}

void QSX_DataStorageManager::Fill_Storobs_to_Area()
{
    STOROB *auswahl = RESPONSE;
    const QList<QListWidget *> listen = {lw_speichern, lw_laden, lw_bearbeiten};
    for (QListWidget *l : listen)
        l->clear();
    int row = 0, auswahl_row = -1;
    for (STOROB *s = STOROB1; s; s = s->next) {
        if (!gelistet(s))
            continue;
        if (s == auswahl)
            auswahl_row = row;
        ++row;
        const QString text = QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">") +
                             from8bit(s->name).toHtmlEscaped() +
                             QStringLiteral("</span><br/><span style=\" color:#757575;\">") + from8bit(s->datum) +
                             QStringLiteral("</span></p></body></html>");
        for (QListWidget *l : listen) {
            auto *item = new QListWidgetItem(l);
            auto *label = new QLabel(text);
            label->setStyleSheet(QStringLiteral("background-image: url(:/images/images/storob.ico);\n"
                                                "background-repeat: no-repeat;\n"
                                                "background-position: center left; padding-left:20px;"));
            // A new item has no size hint of its own: the row is as wide as
            // its label and 34 pixels high.
            const int breite = item->sizeHint().isValid() ? item->sizeHint().width() : label->sizeHint().width();
            item->setSizeHint(QSize(breite, 34));
            l->setItemWidget(item, label);
        }
    }
    // The selection stays marked where it still is listed.
    RESPONSE = auswahl;
    if (auswahl_row >= 0)
        for (QListWidget *l : listen)
            l->setCurrentRow(auswahl_row);
}

void QSX_DataStorageManager::Fill_Bezeichnung(int row)
{
    STOROB *s = gelistet_nr(row);
    if (!s)
        return;
    RESPONSE = s;
    le_bezeichnung->setText(from8bit(s->name));
    const QByteArray n = to8bit(le_bezeichnung->text());
    kopiere48(localvalue_name, n.constData(), (size_t)n.size());
}

void QSX_DataStorageManager::set_buttons_activity(int reiter)
{
    static const bool an[3][6] = {
        // pb_save, pb_laden, pb_rename, pb_delete, pb_abbruch, pb_ok
        {true, false, false, false, true, false},
        {false, true, false, false, true, false},
        {false, false, true, true, true, true},
    };
    if (reiter < 0 || reiter > 2)
        return;
    QPushButton *knoepfe[6] = {pb_save, pb_laden, pb_rename, pb_delete, pb_abbruch, pb_ok};
    for (int i = 0; i < 6; ++i)
        knoepfe[i]->setEnabled(an[reiter][i]);
}

void QSX_DataStorageManager::speicher_new_object()
{
    // Data its owner would refuse is not kept either: loaded later, it would
    // pass for a checked record.
    const QString mangel = pruefen ? pruefen() : QString();
    if (!mangel.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Hinweis"),
                        mangel + QStringLiteral("\nDer Datensatz wird nicht gespeichert."), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    const QByteArray n = to8bit(le_bezeichnung->text());
    kopiere48(localvalue_name, n.constData(), (size_t)n.size());
    if (Store_Storob(data_type, localvalue_name)) {
        Initialize_StorObs(data_type);
        Fill_Storobs_to_Area();
        accept();
    } else {
        // A store read anew meanwhile shows its records as they are now.
        Fill_Storobs_to_Area();
    }
}

void QSX_DataStorageManager::lade_object()
{
    if (!RESPONSE)
        return;
    if (Load_Storob())
        accept();
    else
        Fill_Storobs_to_Area();
}

void QSX_DataStorageManager::save_object()
{
    if (QSX_DATA_CHANGED && !Save_Storob_File(data_type, nullptr)) {
        // Nothing written: the dialog stays open with what is pending.
        Fill_Storobs_to_Area();
        return;
    }
    Fill_Storobs_to_Area();
    accept();
}

void QSX_DataStorageManager::rename_object()
{
    if (!RESPONSE)
        return;
    const QByteArray n = to8bit(le_bezeichnung->text());
    char name[49];
    kopiere48(name, n.constData(), (size_t)n.size());
    strip_name(name, sizeof name);
    if (!name[0])
        return;
    snprintf(RESPONSE->name, sizeof RESPONSE->name, "%s", name);
    RESPONSE->status = STOROB_UMBENANNT;
    QSX_DATA_CHANGED = 1;
    Fill_Storobs_to_Area();
}

void QSX_DataStorageManager::delete_object()
{
    if (!RESPONSE)
        return;
    STOROB *s = RESPONSE;
    s->status = STOROB_GELOESCHT;
    QSX_DATA_CHANGED = 1;
    STOROB *neu = nullptr;
    for (STOROB *n = s->next; n && !neu; n = n->next)
        if (gelistet(n))
            neu = n;
    for (STOROB *p = s->prev; p && !neu; p = p->prev)
        if (gelistet(p))
            neu = p;
    RESPONSE = neu;
    if (!neu)
        le_bezeichnung->clear();
    Fill_Storobs_to_Area();
}
