// The decimal input field of every form: takes a decimal point or a decimal
// comma alike and always shows a point, whatever language the program runs in,
// and steps within the limits of its field as a typed value keeps them.
#include "velkspinbox.h"

#include "mausradsperre.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "feldgrenzen.h"

VELKSpinBox::VELKSpinBox(QWidget *parent) : QDoubleSpinBox(parent), altDecimalSeparator(",")
{
    // An optional minus, digits, at most one separator and at most nine
    // decimals: no exponent, no plus sign, no group separator. The suffix
    // may follow as typed (fields get theirs later, so it is empty here).
    QString muster = "-?[0-9]*[.";
    if (altDecimalSeparator != ".")
        muster += QRegularExpression::escape(altDecimalSeparator);
    muster += "]?[0-9]{0,9}";
    muster += QRegularExpression::escape(suffix());
    lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), this));
    setAlignment(Qt::AlignRight);
    // Scrolling a page past the field leaves its value alone.
    MausradSperre::an(this);
}

QValidator::State VELKSpinBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

double VELKSpinBox::valueFromText(const QString &text) const
{
    QString t = text;
    t.replace(",", ".");
    if (!suffix().isEmpty())
        t.remove(suffix(), Qt::CaseSensitive);
    return QLocale::c().toDouble(t);
}

QString VELKSpinBox::textFromValue(double value) const
{
    QString t = QDoubleSpinBox::textFromValue(value);
    t.replace(QLocale().decimalPoint(), QChar('.'));
    return t;
}

void VELKSpinBox::stepBy(int steps)
{
    if (FeldGrenzen *g = FeldGrenzen::von(this)) {
        // What is still being typed counts first, as Enter would take it.
        if (!g->abschliessen())
            return;
        const double alt = value();
        const double v = FeldGrenzen::gerundet(alt + steps * singleStep(), decimals());
        const QString grund = g->ablehnung(v);
        if (!grund.isEmpty()) {
            FeldGrenzen::melde_ablehnung(this, g->feldname() + " " + g->text(v), grund, g->text(alt));
            return;
        }
    }
    QDoubleSpinBox::stepBy(steps);
}

QAbstractSpinBox::StepEnabled VELKSpinBox::stepEnabled() const
{
    // At a limit the arrows still step, so that the step beyond says why it
    // is not taken instead of stopping without a word.
    if (FeldGrenzen::von(this) && !isReadOnly())
        return StepUpEnabled | StepDownEnabled;
    return QDoubleSpinBox::stepEnabled();
}
