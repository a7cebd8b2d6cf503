// The import question of a run called by the wall and load program, as a
// modal dialog that says, for the walls and the loads, what taking them
// anew does before the answer changes the design.
#include "mainwindow/importfrage.h"

#include "base/bitflag.h"
#include "dialogs/mivedialog.h"
#include "mainwindow/mainwindow.h"
#include "model/positionsstart.h"
#include "model/tarv31_data.h"

int Start_Importfrage_Dialog(int unterschiede, int alte_datei, int *neu)
{
    MiveDialog dialog;
    dialog.lblError21->setVisible(alte_datei != 0);
    dialog.gb_tafel->setEnabled(Bit_Test(unterschiede, START_TEIL_PLATTE));
    dialog.gb_wand->setEnabled(Bit_Test(unterschiede, START_TEIL_WAENDE));
    dialog.gb_last->setEnabled(Bit_Test(unterschiede, START_TEIL_LASTEN));
    // Taking the walls anew keeps, changes, adds, drops and leaves out
    // walls: the question counts every wall handed over and names those
    // that do not stay as they are.
    const bool waende = Bit_Test(unterschiede, START_TEIL_WAENDE);
    if (waende)
        dialog.lblWandUebergabe->setText(MainWindow::mive_waende_uebergabe(QDATA.waende));
    dialog.lblWandUebergabe->setVisible(waende);
    // Likewise the load cases, and the attack side, which is the user's
    // and not handed over: which act from one side, and why.
    const bool lasten = Bit_Test(unterschiede, START_TEIL_LASTEN);
    if (lasten)
        dialog.lblLastUebergabe->setText(QDATA.MIVE_Lastangriff());
    dialog.lblLastUebergabe->setVisible(lasten);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    int gewaehlt = 0;
    Bit_Set_if(dialog.rb_platte_neu->isChecked(), &gewaehlt, START_TEIL_PLATTE);
    Bit_Set_if(dialog.rb_wand_neu->isChecked(), &gewaehlt, START_TEIL_WAENDE);
    Bit_Set_if(dialog.rb_last_neu->isChecked(), &gewaehlt, START_TEIL_LASTEN);
    if (neu)
        *neu = gewaehlt & unterschiede;
    return 1;
}
