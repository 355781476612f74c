/*
 * Gathers raw control, diff and extra bytes through chained calls and compresses them only when a
 * stream is asked for, so build() changes nothing and can be repeated. The header carries the
 * compressed lengths of the first two streams. Control triples are not checked against the bytes
 * supplied, which is what lets a malformed patch be written.
 */
#include "support/peers/BsdiffPatchWriter.h"

#include <bzlib.h>

#include <stdexcept>

std::string BsdiffPatchWriter::number(int64_t value) {
    uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-value) : static_cast<uint64_t>(value);
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<char>(magnitude & 0xffu);
        magnitude >>= 8;
    }
    // The sign is the top bit of the last byte: 258 gives 02 01 and six zero bytes, -258 the same
    // with 80 at the end.
    if (value < 0) bytes[7] = static_cast<char>(static_cast<unsigned char>(bytes[7]) | 0x80u);
    return bytes;
}

std::string BsdiffPatchWriter::compress(const std::string& raw) {
    // bzip2's documented worst case: 1% larger plus 600 bytes.
    std::string out(raw.size() + raw.size() / 100 + 601, '\0');
    // Holds the buffer's capacity going in and the compressed size coming out. The input is copied
    // because bzip2 takes a non-const source pointer.
    unsigned int length = static_cast<unsigned int>(out.size());
    std::string input = raw;
    const int result =
        BZ2_bzBuffToBuffCompress(&out[0], &length, &input[0], static_cast<unsigned int>(input.size()), 9, 0, 0);
    if (result != BZ_OK) throw std::runtime_error("bzip2 compression failed: " + std::to_string(result));
    out.resize(length);
    return out;
}

std::string BsdiffPatchWriter::header(int64_t controlLength, int64_t diffLength, int64_t newSize,
                                      const std::string& magic) {
    std::string eight = magic.substr(0, 8);
    eight.resize(8, '\0');
    return eight + number(controlLength) + number(diffLength) + number(newSize);
}

BsdiffPatchWriter& BsdiffPatchWriter::control(int64_t diffBytes, int64_t extraBytes, int64_t oldSeek) {
    // Adds one 24-byte triple; repeated calls queue further triples in order.
    mControl += number(diffBytes) + number(extraBytes) + number(oldSeek);
    return *this;
}

BsdiffPatchWriter& BsdiffPatchWriter::diff(const std::string& bytes) {
    mDiff += bytes;
    return *this;
}

BsdiffPatchWriter& BsdiffPatchWriter::extra(const std::string& bytes) {
    mExtra += bytes;
    return *this;
}

BsdiffPatchWriter& BsdiffPatchWriter::newSize(int64_t size) {
    mNewSize = size;
    return *this;
}

std::string BsdiffPatchWriter::build() const {
    const std::string control = controlStream();
    const std::string diff = diffStream();
    const std::string extra = extraStream();
    // A negative size means unset: 10 raw diff bytes and 4 extra give 14. An explicit 0 is kept.
    const int64_t size = mNewSize >= 0 ? mNewSize : static_cast<int64_t>(mDiff.size() + mExtra.size());
    return header(static_cast<int64_t>(control.size()), static_cast<int64_t>(diff.size()), size) + control + diff +
           extra;
}
