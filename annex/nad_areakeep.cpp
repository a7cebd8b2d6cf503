/* The copies that let a break of a parameter edit put a block back as it
   was: each builder asks for one at every build, and only the first of an
   edit is taken, before anything could change. The hosts write the fields
   back on OK and on break alike, so the copy is held here, not by them. */
#include "annex/nad_area.h"

#include <string.h>

#include <vector>

namespace {

struct Copy {
    const char *block;
    size_t size;
    std::vector<char> bytes;
};

std::vector<Copy> g_copies;

bool inside(const Copy &c, const char *block, size_t size)
{
    return c.block >= block && c.block + c.size <= block + size;
}

// Drops the copies of the block and of its parts.
void drop(const char *block, size_t size)
{
    for (size_t i = 0; i < g_copies.size();) {
        if (inside(g_copies[i], block, size)) {
            g_copies.erase(g_copies.begin() + (long)i);
        } else {
            ++i;
        }
    }
}

} // namespace

void NAD_Keep_Block(const void *block, size_t size)
{
    if (!block || size == 0)
        return;
    for (const Copy &c : g_copies)
        if (c.block == (const char *)block && c.size == size)
            return;
    const char *b = (const char *)block;
    g_copies.push_back({b, size, std::vector<char>(b, b + size)});
}

int NAD_Keep_Break(void *block, size_t size)
{
    if (!block || size == 0)
        return 0;
    int restored = 0;
    for (const Copy &c : g_copies)
        if (c.block == (const char *)block && c.size == size) {
            memcpy(block, c.bytes.data(), size);
            restored = 1;
            break;
        }
    // A builder of a part (the two of the steel block) keeps the part on its
    // own; what it held is put back as well when the whole has no copy.
    if (!restored)
        for (const Copy &c : g_copies)
            if (inside(c, (const char *)block, size)) {
                memcpy((void *)c.block, c.bytes.data(), c.size);
                restored = 1;
            }
    drop((const char *)block, size);
    return restored;
}

void NAD_Keep_Accept(const void *block, size_t size)
{
    if (block && size > 0)
        drop((const char *)block, size);
}
