#pragma once

#include <optional>
#include <string>

namespace engine {

enum class PictureFormat { PNG, JPEG };

struct PictureInfo {
    PictureFormat format;
    int width;
    int height;
};

// The longest side of a picture the game draws: the largest texture the phones it runs on
// take (a GL_MAX_TEXTURE_SIZE of 4096 on their OpenGL ES 2.0 GPUs). A longer side could
// never be drawn, and its pixels alone would take more than 64 MB of a phone's memory.
constexpr int kMaxPictureSide = 4096;
// Reads the size from the header of a PNG or JPEG file's bytes; nothing for anything
// else, for a damaged header, or for a side longer than kMaxPictureSide.
std::optional<PictureInfo> readPictureHeader(const std::string& bytes);

}  // namespace engine
