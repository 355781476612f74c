#pragma once

#include "engine/Layer.h"

#include <cstdint>

namespace engine {
namespace ui {
class ImageView;
class Layout;
}  // namespace ui
}  // namespace engine

// The widgets of the waiting mask.
struct tagUI_Waiting {
    engine::ui::Layout* pnlPanel = nullptr;
    engine::ui::ImageView* imgRing = nullptr;
};

// The full-screen mask shown while the game waits for the network: a dimmed screen with
// a spinning ring that swallows every touch. At most one is shown; calls do not nest, and
// each mask removes itself 45 seconds after it was made.
class LayerWaiting : public engine::LayerColor {
public:
    static constexpr int kZOrder = 2147483647;
    static constexpr float kLifetimeSeconds = 45.0f;
    static constexpr uint8_t kOpacity = 85;
    static constexpr const char* kRingImage = "Image/Icon/global/quan.png";

    static void showWaiting();
    static void hideWaiting();
    static LayerWaiting* create();
    // The mask on show, or null.
    static LayerWaiting* shown() { return mLayerWaiting; }

    bool init() override;
    void onEnter() override;
    void timerKillWaiting(float dt);

    const tagUI_Waiting& getUI() const { return mUI; }

protected:
    LayerWaiting() = default;
    ~LayerWaiting() override;

private:
    void initUI();

    static LayerWaiting* mLayerWaiting;
    tagUI_Waiting mUI;
};
