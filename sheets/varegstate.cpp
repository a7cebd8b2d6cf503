// State of the register sheet editors shared by both of them and their
// callbacks: the nesting level.
#include "varegister.h"

int NPS = 0;
