// Inside the sheet code only: world and layout values rounded to whole
// pixels, halves away from zero, the same way in every drawing routine.
#ifndef PIXROUND_P_H
#define PIXROUND_P_H

static inline int round_away(double v)
{
    return (int)(v >= 0 ? v + 0.5 : v - 0.5);
}

#endif
