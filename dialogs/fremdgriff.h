// The keyboard that another program (the window manager, as the user drags a
// window's frame) holds for a while takes no focus from the program's window:
// the field being typed in stays as typed, the focus where it was.
#ifndef FREMDGRIFF_H
#define FREMDGRIFF_H

// From the first call on, for the whole application (once; again, nothing).
// Only on X: elsewhere a grab never reaches the program as a focus change.
void Fremdgriff_Uebergehen();

#endif
