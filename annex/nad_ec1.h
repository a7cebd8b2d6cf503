/* Wind and snow tables of a national-annex set: table shapes from the table
   definition file in the data folder, values per set from the built-in values
   file (data folder) or the user values file (user folder), found by the set's
   name; with default fill, reader, writer, nation flag, compare and copy. */
#ifndef NAD_EC1_H
#define NAD_EC1_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EC1_NTABS 10
/* Largest table shape taken from a definition file. */
#define EC1_MAX_SPALTEN 100
#define EC1_MAX_ZEILEN 1000

/* One table (heap record, built from the definition file). */
typedef struct EC1_TAB {
    char *zeile_1;     /* the two text lines behind the "#TAB" line */
    char *zeile_2;
    char *titel;       /* title from the values file (owned; null when none) */
    char *kennung;     /* the word that ends the definition */
    int spalten;
    int zeilen;
    int gueltig;       /* 1 when values were read or copied for the current set */
    int def_a[4];      /* first four numbers of the definition */
    int def_b[4];      /* next four; the first two relative to def_a[0], def_a[1] */
    double *werte;     /* zeilen x spalten values, row by row */
} EC1_TAB;

typedef struct EC1_TABS {
    int nation_flag;                /* 2 national set, 1 Eurocode set */
    int data_1;                     /* the two numbers of the "~DATA" entry */
    int data_2;
    int tab99_werte[EC1_NTABS];     /* the numbers of the "~TAB99" entry */
    EC1_TAB *tabs[EC1_NTABS];       /* table n in entry n - 1; null when not defined */
} EC1_TABS;

/* Builds the empty tables from DATA/NAD/KALO-Tabs.def; number of tables
   built (0 when the file is missing: the block is then untouched). The
   entries are cleared first, not freed: call Free_NAD_EC1_Tabs before
   building a block a second time. */
int Build_NAD_EC1_Empty_Tabs(EC1_TABS *block);
/* data_1 = data_2 = 2, then the tables of the set "EC-Standardparameter"
   from the built-in values file. Returns the block. */
EC1_TABS *Set_Default_NAD_EC1_Params(EC1_TABS *block);
/* Tables of the set name: from the user values file when n is nonzero, else
   from the built-in values file. Result as Load_EC1_Data_From_File. */
int Read_NAD_EC1_Params(int n, const char *name, EC1_TABS *block);
/* Reads every record of the values file whose name begins with name.
   0 when the file was read and closed (the result of closing it), -1 when
   it could not be opened or read, so a failure never looks like success. */
int Load_EC1_Data_From_File(const char *path, const char *name, EC1_TABS *block);
/* One record's entries up to and including the next "#NAD" line. */
void Read_NAD_EC1_Data(FILE *file, EC1_TABS *block);
/* Writes the record of set name into the user values file (appended when
   append is nonzero, else the file is replaced), atomically.
   0 when written (the result of closing), -1 when DRAM is unset or writing
   failed. */
int Write_NAD_EC1_Params(int append, const char *name, const EC1_TABS *block);
/* The "~DATA", "~TAB<n>" (valid tables) and "~TAB99" entries. 0 when
   written, 1 when a write failed. */
int Write_NAD_EC1_Data(FILE *file, const EC1_TABS *block);
/* Nonzero: nation_flag 2 and table 9 invalid; zero: nation_flag 1 and
   table 8 invalid. Returns the block. */
EC1_TABS *Set_NationFlag_EC1(EC1_TABS *block, int flag);
/* 1 when the tables DIFFER, else 0 (titles and nation_flag not compared). */
int Compare_NAD_EC1_Params(const EC1_TABS *a, const EC1_TABS *b);
/* Values of the valid tables (titled "benutzerdefiniert, editierbar"),
   tab99_werte, data_1 and data_2. */
void Copy_NAD_EC1_Params(EC1_TABS *dst, const EC1_TABS *src);
/* Frees every table with its texts and values; the entries become null. */
void Free_NAD_EC1_Tabs(EC1_TABS *block);
/* Nothing to check: 0. */
int Check_NAD_EC1_Params(void);
/* Loads the tables of the set "DIN 1055-(4+5)" from the built-in values file
   into the active set; result as Read_NAD_EC1_Params. */
int Load_KALODIN_Special(void);

#ifdef __cplusplus
}
#endif

#endif
