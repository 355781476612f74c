#include "engine/RenderTexture.h"

#include <png.h>

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PictureHeader.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

PixelImage decodePng(const std::string& bytes) {
    PixelImage image;
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return image;
    png.format = PNG_FORMAT_RGBA;
    if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide || png.height > kMaxPictureSide) {
        png_image_free(&png);
        return image;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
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

}  // namespace

uint8_t PixelImage::alphaAt(int column, int rowFromTop) const {
    if (column < 0 || rowFromTop < 0 || column >= width || rowFromTop >= height) return 0;
    return rgba[(static_cast<size_t>(rowFromTop) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4 + 3];
}

PixelImage readPixels(const Sprite* sprite) {
    if (sprite == nullptr || sprite->getTextureFullPath().empty()) {
        logTag("RenderTexture", "nothing to render: the sprite has no picture");
        return PixelImage();
    }
    PixelImage image = decodePicture(FileUtils::getInstance()->getDataFromFile(sprite->getTextureFullPath()));
    if (image.empty()) logTag("RenderTexture", "cannot decode %s", sprite->getTextureFullPath().c_str());
    return image;
}

PixelImage decodePicture(const std::string& bytes) {
    const std::optional<PictureInfo> info = readPictureHeader(bytes);
    if (!info) return PixelImage();
    return info->format == PictureFormat::JPEG ? opaque(info->width, info->height) : decodePng(bytes);
}

}  // namespace engine
