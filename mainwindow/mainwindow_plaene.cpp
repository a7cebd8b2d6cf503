// The plans of the main window: the wall plan and the rib plan, the zoom and
// fit of the four plan views, and the fit on a change of page.
#include "mainwindow.h"

void MainWindow::drawWaende() {}

void MainWindow::drawWaende2()
{
    drawWaende();
}

void MainWindow::drawRippen()
{
    // The rib grade list follows the timber kind shown in the plan.
    fill_cb_Holzguete_balken();
}

void MainWindow::zoomInWand() {}

void MainWindow::zoomOutWand() {}

void MainWindow::zoomInRippen() {}

void MainWindow::zoomOutRippen() {}

void MainWindow::zoomInBeplankung() {}

void MainWindow::zoomOutBeplankung() {}

void MainWindow::zoomInLastT() {}

void MainWindow::zoomOutLastT() {}

void MainWindow::scaleImageWand(double) {}

void MainWindow::scaleImageRippen(double) {}

void MainWindow::scaleImageBeplankung(double) {}

void MainWindow::scaleImageLastT(double) {}

void MainWindow::fitToWindowWand() {}

void MainWindow::fitToWindowRippen(bool) {}

void MainWindow::fitToWindowBeplankung(bool) {}

void MainWindow::fitToWindowLastT(bool) {}

void MainWindow::init_tab_fitwindow(int) {}
