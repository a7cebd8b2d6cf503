/* Limits of the number fields in the parameter edit areas: every field keeps
   what the user enters within the values its format can show (never below
   0, never 0 for a value that divides; a value shown in two fields within
   both), and a text that is no number leaves the value as the field was
   built with. */
#include "annex/nad_area.h"

#include <math.h>
#include <stdio.h>

#include <vector>

#include "sheets/scview.h"

namespace {

struct Limit {
    double *value;
    double lo, hi;
    double before; // the value when the field was built
};

std::vector<Limit> g_limits[SCVIEW_MAX];

Limit *limit_of(double *value)
{
    for (auto &area : g_limits)
        for (auto it = area.rbegin(); it != area.rend(); ++it)
            if (it->value == value)
                return &*it;
    return nullptr;
}

// Called after the field has stored what the user entered.
void limit_police(double *value)
{
    Limit *l = value ? limit_of(value) : nullptr;
    if (!l)
        return;
    if (isnan(*value))
        *value = l->before;
    else if (*value < l->lo)
        *value = l->lo;
    else if (*value > l->hi)
        *value = l->hi;
}

} // namespace

void NAD_Limit_Range(const char *format, int positive, double *lo, double *hi)
{
    int width = 0, decimals = 6;
    if (format) {
        const char *p = format;
        while (*p && *p != '%')
            p++;
        if (*p == '%') {
            p++;
            while (*p == '-' || *p == '+' || *p == ' ' || *p == '0' || *p == '#')
                p++;
            while (*p >= '0' && *p <= '9')
                width = width * 10 + (*p++ - '0');
            if (*p == '.') {
                decimals = 0;
                for (p++; *p >= '0' && *p <= '9'; p++)
                    decimals = decimals * 10 + (*p - '0');
            }
        }
    }
    if (decimals > 15)
        decimals = 15;
    int digits = width - decimals - (decimals > 0 ? 1 : 0);
    if (digits < 1)
        digits = 1;
    if (digits > 15)
        digits = 15;
    double step = pow(10.0, -decimals);
    *hi = pow(10.0, digits) - step;
    *lo = positive ? step : 0.0;
}

void NAD_Limit_Float(int area, int x, int y, double *value, const char *format, int font, int colour, int *active,
                     int positive)
{
    Add_Float_to_Scrollable_View_Area(area, x, y, value, format, font, colour, active);
    if (area < 0 || area >= SCVIEW_MAX || !value)
        return;
    Add_PoliceFunc_to_last_Member_of_SVA(area, limit_police);
    Limit l;
    l.value = value;
    NAD_Limit_Range(format, positive, &l.lo, &l.hi);
    l.before = *value;
    // A value shown in two fields of the area keeps within both.
    for (Limit &k : g_limits[area])
        if (k.value == value) {
            k.lo = k.lo > l.lo ? k.lo : l.lo;
            k.hi = k.hi < l.hi ? k.hi : l.hi;
            return;
        }
    g_limits[area].push_back(l);
}

void NAD_Limit_Clear(int area)
{
    if (area >= 0 && area < SCVIEW_MAX)
        g_limits[area].clear();
}
