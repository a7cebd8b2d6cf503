/* Record-driven graphic blocks of an OLI document: the "#SHOWGRAFIC" head
 * from an argument record, its end, pictures placed by file name or with
 * their bytes embedded, and the picture information record with the
 * environment's tool that answers it. */
#ifndef OLIGRAFIK_H
#define OLIGRAFIK_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*OLI_GRAPHIC_Writer)(FILE *file, void *userData);

/* Arguments of a graphic block's head. */
typedef struct {
    int flags;                      /* non-zero: written as "-999 flags" */
    OLI_GRAPHIC_Writer headWriter1; /* non-zero = success */
    OLI_GRAPHIC_Writer headWriter2;
    int kind;
    double xmin, xmax, ymin, ymax;  /* the window */
    double kind3Value;              /* written for kind 3 */
    double further[4];              /* written with flag 0x10000 */
    void *userData;
} OLI_GRAPHIC_Graphic_Args;

/* Arguments of a picture. */
typedef struct {
    int flags;       /* 0x1 scale, 0xE size, 0x30 resolution, 0x1000 embedded */
    int resolution;
    double scale[2];
    double size[2];
} OLI_GRAPHIC_Picture_Args;

#define OLI_GRAPHIC_PICTURE_EINGEBETTET 0x1000

/* Picture information as the picture-information tool answers it. */
struct OLI_GRAPHIC_Picture_Info {
    char name[20];
    int width, height; /* pixels */
    int resolution;
    double value[2];
};

extern const OLI_GRAPHIC_Graphic_Args OLI_GRAPHIC_beginGraphic_DEFAULT_Args;
extern const OLI_GRAPHIC_Picture_Args OLI_GRAPHIC_Picture_Args_DEFAULT;
extern const struct OLI_GRAPHIC_Picture_Info OLI_GRAPHIC_Picture_Infos_DEFAULT;
extern const char OLI_GRAPHIC_Picture_Info_Key[];

/* 0, or -1 for a null FILE or a failed write. */
int OLI_GRAPHIC_beginGraphic(FILE *file, const OLI_GRAPHIC_Graphic_Args *args);
int OLI_GRAPHIC_endGraphic(FILE *file);
/* 0, or -1 (null FILE or path, failed write, a picture to embed that cannot
 * be read: a text record naming it stands in the block instead). */
int OLI_GRAPHIC_Picture(FILE *file, double x, double y, const char *path, const OLI_GRAPHIC_Picture_Args *args);
/* 1 on success, 0 otherwise. */
int Write_OLI_GRAPHIC_Picture_Info(FILE *file, const struct OLI_GRAPHIC_Picture_Info *info);
int Read_OLI_GRAPHIC_Picture_Info(FILE *file, struct OLI_GRAPHIC_Picture_Info *info);
/* Asks the tool EXEC/Dorplak.exe about a picture; 1 when its answer was
 * read, else 0 with the defaults in info. The function bears the name of
 * its record, as the graphics library has them: in C++ it hides the
 * record's implicit constructor, which nothing calls. */
#if defined(__cplusplus) && defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#endif
int OLI_GRAPHIC_Picture_Info(const char *picture, struct OLI_GRAPHIC_Picture_Info *info);
#if defined(__cplusplus) && defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#ifdef __cplusplus
}
#endif

#endif
