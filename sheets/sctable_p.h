// Inside the scrollable tables only: the table records, their line nodes
// and column records, shared by the table code and its column menu.
#ifndef SCTABLE_P_H
#define SCTABLE_P_H

#include "sctable.h"

struct ScvtLine {
    void *data; // the line record, a copy owned by the table
    ScvtLine *prev, *next;
};

struct ScvtColumn {
    char format[37];
    int x, y;
    int value;      // kept for the caller
    int offset;     // of the column's double within a line record
    int sortable;   // 0 or 1
    int assignable; // 0 or 2
    ScvtColumn *next;
};

struct ScvtTable {
    int used;
    int area;
    int lines;
    int size;
    int y0, left, right, height;
    int append;      // set by the append button
    int maximum;     // 0: none
    int del, del_dx, del_dy;
    int dup, dup_dx, dup_dy;
    int app, app_dx, app_dy;
    int num, num_dx, num_dy;
    ScvtLine *del_target;
    ScvtLine *dup_target;
    SCVT_LINEFUNC callback;
    ScvtColumn *first_column, *last_column;
    ScvtColumn *column_target;
    ScvtLine *default_line;
    ScvtLine *first, *last;
    ScvtLine *iter;
};

// The table of a handle in use, or null.
ScvtTable *scvt_table(int handle);

// The table and column the column menu works on while it is open.
extern ScvtTable *WORK_TAB;
extern ScvtColumn *WORK_COLUMN_MENUE;

// Opens the column menu for the table's clicked column.
void scvt_column_menu(ScvtTable *t, ScvtColumn *c);

#endif
