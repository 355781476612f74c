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

// Reads the size from the header of a PNG or JPEG file's bytes; nothing for anything
// else, for a damaged header, or for a side longer than kMaxPictureSide.
constexpr int kMaxPictureSide = 8192;
std::optional<PictureInfo> readPictureHeader(const std::string& bytes);

}  // namespace engine
