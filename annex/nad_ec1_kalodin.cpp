// Wind and snow tables of the former German load standards for the active set.
#include "nad_ec1.h"
#include "annex/nad_set.h"

int Load_KALODIN_Special(void)
{
    return Read_NAD_EC1_Params(0, "DIN 1055-(4+5)", Inquire_ActivNadEC1Params());
}
