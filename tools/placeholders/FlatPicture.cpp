#include "FlatPicture.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "support/fixtures/FileWriter.h"

namespace {

// Mid grey: a JPEG block of it has a mean of zero after the level shift.
constexpr uint8_t kGrey = 128;

bool writeFlatPng(const std::string& path, int width, int height, uint8_t alpha) {
    // An empty file first: it makes the folders.
    if (!support::writeFile(path, "")) return false;
    const uint8_t colourMap[4] = {kGrey, kGrey, kGrey, alpha};
    const std::vector<uint8_t> indices(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // An opaque one carries no alpha.
    image.format = alpha == 255 ? PNG_FORMAT_RGB_COLORMAP : PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = 1;
    return png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, colourMap) != 0;
}

void appendSegment(std::string& out, uint8_t marker, const std::vector<uint8_t>& body) {
    const size_t length = body.size() + 2;
    out += {char(0xFF), char(marker), char(length >> 8), char(length & 0xFF)};
    out.append(body.begin(), body.end());
}

// One grey component; every coefficient quantised by 1. The one DC code (difference
// category 0) and the one AC code (end of block) are both the single bit 0, so each 8x8
// block is two zero bits.
std::string flatJpeg(int width, int height) {
    std::string out = {char(0xFF), char(0xD8)};
    appendSegment(out, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    std::vector<uint8_t> quantisation(65, 1);
    quantisation[0] = 0;  // 8-bit table 0
    appendSegment(out, 0xDB, quantisation);
    appendSegment(out, 0xC0,
                  {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width), 1, 1, 0x11, 0});
    // Table class and id, the count of codes of each length from 1 to 16 (one of one bit),
    // the symbol.
    for (const uint8_t tableClass : {uint8_t(0x00), uint8_t(0x10)}) {
        std::vector<uint8_t> table(18, 0);
        table[0] = tableClass;
        table[1] = 1;
        appendSegment(out, 0xC4, table);
    }
    appendSegment(out, 0xDA, {1, 1, 0x00, 0, 63, 0});
    const size_t blocks = size_t((width + 7) / 8) * size_t((height + 7) / 8);
    const size_t bits = blocks * 2;
    out.append(bits / 8, char(0));
    // The last byte's unused bits are ones.
    if (bits % 8 != 0) out += char(0xFF >> (bits % 8));
    out += {char(0xFF), char(0xD9)};
    return out;
}

bool endsWithJpg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0; }

}  // namespace

bool writeFlatPicture(const std::string& path, int width, int height, uint8_t alpha) {
    if (width <= 0 || height <= 0) return false;
    return endsWithJpg(path) ? support::writeFile(path, flatJpeg(width, height))
                             : writeFlatPng(path, width, height, alpha);
}
