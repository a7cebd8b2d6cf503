/* The window library's services that need no window: start-up and the stdio
 * table, environment values and their defaults, programs, files and folder
 * search, the current object, help, documents, messages, number texts and
 * colour indices. Texts are 8-bit strings (code page 850 for messages).
 *
 * Environment values (KVXGetEnv): the process environment is asked first.
 * When a value is not set there, these defaults keep the program usable:
 *   EXEC, DATA  the data folder of the installation: "<program folder>/data"
 *               when it exists, else "<program folder>/../share/wqls/data"
 *               when it exists, else the build tree's data folder
 *               (WQLS_BUILD_DATA_DIR of the build);
 *   DRAM        the user's data folder "$XDG_DATA_HOME/wqls", or
 *               "$HOME/.local/share/wqls" without XDG_DATA_HOME; the folder
 *               is created (with its parents) when it is asked for;
 *   TEMP        $TMPDIR, else "/tmp".
 * Folder values carry no trailing '/'. CurOb_Privat_Datapath defaults to the
 * DATA folder until Set_CurOb_Privat_Datapath names another.
 * SetKVXDllDirectory (the first start-up call) also puts the defaults of
 * EXEC, DATA, DRAM and TEMP into the process environment when they are not
 * set there, so that code asking getenv finds the same folders. */
#ifndef VELKWIN_H
#define VELKWIN_H

#include <stddef.h>
#include <stdio.h>
#include <sys/types.h>

#include "kvxstdio.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Start-up and the stdio table ------------------------------------- */

/* The program's stdio functions in the order the library indexes them:
 * the count (18), then fopen ... sprintf. */
typedef struct KVX_STDIO_FCT_TABLE {
    int count;
    FILE *(*fopen)(const char *path, const char *mode);
    int (*fclose)(FILE *f);
    size_t (*fread)(void *p, size_t size, size_t n, FILE *f);
    size_t (*fwrite)(const void *p, size_t size, size_t n, FILE *f);
    int (*ferror)(FILE *f);
    int (*fscanf)(FILE *f, const char *format, ...);
    int (*fprintf)(FILE *f, const char *format, ...);
    int (*fseek)(FILE *f, long offset, int whence);
    long (*ftell)(FILE *f);
    int (*fsetpos)(FILE *f, const fpos_t *pos);
    int (*fgetpos)(FILE *f, fpos_t *pos);
    char *(*fgets)(char *s, int n, FILE *f);
    int (*fgetc)(FILE *f);
    int (*fputs)(const char *s, FILE *f);
    int (*fputc)(int c, FILE *f);
    int (*ungetc)(int c, FILE *f);
    int (*sscanf)(const char *s, const char *format, ...);
    int (*sprintf)(char *s, const char *format, ...);
} KVX_STDIO_FCT_TABLE;

/* The table handed over by KVXSetStdioFctPtr (null before). */
extern const KVX_STDIO_FCT_TABLE *KVX_STDIO_FCT;

/* Library search folder; on Linux it only prepares the environment
 * defaults (see above). Any argument, null included, is accepted. */
void SetKVXDllDirectory(const char *folder);
/* Keeps the table for the rest of the run; 1, or 0 for a null table or a
 * count other than 18 (the table is then not taken). */
int KVXSetStdioFctPtr(const KVX_STDIO_FCT_TABLE *table);
/* fprintf through the fprintf entry of the table handed over (plain fprintf
 * without one), so the bytes land in the program's own FILE object. Texts of
 * any length; the entry's result, negative on failure or for a null file. */
int KVXFprintf(FILE *file, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* ---- Environment values and user strings ------------------------------- */

/* The value of name, or null when unset and without default. The text stays
 * valid until the same name's value changes. */
char *KVXGetEnv(const char *name);
/* Switches the defaults of KVXGetEnv off (0) or on (1, the start);
 * returns the previous setting. Tests use it to see "not set" paths. */
int KVXEnvDefaults(int on);

/* A user setting of the environment: the process environment value
 * "KVX_USER_<key>" or a value given by KVXSetUserString. Copies at most
 * size - 1 bytes into buffer; non-zero when found. */
int KVXGetUserString(const char *key, char *buffer, int size);
/* Sets (value non-null) or forgets (null) a user setting for this run. */
void KVXSetUserString(const char *key, const char *value);

/* ---- Programs and files ------------------------------------------------ */

/* Starts path with the null-ended argument list argv (argv[0] the program),
 * never through a shell; a path without '/' is looked up in PATH.
 * Backslashes in path count as '/'.
 *   mode 0: waits; returns the program's exit code (-1 when it could not
 *           be started or did not end normally);
 *   mode 1: returns 0 at once (-1 when it could not be started); the
 *           program is reaped in the background;
 *   mode 2: returns the process id at once (-1 on failure); the caller may
 *           wait for it with waitpid. */
int KVXSpawnv(int mode, const char *path, const char *const argv[]);
/* KVXSpawnv with two additions: env (null-ended "NAME=value" entries, or
 * null) replaces or adds values in the program's environment, and output
 * (a file path, or null to keep ours) receives the program's standard
 * output and standard error (the file is created or emptied). */
int KVXSpawnve(int mode, const char *path, const char *const argv[], const char *const env[],
               const char *output);

/* 1 when the process pid (one started with mode 2) no longer runs, 0 while
 * it runs. buffer (any record or null) is not written. */
int CheckKVXProcess(int pid, void *buffer);
/* Brings the window of process pid to the front (show code 4). Linux gives
 * no such hold on another program's window: 1 while the process runs, else 0. */
int ShowKVXProcessWindow(int pid, int show);
/* Non-zero while a window of the environment with that title (its first
 * length characters compared) is open. The environment's tools do not
 * show their windows to us on Linux: only the windows announced with
 * KVXSetWindowOpen count (a tool's stand-in or a test announces them). */
int FindKVXWindow(const char *title, int length);
/* Announces (open 1) or withdraws (open 0) a window of that title. */
void KVXSetWindowOpen(const char *title, int open);

void KVXSleep(int ms);

/* Copies file a to b (replacing b); with flags bit 0 set, an existing b is
 * kept and the copy fails. Non-zero on success. The copy is written under a
 * temporary name in b's folder and renamed over b. a is read as every file
 * handed over (kvx_lesen_ganz): a FIFO, a device or a file beyond the size
 * limit is not copied. */
int KVXCopyFile(const char *a, const char *b, int flags);
/* Removes a file; non-zero on success. flags are not used. */
int KVXRemoveFile(const char *path, int flags);

/* ---- Timers of the GUI thread ------------------------------------------- */

/* Calls fn every ms milliseconds from the GUI thread's event loop (while it
 * runs: a modal sheet, a message box, KVXProcessEvents); the timer's id, or
 * 0 without a QApplication (then nothing is called). */
int KVXSetTimer(int ms, void (*fn)(void));
/* Stops the timer (0 and unknown ids are ignored). */
void KVXKillTimer(int id);
/* Lets the GUI thread's event loop run for ms milliseconds (0: only what is
 * pending), so that timers fire during a long calculation. */
void KVXProcessEvents(int ms);

/* ---- Folder search ------------------------------------------------------ */

/* Search record: name points to the name (without folder) of the entry
 * found; the rest belongs to the search. */
typedef struct DOS_FIND_DATA {
    char *name;
    int is_directory;
    long long size;
    void *search;          /* internal */
    char name_buf[256];
} DOS_FIND_DATA;

/* Lists the files of a folder that match the pattern's last part; '*' and
 * '?' are wildcards, letters match without regard to case ("*.*" matches
 * every name, also names without a point). Entries come sorted by name.
 * 0 when an entry was found (it is in the record), non-zero otherwise. */
int DOSFindFirstFile(const char *pattern, DOS_FIND_DATA *rec);
/* The same for sub-folders ("." and ".." are left out). */
int DOSFindFirstDirectory(const char *pattern, DOS_FIND_DATA *rec);
/* 0 while there is a further entry (now in the record). */
int DOSFindNext(DOS_FIND_DATA *rec);
/* Ends the search and releases what it holds (safe to call twice). */
void DOSFindClose(DOS_FIND_DATA *rec);

/* ---- Current object ------------------------------------------------------ */

/* The object's data folder: the one last set, else the DATA folder. */
char *CurOb_Privat_Datapath(void);
/* Sets it; null goes back to the default. 1. */
int Set_CurOb_Privat_Datapath(const char *folder);
/* The data path handed to the library at start-up (null until set). */
int Set_KVX_Data_Path(const char *folder);
char *Get_KVX_Data_Path(void);
/* Identifier of the current program: "WQLS" unless set. */
char *CurOb_Programstring(void);
int Set_CurOb_Programstring(const char *text);
/* Number of the running program in the environment: 0 (none) unless set. */
int CurOb_Application_Number(void);
void Set_CurOb_Application_Number(int number);
/* Outside the environment there is no object: 0 and null. */
int CurOb_Object_Id(void);
char *CurOb_Filername(void);
char *CurOb_Basicname(void);
char *CurOb_Suffixname(void);
char *CurOb_Programname(void);
char *CurOb_Versionstring(void);

/* Non-null when the program runs inside the environment's frame window;
 * on Linux there is none. */
void *KVXFrameHandle(void);

/* ---- Help ------------------------------------------------------------------ */

/* Keeps the help folder and file ("7K_TARV31.HLP"). 1, or 0 for null. */
int Init_Helpview(const char *folder, const char *file);
/* Shows a topic. Help content is the folder named like the help file
 * without its suffix, beside it, holding one "<topic>.html" (or .htm or
 * .txt) per topic; names are found without regard to case. With a display
 * the page is shown in the program's own help window, otherwise its path is printed
 * as "Hilfe: <path>". Returns 1 when the topic exists, 0 otherwise (then
 * nothing is shown); a page that cannot be read is as if it were not there,
 * with a line on standard error naming it and the reason. */
int Helpview(const char *topic);

/* ---- Documents ------------------------------------------------------------- */

/* Shows (View) or prints (Print) a closed OLI document: the program named by
 * the environment value OLI_VIEWER (OLI_PRINTER) is started with the
 * document's full path as its one argument (view: returns at once; print:
 * waits). Without such a value one line naming the document is printed on
 * standard output: "OLI-Dokument: <path>" or "OLI-Dokument drucken: <path>".
 * 1 on success, 0 when the program could not be started. */
int Quick_OLI_View(const char *project, const char *olifile);
int Quick_OLI_Print(const char *project, const char *olifile);

/* ---- Messages --------------------------------------------------------------- */

/* A message of the library's message output (printf-like). Shown in a
 * message box where a display exists, else written to standard error (it
 * stands for a window, not for console output). */
void PrintMessage(const char *format, ...);

/* The message box built line by line: Init_Message empties it, Fill_Message
 * adds a line, Set_Message_Symbol chooses the icon (0 none, 1 information,
 * 2 warning, 3 error, 4 question; further arguments not used), Draw_Message
 * shows it and waits for OK, Show_Message shows it without waiting (until
 * Quit_Message), Answer_is_Yes asks Yes or No (default: the button taken by
 * Enter; non-zero for Yes). Set_Message_Title names the box (until the
 * next Init_Message, which goes back to "Meldung"). Without a
 * display (no QApplication, or the offscreen or minimal platform) or while
 * KVXSetNoWindows is on, the lines go to standard error and Answer_is_Yes
 * gives its default. */
void Init_Message(void);
void Fill_Message(const char *line);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Set_Message_Title(const char *title);
void Draw_Message(void);
void Show_Message(void);
int Answer_is_Yes(int deflt);
void Quit_Message(void);

/* Batch runs never wait for a person: while on, no message window opens
 * even where a display exists. Returns the previous setting. */
int KVXSetNoWindows(int on);

/* Test hooks. KVXMessageScriptAnswer queues an answer that the next
 * Answer_is_Yes takes instead of asking (any number may be queued);
 * KVXMessageScriptClear empties the queue. KVXMessageLast gives the text of
 * the last message shown (PrintMessage or the box, lines joined by "\n",
 * code page 850 as given); KVXMessageCount the number of messages shown. */
void KVXMessageScriptAnswer(int yes);
void KVXMessageScriptClear(void);
const char *KVXMessageLast(void);
int KVXMessageCount(void);

/* ---- Clipboard ---------------------------------------------------------------- */

/* Text on the clipboard (code page 850 bytes). Without a display the text is
 * kept inside the program. KVXGetClipboardText copies at most size - 1 bytes
 * and returns the number copied. */
int KVXSetClipboardText(const char *text);
int KVXGetClipboardText(char *buffer, int size);

/* ---- Number texts --------------------------------------------------------------- */

/* Writes value rounded to `decimals` decimals (C numeric locale; no minus
 * in front of a zero) right-aligned in `width` characters into out and
 * returns out. flags: 0x100 drop trailing zeros of the decimals (and a bare
 * point); 0x200 no padding (the text alone); other bits (16 for whole
 * numbers) change nothing, the decimals decide. `unused` is not read. Widths above 40
 * count as 40, so out needs at most 41 bytes; a number that needs more than
 * 40 characters, or one that is not finite, is written as "*". */
char *formatNumber(double value, int flags, int width, int unused, int decimals, char *out);

/* ---- Colours -------------------------------------------------------------------- */

/* Colour indices are the colours themselves, 0xRRGGBB: the nearest index of
 * (r, g, b) is that colour (each part clamped to 0..255). */
int Nearest_Color_Index(int r, int g, int b);
/* The same for the drawing code: the index of (r, g, b). */
int Nearest_RGB_Color(int r, int g, int b);
extern int BUTTON_CI;
extern int MENUE_CI;
extern int MENUE_SHAD_CI;
extern int MENUE_SUN_CI;
extern int MENUE_LIN_CI;
extern int BLACK_CI;
extern int WHITE_CI;

#ifdef __cplusplus
}
#endif

#endif
