/*
 * Fills two promotional panels of the activity layer, one for cards and one for an advertised
 * hero, whose buttons lead to the VIP screen. Each fill closes the other panels, shows its own and
 * then looks up its activity by kind. The panelBuilt mark on that activity ends a repeated fill
 * early, so while it stays set a further call just brings the panel forward. Whether the hero
 * activity is listed is decided apart from its fill, by looking in the player's hero collection.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "HeroModule/HeroModel.h"
#include "Navigation/Routes.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kMonthCardKind = 2;
constexpr int kSuperFriendKind = 4;
constexpr int kNoDaysText = 20237;
constexpr int kDaysLeftText = 20238;
constexpr int kDaysText = 10150;
// From this many days on the card cannot be bought again.
constexpr int kHeldDays = 4;
// The VIP screen's recharge and privilege pages (its Panel_Type).
constexpr int kRechargePage = 1;
constexpr int kPrivilegePage = 0;
constexpr int kAdvertisedVipLevel = 11;
constexpr const char* kHeroPicture = "Image/UIProActivity/Image/img_bg1.png";
constexpr const char* kHeroAnimationFile = "Image/AniNewAnimation/NewAnimation.ExportJson";
constexpr const char* kHeroAnimation = "NewAnimation";
const engine::Vec2 kAnimationOffset(-80, 0);

// Accepts a null node, so callers can pass widgets that the layout may lack.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Pushed, so that closing the VIP screen comes back here.
void pushVipOnRelease(engine::ui::Button* button, int page, int vipLevel) {
    if (button == nullptr) return;
    // Page and level are captured by value because the listener runs long after this call has
    // returned. The sound plays on press and the screen opens on release, so a cancelled touch
    // opens nothing.
    button->addTouchEventListener([page, vipLevel](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED) routes::vipScene.push(page, vipLevel);
    });
}

}  // namespace

void OperateActLayer::updateRemadayInfo() {
    closeAllPanel();
    setShown(mUi.pnlCard, true);
    OPERATE_ACT_SORT_ITEM* card = searchActivyByType(kMonthCardKind);
    if (card == nullptr || card->panelBuilt) return;
    // Set before the widgets are touched, so a fill that finds some of them missing is not tried
    // again while the mark stays.
    card->panelBuilt = true;
    OperateActModel* model = OperateActModel::getInstance();
    // The getters return references, so these assignments write into the model. They run on a real
    // fill, not when a built panel is shown again.
    model->getIsBuyMonthCard() = false;
    model->getIsBuyExtremeCard() = false;
    const int days = model->getRemaday();
    if (mUi.cardLabTime) {
        DataManager* texts = DataManager::getInstance();
        std::string time;
        if (days == 0) time = texts->searchCommonTexdtById(kNoDaysText);
        if (days > 0) {
            time = texts->searchCommonTexdtById(kDaysLeftText) + std::to_string(days) +
                   texts->searchCommonTexdtById(kDaysText);
        }
        // With a negative day count neither branch above applies, and the label is set to an empty
        // text.
        setTextOutlined(mUi.cardLabTime, time, engine::Color3B(9, 78, 81), 2);
    }
    // Button and state picture exclude each other: with 3 days left the label reads 3 and the card
    // can still be bought, with 4 the picture takes the button's place.
    setShown(mUi.btnBuy1, days < kHeldDays);
    setShown(mUi.imgState1, days >= kHeldDays);
    pushVipOnRelease(mUi.btnBuy1, kRechargePage, -1);
    const bool extremeHeld = model->getCard2Status();
    setShown(mUi.btnBuy2, !extremeHeld);
    setShown(mUi.imgState2, extremeHeld);
    pushVipOnRelease(mUi.btnBuy2, kRechargePage, -1);
}

// Listed while the player lacks the advertised hero; an activity without tasks names none.
bool OperateActLayer::isSuperFriendExhibition(bool checkLeft) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kSuperFriendKind);
    // The emptiness test must come before front() is read below, which is undefined on an empty
    // list.
    if (activity == nullptr || activity->infos.empty() || !isOpen(*activity, checkLeft)) return false;
    // For this kind of activity, amount1 of the first task holds a hero template id.
    return HeroModel::getInstance()->searchHeroByTemplateId(activity->infos.front().amount1) == nullptr;
}

void OperateActLayer::updateSuperFriendInfo() {
    closeAllPanel();
    setShown(mUi.pnlShow, true);
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kSuperFriendKind);
    if (activity == nullptr || activity->panelBuilt) return;
    activity->panelBuilt = true;
    if (mUi.imageHero) {
        mUi.imageHero->loadTexture(kHeroPicture);
        // The file has to be registered before create() can find the animation by its name.
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kHeroAnimationFile);
        if (engine::Armature* hero = engine::Armature::create(kHeroAnimation)) {
            // The position is the picture's own, moved 80 to the left: a picture at (300, 200)
            // puts the animation at (220, 200) within pnlShow.
            hero->setPosition(mUi.imageHero->getPosition() + kAnimationOffset);
            if (mUi.pnlShow) mUi.pnlShow->addChild(hero);
            hero->getAnimation()->play("Animation1", -1, -1);
        }
    }
    pushVipOnRelease(mUi.btnVip10, kPrivilegePage, kAdvertisedVipLevel);
}
