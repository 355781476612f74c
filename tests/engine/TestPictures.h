#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Pictures written for the tests: real PNG files through libpng, and JPEG files that
// carry only the markers up to the frame header (enough for anything that reads sizes).
namespace test_pictures {

using Pixel = std::function<uint32_t(int column, int rowFromTop)>;  // 0xRRGGBBAA

inline bool writePng(const std::string& path, int width, int height, const Pixel& pixel) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint32_t value = pixel(column, row);
            uint8_t* out = &rgba[(static_cast<size_t>(row) * width + column) * 4];
            out[0] = uint8_t(value >> 24);
            out[1] = uint8_t(value >> 16);
            out[2] = uint8_t(value >> 8);
            out[3] = uint8_t(value);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

inline std::string jpegHeader(int width, int height) {
    const unsigned char bytes[] = {
        0xFF, 0xD8,                                                                     // start of image
        0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,       // APP0
        0xFF, 0xC0, 0x00, 0x11, 0x08, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8),
        uint8_t(width), 0x03, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1,                       // baseline frame
        0xFF, 0xD9};                                                                    // end of image
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

inline bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace test_pictures
