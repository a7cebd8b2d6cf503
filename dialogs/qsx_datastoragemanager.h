// The record store: named data records of one kind kept in one text file per
// program and user (DRAM\<program>.QSX), and the dialog in which the user
// saves, loads, renames and deletes them. The store knows nothing of a
// record's content: its owner writes and reads the content lines.
#ifndef QSX_DATASTORAGEMANAGER_H
#define QSX_DATASTORAGEMANAGER_H

#include <QDialog>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "ui_qsx_datastoragemanager.h"

// The owner's callbacks: the open store file (or the new one) and the
// owner's data pointer. They leave the stream open.
typedef void (*QSX_IOFUNC)(FILE *stream, void *data);

// Status of an index node.
enum {
    STOROB_GELOESCHT = -1, // deleted (until the file is rewritten)
    STOROB_FREMD = 0,      // a record of another kind: kept, not listed
    STOROB_LISTE = 1,      // listed: the store's own kind
    STOROB_UMBENANNT = 2   // listed and given a new name
};

// One record found in the store file, in file order.
struct STOROB {
    long offset = 0;        // byte offset of its "##### " line
    long inhalt = 0;        // byte offset of its first content line
    char key[49] = {};      // the record kind (cut to 48)
    char name[49] = {};     // the record name, without leading or trailing blanks (cut to 48)
    char datum[50] = {};    // "gespeichert am Montag, 3. 2. 2025 14:05 Uhr"
    uint32_t zeit = 0;      // save time, seconds since 1 January 1970
    int status = STOROB_FREMD;
    STOROB *next = nullptr;
    STOROB *prev = nullptr;
};

// The index of the active store (one store is active at a time).
extern STOROB *STOROB1;
extern STOROB *STOROBX;
extern int N_STOROBS;
// The selected record, or null.
extern STOROB *RESPONSE;
// Path of the store file; empty without DRAM or program string.
extern char QSX_FILENAME[260];
// Renames or deletions wait in the index for the file to be rewritten.
extern int QSX_DATA_CHANGED;
// Weekday names of the date texts, Sunday first.
extern const char *const WDAY2[7];

// Rebuilds the index from the store file; the selection and pending changes
// are dropped.
void Initialize_StorObs(const char *key);
// Rewrites the file from the index (deleted records left out, renamed ones
// with their new name, every other byte as it stands) and, with a name,
// appends the owner's data as a new record; the file is replaced as a whole.
// 1 when written, 0 when not (no file name, a damaged or meanwhile changed
// store, or the new file could not be written: reported to the user).
int Save_Storob_File(const char *key, const char *name);
// Saves the owner's data under a name, asking before a record of that name
// is replaced: 1 when saved, 0 when not.
int Store_Storob(const char *key, const char *name);
// Has the owner's read callback read the selected record: 1 when done, 0
// without a selection or when the file cannot be read as it was listed.
int Load_Storob();

class QSX_DataStorageManager : public QDialog, public Ui_QSX_DataStorageManager
{
    Q_OBJECT

public:
    QSX_DataStorageManager(const char *key, const char *title, void *daten, QSX_IOFUNC read, QSX_IOFUNC write);
    ~QSX_DataStorageManager() override;

    // A check of the owner's data before it is saved: the message that
    // refuses it, or empty when it may be saved. Without one every record
    // is saved.
    void setPruefung(std::function<QString()> pruefung) { pruefen = std::move(pruefung); }

public slots:
    void reload_objects();
    void Fill_Storobs_to_Area();
    void Fill_Bezeichnung(int row);
    void set_buttons_activity(int reiter);
    void speicher_new_object();
    void lade_object();
    void save_object();
    void rename_object();
    void delete_object();

protected:
    // Shown again, the store lists its file as it is now: another program may
    // have saved into it since the list was read.
    void showEvent(QShowEvent *event) override;

private:
    std::function<QString()> pruefen;
};

#endif
