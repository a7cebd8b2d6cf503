// German defaults of the concrete block: the EC2 block of the built-in set
// "Deutschland", loaded once from its set file.
#include "nad_ec2.h"
#include "annex/nad_files.h"
#include "annex/nad_set.h"

#include <string.h>

EC2_PARAMS *Set_GermanDefault_NAD_EC2_Params(EC2_PARAMS *block)
{
    static NAD_SET deutschland;
    static int geladen = 0;
    if (!block)
        return 0;
    if (!geladen) {
        Set_Default_NAD_EC2_Params(block);
        memset(&deutschland, 0, sizeof deutschland);
        Set_Default_NAD_EC2_Params(&deutschland.EC2);
        char datei[] = NAD_FILE_DEUTSCHLAND;
        if (!Load_NAD(0, datei, &deutschland)) {
            // Without the set file the German block is the recommended one
            // under the German flag, not a record of zeros.
            Set_NationFlag_EC2(&deutschland.EC2, 1);
            Check_NAD_EC2_Params(&deutschland.EC2, 0);
        }
        geladen = 1;
    }
    Copy_NAD_EC2_Params(block, &deutschland.EC2);
    return block;
}
