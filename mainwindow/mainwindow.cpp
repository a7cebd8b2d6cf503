// The one window of the interactive program, built on its form: input pages,
// wall and load tables, plans and the results page.
#include "mainwindow.h"

#include <QIcon>

// For now the window is its form: reading the position, the take-over from
// MIVE, the dialogs, the tables' delegates and the change tracking come with
// the position model.
MainWindow::MainWindow() : QMainWindow(nullptr, Qt::WindowFlags())
{
    setupUi(this);
    setWindowIcon(QIcon(":/tab/images/TRV131.ico"));
}

MainWindow::~MainWindow() = default;
