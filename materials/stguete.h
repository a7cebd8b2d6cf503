/* Steel grades of plates and fasteners: the EN 1993 (EC3) and DIN 18800 tables
   of 44 grades, the user-defined grades of the run, and their lookups. */
#ifndef MATERIALS_STGUETE_H
#define MATERIALS_STGUETE_H

#include "materials/pickliste.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Grade id: low 16 bits the row 0..43; high 16 bits 1 the EC3 table, else DIN
   18800; bit 0x8000 a user grade whose low 15 bits are its number. */
#define STGUETE_EC3 0x10000
#define STGUETE_USER 0x8000
#define N_STGUETE_WERTE 44

/* Strengths and moduli in N/mm², lengths in mm. */
typedef struct STGUETE_WERTE {
    int id;
    const char *name;
    double E, G;
    double nue;      /* Poisson's ratio */
    double alpha_t;  /* thermal expansion, 1/K */
    double fyk_t1;   /* f_y,k for thicknesses up to t1 */
    double fyk_t2;   /* f_y,k above t1 */
    double t1, t2;
    double fuk;      /* f_u,k */
    double faktor;   /* grade factor 0.95, 0.8 or 0.6 */
} STGUETE_WERTE;

extern const STGUETE_WERTE EC3_STGUETE_WERTE[N_STGUETE_WERTE];
extern const STGUETE_WERTE STD_STGUETE_WERTE[N_STGUETE_WERTE];
extern const STGUETE_WERTE DEFAULT_STGUETE_WERTE_EC3;
extern const STGUETE_WERTE DEFAULT_STGUETE_WERTE_18800;
extern const char DEFAULT_STGUETE_WERTE_TEXT[];

/* User grades: heap array, count, capacity and index of the last one found. */
extern STGUETE_WERTE *_USER_STGUETE_WERTE;
extern int N_USER_STGUETE_WERTE;
extern int USER_STGUETE_WERTE_SIZE;
extern int LAST_USER_STGUETE_WERTE;

/* The grade's record; for an id that names no grade the default record of the
   table that the id's high word selects. */
const STGUETE_WERTE *Get_StGuete_Werte(int id);
/* f_y,k for the thickness t (the value above t1 when t > t1). */
double Get_StGuete_fyk(int id, double t);
/* E; G into *G when given. */
double Get_StGuete_Emod(int id, double *G);
const char *Get_StGuete_Text(int id);
/* Admissible stresses f_y/gamma (places 0, 1, 3) and f_y/(gamma sqrt 3) (2);
   all 0 for gamma 0. 0 for a null out or a table index above 43, else 1. */
int Get_StGuete_zul_Spannungen(int id, double t, double gamma, double *out);

/* Stores a copy (with its own copy of the name) as user grade number
   id & 0x7fff, replacing one of the same number; the stored id, or 0. */
int Set_User_StGuete(const STGUETE_WERTE *werte);
int Remove_User_StGuete(int id);
void Remove_All_User_StGuete(void);
int N_User_StGuete(void);
/* User record i; the EC3 default record for i outside the list. */
const STGUETE_WERTE *Get_User_StGuete_Werte(int i);
/* The EC3 default record for flag 1, the DIN 18800 one otherwise. */
const STGUETE_WERTE *Get_Default_StGuete_Werte(int flag);

/* Writes the names of the n ids, in black, into list[0 .. n-1] (room for n
   entries); the position of the last id equal to key, 0 when none is. */
int Fill_StGuete_Stringlist(STRINGLIST_EINTRAG *list, const int *ids, int n, int key);
/* ids[position], or 5 (DIN 18800 "S235 (St37)") outside 0 .. n-1. */
int Get_Stringlist_StGuete(int position, const int *ids, int n);

#ifdef __cplusplus
}
#endif

#endif
