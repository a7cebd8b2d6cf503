// The user-defined sheathing material record: clearing it and setting its name
// within the bounds of its fixed field.
#include "materials/matfrei.h"

#include <string.h>

void Matfrei_Init(MATFREI_DATA *m)
{
    if (m != NULL)
        memset(m, 0, sizeof *m);
}

void Matfrei_SetName(MATFREI_DATA *m, const char *text)
{
    if (m == NULL)
        return;
    if (text == NULL)
        text = "";
    size_t n = strlen(text);
    if (n > MATFREI_NAME_SIZE - 1)
        n = MATFREI_NAME_SIZE - 1;
    memcpy(m->name, text, n);
    m->name[n] = '\0';
}
