// The pictures of the scrollable tables: delete, duplicate (and its
// disabled form), append and column menu, each a layered one-bit image
// drawn in the colours of its layers, looked up once.
#include "sctable.h"

#include "platform/velkgrft.h"
#include "platform/velkwin.h"

#include <string.h>

namespace {

// The pictures as text: a digit is the layer a pixel belongs to, '.' none.
const char *const ART_REMOVE[16] = {
    "..............",
    "..............",
    "......00000000",
    ".....022222220",
    "....0222222204",
    "...02222222044",
    "..00000000044.",
    "..0111111034..",
    "..033333330...",
    "..03333333034.",
    "..0333333304..",
    "..000000000...",
    "..............",
    "..............",
    "..............",
    "..............",
};
const char *const ART_DUPLIC[16] = {
    "..................",
    ".00000000.........",
    ".01111110.........",
    ".01222210.........",
    ".011111100000000..",
    ".0122220011111104.",
    ".0111111012222104.",
    ".0122222011111104.",
    ".0111111012522104.",
    ".0000000015552104.",
    "..4444440112521104",
    "........012222104.",
    "........011111104.",
    "........000000004.",
    ".........44444444.",
    "..................",
};
const char *const ART_CREATE[16] = {
    "...................................",
    "...................................",
    "...0000000000000000000000000000....",
    "...0111111111111111111111111110....",
    "...0111111111111111111111111110....",
    "...0111111111111112211111111110....",
    "...0111111111111112211111111110....",
    "...0111111111112222222211111110....",
    "...0111111111112222222211111110....",
    "...0111111111111112211111111110....",
    "...0111111111111112211111111110....",
    "...0111111111111111111111111110....",
    "...0111111111111111111111111110....",
    "...0000000000000000000000000000....",
    "...................................",
    "...................................",
};
const char *const ART_CMENUE[16] = {
    "............................",
    "..000000000000000000000000..",
    "..055555555555555555555550..",
    "..055555555555555555555550..",
    "..055552222222222222555550..",
    "..055555222222222225555550..",
    "..055555522222222255555550..",
    "..055555552222222555555550..",
    "..055555555222225555555550..",
    "..055555555522255555555550..",
    "..055555555552555555555550..",
    "..055555555555555555555550..",
    "..044444444444444444444440..",
    "..000000000000000000000000..",
    "............................",
    "............................",
};

// Every picture has 16 rows. Three 16-bit words per row allow up to 48 columns, and only layer
// digits 0 to 6 are turned into bits.
const int HEIGHT = 16, MAX_LAYERS = 7, MAX_WORDS = 3;

// One picture: its masks built from the text, its colours, its record.
struct Picture {
    const char *const *art;
    int width;
    int layers;
    // One mask per layer. Each row is packed into (width + 15) / 16 words, with the leftmost
    // column in the top bit.
    unsigned short bits[MAX_LAYERS][HEIGHT * MAX_WORDS];
    // The layer masks as the image record expects them, each pointing into bits.
    const unsigned short *masks[MAX_LAYERS];
    // Each layer's colour index is -1 until the matching Initialize function runs; initialize in
    // sctable.cpp calls all five once, before the first table exists.
    int colours[MAX_LAYERS];
    TREEVIEW_LAYERED_IMAGE image;

    // Builds a mask for every layer found in the text, whatever n is. The record's layer count is
    // n, so with g_duplicX's 5 the layer-5 pixels have a mask but lie beyond the count.
    Picture(const char *const *a, int w, int n) : art(a), width(w), layers(n)
    {
        memset(bits, 0, sizeof bits);
        // Words per row: a width of 18 needs (18 + 15) / 16 = 2.
        int words = (w + 15) / 16;
        for (int l = 0; l < MAX_LAYERS; ++l) {
            masks[l] = bits[l];
            colours[l] = -1;
        }
        for (int r = 0; r < HEIGHT; ++r)
            for (int c = 0; c < w; ++c) {
                // '.' and any character other than 0 to 6 gives a value outside the layer range,
                // so no bit is set.
                int l = art[r][c] - '0';
                if (l >= 0 && l < MAX_LAYERS)
                    bits[l][r * words + c / 16] |= (unsigned short)(0x8000u >> (c % 16));
            }
        // The record points at this object's own masks and colours, so colours set later are seen
        // through it without rebuilding anything.
        image = TREEVIEW_LAYERED_IMAGE{{w, HEIGHT, nullptr, TREEVIEW_LAYERED}, n, masks, colours};
    }

    // Stores the palette index nearest to the RGB triple.
    void colour(int l, int r, int g, int b) { colours[l] = Nearest_RGB_Color(r, g, b); }
};

// Each picture's width matches its text rows and the size given in sctable.h.
Picture g_remove(ART_REMOVE, 14, 5);
Picture g_duplic(ART_DUPLIC, 18, 6);
Picture g_duplicX(ART_DUPLIC, 18, 5); // the same sheets, greyed, without the red cross
Picture g_create(ART_CREATE, 35, 3);
Picture g_cmenue(ART_CMENUE, 28, 7);

} // namespace

extern "C" {

// The exported pointers are the records' addresses and are usable at once, but their colours stay
// -1 until the Initialize functions have run.
const void *const _SCVT_Remove_IMAGE = &g_remove.image;
const void *const _SCVT_Duplic_IMAGE = &g_duplic.image;
const void *const _SCVT_DuplicX_IMAGE = &g_duplicX.image;
const void *const _SCVT_Create_IMAGE = &g_create.image;
const void *const _SCVT_Cmenue_IMAGE = &g_cmenue.image;

// Colours for layers 0 to 4, matching the five layers this picture was built with.
void Initialize_SCVT_Remove_Image_Colors(void)
{
    g_remove.colour(0, 0, 0, 0);
    g_remove.colour(1, 255, 255, 255);
    g_remove.colour(2, 255, 255, 0);
    g_remove.colour(3, 239, 195, 0);
    g_remove.colour(4, 224, 160, 64);
}

void Initialize_SCVT_Duplic_Image_Colors(void)
{
    g_duplic.colour(0, 0, 0, 0);
    g_duplic.colour(1, 255, 255, 255);
    g_duplic.colour(2, 0, 0, 255);
    g_duplic.colour(3, 255, 138, 138);
    g_duplic.colour(4, 187, 187, 187);
    g_duplic.colour(5, 255, 0, 0);
}

// Five colours for layers 0 to 4. Layer 5, which g_duplic colours 255, 0, 0, gets none here.
void Initialize_SCVT_DuplicX_Image_Colors(void)
{
    g_duplicX.colour(0, 208, 208, 208);
    g_duplicX.colour(1, 240, 240, 240);
    g_duplicX.colour(2, 64, 160, 192);
    g_duplicX.colour(3, 128, 192, 192);
    g_duplicX.colour(4, 176, 176, 176);
}

// Three colours, matching g_create's layer count.
void Initialize_SCVT_Create_Image_Colors(void)
{
    g_create.colour(0, 0, 0, 0);
    g_create.colour(1, 255, 255, 255);
    g_create.colour(2, 255, 0, 0);
}

// All seven layers of g_cmenue get a colour.
void Initialize_SCVT_Cmenue_Image_Colors(void)
{
    g_cmenue.colour(0, 0, 0, 0);
    g_cmenue.colour(1, 255, 255, 255);
    g_cmenue.colour(2, 0, 0, 255);
    g_cmenue.colour(3, 0, 128, 128);
    g_cmenue.colour(4, 128, 128, 128);
    g_cmenue.colour(5, 200, 200, 170);
    g_cmenue.colour(6, 0, 160, 192);
}

} // extern "C"
