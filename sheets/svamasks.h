/* The fixed one-bit pictures of the view areas (13 pixels wide, one 16-bit
 * word per row, the leftmost pixel in the highest bit): on/off and
 * alternative buttons, the list arrows and the marker of an open list. */
#ifndef SVAMASKS_H
#define SVAMASKS_H

static const unsigned short MASK_LBUT_OFF[13] = {0xfff8, 0xfff8, 0xc018, 0xc018, 0xc018, 0xc018, 0xc018,
                                                 0xc018, 0xc018, 0xc018, 0xc018, 0xfff8, 0xfff8};
static const unsigned short MASK_LBUT_ON[13] = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8, 0xdb98,
                                                0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8, 0xfff8};
static const unsigned short MASK_ABUT_OFF[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc030, 0xc030,
                                                 0xc030, 0xc030, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
static const unsigned short MASK_ABUT_ON[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc630, 0xcf30,
                                                0xcf30, 0xc630, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
static const unsigned short MASK_LIST_ARROW[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8008, 0xbfe8, 0x9fc8,
                                                   0x8f88, 0x8708, 0x8208, 0x8008, 0x8008, 0xfff8};
static const unsigned short MASK_LIST_UP[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8f88,
                                                0x9fc8, 0xbfe8, 0x8008, 0x8008, 0x8008, 0xfff8};
/* Ten rows of picture; the rows up to twelve are empty, because the marker
 * is drawn into boxes 11 and 12 rows high and must not read past its
 * rows. */
static const unsigned short MASK_LIST_MARK[12] = {0x0000, 0x1f00, 0x3f80, 0x7fc0, 0x7fc0, 0x7fc0,
                                                  0x7fc0, 0x7fc0, 0x3f80, 0x1f00, 0x0000, 0x0000};

#endif
