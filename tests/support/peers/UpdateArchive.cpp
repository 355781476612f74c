/*
 * Collects entries in memory and has minizip write them to a temporary file, whose bytes are read
 * back and returned. The adding methods return the object, so calls can be chained, and bytes()
 * leaves the entries as they are, so it can be called again.
 */
#include "support/peers/UpdateArchive.h"

#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

UpdateArchive& UpdateArchive::file(const std::string& name, const std::string& bytes, bool stored) {
    mEntries.push_back(Entry{name, bytes, stored, false});
    return *this;
}

UpdateArchive& UpdateArchive::folder(const std::string& name) {
    // The name is not completed here; by zip convention a folder's name ends in a slash.
    mEntries.push_back(Entry{name, std::string(), true, false});
    return *this;
}

UpdateArchive& UpdateArchive::link(const std::string& name, const std::string& target) {
    // A symbolic link's target is stored as the entry's content.
    mEntries.push_back(Entry{name, target, true, true});
    return *this;
}

std::string UpdateArchive::bytes() const {
    std::string path = (std::filesystem::temp_directory_path() / "vardel-archive-XXXXXX").string();
    // mkstemp creates the file and puts its real name into `path`, which minizip then opens by
    // name.
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0) return std::string();
    close(descriptor);
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    bool written = zip != nullptr;
    for (const Entry& entry : mEntries) {
        if (!written) break;
        zip_fileinfo info{};
        // Made on Unix (3), the file type and mode in the high half of the external attributes.
        const uLong madeBy = (3 << 8) | 20;
        // The mode 0120777 is 0xA1FF, so the attributes become 0xA1FF0000.
        if (entry.link) info.external_fa = static_cast<uLong>(S_IFLNK | 0777) << 16;
        const int method = entry.stored ? 0 : Z_DEFLATED;
        written = zipOpenNewFileInZip4(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                       Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                       0, madeBy, 0) == ZIP_OK &&
                  zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) == ZIP_OK &&
                  zipCloseFileInZip(zip) == ZIP_OK;
    }
    // Closing writes the central directory, so the file is read only after it. It also runs after
    // a failed entry, to release the handle.
    if (zip != nullptr && zipClose(zip, nullptr) != ZIP_OK) written = false;
    std::string archive;
    if (written) {
        std::ifstream in(path, std::ios::binary);
        archive.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
    return archive;
}

std::string UpdateArchive::withBytesReplaced(std::string archive, const std::string& from, const std::string& to) {
    // Equal lengths keep the offsets and sizes recorded in the archive valid. Checksums are not
    // recomputed, so changing stored content makes its CRC mismatch, while changing a name does
    // not.
    if (from.empty() || from.size() != to.size()) return archive;
    // The search resumes behind the replaced bytes, so it ends even when `from` equals `to`.
    for (size_t at = archive.find(from); at != std::string::npos; at = archive.find(from, at + to.size())) {
        archive.replace(at, from.size(), to);
    }
    return archive;
}
