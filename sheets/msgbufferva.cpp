// The view-area display of a message buffer (MsgBufferVA_...): the lines on
// a scrollable sheet with an optional check button below them.
#include "msgbuffer.h"

extern "C" {

int MsgBufferVA_Display(int, int, const char *, int *)
{
    return 0;
}

} // extern "C"
