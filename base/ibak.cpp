// Input backups: writing, restoring and comparing the temporary backup, the
// data of the last calculation and the scratch copy, and the start-up check
// after an irregular end.
#include "ibak.h"

#include "ifile.h"
#include "projfile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"
#include "sheets/msg.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

static LIESALLFKT liesAlle = NULL;
static SCHREIBALLFKT schreibAlle = NULL;

// a + b + c into a name slot; a name that does not fit stays empty rather
// than naming some other file.
static void setzeName(char *ziel, const char *a, const char *b, const char *c)
{
    // snprintf reports the length the full name would have, so a result above IBAK_NAME_MAX means
    // it was cut: a 261-character name leaves the slot empty.
    int n = snprintf(ziel, IBAK_NAME_MAX + 1, "%s%s%s", a ? a : "", b ? b : "", c ? c : "");
    if (n < 0 || n > IBAK_NAME_MAX)
        ziel[0] = '\0';
}

// Adapts the program's write function to the callback form of IFILE_SchreibAtomar; the context is
// unused. IBAK_SchreibDatei calls it only after checking that schreibAlle is set.
static int schreibTrampolin(FILE *file, void *)
{
    return schreibAlle(file);
}

static void entferne(const char *path)
{
    if (path && *path) {
        // The separators are converted on a copy, so the global name passed in stays unchanged.
        char p[IBAK_NAME_MAX + 1];
        snprintf(p, sizeof p, "%s", path);
        kvx_path_slashes(p);
        unlink(p);
    }
}

// Byte-wise comparison (as text, so CR LF and LF files compare alike):
// 0 equal, 1 different or not readable.
static int vergleiche(const char *a, const char *b)
{
    // With backups off, or a name missing, the files count as different.
    if (!IBAK_ON || !a || !*a || !b || !*b)
        return 1;
    FILE *fa = IFILE_OeffneLesen(a, "r", NULL);
    FILE *fb = IFILE_OeffneLesen(b, "r", NULL);
    int rc = 1;
    if (fa && fb) {
        int ca, cb;
        // Stops at the first differing byte or when both end together; only a common EOF without
        // read errors counts as equal.
        do {
            ca = fgetc(fa);
            cb = fgetc(fb);
        } while (ca == cb && ca != EOF);
        rc = ca == cb && !ferror(fa) && !ferror(fb) ? 0 : 1;
    }
    if (fa)
        fclose(fa);
    if (fb)
        fclose(fb);
    return rc;
}

// Reads path through read. The data it replaces are first written into a
// temporary file, and read back from there when read fails. -1 when path
// cannot be opened, else read's result.
static int lieseSicher(LIESALLFKT read, const char *path)
{
    // A missing or unopenable path gives -1, before any data are touched; IBAK_RestoreDatei turns
    // that into 1.
    FILE *file = path && *path ? IFILE_OeffneLesen(path, "r", NULL) : NULL;
    if (!file)
        return -1;
    if (!read) {
        fclose(file);
        return 1;
    }
    // Snapshot of the data now loaded. When writing it fails, it is dropped, so a failed read is
    // never rolled back from a partial copy.
    FILE *vorher = schreibAlle ? OpenTmpFILE("w+") : NULL;
    if (vorher && (schreibAlle(vorher) != 0 || fflush(vorher) != 0)) {
        CloseTmpFILE(vorher);
        vorher = NULL;
    }
    int rc = read(file);
    fclose(file);
    // The rollback's own result is ignored; the caller still gets read's failure.
    if (rc != 0 && vorher) {
        rewind(vorher);
        read(vorher);
    }
    if (vorher)
        CloseTmpFILE(vorher);
    return rc;
}

extern "C" {

int IBAK_ON = 1;
char BACKUP_DAT[IBAK_NAME_MAX + 1];
char CLC_BACKUP_DAT[IBAK_NAME_MAX + 1];
char CMP_DAT[IBAK_NAME_MAX + 1];
char INP_DAT[IBAK_NAME_MAX + 1];
char OLI_DAT[IBAK_NAME_MAX + 1];

void IBAK_Init(LIESALLFKT read, SCHREIBALLFKT write, const char *folder, const char *name,
               const char *inputFile, const char *documentFile)
{
    liesAlle = read;
    schreibAlle = write;
    // Plain concatenation adds no separator: folder "/tmp/" and name "pos1" give "/tmp/pos1.bak",
    // so folder must end with one.
    setzeName(BACKUP_DAT, folder, name, ".bak");
    setzeName(CLC_BACKUP_DAT, folder, name, ".clcbak");
    setzeName(CMP_DAT, folder, name, ".cmp");
    // A null name leaves the earlier INP_DAT or OLI_DAT as it was.
    if (inputFile)
        setzeName(INP_DAT, inputFile, "", "");
    if (documentFile)
        setzeName(OLI_DAT, documentFile, "", "");
}

void IBAK_Init2(LIESALLFKT read, SCHREIBALLFKT write, const char *folder, const char *name,
                const char *inputName, const char *documentName)
{
    // Passing null keeps IBAK_Init away from INP_DAT and OLI_DAT, which are then named inside the
    // folder.
    IBAK_Init(read, write, folder, name, NULL, NULL);
    if (inputName)
        setzeName(INP_DAT, folder, inputName, "");
    if (documentName)
        setzeName(OLI_DAT, folder, documentName, "");
}

void IBAK_Ausschalten(void)
{
    IBAK_ON = 0;
}

void IBAK_Einschalten(void)
{
    IBAK_ON = 1;
}

int IBAK_BackupExistiert(void)
{
    return IFILE_Existiert(BACKUP_DAT);
}

int IBAK_SchreibDatei(const char *path)
{
    if (!IBAK_ON || !schreibAlle)
        return 1;
    // Goes through a new file renamed into place, so a failed write leaves any old backup whole.
    return IFILE_SchreibAtomar(path, schreibTrampolin, NULL);
}

int IBAK_Schreib(void)
{
    return IBAK_SchreibDatei(BACKUP_DAT);
}

int IBAK_SchreibClc(void)
{
    return IBAK_SchreibDatei(CLC_BACKUP_DAT);
}

FILE *IBAK_oeffnen_zum_lesen(void)
{
    if (!IBAK_ON || !IFILE_Existiert(BACKUP_DAT))
        return NULL;
    return IFILE_OeffneLesen(BACKUP_DAT, "r", NULL);
}

int IBAK_RestoreDatei(LIESALLFKT read, const char *path)
{
    if (!IFILE_Existiert(path))
        return 1;
    int rc = lieseSicher(read, path);
    return rc < 0 ? 1 : rc;
}

int IBAK_Restore(LIESALLFKT read)
{
    return IBAK_RestoreDatei(read, BACKUP_DAT);
}

int IBAK_RestoreClc(LIESALLFKT read)
{
    return IBAK_RestoreDatei(read, CLC_BACKUP_DAT);
}

int IBAK_cmpAktuell(const char *path)
{
    // CMP_DAT is overwritten with the current data on each call, then compared byte for byte.
    if (!IBAK_ON || IBAK_SchreibDatei(CMP_DAT) != 0)
        return 1;
    return vergleiche(CMP_DAT, path);
}

int IBAK_Datenaenderung(void)
{
    return IBAK_cmpAktuell(BACKUP_DAT);
}

int IBAK_DatenaenderungInp(void)
{
    return IBAK_cmpAktuell(INP_DAT);
}

int IBAK_DatenaenderungClc(void)
{
    // An empty OLI_DAT means no document was named, so its existence is not checked.
    if (!IBAK_ON || (OLI_DAT[0] && !IFILE_Existiert(OLI_DAT)))
        return 1;
    return IBAK_cmpAktuell(CLC_BACKUP_DAT);
}

int IBAK_LoescheBackup(void)
{
    if (IBAK_ON)
        entferne(BACKUP_DAT);
    return 0;
}

int IBAK_LoescheBackupClc(void)
{
    if (IBAK_ON)
        entferne(CLC_BACKUP_DAT);
    return 0;
}

int IBAK_LoescheAlleBackups(void)
{
    // Unlike the two single deletions, this ignores IBAK_ON.
    entferne(BACKUP_DAT);
    entferne(CLC_BACKUP_DAT);
    entferne(CMP_DAT);
    return 0;
}

int IBAK_ProgrammstartCheck(void)
{
    if (!IFILE_Existiert(BACKUP_DAT))
        return 0;
    // With backups off, gleich stays 0, so the question is still shown, but a yes loads nothing.
    int gleich = IBAK_ON && IBAK_cmpAktuell(BACKUP_DAT) == 0;
    int rc = 0;
    if (!gleich) {
        Init_Message();
        Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
        Fill_Message("");
        Fill_Message("Soll die temporäre Sicherung anstelle der");
        Fill_Message("älteren regulären Sicherung geladen werden?");
        Set_Message_Symbol(3, 0, 0, 0);
        // On a failed read, lieseSicher has already put the earlier data back from its snapshot.
        if (Answer_is_Yes(1) && IBAK_ON) {
            // A backup that cannot be read leaves the loaded data in place.
            if (lieseSicher(liesAlle, BACKUP_DAT) != 0) {
                MsgError("Datensatz der temporären Sicherung nicht lesbar!");
                rc = 1;
            }
        }
    }
    // The backups go after the check whatever was answered, so the question comes up only once per
    // leftover backup.
    if (IBAK_ON)
        IBAK_LoescheAlleBackups();
    return rc;
}

} // extern "C"
