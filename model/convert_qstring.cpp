// Texts between the code page 850 of the calculation code and Qt's strings.
#include "model/convert_qstring.h"

#include <QByteArray>
#include <QTextCodec>
#include <cstdlib>
#include <cstring>

QString convert_char_2_QString(const char *text)
{
    if (!text)
        return QString();
    // Reads up to the first NUL but never more than 254 bytes, so a buffer without a terminator is
    // not read beyond that.
    QByteArray b(text, (int)strnlen(text, 254));
    for (char &c : b) {
        // Only these seven letters are remapped; every other byte is kept and read as Latin-1.
        switch ((unsigned char)c) {
        case 0x81: c = (char)0xFC; break;  // ü
        case 0x84: c = (char)0xE4; break;  // ä
        case 0x8E: c = (char)0xC4; break;  // Ä
        case 0x94: c = (char)0xF6; break;  // ö
        case 0x99: c = (char)0xD6; break;  // Ö
        case 0x9A: c = (char)0xDC; break;  // Ü
        case 0xE1: c = (char)0xDF; break;  // ß
        default: break;
        }
    }
    return QString::fromLatin1(b);
}

char *convert_QString_2_char(const QString &s)
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    const QByteArray b = codec ? codec->fromUnicode(s) : s.toLatin1();
    // One extra byte for the terminator; the caller owns the buffer, and null is returned when
    // allocation fails.
    char *out = (char *)malloc((size_t)b.size() + 1);
    if (!out)
        return nullptr;
    memcpy(out, b.constData(), (size_t)b.size());
    out[b.size()] = '\0';
    return out;
}

QString convert_QString_2_QString(const QString &s)
{
    char *c = convert_QString_2_char(s);
    // A null c from a failed allocation yields an empty string, and free(nullptr) does nothing.
    const QString r = convert_char_2_QString(c);
    free(c);
    return r;
}
