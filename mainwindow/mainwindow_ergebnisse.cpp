// The results page of the main window: the calculation on a click of its tab,
// one bar per check family with its utilisation, the check that governs, the
// conditions of the annex's options kept or not, the scope of the method, and
// the verdict or the errors that prevented it.
#include "mainwindow.h"

#include <QProgressBar>
#include <cmath>

#include "annex/nad_set.h"
#include "model/nw_hilfen.h"
#include "model/tarv31_data.h"

namespace {

const char *const BALKEN_GRUEN =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #006400; width: 10px; margin: 0.5px; }";
const char *const BALKEN_ROT =
    "QProgressBar {border: 2px solid grey; border-radius: 3px; text-align: center; background-color: #FFFFFF;} "
    "QProgressBar::chunk {background-color: #cc0000; width: 10px; margin: 0.5px; }";
const char *const STIL_FEHLER = "QLabel { background-color : #FF9999; color : red;  border-width: 1px; "
                                "border-color: red; border-style: solid; border-radius: 4px;}";
const char *const STIL_NICHT_ERBRACHT = "QLabel { background-color: #FF9999; color : red;  border-width: 1px; "
                                        "border-color: red; border-style: solid; border-radius: 4px;}";
const char *const STIL_OK = "QLabel { background-color: #66FF66; color : green;  border-width: 1px; "
                            "border-color: green; border-style: solid; border-radius: 4px;}";
// A verdict that is not the whole answer (values the position did not choose,
// a check asked for and not made): a warning, not a green OK.
const char *const STIL_ERSATZWERTE = "QLabel { background-color: #FFE680; color : #7A4A00;  border-width: 1px; "
                                     "border-color: #C08000; border-style: solid; border-radius: 4px;}";

const int BALKEN_MAX = 120;

// One row: name, bar and percentage of a utilisation.
void zeile(QGridLayout *gitter, int row, const QString &name, double ausnutzung, QWidget *eltern)
{
    const double u = ausnutzung * 100.0;
    // A utilisation that is no number counts as not satisfied.
    const bool zahl = std::isfinite(u);
    QLabel *titel = new QLabel(name, eltern);
    titel->setStyleSheet("font: 11pt;");
    QProgressBar *balken = new QProgressBar(eltern);
    balken->setRange(0, BALKEN_MAX);
    balken->setTextVisible(false);
    const double gekappt = zahl ? std::min(std::max(u, 0.0), double(BALKEN_MAX)) : double(BALKEN_MAX);
    balken->setValue(int(gekappt));
    balken->setStyleSheet(!zahl || u > 100.0 ? BALKEN_ROT : BALKEN_GRUEN);
    QLabel *prozent = new QLabel(zahl ? QString::number(u, 'f', 2) + " %" : QString("--- %"), eltern);
    prozent->setStyleSheet("font: 11pt;");
    gitter->addWidget(titel, row, 0);
    gitter->addWidget(balken, row, 1);
    gitter->addWidget(prozent, row, 2);
}

// A note across a whole row below the bars.
void notiz(QGridLayout *gitter, int row, const char *name, const QString &text, Qt::TextFormat format,
           const char *stil, QWidget *eltern)
{
    QLabel *label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setTextFormat(format);
    label->setWordWrap(true);
    label->setStyleSheet(stil);
    gitter->addWidget(label, row, 0, 1, 3);
}

} // namespace

void MainWindow::display_nachweise(int index)
{
    // The page is known by itself, so it calculates wherever its tab was moved.
    if (tabWidget->widget(index) != tab8)
        return;

    while (QLayoutItem *it = gl_ergebnisse->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    // Stretch factors of earlier refreshes go with their rows.
    for (int r = 0; r < gl_ergebnisse->rowCount(); ++r)
        gl_ergebnisse->setRowStretch(r, 0);

    read_input_all();
    TARV31_DATA &m = QDATA;
    int err_vm = 0;
    const int nachweis_fehler = m.cal_nachweise(&err_vm);
    m.nachweis_aktuell = 1;

    if (nachweis_fehler != 0) {
        lbl_error->setStyleSheet(STIL_FEHLER);
        lbl_error->setText("\n" + get_error_messages(nachweis_fehler, err_vm) + "\n");
    }

    QWidget *eltern = gl_ergebnisse->parentWidget();
    int r = 0;
    for (const EINZEL_NACHWEIS &n : m.nachweise) {
        if (n.mit_teilwerten == 0) {
            zeile(gl_ergebnisse, r++, n.name, n.ausnutzung, eltern);
            continue;
        }
        const double *t = n.teilwerte;
        zeile(gl_ergebnisse, r++, "Scheibenbeanspruchung - Verbindungsmittel", std::max(t[0], t[3]), eltern);
        zeile(gl_ergebnisse, r++, "Scheibenbeanspruchung - Schub", std::max(t[1], t[4]), eltern);
        zeile(gl_ergebnisse, r++, "Scheibenbeanspruchung - Beulen", std::max(t[2], t[5]), eltern);
        if (m.scheibe_kombiniert != 0)
            zeile(gl_ergebnisse, r++, "Scheibenbeanspruchung - kombiniert", t[6], eltern);
    }
    // The check and load case that give the largest utilisation, beside it.
    const EINZEL_NACHWEIS *massgebend = nachweis_fehler == 0 ? m.massgebender_nachweis() : nullptr;
    if (massgebend) {
        QString text = QStringLiteral("Maximale Ausnutzung %1 %: %2")
                           .arg(QString::number(100.0 * m.ausnutzung_max, 'f', 2), massgebend->name);
        if (massgebend->lastfall >= 0 && massgebend->lastfall < m.lasten.size())
            text += QStringLiteral(", Lastkombination %1: %2")
                        .arg(QString::fromStdString(druck_lastnamen(m)[(size_t)massgebend->lastfall]))
                        .arg(m.lasten[massgebend->lastfall].name);
        notiz(gl_ergebnisse, r++, "lbl_massgebend", text, Qt::PlainText, "font: 11pt; font-weight: bold;", eltern);
    }
    // A contradiction of the two edge options is calculated on the safe side
    // and said here, where the result is read.
    if (m.plattenraender_widerspruch())
        notiz(gl_ergebnisse, r++, "lbl_plattenraender_widerspruch",
              "Widerspruch: \"Bedingungen gemäß NCI zu 9.2.3.2, (NA.9) für freie Plattenränder einhalten\" und "
              "\"Alle Plattenränder allseitig schubsteif verbunden\" schließen sich aus; gerechnet wird mit freien "
              "Plattenrändern (k<sub>v1</sub> = 0.66).",
              Qt::RichText, "font: 11pt; color : #cc0000;", eltern);
    // Every condition of free edges and of doing without the deflection
    // check with its values: those not kept in red, each saying what is
    // wrong as the input pages' notes say it, then the kept ones in green; a
    // kept one is no utilisation, but the reader sees what the design
    // relies on.
    auto bedingungen = [&](bool gewaehlt, const QVector<NA9_BEDINGUNG> &liste, const char *option, const char *name) {
        if (nachweis_fehler != 0 || !gewaehlt)
            return;
        QStringList verletzt, eingehalten;
        for (const NA9_BEDINGUNG &b : liste)
            if (!b.eingehalten)
                verletzt << b.text;
            else
                eingehalten << QString::fromUtf8(option) + QStringLiteral(": ") + m.na_bedingung_zeile(b);
        if (!verletzt.isEmpty())
            notiz(gl_ergebnisse, r++, name, verletzt.join('\n'), Qt::PlainText, "font: 11pt; color : #cc0000;", eltern);
        if (!eingehalten.isEmpty())
            notiz(gl_ergebnisse, r++, (QByteArray(name) + "_eingehalten").constData(), eingehalten.join('\n'),
                  Qt::PlainText, "font: 11pt; color : #006400;", eltern);
    };
    bedingungen(m.na9_freie_raender, m.na9_bedingungen(), "Freie Plattenränder (NA.9)", "lbl_na9_bedingungen");
    bedingungen(m.na12_durchbiegung, m.na12_bedingungen(), "Verzicht auf den Durchbiegungsnachweis (NA.12)",
                "lbl_na12_bedingungen");
    // A span beyond the scope of the simplified method is designed all the
    // same, and said.
    const QStringList bereich = m.anwendungsbereich_hinweise();
    if (nachweis_fehler == 0 && !bereich.isEmpty())
        notiz(gl_ergebnisse, r++, "lbl_anwendungsbereich", QStringLiteral("Hinweis: ") + bereich.join('\n'),
              Qt::PlainText, "font: 11pt; color : #7A4A00;", eltern);
    gl_ergebnisse->setRowStretch(r, 2);

    if (nachweis_fehler == 0) {
        // A largest utilisation that is no number is no proof either.
        if (!(m.ausnutzung_max <= NW_URTEIL_GRENZE)) {
            lbl_error->setStyleSheet(STIL_NICHT_ERBRACHT);
            lbl_error->setText("\nNachweis nicht erbracht\n");
        } else {
            lbl_error->setStyleSheet(STIL_OK);
            lbl_error->setText("\nOK\n");
        }
    }
    // A check asked for that was not made is no part of an OK: the verdict
    // says which, and why.
    for (const QString &nachweis : nachweis_fehler == 0 ? m.nicht_gefuehrte_nachweise() : QStringList()) {
        if (lbl_error->styleSheet() == STIL_OK)
            lbl_error->setStyleSheet(STIL_ERSATZWERTE);
        lbl_error->setText(lbl_error->text() + nachweis + QChar('\n'));
    }
    // Results of the recommended values where the position's set could not
    // be loaded are less safe than they look: the page says so.
    if (Inquire_ActivNadErsatz()) {
        if (lbl_error->styleSheet() == STIL_OK)
            lbl_error->setStyleSheet(STIL_ERSATZWERTE);
        lbl_error->setText(lbl_error->text() +
                           QStringLiteral("Ergebnisse mit den empfohlenen Werten (%1): der Parametersatz des "
                                          "Nationalen Anhangs kann nicht geladen werden.\n")
                               .arg(QString::fromLatin1(NAD_NAME_STANDARD)));
    }
}
