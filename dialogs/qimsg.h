// The program's own message and question box: filled step by step, shown
// with one call, always with the same titles, symbols and buttons, centred
// over the window that is active when it opens.
#ifndef QIMSG_H
#define QIMSG_H

#include <QMessageBox>
#include <QString>

class QIMsg : public QMessageBox
{
    Q_OBJECT

public:
    // The symbol beside the text; any other value shows none.
    enum MsgSymbol {
        SymbolInfo = 1,      // the standard information icon
        SymbolTipp = 2,      // the tip picture, also as window icon
        SymbolWarnung = 3,   // the warning picture, also as window icon
        SymbolKritisch = 4,  // the standard critical icon
        SymbolFrage = 5,     // the standard question icon
        SymbolFehler = 6     // the error picture, also as window icon
    };

    QIMsg();

    // Every field back to its first value.
    void init();
    // The title, kept even when the box becomes a question.
    void SetTitel(const char *titel);
    // Appends to the message text as it stands (no separator).
    void AddText(const char *text);
    // A question; it is titled "Nachfrage" unless a title was set.
    void IstFrage(bool frage);
    // Text buttons "ja" and "nein" (true) or picture buttons (false).
    void SetFrageTextButtons(bool text_buttons);
    void SetSymbol(MsgSymbol symbol);
    // The no button of a question as the default button, for questions
    // whose yes loses work, so Enter keeps it.
    void SetNeinVorgabe(bool nein);
    // Shows the box modally: true when a question was answered yes; a plain
    // message gives false.
    bool Msg();
    // Title, text, question flag and symbol in one call, then shown.
    bool Msg(const char *titel, const char *text, bool frage, MsgSymbol symbol);
    // Shown as a question.
    bool Frage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_titel;
    bool m_titel_gesetzt;
    QString m_text;
    bool m_frage;
    bool m_text_buttons;
    int m_symbol;
    bool m_nein_vorgabe;
};

#endif
