// Scratch folders for the national-annex set tests: DATA with the built-in
// set files and wind and snow tables of the build, DRAM and EXEC empty; the
// environment points at them while the object lives.
#pragma once
#include <filesystem>
#include <string>

#include "testutil.h"

namespace nadtest {

struct Folders {
    testutil::TempDir tmp;
    std::string data, dram, exec;
    testutil::ScopedEnv envData, envDram, envExec;

    explicit Folders(bool builtins = true)
        : data(mk(tmp.path() + "/data")), dram(mk(tmp.path() + "/dram")), exec(mk(tmp.path() + "/exec")),
          envData("DATA", data.c_str()), envDram("DRAM", dram.c_str()), envExec("EXEC", exec.c_str())
    {
        mk(data + "/NAD");
        const std::string from = std::string(WQLS_BUILD_DATA_DIR) + "/NAD/";
        for (const char *f : {"KALO-Tabs.def", "KALO-Tabs.val"})
            copy(from + f, data + "/NAD/" + f);
        if (builtins)
            for (const char *f : {"Standard.NAD", "Deutschland.NAD"})
                copy(from + f, data + "/NAD/" + f);
    }
    std::string user(int n) const { return dram + "/NADS/" + std::to_string(n) + ".NAD"; }

    static std::string mk(const std::string &dir)
    {
        std::filesystem::create_directories(dir);
        return dir;
    }
    static void copy(const std::string &a, const std::string &b)
    {
        testutil::writeBytes(b, testutil::readBytes(a));
    }
};

// A user set file as the set editor writes it: the set line, then the
// blocks of the recommended values (a set file holds every block).
inline std::string userSetText(int flag, const std::string &name, int nation = 0)
{
    const std::string standard = testutil::readBytes(std::string(WQLS_BUILD_DATA_DIR) + "/NAD/Standard.NAD");
    return "NAD/Version 1\r\n\r\n " + std::to_string(flag) + " \xAE" + name + "\xAF " + std::to_string(nation) +
           "\r\n\r\n\r\n" + standard.substr(standard.find("#EC0"));
}

} // namespace nadtest
