#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

struct ZipEntryInfo {
    // The whole stored name, whatever its length; it is outside input and may hold
    // "..", a leading "/" or even zero bytes, so callers check it before using it as a path.
    std::string name;
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;

    bool isDirectory() const { return !name.empty() && name.back() == '/'; }
};

// Reads a zip archive entry by entry. Every failure is a return value; nothing throws.
// One archive per object, used from one thread at a time.
class ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Closes what was open before; on success the first entry (if any) is current.
    bool open(const std::string& path);
    bool isOpen() const { return handle_ != nullptr; }
    void close();

    bool getEntryCount(uint64_t& count) const;

    bool goToFirstEntry();
    // False at the last entry as well as on a damaged directory: loop by the entry count
    // to tell the two apart.
    bool goToNextEntry();
    bool getCurrentEntryInfo(ZipEntryInfo& info) const;

    bool openCurrentEntry();
    // Bytes read (at most `size`), 0 at the end of the entry, negative on an error.
    int readCurrentEntry(void* buffer, size_t size);
    // False when no entry is open or when an entry read to its end fails its checksum.
    bool closeCurrentEntry();

private:
    void* handle_ = nullptr;
    bool entryOpen_ = false;
};

}  // namespace engine
