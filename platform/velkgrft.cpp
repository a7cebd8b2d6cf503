// Page-layout record lines of an OLI document, the printed length of
// marked-up text and the tree-view images of the view areas.
#include "velkgrft.h"
#include "velkdraw.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A single hook for all layout calls, called before any write.
OLI_LAYOUT_HOOK g_hook = nullptr;

// Centimetres in the shortest form, '.' as separator whatever the locale.
std::string cmText(float cm)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, (double)cm, std::chars_format::general, 6);
    std::string s(buf, r.ptr);
    return s == "-0" ? "0" : s;
}

std::string hexText(int v)
{
    char buf[32];
    // Casting to unsigned writes negative flags as their two's-complement bits; with a 32-bit int,
    // -1 gives "0xffffffff".
    snprintf(buf, sizeof buf, "0x%x", (unsigned)v);
    return buf;
}

std::string intText(int v)
{
    return std::to_string(v);
}

// Builds the prefix, the call name and each argument after a blank. The hook sees the line without
// "\n" even for a null file; a null file then returns -1, as does a failed fputs.
int record(FILE *file, const char *call, std::initializer_list<std::string> args)
{
    std::string line = OLI_LAYOUT_RECORD_PREFIX;
    line += call;
    for (const std::string &a : args) {
        line += ' ';
        line += a;
    }
    if (g_hook)
        g_hook(file, line.c_str());
    if (!file)
        return -1;
    line += '\n';
    return fputs(line.c_str(), file) < 0 ? -1 : 0;
}

} // namespace

extern "C" {

int OLI_setFlags(FILE *file, int flags)
{
    return record(file, "setFlags", {hexText(flags)});
}

int OLI_setLayout(FILE *file, int layout)
{
    return record(file, "setLayout", {hexText(layout)});
}

int OLI_setYPositionCM(FILE *file, int mode, float cm)
{
    return record(file, "setYPositionCM", {intText(mode), cmText(cm)});
}

int OLI_setMarginsCM(FILE *file, int mode, float left, float right)
{
    return record(file, "setMarginsCM", {intText(mode), cmText(left), cmText(right)});
}

int OLI_reserveSpaceCM(FILE *file, float cm)
{
    return record(file, "reserveSpaceCM", {cmText(cm)});
}

int OLI_setBookmark(FILE *file, int mode, const char *text)
{
    // Without a title, only the mode is written.
    if (!text)
        return record(file, "setBookmark", {intText(mode)});
    // The title is the rest of the line: a line break would end the record.
    std::string t(text);
    for (char &c : t)
        if (c == '\n' || c == '\r')
            c = ' ';
    return record(file, "setBookmark", {intText(mode), t});
}

int OLI_storeYPosition(FILE *file, int slot)
{
    return record(file, "storeYPosition", {intText(slot)});
}

int OLI_restoreYPosition(FILE *file, int slot)
{
    return record(file, "restoreYPosition", {intText(slot)});
}

int OLI_setConvertionFlags(FILE *file, int flags)
{
    return record(file, "setConvertionFlags", {hexText(flags)});
}

int OLI_pushMargins(FILE *file)
{
    return record(file, "pushMargins", {});
}

int OLI_popMargins(FILE *file)
{
    return record(file, "popMargins", {});
}

int OLI_resetMaxMargin(FILE *file)
{
    return record(file, "resetMaxMargin", {});
}

int OLI_isLayoutRecord(const char *line)
{
    // Compares only the prefix, so a trailing line end does not matter; null gives 0.
    return line && strncmp(line, OLI_LAYOUT_RECORD_PREFIX, strlen(OLI_LAYOUT_RECORD_PREFIX)) == 0;
}

OLI_LAYOUT_HOOK OLI_setLayoutHook(OLI_LAYOUT_HOOK hook)
{
    OLI_LAYOUT_HOOK old = g_hook;
    g_hook = hook;
    return old;
}

// Walks the bytes: "\xCE" "xB" counts 1, and "\xCE{ab}D" also counts 1. "\xCE{ab\ncd" stops the
// group at the line feed, which counts together with "cd", giving 3. A 0xCE as the last byte ends
// the count.
int MT_String_Length(const char *text)
{
    if (!text)
        return 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    int n = 0;
    while (*p) {
        if (*p != 0xCE) {
            ++n;
            ++p;
            continue;
        }
        ++p; // the code byte
        if (!*p)
            break;
        if (*p == '{') {
            // A drawing group shows nothing up to and including its "}"; a
            // line feed ends an unclosed group and is part of the text again.
            while (*p && *p != '}' && *p != '\n')
                ++p;
            if (*p == '}')
                ++p;
        } else {
            ++p;
        }
    }
    return n;
}

} // extern "C"

// ---- Tree-view images --------------------------------------------------------

extern "C" const char TREEVIEW_LAYERED[] = "layered";

extern "C" int Draw_TreeViewImage(const void *image, int x, int y, int colour)
{
    const TREEVIEW_IMAGE *img = (const TREEVIEW_IMAGE *)image;
    if (!img || img->width <= 0 || img->height <= 0)
        return 0;
    // The image is centred. For example, width 16 and x 100 give a left edge of 92.
    int x1 = x - img->width / 2, y1 = y - img->height / 2;
    // A layered image is recognised by the picture pointer being the TREEVIEW_LAYERED array
    // itself, not by its text.
    if (img->picture == TREEVIEW_LAYERED) {
        const TREEVIEW_LAYERED_IMAGE *li = (const TREEVIEW_LAYERED_IMAGE *)image;
        if (!li->masks || !li->colours)
            return 0;
        // There are (width + 15) / 16 words per row; for example, width 20 gives 2.
        int old = pxQFgc(), words = (img->width + 15) / 16;
        std::vector<unsigned short> column((size_t)img->height);
        for (int l = 0; l < li->layers; ++l) {
            // Layers with a null mask or a negative colour are skipped. Layers are drawn in order,
            // so a later one covers an earlier one.
            if (!li->masks[l] || li->colours[l] < 0)
                continue;
            pxFgc(li->colours[l]);
            // pxMask draws 16 pixels a row: the layer goes in columns of 16.
            for (int w = 0; w < words; ++w) {
                // Gathers word w of every row into one column for pxMask.
                for (int r = 0; r < img->height; ++r)
                    column[(size_t)r] = li->masks[l][r * words + w];
                // The last column stops at the image's right edge. For example, width 20 and w 1
                // give pixels 16 to 19.
                int left = x1 + 16 * w, right = std::min(left + 15, x1 + img->width - 1);
                pxMask(left, y1, right, y1 + img->height - 1, column.data(), 2);
            }
        }
        pxFgc(old);
        return 1;
    }
    if (img->picture)
        return pxDrawTransparentDIB(img->picture, x1, y1, x1 + img->width - 1, y1 + img->height - 1,
                                    201, -1, 255, 255, 255);
    if (!img->mask)
        return 0;
    int old = pxQFgc();
    pxFgc(colour);
    // A plain mask holds one word per row, so at most 16 pixels of width are drawn.
    pxMask(x1, y1, x1 + (img->width > 16 ? 16 : img->width) - 1, y1 + img->height - 1, img->mask, 2);
    pxFgc(old);
    return 1;
}
