#pragma once

#include "engine/Node.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>

class RowData;

namespace engine {
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// One hero as a large card: its full picture clipped into the frame, its name coloured by
// quality, a row of up to six stars, the job icon and five skill slots. A slot's touch
// opens a panel on the card with the skill's kind, name, description, unlock condition,
// cooldowns and cost.
class UICardHead : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "Image/UICommon/UIxianshiCard.ExportJson";
    static constexpr const char* kClipMask = "Image/Icon/global/zise_di.png";
    static constexpr int kSlots = 5;
    static constexpr const char* kRichTextName = "SkillName";

    // ownedView: stars, skills and locks from the player's own hero; baseName: the table
    // name even when the player owns the hero.
    static UICardHead* create(int heroId, bool ownedView, bool baseName);
    bool initUi(int heroId, bool ownedView, bool baseName);
    void updataUi();
    void initSkillPanel();
    void initSkill(int heroId);
    // A main hero's slot: its learned skill, or the first skill of its talent while
    // skillId is -1 or less.
    void setSkill(int slot, int skillId, int talentSkillId);
    void setSkill(int slot, RowData* characterRow, const std::string& column);

    void onBtnSkillPanel(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnClickPlayer(engine::Ref* sender, engine::ui::CheckBox::EventType event, int slot,
                          const std::string& column, int skillId, int talentSkillId, engine::Color3B nameColour);
    void onBtnClick(engine::Ref* sender, engine::ui::CheckBox::EventType event, int slot, const std::string& column,
                    engine::Color3B nameColour);

    engine::ui::ImageView* getStarImgByStarLevel(int n) const;
    engine::ui::ImageView* getSkillImgBySkillType(int n) const;
    // The card picture holder, which the new-card show scales.
    engine::ui::ImageView* getScaleImg() const { return mScaleImg; }
    engine::ui::Text* getNameLabel() const { return mName; }
    engine::ui::CheckBox* getSkillSlot(int slot) const;
    engine::ui::Layout* getSkillPanel() const { return mSkillPanel; }
    int getSelectedSlot() const { return mSelectedSlot; }
    engine::ui::ImageView* getPanelKindIcon() const { return mPanelKind; }
    engine::ui::Text* getPanelName() const { return mPanelName; }
    engine::ui::Text* getPanelUnlock() const { return mPanelUnlock; }
    engine::ui::Text* getPanelDescription() const { return mPanelDesc; }
    engine::ui::Text* getPanelCooldown() const { return mPanelCd; }
    engine::ui::Text* getPanelFirstCooldown() const { return mPanelCd2; }
    engine::ui::Text* getPanelCost() const { return mPanelCost; }

protected:
    UICardHead() = default;

private:
    void showPicture();
    void showName();
    void showStars();
    void showJob();
    void showSkillIcon(int slot, const RowData* skill);
    // Shows the panel for the slot; false when the touch unselected it.
    bool openPanel(engine::ui::CheckBox::EventType event, int slot);
    void fillPanel(const RowData& skill, const std::string& column, const engine::Color3B& nameColour, float textRise);
    void showValue(engine::ui::Text* line, const RowData& skill, const char* column);

    int mHeroId = 0;
    bool mOwnedView = false;
    bool mBaseName = false;
    engine::ui::Widget* mRoot = nullptr;
    engine::ui::ImageView* mBack = nullptr;
    engine::ui::ImageView* mJob = nullptr;
    std::array<engine::ui::ImageView*, 6> mStars{};
    std::array<engine::ui::ImageView*, kSlots> mSkillIcons{};
    std::array<engine::ui::CheckBox*, kSlots> mSkillSlots{};
    engine::ui::Layout* mSkillPanel = nullptr;
    int mSelectedSlot = -1;
    engine::ui::ImageView* mPanelKind = nullptr;
    engine::ui::Text* mPanelName = nullptr;
    engine::ui::Text* mPanelUnlock = nullptr;
    engine::ui::Text* mPanelDesc = nullptr;
    engine::ui::Text* mPanelCd = nullptr;
    engine::ui::Text* mPanelCd2 = nullptr;
    engine::ui::Text* mPanelCost = nullptr;
    engine::ui::Text* mName = nullptr;
    engine::ui::ImageView* mScaleImg = nullptr;
};
