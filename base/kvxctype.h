/* Character classes of the library's byte texts: ASCII only, the byte taken
 * as unsigned, so a symbol byte of the fonts (0xA0, 0xFF ...) is never white
 * space and the locale never changes the result. */
#ifndef KVXCTYPE_H
#define KVXCTYPE_H

/* The C library's white space of the "C" locale: blank, tab, line feed,
 * vertical tab, form feed and carriage return. */
static inline int kvx_isspace(int c)
{
    unsigned char u = (unsigned char)c;
    return u == ' ' || (u >= '\t' && u <= '\r');
}

static inline int kvx_isdigit(int c)
{
    unsigned char u = (unsigned char)c;
    return u >= '0' && u <= '9';
}

static inline int kvx_tolower(int c)
{
    unsigned char u = (unsigned char)c;
    return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
}

#endif
