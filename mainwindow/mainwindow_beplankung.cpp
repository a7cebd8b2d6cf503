// The sheathing plan of the main window, blended between the two sides by
// the slider, and the two pictures of it that the calculation document holds.
#include "mainwindow.h"

void MainWindow::drawBeplankung()
{
    // The grade lists follow the materials shown in the plan.
    fill_cb_Bplankung_o();
    fill_cb_Bplankung_u();
}

void MainWindow::save_beplankung_bmp() {}
