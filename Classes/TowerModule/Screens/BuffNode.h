#pragma once

#include "TowerModule/tagUI_BUFF_PARAM.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"

class LayerOp;

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

struct tagUI_Buff_Node {
    engine::ui::ImageView* button = nullptr;
    engine::ui::ImageView* buff = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::ImageView* priceIcon = nullptr;
    engine::ui::Text* priceCaption = nullptr;
    engine::ui::Text* price = nullptr;
};

// One offered buff of the trial: a large button picture for its place in the row, the
// buff's picture, name, description and price. A touch tells the owning window which
// buff was chosen; once taken, the card is stamped and stops reacting.
class BuffNode : public engine::Node {
public:
    static constexpr const char* kStampName = "taken";

    static BuffNode* create(tagUI_BUFF_PARAM record, LayerOp* owner);
    using engine::Node::init;
    virtual bool init(tagUI_BUFF_PARAM record, LayerOp* owner);
    void initUI(tagUI_BUFF_PARAM record);
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // False once the buff has been taken; true gives a refused purchase back.
    void updateState(bool available);

    const tagUI_Buff_Node& getUi() const { return mUi; }

protected:
    BuffNode() = default;

private:
    std::string buttonPicture(bool pressed) const;

    tagUI_Buff_Node mUi;
    int mBuffId = 0;
    int mPosition = 0;
    LayerOp* mOwner = nullptr;
};
