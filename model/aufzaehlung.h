// Lists in running German text, as the take-over's questions and notes
// write walls and load cases.
#ifndef MODEL_AUFZAEHLUNG_H
#define MODEL_AUFZAEHLUNG_H

#include <QString>
#include <QStringList>

// "a", "a und b", "a, b und c"; nothing for none.
QString Aufzaehlung_Liste(const QStringList &teile);

// One kind of what a take-over does to k walls or load cases: "; davon
// <verb with k>: <was>", without was "; davon <verb with k>"; nothing for
// k = 0. einzahl and mehrzahl are UTF-8 texts with %1 for k.
QString Aufzaehlung_Davon(int k, const char *einzahl, const char *mehrzahl, const QString &was = QString());

#endif
