/* The national-annex parameters a program prints at the end of its
   calculation document: the check types of each parameter group, their
   counts, and the two combined printouts of the active set. */
#ifndef NAD_ZETTRO_H
#define NAD_ZETTRO_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 for every check type: every check of this program counts as active. */
int Inquire_Number_of_Activ_NachweisTyp(int type);
/* The check list of the program family's check driver: none here, 0. */
int N_Nachweis(void);
int Nachweis_Index(void);
int Nachweis_Activity(void);

/* Active checks per parameter group (sums over the group's check types). */
int Inquire_Number_of_EC0_Nachweise_zettro(void);
int Inquire_Number_of_EC2_Nachweise_zettro(void);
int Inquire_Number_of_EC3_Nachweise_zettro(void);
int Inquire_Number_of_EC5_Nachweise_zettro(void);
int Inquire_Number_of_EC6_Nachweise_zettro(void);
int Inquire_Number_of_EC9_Nachweise_zettro(void);

/* The load factors, when any group of materials is checked. */
void Write_Zettro_NAD_LFacs_to_Oli(FILE *file);
/* The material parameters of every group that is checked: EC2, EC3, EC5,
   EC6, EC9 in this order. */
void Write_Zettro_NAD_Params_to_Oli(FILE *file);

#ifdef __cplusplus
}
#endif

#endif
