/* Flag pictures of the national-annex sets, drawn from the flag strip
   DATA/NAD/EuroFlags.bmp: in the set list, and the active set's flag. */
#include "annex/nad_select.h"

#include <stdio.h>

#include "annex/nad_set.h"
#include "platform/velkdraw.h"
#include "platform/velkwin.h"

// Flag k of the strip at (x, y); the strip's background (255, 251, 240) lets
// the list show through. Without a data folder there is no strip to draw.
static void nad_flag_draw(int k, int x, int y)
{
    const char *data = KVXGetEnv("DATA");
    if (!data || k < 0)
        return;
    char path[4096];
    snprintf(path, sizeof path, "%s\\NAD\\EuroFlags.bmp", data);
    pxDrawPartialTransparentDIB(path, 0, 19 * k, 25, 19 * k + 18, x, y, x + 24, y + 18, 201, -1, 255, 251, 240);
}

void Draw_NAD_Symbol(int x, int y, int x2, int y2, void *data)
{
    (void)x2;
    (void)y2;
    if (data)
        nad_flag_draw(*(const int *)data, x, y);
}

void Draw_ActivNadSymbol(int x, int y)
{
    nad_flag_draw(ACTIV_NADSYMBOL, x, y);
}

void SCView_Activ_NAD_Symbol_DrawFunc(int x, int y, int x2, int y2, void *data)
{
    (void)x2;
    (void)y2;
    (void)data;
    Draw_ActivNadSymbol(x, y);
}
