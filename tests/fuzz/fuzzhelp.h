// Shared helpers of the fuzz targets: the scratch folder for the files that a
// reader opens, an input handed to a reader as such a file, and the checks
// that every number a reader has stored in a block is finite.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/nad_set.h"
#include "materials/vmlib.h"

// Called once before the first input, by the fuzzing engine and by the replay
// driver alike: C numeric locale, no tracing, the scratch folder.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace fuzz {

// The scratch folder of this process: made on first use, removed at exit.
const std::string &scratch();
// Writes the input as the file scratch()/name (its folders made) and
// returns the path.
std::string put(const std::string &name, const uint8_t *data, size_t size);
// The same file opened the way the program opens its text files (CR LF on
// disk, LF in the program); null when it cannot be opened.
FILE *open(const std::string &name, const uint8_t *data, size_t size);

// Runs a writer on a stream in memory and drops what it wrote: the writers
// get what the readers made of hostile input.
template <class Write> void written(Write write)
{
    char *text = nullptr;
    size_t len = 0;
    FILE *out = open_memstream(&text, &len);
    if (!out)
        return;
    write(out);
    std::fclose(out);
    std::free(text);
}

// One block reader on an input: the block read as a set file holds it and,
// with layouts 2, again as the former definitions file holds it
// (in_set_file 0); each time its numbers checked, compared with the defaults
// and written back. read(file, block, in_set_file).
template <class Block, class Defaults, class Read, class Compare, class Write>
void block(const uint8_t *data, size_t size, int layouts, Defaults defaults, Read read, Compare compare,
           Write write);

// A number that is not finite stops the run (abort, so the engine keeps the
// input and the replay test fails), naming the block and the place.
void finite(const char *what, const double *v, size_t n);

// Every double of a block.
void finite(const EC0_PARAMS &b);
void finite(const EC2_PARAMS &b);
void finite(const EC3_PARAMS &b);
void finite(const EC5_PARAMS &b);
void finite(const EC6_PARAMS &b);
void finite(const EC9_PARAMS &b);
// The values of every table that has them.
void finite(const EC1_TABS &b);
// The blocks that a set file carries.
void finite(const NAD_SET &s);
// Every row of a fastener table.
void finite(const char *what, const VERBINDUNGSMITTEL_LIB &lib);
void finite(const char *what, const SCHEIBENDUEBEL_LIB &lib);

template <class Block, class Defaults, class Read, class Compare, class Write>
void block(const uint8_t *data, size_t size, int layouts, Defaults defaults, Read read, Compare compare,
           Write write)
{
    FILE *f = open("block.txt", data, size);
    if (!f)
        return;
    for (int in_set_file = 1; in_set_file > 1 - layouts; in_set_file--) {
        Block b, d;
        defaults(&b);
        defaults(&d);
        rewind(f);
        read(f, &b, in_set_file);
        finite(b);
        compare(&b, &d);
        written([&](FILE *out) { write(out, &b); });
    }
    std::fclose(f);
}

} // namespace fuzz
