/* Whole files: existence, text copies (also of the project's files) and the
 * atomic save of a file that holds the user's data. */
#ifndef IFILE_H
#define IFILE_H

#include <errno.h>
#include <stdio.h>

#include "platform/kvxstdio.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the file exists, else 0. */
int IFILE_Existiert(const char *path);
/* Copies source as text, character by character, into a new target: 0, or
 * 1 when either file cannot be opened or the copy is not whole (an old
 * target then stays as it was). */
int IFILE_Copy(const char *target, const char *source);
/* The same for the project files ProjectFileName(suffix); the two names are
 * kept as counted copies until the next call. */
int IFILE_CopyProjectFile(const char *targetSuffix, const char *sourceSuffix);

/* The errno of a save refused for a device, FIFO or socket in the place of
 * the name itself (behind a link the same is ENODEV). A code of its own,
 * beyond every error number of the system: a real ENXIO (a device without
 * its driver) keeps its own meaning and message. */
#define IFILE_KEINE_DATEI_HIER 0x1000

/* An atomic save in two steps, for writers that cannot be one callback:
 * IFILE_NeuBeginnen makes the new file beside path (beside the file a link
 * names: the link stays and its target gets the contents) and opens it in
 * text mode as n->file; 0, or 1 when it cannot be made. Through a link only
 * a regular file is replaced, or one made where nothing stands yet: when
 * the link points to a folder, a device, a FIFO or a socket, nothing is
 * made and nothing is written through it (errno ENODEV). In the name's own
 * place the same: a regular file is replaced, or one made where nothing
 * stands; for a folder nothing is made (EISDIR), nor for a device, a FIFO
 * or a socket (IFILE_KEINE_DATEI_HIER). The new file's name is
 * "NAME.~neu-XXXXXX" (mkstemp's six characters); the leftovers of killed
 * saves of the same file are removed first: files of exactly that form,
 * last written before this save began and locked by no save still running
 * (never the new file of a running save, nor a user's "NAME.~kopie1").
 * IFILE_NeuBeenden closes n->file (unless the writer closed it already and
 * set it to null), puts the contents on the disk, gives the new file path's
 * permissions (a write-protected path's too; a new path gets those of a
 * plain create) and renames it over path when ok is non-zero and every byte
 * was written; otherwise it removes the new file and path stays as it was.
 * The new file takes the place of what the link points to, or of the name's
 * own file, in one exchange, which is undone when what came out is no
 * regular file: a device, FIFO, socket or folder that another process puts
 * there while the save runs is never replaced either (ENODEV behind a link;
 * in the own place EISDIR for a folder, else IFILE_KEINE_DATEI_HIER).
 * 0 when path was replaced, else 1 with errno telling why. */
typedef struct IFILE_NEU {
    FILE *file;
    int fd; /* holds the lock on the new file until it is renamed */
    int link; /* path was a link: ziel is where it points */
    unsigned modus; /* the permissions it gets before the rename */
    char ziel[4096];
    char neu[4096 + 13];
} IFILE_NEU;
int IFILE_NeuBeginnen(IFILE_NEU *n, const char *path);
int IFILE_NeuBeenden(IFILE_NEU *n, int ok);

/* Whether a save of path (IFILE_NeuBeginnen ... IFILE_NeuBeenden) would be
 * refused for what stands in its place or where it goes: 0 when it may go
 * ahead, else the errno of the refusal: ENODEV a link to a folder, device,
 * FIFO or socket; EISDIR a folder in path's own place;
 * IFILE_KEINE_DATEI_HIER a device, FIFO or socket there; the errno of a link
 * that cannot be followed (ELOOP, EACCES); EACCES, EROFS or ENOENT when no
 * file can be made in the folder it goes to. Nothing is made or changed. A
 * save of several files asks this of each before it writes any of them. */
int IFILE_ZielPruefen(const char *path);
/* Removes the file in path's own place when it is a regular file: 0 when
 * no such file stands there any more (removed, or there was none); 1 when
 * something else stands there and stays: a link (neither it nor what it
 * points to is removed), a folder (also an empty one), a FIFO, a device, or
 * a file that cannot be removed. */
int IFILE_Entfernen(const char *path);

/* Writes path atomically: a new file in the same folder (text mode), filled
 * by write(file, context), is renamed over path only when write returns 0
 * and every byte reached the disk. Returns write's result, or 1 when the new
 * file cannot be made or written; on any failure path stays untouched. */
int IFILE_SchreibAtomar(const char *path, int (*write)(FILE *file, void *context), void *context);
/* Writes laenge bytes to path as they are (no line ends added), atomically
 * as IFILE_SchreibAtomar does: 0, or 1 with errno telling why. */
int IFILE_SchreibBytes(const char *path, const void *bytes, size_t laenge);
/* The same for laenge bytes of text in text mode: every LF reaches the disk
 * as CR LF. */
int IFILE_SchreibText(const char *path, const char *text, size_t laenge);

/* Reading files that the user or another program hands over, through the
 * platform's bounded reader (kvx_lesen_oeffnen), '\' taken as '/'.
 * Only a regular file (or a link to one) is read: a FIFO would block the
 * reader, a device such as /dev/zero would fill the memory, a file of the
 * kernel's pseudo file systems (proc, sys, cgroup, mqueue, ...: /proc/kmsg)
 * may wait. A file beyond
 * IFILE_GROESSTE bytes is no file of this program either. */
#define IFILE_GROESSTE KVX_LESEN_GROESSTE
enum {
    IFILE_LESBAR = KVX_LESBAR,           /* a regular file of a sound size */
    IFILE_FEHLT = KVX_FEHLT,             /* there is no such file (or no name) */
    IFILE_KEINE_DATEI = KVX_KEINE_DATEI, /* a folder, FIFO, device, socket or a pseudo file (proc, sys, ...) */
    IFILE_ZU_GROSS = KVX_ZU_GROSS,       /* larger than IFILE_GROESSTE */
    IFILE_GESPERRT = KVX_GESPERRT        /* it exists but cannot be opened for reading */
};
/* What path is, as one of the codes above. */
int IFILE_Pruefen(const char *path);
/* 1 when a regular file stands at path, of whatever size, else 0: asked,
 * never opened, so a FIFO, folder or device there is no file. */
int IFILE_IstDatei(const char *path);
/* A stream for reading (mode "r" text as kvx_fopen reads it, "rb" binary) of
 * a file that IFILE_Pruefen finds readable; else null. The open never waits
 * and the opened file is checked again, so a file exchanged for a FIFO or a
 * device in between is not read either; a text stream takes in at most
 * IFILE_GROESSTE bytes. *grund (when not null) receives the code,
 * IFILE_GESPERRT when the open itself failed or mode is no reading mode. */
FILE *IFILE_OeffneLesen(const char *path, const char *mode, int *grund);
/* The whole file as IFILE_OeffneLesen(path, mode, grund) reads it: a buffer
 * of malloc with *laenge bytes and a 0 byte behind them (the caller frees
 * it), or null with the reason in *grund (IFILE_ZU_GROSS also when the
 * memory does not suffice; IFILE_GESPERRT with errno telling why the open or
 * a read failed). */
char *IFILE_LiesGanz(const char *path, const char *mode, size_t *laenge, int *grund);
/* The reason of a code as a short German text in code page 850, for messages
 * ("keine gewöhnliche Datei", ...); "" for IFILE_LESBAR. */
const char *IFILE_Grund(int grund);

#ifdef __cplusplus
}
#endif

#endif
