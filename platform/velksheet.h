/* Property sheets of the window library: a stack of sheets (the current one
 * on top), their buttons, help buttons and escape areas, scrollable areas
 * with sliders and a drawing callback, the sheet's edit loop, the colours
 * of the environment and the functions called while a sheet waits.
 *
 * The headless core keeps a canvas (a picture in memory) per sheet and per
 * scrollable area; everything the px functions draw lands there (see
 * velkdraw.h). Input comes from the one event queue of velkinput.h: a test
 * fills it with a script; with a display, the Qt presenter shows the sheet
 * that is being edited as a modal window, paints its canvas and feeds mouse,
 * wheel and keys into the queue.
 *
 * Coordinates are screen pixels as the sheet was defined. A sheet may be
 * moved (the presenter's title bar): its displacement is then added to
 * every stored position; the drawing callbacks get the moved rectangle.
 *
 * Handles of buttons, escape areas, scrollable areas and sliders are
 * positive and unique for the run; 0 and negative values are no handle.
 *
 * Edit_Prop_Sheet returns the code of the button or escape area that ended
 * the edit. The break code of a sheet is, in this order: the code given to
 * Set_Windows_Break_Button; the code of a button with the break picture;
 * the code given to Set_Windows_OK_Button (a sheet that can only be
 * confirmed ends so); the sheet's element count + 1. Escape, closing the
 * window, a script that runs dry, and every edit without a display or in a
 * batch run (KVXSetNoWindows) give the break code, so that nothing waits
 * for a person who is not there. */
#ifndef VELKSHEET_H
#define VELKSHEET_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Button pictures ---------------------------------------------------- */

/* A one-bit picture: width and height in pixels, bytes per row, the rows top
 * to bottom, each row's most significant bit first, a set bit drawn. Bytes
 * per row 0 is an empty picture (a button of that size without a picture). */
typedef struct PS_RASTER {
    int width;
    int height;
    int bytes_per_row;
    unsigned char *bits;
} PS_RASTER;

/* The library's own button pictures: OK (a green tick), break (a red
 * cross), more (three dots) and help (a question mark), 24 x 22 pixels. */
extern PS_RASTER *SYMBOLIC_OK_RASTER;
extern PS_RASTER *SYMBOLIC_BREAK_RASTER;
extern PS_RASTER *SYMBOLIC_MORE_RASTER;
extern PS_RASTER *SYMBOLIC_HELP_RASTER;

/* ---- Sheets -------------------------------------------------------------- */

/* Moves the rectangle (corners in any order on input, ordered on output)
 * onto the screen (NPIXEL_X x NPIXEL_Y), keeping its size where it fits.
 * Returns 1 when it was moved, else 0. */
int Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1);

/* Defines a new sheet over the rectangle and makes it the current one (the
 * previous one stays below it). frame 1 draws the sheet's frame and, with a
 * title, its title bar (26 pixels high); elements is the number of elements
 * the caller plans (it gives the default break code); the other arguments
 * are kept. The sheet's background is painted at once. Returns 1, or 0 when
 * the stack (32 sheets) is full. */
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int flags,
                      const char *title, int elements, int modal);
/* Removes the current sheet with its buttons, areas and window; the one
 * below becomes current again. */
void Undefine_Prop_Sheet(void);
/* Draws the sheet's buttons and lets every scrollable area draw itself. */
void Activate_Prop_Sheet(void);
/* Runs the sheet until a button, an escape area, a key or the window ends
 * it; returns the code (see above). -1 without a sheet. */
int Edit_Prop_Sheet(void);

/* Registers two ints that follow the sheet's displacement from now on (they
 * are set at once); null pointers are ignored. The registration ends with
 * the sheet. */
void Prop_Sheet_Displacement(int *dx, int *dy);
/* The current sheet's displacement (0, 0 without a sheet). */
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);

/* Escape and Enter: the codes the sheet gives for Escape (or closing its
 * window) and for Enter. */
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
/* The code a click outside the sheet gives (0: such a click is ignored). */
void Set_ClickOutsideEvent_to_PS(int code);
/* The next sheet defined is drawn without frame and title bar. */
void Set_NoFrameFlag_to_Next_PropSheet(void);
/* The part of the screen that whole-screen sheets use, and the size of the
 * environment's frame window: kept (there is no frame window here). */
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void KVXSetMinMaxSize(int width, int height);

/* ---- Buttons and escape areas --------------------------------------------- */

/* A button with its top left corner at (x, y): the picture (its size plus a
 * pixel of frame on each side) or, without one, the text (its width + 16 by
 * 22). A click (press and release on it) ends the edit with code. Returns
 * the handle. style and flags are kept. */
int Add_Single_Button_to_PS(int x, int y, int style, int code, const char *text,
                            const PS_RASTER *raster, int flags);
/* A help button (the help picture): a click shows the help topic
 * (Helpview) and the edit goes on; F1 does the same. Returns the handle. */
int Add_Help_to_PS(int x, int y, int style, int a, int b, const char *topic);
/* An escape area: a left or right button press inside it ends the edit with
 * code, the button still held (the caller reads the release). Returns the
 * handle. */
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int style, int code);
/* With on set, mouse movement inside the area ends the edit with its code
 * too. */
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on);
/* With on set, a key pressed while the mouse is inside the area ends the
 * edit with its code and stays in the queue for the caller (hitkey, getkey);
 * a key the caller leaves there is taken by the sheet at the next edit. */
void Set_Escape_Area_to_KeyboardEvent(int handle, int on);

/* Activity of any element: 1 active; -1 (or 0) inactive: a button, a
 * number field or an alternative button is drawn grey and cannot be
 * clicked, an escape area gives no code, a slider is drawn without its
 * thumb. For a scrollable area, 1 also redraws it through
 * its callback. Returns the previous activity (0 for no such handle). */
int Change_Activity_PS(int handle, int state);
/* 1 when the element is active, 0 when not or when there is no such handle. */
int ActivState_of_Button_PS(int handle);
/* A button's action state (0 plain; others kept) and its comment (the info
 * text shown while the mouse rests on it). */
void Change_Action_State_PS(int handle, int state);
void Set_Comment_to_Button_PS(int handle, const char *text);
/* The button drawn again with its frame in the plain state. */
void Reset_Button_Frame(int handle);
/* What is drawn inside the button's frame now (a picture the caller drew
 * over it) becomes the button's face, shown from then on (moved with the
 * button while it is pressed). */
void Snap_Colored_Layout_of_Single_Button(int handle);

/* ---- Registers and number fields ------------------------------------------- */

/* The tab bar of a register sheet over (x1, y1) to (x2, bottom) (its pages
 * reach down to y2). The caller draws the tabs' texts; the selected tab is
 * marked by a line at the bar's bottom. Returns the bar's handle. */
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int bottom);
/* A tab from x start to end; state -1 (or 0): hidden (a click does nothing).
 * A click on a shown tab selects it and ends the edit with code. Returns
 * the tab's number in its bar (1 for the first). */
int Add_Member_to_Register(int reg, int start, int end, int state, int code);
/* The state of tab number member (1 the first) as Add_Member_to_Register
 * takes it; returns the previous state (0 for no such tab). */
int Change_Activity_of_Register_Member(int reg, int member, int state);
/* Selects tab number member (1 the first); Inquire gives it (0: none). */
void Set_Selected_Register_Member(int reg, int member);
int Inquire_Selected_Register_Member(int reg);

/* A number field of the sheet at (x, y), chars characters wide, showing
 * *value with the printf format. A click edits it (Short_Edit_Float); then
 * the edit of the sheet ends with code, or goes on for code 0. Returns the
 * field's handle. */
int Add_Float_to_PS(int x, int y, int chars, const char *format, double *value, int code);
/* Limits of a number field: the value is kept within min .. max on the
 * steps from min. */
void Add_SingleStep_to_Float(int handle, double min, double max, double step);
/* From now on Enter in a number field of the current sheet goes on to its
 * next field. */
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);

/* An alternative button of the sheet: a round button 13 pixels wide and
 * high with its top left corner at (x, y), one of the group of buttons that
 * share the int *choice; it shows a dot while *choice is value. A click sets
 * *choice to value, redraws the group and ends the edit with code (0: the
 * edit goes on). The caller writes the button's text. Returns the handle. */
int Add_AltButton_to_PS(int x, int y, int value, int *choice, int code);

/* Puts the mouse pointer on the middle of a button (or any element) of the
 * sheet, moved by (dx, dy). */
void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy);

/* ---- Functions called while a sheet waits ------------------------------------ */

/* Now and then (every half second while a person is asked, once per edit in
 * a script run): the function given last, or none for null. */
void Set_CallSometimesFunc_to_PS(void (*function)(void));
/* Before every input event of a sheet's edit and of every message wait
 * (GetKVXMessage) while switched on. */
void Define_Call_Allways_Function(void (*function)(void));
void Activate_Call_Allways_Function(int on);

/* ---- Drawing on sheets --------------------------------------------------------- */

/* The environment's colours: -1 the sheet background (212, 208, 200),
 * -2 the light and -3 the dark edge of frames, -4 the title bar, -6 the grey
 * text of inactive elements, -9 the text of elements; 0 and above the 16
 * colours of the classic palette (0 black, 15 white); other values black.
 * A negative colour given to the drawing functions (pxFgc) is drawn as the
 * colour it names here. */
int GetKVXColor(int n);
/* A frame in the sheet's styles around the rectangle: 1 raised, 2 sunken
 * (one pixel), 3 raised, 4 and above sunken (two pixels). flag 1 also fills
 * the inside with the sheet colour. */
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);
/* A text at (x, y) in font (the current font for 0 and below): mode 1 in
 * black, 2 in black with a light shadow, -1 grey, others the current
 * colour. Font and colour are restored. */
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode);
/* A raised box in the sheet colour, as sheets are drawn. */
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

/* ---- Scrollable areas ------------------------------------------------------------ */

/* Drawing callback of a scrollable area: the area's handle, the scroll
 * origin (content coordinates shown at the left and top edge), the area's
 * screen rectangle and the data given when the area was added. The callback
 * draws with the px functions and sets its own view port (it may draw a
 * frame around the area); the view port is put back afterwards. */
typedef void (*PS_SCROLL_DRAWFUNC)(int handle, int origin_x, int origin_y,
                                   int x1, int y1, int x2, int y2, void *data);

/* A scrollable area over the rectangle of the current sheet (without a
 * sheet: of the screen); a, b, c, d and e are kept. Returns the handle. */
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a, int b, int c, int d,
                              PS_SCROLL_DRAWFUNC draw, void *data, int e);
/* A vertical slider 17 pixels wide right of the area, a horizontal one 17
 * high below it. Returns the slider's handle (0 for a bad area). */
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
/* Speed of a slider: one wheel step moves the content by speed times the
 * visible size (at least 16 pixels). */
void Set_VSlider_Speed(int slider, double speed, double unused);
void Set_HSlider_Speed(int slider, double speed, double unused);
/* The content size of an area in pixels. */
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
/* Sets the scroll origin, clamped to 0 .. content size - visible size (the
 * sliders follow; the caller redraws); Inquire reads it (nothing is written
 * for a bad handle). */
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int *x, int *y);
/* Kept with the area; the area's callback draws its frame. */
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
/* New screen rectangle of an area (with its sliders beside it). */
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int a, int b, int c, int d);

/* ---- Presenter and canvases ------------------------------------------------------ */

/* Whether Edit_Prop_Sheet shows a window when no script is queued:
 * 0 never, 1 where a display exists (the start), 2 also on the offscreen
 * platform (tests of the presenter). A batch run never shows one. Returns
 * the previous setting. */
int KVXSheetPresenter(int mode);

/* Saves the canvas of the current sheet, or of the scrollable area with the
 * given handle, as a PNG file (folders are created). 1 on success. */
int KVXSheetCanvasSave(const char *path);
int KVXScrollAreaCanvasSave(int area, const char *path);

#ifdef __cplusplus
}

class QImage;
class QWidget;
/* The canvas of the current sheet (the screen canvas without a sheet) and
 * of a scrollable area (a null picture for a bad handle). */
QImage KVXSheetCanvas();
QImage KVXScrollAreaCanvas(int area);
/* The presenter's window of the current sheet while it is shown, else null. */
QWidget *KVXSheetWindow();
#endif

#endif
