// Picture buttons of the view areas: a clickable picture, and the on/off
// and alternative buttons shown as pictures.
#include "varollover.h"

#include "scview.h"
#include "vafields.h"

#include "platform/velkwin.h"

// Records the pixel box and activity of the member just placed in the XL_COM, XR_COM, YO_COM,
// YU_COM and ACTIVE_COM globals that vafields.cpp defines; each new member overwrites the previous
// one's box.
static void set_box(int x1, int x2, int y1, int y2, int active)
{
    XL_COM = x1;
    XR_COM = x2;
    YO_COM = y1;
    YU_COM = y2;
    ACTIVE_COM = active;
}

// The picture of a two-state button in a 12 pixel square at (x, y - 10).
static void state_picture(int area, int x, int y, const char *picture, int active)
{
    // A null picture adds nothing, but the box is still recorded.
    if (picture)
        Add_Picture_to_Scrollable_View_Area(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    set_box(x, x + 12, y - 10, y + 2, active);
}

extern "C" {

void VA_BildButtonBox(double x, double y, double w, double h, int valign, int halign, int *x1, int *y1, int *x2,
                      int *y2)
{
    // halign 1 takes x as the right edge, 4 as the centre and any other value as the left; valign
    // 2 and 4 do the same for y. The half size is cut to an int first: x 100, w 31 and halign 4
    // give left 85 and right 116.
    int left = halign == 1 ? (int)(x - w) : halign == 4 ? (int)(x - (int)(w / 2)) : (int)x;
    int top = valign == 2 ? (int)(y - h) : valign == 4 ? (int)(y - (int)(h / 2)) : (int)y;
    *x1 = left;
    *y1 = top;
    *x2 = (int)(left + w);
    *y2 = (int)(top + h);
}

void VAAddBildButton(int area, double x, double y, double w, double h, int valign, int halign,
                     const char *picture, const char *inactive, int colour, int value, int *target, int active)
{
    int x1, y1, x2, y2;
    VA_BildButtonBox(x, y, w, h, valign, halign, &x1, &y1, &x2, &y2);
    // The box is recorded even for an inactive button, whatever pictures are given.
    set_box(x1, x2, y1, y2, active);
    if (active) {
        if (picture)
            Add_Picture_to_Scrollable_View_Area(area, picture, x1, y1, x2, y2, colour);
        Add_SingleSelectableArea_to_Scrollable_View_Area(area, x1, y1, x2, y2, value, target);
        Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(area, 18);
    } else if (inactive) {
        Add_Picture_to_Scrollable_View_Area(area, inactive, x1, y1, x2, y2, colour);
    }
}

void VAAddAltBildButton(int area, double x, double y, int value, int *choice, const char *chosen,
                        const char *notChosen, const char *chosenInactive, const char *notChosenInactive,
                        int *active)
{
    int on = active ? *active : 1;
    bool is = choice && value == *choice;
    Add_ABUT_to_Scrollable_View_Area(area, (int)x + 20, (int)y, "", 0, WHITE_CI, value, choice, active);
    // The picture is picked from the state at this call: chosen when choice equals value, with a
    // null choice counting as not chosen and a null active as active.
    const char *picture = on ? (is ? chosen : notChosen) : (is ? chosenInactive : notChosenInactive);
    state_picture(area, (int)x, (int)y, picture, on);
}

void VAAddLogBildButton(int area, double x, double y, int *value, const char *on, const char *off,
                        const char *onInactive, const char *offInactive, int *active)
{
    int act = active ? *active : 1;
    bool is = value && *value;
    Add_LBUT_to_Scrollable_View_Area(area, (int)x + 20, (int)y, "", 0, WHITE_CI, value, active);
    const char *picture = act ? (is ? on : off) : (is ? onInactive : offInactive);
    state_picture(area, (int)x, (int)y, picture, act);
}

} // extern "C"
