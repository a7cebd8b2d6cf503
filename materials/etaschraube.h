/* Product record of an approved screw (a user-defined ASSY or SPAX screw) as the
   fastener design reads it; the attribute kinds are positions in the screw
   attribute picker lists. Lengths in mm, the angle in degrees. */
#ifndef MATERIALS_ETASCHRAUBE_H
#define MATERIALS_ETASCHRAUBE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ETA_SCHRAUBE {
    char name[100];
    int attribut1;    /* product attribute, not read by the design */
    int kopfform;     /* head kind */
    int gewinde;      /* thread kind */
    int spitze;       /* tip kind */
    int stahlart;     /* 0 carbon steel, 1 stainless */
    int mit_unterleg; /* 1: used with a washer */
    int attribut2;    /* product attributes, not read by the design */
    int attribut3;
    int attribut4;
    double d;         /* nominal diameter */
    double dk;        /* head diameter */
    double d1;        /* core diameter */
    double l;         /* length */
    double l_gew2;    /* second thread length of double-thread screws */
    double l_ef;      /* thread length */
    double d_unterleg; /* washer outer diameter */
    double epsilon;   /* angle between axis and grain */
} ETA_SCHRAUBE;

#ifdef __cplusplus
}
#endif

#endif
