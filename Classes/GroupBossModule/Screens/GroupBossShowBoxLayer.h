#pragma once

#include "Utils/Screen/ModalLayer.h"

#include <vector>

namespace engine::ui {
class Layout;
class Widget;
}  // namespace engine::ui

struct BOSS_SHOW_UI_ROOT {
    engine::ui::Layout* root = nullptr;
    std::vector<engine::ui::Widget*> slots;  // "Pnl_box_1" to "Pnl_box_3"
};

// The contents of one box of the killed boss, as the model holds it when shown.
class GroupBossShowBoxLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UI_bangpaiBOSS/UI_bangpaiBOSS_ShowBox.ExportJson";
    static constexpr int kSlotCount = 3;

    // Null when the pop-up cannot be made.
    static GroupBossShowBoxLayer* create(int boxId);
    using ModalLayer::init;
    bool init(int boxId);
    void onEnter() override;

    const BOSS_SHOW_UI_ROOT& getUi() const { return mUi; }

protected:
    GroupBossShowBoxLayer() = default;

private:
    void initUI();

    BOSS_SHOW_UI_ROOT mUi;
    int mBoxId = 0;
};
