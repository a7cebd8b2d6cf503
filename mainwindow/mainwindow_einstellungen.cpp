// The position settings file of the main window: geometry, splitters, slider
// and fonts, read at construction and written whenever the position is saved
// or the program is left.
#include "mainwindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryFile>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>

#include "base/ifile.h"
#include "dialogs/comboboxdelegate.h"
#include "model/posdateien.h"
#include "model/schreibfehler.h"
#include "platform/kvxqt.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

QString ini_name()
{
    QString name = QString::fromUtf8(INIFILENAME);
    name.replace('\\', '/');
    return name;
}

// The system's 8-bit code page for any text the file may hold.
void ini_codepage(QSettings &s)
{
    s.setIniCodec("Windows-1252");
}

// The settings file's contents in a temporary copy, which QSettings works on
// instead of the file: Qt would open a FIFO in the file's place and wait for
// ever, and take in a device whole. The file is read through the bounded
// reader; the copy is empty when there is no file. Null when the file cannot
// be read (*grund holds the reason) or the copy cannot be made (*grund is
// IFILE_LESBAR, errno tells why).
std::unique_ptr<QTemporaryFile> ini_kopie(int *grund)
{
    size_t laenge = 0;
    char *inhalt = IFILE_LiesGanz(INIFILENAME, "rb", &laenge, grund);
    if (!inhalt && *grund != IFILE_FEHLT)
        return nullptr;
    *grund = IFILE_LESBAR;
    std::unique_ptr<QTemporaryFile> kopie(new QTemporaryFile);
    errno = 0;
    const bool gemacht = kopie->open() && kopie->write(inhalt ? inhalt : "", (qint64)laenge) == (qint64)laenge &&
                         kopie->flush();
    free(inhalt);
    if (!gemacht)
        return nullptr;
    kopie->close();
    return kopie;
}

// What QSettings wrote into the copy becomes the settings file, as the
// Windows program leaves it: every line ends with CR LF (the text mode of
// the save puts the CR). It replaces the file as every save does, a new file
// renamed over the old one. 0, or 1 with errno telling why.
int ini_speichern(const QString &kopie)
{
    int grund = IFILE_FEHLT;
    size_t laenge = 0;
    // Read as text: a CR LF that Qt wrote must not become CR CR LF.
    char *inhalt = IFILE_LiesGanz(QFile::encodeName(kopie).constData(), "r", &laenge, &grund);
    if (!inhalt)
        return 1;
    QByteArray zeilen(inhalt, (int)laenge);
    free(inhalt);
    return IFILE_SchreibAtomar(
        INIFILENAME,
        [](FILE *f, void *text) {
            const QByteArray &t = *static_cast<const QByteArray *>(text);
            return fwrite(t.constData(), 1, (size_t)t.size(), f) == (size_t)t.size() ? 0 : 1;
        },
        &zeilen);
}

// A stored font, a value that converts to one, or the default font.
QFont ini_schrift(const QSettings &s, const char *schluessel)
{
    return s.value(schluessel, QFont()).value<QFont>();
}

// The font of a table's cells; its headers keep theirs.
void zellenschrift(QTableWidget *t, const QFont &f)
{
    const QFont oben = t->horizontalHeader()->font();
    const QFont links = t->verticalHeader()->font();
    t->setFont(f);
    t->horizontalHeader()->setFont(oben);
    t->verticalHeader()->setFont(links);
}

// Runs once, when a splitter is first shown: only then has it its final
// size. A state restored while the window is being built belongs to the
// form's small first size, and the growth to the window's size would be
// shared out anew.
class BeimErstenZeigen : public QObject {
public:
    BeimErstenZeigen(QSplitter *teiler, std::function<void(QSplitter *)> tun) : QObject(teiler), tun_(std::move(tun))
    {
        teiler->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            o->removeEventFilter(this);
            tun_(static_cast<QSplitter *>(o));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QSplitter *)> tun_;
};

// The width a table needs to show every header, and with `inhalt` every
// cell, whole.
int tabellen_breite(const QTableWidget *t, bool inhalt)
{
    int b = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
    if (!t->verticalHeader()->isHidden())
        b += t->verticalHeader()->sizeHint().width();
    const QFontMetrics fm(t->font());
    const int rand = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 8;
    // Stretched columns share their room equally: each needs the room of the
    // widest of them.
    int gestreckt = 0, breiteste = 0;
    for (int c = 0; c < t->columnCount(); ++c) {
        int spalte = t->horizontalHeader()->sectionSizeHint(c);
        // A list editor covers its cell: the column holds the list's widest
        // text and its arrow.
        if (auto *liste = qobject_cast<ComboBoxDelegate *>(t->itemDelegateForColumn(c))) {
            std::unique_ptr<QWidget> editor(liste->createEditor(nullptr, QStyleOptionViewItem(), QModelIndex()));
            spalte = qMax(spalte, editor->sizeHint().width());
        }
        for (int r = 0; inhalt && r < t->rowCount(); ++r) {
            if (const QTableWidgetItem *it = t->item(r, c))
                spalte = qMax(spalte, fm.horizontalAdvance(it->text()) + rand);
            if (const QWidget *w = t->cellWidget(r, c))
                spalte = qMax(spalte, w->sizeHint().width());
        }
        if (t->horizontalHeader()->sectionResizeMode(c) == QHeaderView::Stretch) {
            ++gestreckt;
            breiteste = qMax(breiteste, spalte);
        } else {
            b += spalte;
        }
    }
    return b + gestreckt * breiteste;
}

// The table's part of a splitter at least as wide as the table needs; the
// plan gives up what it takes.
void tabelle_ganz(QSplitter *teiler, const QTableWidget *t)
{
    QList<int> teile = teiler->sizes();
    if (teile.size() != 2)
        return;
    const int rand = qMax(teiler->widget(0)->width() - t->width(), 0);
    const int summe = teile[0] + teile[1];
    // Long cell texts may be cut short where showing them whole would leave
    // the plan less than its half; the headers always show whole.
    int noetig = tabellen_breite(t, true) + rand;
    if (noetig > summe * 45 / 100)
        noetig = qMax(summe * 45 / 100, tabellen_breite(t, false) + rand);
    if (teile[0] >= noetig || noetig >= summe)
        return;
    teiler->setSizes({noetig, summe - noetig});
}

// The inputs' part of a splitter as wide as its content needs, the plan
// taking the rest: the spacers beside the fields, which only keep them
// together where the part is wider, ask for no room of their own.
void eingaben_wie_inhalt(QSplitter *teiler)
{
    const QList<int> teile = teiler->sizes();
    if (teile.size() != 2)
        return;
    const int summe = teile[0] + teile[1];
    const int noetig = teiler->widget(0)->minimumSizeHint().width();
    if (noetig > 0 && noetig < summe && teile[0] != noetig)
        teiler->setSizes({noetig, summe - noetig});
}

} // namespace

void MainWindow::loadSettings()
{
    // A file that cannot be read leaves the window as for a new position.
    int grund = IFILE_FEHLT;
    const std::unique_ptr<QTemporaryFile> kopie = ini_kopie(&grund);
    if (!kopie && grund != IFILE_LESBAR)
        fprintf(stderr, "Die Einstellungsdatei %s kann nicht gelesen werden: %s.\n", INIFILENAME, IFILE_Grund(grund));
    QSettings s(kopie ? kopie->fileName() : QString(), QSettings::IniFormat);
    ini_codepage(s);
    QSplitter *const teiler[] = {splitter, splitter_2, splitter_3, splitter_11};
    if (!restoreGeometry(s.value("mainwindowGeometry").toByteArray())) {
        // A new position: the window in the middle of the screen, the plans
        // taking what the inputs leave.
        if (const QScreen *schirm = QGuiApplication::primaryScreen()) {
            const QRect r = schirm->geometry();
            move((r.width() - 1) / 2 - (width() - 1) / 2, (r.height() - 1) / 2 - (height() - 1) / 2);
        }
        for (QSplitter *t : teiler) {
            t->setStretchFactor(0, 0);
            t->setStretchFactor(1, 1);
        }
        // Their first part would be as narrow as a table's default size:
        // the tables open showing their headers and cells whole. The ribs'
        // inputs would take the room their spacers ask for.
        new BeimErstenZeigen(splitter, [this](QSplitter *t) { tabelle_ganz(t, tabelleWaende); });
        new BeimErstenZeigen(splitter_11, [this](QSplitter *t) { tabelle_ganz(t, tabelleLastT); });
        new BeimErstenZeigen(splitter_2, eingaben_wie_inhalt);
        return;
    }
    const char *const zustaende[] = {"splitterSizes", "splitterSizes2", "splitterSizes3", "splitterSizes11"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray zustand = s.value(zustaende[i]).toByteArray();
        if (teiler[i]->restoreState(zustand))
            new BeimErstenZeigen(teiler[i], [zustand](QSplitter *t) { t->restoreState(zustand); });
    }
    einstellungen_geladen = true;
    sl_plotRippen->setValue(s.value("slidervalue").toInt());
    sl_plotRippen->setValue(s.value("sl_plotRippen").toInt());
    setFont(ini_schrift(s, "Font"));
    zellenschrift(tabelleWaende, ini_schrift(s, "FontTable"));
    zellenschrift(tabelleLastT, ini_schrift(s, "FontTable"));
}

void MainWindow::saveSettings()
{
    // The look of the window is no input, yet a save that fails says so.
    einstellungen_fehler = einstellungen_schreiben();
    einstellungen_fehler_melden();
}

QString MainWindow::einstellungen_schreiben()
{
    const QString name = ini_name();
    // The file's other keys stay: QSettings works on a copy of it. A file
    // that cannot be read is not replaced, lest they be lost.
    int grund = IFILE_FEHLT;
    const std::unique_ptr<QTemporaryFile> kopie = name.isEmpty() ? nullptr : ini_kopie(&grund);
    QString fehler;
    if (!name.isEmpty() && !kopie)
        fehler = grund == IFILE_LESBAR ? Schreibfehler_Grund(errno) : kvx_from_cp850(IFILE_Grund(grund));
    if (kopie) {
        bool geschrieben = true;
        {
            QSettings s(kopie->fileName(), QSettings::IniFormat);
            ini_codepage(s);
            s.setValue("mainwindowGeometry", saveGeometry());
            s.setValue("splitterSizes", splitter->saveState());
            s.setValue("splitterSizes2", splitter_2->saveState());
            s.setValue("splitterSizes3", splitter_3->saveState());
            s.setValue("splitterSizes11", splitter_11->saveState());
            s.setValue("slidervalue", sl_plotRippen->value());
            s.setValue("sl_plotRippen", sl_plotRippen->value());
            s.setValue("Font", font());
            s.setValue("FontTable", tabelleWaende->font());
            // QSettings tells only that the file could not be written; the
            // system's reason is what its last call left.
            errno = 0;
            s.sync();
            geschrieben = s.status() == QSettings::NoError;
        }
        if (geschrieben) {
            errno = 0;
            geschrieben = ini_speichern(kopie->fileName()) == 0;
        }
        if (!geschrieben)
            fehler = Schreibfehler_Grund(errno);
    }

    // Whoever saves the settings finds the model up to date afterwards.
    maske2data();
    read_input_tab2();
    read_input_tab3();
    read_input_tab5();
    read_input_tab6();

    if (fehler.isEmpty())
        return QString();
    return QStringLiteral("Einstellungsdatei %1: %2.").arg(name, fehler);
}
