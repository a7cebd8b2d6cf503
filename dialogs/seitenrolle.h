// A page of a form that scrolls where its window is smaller than the page:
// the page's content moves, with its layout, into a scroll area that fills
// the page. Where the window holds the whole page, nothing shows of it: no
// frame, no background, no scroll bar, every widget where it was.
#ifndef SEITENROLLE_H
#define SEITENROLLE_H

#include <QList>
#include <QPointer>
#include <QScrollArea>

class Knopfplatz;
class QLayout;
class QResizeEvent;

class Seitenrolle : public QScrollArea
{
    Q_OBJECT

public:
    // Puts the content of page `seite` (its layout and the widgets in it)
    // into a new scroll area, named "sc_" and the page's name, whose content
    // widget is named so with "_inhalt"; the page keeps its name and place.
    static Seitenrolle *einrollen(QWidget *seite);
    ~Seitenrolle() override;

    // The size at which the page shows whole: a content whose height
    // depends on its width (text that wraps) at the width the area has.
    QSize sizeHint() const override;

    // What the window `fenster` lacks in width and height for every one of
    // its scrolling pages to show whole, measured on its pages as they are
    // laid out now (the pages of a tab widget all have the room of the one
    // that shows).
    static QSize fehlender_platz(const QWidget *fenster);

    // Shows the window `fenster`, whose whole content scrolls (a dialog
    // whose content went into einrollen(fenster)), from its showEvent: as
    // large as its content wants, then made whole in its screen's free
    // area, so that it opens at its content's top left however it was
    // scrolled before. Where the free area cannot hold the content, the row
    // of buttons `knoepfe` (a layout in the content) leaves the scrolling
    // part for a row of its own below it, always in sight. A content that
    // grows while the window shows makes the window grow with it, as far as
    // the free area holds it; one whose size the user gave it by hand (the
    // window manager's, as a drag of its frame) keeps that size, and its
    // content scrolls. Whenever the window, by the screen or by the user's
    // hand, is smaller than its content, the buttons stand in their row
    // below; large enough again, it looks as its form. While the buttons
    // move, nothing but their place changes: the widget with the focus keeps
    // it. Shown again, a dialog stands where it stood as it was hidden, and
    // looks as it did as it opened before: at the size it opened at, fitted
    // as then, unless the user gave it a size by hand that held the whole
    // content, which it keeps. The first call makes the row of buttons a
    // widget of the window's own (before the window shows).
    static void fenster_zeigen(QWidget *fenster, QLayout *knoepfe);

    // The field `feld` of a page that scrolls brought into view whole, as
    // the program gives it the focus: its window may become active again
    // only after that (a message box closing), and a field the focus comes
    // back to with its window does not scroll.
    static void zeigen(QWidget *feld);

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
    // The field, if it is one of the page's, scrolled into view whole.
    void ins_bild(QWidget *feld);
    // The row of buttons made a widget of the window's own, once, and a
    // stand-in for it where the form puts it and in the row below.
    void knoepfe_einrichten(QLayout *knoepfe);
    // The row of buttons below the scrolling part, out of the content; and
    // back where the form puts it.
    void knoepfe_herausnehmen();
    void knoepfe_zuruecklegen();
    // The row laid out where its stand-in `hin` says, that of `her` out of
    // use.
    void knoepfe_umsetzen(Knopfplatz *her, Knopfplatz *hin);
    // The buttons in the content where the window holds all of it with
    // them, else in their row below; soon, once what changes the window or
    // the content has been taken in.
    void knoepfe_ordnen();
    void ordnen_planen();
    // The window grown by what its content needs more since it was fitted.
    void wachsen();
    // Sizes of the window as they come (its own event filter).
    void fenster_groesse(const QResizeEvent *r);

    // For a window's whole content (fenster_zeigen): its buttons, and the
    // content's size when the window was last fitted to it.
    QPointer<QLayout> knoepfe_;
    QSize bedarf_;
    bool wachsen_geplant_ = false, ordnen_geplant_ = false;
    // The row of buttons, a widget of the window's that is never moved
    // into another one, and its stand-ins (owned by their layouts): in the
    // content where the form puts the buttons, and below it; whether it
    // stands below.
    QPointer<QWidget> zeile_;
    Knopfplatz *platz_inhalt_ = nullptr, *platz_darunter_ = nullptr;
    bool darunter_ = false;
    // What the buttons add to the content's size where they stand in it,
    // measured as they last left it.
    QSize kosten_;
    // Whether the user gave the window its size by hand since it was shown,
    // and the sizes the program gave it meanwhile, which the window manager
    // may tell again late.
    bool von_hand_ = false, fenster_beobachtet_ = false;
    QList<QSize> eigene_;
    // The size the window had as it was last shown, before it was fitted;
    // and the size it was hidden at, unless that was a size by hand that
    // held the whole content.
    QSize geoeffnet_, verlassen_;
    // Where the window stood (its frame) as it was last hidden.
    QPoint ort_;
    bool ort_bekannt_ = false;
};

#endif
