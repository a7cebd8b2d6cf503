// Number texts and colour indices of the window library.
#include "velkwin.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

// Colours packed as 0xRRGGBB, the form Nearest_Color_Index builds.
int BUTTON_CI = 0xD4D0C8;
int MENUE_CI = 0xECE9D8;
int MENUE_SHAD_CI = 0x808080;
int MENUE_SUN_CI = 0xFFFFFF;
int MENUE_LIN_CI = 0x404040;
int BLACK_CI = 0x000000;
int WHITE_CI = 0xFFFFFF;

extern "C" {

char *formatNumber(double value, int flags, int width, int, int decimals, char *out)
{
    if (!out)
        return out;
    // decimals is clamped to 0 to 15. The fourth parameter is unused.
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    char num[64];
    std::string s;
    if (!std::isfinite(value)) {
        s = "*";
    } else {
        // Only 40 characters are offered, so a value such as 1e50, which needs 51 digits, fails
        // and becomes "*", as non-finite values do.
        auto r = std::to_chars(num, num + 40, value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc())
            s = "*";
        else
            s.assign(num, r.ptr);
    }
    if (s == "-0" || (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos))
        s.erase(0, 1); // no minus in front of a zero
    // Flag 0x100 strips trailing zeros: 2.500 becomes "2.5" and 3.000 becomes "3". A zero that
    // lost its minus above stays unpadded here.
    if ((flags & 0x100) && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (width > 40)
        width = 40;
    // Unless flag 0x200 is set, the text is padded on the left to width, which is capped at 40.
    // out must hold the full text.
    if (!(flags & 0x200) && (int)s.size() < width)
        s.insert(0, (size_t)(width - (int)s.size()), ' ');
    memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

int Nearest_Color_Index(int r, int g, int b)
{
    // Each part is clamped to 0 to 255, so (300, -5, 16) gives 0xFF0010.
    auto c = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

int Nearest_RGB_Color(int r, int g, int b)
{
    return Nearest_Color_Index(r, g, b);
}

} // extern "C"
