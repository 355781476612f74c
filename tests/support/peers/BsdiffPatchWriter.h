#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds BSDIFF40 patches by hand, malformed ones included: the tests' hostile patches and
// the fuzz seeds. build() puts the header (lengths taken from the streams unless set) in
// front of the three bzip2 streams.
class BsdiffPatchWriter {
public:
    // Sign and magnitude, least significant byte first; any value above INT64_MIN.
    static std::string number(int64_t value);
    // One complete bzip2 stream holding `raw`.
    static std::string compress(const std::string& raw);
    // The 32-byte header; `magic` is cut or zero-padded to 8 bytes.
    static std::string header(int64_t controlLength, int64_t diffLength, int64_t newSize,
                              const std::string& magic = "BSDIFF40");

    BsdiffPatchWriter& control(int64_t diffBytes, int64_t extraBytes, int64_t oldSeek);
    BsdiffPatchWriter& diff(const std::string& bytes);
    BsdiffPatchWriter& extra(const std::string& bytes);
    BsdiffPatchWriter& newSize(int64_t size);

    std::string controlStream() const { return compress(mControl); }
    std::string diffStream() const { return compress(mDiff); }
    std::string extraStream() const { return compress(mExtra); }
    std::string build() const;

private:
    std::string mControl;
    std::string mDiff;
    std::string mExtra;
    int64_t mNewSize = -1;
};
