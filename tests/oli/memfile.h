// A stream in memory for the OLI writer and drawing tests: the written bytes
// exactly as given (no line-end translation, so expected strings stay short),
// readable at any time.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

class MemFile {
public:
    MemFile() { f_ = open_memstream(&buf_, &len_); }
    ~MemFile() { close(); free(buf_); }
    MemFile(const MemFile &) = delete;
    MemFile &operator=(const MemFile &) = delete;
    FILE *f() const { return f_; }
    std::string text()
    {
        if (f_)
            fflush(f_);
        return std::string(buf_ ? buf_ : "", len_);
    }
    // Everything written so far is dropped.
    void clear()
    {
        fflush(f_);
        fseek(f_, 0, SEEK_SET);
        fflush(f_);
        len_ = 0;
    }
    // The file is closed by someone else (the plan file's end).
    void released() { f_ = nullptr; }
    void close()
    {
        if (f_)
            fclose(f_);
        f_ = nullptr;
    }
private:
    char *buf_ = nullptr;
    size_t len_ = 0;
    FILE *f_ = nullptr;
};
