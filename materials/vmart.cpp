/* Fastener-kind picker choices and fastener type codes, both ways. */
#include "materials/vmart.h"

namespace {

// Special nails: classes (a, b) of the codes 16 .. 24 and 34 .. 42. The D .. F
// products of a load-carrying class sit one class index higher than its A .. C.
struct Paar {
    int typ, a, b;
};
const Paar SONDERNAGEL[18] = {
    {16, 0, 0}, {17, 0, 1}, {18, 0, 2}, {19, 1, 0}, {20, 1, 1}, {21, 1, 2},
    {22, 2, 0}, {23, 2, 1}, {24, 2, 2}, {34, 1, 3}, {35, 1, 4}, {36, 1, 5},
    {37, 2, 3}, {38, 2, 4}, {39, 2, 5}, {40, 3, 3}, {41, 3, 4}, {42, 3, 5},
};

} // namespace

int Verbindungsmittel_sc2vm(int position, int a, int b, const int *kinds)
{
    if (!kinds || position < 0 || position >= 20)
        return -1;
    int k = kinds[position];
    if (k == 0)
        return -2;
    if (k == 1)
        return -1;
    if (k == 2 || k == 3)
        return k - 2;
    if (k == 4)
        return a >= 0 && a <= 2 && b >= 0 && b <= 2 ? 2 + 3 * a + b : -1;
    if (k >= 5 && k <= 9)
        return k + 6;
    if (k == 10) {
        for (const Paar &p : SONDERNAGEL)
            if (p.a == a && p.b == b)
                return p.typ;
        return -1;
    }
    if (k >= 11 && k <= 19)
        return k + 14;
    return -1;
}

int Verbindungsmittel_vm2sc(int typ, int *a, int *b)
{
    if (typ == -2 || typ == -1)
        return typ + 2;
    if (typ == 0 || typ == 1)
        return typ + 2;
    if (typ >= 2 && typ <= 10) {
        if (a)
            *a = (typ - 2) / 3;
        if (b)
            *b = (typ - 2) % 3;
        return 4;
    }
    if (typ >= 11 && typ <= 15)
        return typ - 6;
    for (const Paar &p : SONDERNAGEL)
        if (p.typ == typ) {
            if (a)
                *a = p.a;
            if (b)
                *b = p.b;
            return 10;
        }
    if (typ >= 25 && typ <= 33)
        return typ - 14;
    return -1;
}
