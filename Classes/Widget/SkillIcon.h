#pragma once

#include "engine/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class ImageView;
}  // namespace engine::ui

// A framed skill icon. With tips on, holding it shows the skill's SkillTips in the icon's
// parent (named "tipSkill", 150 to the left of and 120 above the icon) until the touch
// ends or is cancelled (a drag inside a scroll view cancels it).
class SkillIcon : public engine::Node {
public:
    static constexpr const char* kTipName = "tipSkill";

    // Null for a skill the skill table does not have.
    static SkillIcon* create(int skillId);
    using engine::Node::init;
    virtual bool init(int skillId);

    // True also switches the frame's touches on; false leaves them as they are.
    void setShowTips(bool show);
    void setBtnEnable(bool enable);

    engine::ui::Button* getFrame() const { return mFrame; }

protected:
    SkillIcon() = default;

private:
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType phase);
    void removeTip();

    int mSkillId = -1;
    engine::ui::Button* mFrame = nullptr;
    engine::ui::ImageView* mIcon = nullptr;
    bool mShowTips = false;
};
