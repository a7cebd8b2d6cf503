// The program's own message and question box: filled step by step, shown
// with one call, always with the same titles, symbols and buttons, centred
// over the window that is active when it opens.
#include "qimsg.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/schirmplatz.h"

namespace {

// Three rounded corners; the bottom right one stays square.
const char *const KNOPF_STIL = "border: 1px solid grey;"
                               "border-top-left-radius: 5px;"
                               "border-top-right-radius: 5px;"
                               "border-bottom-left-radius: 5px;";

// The pictures of the drawn symbols, null for the standard icons.
const char *symbol_bild(int symbol)
{
    // Only the tip, warning and error symbols have drawn pictures; every other value gives null,
    // and Msg then picks a standard icon or none.
    switch (symbol) {
    case QIMsg::SymbolTipp:
        return ":/Bilder/images/MsgSymbole/tip_msg_symbol.png";
    case QIMsg::SymbolWarnung:
        return ":/Bilder/images/MsgSymbole/warning_msg_symbol.png";
    case QIMsg::SymbolFehler:
        return ":/Bilder/images/MsgSymbole/error_msg_symbol.png";
    default:
        return nullptr;
    }
}

} // namespace

QIMsg::QIMsg() : QMessageBox(nullptr)
{
    init();
}

// Resets the box to a plain information message titled "Hinweis", with text buttons and yes as the
// default. Clearing m_titel_gesetzt lets IstFrage retitle it again.
void QIMsg::init()
{
    m_titel = "Hinweis";
    m_titel_gesetzt = false;
    m_text.clear();
    m_frage = false;
    m_text_buttons = true;
    m_symbol = SymbolInfo;
    m_nein_vorgabe = false;
}

void QIMsg::SetTitel(const char *titel)
{
    m_titel = QString::fromLatin1(titel);
    m_titel_gesetzt = true;
}

void QIMsg::AddText(const char *text)
{
    m_text += QString::fromLatin1(text);
}

void QIMsg::IstFrage(bool frage)
{
    m_frage = frage;
    // Because a set title is remembered, SetTitel before or after IstFrage keeps the caller's
    // title. IstFrage(false) does not bring "Hinweis" back.
    if (frage && !m_titel_gesetzt)
        m_titel = "Nachfrage";
}

void QIMsg::SetFrageTextButtons(bool text_buttons)
{
    m_text_buttons = text_buttons;
}

void QIMsg::SetSymbol(MsgSymbol symbol)
{
    m_symbol = symbol;
}

void QIMsg::SetNeinVorgabe(bool nein)
{
    m_nein_vorgabe = nein;
}

bool QIMsg::Msg()
{
    setWindowTitle(m_titel);
    // The drawn pictures also become the window icon. The standard icons leave the window icon as
    // it is.
    if (const char *bild = symbol_bild(m_symbol)) {
        const QPixmap p(bild);
        setIconPixmap(p);
        setWindowIcon(QIcon(p));
    } else if (m_symbol == SymbolInfo) {
        setIcon(QMessageBox::Information);
    } else if (m_symbol == SymbolKritisch) {
        setIcon(QMessageBox::Critical);
    } else if (m_symbol == SymbolFrage) {
        setIcon(QMessageBox::Question);
    } else {
        setIcon(QMessageBox::NoIcon);
    }
    setText(m_text);

    QAbstractButton *ja = nullptr;
    QPushButton *nein = nullptr;
    // There are three layouts: a question with "ja"/"nein" text buttons, a question with picture
    // buttons, or a plain message with one "weiter" button. In each one, Escape presses the no
    // button or, for a plain message, "weiter".
    if (m_frage && m_text_buttons) {
        nein = addButton("nein", QMessageBox::NoRole);
        ja = addButton("ja", QMessageBox::YesRole);
        setEscapeButton(nein);
    } else if (m_frage) {
        nein = addButton(QString(), QMessageBox::NoRole);
        QPushButton *bestaetigen = addButton(QString(), QMessageBox::YesRole);
        nein->setStyleSheet(KNOPF_STIL);
        bestaetigen->setStyleSheet(KNOPF_STIL);
        nein->setIcon(QIcon(":/dialog/abbrechen23x21f.png"));
        bestaetigen->setIcon(QIcon(":/dialog/bestaetigen22x21f.png"));
        nein->setIconSize(QSize(23, 21));
        bestaetigen->setIconSize(QSize(23, 21));
        nein->setToolTip("abbrechen");
        bestaetigen->setToolTip("bestätigen");
        setEscapeButton(nein);
        ja = bestaetigen;
    } else {
        QPushButton *weiter = addButton("weiter", QMessageBox::YesRole);
        weiter->setStyleSheet(KNOPF_STIL);
        setEscapeButton(weiter);
        ja = weiter;
    }
    // nein exists only in a question, so a plain message always defaults to "weiter". The cast is
    // needed because ja is held as a QAbstractButton.
    setDefaultButton(m_nein_vorgabe && nein ? nein : qobject_cast<QPushButton *>(ja));

    exec();
    // A plain message always returns false, even when "weiter" is clicked. Escape clicks nein, so
    // it also gives false.
    return m_frage && clickedButton() == ja;
}

// Unlike AddText, this replaces the text. Setting m_frage directly, together with SetTitel, keeps
// the given title for a question.
bool QIMsg::Msg(const char *titel, const char *text, bool frage, MsgSymbol symbol)
{
    SetTitel(titel);
    m_text = QString::fromLatin1(text);
    m_frage = frage;
    m_symbol = symbol;
    return Msg();
}

bool QIMsg::Frage()
{
    IstFrage(true);
    return Msg();
}

void QIMsg::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    // The base showEvent runs first, so width() and height() are the box's laid-out size. Example:
    // an active window at x=100, 800 wide, and a box 400 wide give x = 100 + 200 = 300.
    if (const QWidget *aktiv = QApplication::activeWindow())
        move(aktiv->x() + (aktiv->width() - width()) / 2, aktiv->y() + (aktiv->height() - height()) / 2);
    Schirm_Einpassen(this);
}
