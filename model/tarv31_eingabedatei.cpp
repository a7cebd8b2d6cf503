// The position input file of the model. Until its reader and writer are in
// place a position counts as new and is not saved.
#include "model/tarv31_data.h"

int TARV31_DATA::write_data()
{
    return 1;
}

int TARV31_DATA::read_data()
{
    return 1;
}
