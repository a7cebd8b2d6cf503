/* The three program-wide pointers into the blocks of the active national-annex
   set that the timber, steel and aluminium rules read, and the rule set they select. */
#ifndef NAD_POINTER_H
#define NAD_POINTER_H

#include "annex/nad_ec5.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The steel and aluminium blocks are completed by their own headers. */
typedef struct EC3_PARAMS EC3_PARAMS;
typedef struct EC9_PARAMS EC9_PARAMS;

/* Null at start; set by the position model and the main window from the
   Inquire_ActivNad... operations, never by the annex code itself.
   NAD_EC5_PARAMS null selects the DIN 1052:2008 rules. */
extern EC5_PARAMS *NAD_EC5_PARAMS;
extern EC3_PARAMS *NAD_EC3_PARAMS;
extern EC9_PARAMS *NAD_EC9_PARAMS;

/* Rule sets, decided anew at every call from NAD_EC5_PARAMS. */
enum {
    NAD_REGELWERK_DIN1052 = 0,   /* NAD_EC5_PARAMS null */
    NAD_REGELWERK_EC5 = 1,       /* EN 1995-1-1, recommended values (nation_flag 0) */
    NAD_REGELWERK_EC5_NA_DE = 2  /* EN 1995-1-1 with the German national annex */
};

/* The rule set that a timber rule follows right now. */
int Inquire_NAD_Regelwerk(void);
/* 1 when NAD_EC5_PARAMS is null (DIN 1052), else 0. */
int is_NAD_DIN1052(void);
/* 1 when an EC5 block is active and its nation_flag is set (German annex), else 0. */
int is_NAD_EC5_Deutschland(void);

#ifdef __cplusplus
}
#endif

#endif
