// Counted and tagged allocation: counting, spare bytes, 2-D tables, and the
// stop with its message when memory runs out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <unistd.h>

#include "base/kvxalloc.h"
#include "sheets/msg.h"

// Under the address sanitizer a request far too large stops the program at
// once; the out-of-memory tests need the allocator to return null, as the C
// library does, so that our own stop is what they see.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

// Every test starts from no spare bytes and restores the counter it found.
class KvxAlloc : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldCount = NALLOC;
        iAddReallocMem(0);
    }
    void TearDown() override
    {
        iAddReallocMem(0);
        NALLOC = oldCount;
    }
    int oldCount = 0;
};

bool allZero(const void *p, size_t n)
{
    const unsigned char *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i])
            return false;
    return true;
}

} // namespace

TEST_F(KvxAlloc, NewZeroedBlockCountsAndFreeBringsCountBack)
{
    int before = iAllocCountGet();
    char *p = static_cast<char *>(iRealloc_(nullptr, 10, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(allZero(p, 10));
    EXPECT_EQ(iAllocCountGet(), before + 1);

    // Growing keeps the first bytes and counts nothing.
    memcpy(p, "0123456789", 10);
    p = static_cast<char *>(iRealloc_(p, 20, 0));
    EXPECT_EQ(memcmp(p, "0123456789", 10), 0);
    EXPECT_EQ(iAllocCountGet(), before + 1);

    // zero clears the whole block, not only a grown part.
    p = static_cast<char *>(iRealloc_(p, 30, 1));
    EXPECT_TRUE(allZero(p, 30));

    iFreeN_(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(iAllocCountGet(), before);
    iFreeN_(&p); // a null variable: nothing happens
    EXPECT_EQ(iAllocCountGet(), before);
}

TEST_F(KvxAlloc, SizeZeroGivesNullAndKeepsOldBlock)
{
    int before = NALLOC;
    EXPECT_EQ(iRealloc_(nullptr, 0, 0), nullptr);
    EXPECT_EQ(iCalloc_(0), nullptr);
    EXPECT_EQ(NALLOC, before);

    char *p = static_cast<char *>(iRealloc_(nullptr, 4, 0));
    memcpy(p, "abc", 4);
    EXPECT_EQ(iRealloc_(p, 0, 0), nullptr);
    EXPECT_STREQ(p, "abc"); // still alive and unchanged
    iFreeN_(&p);
    EXPECT_EQ(NALLOC, before);
}

TEST_F(KvxAlloc, SpareBytesAreAddedToEveryCountedRequest)
{
    EXPECT_EQ(iAddReallocMem(-5), 0);
    EXPECT_EQ(REALLOCCHECKMEMADD, 0);
    EXPECT_EQ(iAddReallocMem(16), 16);
    // With spare bytes a request of 0 bytes still gets a block of 16, all cleared.
    unsigned char *p = static_cast<unsigned char *>(iRealloc_(nullptr, 0, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(allZero(p, 16));
    unsigned char *q = static_cast<unsigned char *>(iCalloc_(4));
    EXPECT_TRUE(allZero(q, 20));
    iFreeN_(&p);
    iFreeN_(&q);
}

TEST_F(KvxAlloc, TwoDimensionalTableIsOneBlockWithRowPointers)
{
    int before = NALLOC;
    double **t = iRealloc2D(nullptr, 3, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(NALLOC, before + 1);
    // Row pointers first, then the data: row i starts 2 i doubles after the table.
    double *data = reinterpret_cast<double *>(reinterpret_cast<char *>(t) + 3 * sizeof(double *));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t[i], data + 2 * i);
    t[2][1] = 7.5;

    // Growing keeps the data at its byte position and rewrites the row pointers.
    t = iRealloc2D(t, 4, 2);
    EXPECT_EQ(NALLOC, before + 1);
    double *data4 = reinterpret_cast<double *>(reinterpret_cast<char *>(t) + 4 * sizeof(double *));
    EXPECT_EQ(t[3], data4 + 6);

    void *untyped = t; // callers may hold the table as a plain pointer
    EXPECT_EQ(iRealloc2D(untyped, 0, 5), nullptr);
    EXPECT_EQ(iRealloc2D(t, 5, -1), nullptr);
    iFreeN_(&t);
    EXPECT_EQ(NALLOC, before);
}

TEST_F(KvxAlloc, StrdupAndCopyDouble)
{
    int before = NALLOC;
    char *s = iStrdup("Wand");
    EXPECT_STREQ(s, "Wand");
    EXPECT_EQ(iStrdup(nullptr), nullptr);
    EXPECT_EQ(NALLOC, before + 1);
    iFreeN_(&s);

    double *v = nullptr;
    const double vals[3] = {1.0, 2.5, -3.0};
    iReallocCopyDouble(3, &v, vals);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(NALLOC, before + 1);
    EXPECT_DOUBLE_EQ(v[1], 2.5);
    iReallocCopyDouble(2, &v, v); // its own values stay in place
    EXPECT_DOUBLE_EQ(v[0], 1.0);
    EXPECT_DOUBLE_EQ(v[1], 2.5);
    EXPECT_EQ(NALLOC, before + 1);
    // n 0 without spare bytes: the old block is released, not lost.
    iReallocCopyDouble(0, &v, vals);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(NALLOC, before);
}

TEST_F(KvxAlloc, TaggedLayerGoesStraightToTheHeap)
{
    int before = NALLOC;
    char *p = static_cast<char *>(KVXMalloc(8));
    p = static_cast<char *>(KVXRealloc(p, 16));
    char *z = static_cast<char *>(KVXCalloc(4, 4));
    EXPECT_TRUE(allZero(z, 16));
    char *d = KVXStrdup("x");
    EXPECT_STREQ(d, "x");
    // The same calls with the caller's file, line and tag in front.
    p = static_cast<char *>(KVXRealloc(__FILE__, __LINE__, "null", p, 32));
    char *e = KVXStrdup(__FILE__, __LINE__, "null", "Stahl");
    EXPECT_STREQ(e, "Stahl");
    void *m = KVXMalloc(__FILE__, __LINE__, "null", 4);
    void *c = KVXCalloc(__FILE__, __LINE__, "null", 2, 2);
    KVXFree(__FILE__, __LINE__, "null", e);
    KVXFree(__FILE__, __LINE__, "null", m);
    KVXFree(__FILE__, __LINE__, "null", c);
    KVXFree(p);
    KVXFree(z);
    KVXFree(d);
    EXPECT_EQ(NALLOC, before); // not counted
    EXPECT_EQ(_KVXCheckAlloc(), 1);
    EXPECT_EQ(KVXAllocFlags(), 0);
    IfNULLErrExit(&before); // a pointer: returns
}

using KvxAllocDeathTest = KvxAlloc;

TEST_F(KvxAllocDeathTest, OutOfMemoryStopsWithMessageAndExitCodeZero)
{
    // The message goes to the console (mode 1); stdout is sent to stderr so
    // that the death test sees it.
    auto huge = [] {
        dup2(2, 1);
        MsgModeSet(1);
        iRealloc_(nullptr, SIZE_MAX / 2, 0);
    };
    EXPECT_EXIT(huge(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    EXPECT_EXIT((dup2(2, 1), MsgModeSet(1), iRealloc2D(nullptr, 1 << 30, 1 << 30)),
                ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    EXPECT_EXIT((dup2(2, 1), MsgModeSet(1), IfNULLErrExit(nullptr)), ::testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
}

TEST_F(KvxAllocDeathTest, OutOfMemoryInSheetModeIsSeenWithoutADisplay)
{
    // Mode 0 shows the message sheet; without a display it reaches stderr.
    EXPECT_EXIT((MsgModeSet(0), iCalloc_(SIZE_MAX / 2)), ::testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
}

TEST_F(KvxAllocDeathTest, SpareBytesOverflowCountsAsNoMemory)
{
    EXPECT_EXIT((dup2(2, 1), MsgModeSet(1), iAddReallocMem(64), iCalloc_(SIZE_MAX - 8)),
                ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}
