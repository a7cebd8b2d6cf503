/* Aluminium grades of plates: the EN 1999-1-1 (EC9) table of 97 wrought grades,
   the default grade, the user-defined grades of the run, and their lookups. */
#ifndef MATERIALS_ALGUETE_H
#define MATERIALS_ALGUETE_H

#include "materials/pickliste.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Grade id: with bit 0x8000 clear the low 16 bits are the row 0..96 (the high
   16 bits are ignored); bit 0x8000 a user grade whose low 15 bits are its number. */
#define ALGUETE_USER 0x8000
#define N_ALGUETE_WERTE 97

/* Strengths and moduli in N/mm², thicknesses in mm. */
typedef struct ALGUETE_WERTE {
    int id;
    const char *name;
    const char *legierung; /* alloy */
    const char *zustand;   /* temper */
    double tmin, tmax;
    double E, G;
    double nue;            /* Poisson's ratio */
    double alpha_t;        /* thermal expansion, 1/K */
    double fo, fu;         /* 0.2 % proof strength, ultimate strength */
    double A;              /* elongation, % */
    double fohaz, fuhaz;   /* strengths in the heat-affected zone */
    double rhoohaz, rhouhaz; /* reduction factors of the heat-affected zone */
    const char *knickklasse; /* buckling class "A" or "B" */
    double np;             /* exponent n_p */
} ALGUETE_WERTE;

extern const ALGUETE_WERTE EC9_ALGUETE_WERTE[N_ALGUETE_WERTE];
extern const ALGUETE_WERTE DEFAULT_ALGUETE_WERTE_EC9;
extern const char DEFAULT_ALGUETE_WERTE_TEXT[];

/* User grades: heap array, count, capacity and index of the last one found. */
extern ALGUETE_WERTE *_USER_ALGUETE_WERTE;
extern int N_USER_ALGUETE_WERTE;
extern int USER_ALGUETE_WERTE_SIZE;
extern int LAST_USER_ALGUETE_WERTE;

/* The grade's record; the default record for an id that names no grade. */
const ALGUETE_WERTE *Get_AlGuete_Werte(int id);
/* For an id that names no grade: t_min 0, else the default record's values. */
double Get_ALGUETE_tmin(int id);
double Get_ALGUETE_tmax(int id);
double Get_ALGUETE_fo(int id);
double Get_ALGUETE_fu(int id);
/* Name, alloy and temper; "?????" for an id that names no grade. */
const char *Get_AlGuete_Text(int id);
const char *Get_AlGuete_Legierung(int id);
const char *Get_AlGuete_Zustand(int id);

/* Stores a copy as user grade number id & 0x7fff (replacing one of the same
   number); the stored record keeps its own copies of the texts. The stored id,
   or 0 for a null record or when memory runs out. */
int Set_User_AlGuete(const ALGUETE_WERTE *werte);
int Remove_User_AlGuete(int id);
void Remove_All_User_AlGuete(void);
int N_User_AlGuete(void);
/* User record i; the default record for i outside the list. */
const ALGUETE_WERTE *Get_User_AlGuete_Werte(int i);
const ALGUETE_WERTE *Get_Default_AlGuete_Werte(void);

/* Writes the alloy texts of the n ids, in black, into list[0 .. n-1] (room for
   n entries); the position of the last id equal to key, 0 when none is. */
int Fill_AlGuete_Stringlist(STRINGLIST_EINTRAG *list, const int *ids, int n, int key);
/* ids[position], or 0 outside 0 .. n-1. */
int Get_Stringlist_AlGuete(int position, const int *ids, int n);

#ifdef __cplusplus
}
#endif

#endif
