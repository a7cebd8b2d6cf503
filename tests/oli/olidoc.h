// A document in memory for the OLI writer tests, the reset of the writers'
// program-wide state between cases, and the fixture that does both.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/olitxt.h"
#include "oli/oliversion.h"

// The written bytes exactly as given: no line-end translation, so expected
// strings stay short.
class MemDoc {
public:
    MemDoc() { f_ = open_memstream(&buf_, &len_); }
    ~MemDoc()
    {
        if (f_)
            fclose(f_);
        free(buf_);
    }
    MemDoc(const MemDoc &) = delete;
    MemDoc &operator=(const MemDoc &) = delete;
    FILE *f() const { return f_; }
    std::string str()
    {
        fflush(f_);
        return std::string(buf_, len_);
    }
    // Everything written so far is dropped.
    void clear()
    {
        fflush(f_);
        fseek(f_, 0, SEEK_SET);
        fflush(f_);
        len_ = 0;
    }

private:
    char *buf_ = nullptr;
    size_t len_ = 0;
    FILE *f_ = nullptr;
};

// Program-wide state of the text writers back to the start of a run.
inline void ResetOliWriters()
{
    OLI_PRINTF_TEXT_STATE = 0;
    OLITXTZEILE_FONT = 7;
    OLIWRT_TEXT = 1;
    OLIWRT_TEXT_SMALL = 1;
    VALUE_SPACE_OPTIMIERUNG = 0;
    OliSetKVXVersion(338);
    OLI_BREITE_CM = 17.0;
    LINKERRAND = 0.0f;
    RECHTERRAND = 0.0f;
    OliClrAllYpos();
}

// Fixture of the writer tests: the writers start and end each case reset,
// and the case writes into a document in memory.
class OliWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ResetOliWriters(); }
    void TearDown() override { ResetOliWriters(); }
    MemDoc doc;
};

// The record line(s) that layout calls write, as the graphics library
// formats them, so expectations do not restate its number format.
inline std::string Rec(const std::function<void(FILE *)> &calls)
{
    MemDoc d;
    calls(d.f());
    return d.str();
}
