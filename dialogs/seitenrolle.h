// A page of a form that scrolls where its window is smaller than the page:
// the page's content moves, with its layout, into a scroll area that fills
// the page. Where the window holds the whole page, nothing shows of it: no
// frame, no background, no scroll bar, every widget where it was.
#ifndef SEITENROLLE_H
#define SEITENROLLE_H

#include <QScrollArea>

class Seitenrolle : public QScrollArea
{
    Q_OBJECT

public:
    // Puts the content of page `seite` (its layout and the widgets in it)
    // into a new scroll area, named "sc_" and the page's name, whose content
    // widget is named so with "_inhalt"; the page keeps its name and place.
    static Seitenrolle *einrollen(QWidget *seite);
    ~Seitenrolle() override;

    // The size at which the page shows whole.
    QSize sizeHint() const override;

    // What the window `fenster` lacks in width and height for every one of
    // its scrolling pages to show whole, measured on its pages as they are
    // laid out now (the pages of a tab widget all have the room of the one
    // that shows).
    static QSize fehlender_platz(const QWidget *fenster);

protected:
    // A content that needs more or less room changes that size.
    bool eventFilter(QObject *o, QEvent *e) override;
    // Tab and Backtab move the focus on; feld_zeigen scrolls.
    bool focusNextPrevChild(bool next) override;

private:
    explicit Seitenrolle(QWidget *seite);
    // A field of the page that gets the focus from the keyboard (Tab, a
    // shortcut) or the program scrolls into view whole.
    void feld_zeigen(QWidget *vorher, QWidget *jetzt);
};

#endif
