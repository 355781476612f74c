#include "engine/ui/LayoutReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    engine::ui::LayoutReader::getInstance()->widgetFromJsonText(text, "ui/");
    // The tree is autoreleased: draining the pool frees it as the end of a frame would.
    engine::PoolManager::getInstance()->drain();
    return 0;
}
