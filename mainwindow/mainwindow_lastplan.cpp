// The load plan of the main window: the load case of the current table row
// as a trapezoid with arrows beside the centre of the wall weights.
#include "mainwindow.h"

void MainWindow::drawLastT(int, int) {}

void MainWindow::drawLastT2()
{
    drawLastT(0, 0);
}
