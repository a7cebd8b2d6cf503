/* Entry of a picker string list as the sheet views show it: a colour index of the
   sheet library and the entry's text. */
#ifndef MATERIALS_PICKLISTE_H
#define MATERIALS_PICKLISTE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct STRINGLIST_EINTRAG {
    int colour;
    char *text;
} STRINGLIST_EINTRAG;

#ifdef __cplusplus
}
#endif

#endif
