/*
 * Turns the picture file behind a sprite into RGBA pixels in memory. readPixels() loads the file
 * and hands its bytes to decodePicture(), which checks the header before a PNG is decoded or a
 * JPEG is replaced by an opaque block. cutFrame() then takes the sprite's frame out of the sheet,
 * unless the frame is the whole sheet. Failure travels through these steps as an empty image, so
 * callers test empty().
 */
#include "engine/RenderTexture.h"

#include <png.h>

#include <cmath>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PictureHeader.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

namespace {

// Uses libpng's simplified reader: the first call parses the header, the second converts the
// pixels. The image gets its size and pixels last, so each early return hands back an empty one.
PixelImage decodePng(const std::string& bytes) {
    PixelImage image;
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return image;
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
    png.format = PNG_FORMAT_RGBA;
    if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide || png.height > kMaxPictureSide) {
        // The reader already holds memory after a successful begin, so leaving before the finish
        // has to free it.
        png_image_free(&png);
        return image;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows from the top, the layout alphaAt() and
    // cutFrame() index.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return image;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba = std::move(pixels);
    return image;
}

PixelImage opaque(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

// Deflate makes at most 1032 bytes of one, and a pixel of one bit widens 32 times into
// RGBA; a JPEG packs far fewer pixels into a byte. A header that claims more pixels than its
// file could hold is damaged: refused before its pixels are allocated.
constexpr size_t kMostPixelBytesPerFileByte = 1032 * 32;

// The division rounds down in the file's favour. A 1000 x 1000 header claims 4,000,000 bytes;
// divided by 33,024 that gives 121, so a file of 121 bytes passes and one of 120 is refused.
bool dataCanFill(const PictureInfo& info, size_t fileBytes) {
    const size_t pixelBytes = static_cast<size_t>(info.width) * static_cast<size_t>(info.height) * 4;
    return pixelBytes / kMostPixelBytesPerFileByte <= fileBytes;
}

// The original size has to match too: a trimmed frame still needs its transparent margin added by
// cutFrame().
bool coversWholeSheet(const PixelImage& sheet, const SpriteFrame& frame) {
    const Rect& rect = frame.getRectInPixels();
    return !frame.isRotated() && rect.origin.x == 0 && rect.origin.y == 0 && rect.size.width == sheet.width &&
           rect.size.height == sheet.height && frame.getOriginalSizeInPixels() == rect.size;
}

}  // namespace

uint8_t PixelImage::alphaAt(int column, int rowFromTop) const {
    if (column < 0 || rowFromTop < 0 || column >= width || rowFromTop >= height) return 0;
    // In an image 10 wide, column 3 of row 2 has its alpha at (2 * 10 + 3) * 4 + 3 = 95.
    return rgba[(static_cast<size_t>(rowFromTop) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4 + 3];
}

PixelImage readPixels(const Sprite* sprite) {
    if (sprite == nullptr || sprite->getTextureFullPath().empty()) {
        logTag("RenderTexture", "nothing to render: the sprite has no picture");
        return PixelImage();
    }
    PixelImage sheet = decodePicture(FileUtils::getInstance()->getDataFromFile(sprite->getTextureFullPath()));
    if (sheet.empty()) {
        logTag("RenderTexture", "cannot decode %s", sprite->getTextureFullPath().c_str());
        return sheet;
    }
    const SpriteFrame& frame = *sprite->getSpriteFrame();
    return coversWholeSheet(sheet, frame) ? sheet : cutFrame(sheet, frame);
}

// Centred in the original size, moved by the offset (y up).
PixelImage cutFrame(const PixelImage& sheet, const SpriteFrame& frame) {
    const Rect& rect = frame.getRectInPixels();
    const Size& original = frame.getOriginalSizeInPixels();
    const Vec2& offset = frame.getOffsetInPixels();
    for (float value : {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, original.width,
                        original.height, offset.x, offset.y}) {
        // Whole pixels of a picture only: anything else cannot be cut (nor turned into an int).
        if (!(std::fabs(value) <= static_cast<float>(kMaxPictureSide))) return PixelImage();
    }
    const int width = static_cast<int>(rect.size.width);
    const int height = static_cast<int>(rect.size.height);
    const int left = static_cast<int>(rect.origin.x);
    const int top = static_cast<int>(rect.origin.y);
    PixelImage image;
    image.width = static_cast<int>(original.width);
    image.height = static_cast<int>(original.height);
    if (image.width <= 0 || image.height <= 0) return PixelImage();
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
    // An original 100 wide with a rectangle 60 wide and an offset of 5 starts at column 20 + 5 =
    // 25. The vertical offset is subtracted because it points up while rows count down.
    const int placeX = (image.width - width) / 2 + static_cast<int>(offset.x);
    const int placeY = (image.height - height) / 2 - static_cast<int>(offset.y);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // A turned frame is stored a quarter turn clockwise: its rows are the sheet's columns.
            const int sheetColumn = frame.isRotated() ? left + (height - 1 - row) : left + column;
            // Width and height are the upright ones. A turned frame 30 wide and 20 high at left
            // 100, top 50 takes its upper left pixel from sheet column 119, row 50, and its upper
            // right one from column 119, row 79.
            const int sheetRow = frame.isRotated() ? top + column : top + row;
            const int outColumn = placeX + column;
            const int outRow = placeY + row;
            // Skipped pixels keep the zero fill from above and so stay transparent.
            if (sheetColumn < 0 || sheetRow < 0 || sheetColumn >= sheet.width || sheetRow >= sheet.height) continue;
            if (outColumn < 0 || outRow < 0 || outColumn >= image.width || outRow >= image.height) continue;
            const size_t from = (static_cast<size_t>(sheetRow) * sheet.width + sheetColumn) * 4;
            const size_t to = (static_cast<size_t>(outRow) * image.width + outColumn) * 4;
            std::memcpy(&image.rgba[to], &sheet.rgba[from], 4);
        }
    }
    return image;
}

PixelImage decodePicture(const std::string& bytes) {
    const std::optional<PictureInfo> info = readPictureHeader(bytes);
    if (!info || !dataCanFill(*info, bytes.size())) return PixelImage();
    return info->format == PictureFormat::JPEG ? opaque(info->width, info->height) : decodePng(bytes);
}

}  // namespace engine
