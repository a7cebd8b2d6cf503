/* OCM pictures in an OLI document: the viewer finds the drawing file below
 * its font folder ("%FONT%"), as the OCM folder set once and the picture's
 * name; the block is as large as the window and the text goes on below it. */
#include "oliocm.h"

#include "platform/velkgrft.h"

char OCMPFAD[100] = "";

void OliSetOCMPfad(const char *path)
{
    snprintf(OCMPFAD, sizeof OCMPFAD, "%s", path ? path : "");
}

static void ocm_kopf(FILE *file, double widthCM, double heightCM)
{
    fprintf(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    fprintf(file, "-1\n");
    fprintf(file, "0 %.1lf 0 %.1lf\n", widthCM, heightCM);
}

static void ocm_ende(FILE *file)
{
    fprintf(file, "-1\n");
    OLI_setYPositionCM(file, 1, -0.3f);
}

void OliOCM(FILE *file, double widthCM, double heightCM, const char *name)
{
    if (!file)
        return;
    ocm_kopf(file, widthCM, heightCM);
    fprintf(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", heightCM, OCMPFAD, name ? name : "");
    ocm_ende(file);
}

void OliOCM_(FILE *file, double widthCM, double heightCM, const char *name)
{
    if (!file)
        return;
    ocm_kopf(file, widthCM, heightCM);
    fprintf(file, " 27 0 %.1lf %%FONT%%\\%s\n", heightCM, name ? name : "");
    double w = widthCM, h = heightCM;
    fprintf(file, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    fprintf(file, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    fprintf(file, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    fprintf(file, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    ocm_ende(file);
}
