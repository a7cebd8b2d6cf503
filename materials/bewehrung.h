/* Reinforcement helpers: the bar diameters, the chosen reinforcement of a
 * table row, and the detailing functions that turn a required area into bar
 * counts, diameters and spacings and back (lengths in m, areas in m²). */
#ifndef BEWEHRUNG_H
#define BEWEHRUNG_H

#ifdef __cplusplus
extern "C" {
#endif

#define N_DSTABSTAHL 12

/* Bar diameters in metres, by diameter index. */
extern const double DSTABSTAHL[N_DSTABSTAHL];

/* The chosen reinforcement of a row: bar count (0 none, negative not
 * applicable), bars per bundle (1 or more) and the diameter index. */
typedef struct {
    int anzahl;
    int buendel;
    int durchmesser;
} GEWAEHLTE_BEWEHRUNG;

/* Largest standard diameter strictly below d (0.032 .. 0.006); -1 when d <= 0.006. */
double KonMaxDs(double d);
/* Axis distance of a bar layer: c + d_w + d / 2 for a single bar, c + d_w + d
 * for bundles of two or more (n read unsigned). */
double KonAchsabstand(double c, double d_w, int n, double d);
/* Bars of diameter d needed for the area A: ceil(A / (pi d² / 4)); 0 for d 0. */
int KonNGew(double A, double d);
/* Stirrups: ceil((A - A_0) / (|legs| pi d² / 4)); 0 without legs or diameter. */
int KonNGewBuegel(double A, double d, int schnitte, double A_0);
/* Spacing (pi d² / 4) / A, down to half centimetres; 0 when |A| < 1e-8. */
double KonSGew(double A, double d);
/* First diameter index 0 .. 9 whose n bars, m times, cover A; -1 when none. */
int KonDsGew(double A, int n, double m);
/* From n_0 bars upwards the first count n and diameter index i of first ..
 * last for which m round6(n pi d_i² / 4) >= A; writes both and returns n.
 * Returns -1 and writes nothing when no count can suffice (an empty or
 * invalid index range, m <= 0 with A > 0). */
int KonNDsGew(double A, int n_0, int first, int last, double m, int *n, int *i);
/* round6(n pi d² / 4). */
double KonAsVorh(int n, double d);
/* n bundles of k bars: n pi (sqrt(k) d)² / 4, not below 0. */
double KonAsVorhBuendel(int n, int k, double d);
/* Area per metre at spacing s: round6((pi d² / 4) / s); 0 when |s| < 1e-8. */
double KonAsFVorh(double s, double d);
/* Integer part of l / s + 1, at least 2 (2 also for s <= 0). */
int KonNMins(double l, double s);
/* Spaces in a layer of width b with cover c: w = b - 2 c - d; 0 when
 * s + d > w or s + d <= 0, else the integer part of w / (s + d). */
int KonNMins2(double b, double c, double s, double d);
/* Spacing of n bars on a line of length l; 1e100 for n < 2. */
double KonLinieA(int n, double l);
/* Spacing of n bars on a circle of radius r; 1e100 for n < 1. */
double KonKreisA(int n, double r);
/* Bars of spacing s on a circle of radius r: the integer part of
 * pi / asin(s / (2 r)); 1 when s > 2 r, 0 for s or r <= 0. */
int KonKreisN(double s, double r);

/* The sheet "Bew.fläche Stabstahl": bar counts of the diameters 6 to 28 mm
 * (kept for the next call, cancelled or not) and their areas with the sum.
 * The sum in m² when the user confirms, -1 when the user cancels (also when
 * nobody can answer: no display, a batch run). */
double EditCalcAsStabstahlPropertySheet(void);

#ifdef __cplusplus
}
#endif

#endif
