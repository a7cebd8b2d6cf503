// Fuzz target of the position title: the first line of the title file
// "%s_%02d.txt" after the program's title head. The title must end within
// its field, hold no line end and keep the head; the file is read no further
// than its first line.
#include "fuzzhelp.h"

#include <cstring>
#include <unistd.h>

#include "start/start.h"
#include "model/posdateien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The title file is named relative to the working folder, as the
    // environment starts the program in the project's folder.
    static const int im_ordner = chdir(fuzz::scratch().c_str());
    if (im_ordner != 0)
        std::abort();
    std::strcpy(PROJECT, "TITEL");
    ProgramModus.pos_nr = 1;
    fuzz::put("TITEL_01.txt", data, size);
    Start_Titel();
    const char *ende = static_cast<const char *>(std::memchr(fname, '\0', sizeof fname));
    if (!ende) {
        std::fprintf(stderr, "title not ended within its field\n");
        std::abort();
    }
    static const char KOPF[] = "7K-WQLS, Position ";
    if (std::strncmp(fname, KOPF, sizeof KOPF - 1) != 0 || std::strpbrk(fname, "\r\n") != nullptr ||
        ende - fname > (long)(sizeof KOPF - 1 + 81)) {
        std::fprintf(stderr, "title \"%s\" is not the head and one line of at most 81 characters\n", fname);
        std::abort();
    }
    return 0;
}
