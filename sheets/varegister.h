/* Register sheet editors: modal property sheets with one or more registers
 * (tabs), each a scrollable view area filled by a caller's callback, a
 * table handle and callbacks that check the values; the values of the view
 * areas' fields are taken over when the sheet ends. Sheets nest up to 16
 * levels deep (a callback may open the next). */
#ifndef VAREGISTER_H
#define VAREGISTER_H

#ifdef __cplusplus
extern "C" {
#endif

#define VA_PS_MAX_LEVELS 16

/* The number of open register sheets. */
extern int NPS;

#ifdef __cplusplus
}
#endif

#endif
