#pragma once

#include <string>
#include <vector>

// Zip archives for update tests, written with minizip in the order the entries are
// added. Names are taken as given, so hostile ones ("../x", "/abs") can be built;
// names holding a zero byte are made with `withBytesReplaced` afterwards.
class UpdateArchive {
public:
    // `stored` keeps the bytes uncompressed, so they can be found (and damaged) in the archive.
    UpdateArchive& file(const std::string& name, const std::string& bytes, bool stored = false);
    UpdateArchive& folder(const std::string& name);
    // An entry marked, as a Unix zip tool marks it, as a symbolic link to `target`.
    UpdateArchive& link(const std::string& name, const std::string& target);

    // The archive's bytes; empty when minizip failed.
    std::string bytes() const;

    // Every occurrence of `from` replaced by `to` (of the same length).
    static std::string withBytesReplaced(std::string archive, const std::string& from, const std::string& to);

private:
    struct Entry {
        std::string name;
        std::string bytes;
        bool stored;
        bool link;
    };
    std::vector<Entry> mEntries;
};
