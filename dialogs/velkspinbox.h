// The decimal input field of every form: takes a decimal point or a decimal
// comma alike and always shows a point, whatever language the program runs in.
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

private:
    QString altDecimalSeparator;
};

#endif
