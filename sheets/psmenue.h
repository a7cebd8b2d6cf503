/* Small pop-up menus of picture buttons on property sheets (opened with a
 * zoom from the point clicked), the empty button picture they use, the
 * preview button of the sheets, and colours made lighter or darker. */
#ifndef PSMENUE_H
#define PSMENUE_H

#include "platform/velksheet.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The preview button's picture: an eye, 35 x 20 pixels. */
extern PS_RASTER local_raster_preview;

/* An empty picture of the size: 0 bytes per row, (width + 7) / 8 zero bytes
 * of the counted heap (the caller frees r->bits with iFreeN_). Returns 0. */
int PSMakeLeerRaster(PS_RASTER *r, int width, int height);

/* A menu of n buttons of bw x bh pixels under a title, side by side (H) or
 * one below the other with their comments to the left (V), on a sheet with
 * its upper left corner at (x, y), zoomed open from the click at (x0, y0).
 * bitmap names the picture file of all buttons (grey 192, 192, 192
 * transparent). Returns the button chosen (1 .. n), 99 for Escape or a
 * click outside, -1 when the sheet ended otherwise. */
int PSButtonMenueH(int x0, int y0, int x, int y, const char *title, int bw, int bh, int n, char **comments,
                   const void *bitmap);
int PSButtonMenueV(int x0, int y0, int x, int y, const char *title, int bw, int bh, int n, char **comments,
                   const void *bitmap);

/* The preview button ("optische Kontrolle") on the current sheet; its
 * handle. */
int AddPreviewButton(int x, int y, int id);

/* Lightness of a colour changed by percent (channels 0 .. 255, in place;
 * not clamped); FarbHelligkeit the same for a colour index, giving the
 * nearest colour index. */
void FarbHelligkeitRGB(int *red, int *green, int *blue, double percent);
int FarbHelligkeit(int colour, double percent);

#ifdef __cplusplus
}
#endif

#endif
