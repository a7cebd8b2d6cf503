// The import question of a run called by the wall and load program: which of
// the differing parts handed over are taken anew.
#ifndef MAINWINDOW_IMPORTFRAGE_H
#define MAINWINDOW_IMPORTFRAGE_H

// The import question (START_IMPORTFRAGE of Start_Position) as a modal
// dialog ("Datenimport") without parent. When the walls differ, their group
// says what taking them anew does to the walls of QDATA
// (MainWindow::mive_waende_uebergabe); when the loads differ, theirs what
// it does to the load cases and their attack sides
// (TARV31_DATA::MIVE_Lastangriff).
int Start_Importfrage_Dialog(int unterschiede, int alte_datei, int *neu);

#endif
