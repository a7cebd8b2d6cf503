// The limits of the main window's input fields: what the messages call each
// field, the plate's aspect ratio, the relations between fields that refuse an
// entry rather than move another field, the conditions of free edges and of
// doing without the deflection check as the model states them for the form,
// the notes on values that a changed option leaves beyond a limit, and the
// loads beyond the free-edge bound.
#include "mainwindow.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTableWidget>

#include "dialogs/feldgrenzen.h"
#include "mainwindow/tabellenzeilen.h"
#include "model/nw_hilfen.h"
#include "model/tarv31_data.h"

FeldGrenzen *MainWindow::grenzen(QAbstractSpinBox *feld) const
{
    return FeldGrenzen::von(feld);
}

void MainWindow::feldgrenzen_einrichten()
{
    FeldGrenzen::an({
        {ed_Tafel_b, "Tafelbreite", "m"},
        {ed_Tafel_h, "Tafelhöhe", "m"},
        {ed_Rippen_ar, "Rippenabstand a_r", "m"},
        {ed_RandRippen_b, "Randrippenbreite", "mm"},
        {ed_RandRippen_h, "Randrippenhöhe", "mm"},
        {ed_InnenRippen_b, "Innenrippenbreite", "mm"},
        {ed_InnenRippen_h, "Innenrippenhöhe", "mm"},
        {ed_bplo_b, "Plattenbreite oben", "m"},
        {ed_bplo_h, "Plattenhöhe oben", "m"},
        {ed_bplo_t, "Plattendicke oben", "mm"},
        {ed_bplu_b, "Plattenbreite unten", "m"},
        {ed_bplu_h, "Plattenhöhe unten", "m"},
        {ed_bplu_t, "Plattendicke unten", "mm"},
        {ed_beff, "Wirksame Höhe in x-Richtung", "m"},
        {ed_heff, "Wirksame Höhe in y-Richtung", "m"},
        {ed_gurt_knicklaenge, "Knicklänge der Gurte", "m"},
        {ed_randrippe_knicklaenge, "Knicklänge der Randrippen", "m"},
        {ed_bpl_g, "Ständige Flächenlast g", "kN/m²"},
        {ed_bpl_q, "Veränderliche Flächenlast q", "kN/m²"},
        {dsb_waende_b, "Druckbreite des Wandplans", "cm"},
        {dsb_waende_h, "Druckhöhe des Wandplans", "cm"},
        {dsb_beplankung_b, "Druckbreite der Beplankung", "cm"},
        {dsb_beplankung_h, "Druckhöhe der Beplankung", "cm"},
    });

    // The aspect ratio narrows the plate's sides within the form's own range.
    for (int i = 0; i < 2; ++i) {
        const FeldGrenzen *g = grenzen(i == 0 ? ed_Tafel_b : ed_Tafel_h);
        tafel_bereich[i][0] = g->minimum();
        tafel_bereich[i][1] = g->maximum();
    }
    grenzen(ed_RandRippen_h)->setze_pruefung(
        [this](double v) { return rippenhoehe_ablehnung(ed_RandRippen_h, v, ed_RandRippen_b); });
    grenzen(ed_InnenRippen_h)->setze_pruefung(
        [this](double v) { return rippenhoehe_ablehnung(ed_InnenRippen_h, v, ed_InnenRippen_b); });
    grenzen(ed_Rippen_ar)->setze_pruefung([this](double v) { return rippenabstand_ablehnung(v); });
}

void MainWindow::tafel_grenzen()
{
    // Every plate keeps the aspect ratio that doing without the deflection
    // check asks; free plate edges ask less. The bound of each side follows
    // the other side, typed, stepped or read alike.
    const bool na9 = cb_frei_plattenraender->isChecked();
    const double r = na9 ? NA9_SEITENVERHAELTNIS_MAX : NA12_SEITENVERHAELTNIS_MAX;
    const QString regel = QString("Seitenverhältnis der Tafel höchstens %1%2")
                              .arg(r)
                              .arg(na9 ? " bei freien Plattenrändern, NA.9"
                                       : cb_Durchbiegung->isChecked() ? " ohne Durchbiegungsnachweis, NA.12" : "");
    VELKSpinBox *const seiten[2] = {ed_Tafel_b, ed_Tafel_h};
    for (int i = 0; i < 2; ++i) {
        FeldGrenzen *g = grenzen(seiten[i]);
        const FeldGrenzen *andere = grenzen(seiten[1 - i]);
        const double o = andere->wert();
        const QString bei = andere->feldname() + " " + andere->text(o);
        if (o / r > tafel_bereich[i][0])
            g->setze_minimum(o / r, QString("%1 / %2; %3").arg(bei).arg(r).arg(regel));
        else
            g->setze_minimum(tafel_bereich[i][0]);
        if (o * r < tafel_bereich[i][1])
            g->setze_maximum(o * r, QString("%1 × %2; %3").arg(r).arg(bei, regel));
        else
            g->setze_maximum(tafel_bereich[i][1]);
    }
}

QString MainWindow::rippenhoehe_ablehnung(QSpinBox *hoehe, double v, QSpinBox *breite) const
{
    // The rib plan asks a width of at least a quarter of the height, cut to
    // whole millimetres.
    const int b = breite->value();
    const int verlangt = int(v) / 4;
    if (verlangt <= b || verlangt <= hoehe->value() / 4)
        return QString();
    return QString("die %1 von %2 mm wäre kleiner als ein Viertel der Höhe; höchstens %3 mm")
        .arg(grenzen(breite)->feldname())
        .arg(b)
        .arg(4 * b + 3);
}

QString MainWindow::rippenabstand_ablehnung(double a) const
{
    const QVector<Mindestwert> neu = mindestwerte_beplankung(a);
    const QVector<Mindestwert> alt = mindestwerte_beplankung(ed_Rippen_ar->value());
    for (int i = 0; i < neu.size() && i < alt.size(); ++i) {
        const FeldGrenzen *g = grenzen(neu[i].feld);
        const double verlangt = FeldGrenzen::nach_oben(neu[i].wert, neu[i].feld->decimals());
        if (neu[i].wert > alt[i].wert && g->wert() < verlangt)
            return QString("%1 %2 wäre kleiner als verlangt: mindestens %3 (%4)")
                .arg(g->feldname(), g->text(g->wert()), g->text(verlangt), neu[i].grund);
    }
    return QString();
}

QStringList MainWindow::felder_ausserhalb(const QList<VELKSpinBox *> &felder) const
{
    QStringList l;
    for (VELKSpinBox *f : felder)
        if (const FeldGrenzen *g = grenzen(f)) {
            const QString grund = g->ausserhalb();
            if (!grund.isEmpty())
                l << g->feldname() + " " + g->text(g->wert()) + ": " + grund;
        }
    return l;
}

QList<VELKSpinBox *> MainWindow::beplankungsfelder() const
{
    return {ed_bplo_b, ed_bplo_h, ed_bplo_t, ed_bplu_b, ed_bplu_h, ed_bplu_t};
}

void MainWindow::melde_ausserhalb(const char *name, const QString &kopf, const QStringList &werte)
{
    if (werte.isEmpty())
        return;
    QMessageBox *box = new QMessageBox(QMessageBox::Warning, "Hinweis",
                                       kopf + "\n- " + werte.join("\n- ") +
                                           "\nDie Werte bleiben, wie sie sind, und sind rot markiert, bis Sie "
                                           "sie anpassen.",
                                       QMessageBox::Ok, this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool MainWindow::lastT_na9_ueberschritten(int row) const
{
    // The free-edge check compares the larger end of each trapezoidal load
    // with the bound and fails beyond the verdict's tolerance: the table
    // marks exactly those rows.
    return lastT_rand_max(row) / NA9_LAST_MAX > NW_URTEIL_GRENZE;
}

QStringList MainWindow::lasten_ausserhalb_na9() const
{
    QStringList l;
    const QTableWidget *t = tabelleLastT;
    for (int r = 0; r < t->rowCount(); ++r) {
        const double rand = lastT_rand_max(r);
        if (lastT_na9_ueberschritten(r))
            l << QString("Last in Zeile %1%2: %3 kN/m am stärker belasteten Rand, höchstens %4 kN/m")
                     .arg(r + 1)
                     .arg(tabellen_text(t, r, 0).isEmpty() ? QString() : " (" + tabellen_text(t, r, 0) + ")")
                     .arg(rand, 0, 'f', 3)
                     .arg(NA9_LAST_MAX, 0, 'f', 0);
    }
    return l;
}

double MainWindow::lastT_rand_max(int row) const
{
    // The check's own edge load of the row as typed, over the plate as its
    // fields hold it: the model may have neither yet.
    TARV31_DATA probe;
    probe.Tafel_b = ed_Tafel_b->value();
    probe.Tafel_h = ed_Tafel_h->value();
    probe.lasten.append(lastT_zeile(row));
    return probe.rand_linienlast(0);
}

QStringList MainWindow::bedingungen_nicht_eingehalten(bool na12) const
{
    TARV31_DATA form;
    formular_in(form);
    QStringList l;
    for (const NA9_BEDINGUNG &b : na12 ? form.na12_bedingungen() : form.na9_bedingungen()) {
        if (b.eingehalten)
            continue;
        l << b.text;
        // The edge load names the rows that the load table marks.
        if (b.art == NA9_LAST)
            l += lasten_ausserhalb_na9();
    }
    return l;
}

bool MainWindow::durchbiegung_zulassen()
{
    // The document states the conditions of doing without the deflection
    // check as met, so the option is refused while the calculation would
    // find one not kept.
    const QStringList l = bedingungen_nicht_eingehalten(true);
    if (l.isEmpty())
        return true;
    FeldGrenzen::melde_ablehnung(this, "Der Verzicht auf den Durchbiegungsnachweis (NA.12) wird nicht übernommen; "
                                       "diese Werte erfüllen seine Bedingungen nicht:\n- " + l.join("\n- "));
    return false;
}
