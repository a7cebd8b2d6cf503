// The decimal input field of every form: takes a decimal point or a decimal
// comma alike and always shows a point, whatever language the program runs in.
#include "velkspinbox.h"

#include "mausradsperre.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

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
