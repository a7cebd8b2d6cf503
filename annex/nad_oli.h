/* Printouts of the national-annex parameters into a calculation document
   (OLI format): one per block of the active set, the parts of the concrete
   and steel printouts, and the line writer they share. */
#ifndef NAD_OLI_H
#define NAD_OLI_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Timber (EN 1995-1-1 and -1-2). */
void Write_NAD_EC5_Params_to_Oli(FILE *file);
/* Load factors of EN 1990: buildings and bridges. */
void Write_NAD_EC0_Params_to_Oli(FILE *file);
/* Concrete: heading, EN 1992-1-1, the fire table of EN 1992-1-2, EN 1992-2. */
void Write_NAD_EC2_Params_to_Oli(FILE *file);
void Write_NAD_EC2_1_Params_to_Oli(FILE *file);
void Write_NAD_EC2_3_Params_to_Oli(FILE *file);
/* Steel: heading and the parts EN 1993-1-1 (with -1-2), -1-8, -1-5, -1-9
   and -6. */
void Write_NAD_EC3_Params_to_Oli(FILE *file);
void Write_NAD_EC3_1_Params_to_Oli(FILE *file);
void Write_NAD_EC3_8_Params_to_Oli(FILE *file);
void Write_NAD_EC3_5_Params_to_Oli(FILE *file);
void Write_NAD_EC3_9_Params_to_Oli(FILE *file);
void Write_NAD_EC3_6_Params_to_Oli(FILE *file);
/* Masonry (EN 1996-1-1) and aluminium (EN 1999-1-1). */
void Write_NAD_EC6_Params_to_Oli(FILE *file);
void Write_NAD_EC9_Params_to_Oli(FILE *file);

/* Writes one piece of a document line: the format (a literal of the
   printouts) with its numbers and texts, formatted first in the C numeric
   locale into a bounded buffer and then written as it stands, so that
   neither a name nor a number is ever read as a format. A piece longer
   than the buffer is cut. */
void NAD_Oli_Printf(FILE *file, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
/* Writes the texts as they stand, each followed by a line end. */
void NAD_Oli_Lines(FILE *file, const char *const *lines, int n);
/* A line of a partial factor in a clause table: the symbol gamma with its
   index (cut or padded to 11 bytes with its escapes), the value and what
   it is for (padded to 40). */
void NAD_Oli_Faktor(FILE *file, const char *index, double value, const char *explain);
/* The heading of a part of a printout: the standard's designation and,
   with_set nonzero, ", NA " and the set's name on the same line; then the
   move up of 0.5 cm. */
void NAD_Oli_Norm(FILE *file, int standard, int with_set);
/* The heading of a printout: its title and the set's name below it. */
void NAD_Oli_Heading(FILE *file, const char *title);
/* The head of a clause table ("Kapitel", "Wert", "Bedeutung"). */
void NAD_Oli_TableHead(FILE *file);
/* The name of the active set ("" when there is none). */
const char *NAD_Oli_SetName(void);

#ifdef __cplusplus
}
#endif

#endif
