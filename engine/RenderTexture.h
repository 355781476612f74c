#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class SpriteFrame;

// Pixels read back from an off-screen render: 4 bytes (red, green, blue, alpha) per
// pixel, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // 0 outside the image.
    uint8_t alphaAt(int column, int rowFromTop) const;
};

// Renders one sprite's picture alone, at its own size, into a transparent target and
// reads it back: the PNG as decoded (straight, not premultiplied, alpha); for a frame of a
// sheet its rectangle, upright, in its original size. A JPEG has no
// transparency and reads back fully opaque (its colours are not decoded). Empty (logged)
// for a sprite without a picture or a picture that does not decode.
PixelImage readPixels(const Sprite* sprite);
// The same for the bytes of a picture file; empty for anything that is not a picture.
PixelImage decodePicture(const std::string& bytes);
// A frame's pixels out of its decoded sheet, as readPixels gives them: upright, in the
// frame's original size, the parts outside the sheet transparent.
PixelImage cutFrame(const PixelImage& sheet, const SpriteFrame& frame);

}  // namespace engine
