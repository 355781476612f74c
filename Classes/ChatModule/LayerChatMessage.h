#pragma once

#include "engine/Layer.h"

namespace engine {
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

// The banner across the main city that rolls the system notices; idle, its frame hidden,
// while none is queued.
class LayerChatMessage : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "Image/UILiaotian/UIChatRoll.ExportJson";

    // Null when the layer or its layout cannot be made.
    static LayerChatMessage* create();
    bool init() override;

    engine::ui::Widget* getBackground() const { return mBackground; }

private:
    LayerChatMessage() = default;
    ~LayerChatMessage() override;
    bool initUI();

    engine::ui::Widget* mRoot = nullptr;
    engine::ui::Widget* mBackground = nullptr;
};
