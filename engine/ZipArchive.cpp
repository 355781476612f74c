/*
 * Wraps a minizip handle as a cursor over a zip's entries: open the archive, move to an entry,
 * open it, read it in chunks, close it. entryOpen_ records whether the current entry is open for
 * reading; moving the cursor, opening an entry or closing the archive closes it first.
 */
#include "engine/ZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace engine {

namespace {

unzFile asUnz(void* handle) { return static_cast<unzFile>(handle); }

}  // namespace

ZipArchive::~ZipArchive() { close(); }

bool ZipArchive::open(const std::string& path) {
    // Closing comes first, so a failed open leaves no archive open rather than the earlier one.
    close();
    handle_ = unzOpen64(path.c_str());
    return handle_ != nullptr;
}

void ZipArchive::close() {
    if (!handle_) return;
    if (entryOpen_) unzCloseCurrentFile(asUnz(handle_));
    unzClose(asUnz(handle_));
    handle_ = nullptr;
    entryOpen_ = false;
}

bool ZipArchive::getEntryCount(uint64_t& count) const {
    if (!handle_) return false;
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(asUnz(handle_), &info) != UNZ_OK) return false;
    count = info.number_entry;
    return true;
}

bool ZipArchive::goToFirstEntry() {
    if (!handle_) return false;
    // The checksum result is dropped here; a caller who needs it calls closeCurrentEntry() before
    // moving on.
    closeCurrentEntry();
    return unzGoToFirstFile(asUnz(handle_)) == UNZ_OK;
}

bool ZipArchive::goToNextEntry() {
    if (!handle_) return false;
    closeCurrentEntry();
    return unzGoToNextFile(asUnz(handle_)) == UNZ_OK;
}

bool ZipArchive::getCurrentEntryInfo(ZipEntryInfo& info) const {
    if (!handle_) return false;
    // First ask for the name's length: a fixed buffer would cut long names and leave
    // them without a terminator.
    unz_file_info64 header{};
    if (unzGetCurrentFileInfo64(asUnz(handle_), &header, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    std::vector<char> name(header.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(asUnz(handle_), &header, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
        return false;
    }
    // The explicit length keeps zero bytes inside the name.
    info.name.assign(name.data(), header.size_filename);
    info.compressedSize = header.compressed_size;
    info.uncompressedSize = header.uncompressed_size;
    return true;
}

bool ZipArchive::openCurrentEntry() {
    if (!handle_) return false;
    closeCurrentEntry();
    entryOpen_ = unzOpenCurrentFile(asUnz(handle_)) == UNZ_OK;
    return entryOpen_;
}

int ZipArchive::readCurrentEntry(void* buffer, size_t size) {
    if (!handle_ || !entryOpen_ || !buffer) return UNZ_PARAMERROR;
    // minizip returns the count as an int, so larger requests are cut to INT_MAX and callers must
    // loop until 0.
    const unsigned chunk = static_cast<unsigned>(std::min<size_t>(size, INT_MAX));
    return unzReadCurrentFile(asUnz(handle_), buffer, chunk);
}

bool ZipArchive::closeCurrentEntry() {
    if (!handle_ || !entryOpen_) return false;
    // Cleared before the result is known, so an entry with a bad checksum still counts as closed.
    entryOpen_ = false;
    return unzCloseCurrentFile(asUnz(handle_)) == UNZ_OK;
}

}  // namespace engine
