// What the user is doing in a dialog whose buttons move while the user
// types or drags its frame, watched: the widget with the focus and the field
// being typed in. The tests ask that nothing happens to either.
#pragma once
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

namespace testutil {

// What a field holds as it shows it.
inline QString text_von(const QWidget *feld)
{
    if (const auto *zahl = qobject_cast<const QAbstractSpinBox *>(feld))
        return zahl->text();
    if (const auto *zeile = qobject_cast<const QLineEdit *>(feld))
        return zeile->text();
    return QString();
}

// From its making to its end: what the widget with the focus is told of
// the focus (it gains or loses it, or is about to), a change of the focus
// anywhere, and the entry of the field (a number field) finished.
class Fokuswache : public QObject
{
public:
    Fokuswache(QWidget *fokus, QWidget *feld) : fokus_(fokus), feld_(feld), getippt_(text_von(feld))
    {
        fokus->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { ++gewechselt_; });
        if (auto *zahl = qobject_cast<QAbstractSpinBox *>(feld))
            connect(zahl, &QAbstractSpinBox::editingFinished, this, [this] { ++fertig_; });
    }
    ~Fokuswache() override
    {
        if (fokus_)
            fokus_->removeEventFilter(this);
    }

    // The focus where it was, nothing of the above, the field as typed.
    void nichts_geschehen() const
    {
        EXPECT_EQ(QApplication::focusWidget(), fokus_);
        EXPECT_EQ(gesagt_, 0) << "the focus widget was told of the focus";
        EXPECT_EQ(gewechselt_, 0) << "a change of the focus";
        EXPECT_EQ(fertig_, 0) << "the entry was finished";
        EXPECT_EQ(text_von(feld_), getippt_);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        gesagt_ += e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut ||
                   e->type() == QEvent::FocusAboutToChange;
        return false;
    }

private:
    QPointer<QWidget> fokus_, feld_;
    const QString getippt_;
    int gesagt_ = 0, gewechselt_ = 0, fertig_ = 0;
};

} // namespace testutil
