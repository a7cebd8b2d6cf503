// The decimal input field of every form: takes a decimal point or a decimal
// comma alike and always shows a point, whatever language the program runs in,
// and steps within the limits of its field as a typed value keeps them.
#ifndef VELKSPINBOX_H
#define VELKSPINBOX_H

#include <QDoubleSpinBox>
#include <QString>

class VELKSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit VELKSpinBox(QWidget *parent = nullptr);

    // Every text is acceptable here: what can be typed at all is limited by
    // the input filter on the line edit.
    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

    // A field with limits steps as it is typed: a step beyond a limit is
    // refused with the message of the same value typed, also where the field
    // stands at the limit, and a number still being typed is finished first.
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    QString altDecimalSeparator;
};

#endif
