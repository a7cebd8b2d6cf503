// Limits of numeric input fields that refuse a value instead of moving one:
// the check of a finished entry, the field's own range widened to its value,
// the warning colour of a value beyond a limit, and the message of a refusal.
#include "feldgrenzen.h"

#include "spinboxdelegate.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <cmath>

const char *const FELD_WARNFARBE = "#FF9999";

namespace {

double zehner(int stellen)
{
    return std::pow(10.0, stellen);
}

// Whether a view has a cell open for typing: only then is the widget of
// its current cell an editor, not a cell widget or a persistent editor
// (the view's own "persistent editor open" answers yes for every widget).
struct Ansicht : QAbstractItemView {
    static bool editiert(const QAbstractItemView *v) { return (v->*&Ansicht::state)() == EditingState; }
};

} // namespace

FeldGrenzen::FeldGrenzen(QAbstractSpinBox *spinbox, const QString &bezeichnung, const QString &masseinheit)
    : QObject(spinbox), feld(spinbox), name(bezeichnung), einheit(masseinheit), stellen(0), min(0), max(0),
      tooltip(spinbox->toolTip()), stil(spinbox->styleSheet())
{
    setObjectName("feldgrenzen");
    if (auto *d = qobject_cast<QDoubleSpinBox *>(feld)) {
        stellen = d->decimals();
        min = d->minimum();
        max = d->maximum();
        connect(d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &FeldGrenzen::bereich);
    } else if (auto *i = qobject_cast<QSpinBox *>(feld)) {
        min = i->minimum();
        max = i->maximum();
        connect(i, QOverload<int>::of(&QSpinBox::valueChanged), this, &FeldGrenzen::bereich);
    }
    feld->setKeyboardTracking(false);
    feld->installEventFilter(this);
}

FeldGrenzen *FeldGrenzen::an(QAbstractSpinBox *feld, const QString &name, const QString &einheit)
{
    if (FeldGrenzen *g = von(feld))
        return g;
    return new FeldGrenzen(feld, name, einheit);
}

void FeldGrenzen::an(std::initializer_list<Feld> felder)
{
    for (const Feld &f : felder)
        an(f.feld, QString::fromUtf8(f.name), QString::fromUtf8(f.einheit));
}

FeldGrenzen *FeldGrenzen::von(const QAbstractSpinBox *feld)
{
    return feld ? feld->findChild<FeldGrenzen *>("feldgrenzen", Qt::FindDirectChildrenOnly) : nullptr;
}

void FeldGrenzen::setze_minimum(double wert, const QString &grund)
{
    min = wert;
    min_grund = grund;
    bereich();
}

void FeldGrenzen::setze_maximum(double wert, const QString &grund)
{
    max = wert;
    max_grund = grund;
    bereich();
}

double FeldGrenzen::nach_oben(double v, int stellen)
{
    return std::ceil(v * zehner(stellen) - 1e-6) / zehner(stellen);
}

double FeldGrenzen::nach_unten(double v, int stellen)
{
    return std::floor(v * zehner(stellen) + 1e-6) / zehner(stellen);
}

double FeldGrenzen::gerundet(double v, int stellen)
{
    return std::round(v * zehner(stellen)) / zehner(stellen);
}

double FeldGrenzen::minimum() const
{
    // A limit between two steps of the field: the next value it can show.
    return nach_oben(min, stellen);
}

double FeldGrenzen::maximum() const
{
    return nach_unten(max, stellen);
}

void FeldGrenzen::setze_pruefung(Pruefung p)
{
    pruefung = std::move(p);
}

double FeldGrenzen::wert() const
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(feld))
        return d->value();
    if (auto *i = qobject_cast<const QSpinBox *>(feld))
        return i->value();
    return 0;
}

double FeldGrenzen::getippt() const
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(feld))
        return gerundet(d->valueFromText(d->cleanText()), stellen);
    const auto *i = qobject_cast<const QSpinBox *>(feld);
    if (!i)
        return 0;
    const QString text = i->cleanText().trimmed();
    bool ok = false;
    const int v = i->locale().toInt(text, &ok);
    return ok ? v : QLocale::c().toInt(text);
}

void FeldGrenzen::setze_wert(double v)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(feld))
        d->setValue(v);
    else if (auto *i = qobject_cast<QSpinBox *>(feld))
        i->setValue(qRound(v));
}

QString FeldGrenzen::text(double v) const
{
    const QString zahl = QString::number(v, 'f', stellen);
    return einheit.isEmpty() ? zahl : zahl + " " + einheit;
}

QString FeldGrenzen::ablehnung(double v) const
{
    const auto mit_grund = [](const QString &t, const QString &grund) {
        return grund.isEmpty() ? t : t + " (" + grund + ")";
    };
    if (v < minimum())
        return mit_grund("mindestens " + text(minimum()), min_grund);
    if (v > maximum())
        return mit_grund("höchstens " + text(maximum()), max_grund);
    return pruefung ? pruefung(v) : QString();
}

QString FeldGrenzen::ausserhalb() const
{
    const double v = wert();
    return v < minimum() || v > maximum() ? ablehnung(v) : QString();
}

void FeldGrenzen::bereich()
{
    const double v = wert();
    const double lo = std::min(minimum(), v), hi = std::max(maximum(), v);
    if (auto *d = qobject_cast<QDoubleSpinBox *>(feld))
        d->setRange(lo, hi);
    else if (auto *i = qobject_cast<QSpinBox *>(feld))
        i->setRange(static_cast<int>(std::floor(lo)), static_cast<int>(std::ceil(hi)));
    markieren();
}

void FeldGrenzen::markieren()
{
    const QString grund = ausserhalb();
    const bool ausser = !grund.isEmpty();
    if (ausser == markiert && (!ausser || feld->toolTip().endsWith(grund)))
        return;
    markiert = ausser;
    if (ausser) {
        feld->setStyleSheet(stil + QString(" QAbstractSpinBox { background-color: %1; }").arg(FELD_WARNFARBE));
        const QString hinweis = name + " außerhalb der Grenzen: " + grund;
        feld->setToolTip(tooltip.isEmpty() ? hinweis : tooltip + "\n" + hinweis);
    } else {
        feld->setStyleSheet(stil);
        feld->setToolTip(tooltip);
    }
}

void FeldGrenzen::zeigen(QAbstractSpinBox *feld, double v)
{
    FeldGrenzen *g = von(feld);
    auto *d = qobject_cast<QDoubleSpinBox *>(feld);
    auto *i = qobject_cast<QSpinBox *>(feld);
    if (g && d)
        d->setRange(std::min(d->minimum(), v), std::max(d->maximum(), v));
    else if (g && i)
        i->setRange(std::min(i->minimum(), qRound(v)), std::max(i->maximum(), qRound(v)));
    if (d)
        d->setValue(v);
    else if (i)
        i->setValue(qRound(v));
    // Back to the limits, widened to the value now held, and marked.
    if (g)
        g->bereich();
}

bool FeldGrenzen::abschliessen()
{
    const double v = getippt();
    const double alt = wert();
    if (v == alt)
        return true;
    const QString grund = ablehnung(v);
    if (grund.isEmpty()) {
        feld->interpretText();
        return true;
    }
    // Back to the value the field holds, before the message takes the focus.
    setze_wert(alt);
    melde_ablehnung(feld, name + " " + text(v), grund, text(alt));
    return false;
}

bool FeldGrenzen::abschliessen_in(QWidget *fenster)
{
    bool genommen = true;
    for (FeldGrenzen *g : fenster->findChildren<FeldGrenzen *>("feldgrenzen")) {
        if (g->getippt() == g->wert())
            continue;
        if (g->abschliessen())
            emit g->feld->editingFinished();
        else
            genommen = false;
    }
    // A number typed into a table cell and not yet finished goes the way of
    // a cell that is left: to the refusal or into the cell, and its editor
    // closes. An editor that only shows the cell's value stays open.
    for (QAbstractItemView *v : fenster->findChildren<QAbstractItemView *>()) {
        if (!Ansicht::editiert(v))
            continue;
        const QModelIndex zelle = v->currentIndex();
        QPointer<QWidget> editor = v->indexWidget(zelle);
        auto *zahl = qobject_cast<SpinBoxDelegate *>(v->itemDelegate(zelle));
        if (!editor || !zahl || !zahl->getippt(editor, zelle))
            continue;
        genommen = zahl->ablehnung(editor, zelle).isEmpty() && genommen;
        emit zahl->commitData(editor);
        // Taking the value may have closed the editor already.
        if (editor && v->indexWidget(zelle) == editor)
            emit zahl->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return genommen;
}

QString FeldGrenzen::ablehnungstext(const QString &was, const QString &grund, const QString &bleibt)
{
    return QString("%1 wird nicht übernommen: %2.\nDer bisherige Wert %3 bleibt.").arg(was, grund, bleibt);
}

void FeldGrenzen::melde_ablehnung(QWidget *bei, const QString &was, const QString &grund, const QString &bleibt)
{
    melde_ablehnung(bei, ablehnungstext(was, grund, bleibt));
}

void FeldGrenzen::melde_ablehnung(QWidget *bei, const QString &text)
{
    QWidget *fenster = bei ? bei->window() : nullptr;
    // One refusal at a time: a second one replaces the first.
    if (fenster)
        for (QMessageBox *alt : fenster->findChildren<QMessageBox *>("eingabe_abgelehnt"))
            alt->close();
    QMessageBox *box =
        new QMessageBox(QMessageBox::Warning, "Eingabe nicht übernommen", text, QMessageBox::Ok, fenster);
    box->setObjectName("eingabe_abgelehnt");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool FeldGrenzen::eventFilter(QObject *o, QEvent *e)
{
    if (o != feld)
        return false;
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(e)->key();
        // A refused entry ends here: no dialog's default button takes it.
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !abschliessen())
            return true;
    } else if (e->type() == QEvent::FocusOut) {
        abschliessen();
    }
    return false;
}
