/* Named parameter records of the environment's export files: KVXName, the
 * head of every exported object (type, number, id, name, comment), and
 * KVXParam, a bag of ints, reals and texts with its text form and typed
 * access with defaults and index maps. Every function takes its record by
 * pointer and returns 0 (or does nothing) for a null record. */
#ifndef KVXPARAM_H
#define KVXPARAM_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The head of an exported object. name is an owned copy (or null); comment
 * an owned text box (or null) written in the text-box file form. */
typedef struct KVXName {
    int type;      /* kind of the object, written in hexadecimal */
    int number;    /* second key (the block's number for a block end) */
    int id;
    char *name;
    char *comment;
} KVXName;

/* Ints, reals and texts; an array is null while its count is 0. Texts are
 * owned copies, each may be null. */
typedef struct KVXParam {
    int nI, nR, nC;
    int *I;
    double *R;
    char **C;
} KVXParam;

/* The text handed out for every missing text (never null). */
extern char EMPTY_STRING[];

/* Largest count of ints, reals or texts a file may announce for one record;
 * a larger (or negative) count marks the file as damaged and is refused
 * before anything is allocated. */
#define KVXPARAM_MAX_COUNT 1000000

int Init_KVXName(KVXName *n);
int Set_KVXName(int type, int number, int id, const char *name, KVXName *n);
int Set_KVXName_Comment(char *comment, KVXName *n);
void Destroy_KVXName(KVXName *n);
/* "0x%x %d «%s» %d %d\n" (type, number, name, id, comment flag), then the
 * comment as a text box and "#EOC". 1, or 0 when a write fails. */
int Schreibe_KVXName(FILE *f, KVXName *n);
/* Reads what Schreibe_KVXName wrote; 1, or 0 when the ints or the name are
 * missing (n is cleared first). */
int Lies_KVXName(FILE *f, KVXName *n);

int Init_KVXParam(KVXParam *p);
/* Brings each array to its new count (negative counts as 0): grown places
 * are 0 or null, a count of 0 frees the array, texts beyond a smaller count
 * are freed. 1, or 0 when an allocation fails. */
int Realloc_KVXParam(KVXParam *p, int nI, int nR, int nC);
void Destroy_KVXParam(KVXParam *p);
void Zero_KVXParam(KVXParam *p);
/* 1 as soon as a non-zero int or real or a set text is found, else 0. */
int Is_Empty_KVXParam(KVXParam *p);
int Copy_KVXParam(KVXParam *dst, const KVXParam *src);
/* Fills the given output arrays: the record's values first, then the
 * defaults (or 0 and EMPTY_STRING). Texts are the record's own pointers. */
int Get_KVXParam(KVXParam *p, int *I, const int *defI, int nI, double *R, const double *defR, int nR,
                 char **C, char **defC, int nC);
/* Copies nI ints, nR reals and nC texts into p through optional source and
 * destination index maps (a negative index skips the place); p grows, never
 * shrinks. 1, or 0 when growing or a text copy fails. */
int Set_KVXParam(KVXParam *p, const int *I, const int *srcI, int nI, const int *dstI, const double *R,
                 const int *srcR, int nR, const int *dstR, char **C, const int *srcC, int nC,
                 const int *dstC);
int Get_KVX_IParam(KVXParam *p, int i);
double Get_KVX_RParam(KVXParam *p, int i);
char *Get_KVX_CParam(KVXParam *p, int i);

/* Text form: the three counts, the ints, the reals (" %.6e"), one
 * guillemet text per line. 1, or 0 when a write fails. */
int Schreibe_KVXParam(FILE *f, KVXParam *p);
/* Reads the text form into p (cleared first). A kind requested with a
 * negative count has no count in the file; bit 0 of flags takes the file's
 * counts, otherwise the requested ones size the record. 1 when every value
 * the file announced was read, else 0. */
int Lies_KVXParam(FILE *f, int nI, int nR, int nC, KVXParam *p, int flags);

/* Reads a guillemet text of at most size - 1 bytes (the rest up to the
 * closing byte is dropped): its length, or -1 when the next byte after
 * white space is no 0xAE (then nothing but that white space is taken). */
int KVXParam_Read_Quoted(FILE *f, char *buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
