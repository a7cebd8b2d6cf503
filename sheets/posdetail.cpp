// Position texts, message files in the OLI table form and their table sheet,
// guillemet texts in files, the start of a calculation document, the fixed
// error messages, the table sheet's colours and the main picture.
#include "posdetail.h"

#include "base/ifile.h"
#include "base/projfile.h"
#include "platform/kvxstdio.h"
#include "platform/velkgrft.h"
#include "platform/velkwin.h"

#include <string.h>

extern "C" {

POS_TEXT position;
char TXT_FILE[261];
char OLI_FILE[261];
char PRIV_DIRECTORY[261];
OLI_TABLE_VIEW VIEW;
int VIEW_INIT;

} // extern "C"

static const char TABLE_HEAD[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
static const char TABLE_END[] = "#END_OF_TEXT\n";

// One line with room for `room` characters into buffer (room + 1 bytes),
// without its line end (CR LF or LF); the rest of a longer line is dropped.
// 0 at end of file.
static int read_line(FILE *f, char *buffer, int room)
{
    int n = 0, c = getc(f);
    if (c == EOF)
        return 0;
    for (; c != EOF && c != '\n'; c = getc(f))
        if (n < room)
            buffer[n++] = (char)c;
    if (n > 0 && buffer[n - 1] == '\r' && c == '\n')
        --n;
    buffer[n] = '\0';
    return 1;
}

// Copies at most max characters of text into target (max + 1 bytes).
static void keep(char *target, const char *text, int max)
{
    size_t n = strnlen(text, (size_t)max);
    memcpy(target, text, n);
    target[n] = '\0';
}

static void copy_lines(FILE *dst, FILE *src)
{
    char line[200];
    rewind(src);
    while (fgets(line, sizeof line, src))
        fputs(line, dst);
}

extern "C" {

int Lies_Pos_Text_File(const char *path)
{
    position.nummer[0] = '\0';
    position.titel[0] = '\0';
    FILE *f = path ? IFILE_OeffneLesen(path, "r", NULL) : NULL;
    if (!f)
        return 1;
    char first[101], second[11];
    int result = 0;
    if (!read_line(f, first, 100)) {
        result = 1;
    } else if (read_line(f, second, 10)) {
        // Three lines: something, the number, the title.
        keep(position.nummer, second, 6);
        char third[51];
        if (read_line(f, third, 50))
            keep(position.titel, third, 50);
        else
            result = 1;
    } else {
        // One line: number, colon, title.
        const char *colon = strchr(first, ':');
        int nlen = colon ? (int)(colon - first) : (int)strlen(first);
        keep(position.nummer, first, nlen < 6 ? nlen : 6);
        if (colon)
            keep(position.titel, colon + 1, 50);
    }
    fclose(f);
    return result;
}

int Lies_pos_text(const char *project)
{
    char path[300];
    snprintf(path, sizeof path, "%.4s%s", project ? project : "", TXT_FILE);
    return Lies_Pos_Text_File(path);
}

FILE *OpenMessageFILE(const char *suffix)
{
    FILE *f = OpenProjectFILE(suffix, "w+");
    if (f)
        fputs(TABLE_HEAD, f);
    return f;
}

int WriteMessageFILE(FILE *f, int value, const char *text)
{
    if (f)
        fprintf(f, " %s\n", text ? text : "");
    return value;
}

void ShowMessageFILE(FILE *f)
{
    if (!f)
        return;
    fseek(f, 0, SEEK_END);
    fputs(TABLE_END, f);
    fflush(f);
    rewind(f);
    Tabellen_Farben();
    if (!VIEW_INIT) {
        memset(&VIEW, 0, sizeof VIEW);
        VIEW.v[0] = 512;
        VIEW.v[1] = 5;
        VIEW.v[2] = 5;
        VIEW.v[3] = NPIXEL_X - 12;
        VIEW.v[4] = NPIXEL_Y - 12;
        VIEW.v[5] = (NPIXEL_X - 7) / 2;
        VIEW.v[6] = (NPIXEL_Y - 7) / 2;
        VIEW_INIT = 1;
    }
    OLI_TABLE *table = readOLITableFromFILE(f);
    OLITablePropSheet("Fehlermeldungen", 0, table, &VIEW);
    deleteOLITable(table);
    // Further messages go behind the shown ones, never over the head.
    fseek(f, 0, SEEK_END);
}

int InsertMessageFILE(FILE *dst, FILE *src)
{
    if (!dst || !src)
        return 1;
    copy_lines(dst, src);
    fputs(TABLE_END, dst);
    return 0;
}

int AddErrorFILE(FILE *dst, FILE *src)
{
    if (!dst)
        return 1;
    fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n", dst);
    fputs(TABLE_END, dst);
    if (src) {
        copy_lines(dst, src);
        fputs(TABLE_END, dst);
    }
    return 0;
}

int Lies_Text(FILE *f, char *text)
{
    if (!f || !text)
        return 1;
    return fscanf(f, " «%100[^»]»", text) == 1 ? 0 : 1;
}

int Schreibe_Text(FILE *f, const char *text)
{
    if (!f || !text)
        return 1;
    return fprintf(f, "«%s»\n", text) > 0 ? 0 : 1;
}

FILE *Open_7KXYZ_OLI_FILE(const char *number, const char *title, int continued)
{
    FILE *f = OpenProjectFILE(OLI_FILE, "w");
    if (!f)
        return NULL;
    if (!continued)
        fputs("#NEWPAGE\n", f);
    OLI_setFlags(f, 0x380);
    OLI_setLayout(f, 0x1013);
    fputs("#CONTENTS\n", f);
    fprintf(f, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return f;
}

void message(const char *text)
{
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Lese_Fehler(void)
{
    message("Lesefehler !!!");
    return 101;
}

int Schreib_Fehler(void)
{
    message("Schreibfehler !!!");
    return 102;
}

int Daten_Fehler(void)
{
    message("Datenfehler !!!");
    return 103;
}

void Make_Beep(void)
{
}

int Tabellen_Farben(void)
{
    static int _init = 0;
    if (_init)
        return 1;
    int colours[OLI_TABLE_NCOLOURS];
    int result = getOLITableColours(colours);
    if (result) {
        colours[0] = Nearest_Color_Index(240, 240, 240);
        colours[1] = colours[0];
        colours[4] = BUTTON_CI;
        result = setOLITableColours(colours);
    }
    _init = 1;
    return result;
}

void Draw_Main_Picture(const char *name, int a, int b)
{
    if (!name)
        return;
    // The picture is drawn from where it was found: a bare name would be
    // looked for in the working folder, not in the pictures' folder. An
    // empty folder means the working folder, not the root.
    char file[300], picture[600];
    const char *folder = PRIV_DIRECTORY[0] ? PRIV_DIRECTORY : ".";
    int found = snprintf(file, sizeof file, "%s.BMP", name) < (int)sizeof file &&
                kvx_find_file(folder, file, picture, sizeof picture);
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    if (found) {
        pxDrawTransparentDIB(picture, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    } else {
        char drawing[300];
        if (snprintf(drawing, sizeof drawing, "%s.RPC", name) < (int)sizeof drawing)
            Draw_RPC_File(drawing, a, b);
    }
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, (int)strlen(name));
}

} // extern "C"
