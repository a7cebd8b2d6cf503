/* Scrollable tables in view areas: lists of equal-sized line records shown
 * one row per line, with optional buttons to delete and duplicate a line
 * and to append one made from default data, optional line numbers, and
 * column menus that sort the lines by a column or fill a column with a
 * start value and an increment. The caller lays out a row in a line
 * callback that adds the row's members (bound into the line record).
 *
 * A table is named by its handle, 0 to 54. Every function taking a handle
 * does nothing (results 0 or null) for a handle outside 0 to 54 or a free
 * table. */
#ifndef SCTABLE_H
#define SCTABLE_H

#ifdef __cplusplus
extern "C" {
#endif

#define SCVT_MAX 55

/* Adds a row's members: callback(1, area, left x, row y, line record). */
typedef void (*SCVT_LINEFUNC)(int mode, int area, int x, int y, void *line);

/* The functions of Use_Function_in_Scrollable_Table. */
enum { SCVT_DELETE = 1, SCVT_DUPLICATE = 2, SCVT_APPEND = 3, SCVT_LINENUMBERS = 4 };

int Add_Tabel_to_Scrollable_View_Area(int area, int y, int left, int right, int height, int size,
                                      SCVT_LINEFUNC callback);
void Move_Tabel_to_Scrollable_View_Area(int table, int y, int left);
void Use_Function_in_Scrollable_Table(int table, int function, int dx, int dy);
void Set_Maximum_Size_of_Scrollable_Tabel(int table, int maximum);
void Set_DefaultData_of_Scrollable_Table(int table, const void *line);
/* A column menu at (x, y) for the double at offset in a line record; flags
 * bit 0 sortable, bit 1 assignable; format null: "%14.8f". */
void Add_ColumnMenue_t0_Scrollable_Table(int table, int x, int y, int value, int flags, const char *format,
                                         int offset);
void Fill_Line_of_Scrollable_Table(int table, const void *line);
void Clear_TabLines_of_Scrollable_Table(int table);
int Inquire_Size_of_Scrollable_Tabel(int table);
void *First_Line_of_Scrollable_Table(int table);
void *Next_Line_of_Scrollable_Table(int table);
int Inquire_LineNumber_of_Scrollable_Table_Line(int table, const void *line);
void Refresh_Scrollable_Table(int table);
/* The input step: 0 nothing, 1 handled, 2 lines added or removed. */
int Edit_Scrollable_Table(int table);
void Free_Tabel_of_Scrollable_View_Area(int table);
void Free_All_Tabels_of_Scrollable_View_Area(int area);

/* The column menu's actions on the table and column it was opened for. */
void SortUp_TabColumn(void);
void SortDown_TabColumn(void);
void Define_TabColumn(void);

/* Colours of the table's pictures, looked up once. */
void Initialize_SCVT_Remove_Image_Colors(void);
void Initialize_SCVT_Duplic_Image_Colors(void);
void Initialize_SCVT_DuplicX_Image_Colors(void);
void Initialize_SCVT_Create_Image_Colors(void);
void Initialize_SCVT_Cmenue_Image_Colors(void);

/* The table's pictures (TREEVIEW_IMAGE of velkgrft.h): delete 14 x 16,
 * duplicate and its disabled form 18 x 16, append 35 x 16, column menu
 * 28 x 16. */
extern const void *const _SCVT_Remove_IMAGE;
extern const void *const _SCVT_Duplic_IMAGE;
extern const void *const _SCVT_DuplicX_IMAGE;
extern const void *const _SCVT_Create_IMAGE;
extern const void *const _SCVT_Cmenue_IMAGE;

#ifdef __cplusplus
}
#endif

#endif
