// Texts between the code page 850 of the calculation code and Qt's strings.
#ifndef MODEL_CONVERT_QSTRING_H
#define MODEL_CONVERT_QSTRING_H

#include <QString>

// At most 254 characters of the text; the German letters of code page 850
// become their Latin-1 codes, every other byte stays, read as Latin-1.
QString convert_char_2_QString(const char *text);
// A new text in the system's 8-bit code page (Windows-1252); free() it.
char *convert_QString_2_char(const QString &s);
// The two above in sequence.
QString convert_QString_2_QString(const QString &s);

#endif
