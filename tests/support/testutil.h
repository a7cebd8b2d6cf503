// Small helpers shared by the tests: scratch folders, whole-file reads and
// writes, streams over given bytes, environment values, the project name, a
// German numeric locale, capabilities given up.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// A scratch file holding the given bytes, open for binary reading at its
// start; closed and removed when the object dies.
struct BytesFile {
    explicit BytesFile(const std::string &bytes);
    ~BytesFile();
    BytesFile(const BytesFile &) = delete;
    BytesFile &operator=(const BytesFile &) = delete;
    TempDir dir;
    FILE *f = nullptr;
};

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

// Sets the project name for the lifetime of the object and restores the old one.
class ScopedProject {
public:
    explicit ScopedProject(const std::string &name);
    ~ScopedProject();
    ScopedProject(const ScopedProject &) = delete;
    ScopedProject &operator=(const ScopedProject &) = delete;
private:
    std::string old_;
};

// Switches LC_NUMERIC to a German locale for the lifetime of the object: an
// installed one, or else one compiled with localedef into a scratch folder
// that LOCPATH names meanwhile. The destructor sets LC_NUMERIC back to "C"
// (what the test main set) and LOCPATH back to its old value. A test asks
// active() and skips when no German locale can be had on this machine.
class GermanNumericLocale {
public:
    GermanNumericLocale();
    ~GermanNumericLocale();
    GermanNumericLocale(const GermanNumericLocale &) = delete;
    GermanNumericLocale &operator=(const GermanNumericLocale &) = delete;
    // The locale is set and numbers really come out with a decimal comma.
    bool active() const;
private:
    TempDir dir_;
    std::unique_ptr<ScopedEnv> locpath_;
    bool set_ = false;
};

// A file system on which no file can grow, for the lifetime of the object:
// every write to a regular file fails (EFBIG, as a full disk fails with
// ENOSPC), whatever the rights of the user running the tests; with a size,
// every write beyond that many bytes of a file. The size limit and the
// signal it would raise are restored afterwards. Children started meanwhile
// inherit the limit.
class FullDisk {
public:
    explicit FullDisk(long long size = 0);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// A character device at path with the numbers of /dev/null, for a file that
// a save must never replace: true when it stands there. Only root may make
// one; for anyone else a link to /dev/null stands in, which only root could
// replace. False (nothing made) for root without the right to make devices:
// a link to the system's /dev/null is never offered to root.
bool nullDevice(const std::string &path);

// A special file made in path's own place (no link): a FIFO, a character
// device with the numbers of /dev/null, or a Unix socket that nothing listens
// on any more. True when it stands there; only root may make a device, so
// elsewhere that kind gives false and nothing is made.
enum class Sonderdatei { Fifo, Geraet, Socket };
bool sonderdatei(const std::string &path, Sonderdatei art);
const char *sonderdatei_name(Sonderdatei art);
// Whether path is a special file of that kind (not followed through a link).
bool ist_sonderdatei(const std::string &path, Sonderdatei art);

// A FIFO at path for the lifetime of the object, in the place of a file that
// a reader must never wait for. Should a reader open it and wait for a
// writer, the FIFO is opened for writing after a few seconds, so that the
// reader sees an empty file and the test goes on; waited() then tells that a
// reader waited. The FIFO is removed at the end. With make false the FIFO
// is someone else's to make (a tool's answer), and only watched.
class Fifo {
public:
    explicit Fifo(const std::string &path, bool make = true);
    ~Fifo();
    Fifo(const Fifo &) = delete;
    Fifo &operator=(const Fifo &) = delete;
    bool waited() const;
private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// A FIFO at path that is read for the lifetime of the object, in the place
// of a file that a writer must never write into: a writer that opens it
// neither waits for a reader nor blocks on a full pipe, and bytes() tells
// how much reached it. The FIFO is removed at the end.
class FifoLeser {
public:
    explicit FifoLeser(const std::string &path);
    ~FifoLeser();
    FifoLeser(const FifoLeser &) = delete;
    FifoLeser &operator=(const FifoLeser &) = delete;
    long long bytes() const;
private:
    struct Lesen;
    std::unique_ptr<Lesen> lesen_;
};

// Takes the given capabilities (CAP_... of linux/capability.h) from this
// process in every set but the bounding one, as a root started without them
// lacks them; giving up needs no right. A test that must see a file's mode
// hold for root too calls it in a child. False where the sets cannot be read
// or written.
bool ohne_rechte(const std::vector<int> &rechte);

} // namespace testutil
