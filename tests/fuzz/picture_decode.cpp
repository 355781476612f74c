// Picture files come from the package and from update archives: their headers and PNG
// data must never crash the size reader or the read-back decoder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/PictureHeader.h"
#include "engine/RenderTexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto info = engine::readPictureHeader(bytes);
    const engine::PixelImage image = engine::decodePicture(bytes);
    if (!image.empty() && (!info || static_cast<size_t>(image.width) * image.height * 4 != image.rgba.size())) {
        __builtin_trap();
    }
    return 0;
}
