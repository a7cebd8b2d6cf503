/* Windows text-mode files on Linux, the bounded reading of files handed
 * over, path spelling and the numeric locale: the one place where the
 * C-style code's file input and output is adapted. */
#ifndef KVXSTDIO_H
#define KVXSTDIO_H

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens a file the way the Windows C runtime does in text mode, so that files
 * keep the bytes the Windows program wrote:
 *  - a mode without 'b' is text mode: every "\n" written reaches the disk as
 *    CR LF, and every CR LF read comes back as "\n" (a lone CR stays a CR);
 *  - a mode with 'b' is a plain binary fopen;
 *  - backslashes in the path are taken as '/'; a 't' in the mode is ignored.
 * Positions (ftell, fseek, fgetpos, fsetpos) count the bytes as the program
 * sees them (LF, not CR LF), so a reader that remembers a position and seeks
 * back to it finds the same byte again. "r", "r+", "w+" and "a+" work on an
 * image of the file in memory; "w" and "a" write through at once. Writes of an
 * update mode reach the disk whenever the stream's buffer is flushed. Once a
 * write of a text stream has failed (a full disk, a size limit), every later
 * write fails at once and fclose fails with that write's errno.
 * Returns null with errno set when the file cannot be opened. */
FILE *kvx_fopen(const char *path, const char *mode);

/* The same streams over a descriptor that is already open (its access must
 * suit the mode; the stream owns it from now on and closes it, also when
 * null is returned). A text stream that reads takes in at most limit bytes
 * of the file (no bound for a negative limit): a longer one gives null with
 * errno EFBIG. A mode with 'b' is a plain fdopen. */
FILE *kvx_fdopen(int fd, const char *mode, long long limit);

/* Reading a file that the user, another program or the data folder hands
 * over. Only a regular file (or a link to one) is read: a FIFO would block
 * the reader, a device such as /dev/zero would fill the memory, and so
 * would a file of the kernel's pseudo file systems, proc, sys, cgroup,
 * mqueue, securityfs and the others (a regular file of size 0 whose read may
 * wait, such as /proc/kmsg). A file beyond
 * KVX_LESEN_GROESSTE bytes is no file of this program either. The path is
 * taken as it stands ('\' is no separator here). */
#define KVX_LESEN_GROESSTE (64L * 1024L * 1024L)
enum {
    KVX_LESBAR = 0,      /* a regular file of a sound size */
    KVX_FEHLT = 1,       /* there is no such file (or no name) */
    KVX_KEINE_DATEI = 2, /* a folder, FIFO, device, socket or a pseudo file (proc, sys, ...) */
    KVX_ZU_GROSS = 3,    /* larger than KVX_LESEN_GROESSTE */
    KVX_GESPERRT = 4     /* it exists but cannot be opened for reading */
};
/* What path is, as one of the codes above; asked with stat, nothing is
 * opened. */
int kvx_lesen_pruefen(const char *path);
/* A descriptor for reading path, or -1 with the code in *grund (when not
 * null). The open never waits (a FIFO would wait for a writer) and what was
 * opened is looked at again, so that a file exchanged for a FIFO or a device
 * after kvx_lesen_pruefen is not read either; reads of the descriptor block
 * as usual. */
int kvx_lesen_oeffnen(const char *path, int *grund);
/* The whole file through kvx_lesen_oeffnen, as it lies or, with text
 * non-zero, as kvx_fopen's text mode reads it (kvx_ohne_crlf): a buffer of
 * malloc with *laenge bytes and a 0 byte behind them (the caller frees it),
 * or null with the code in *grund (KVX_ZU_GROSS also for a file that grows
 * beyond the limit while it is read, or when the memory does not suffice;
 * KVX_GESPERRT with errno telling why the open or a read failed). */
char *kvx_lesen_ganz(const char *path, int text, size_t *laenge, int *grund);
/* Text mode's reading of laenge bytes, in place: every CR LF becomes LF, a
 * lone CR stays. Returns the new length (nothing is written behind it). */
size_t kvx_ohne_crlf(char *text, size_t laenge);
/* The reason of a code as a short German text in code page 850, for messages
 * ("keine gewöhnliche Datei", ...); "" for KVX_LESBAR. */
const char *kvx_lesen_grund(int grund);

/* Finds a data file in a folder: the exact name first, then a name that
 * differs only in letter case. On success the full path (folder + '/' + the
 * name on disk) is written to out (bounded by outsize) and 1 is returned;
 * 0 when there is no such file or out is too small. Backslashes in folder
 * and name count as '/'. */
int kvx_find_file(const char *folder, const char *name, char *out, size_t outsize);

/* Turns every backslash of a path into '/', in place (null is ignored). */
void kvx_path_slashes(char *path);

/* Numbers are always written and read in the C numeric locale. */
void kvx_set_c_numeric(void);

#ifdef __cplusplus
}
#endif

#endif
