/* Program filter of the national-annex module: which Eurocode parameter
   groups and parts the running program uses, read once from the program
   definition files EXEC/<folder>/APP<nnnn>*.DEF of the installed programs.

   A definition file is a text with key lines, each found from the file's top:
     #NADS <n>   0 or missing: the file is ignored; n > 0: the group bits;
                 n < 0: the next ten words are the part masks of groups 0..9
                 (a word longer than one character or beginning with '1'
                 marks its group as used and becomes its mask; in a mask '0'
                 hides a part, any other character shows it)
     #NAME       followed by «program name» (else the folder name)
     #SERVICE    followed by «service text» ("Bauteil" when missing)
     #GROUP      the rest of its line is skipped; the «text» that follows
                 replaces the service text */
#ifndef NAD_FILTER_H
#define NAD_FILTER_H

#ifdef __cplusplus
extern "C" {
#endif

#define NAD_FILTER_MAX 300
#define NAD_FILTER_GROUPS 10
/* Groups EC0, EC1, EC2, EC3, EC5, EC6 and EC9. */
#define NAD_SELECTION_ALL 623

typedef struct NAD_FILTER {
    char *name;                          /* in capitals */
    char *service;
    char *mask[NAD_FILTER_GROUPS];       /* null: every part shown */
    int bits;                            /* bit k: group k used */
    int number;                          /* nnnn of APP<nnnn> */
    int by_parts;                        /* 1 when the file lists masks */
} NAD_FILTER;

extern NAD_FILTER FILT[NAD_FILTER_MAX];
extern int N_FILTER;
/* Group bits shown now (623 when no program is selected). */
extern int SELECTIONCODE;
/* Number of the selected program: 0 none, -1 not yet determined. */
extern int ACTIV_APPNUM;
/* 1 when no program is selected. */
extern int ALL_PROGS;
/* 1 when the display is optimised for the program FILT[APP]. */
extern int BASE;
extern int APP;

/* Builds the table once (later calls return at once; without EXEC the next
   call tries again), then selects the running program's entry. */
void Prepare_Filter(void);
/* Number of the program the module serves (0 when none). */
int Wer_soll_ich_sein(void);
/* 1 when part position of group (0..9) is to be shown, else 0. */
int ShowPart(int group, int position);
/* By-parts flag of the selected program; 1 when none is selected. */
int ShowPartMethod(void);
/* The sheet "Darstellungsoptionen": all rules, or the display optimised for
   one program of the table. 1 when confirmed with OK (SELECTIONCODE,
   ACTIV_APPNUM and ALL_PROGS then follow the choice), else 0 with BASE and
   APP as they were. */
int Select_ProgFilter(void);

#ifdef __cplusplus
}
#endif

#endif
