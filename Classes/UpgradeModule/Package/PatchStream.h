#pragma once

#include <bzlib.h>
#include <sys/types.h>

#include <cstdio>
#include <memory>

#include "UpgradeModule/Package/PatchResult.h"

// One of the patch's three bzip2 streams, read from its own handle on the patch file.
// Closes itself on every path; close() is for the success path, where a failed close counts.
class PatchStream {
public:
    PatchStream() = default;
    ~PatchStream();
    PatchStream(const PatchStream&) = delete;
    PatchStream& operator=(const PatchStream&) = delete;

    // Opens `path`, moves to `offset` and starts a decoder there.
    PatchResult open(const char* path, off_t offset);
    // True only when exactly `length` bytes came out of an undamaged stream. The decoder
    // writes into a chunk of ours and every byte reaches `into` by a plain copy, so the
    // sanitizers check each write into the caller's buffer.
    bool read(unsigned char* into, int length);
    // bzip2 checks a block's checksum only once the block is read past its last byte, so
    // damaged or cut-off data can look whole to read(). This reads the stream to its end;
    // false when a checksum fails or the end is missing.
    bool readToEnd();
    PatchResult close();

private:
    const char* mPath = nullptr;
    FILE* mFile = nullptr;
    BZFILE* mDecoder = nullptr;
    bool mEnded = false;
    std::unique_ptr<unsigned char[]> mChunk;
};
