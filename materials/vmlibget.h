/* Fastener catalogue lookups: diameters, lengths, effective lengths and named row
   values of the catalogue tables by fastener type code, row and length index. */
#ifndef MATERIALS_VMLIBGET_H
#define MATERIALS_VMLIBGET_H

#ifdef __cplusplus
extern "C" {
#endif

/* None of the lookups loads a table; a table never read answers with zeros, and
   a row or length index outside the tables' 30 x 30 gives 0. */
int Verbindungsmittel_get_n_d(int typ);
int Verbindungsmittel_get_n_l(int typ, int i);
double Verbindungsmittel_get_d(int typ, int i);
double Verbindungsmittel_get_l(int typ, int i, int j);
double Verbindungsmittel_get_lef(int typ, int i, int j);
/* Index of the last row whose diameter lies closer than 0.001 to d; 0 when none. */
int Verbindungsmittel_get_id(int typ, double d);
/* Index of the last length of row i closer than 0.01 to l; 0 when none. */
int Verbindungsmittel_get_il(int typ, int i, double l);
/* Named values of a nail, staple or screw row: "d", "d1", "dk", "ds", "fak_lef",
   "k", "xLE100", "xLE200", "xGT200", "n_l"; 0 for any other name. */
double NagelSchraube_get_para(int typ, int i, const char *name);
/* Named values of a connector row: "dc", "hc", "he", "t", "r", "t1", "a1", "a2",
   "d1" .. "d5", "h1" .. "h3", "db_min", "db_max", "F"; 0 for any other name. */
double Scheibenduebel_get_para(int typ, int i, const char *name);
/* Twins among the connector codes: Stahl_zu_Holz maps 25, 26, 28 to 31, 32, 33,
   Holz_zu_Stahl maps them back; every other code comes back unchanged. */
int give_equivalent_Stahl_zu_Holz_Duebel(int typ);
int give_equivalent_Holz_zu_Stahl_Duebel(int typ);

#ifdef __cplusplus
}
#endif

#endif
