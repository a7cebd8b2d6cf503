// olirun: shows (mode 0) or prints (mode 1) an OLI document from the command line.
#include "olirun.h"
#include "platform/velkwin.h"

#include <clocale>

int main(int argc, char **argv)
{
    // The console's character set, for the messages; numbers stay C.
    setlocale(LC_CTYPE, "");
    return olirun_main(argc, argv, Quick_OLI_View, Quick_OLI_Print);
}
