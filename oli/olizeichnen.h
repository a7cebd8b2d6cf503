/* Everything a caller needs to draw into the calculation document: graphic
 * block and drawing state, plan file, colours, texts, lines and polygons,
 * rectangles, circles, dimension chains and structural symbols. */
#ifndef OLIZEICHNEN_H
#define OLIZEICHNEN_H

#include "oli/olifarbe.h"
#include "oli/olikreis.h"
#include "oli/olilinie.h"
#include "oli/olimasskette.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"
#include "oli/olirechteck.h"
#include "oli/olisymbol.h"
#include "oli/olizeichentext.h"

#endif
