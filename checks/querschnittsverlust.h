/* Cross-section area lost to one fastener in a timber member or a plate [mm²],
   by fastener type and catalogue row. */
#ifndef CHECKS_QUERSCHNITTSVERLUST_H
#define CHECKS_QUERSCHNITTSVERLUST_H

#ifdef __cplusplus
extern "C" {
#endif

/* Area lost in a timber member of thickness t; row: the connector's catalogue
   row, bolt_index: the position of its bolt in the bolt list. A row or bolt
   index that the fastener needs and that lies outside the 30-row tables gives
   0 (nothing can be said about the hole). */
double get_A_Verbindungsmittel_Holz(int typ, double d, int row, int bolt_index, int vorgebohrt, int passbolzen,
                                    double t);
/* Area lost in a plate of thickness t, with the diameter used written to
   d_out (when given); an index outside the tables gives 0 and d_out 0. */
double get_A_Verbindungsmittel_Blech(int typ, int row, int bolt_index, int vorgebohrt, int passbolzen,
                                     double t, double *d_out);

#ifdef __cplusplus
}
#endif

#endif
