// The one window of the interactive program, built on its form: input pages,
// wall and load tables, plans and the results page.
#include "mainwindow.h"

#include <QIcon>

#include "mainwindow/start.h"

// For now the window is its form and the position it reads: the dialogs, the
// tables' delegates and the change tracking come with the window's pages.
MainWindow::MainWindow() : QMainWindow(nullptr, Qt::WindowFlags())
{
    setupUi(this);
    // The position with the data taken over by start mode; a batch run
    // builds nothing more.
    if (Start_Position(Start_Importfrage_Dialog) == START_BATCH_ENDE)
        return;
    setWindowIcon(QIcon(":/tab/images/TRV131.ico"));
}

MainWindow::~MainWindow() = default;
