/* The selection sheet "Nationale Anwendungsdokumente" for choosing the
   active national-annex set. */
#ifndef NAD_SELECT_H
#define NAD_SELECT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows the list of sets and lets the user pick the active one; on leaving
   prepares the active set and returns the result of Prepare_Activ_NAD.
   Until the property sheets exist it leaves the choice as it is. */
int NAD_Selection(void);
/* The same as NAD_Selection. */
int Edit_EC2_NADs(void);

#ifdef __cplusplus
}
#endif

#endif
