/* Scrollable view areas on property sheets: the fixed table of 20 areas,
 * their members (texts, lines, pictures, buttons, number and text fields,
 * lists, text boxes ...) with the adders that append them, the drawing
 * callback that paints an area, the input step that lets the user operate
 * the members, and the drop-down editors of string and symbol lists.
 *
 * An area is named by its handle, the row index 0 to 19. Every function
 * taking a handle does nothing for a handle outside 0 to 19 or a free row
 * (functions with a result say what they return then). Coordinates of
 * members are content coordinates of the area (y of a text is its base
 * line); the area shows them shifted by its scroll origin. */
#ifndef SCVIEW_H
#define SCVIEW_H

#ifdef __cplusplus
extern "C" {
#endif

#define SCVIEW_MAX 20

/* A string list entry: colour index and text. */
typedef struct STRINGLIST_EINTRAG {
    int colour;
    char *text;
} STRINGLIST_EINTRAG;

/* A raster definition: a one-bit picture drawn with pxMask (rows of 16-bit
 * words) in the member's colour; kept by pointer. */
typedef struct SVA_RASTERDEF {
    int width;
    int height;
    int mode;
    const unsigned short *bits;
} SVA_RASTERDEF;

typedef struct SVA_MEMBER SVA_MEMBER;
typedef struct TEXTBOX_STATE TEXTBOX_STATE;

/* Drawing callback of a draw-function member: the member's rectangle in
 * screen pixels and the caller's data. */
typedef void (*SVA_DRAWFUNC)(int x1, int y1, int x2, int y2, void *data);
/* Validation ("police") callback: called after the member's bound value
 * changed, with the new int value (on/off and alternative buttons, lists)
 * or with the pointer to the bound double (numbers). Stored in this
 * generic form; C++ callers may pass either kind directly (see below). */
typedef void (*SVA_POLICEFUNC)(void);

typedef enum SVA_MEMBER_KIND {
    SVA_TEXT = 1,
    SVA_LINE = 2,
    SVA_PICTURE = 3,
    SVA_DRAWFUNCTION = 4,
    SVA_RASTER = 5,
    SVA_ROTATED_TEXT = 6,
    SVA_LBUT = 7,
    SVA_ABUT = 8,
    SVA_SELECTABLE_TEXT = 9,
    SVA_FLOAT = 10,
    SVA_RECTANGLE = 11,
    SVA_SELECTABLE_AREA = 12,
    SVA_CONTROLPOINT = 13,
    SVA_TREEVIEW_IMAGE = 14,
    SVA_EDITTEXT = 15,
    SVA_STRINGLIST = 16,
    SVA_SYMBOLLIST = 17,
    SVA_ACTIONBUTTON = 18,
    SVA_TEXTBOX = 19
} SVA_MEMBER_KIND;

/* One member of an area's list, in the order of its fields; a field's use
 * depends on the kind (see the adders). */
struct SVA_MEMBER {
    int kind;             /* SVA_MEMBER_KIND */
    int colour;           /* text colour; string list: characters; action button: mouse cursor */
    int font;             /* font without style bits; action button: result value */
    int value;            /* kind's own int: picture fixed flag, ABUT value, float printed width,
                             edit text maximum, string list field width, symbol list value,
                             selectable area mouse layout, action button source row,
                             text box frame flag, control point key */
    int x, y;             /* content position (texts: base line) */
    int x2, y2;           /* second corner; texts: style and rotation; edit text: visible
                             length in y2; symbol list: picture width and height */
    int extra;            /* highlight colour, list count, info-text flags, transparent
                             colour, text box background */
    int *bound;           /* bound int: LBUT value, ABUT choice, list index, action result */
    int *active;          /* the caller's active flag (null counts as active) */
    double *number;       /* bound double of a float */
    char *text;           /* owned copy, or the caller's buffer (edit text, text box) */
    char *text2;          /* owned: substitute text, action button info text */
    SVA_DRAWFUNC draw;
    SVA_POLICEFUNC police;
    void *data;           /* draw-function data */
    const SVA_RASTERDEF *raster;
    const void *image_on; /* LBUT/ABUT picture of the on state */
    const void *image;    /* tree-view image; LBUT/ABUT picture of the off state */
    int select_value;     /* selectable text or area: the value stored on a click */
    TEXTBOX_STATE *textbox;
    int *target;          /* selectable text or area: where the value goes */
    const STRINGLIST_EINTRAG *entries;
    void *select_data;    /* selectable area, pointer form: stored into select_slot */
    void **select_slot;
    void (*free_data)(void *); /* frees data with the member when set */
    SVA_MEMBER *next;
};

/* A row of the area table. */
typedef struct SCVIEW_ROW {
    int x1, y1, x2, y2;   /* visible rectangle as defined (sheet coordinates) */
    int bgcolor;
    int frame;            /* 1: a sunken frame 2 pixels outside */
    int content_w, content_h;
    int origin_x, origin_y;
    int ps_handle;        /* the sheet's scrollable area; < 0 free, 9999 prepared */
    int vslider, hslider; /* slider handles, 0 for none */
    int active;           /* 1: drawn and redrawn after input */
    int key_escape;       /* keyboard escape event value */
    int right_escape;     /* right-mouse escape event value */
    int *escape_flag;
    int cursor_control;   /* 1 when a mouse-cursor control rectangle is set */
    int cx1, cy1, cx2, cy2;
    int break_value;
    int *break_target;
    int ok_value;
    int *ok_target;
    int help_value;
    int *help_target;
    SVA_MEMBER *first, *last;
    unsigned generation;  /* grows whenever members are freed */
} SCVIEW_ROW;

extern SCVIEW_ROW SCVIEW[SCVIEW_MAX];
/* Default background of new areas (RGB 255, 251, 240), set on first use. */
extern int SCVIEW_BG_COLOR;
/* Short keys of the input step, switched on by the environment's user
 * strings "UseSheetBreakShortKey" ... read on the first area added. */
extern int USE_BREAK_SHORTKEY;
extern int USE_OK_SHORTKEY;
extern int USE_HELP_SHORTKEY;
extern int USE_JUMP_SHORTKEY;

/* ---- Areas ----------------------------------------------------------------- */

int Add_Scrollable_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider);
int Prepare_Scrollable_View_Area(void);
void Show_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int hslider, int vslider);
/* 1 when refreshed, 0 for a bad handle. */
int Refresh_Scrollable_View_Area(int handle);
void Clear_Scrollable_View_Area(int handle);
void Free_Scrollable_View_Area(int handle);
void Destroy_Scrollable_View_Areas(void);
void Resize_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2);
void Set_ActivState_of_Scrollable_View_Area(int handle, int state);
void Set_Scrollable_View_Area_BackgroundColor(int handle, int colour);
int Inquire_Scrollable_View_Area_BackgroundColor(int handle);
void Set_Scrollable_View_Area_FrameFlag(int handle, int flag);
void Set_Keyboard_Escape_Event_to_Scrollable_View_Area(int handle, int value);
void Set_M_RIGHT_Escape_Event_to_Scrollable_View_Area(int handle, int value);
void Set_EscapeFlag_to_Scrollable_View_Area(int handle, int *flag);
void Add_ShortKey_BreakEvent_to_Scrollable_View_Area(int handle, int value, int *target);
void Add_ShortKey_OKEvent_to_Scrollable_View_Area(int handle, int value, int *target);
void Add_ShortKey_HelpEvent_to_Scrollable_View_Area(int handle, int value, int *target);
void Set_MouseCursor_Control_Area(int handle, int x1, int y1, int x2, int y2);
void Set_Scrollable_View_Area_Sliders(int handle, double fx, double fy);
void Get_Scrollable_View_Area_Sliders(int handle, double *fx, double *fy);
void Set_Scrollable_View_Area_Sliders_Incremental(int handle, int *dx, int *dy);
void Inquire_Scrollable_View_Area_Sliders(int handle, int *x, int *y);
void Froze_Current_Scrollable_View_Area_Sliders(int handle);
void Inquire_Scrollable_View_Area_Position(int handle, int *x, int *y);
void Inquire_Scrollable_View_Area_Size(int handle, int *w, int *h);
void Inquire_Scrollable_View_Area_Contents_Size(int handle, int *w, int *h);
void Move_ViewPort_of_Scrollable_View_Area(int handle, int left, int top, int right, int bottom);
void Check_MouseCursors_in_Scrollable_View_Area(int handle);

/* ---- Members --------------------------------------------------------------- */

/* Appends a new, zeroed member to the row's list and returns it. */
SVA_MEMBER *Make_View_Element(SCVIEW_ROW *row);

/* Results (for callers that lay out line by line): 0 for a handle outside
 * 0 to 19, minus the handle for a free row; Add_Text the next line's y
 * (y + 9, or y + 10 when the text extended the content), Add_Picture the
 * same below the picture, Add_Rectangle y2. */
int Add_Text_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour, int align);
void Add_Rotated_Text_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour,
                                              int angle);
void Add_Line_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int colour);
int Add_Picture_to_Scrollable_View_Area(int handle, const char *file, int x1, int y1, int x2, int y2,
                                        int colour);
void Set_WaterProofFlag_to_last_Picture_of_SVA(int handle);
void Add_DrawFunc_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, void *data,
                                          SVA_DRAWFUNC draw);
void Add_RasterDef_to_Scrollable_View_Area(int handle, int x, int y, const SVA_RASTERDEF *raster, int colour);
void Add_TreeViewImage_to_Scrollable_View_Area(int handle, const void *image, int x1, int y1, int x2, int y2,
                                               int colour);
void Add_LBUT_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour, int *value,
                                      int *active);
void Set_Buttons_to_last_LBUT_of_SVA(int handle, const void *on, const void *off);
void Add_ABUT_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font, int colour, int own,
                                      int *choice, int *active);
void Add_SingleSelectableText_to_Scrollable_View_Area(int handle, int x, int y, const char *text, int font,
                                                      int colour, int align, int highlight, int value,
                                                      int *target);
void Add_SingleSelectableArea_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int value,
                                                      int *target);
void Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(int handle, int layout);
void Add_InfoText_to_last_SingleSelectableArea_of_SVA(int handle, const char *text, int font, int colour,
                                                      int mode);
void Add_Float_to_Scrollable_View_Area(int handle, int x, int y, double *value, const char *format, int font,
                                       int colour, int *active);
void Add_EditText_to_Scrollable_View_Area(int handle, int x, int y, char *text, int font, int colour,
                                          int *active);
void Reduce_VisibleSize_to_Last_EditText_of_SVA(int handle, int n);
void Set_InactivSubstituteText_to_last_Float_of_SVA(int handle, const char *text);
void Add_Stringlist_to_Scrollable_View_Area(int handle, int x, int y, const STRINGLIST_EINTRAG *entries,
                                            int font, int characters, int count, int *index, int *active);
void Add_Symbollist_to_Scrollable_View_Area(int handle, int x, int y, const char *file, int w, int h, int count,
                                            int value, int *index, int *active);
int Add_Rectangle_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, int colour);
void Add_ActionButton_to_Scrollable_View_Area(int handle, int x, int y, int w, int h, const char *file, int row,
                                              int transparent, int cursor, const char *info, int value,
                                              int *result, int *active);
void Add_TextBox_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, char *text, int maximum,
                                         int colour, int background, int frame, int *active);
void Set_Font_to_last_TextBox_of_SVA(int handle, int font);
void Add_PoliceFunc_to_last_Member_of_SVA(int handle, SVA_POLICEFUNC police);
void Add_ControllPoint_to_Scrollable_View_Area(int handle, int key);
void Restore_ControllPoint_of_Scrollable_View_Area(int handle, int key);

/* Frees one member with the texts it owns (not the caller's buffers). */
void Free_View_Element(SVA_MEMBER *member);

/* ---- Drawing and input ---------------------------------------------------- */

/* The drawing callback every area hands to its sheet; row is its row. */
void Draw_Scrollable_View_Area(int ignored, int origin_x, int origin_y, int x1, int y1, int x2, int y2,
                               void *row);
/* The input step: 1 when a member was operated or a short key fired. */
int Check_Buttons_in_Scrollable_View_Area(int handle);
void Check_MouseCursors(int handle);
/* An info text box at the mouse (lines separated by newlines). */
void Show_Comment(const char *text);

/* ---- List editors ----------------------------------------------------------- */

/* Open the drop-down of a string list or symbol list member at its screen
 * position (x, y); 1 when left with Enter, else 0. */
int Edit_Stringlist(int x, int y, SVA_MEMBER *member);
int Edit_Symbollist(int area_top, int area_bottom, int x, int y, SVA_MEMBER *member);
/* Draw the open drop-down. */
void Refresh_Stringlist_Area(void);
void Refresh_Symbollist_Area(void);

#ifdef __cplusplus
}

/* Police functions of both kinds, stored in the generic form. */
inline void Add_PoliceFunc_to_last_Member_of_SVA(int handle, void (*police)(int))
{
    Add_PoliceFunc_to_last_Member_of_SVA(handle, (SVA_POLICEFUNC)police);
}
inline void Add_PoliceFunc_to_last_Member_of_SVA(int handle, void (*police)(double *))
{
    Add_PoliceFunc_to_last_Member_of_SVA(handle, (SVA_POLICEFUNC)police);
}
/* A selectable area that stores a pointer (a list row's data) into a slot. */
void Add_SingleSelectableArea_to_Scrollable_View_Area(int handle, int x1, int y1, int x2, int y2, void *data,
                                                      void **slot);
#endif

#endif
