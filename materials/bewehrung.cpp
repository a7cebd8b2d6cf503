/* Reinforcing-bar diameters in metres, by diameter index. */
#include "bewehrung.h"

const double DSTABSTAHL[N_DSTABSTAHL] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                         0.020, 0.025, 0.028, 0.032, 0.018, 0.022};
