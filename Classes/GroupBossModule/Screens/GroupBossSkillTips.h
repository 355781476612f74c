/*
 * Declares a modal tip whose content is fixed at init; there is no method to change the skill
 * afterwards, so another skill needs another tip. The getters hand out the bound widgets, which
 * can be null when the layout lacks them.
 */
#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"

#include <string>

namespace engine::ui {
class ImageView;
class Layout;
class Text;
class Widget;
}  // namespace engine::ui

// The tip of one boss skill: icon by slot, name, description, and for the active skill its
// cool-downs and cost.
class GroupBossSkillTips : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UI_bangpaiBOSS/UI_bangpaiBOSS_SkillTips.ExportJson";
    // Slots count from 0, so this is the second one.
    static constexpr int kActiveSkill = 1;

    // Null when the tip cannot be made.
    static GroupBossSkillTips* create(int characterId, int skillIdx, const std::string& column,
                                      const engine::Color3B& nameColour);
    using ModalLayer::init;
    bool init(int characterId, int skillIdx, const std::string& column, const engine::Color3B& nameColour);

    int getSkillIdx() const { return mSkillIdx; }
    engine::ui::Text* getName() const { return mName; }
    engine::ui::ImageView* getIcon() const { return mIcon; }
    engine::ui::Widget* getDescription() const { return mDescription; }
    engine::ui::Widget* getCoolDownPanel() const { return mCoolDown; }

protected:
    GroupBossSkillTips() = default;

private:
    void initUI();

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::Text* mName = nullptr;
    engine::ui::ImageView* mIcon = nullptr;
    engine::ui::Widget* mDescription = nullptr;
    engine::ui::Widget* mCoolDown = nullptr;
    // This and the next two texts lie inside mCoolDown and are filled only for the active slot.
    engine::ui::Text* mCoolDownText = nullptr;
    engine::ui::Text* mEnterCoolDownText = nullptr;
    engine::ui::Text* mCostText = nullptr;
    int mSkillIdx = 0;
    int mCharacterId = 0;
    // Names the character table column that holds the skill id, not the id itself.
    std::string mColumn;
    engine::Color3B mNameColour;
};
