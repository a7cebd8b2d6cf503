// Answers the message boxes that a dialog opens while a test drives it: each
// box that shows takes the next answer of the queue (Ok when the queue is
// empty), and its text and title are kept; with `bild` set, the first box is
// also saved as a screenshot of that name.
#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <deque>

#include "screenshot.h"

namespace dialogtest {

class Meldungen {
public:
    explicit Meldungen(std::deque<QMessageBox::StandardButton> antworten = {}) : antworten_(std::move(antworten))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { pruefe(); });
        timer_.start(5);
    }

    QStringList texte;
    QStringList titel;
    QString bild;

private:
    void pruefe()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("beantwortet").toBool())
            return;
        box->setProperty("beantwortet", true);
        if (texte.isEmpty() && !bild.isEmpty())
            testutil::saveScreenshot(box, bild);
        texte << box->text();
        titel << box->windowTitle();
        QMessageBox::StandardButton b = QMessageBox::Ok;
        if (!antworten_.empty()) {
            b = antworten_.front();
            antworten_.pop_front();
        }
        QAbstractButton *knopf = box->button(b);
        if (knopf)
            knopf->click();
        else
            box->reject();
    }

    std::deque<QMessageBox::StandardButton> antworten_;
    QTimer timer_;
};

} // namespace dialogtest
