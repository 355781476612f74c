#include "UpgradeModule/Package/bspatch.h"

#include <err.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "UpgradeModule/Package/PatchNumber.h"
#include "UpgradeModule/Package/PatchResult.h"
#include "UpgradeModule/Package/PatchStream.h"
#include "engine/Log.h"

namespace {

constexpr const char* kTag = "bspatch.c";
constexpr const char* kErrorTag = "bspatch.c ERROR";
constexpr char kMagic[] = "BSDIFF40";
constexpr int kHeaderSize = 32;

// A package never grows by more than this; a larger header value is hostile, not a patch.
constexpr int64_t kNewSizePerOldByte = 64;
constexpr int64_t kNewSizeSlack = int64_t(64) << 20;

// Each control step moves the old position by at most 2^32; this bound keeps the sums
// exact however many steps a stream holds.
constexpr int64_t kOldPositionLimit = int64_t(1) << 62;

// Regular-file reads and writes are split so no single call exceeds what the kernel does at once.
constexpr size_t kIoChunk = size_t(1) << 30;

struct FreeBytes {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};
using Bytes = std::unique_ptr<unsigned char, FreeBytes>;

// One byte more than asked, so an empty file still has a buffer to point into.
Bytes allocate(int64_t size) { return Bytes(static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size) + 1))); }

PatchResult corrupt() {
    warnx("Corrupt patch\n");
    return kPatchCorrupt;
}

// warn() after cleanup would report the cleanup's errno, not the failure's.
PatchResult failWithErrno(int savedErrno, const char* path, PatchResult result) {
    errno = savedErrno;
    warn("%s", path);
    return result;
}

struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<FILE, CloseFile>;

struct Header {
    int64_t controlLength = 0;
    int64_t diffLength = 0;
    int64_t newSize = 0;
};

PatchResult readHeader(const char* patchPath, Header& header) {
    FileHandle file(std::fopen(patchPath, "r"));
    if (!file) {
        engine::logTag(kErrorTag, "%s", patchPath);
        return kPatchUnopenable;
    }
    engine::logTag(kTag, "Patch is opened");
    engine::logTag(kTag, "Point 1");
    unsigned char bytes[kHeaderSize];
    if (std::fread(bytes, 1, kHeaderSize, file.get()) < static_cast<size_t>(kHeaderSize)) {
        if (std::feof(file.get())) return corrupt();
        warn("fread(%s)", patchPath);
        return kPatchReadFailed;
    }
    engine::logTag(kTag, "Point 2");
    if (std::memcmp(bytes, kMagic, 8) != 0) return corrupt();
    engine::logTag(kTag, "Point 3");
    const auto controlLength = decodePatchNumber(bytes + 8);
    const auto diffLength = decodePatchNumber(bytes + 16);
    const auto newSize = decodePatchNumber(bytes + 24);
    if (!controlLength || !diffLength || !newSize || *controlLength < 0 || *diffLength < 0 || *newSize < 0) {
        return corrupt();
    }
    header = Header{*controlLength, *diffLength, *newSize};
    engine::logTag(kTag, "Point 4");
    if (std::fclose(file.release()) != 0) {
        warn("fclose(%s)", patchPath);
        return kPatchReadFailed;
    }
    return kPatchApplied;
}

PatchResult readOldFile(const char* path, Bytes& data, int64_t& size) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failWithErrno(errno, path, kOldFileFailed);
    auto fail = [&](PatchResult result) {
        const int savedErrno = errno;
        ::close(fd);
        return failWithErrno(savedErrno, path, result);
    };
    // A folder seeks to a made-up end on some file systems; only a regular file has a real size.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(kOldFileFailed);
    if (!S_ISREG(info.st_mode)) {
        errno = EISDIR;
        if (!S_ISDIR(info.st_mode)) errno = EINVAL;
        return fail(kOldFileFailed);
    }
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) return fail(kOldFileFailed);
    data = allocate(end);
    if (!data) {
        errno = ENOMEM;
        return fail(kOutOfMemory);
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) return fail(kOldFileFailed);
    int64_t got = 0;
    while (got < end) {
        const ssize_t n = ::read(fd, data.get() + got, std::min(static_cast<size_t>(end - got), kIoChunk));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // the file shrank while it was read
        if (n <= 0) return fail(kOldFileFailed);
        got += n;
    }
    if (::close(fd) != 0) return failWithErrno(errno, path, kOldFileFailed);
    size = end;
    return kPatchApplied;
}

bool writeAll(int fd, const unsigned char* bytes, int64_t size) {
    int64_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, std::min(static_cast<size_t>(size - done), kIoChunk));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// A name beside the target, so the rename stays on one file system.
int createBeside(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> sequence{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = path + ".part." + std::to_string(::getpid()) + "." + std::to_string(sequence++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new file appears whole or not at all; mode 0666 before the umask.
PatchResult writeNewFile(const char* path, const unsigned char* bytes, int64_t size) {
    std::string temporary;
    const int fd = createBeside(path, temporary);
    if (fd < 0) return failWithErrno(errno, path, kNewFileFailed);
    bool ok = writeAll(fd, bytes, size);
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), path) == 0) return kPatchApplied;
    if (ok) savedErrno = errno;
    ::unlink(temporary.c_str());
    return failWithErrno(savedErrno, path, kNewFileFailed);
}

// Adds the old bytes under [oldPosition, oldPosition + length) to `into`; old positions
// outside the old file leave the diff bytes as they are.
void addOldBytes(unsigned char* into, int64_t length, const unsigned char* old, int64_t oldSize, int64_t oldPosition) {
    const int64_t first = std::max<int64_t>(0, -oldPosition);
    const int64_t last = std::min(length, oldSize - oldPosition);
    for (int64_t i = first; i < last; ++i) into[i] = static_cast<unsigned char>(into[i] + old[oldPosition + i]);
}

PatchResult applyControl(PatchStream& control, PatchStream& diff, PatchStream& extra, const unsigned char* old,
                         int64_t oldSize, unsigned char* out, int64_t newSize) {
    int64_t oldPosition = 0;
    int64_t newPosition = 0;
    while (newPosition < newSize) {
        unsigned char triple[3 * kPatchNumberSize];
        if (!control.read(triple, sizeof triple)) return corrupt();
        const auto x = decodePatchNumber(triple);
        const auto y = decodePatchNumber(triple + kPatchNumberSize);
        const auto z = decodePatchNumber(triple + 2 * kPatchNumberSize);
        if (!x || !y || !z || *x < 0 || *y < 0) return corrupt();

        if (*x > newSize - newPosition) return corrupt();
        if (!diff.read(out + newPosition, static_cast<int>(*x))) return corrupt();
        addOldBytes(out + newPosition, *x, old, oldSize, oldPosition);
        newPosition += *x;
        oldPosition += *x;

        if (*y > newSize - newPosition) return corrupt();
        if (!extra.read(out + newPosition, static_cast<int>(*y))) return corrupt();
        newPosition += *y;
        oldPosition += *z;
        if (oldPosition > kOldPositionLimit || oldPosition < -kOldPositionLimit) return corrupt();
    }
    return kPatchApplied;
}

PatchResult apply(const char* oldPath, const char* newPath, const char* patchPath) {
    engine::logTag(kTag, "Point 0");
    Header header;
    if (const PatchResult result = readHeader(patchPath, header); result != kPatchApplied) return result;

    PatchStream control, diff, extra;
    const off_t diffOffset = kHeaderSize + header.controlLength;
    const off_t extraOffset = diffOffset + header.diffLength;
    for (auto [stream, offset] :
         {std::pair{&control, off_t(kHeaderSize)}, std::pair{&diff, diffOffset}, std::pair{&extra, extraOffset}}) {
        if (const PatchResult result = stream->open(patchPath, offset); result != kPatchApplied) return result;
    }

    engine::logTag(kTag, "Point 5");
    Bytes old;
    int64_t oldSize = 0;
    if (const PatchResult result = readOldFile(oldPath, old, oldSize); result != kPatchApplied) return result;

    if (header.newSize > kNewSizePerOldByte * oldSize + kNewSizeSlack) {
        warnx("new size %lld refused for an old file of %lld bytes", static_cast<long long>(header.newSize),
              static_cast<long long>(oldSize));
        return kNewSizeRefused;
    }
    Bytes out = allocate(header.newSize);
    if (!out) {
        warnx("out of memory for %lld bytes", static_cast<long long>(header.newSize));
        return kOutOfMemory;
    }

    engine::logTag(kTag, "Point 6");
    const PatchResult applied = applyControl(control, diff, extra, old.get(), oldSize, out.get(), header.newSize);
    if (applied != kPatchApplied) return applied;
    if (!control.readToEnd() || !diff.readToEnd() || !extra.readToEnd()) return corrupt();

    engine::logTag(kTag, "Point 7");
    for (PatchStream* stream : {&control, &diff, &extra}) {
        if (const PatchResult result = stream->close(); result != kPatchApplied) return result;
    }

    engine::logTag(kTag, "Point 8");
    if (const PatchResult result = writeNewFile(newPath, out.get(), header.newSize); result != kPatchApplied) {
        return result;
    }

    engine::logTag(kTag, "Point 9");
    old.reset();
    out.reset();
    engine::logTag(kTag, "Point 10");
    engine::logTag(kTag, "patch end");
    return kPatchApplied;
}

}  // namespace

int bspatch(const char* const argv[]) {
    if (!argv || !argv[1] || !argv[2] || !argv[3]) {
        engine::logTag(kErrorTag, "missing path");
        return kMissingArgument;
    }
    for (int i = 0; i < 4; ++i) engine::logTag(kTag, "%s", argv[i] ? argv[i] : "");
    return apply(argv[1], argv[2], argv[3]);
}
