/* Start-up glue: the library search folder, the working directory named by
 * the environment and the program's stdio table for the window library. */
#ifndef KVXINIT_H
#define KVXINIT_H

#include "platform/velkwin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The program's stdio functions (count 18, fopen ... sprintf); its fopen is
 * the text-mode kvx_fopen. Lives for the run and never changes. */
extern const KVX_STDIO_FCT_TABLE _KVX_STDIO_FCT;

/* SetKVXDllDirectory(null), KVXCheckCWD(), KVXInitStdioFct(), in this order;
 * main calls it first. */
void KVXInitQT(void);
/* Enters the folder named by "_KVX_CWD_" when it is set; a folder that
 * cannot be entered is reported on standard error, and KVXCheckCWDFehler
 * tells why. */
void KVXCheckCWD(void);
/* The errno reason why the last KVXCheckCWD could not enter its folder; 0
 * when it entered it or none was named. A program that would otherwise work
 * on the files of whatever folder it started in ends instead. */
int KVXCheckCWDFehler(void);
/* Hands _KVX_STDIO_FCT to the window library. */
void KVXInitStdioFct(void);

#ifdef __cplusplus
}
#endif

#endif
