// Lists in running German text, as the take-over's questions and notes
// write walls and load cases.
#include "model/aufzaehlung.h"

QString Aufzaehlung_Liste(const QStringList &teile)
{
    if (teile.size() < 2)
        return teile.join(QString());
    return QStringList(teile.mid(0, teile.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           teile.last();
}

QString Aufzaehlung_Davon(int k, const char *einzahl, const char *mehrzahl, const QString &was)
{
    if (k == 0)
        return QString();
    const QString verb = QString::fromUtf8(k == 1 ? einzahl : mehrzahl).arg(k);
    return QStringLiteral("; davon ") + verb + (was.isEmpty() ? QString() : QStringLiteral(": ") + was);
}
