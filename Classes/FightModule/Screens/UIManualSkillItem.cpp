/*
 * Wraps a ready-made layout as one manual skill button, binding its widgets by name and adding two
 * armatures, one for the cooldown digits and one for the light. The layout must be set before
 * init, which create takes care of. For a cooldown change, setCurCD first records the old and new
 * values, and playCDAni then puts both on the digit armature and plays it.
 */
#include "FightModule/Screens/UIManualSkillItem.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* kCDNumImage = "Image/AniZhudongBtnNum/AniZhudongBtnNum0.png";
constexpr const char* kCDNumSheet = "Image/AniZhudongBtnNum/AniZhudongBtnNum0.plist";
constexpr const char* kCDNumFile = "Image/AniZhudongBtnNum/AniZhudongBtnNum.ExportJson";
constexpr const char* kCDNumArmature = "AniZhudongBtnNum";
constexpr const char* kLightImage = "Image/AniZhudongBtnLight/AniZhudongBtnLight0.png";
constexpr const char* kLightSheet = "Image/AniZhudongBtnLight/AniZhudongBtnLight0.plist";
constexpr const char* kLightFile = "Image/AniZhudongBtnLight/AniZhudongBtnLight.ExportJson";
constexpr const char* kLightArmature = "AniZhudongBtnLight";
constexpr const char* kCDDigitFolder = "Image/UInewfight/cd_num/";

const engine::Color4B kSpStroke(12, 17, 49, 255);

// Takes null so that init can hide a widget without checking whether it was bound.
void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Each cooldown value has a whole picture of its own, so 3 gives "3.png" and 12 would need
// "12.png", not two digits.
std::string cdDigit(int cd) { return kCDDigitFolder + std::to_string(cd) + ".png"; }

// Puts the picture in display slot 0 of the bone. If the armature, bone or picture is missing, the
// bone keeps what it had.
void showOnBone(engine::Armature* armature, const char* bone, const std::string& picture) {
    engine::Bone* target = armature ? armature->getBone(bone) : nullptr;
    if (target == nullptr) return;
    if (engine::Skin* skin = engine::Skin::create(picture)) target->addDisplay(skin, 0);
}

}  // namespace

UIManualSkillItem* UIManualSkillItem::create(engine::ui::Layout* root) {
    UIManualSkillItem* item = new UIManualSkillItem();
    // Must come before createInitialised, because init fails on a null root and takes its size
    // from it.
    item->setRoot(root);
    return engine::createInitialised(item);
}

bool UIManualSkillItem::init() {
    if (!Node::init() || m_pRoot == nullptr) return false;
    m_nLastCD = 0;
    m_nCurCD = 0;
    setContentSize(m_pRoot->getContentSize());
    // The layout becomes a child here, so it must not already have a parent.
    addChild(m_pRoot);

    const std::string font = SystemUtils::getFontFileName();
    const auto costLabel = [&font](engine::ui::Text* text) {
        text->setFontName(font);
        text->enableOutline(kSpStroke, 2);
    };
    bindWidgets(m_pRoot,
                {
                    {"lab_yingxiongming", &m_pLabName, [&font](engine::ui::Text* text) { text->setFontName(font); }},
                    {"Lab_nuqichongzu", &m_pLabSpEnough, costLabel},
                    {"Lab_nuqibuzu", &m_pLabSpShort, costLabel},
                });
    bindChildWidgets(m_pRoot, {
                                  {"Panel_skill", &m_pPanelSkill},
                                  {"img_zhezhao", &m_pImgShade},
                                  {"img_weikaiqi", &m_pImgLocked},
                                  {"Button_skill", &m_pBtnSkill},
                                  {"img_kedianji", &m_pImgClickable},
                                  {"img_biankuang", &m_pImgBorder},
                                  {"Panel_CD", &m_pPanelCD},
                                  {"Image_kongzhi", &m_pImgControlled},
                              });
    setShown(m_pImgControlled, false);
    setShown(m_pImgClickable, false);

    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // The armature data has to be registered before create can find the armature by its name; the
    // light below follows the same order.
    armatures->addArmatureFileInfo(kCDNumImage, kCDNumSheet, kCDNumFile);
    m_pAniCDNum = engine::Armature::create(kCDNumArmature);
    // Both digit bones start at 0, matching the last and current cooldown set above.
    showOnBone(m_pAniCDNum, "num", cdDigit(0));
    showOnBone(m_pAniCDNum, "num_Copy6", cdDigit(0));
    // Without a cooldown panel the digits are centred on this item instead. The cast gives both
    // branches of the conditional the common type Node.
    engine::Node* cdHolder = m_pPanelCD ? static_cast<engine::Node*>(m_pPanelCD) : this;
    m_pAniCDNum->setPosition(engine::Vec2(cdHolder->getContentSize().width / 2, cdHolder->getContentSize().height / 2));
    cdHolder->addChild(m_pAniCDNum);

    armatures->addArmatureFileInfo(kLightImage, kLightSheet, kLightFile);
    m_pAniLight = engine::Armature::create(kLightArmature);
    // Places the light where the clickable mark sits; if that widget was not found, the light
    // stays at its default position.
    if (m_pImgClickable) m_pAniLight->setPosition(m_pImgClickable->getPosition());
    addChild(m_pAniLight);

    m_pSkillIcon = nullptr;
    m_bSkillEnable = false;
    m_nHeroIndex = -1;
    return true;
}

void UIManualSkillItem::setSkillIconGray(bool gray) { setSpriteGray(m_pSkillIcon, gray); }

// Shifts the current value into the last one, so call it once per change: after 3 and then 2, last
// is 3 and current is 2. A repeated call with 2 would make both 2, and the animation would no
// longer show the step from 3.
void UIManualSkillItem::setCurCD(int cd) {
    m_nLastCD = m_nCurCD;
    m_nCurCD = cd;
}

// Expects setCurCD to have run for the new value. Going from 3 to 2, "num" gets the picture of 3
// and "num_Copy6" that of 2, both before the movement starts.
void UIManualSkillItem::playCDAni(const CDCallback& callback) {
    showOnBone(m_pAniCDNum, "num", cdDigit(m_nLastCD));
    showOnBone(m_pAniCDNum, "num_Copy6", cdDigit(m_nCurCD));
    // The lambda keeps its own copy of the callback, since the events arrive after the caller's
    // reference may be gone. An empty callback is allowed. The handler is set before playing so
    // that it is in place for the events of this run.
    m_pAniCDNum->getAnimation()->setMovementEventCallFunc(
        [callback](engine::Armature*, engine::MovementEventType, const std::string&) {
            if (callback) callback();
        });
    m_pAniCDNum->getAnimation()->playWithIndex(0);
}
