// Entry of wqls: framework glue first, then the command line of the environment.
#include <cstdio>

#include "base/kvxinit.h"

int main(int argc, char **argv)
{
    KVXInitQT();
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    return 1;
}
