// The global record of the data handed over by the wall and load program.
#include "model/mive_data.h"

MIVE_DATA HDATA;

MIVE_DATA::MIVE_DATA(QObject *parent) : QObject(parent) {}
