/* Record-driven graphic blocks of an OLI document and pictures in them
 * (opcode 75): placed by path, or embedded as hexadecimal text of their
 * bytes. Every line goes through the window library's stdio table, as the
 * paragraph writer's do. */
#include "oligrafik.h"

#include <string.h>

#include "base/guillemet.h"
#include "base/ifile.h"
#include "base/projfile.h"
#include "platform/kvxstdio.h"
#include "platform/velkwin.h"

// No head writers, so both head lines are "0 0 0"; kind 1; window x 0..10 and y 0..5; kind3Value
// 50.
const OLI_GRAPHIC_Graphic_Args OLI_GRAPHIC_beginGraphic_DEFAULT_Args = {
    0, NULL, NULL, 1, 0.0, 10.0, 0.0, 5.0, 50.0, {0.0, 0.0, 0.0, 0.0}, NULL};
// Flags 0 write none of the optional fields and place the picture by path. The resolution, scale
// and size here are used only when a caller sets the matching flags.
const OLI_GRAPHIC_Picture_Args OLI_GRAPHIC_Picture_Args_DEFAULT = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
const struct OLI_GRAPHIC_Picture_Info OLI_GRAPHIC_Picture_Infos_DEFAULT = {"???", 0, 0, 300, {0.0, 0.0}};
const char OLI_GRAPHIC_Picture_Info_Key[] = "OLI_GRAPHIC_Picture_Info";

/* Bytes of an embedded picture per text line. */
#define BYTES_PRO_ZEILE 64

// KVXFprintf results are tested like fprintf's, where a negative count means a failed write.
#define OK(w) ((w) >= 0)

// The order is fixed: the marker line, two head lines, then kind on one line, preceded by "-999
// flags " when flags is non-zero. For example, flags 0x10000 and kind 3 give "-999 65536 3", then
// the further line, the window line and the kind3Value line. A head writer that returns 0 stops
// the head with -1.
int OLI_GRAPHIC_beginGraphic(FILE *file, const OLI_GRAPHIC_Graphic_Args *args)
{
    if (!file)
        return -1;
    const OLI_GRAPHIC_Graphic_Args *a = args ? args : &OLI_GRAPHIC_beginGraphic_DEFAULT_Args;
    if (!OK(KVXFprintf(file, "\n\n#SHOWGRAFIC\n")))
        return -1;
    if (a->headWriter1 ? !a->headWriter1(file, a->userData) : !OK(KVXFprintf(file, "0 0 0\n")))
        return -1;
    if (a->headWriter2 ? !a->headWriter2(file, a->userData) : !OK(KVXFprintf(file, "0 0 0\n")))
        return -1;
    if (a->flags && !OK(KVXFprintf(file, "-999 %d ", a->flags)))
        return -1;
    if (!OK(KVXFprintf(file, "%d\n", a->kind)))
        return -1;
    if ((a->flags & 0x10000) && !OK(KVXFprintf(file, "%.6g %.6g %.6g %.6g\n", a->further[0], a->further[1],
                                               a->further[2], a->further[3])))
        return -1;
    if (!OK(KVXFprintf(file, "%.6g %.6g %.6g %.6g\n", a->xmin, a->xmax, a->ymin, a->ymax)))
        return -1;
    if (a->kind == 3 && !OK(KVXFprintf(file, "%.6g\n", a->kind3Value)))
        return -1;
    return 0;
}

int OLI_GRAPHIC_endGraphic(FILE *file)
{
    if (!file)
        return -1;
    // Writes the closing "0" and a blank line; nothing here checks that a block was begun.
    return OK(KVXFprintf(file, "0\n\n")) ? 0 : -1;
}

/* The extension of a path from its last point; a point in a folder name is
 * none. */
static const char *endung(const char *path)
{
    // For example, "dir/x.tar.png" gives ".png", while "C:\\a.b\\bild" gives "" because the point
    // is in a folder name.
    const char *name = path;
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    const char *dot = strrchr(name, '.');
    return dot ? dot : "";
}

/* The bytes of the picture as hexadecimal text: "{", 64 bytes per line,
 * "}" after the last. */
static int einbetten(FILE *file, FILE *bild)
{
    unsigned char buf[BYTES_PRO_ZEILE];
    char zeile[2 * BYTES_PRO_ZEILE + 2];
    if (!OK(KVXFprintf(file, "{")))
        return -1;
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, bild)) > 0) {
        for (size_t k = 0; k < n; k++)
            snprintf(zeile + 2 * k, 3, "%.2x", buf[k]);
        if (n == sizeof buf)
            strcpy(zeile + 2 * n, "\n");
        if (!OK(KVXFprintf(file, "%s", zeile)))
            return -1;
        // A short block is the last one, so "}" follows its digits on the same line. A 100-byte
        // picture gives "{", 128 digits and a newline, then 72 digits and "}". An empty file gives
        // "{}".
        if (n < sizeof buf)
            break;
    }
    // Tells a read error apart from the end of the file, which also ends the loop.
    if (ferror(bild))
        return -1;
    return OK(KVXFprintf(file, "}\n")) ? 0 : -1;
}

int OLI_GRAPHIC_Picture(FILE *file, double x, double y, const char *path, const OLI_GRAPHIC_Picture_Args *args)
{
    if (!file || !path)
        return -1;
    const OLI_GRAPHIC_Picture_Args *a = args ? args : &OLI_GRAPHIC_Picture_Args_DEFAULT;
    int embed = (a->flags & OLI_GRAPHIC_PICTURE_EINGEBETTET) != 0;

    /* A picture to embed is opened first: one that cannot be read leaves a
     * text naming it in the block, never a record without its bytes. */
    FILE *bild = NULL;
    if (embed) {
        bild = IFILE_OeffneLesen(path, "rb", NULL);
        if (!bild) {
            KVXFprintf(file, " 2 %lf %lf \xAE" "Bild nicht lesbar: %s\xAF\n", x, y, path);
            return -1;
        }
    }
    int r = 0;
    // Optional fields follow the flags bitwise in this order; any bit of 0x30 writes the
    // resolution.
    if (!OK(KVXFprintf(file, "75 %d %.6g %.6g", a->flags, x, y)))
        r = -1;
    if (r == 0 && (a->flags & 0x30) && !OK(KVXFprintf(file, " %d", a->resolution)))
        r = -1;
    if (r == 0 && (a->flags & 0x1) && !OK(KVXFprintf(file, " %.6g %.6g", a->scale[0], a->scale[1])))
        r = -1;
    if (r == 0 && (a->flags & 0xE) && !OK(KVXFprintf(file, " %.6g %.6g", a->size[0], a->size[1])))
        r = -1;
    // An embedded picture names only its extension, because its bytes follow.
    if (r == 0 && !OK(KVXFprintf(file, " \xAE%s\xAF\n", embed ? endung(path) : path)))
        r = -1;
    if (r == 0 && embed)
        r = einbetten(file, bild);
    // The opened picture is closed on every path after opening, including a failed write.
    if (bild)
        fclose(bild);
    return r;
}

int Write_OLI_GRAPHIC_Picture_Info(FILE *file, const struct OLI_GRAPHIC_Picture_Info *info)
{
    if (!file)
        return 0;
    const struct OLI_GRAPHIC_Picture_Info *i = info ? info : &OLI_GRAPHIC_Picture_Infos_DEFAULT;
    // The name is limited to its array size, so a name without a terminator still prints. The
    // result is 1 only if all five writes succeed; a null info writes the defaults.
    return OK(KVXFprintf(file, "%s\n", OLI_GRAPHIC_Picture_Info_Key)) &&
           OK(KVXFprintf(file, "\xAE%.*s\xAF\n", (int)sizeof i->name, i->name)) &&
           OK(KVXFprintf(file, "%d %d\n", i->width, i->height)) &&
           OK(KVXFprintf(file, "%d\n", i->resolution)) &&
           OK(KVXFprintf(file, "%.4f %.4f\n", i->value[0], i->value[1]));
}

int Read_OLI_GRAPHIC_Picture_Info(FILE *file, struct OLI_GRAPHIC_Picture_Info *info)
{
    if (!info)
        return 0;
    *info = OLI_GRAPHIC_Picture_Infos_DEFAULT;
    if (!file)
        return 0;
    // Fields are read into a copy, so a partly read record never reaches info.
    struct OLI_GRAPHIC_Picture_Info r = OLI_GRAPHIC_Picture_Infos_DEFAULT;
    char wort[100];
    if (fscanf(file, "%99s", wort) != 1 || strcmp(wort, OLI_GRAPHIC_Picture_Info_Key) != 0)
        return 0;
    if (Get_Quoted_String(file, r.name, (int)sizeof r.name, 0xAE, 0xAF) <= 0)
        return 0;
    if (fscanf(file, "%d %d", &r.width, &r.height) != 2 || fscanf(file, "%d", &r.resolution) != 1 ||
        fscanf(file, "%lf %lf", &r.value[0], &r.value[1]) != 2)
        return 0;
    *info = r;
    return 1;
}

int OLI_GRAPHIC_Picture_Info(const char *picture, struct OLI_GRAPHIC_Picture_Info *info)
{
    struct OLI_GRAPHIC_Picture_Info dummy;
    if (!info)
        info = &dummy;
    *info = OLI_GRAPHIC_Picture_Infos_DEFAULT;
    // Without EXEC or a picture, the result is 0 and info holds the defaults; dummy lets a null
    // info still run the tool.
    const char *exec = KVXGetEnv("EXEC");
    if (!picture || !exec)
        return 0;
    char antwort[KVX_PROJECT_MAX + 1];
    if (!KVXTmpName(antwort))
        return 0;
    char programm[KVX_PROJECT_MAX + 32];
    snprintf(programm, sizeof programm, "%s\\Dorplak.exe", exec);
    const char *argv[] = {programm, picture, antwort, NULL};
    // The tool gets the picture path and a temporary answer file, which is read once the spawn
    // call returns.
    KVXSpawnv(0, programm, argv);
    int r = 0;
    FILE *f = IFILE_OeffneLesen(antwort, "r", NULL);
    if (f) {
        r = Read_OLI_GRAPHIC_Picture_Info(f, info);
        fclose(f);
    }
    // The answer file is removed whether or not it could be read.
    KVXRemoveFile(antwort, 0);
    return r;
}
