// Helpers of the national-annex block tests: a block written into a memory
// text and a text read back through a temporary stream.
#pragma once
#include <cstdio>
#include <string>

namespace nadtext {

// Runs a writer on a temporary stream and returns what it wrote.
template <class F> std::string written(F write)
{
    FILE *f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::string out;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out += char(c);
    std::fclose(f);
    return out;
}

// A temporary stream holding the text, positioned at its start.
inline FILE *stream(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// The first n lines of a text.
inline std::string firstLines(const std::string &text, int n)
{
    size_t pos = 0;
    for (int i = 0; i < n && pos != std::string::npos; i++) {
        pos = text.find('\n', pos);
        if (pos != std::string::npos)
            pos++;
    }
    return text.substr(0, pos);
}

} // namespace nadtext
