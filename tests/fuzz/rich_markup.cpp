// The rich-text markup of server texts and table cells, parsed and laid out by both rich
// texts. Every picture segment must stay relative, without "..", and bounded in copies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Widget/RichMarkup.h"
#include "Widget/SimpleRichText.h"
#include "Widget/SuperRichText.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const RichLine& line : RichMarkup::parse(text, engine::Color3B(1, 2, 3), true)) {
        for (const RichSegment& segment : line) {
            if (segment.kind != RichSegment::Kind::PICTURE) continue;
            if (segment.copies < 1 || segment.copies > RichMarkup::kMaxPictureCopies) std::abort();
            if (segment.picture.empty() || segment.picture[0] == '/' || segment.picture == ".." ||
                segment.picture.rfind("../", 0) == 0 || segment.picture.find("/../") != std::string::npos ||
                (segment.picture.size() >= 3 && segment.picture.compare(segment.picture.size() - 3, 3, "/..") == 0)) {
                std::abort();
            }
        }
    }
    SimpleRichText* simple = SimpleRichText::create();
    simple->ignoreContentAdaptWithSize(false);
    simple->setContentSize(engine::Size(200.0f, 100.0f));
    simple->setString(text, 20, engine::Color3B(1, 2, 3));
    SuperRichText::create()->setString(text, 20, engine::Color3B(1, 2, 3));
    // The widgets are autoreleased: drain as the end of a frame would.
    engine::PoolManager::getInstance()->drain();
    return 0;
}
