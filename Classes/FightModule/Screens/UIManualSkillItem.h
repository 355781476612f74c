#pragma once

#include "engine/Node.h"

#include <functional>

namespace engine {
class Armature;
class Sprite;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// One slot of the manual skill bar: a hero's active skill with its cost, cool-down, shade,
// control mark and ready glow; or a locked slot without a hero.
class UIManualSkillItem : public engine::Node {
public:
    using CDCallback = std::function<void()>;

    // Null without a root.
    static UIManualSkillItem* create(engine::ui::Layout* root);
    void setRoot(engine::ui::Layout* root) { m_pRoot = root; }
    bool init() override;

    void setSkillEnable(bool enable) { m_bSkillEnable = enable; }
    bool isSkillEnable() const { return m_bSkillEnable; }
    void setSkillIconGray(bool gray);
    // Flips the cool-down number from the last to the current value; the callback runs
    // when the flip reports its movement event.
    void playCDAni(const CDCallback& callback);

    int getHeroIndex() const { return m_nHeroIndex; }
    void setHeroIndex(int index) { m_nHeroIndex = index; }
    int getSkillId() const { return m_nSkillId; }
    void setSkillId(int id) { m_nSkillId = id; }
    int getLastCD() const { return m_nLastCD; }
    int getCurCD() const { return m_nCurCD; }
    // The last value becomes the one before.
    void setCurCD(int cd);

    engine::ui::Layout* getRoot() const { return m_pRoot; }
    engine::ui::Layout* getPanelSkill() const { return m_pPanelSkill; }
    engine::ui::Text* getLabSpEnough() const { return m_pLabSpEnough; }
    engine::ui::Text* getLabSpShort() const { return m_pLabSpShort; }
    engine::ui::Text* getLabName() const { return m_pLabName; }
    engine::ui::ImageView* getImgShade() const { return m_pImgShade; }
    engine::ui::ImageView* getImgLocked() const { return m_pImgLocked; }
    engine::ui::Button* getBtnSkill() const { return m_pBtnSkill; }
    engine::Sprite* getSkillIcon() const { return m_pSkillIcon; }
    void setSkillIcon(engine::Sprite* icon) { m_pSkillIcon = icon; }
    engine::ui::ImageView* getImgClickable() const { return m_pImgClickable; }
    engine::ui::ImageView* getImgBorder() const { return m_pImgBorder; }
    engine::ui::Layout* getPanelCD() const { return m_pPanelCD; }
    engine::ui::ImageView* getImgControlled() const { return m_pImgControlled; }
    engine::Armature* getAniLight() const { return m_pAniLight; }
    engine::Armature* getAniCDNum() const { return m_pAniCDNum; }

private:
    UIManualSkillItem() = default;

    engine::ui::Layout* m_pRoot = nullptr;
    engine::ui::Layout* m_pPanelSkill = nullptr;
    engine::ui::Text* m_pLabSpEnough = nullptr;
    engine::ui::Text* m_pLabSpShort = nullptr;
    engine::ui::Text* m_pLabName = nullptr;
    engine::ui::ImageView* m_pImgShade = nullptr;
    engine::ui::ImageView* m_pImgLocked = nullptr;
    engine::ui::Button* m_pBtnSkill = nullptr;
    engine::Sprite* m_pSkillIcon = nullptr;
    engine::ui::ImageView* m_pImgClickable = nullptr;
    engine::ui::ImageView* m_pImgBorder = nullptr;
    engine::ui::Layout* m_pPanelCD = nullptr;
    engine::ui::ImageView* m_pImgControlled = nullptr;
    engine::Armature* m_pAniLight = nullptr;
    engine::Armature* m_pAniCDNum = nullptr;
    int m_nHeroIndex = -1;
    bool m_bSkillEnable = false;
    int m_nSkillId = 0;
    int m_nLastCD = 0;
    int m_nCurCD = 0;
};
