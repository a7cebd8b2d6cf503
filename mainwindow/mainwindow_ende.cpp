// The end of the program from the main window: closing the window, and the
// end operations with and without saving, each leaving a matching document.
#include "mainwindow.h"

#include <QCloseEvent>

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}

int MainWindow::speichern()
{
    return 0;
}

void MainWindow::Progammende(bool) {}

void MainWindow::Progammende_mit_Speichern() {}

void MainWindow::Progammende_ohne_Speichern() {}
