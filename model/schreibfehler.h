// Why a file could not be written, as the user reads it: the system's error
// number turned into a short German text.
#ifndef MODEL_SCHREIBFEHLER_H
#define MODEL_SCHREIBFEHLER_H

#include <QString>

// The reason of errno value fehler ("kein Platz mehr auf dem Datenträger",
// ...); an unknown number is named with the system's own text.
QString Schreibfehler_Grund(int fehler);

#endif
