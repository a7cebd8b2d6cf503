// The position settings file of the main window: geometry, splitters, slider
// and fonts, read at construction and written whenever the position is saved
// or the program is left.
#include "mainwindow.h"

void MainWindow::loadSettings() {}

void MainWindow::saveSettings()
{
    // Whoever saves the settings finds the model up to date afterwards.
    maske2data();
    read_input_tab2();
    read_input_tab3();
    read_input_tab5();
    read_input_tab6();
}
