// Limits of a numeric input field that never move its value: a limit set
// while the form changes narrows what may be entered, a value already in the
// field beyond it stays and shows in the warning colour, and a value typed
// beyond a limit is refused with a message that names the limit, the field
// keeping the value it had.
#ifndef FELDGRENZEN_H
#define FELDGRENZEN_H

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractSpinBox;
class QWidget;

// The warning colour of fields and cells whose value lies beyond a limit.
extern const char *const FELD_WARNFARBE;

class FeldGrenzen : public QObject
{
    Q_OBJECT

public:
    // Why a value cannot be taken for a reason beyond the field's own
    // limits (a relation with other fields): empty when it can.
    using Pruefung = std::function<QString(double)>;

    // The limits of a field, made on the first call with the field's range
    // as its limits; name and unit are what the messages call the field and
    // its values. From then on the field takes a typed value when the entry
    // is finished (Enter, or leaving the field), not at every key stroke.
    static FeldGrenzen *an(QAbstractSpinBox *feld, const QString &name, const QString &einheit);
    // The same for each field of a table of a form.
    struct Feld {
        QAbstractSpinBox *feld;
        const char *name;
        const char *einheit;
    };
    static void an(std::initializer_list<Feld> felder);
    // The limits of a field that has them, or null.
    static FeldGrenzen *von(const QAbstractSpinBox *feld);

    // A new lower or upper limit with what it stems from ("ein Viertel der
    // Tafelbreite, NA.9"). The field's own range is widened to its value, so
    // the value never moves; stepping stays within the limits.
    void setze_minimum(double wert, const QString &grund = QString());
    void setze_maximum(double wert, const QString &grund = QString());
    // The limits as the field's decimals can show them: the least and the
    // largest value that may be entered.
    double minimum() const;
    double maximum() const;
    void setze_pruefung(Pruefung p);
    // A bound as a field of `stellen` decimals can hold it: a least value
    // rounded up, a largest one down.
    static double nach_oben(double v, int stellen);
    static double nach_unten(double v, int stellen);
    // A typed value as a field of `stellen` decimals keeps it.
    static double gerundet(double v, int stellen);

    // Why v cannot be entered, or an empty text.
    QString ablehnung(double v) const;
    // What is wrong with the value the field holds, or an empty text.
    QString ausserhalb() const;
    // The value the field holds, and a value as the field writes it with its unit.
    double wert() const;
    QString text(double v) const;
    const QString &feldname() const { return name; }

    // Puts a value that was not typed (read from a file, taken over, set by
    // the program) into a field as it is: beyond the field's range it is not
    // cut to it, but kept and shown beyond its limits. A field without
    // limits takes it as its own range allows.
    static void zeigen(QAbstractSpinBox *feld, double v);

    // Finishes a typed entry: takes it when allowed, else puts the field's
    // value back and says why. True unless the entry was refused.
    bool abschliessen();
    // Finishes the typed entries of all fields with limits within `fenster`,
    // and the cell being edited in each of its tables, as leaving them would.
    // False when one of them was refused.
    static bool abschliessen_in(QWidget *fenster);

    // The message of a refused entry, window-modal over `bei`, not waiting:
    // "<was> wird nicht übernommen: <grund>. Der bisherige Wert <bleibt> bleibt."
    static void melde_ablehnung(QWidget *bei, const QString &was, const QString &grund, const QString &bleibt);
    // The text of that message.
    static QString ablehnungstext(const QString &was, const QString &grund, const QString &bleibt);
    // The same with a text of its own, for a refusal that is no number.
    static void melde_ablehnung(QWidget *bei, const QString &text);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    FeldGrenzen(QAbstractSpinBox *feld, const QString &name, const QString &einheit);
    double getippt() const;
    void setze_wert(double v);
    // The field's own range: the limits, widened to the value it holds.
    void bereich();
    // Warning colour and tool tip while the value lies beyond a limit.
    void markieren();

    QAbstractSpinBox *feld;
    QString name;
    QString einheit;
    int stellen;
    double min;
    double max;
    QString min_grund;
    QString max_grund;
    Pruefung pruefung;
    QString tooltip;
    QString stil;
    bool markiert = false;
};

#endif
