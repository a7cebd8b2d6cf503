/* The selection sheet "Nationale Anwendungsdokumente": the list of national-
   annex sets from which the user picks the active one. */
#include "annex/nad_select.h"

#include <stdio.h>

#include "annex/nad_files.h"
#include "annex/nad_set.h"
#include "base/spool.h"

// The property sheets are not there yet: the sheet is left at once as with
// its cancel button, so the active set stays and is prepared again.
int NAD_Selection(void)
{
    Load_NADNames();
    if (IODUMP)
        printf("\nSELECT: Preparing %s ...\n", ACTIV_NADNAME ? ACTIV_NADNAME : "");
    return Prepare_Activ_NAD();
}

int Edit_EC2_NADs(void)
{
    return NAD_Selection();
}
