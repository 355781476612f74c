#include "UpgradeModule/Package/PatchStream.h"

#include <err.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kChunkSize = 64 * 1024;

}  // namespace

PatchStream::~PatchStream() {
    int bzError = BZ_OK;
    if (mDecoder) BZ2_bzReadClose(&bzError, mDecoder);
    if (mFile) std::fclose(mFile);
}

PatchResult PatchStream::open(const char* path, off_t offset) {
    mPath = path;
    mFile = std::fopen(path, "r");
    if (!mFile) {
        warn("fopen(%s)", path);
        return kPatchReadFailed;
    }
    if (fseeko(mFile, offset, SEEK_SET) != 0) {
        warn("fseeko(%s, %lld)", path, static_cast<long long>(offset));
        return kPatchReadFailed;
    }
    mChunk.reset(new (std::nothrow) unsigned char[kChunkSize]);
    if (!mChunk) {
        warnx("out of memory");
        return kOutOfMemory;
    }
    int bzError = BZ_OK;
    mDecoder = BZ2_bzReadOpen(&bzError, mFile, 0, 0, nullptr, 0);
    if (!mDecoder) {
        warnx("BZ2_bzReadOpen, bz2err = %d", bzError);
        return kPatchDecoderFailed;
    }
    return kPatchApplied;
}

bool PatchStream::read(unsigned char* into, int length) {
    while (length > 0) {
        const int wanted = std::min(length, kChunkSize);
        int bzError = BZ_OK;
        const int got = BZ2_bzRead(&bzError, mDecoder, mChunk.get(), wanted);
        if (bzError == BZ_STREAM_END)
            mEnded = true;
        else if (bzError != BZ_OK)
            return false;
        std::memcpy(into, mChunk.get(), static_cast<size_t>(got));
        if (got != wanted) return false;
        into += got;
        length -= got;
    }
    return true;
}

bool PatchStream::readToEnd() {
    while (!mEnded) {
        int bzError = BZ_OK;
        BZ2_bzRead(&bzError, mDecoder, mChunk.get(), kChunkSize);
        if (bzError == BZ_STREAM_END)
            mEnded = true;
        else if (bzError != BZ_OK)
            return false;
    }
    return true;
}

PatchResult PatchStream::close() {
    int bzError = BZ_OK;
    BZ2_bzReadClose(&bzError, mDecoder);
    mDecoder = nullptr;
    FILE* const file = mFile;
    mFile = nullptr;
    if (std::fclose(file) != 0) {
        warn("fclose(%s)", mPath);
        return kPatchReadFailed;
    }
    return kPatchApplied;
}
