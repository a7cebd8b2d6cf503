// Fixture of the environment-tool tests: an EXEC folder holding stand-ins of
// the tools (small shell scripts that record their arguments and TEMP, and
// copy a prepared answer into the TEMP they were given), a TEMP folder, no
// presenter and message answers taken from a script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>

#include "platform/velkdraw.h"
#include "platform/velkinput.h"
#include "platform/velksheet.h"
#include "platform/velkwin.h"
#include "testutil.h"

namespace tools {

struct ToolTest : ::testing::Test {
    testutil::TempDir exec, temp;
    std::unique_ptr<testutil::ScopedEnv> execEnv, tempEnv;
    int presenter = 0;

    void SetUp() override
    {
        execEnv.reset(new testutil::ScopedEnv("EXEC", exec.path().c_str()));
        tempEnv.reset(new testutil::ScopedEnv("TEMP", temp.path().c_str()));
        presenter = KVXSheetPresenter(0);
        KVXMessageScriptClear();
        KVXDrawClear();
    }

    void TearDown() override
    {
        KVXMessageScriptClear();
        KVXSheetPresenter(presenter);
        setMouseCursor(0);
    }

    // A tool stand-in EXEC/<name>: records its arguments (one per line) in
    // <name>.args and its TEMP in <name>.temp, counts its runs in
    // <name>.runs, copies <name>.answer to $TEMP/<answer> when there is one,
    // then runs the extra shell lines.
    void tool(const std::string &name, const std::string &answer, const std::string &extra = "")
    {
        std::string base = exec.file(name);
        std::string script = "#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > '" + base + ".args'\n"
                             "printf '%s' \"$TEMP\" > '" + base + ".temp'\n"
                             "echo run >> '" + base + ".runs'\n";
        if (!answer.empty())
            script += "[ -f '" + base + ".answer' ] && cp '" + base + ".answer' \"$TEMP/" + answer + "\"\n";
        script += extra;
        testutil::writeBytes(base, script);
        chmod(base.c_str(), 0755);
    }

    void answer(const std::string &name, const std::string &bytes)
    {
        testutil::writeBytes(exec.file(name + ".answer"), bytes);
    }

    std::string args(const std::string &name) { return testutil::readBytes(exec.file(name + ".args")); }
    std::string toolTemp(const std::string &name) { return testutil::readBytes(exec.file(name + ".temp")); }
    int runs(const std::string &name)
    {
        std::string r = testutil::readBytes(exec.file(name + ".runs"));
        int n = 0;
        for (char c : r)
            n += c == '\n';
        return n;
    }
};

} // namespace tools
