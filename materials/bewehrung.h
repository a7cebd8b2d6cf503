/* Reinforcement helpers as far as the document tables use them: the bar
 * diameters and the chosen reinforcement of a table row. */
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

#ifdef __cplusplus
}
#endif

#endif
