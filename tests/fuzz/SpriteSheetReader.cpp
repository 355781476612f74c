#include "engine/SpriteSheetReader.h"
#include "engine/PropertyListReader.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrame.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A sheet's property list, then every frame it gives cut out of a small sheet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::ValueMap list;
    std::string error;
    if (!engine::PropertyListReader::readDictionary(text, list, error)) return 0;
    engine::SpriteSheetKeys sheet;
    if (!engine::readSpriteSheet(list, sheet, error)) return 0;
    engine::PixelImage pixels;
    pixels.width = 16;
    pixels.height = 8;
    pixels.rgba.assign(16 * 8 * 4, 0x7f);
    for (const engine::SheetFrameKeys& keys : sheet.frames) {
        engine::SpriteFrame* frame =
            engine::SpriteFrame::create("", keys.rect, keys.rotated, keys.offset, keys.originalSize);
        engine::cutFrame(pixels, *frame);
        delete frame;  // never retained: the pool forgets it
    }
    return 0;
}
