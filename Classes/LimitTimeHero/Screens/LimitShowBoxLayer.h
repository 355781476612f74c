#pragma once

#include "Utils/Screen/ModalLayer.h"

#include <vector>

namespace engine::ui {
class Layout;
class Text;
}  // namespace engine::ui

struct SHOWBOX_ONEITEM {
    engine::ui::Layout* panel = nullptr;
    engine::ui::Text* label = nullptr;
};

struct SHOW_BOX_UI_ROOT {
    engine::ui::Layout* root = nullptr;
    std::vector<SHOWBOX_ONEITEM> slots;
    engine::ui::Text* labelNumber = nullptr;
};

// The preview of one score box: up to three of its items with their names, and the score
// it needs. It does not dim what lies behind; a touch closes it.
class LimitShowBoxLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIxssj/UIxssj_reward.ExportJson";
    static constexpr int kSlots = 3;

    static LimitShowBoxLayer* create(int boxId);
    virtual bool init(int boxId);
    using ModalLayer::init;
    void onEnter() override;

    const SHOW_BOX_UI_ROOT& getUi() const { return mUi; }

protected:
    LimitShowBoxLayer() = default;

private:
    void initUI();

    SHOW_BOX_UI_ROOT mUi;
    int mBoxId = 0;
};
