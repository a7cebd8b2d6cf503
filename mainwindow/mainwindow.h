// The one window of the interactive program, built on its form: input pages,
// wall and load tables, plans and the results page.
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

#include "ui_mainwindow.h"

class MainWindow : public QMainWindow, public Ui_MainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;
};

#endif
