/*
 * Shows the shop's entrance pop-up: an animation plays its first movement, then a second one
 * starts and two buttons appear, one leading to the shop scene and one closing the pop-up. initUi
 * binds the widgets and hooks the buttons to onBtnClick, which acts when a touch ends. Both the
 * scene change and the removal are put off through the scheduler instead of running inside the
 * touch callback. Creating the layer also changes the display flags in MysteryShopModel.
 */
#include "MysteryShop/Screens/MysteryInterLayer.h"

#include "MysteryShop/MysteryShopModel.h"
#include "MysteryShop/Screens/MysteryShopScene.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kTitlePicture = "Image/Anishenmishangdian/img_faxianshenmishangdian.png";
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
const engine::Color3B kTipColour(249, 238, 130);
constexpr int kButtonZOrder = 9;

}  // namespace

MysteryInterLayer* MysteryInterLayer::create() { return engine::createInitialised(new MysteryInterLayer()); }

bool MysteryInterLayer::init() {
    if (!Layer::init()) return false;
    initUi();
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    // isEntranceDue needs both flags, so lowering this one keeps it false until
    // setIsInterShow(true) is called again.
    shop->setIsInterShow(false);
    shop->setIsMainShow(true);
    return true;
}

void MysteryInterLayer::initUi() {
    m_pRoot = ScreenFrame("mystery shop entrance", kLayoutFile).addTo(this);
    if (m_pRoot == nullptr) return;
    auto clicked = [this](MYSTERY_INTER_TYPE button) {
        return WidgetTouch([this, button](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, button); });
    };
    // Both buttons start hidden and are shown by the animation callback below.
    auto hidden = [](engine::ui::Button* button) { button->setVisible(false); };
    bindWidgets(m_pRoot, {
                             {"Image_BackGround", &m_pImgBackGround},
                             {"Button_run", &m_pBtnRun, hidden, clicked(MYSTERY_INTER_TYPE_RUN)},
                             {"Button_wait", &m_pBtnWait, hidden, clicked(MYSTERY_INTER_TYPE_WAIT)},
                         });
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kAnimationFile);
    engine::Armature* armature = engine::Armature::create("Anishenmishangdian");
    if (armature == nullptr || m_pImgBackGround == nullptr) return;
    if (engine::Bone* title = armature->getBone("title")) title->addDisplay(engine::Skin::create(kTitlePicture), 0);
    armature->getAnimation()->play("once");
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* shown, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) return;
            shown->getAnimation()->play("circle");
            for (engine::ui::Button* button : {m_pBtnRun, m_pBtnWait}) {
                if (button == nullptr) continue;
                button->setVisible(true);
                button->setLocalZOrder(kButtonZOrder);
            }
            // Removed after its one use, so that movements finishing in "circle" do not run the
            // reveal again.
            shown->getAnimation()->setMovementEventCallFunc(nullptr);
        });
    const engine::Size size = m_pImgBackGround->getContentSize();
    // Half the size is the centre: a 600 by 400 background puts the armature at (300, 200).
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    m_pImgBackGround->addChild(armature, 0);
}

void MysteryInterLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, MYSTERY_INTER_TYPE button) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    if (button == MYSTERY_INTER_TYPE_WAIT) {
        // An interval of 0 runs updateNextFram on the next scheduler pass, so the button is not
        // removed while its own touch is being handled.
        schedule(&MysteryInterLayer::updateNextFram, 0.0f);
        return;
    }
    if (button != MYSTERY_INTER_TYPE_RUN) return;
    // The shop may close while the pop-up is up; with less than one second left a tip is shown and
    // the pop-up stays.
    if (MysteryShopModel::getInstance()->getDaoTime() < 1) {
        CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kClosedTip), kTipBackground, 35,
                             kTipColour);
        return;
    }
    // The scene change is deferred likewise; kRunKey names the timer so that it can be
    // unscheduled.
    scheduleOnce(
        [this](float) {
            unschedule(kRunKey);
            engine::Director::getInstance()->replaceScene(MysteryShopScene::createScene(kShopKind));
        },
        0.0f, kRunKey);
}

void MysteryInterLayer::updateNextFram(float) {
    // Unscheduled first, since removal may free this layer and nothing of it may be touched
    // afterwards.
    unschedule(&MysteryInterLayer::updateNextFram);
    removeFromParent();
}
