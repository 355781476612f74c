#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>

namespace engine::ui {
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The widgets of the skill tips layout and where the layout put the three texts.
struct tagUI_FormationSkillTips {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* background = nullptr;
    engine::ui::Text* typeLabel = nullptr;
    engine::ui::Text* skillName = nullptr;
    engine::ui::Text* description = nullptr;
    engine::Vec2 typeLabelPosition;
    engine::Vec2 skillNamePosition;
    engine::Vec2 descriptionPosition;
};

// A skill's type, name and description (rich text) on one panel centred on the node.
// Flip mirrors the background and moves the texts right, for panels shown to the left.
class SkillTips : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "Image/UICommon/SkillTips.ExportJson";
    static constexpr const char* kRichTextName = "SkillName";

    static SkillTips* create();
    bool init() override;

    // Nothing happens for a skill the skill table does not have.
    void setSkill(int skillId, int flip);
    void setTipsContent(int type, const std::string& name, const std::string& description, int flip);

    const tagUI_FormationSkillTips& getUi() const { return mUi; }

protected:
    SkillTips() = default;

private:
    void initUI();

    tagUI_FormationSkillTips mUi;
};
