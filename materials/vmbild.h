/* The picture that illustrates a fastener type on a sheet view: its file in
   the program's data folder, and the picture member that shows it. */
#ifndef MATERIALS_VMBILD_H
#define MATERIALS_VMBILD_H

#ifdef __cplusplus
extern "C" {
#endif

/* Width and height of a fastener picture in pixels. */
#define VM_BILD_BREITE 153
#define VM_BILD_HOEHE 100

/* File name of the picture of a fastener code ("Nagel.bmp" ...); null for the
   codes without one (the staple, the user-defined screws, negative codes). */
const char *Give_Verbindungsmittel_Bild(int typ);
/* Adds the picture with its top left corner at (x, y) to the view area, with
   wert as its transparent colour; the result of the picture member's adder,
   0 when the code has no picture. */
int Add_Picture_Verbindungsmittel(int typ, int area, int x, int y, int wert);

#ifdef __cplusplus
}
#endif

#endif
