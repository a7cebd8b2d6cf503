// The question of a lock, whose note on what taking the data anew does
// names walls or load cases by the hundred: where the box with all of it
// does not fit the screen's free area, the note scrolls between the
// question and the buttons, which stay in sight.
#ifndef SCHLOSSFRAGE_H
#define SCHLOSSFRAGE_H

#include <QMessageBox>

class QScrollArea;

class Schlossfrage : public QMessageBox
{
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    // Sized to its texts and centred; the note put into its scroll area
    // "sc_schlossfrage" where the box does not fit.
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    QScrollArea *rolle_ = nullptr;
};

#endif
