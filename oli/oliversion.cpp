/* Format version of the OLI writer (the writer's own version is 338). */
#include "oliversion.h"

static int OLI_KVX_VERSION = 338;

int OliGetKVXVersion(void)
{
    return OLI_KVX_VERSION;
}

void OliSetKVXVersion(int v)
{
    OLI_KVX_VERSION = v;
}
