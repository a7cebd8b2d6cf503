// The sheathing plan of the main window, blended between the two sides by
// the slider, and the two pictures of it that the calculation document holds.
#include "mainwindow.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "base/ifile.h"
#include "mainwindow/planzeichnung.h"
#include "model/convert_qstring.h"
#include "model/posdateien.h"
#include "model/tarv31_data.h"

namespace {

// Picture pixels per centimetre of the smaller print size, times five.
const int BILD_PIXEL_5CM = 474;

// The rectangles of a side's boards, or of the ribs, in one look.
void rechtecke(QGraphicsScene *scene, const QVector<QRectF> &r, const QColor &linie, const QColor &flaeche)
{
    QPen stift(linie, 1);
    stift.setCosmetic(true);
    for (const QRectF &x : r)
        scene->addRect(x, stift, QBrush(flaeche));
}

// The plan as the view shows it, as wide as the document's picture, in the
// format its name's suffix names. It replaces the old picture as every save
// does, and only a regular file: never what a link in its place points to
// when that is a device or a FIFO (whose open would wait). A picture that
// cannot be written is skipped.
void bild_speichern(QGraphicsView *view, int breite, const char *datei)
{
    QString name = convert_char_2_QString(datei);
    name.replace('\\', '/');
    if (name.isEmpty() || breite <= 0)
        return;
    const QImage bild = view->grab().toImage().scaledToWidth(breite, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    const QByteArray format = QFileInfo(name).suffix().toLatin1();
    if (format.isEmpty() || !puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, format.constData()))
        return;
    IFILE_SchreibBytes(datei, bytes.constData(), (size_t)bytes.size());
}

} // namespace

int MainWindow::blende_rippen(int v) const
{
    if (v < 128 && gb_bplu->isChecked())
        return 2 * v;
    if (v >= 128 && gb_bplo->isChecked())
        return 2 * (255 - v);
    return 255;
}

int MainWindow::blende_oben(int v)
{
    return v < 128 ? 0 : 2 * v - 256;
}

int MainWindow::blende_unten(int v)
{
    return v < 127 ? 255 - 2 * v : 0;
}

void MainWindow::blende_auf_aktive_seite(bool anfang)
{
    const int v = sl_plotRippen->value();
    const bool oben = gb_bplo->isChecked(), unten = gb_bplu->isChecked();
    if (oben && ((anfang && !einstellungen_geladen) || (v < 127 && !unten)))
        sl_plotRippen->setValue(255);
    else if (unten && !oben && v > 128)
        sl_plotRippen->setValue(0);
}

void MainWindow::drawBeplankung()
{
    maske2data();
    read_input_tab2();
    read_input_tab3();
    const TARV31_DATA &m = QDATA;
    const double s = plan_massstab(m.Tafel_b, m.Tafel_h);
    sceneBeplankung->clear();

    const double P = m.Tafel_b * s, Q = m.Tafel_h * s, a = m.get_ar(1.0) * s;
    const double br = m.get_RandRippe_b(1.0) * s * 0.001;
    const double bi = m.get_InnenRippe_b(1.0) * s * 0.001;
    sceneBeplankung->addRect(br / 2, br / 2, P - br, Q - br, QPen(QColor(210, 210, 210, 130), 1), QBrush(Qt::white));

    const int v = sl_plotRippen->value();
    const int a_r = blende_rippen(v), a_o = blende_oben(v), a_u = blende_unten(v);
    rechtecke(sceneBeplankung,
              plan_rippen(P, Q, br, bi, a, m.get_Ausrichtung_Rippen() == AUSRICHTUNG_Y ? 1 : 0),
              QColor(50, 50, 50, a_r), QColor(255, 255, 255, a_r));
    // The lower boards come last and lie above the upper ones.
    const struct {
        QGroupBox *da;
        int seite, alpha;
    } seiten[] = {{gb_bplo, 0, a_o}, {gb_bplu, 1, a_u}};
    for (const auto &x : seiten)
        if (x.da->isChecked())
            rechtecke(sceneBeplankung,
                      plan_platten(P, Q, m.get_bpl_b(x.seite) * s, m.get_bpl_h(x.seite) * s, a,
                                   m.bpl_richtung[x.seite]),
                      QColor(10, 10, 10, x.alpha), QColor(237, 220, 138, x.alpha));
    plan_achsen(sceneBeplankung);
    plan_gezeichnet(gv_Beplankung);

    // The grade lists follow the materials shown in the plan.
    fill_cb_Bplankung_o();
    fill_cb_Bplankung_u();
}

void MainWindow::save_beplankung_bmp()
{
    const int breite =
        static_cast<int>(std::min(dsb_beplankung_b->value(), dsb_beplankung_h->value()) * BILD_PIXEL_5CM / 5);
    QWidget *vorher = tabWidget->currentWidget();
    const int stellung = sl_plotRippen->value();
    // The page is known by itself, so the pictures come out wherever its tab was moved.
    tabWidget->setCurrentWidget(tab3);

    sl_plotRippen->setValue(255);
    drawBeplankung();
    bild_speichern(gv_Beplankung, breite, PLOT1FILENAMEO);
    sl_plotRippen->setValue(0);
    drawBeplankung();
    bild_speichern(gv_Beplankung, breite, PLOT1FILENAMEU);

    sl_plotRippen->setValue(stellung);
    tabWidget->setCurrentWidget(vorher);
}
