// Folder search of the window library: files or sub-folders of a folder that
// match a wildcard pattern, letters compared without regard to case.
#include "velkwin.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// One matched name, whether it is a folder, and its size in bytes from stat.
struct Entry {
    std::string name;
    bool dir;
    long long size;
};

// The sorted result list, owned through rec->search from findFirst until DOSFindClose. next is the
// entry DOSFindNext fills.
struct Search {
    std::vector<Entry> entries;
    size_t next = 0;
};

bool matchFrom(const char *p, const char *n)
{
    for (; *p; ++p, ++n) {
        // A run of stars counts as one, and a final star matches the rest. Otherwise every suffix
        // of n is tried, the empty one last. For "a*c" against "abc", "c" fails on "bc" and
        // succeeds on "c".
        if (*p == '*') {
            while (p[1] == '*')
                ++p;
            if (!p[1])
                return true;
            for (const char *k = n; *k; ++k)
                if (matchFrom(p + 1, k))
                    return true;
            return matchFrom(p + 1, n + strlen(n));
        }
        if (!*n)
            return false;
        if (*p != '?' && tolower((unsigned char)*p) != tolower((unsigned char)*n))
            return false;
    }
    return !*n;
}

// Wildcards as the Windows folder search knows them: a final ".*" also
// matches names without a point ("*.*" is every name).
bool matches(const std::string &pattern, const std::string &name)
{
    // For "readme.*" against "README", the first match fails. Stripping ".*" leaves "readme",
    // which matches without regard to case.
    if (matchFrom(pattern.c_str(), name.c_str()))
        return true;
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos)
        return matchFrom(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str());
    return false;
}

void fill(DOS_FIND_DATA *rec, const Entry &e)
{
    // The name is cut to the size of name_buf, and rec->name always points at that buffer.
    snprintf(rec->name_buf, sizeof rec->name_buf, "%s", e.name.c_str());
    rec->name = rec->name_buf;
    rec->is_directory = e.dir ? 1 : 0;
    rec->size = e.size;
}

int findFirst(const char *pattern, DOS_FIND_DATA *rec, bool dirs)
{
    if (!rec)
        return -1;
    // rec is reset first, so DOSFindNext and DOSFindClose do nothing after a failed search.
    rec->search = nullptr;
    rec->name = rec->name_buf;
    rec->name_buf[0] = '\0';
    if (!pattern || !*pattern)
        return -1;
    std::string p(pattern);
    kvx_path_slashes(p.data());
    size_t slash = p.rfind('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    std::string part = slash == std::string::npos ? p : p.substr(slash + 1);
    if (part.empty())
        return -1;

    DIR *d = opendir(dir.c_str());
    if (!d)
        return -1;
    Search *s = new Search;
    while (struct dirent *de = readdir(d)) {
        std::string name = de->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (stat((dir + "/" + name).c_str(), &st) != 0)
            continue;
        bool isDir = S_ISDIR(st.st_mode);
        // stat follows links. Only folders or only regular files are kept, depending on dirs.
        if (isDir != dirs || (!isDir && !S_ISREG(st.st_mode)))
            continue;
        if (matches(part, name))
            s->entries.push_back({name, isDir, (long long)st.st_size});
    }
    closedir(d);
    // Sorted byte-wise by name, so the order does not depend on readdir.
    std::sort(s->entries.begin(), s->entries.end(),
              [](const Entry &a, const Entry &b) { return a.name < b.name; });
    if (s->entries.empty()) {
        delete s;
        return -1;
    }
    rec->search = s;
    fill(rec, s->entries[0]);
    s->next = 1;
    return 0;
}

} // namespace

extern "C" {

int DOSFindFirstFile(const char *pattern, DOS_FIND_DATA *rec)
{
    return findFirst(pattern, rec, false);
}

int DOSFindFirstDirectory(const char *pattern, DOS_FIND_DATA *rec)
{
    return findFirst(pattern, rec, true);
}

int DOSFindNext(DOS_FIND_DATA *rec)
{
    if (!rec || !rec->search)
        return -1;
    Search *s = static_cast<Search *>(rec->search);
    // After the last entry it returns -1, and the search stays allocated until DOSFindClose.
    if (s->next >= s->entries.size())
        return -1;
    fill(rec, s->entries[s->next++]);
    return 0;
}

void DOSFindClose(DOS_FIND_DATA *rec)
{
    if (!rec || !rec->search)
        return;
    delete static_cast<Search *>(rec->search);
    // Resetting the pointer makes a second close do nothing.
    rec->search = nullptr;
}

} // extern "C"
