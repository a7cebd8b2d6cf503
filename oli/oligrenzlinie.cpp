/* Value curves: ordinates stood up at right angles to a base line, joined
 * into a closed area, labelled at both ends and at every turning point,
 * where a small circle shows the sign. The geometry is worked out in the
 * frame of the base line, where the base line is horizontal. */
#include "oli/oligrenzlinie.h"
#include "oli/olifarbe.h"
#include "oli/olikreis.h"
#include "oli/olilinie.h"
#include "oli/oliplot.h"
#include "oli/olizeichentext.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "base/igeo2d.h"
#include "base/kvxalloc.h"
#include "base/kvxutil.h"

void InitAlloc_OLI_GRENZLINIE(OLI_GRENZLINIE *g, int n)
{
    memset(g, 0, sizeof *g);
    g->muster = 11;
    g->parallel = 1;
    g->option = 2;
    g->anzahl = n;
    g->faktor = 1.0;
    g->textabstand = 0.3;
    g->nachkomma = 2;
    g->seite = 1;
    if (n > 0) {
        iReallocCopyDouble(n, &g->stationen, NULL);
        iReallocCopyDouble(n, &g->werte, NULL);
    }
}

void Copy_OLI_GRENZLINIE(OLI_GRENZLINIE *dest, const OLI_GRENZLINIE *src)
{
    if (dest == src)
        return;
    double *stationen = dest->stationen, *werte = dest->werte;
    *dest = *src;
    snprintf(dest->text, sizeof dest->text, "%.*s", (int)sizeof src->text - 1, src->text);
    dest->stationen = stationen;
    dest->werte = werte;
    if (src->anzahl <= 0) {
        iFreeN_(&dest->stationen);
        iFreeN_(&dest->werte);
        return;
    }
    iReallocCopyDouble(src->anzahl, &dest->stationen, src->stationen);
    iReallocCopyDouble(src->anzahl, &dest->werte, src->werte);
}

void Destroy_OLI_GRENZLINIE(OLI_GRENZLINIE *g)
{
    iFreeN_(&g->stationen);
    iFreeN_(&g->werte);
}

/* Value label at (x, y), upright and centred. */
static void grenz_wert(double x, double y, double v, int nachkomma)
{
    char fmt[16];
    /* a negative count of decimals is no conversion printf knows */
    snprintf(fmt, sizeof fmt, "%%.%df", nachkomma < 0 ? 0 : nachkomma);
    OliRTextAlign(x, y, 4, 4, fmt, v);
}

/* Sign mark in the middle of an ordinate: a small circle with "+" or "-". */
static void grenz_vorzeichen(double x, double y, double v)
{
    double d = 0.25 / MY;
    CFprintf(OFP, " 20  0\n");
    OliKreisFill(x, y, d);
    CFprintf(OFP, " 4 %d\n", 1);
    OliKreisAusschnitt(x, y, d, 0.0, 360.0);
    OliRTextAlign(x, y, 4, 4, "%c", v >= 0.0 ? '+' : '-');
}

void OliGrenzline(const OLI_GRENZLINIE *g)
{
    int n = g->anzahl;
    double L = sqrt((g->x2 - g->x1) * (g->x2 - g->x1) + (g->y2 - g->y1) * (g->y2 - g->y1));
    /* Shorter than 0.1 cm of paper, or no scale to turn paper distances into
     * world lengths. */
    if (!OliMasstabGueltig() || !(L * MY >= 0.1) || n < 1)
        return;

    double *X = NULL, *Y = NULL, *Xb = NULL, *Yb = NULL, *Xt = NULL, *Yt = NULL;
    iReallocCopyDouble(n + 2, &X, NULL);
    iReallocCopyDouble(n + 2, &Y, NULL);
    iReallocCopyDouble(n, &Xb, NULL);
    iReallocCopyDouble(n, &Yb, NULL);
    iReallocCopyDouble(n, &Xt, NULL);
    iReallocCopyDouble(n, &Yt, NULL);
    double t = g->textabstand / MY;
    double E = g->seite ? -1.0 : 1.0;

    X[n] = g->x2;
    Y[n] = g->y2;
    X[n + 1] = g->x1;
    Y[n + 1] = g->y1;
    double a = WinkelSteigungGerade(g->x1, g->y1, g->x2, g->y2);
    TransformXYL(X + n, Y + n, 2, 0.0, 0.0, a, 1.0);
    for (int i = 0; i < n; i++) {
        double s = g->stationen[i] < L ? g->stationen[i] : L;
        Xb[i] = X[n + 1] + s;
        Yb[i] = Y[n + 1];
        X[i] = Xb[i];
        Y[i] = Yb[i] + E * g->faktor * g->werte[i];
        Xt[i] = Xb[i];
        Yt[i] = g->werte[i] > 0.0 ? Y[i] + E * t : Y[i] - E * t;
    }
    TransformXYL(X, Y, n + 2, 0.0, 0.0, -a, 1.0);
    TransformXYL(Xb, Yb, n, 0.0, 0.0, -a, 1.0);
    TransformXYL(Xt, Yt, n, 0.0, 0.0, -a, 1.0);

    OliSetLinePatternTyp(0);
    CFprintf(OFP, " 4 %d\n", 1);
    if (g->muster >= 0)
        OliSetFillStyle(g->muster);
    if (FILLING_ON)
        OliPolyFill(n + 2, X, Y);
    OliPoly(n + 2, X, Y);

    double pd = 0.0;
    for (int i = 0; i < n; i++) {
        double nd = i < n - 1 ? g->werte[i + 1] - g->werte[i] : pd;
        OliLine(Xb[i], Yb[i], X[i], Y[i]);
        int wende = (pd < 0.0 && nd >= 0.0) || (pd >= 0.0 && nd < 0.0);
        if (i == 0 || i == n - 1 || wende)
            grenz_wert(Xt[i], Yt[i], g->werte[i], g->nachkomma);
        if (wende)
            grenz_vorzeichen((Xb[i] + X[i]) / 2.0, (Yb[i] + Y[i]) / 2.0, g->werte[i]);
        pd = nd;
    }

    OliSetLinePatternTyp(0);
    CFprintf(OFP, " 4 %d\n", 3);
    OliLine(g->x1, g->y1, g->x2, g->y2);

    if (g->parallel) {
        /* 0.1 cm of paper to the right of the direction P1 -> P2 */
        double px[2] = {g->x1, g->x2}, py[2] = {g->y1, g->y2};
        TransformXYL(px, py, 2, 0.0, 0.0, a, 1.0);
        py[0] -= 0.1 / MY;
        py[1] -= 0.1 / MY;
        TransformXYL(px, py, 2, 0.0, 0.0, -a, 1.0);
        CFprintf(OFP, " 4 %d\n", 1);
        OliSetLinePatternTyp(1);
        OliLine(px[0], py[0], px[1], py[1]);
    }

    iFreeN_(&X);
    iFreeN_(&Y);
    iFreeN_(&Xb);
    iFreeN_(&Yb);
    iFreeN_(&Xt);
    iFreeN_(&Yt);
}
