/* View areas registered for comments and roll-over buttons: their escape
 * area on the sheet, their place on the sheet and the sheet's displacement,
 * and the registration of the area being filled (set by VA_Area). */
#ifndef VAAREAINFO_H
#define VAAREAINFO_H

#ifdef __cplusplus
extern "C" {
#endif

#define VA_AREAINFO_MAX 20

typedef struct VA_AREAINFO {
    int escape;          /* escape area handle of the sheet */
    int area;            /* view area handle */
    int x1, y1, x2, y2;  /* the area on the sheet (pixels) */
    int *dx, *dy;        /* the sheet's displacement */
} VA_AREAINFO;

extern VA_AREAINFO AREAINFO[VA_AREAINFO_MAX];
extern int NAREA;

/* The area being filled: its escape area (-1 none), its left and top on the
 * sheet (-1000 when not registered) and the displacement pointers. */
extern int ESC_COM;
extern int XA_COM;
extern int YA_COM;
extern int *DX;
extern int *DY;

/* Comments and roll-over buttons of the area being filled. */
extern int NCOM;
extern int N_RO_BUT;

/* The last registered row of an area, or null. */
const VA_AREAINFO *VA_AreaInfo(int area);

#ifdef __cplusplus
}
#endif

#endif
