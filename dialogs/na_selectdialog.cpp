// The national-annex choice: the built-in and the user's parameter sets with
// their flags; OK makes the chosen set the active one, and a button starts
// the set editor.
#include "na_selectdialog.h"

#include <QLocale>
#include <QPushButton>
#include <QMessageBox>
#include <QPixmap>
#include <cstring>

#include "annex/nad_activ.h"
#include "annex/nad_files.h"
#include "annex/nad_set.h"
#include "dialogs/schirmplatz.h"
#include "model/convert_qstring.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

namespace {

// Starts the set editor and waits for it: its exit code, or -1 when there
// is no program folder or the editor cannot be started there.
int nad_editor_starten()
{
    const char *exec = KVXGetEnv("EXEC");
    if (!exec)
        return -1;
    char pfad[4096];
    if (!kvx_find_file(exec, "Annexor", pfad, sizeof pfad))
        snprintf(pfad, sizeof pfad, "%s\\Annexor", exec);
    // The name is an argument of its own: no shell ever reads it.
    const char *argv[] = {pfad, ACTIV_NADNAME, nullptr};
    return KVXSpawnv(0, pfad, argv);
}

} // namespace

void Call_NAD_Edit()
{
    nad_editor_starten();
}

NA_SelectDialog::NA_SelectDialog() : QDialog(nullptr)
{
    setupUi(this);
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The dialog speaks German whatever Qt's translations the system has.
    buttonBox->button(QDialogButtonBox::Abort)->setText(QStringLiteral("Abbrechen"));
    buttonBox->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &NA_SelectDialog::storedata);
    connect(pb_tool, &QPushButton::clicked, this, &NA_SelectDialog::start_tool);
}

NA_SelectDialog::~NA_SelectDialog() = default;

void NA_SelectDialog::showEvent(QShowEvent *event)
{
    show_all();
    QDialog::showEvent(event);
    Schirm_Einpassen(this);
}

void NA_SelectDialog::show_all()
{
    Load_NADNames();
    rb_list.clear();
    lbl_list.clear();
    while (QLayoutItem *it = gridLayout_na->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    for (int r = 0; r < gridLayout_na->rowCount(); ++r)
        gridLayout_na->setRowStretch(r, 0);

    for (int i = 0; i < N_NADNAMES; ++i) {
        auto *rb = new QRadioButton(this);
        auto *lbl = new QLabel(this);
        lbl->setContentsMargins(0, 0, 0, 0);
        lbl->setFixedSize(26, 19);
        // A flag index without a picture leaves the label empty.
        lbl->setPixmap(QPixmap(QStringLiteral(":/Flags/images/ef%1.ico").arg(NADSYMBOL[i] + 1, 2, 10, QChar('0'))));
        rb_list.append(rb);
        lbl_list.append(lbl);
        // While the position's own choice could not be read, the set that
        // stands in is no choice: the user picks one.
        if (!*Inquire_ActivNadWahlfehler() && ACTIV_NADNAME && NADNAME[i] && strcmp(NADNAME[i], ACTIV_NADNAME) == 0)
            rb->setChecked(true);
        rb->setText(convert_char_2_QString(NADNAME[i]));
        gridLayout_na->addWidget(rb, i, 0);
        gridLayout_na->addWidget(lbl, i, 1);
    }
    gridLayout_na->setRowStretch(N_NADNAMES, 2);
}

void NA_SelectDialog::storedata()
{
    int gewaehlt = -1;
    for (int i = 0; i < rb_list.size() && i < N_NADNAMES; ++i)
        if (rb_list[i]->isChecked() && NADNAME[i])
            gewaehlt = i;
    // The active name is replaced by a copy, never written over. A user
    // set that cannot be loaded is refused, not replaced by another.
    if (gewaehlt >= 0)
        Waehle_Activ_NADName(NADNAME[gewaehlt], 0);
    else if (!*Inquire_ActivNadWahlfehler())
        Prepare_Activ_NAD();
    emit naChanged();
}

void NA_SelectDialog::start_tool()
{
    // A button that does nothing would leave the user guessing. The note
    // does not wait: the list is read again all the same.
    if (nad_editor_starten() < 0) {
        QMessageBox *hinweis = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Hinweis"),
            QStringLiteral("Der Editor für die Parametersätze (Annexor) ist nicht installiert: im Programmordner "
                           "(Umgebungsvariable EXEC) ist er nicht zu finden oder lässt sich nicht starten."),
            QMessageBox::Ok, this);
        hinweis->setObjectName(QStringLiteral("hinweis_editor"));
        hinweis->setAttribute(Qt::WA_DeleteOnClose);
        hinweis->open();
    }
    Load_NADNames();
    show_all();
}
