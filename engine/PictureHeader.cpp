/*
 * Finds a picture's format and size from its leading bytes without decoding any pixels. The
 * signature picks the reader: PNG keeps its size at fixed offsets, while a JPEG is walked segment
 * by segment until a frame header turns up. Both hand their numbers to one range check, so a
 * returned width or height lies between 1 and kMaxPictureSide.
 */
#include "engine/PictureHeader.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Most significant byte first, so 00 00 02 80 gives 640. Each byte is widened before the shift, as
// a promoted int could overflow into its sign bit at 24.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

unsigned bigEndian16(const unsigned char* p) { return (unsigned(p[0]) << 8) | unsigned(p[1]); }

std::optional<PictureInfo> checked(PictureFormat format, uint32_t width, uint32_t height) {
    // Compared before the cast to int, so a width of 0xFFFFFFFF is refused instead of becoming
    // negative.
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    return PictureInfo{format, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureInfo> readPng(const unsigned char* data, size_t size) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    // 8 signature bytes, 4 of length and 4 of type put the width at 16 and the height at 20,
    // ending at the 24 bytes required above.
    return checked(PictureFormat::PNG, bigEndian32(data + 16), bigEndian32(data + 20));
}

bool isStartOfFrame(unsigned char marker) {
    // The three exceptions in this range are the Huffman tables (C4), a reserved marker (C8) and
    // arithmetic coding conditions (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureInfo> readJpeg(const unsigned char* data, size_t size) {
    // Skips the start marker the caller has already matched.
    size_t at = 2;
    while (at + 1 < size) {
        if (data[at] != 0xFF) return std::nullopt;
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte
            // One byte only, since the second 0xFF may itself introduce the marker.
            ++at;
            continue;
        }
        at += 2;
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        // The end, or compressed data, before any frame header.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        if (at + 2 > size) return std::nullopt;
        const unsigned length = bigEndian16(data + at);
        // The length counts its own two bytes but not the marker, so a value below 2 is malformed,
        // and adding it to the position lands on the next marker.
        if (length < 2 || at + length > size) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            if (length < 7) return std::nullopt;
            // Height is stored before width: 00 11 08 01 E0 02 80 means 640 wide and 480 high.
            return checked(PictureFormat::JPEG, bigEndian16(data + at + 5), bigEndian16(data + at + 3));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureInfo> readPictureHeader(const std::string& bytes) {
    static const unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size >= sizeof(pngSignature) && std::memcmp(data, pngSignature, sizeof(pngSignature)) == 0) {
        return readPng(data, size);
    }
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(data, size);
    return std::nullopt;
}

}  // namespace engine
