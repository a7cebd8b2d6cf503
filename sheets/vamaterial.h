/* Concrete and steel selection in view areas: coloured selection lists of
 * the grades the materials catalogue knows (with separator lines and a
 * "frei" row for a freely defined material), the displays of a chosen
 * grade, and the parameters of a freely defined concrete or steel, inline
 * below the list or on a register sheet of their own. */
#ifndef VAMATERIAL_H
#define VAMATERIAL_H

#include "materials/beton.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A selection list; rows of len bytes (9 concrete, 13 steel). */
typedef struct VA_STRLST_MATERIAL {
    int full;     /* 0 short list; steel: 2 the Eurocode names */
    int alpha;    /* concrete: the inline display adds an alpha_c field */
    int count;
    int len;
    char *texts;
    int *colours;
    int *kinds;
    int *codes;   /* grade code per row, -1 for separators */
} VA_STRLST_MATERIAL;

/* Kind bits of the rows. */
enum {
    VA_MAT_OLD_CONCRETE = 1,
    VA_MAT_LIGHTWEIGHT = 2,
    VA_MAT_FREE_CONCRETE = 4,
    VA_MAT_OLD_STEEL = 0x10,
    VA_MAT_FREE_STEEL = 32,
    VA_MAT_SEPARATOR = 0x1000
};

/* 0 (the start): a freely defined material's parameters inline; otherwise
 * a link opens them on a sheet of their own. */
extern int VA_MATERIAL_PARAM_NEW_SHEET;
/* The records being edited on the parameter sheets. */
extern CONCRET_1_PARAM *C1_EDIT;
extern STEEL_1_PARAM *S1_EDIT;

VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Beton(int full, unsigned flags);
VA_STRLST_MATERIAL *VA_StrLstMaterial_Create_Stahl(int mode);
int VA_StrLstMaterial_GetZeile(VA_STRLST_MATERIAL *list, int code, int kindmask);
void VA_StrLstMaterial_GetIndex(VA_STRLST_MATERIAL *list, int row, int *code, int *kinds);
void VA_StrLstMaterial_Destroy(VA_STRLST_MATERIAL *list);
int VA_StrLstMaterial(int x, int y, VA_STRLST_MATERIAL *list, int *sel, int *state);

int VA_CONCRET(int a, int x, int y, int b, VA_STRLST_MATERIAL *list, int *sel);
int VA_STEEL(int a, int x, int y, int b, VA_STRLST_MATERIAL *list, int *sel);
int VA_CONCRET_1(int area, int x, int y, CONCRET_1_PARAM *rec, VA_STRLST_MATERIAL *list, int *sel);
int VA_CONCRET_1_Liste(int area, int x, int y, CONCRET_1_PARAM *rec, VA_STRLST_MATERIAL *list, int *sel);
int VA_STEEL_1(int area, int x, int y, STEEL_1_PARAM *rec, VA_STRLST_MATERIAL *list, int *sel);
int VA_CONCRET_1_PARAM(int area, int x, int y, CONCRET_1_PARAM *rec);
int VA_STEEL_1_PARAM(int area, int x, int y, STEEL_1_PARAM *rec);
/* The parameter sheets: the register editor's result (non-zero confirmed;
 * cancelled, the record gets back the values it had before the call). */
int Edit_CONCRET_1_PARAM(CONCRET_1_PARAM *rec);
int Edit_STEEL_1_PARAM(STEEL_1_PARAM *rec);
void _Refresh_CONCRET_1_PARAM(int area, int table);
void _Refresh_STEEL_1_PARAM(int area, int table);
void Set_VA_MATERIAL_PARAM_NEW_SHEET(int flag);

#ifdef __cplusplus
}
#endif

#endif
