// Small helpers shared by the tests: scratch folders, whole-file reads and writes.
#pragma once
#include <string>

namespace testutil {

// A fresh folder under TMPDIR, removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
private:
    std::string path_;
};

// The bytes of a file as they are on disk ("" when it cannot be read).
std::string readBytes(const std::string &path);
// Writes the bytes as given, no line-end translation.
void writeBytes(const std::string &path, const std::string &bytes);
// Path of a fixture beside the tests: tests/<rel>.
std::string fixture(const std::string &rel);

// Sets an environment value for the lifetime of the object and restores the old one.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value); // value null: unset
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;
private:
    std::string name_, old_;
    bool had_;
};

} // namespace testutil
