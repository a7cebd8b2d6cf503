// Shared by the OLI writer tests: the reset of the writers' program-wide
// state between cases, the fixture that writes into a document in memory,
// and the record lines of layout calls.
#pragma once
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>

#include "memfile.h"

#include "oli/olipara.h"
#include "oli/olipos.h"
#include "oli/olitxt.h"
#include "oli/oliversion.h"
#include "platform/velkwin.h"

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
    MemFile doc;
};

// The record line(s) that layout calls write, as the graphics library
// formats them, so expectations do not restate its number format.
inline std::string Rec(const std::function<void(FILE *)> &calls)
{
    MemFile d;
    calls(d.f());
    return d.text();
}

// Hands the writers a stdio table whose fprintf counts the calls that reach
// it, for the lifetime of the object; the table held before comes back.
class CountingStdioTable {
public:
    CountingStdioTable()
    {
        table_.count = 18;
        table_.fprintf = &Fprintf;
        old_ = KVX_STDIO_FCT;
        KVX_STDIO_FCT = &table_;
        calls() = 0;
    }
    ~CountingStdioTable() { KVX_STDIO_FCT = old_; }
    CountingStdioTable(const CountingStdioTable &) = delete;
    CountingStdioTable &operator=(const CountingStdioTable &) = delete;
    static int &calls()
    {
        static int n = 0;
        return n;
    }
private:
    static int Fprintf(FILE *f, const char *format, ...)
    {
        calls()++;
        va_list ap;
        va_start(ap, format);
        int r = vfprintf(f, format, ap);
        va_end(ap);
        return r;
    }
    KVX_STDIO_FCT_TABLE table_{};
    const KVX_STDIO_FCT_TABLE *old_ = nullptr;
};
