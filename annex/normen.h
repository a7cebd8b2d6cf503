/* Standards shared by the calculation libraries: the edition switches, the
 * version text of an installed program, and the designation and literature
 * texts by which printouts name a standard (codes NORM_TYP 0..32). */
#ifndef NORMEN_H
#define NORMEN_H

#ifdef __cplusplus
extern "C" {
#endif

/* Standards codes (0..32). */
typedef int NORM_TYP;

#define NORMEN_LITERATUR_ZEILEN 10
#define NORMEN_LITERATUR_LAENGE 110
#define NORMEN_BEZEICHNUNG_LAENGE 64
#define VERSIONSNUMMER_LAENGE 256

/* 1: DIN 1045-1 of 7.01 with the reports of 3.03; 0: the 2008 editions. */
extern int DIN_7_01;
extern int ENV_1992_1_2;

void Set_DIN_7_01(int on);
int Get_DIN_7_01(void);
void Set_ENV_1992_1_2(int on);
int Get_ENV_1992_1_2(void);

/* The version text of a program from "<EXEC>/<program>/VERSION" (static
 * text, valid until the next call), or null without EXEC or file. */
const char *Versionsnummer(const char *program);

/* Designation of a standard, long or short, with or without its edition
 * date; never null (empty for codes without one). Static text. */
char *Normenbezeichnung(NORM_TYP code, int withDate, int shortForm);

/* Fills lines with pointers to the literature lines of a standard (static
 * texts) and returns their number. */
int Normenliteratur(NORM_TYP code, char **lines);

#ifdef __cplusplus
}

/* C++ callers may keep the line pointers in an array of const pointers. */
template <typename T>
inline int Normenliteratur(NORM_TYP code, T **lines)
{
    static_assert(sizeof(T) == 1, "an array of text pointers");
    return Normenliteratur(code, (char **)lines);
}
#endif

#endif
