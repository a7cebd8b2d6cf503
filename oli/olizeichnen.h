/* Everything a caller needs to draw into the calculation document: graphic
 * block and drawing state, plan file, colours, texts, lines and polygons,
 * rectangles, circles, dimension chains, structural symbols, arrows and
 * loads, value curves and diagrams, screws, weld seams and labels. */
#ifndef OLIZEICHNEN_H
#define OLIZEICHNEN_H

#include "oli/olibewehrung.h"
#include "oli/olidiagramm.h"
#include "oli/olifahne.h"
#include "oli/olifarbe.h"
#include "oli/oligrenzlinie.h"
#include "oli/olikreis.h"
#include "oli/olilast.h"
#include "oli/olilasttrapez.h"
#include "oli/olilinie.h"
#include "oli/olimasskette.h"
#include "oli/olipfeil.h"
#include "oli/olipfeillinie.h"
#include "oli/oliplan.h"
#include "oli/oliplot.h"
#include "oli/oliquerschnitt.h"
#include "oli/olirechteck.h"
#include "oli/olischraube.h"
#include "oli/olischweissnaht.h"
#include "oli/olisymbol.h"
#include "oli/olizeichentext.h"

#endif
