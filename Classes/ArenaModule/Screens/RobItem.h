#pragma once

#include "RobModule/RobRecords.h"
#include "engine/ui/Layout.h"

class LayerRob;
class UIToolHeader;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

struct tagUI_Rob_Item {
    engine::ui::Layout* root = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::ImageView* chance = nullptr;
    engine::ui::Button* rob = nullptr;
    engine::ui::Button* rob10 = nullptr;
    UIToolHeader* portrait = nullptr;
};

// One opponent on the plunder screen's opponent panel, with its rob buttons.
class RobItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Image/UIRob/RobItem.ExportJson";

    static RobItem* create(tagROB_PLAYER_INFO info);
    virtual bool init(tagROB_PLAYER_INFO info);
    using engine::ui::Layout::init;

    void setLogicParent(LayerRob* parent) { mLogicParent = parent; }
    const tagUI_Rob_Item& ui() const { return mUi; }

private:
    RobItem() = default;
    // `times` robs at once, or the energy buy dialog when the energy is short.
    void rob(int times);

    tagUI_Rob_Item mUi;
    tagROB_PLAYER_INFO mInfo;
    LayerRob* mLogicParent = nullptr;
};
