/*
 * Builds the whole level-up celebration in one pass, plays it, and closes on a touch. initUI loads
 * the layout, fills the feature panels from the tables, writes the amounts, then adds the circle,
 * hero, digits and touch hint as children of the layer itself. When the digits' movement
 * completes, the energy and stamina icons pulse. A touch on the root, or on a feature button of
 * the closing kind, ends in jumpScene, which runs the caller's callback once and leaves the
 * removal to update.
 */
#include "LevelUp/Screens/LayerLevelUp.h"

#include "HeroModule/HeroModel.h"
#include "Navigation/Routes.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/GuideHook.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SpineAnimation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace {

// The layer's own children from back to front: layout, circle, hero, digits.
constexpr int kLayoutZOrder = 9;
constexpr int kCircleZOrder = 10;
constexpr int kHeroZOrder = 11;
constexpr int kDigitsZOrder = 12;
constexpr float kCircleY = 250.0f;
// Squashes the circle to under a fifth of its height, so that it looks like a disc lying under the
// hero's feet.
constexpr float kCircleScaleY = 0.186f;
constexpr float kHeroScale = 0.9f;
constexpr float kHintY = 54.0f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.3f;
constexpr float kNudge = 5.0f;
const engine::Vec2 kIconPosition(95, 140);
const engine::Color3B kNextLevelOutline(110, 32, 32);

// The file is registered first because create finds the armature by name. "AniOnce" is read from
// "Image/AniOnce/AniOnce.ExportJson".
engine::Armature* addArmature(engine::Node* parent, const std::string& name, const engine::Vec2& position, int zOrder) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    armature->setPosition(position);
    parent->addChild(armature, zOrder);
    return armature;
}

// Icon 12 in state 3 gives "Image/Icon/Func/btn_12_3.png". The feature button takes states 1, 2
// and 3; the preview of the next feature uses state 3 alone.
std::string funcIcon(int icon, int state) {
    return LayerLevelUp::kFuncIconPrefix + StringFormat::intToStr(icon) + "_" + StringFormat::intToStr(state) + ".png";
}

engine::ActionInterval* eased(engine::ActionInterval* action) { return engine::EaseSineInOut::create(action); }

}  // namespace

LayerLevelUp* LayerLevelUp::create(const tagUI_LEVEL_UP_PARAM* param, Callback onClosed) {
    if (param == nullptr) return nullptr;
    // The lambda captures param and onClosed by reference, so it must run before create returns.
    // LevelUpController clears its record right after the pop-up is made; whatever is shown later
    // has to be copied out here.
    return engine::createInitialisedWith(new LayerLevelUp(), [&](LayerLevelUp& layer) {
        layer.mOnClosed = std::move(onClosed);
        return layer.engine::Layer::init() && layer.initUI(*param);
    });
}

const char* LayerLevelUp::layoutFile() {
    const engine::View* view = engine::Director::getInstance()->getView();
    if (view == nullptr) return kLayoutFile;
    const engine::Size frame = view->getFrameSize();
    // The height test keeps the division from a zero. 2340 by 1080 gives about 2.17 and takes the
    // wide layout, 1920 by 1080 gives about 1.78 and does not; 2436 by 1125 is also about 2.17 but
    // is excluded by its width.
    const bool wide = frame.height > 0 && frame.width / frame.height >= 2.0f && frame.width != 2436.0f;
    return wide ? kWideLayoutFile : kLayoutFile;
}

bool LayerLevelUp::initUI(const tagUI_LEVEL_UP_PARAM& param) {
    mUi.root = ScreenFrame("LayerLevelUp", layoutFile()).rootOrder(kLayoutZOrder).addTo(this);
    // The one failure that makes create return null; a missing hero, digit picture or hint only
    // leaves its part out.
    if (mUi.root == nullptr) return false;
    // These start hidden because openFunc shows them only for a level that has a guide row.
    const auto hide = [](engine::ui::ImageView* image) { image->setVisible(false); };
    bindWidgets(mUi.root, {
                              {"Img_New", &mUi.imgNew, hide},
                              {"Img_New_Title", &mUi.imgNewTitle},
                              {"Img_Cur_Title", &mUi.imgCurTitle, hide},
                              {"Img_Next", &mUi.imgNext, hide},
                              {"Lab_Next_Lv", &mUi.labNextLv, useUiFont},
                              {"Img_jingli", &mUi.imgEnergy},
                              {"Img_jiantou1", &mUi.imgEnergyArrow},
                              {"Img_tili", &mUi.imgPower},
                              {"Img_jiantou2", &mUi.imgPowerArrow},
                              {"Lab_jingli1", &mUi.labEnergyBefore, useUiFont},
                              {"Lab_jingli2", &mUi.labEnergyAfter, useUiFont},
                              {"Lab_tili1", &mUi.labPowerBefore, useUiFont},
                              {"Lab_tili2", &mUi.labPowerAfter, useUiFont},
                          });
    // Needs the widgets bound above, since it shows and fills them.
    openFunc(param.level);
    const std::pair<engine::ui::Text*, int> amounts[] = {
        {mUi.labEnergyBefore, param.energyBefore},
        {mUi.labEnergyAfter, param.energyAfter},
        {mUi.labPowerBefore, param.powerBefore},
        {mUi.labPowerAfter, param.powerAfter},
    };
    for (const auto& [label, amount] : amounts) {
        if (label != nullptr) label->setString(StringFormat::intToStr(amount));
    }
    showCircleAndHero();
    showLevel(param.level);
    showTouchContinue();
    return true;
}

// Below level 2, or without a guide row, both feature panels stay hidden.
void LayerLevelUp::openFunc(int level) {
    if (level < 2) return;
    DataManager* data = DataManager::getInstance();
    const RowData* row = data->searchLevelUpGuide(level);
    if (row == nullptr) return;
    // -1 marks an empty cell here. It becomes 3, which matches neither title below, so both are
    // hidden.
    const int titleType = row->getIntData("lefTpy") == -1 ? 3 : row->getIntData("lefTpy");
    const int icon = row->getIntData("leftIcon");
    // With no target in the table the button simply closes the pop-up.
    const int jumpType = row->getIntData("interFace") == -1 ? LVUP_JUMP_CLOSE : row->getIntData("interFace");
    if (mUi.imgNew != nullptr) {
        mUi.imgNew->setVisible(true);
        mUi.btnFunc = engine::ui::Button::create(funcIcon(icon, 1), funcIcon(icon, 2), funcIcon(icon, 3));
        mUi.btnFunc->setPosition(kIconPosition);
        mUi.btnFunc->addTouchEventListener(
            [this, jumpType](engine::Ref*, engine::ui::Widget::TouchEventType type) { onBtnClicked(type, jumpType); });
        mUi.imgNew->addChild(mUi.btnFunc);
    }
    if (mUi.imgNewTitle != nullptr) mUi.imgNewTitle->setVisible(titleType == 1);
    if (mUi.imgCurTitle != nullptr) mUi.imgCurTitle->setVisible(titleType == 2);

    const int nextIcon = row->getIntData("rightIcon");
    std::vector<int> openLevels;
    // The next opening level comes from the function table, while its icon comes from the guide
    // row of the current level.
    for (const auto& [id, function] : data->getDTFunctionLevel()->getTableData()) {
        openLevels.push_back(function.getIntData("avlLv"));
    }
    // upper_bound needs sorted input. It finds the first level strictly above the current one:
    // with 5, 8, 8 and 12, level 8 gives 12, and level 12 gives the end, so no next panel is
    // shown.
    std::sort(openLevels.begin(), openLevels.end());
    const auto next = std::upper_bound(openLevels.begin(), openLevels.end(), level);
    if (next != openLevels.end()) openNextFunc(*next, nextIcon);
}

void LayerLevelUp::openNextFunc(int level, int icon) {
    if (mUi.imgNext == nullptr) return;
    mUi.imgNext->setVisible(true);
    setTextOutlined(mUi.labNextLv, StringFormat::intToStr(level), kNextLevelOutline, 2.0f);
    // Without an icon the panel still names the level.
    if (icon == -1) return;
    mUi.imgNextFunc = engine::ui::ImageView::create(funcIcon(icon, 3));
    mUi.imgNextFunc->setPosition(kIconPosition);
    mUi.imgNext->addChild(mUi.imgNextFunc);
}

void LayerLevelUp::showCircleAndHero() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // Centred on the visible area, whose origin need not be 0; the height is fixed.
    const engine::Vec2 centre(origin.x + director->getVisibleSize().width / 2, kCircleY);
    engine::Armature* circle = addArmature(this, "AniFazhen", centre, kCircleZOrder);
    circle->setScaleY(kCircleScaleY);
    circle->getAnimation()->play("fazhenR");
    // Shares the hero's z-order, so the light and the figure are ordered by nothing but the
    // sequence in which they are added.
    addArmature(this, "AniFazhenGuang", centre, kHeroZOrder)->getAnimation()->play("fazhen");

    const HeroParam* hero = HeroModel::getInstance()->getMainHero();
    // Without a main hero, or a figure for it, the circle plays alone.
    if (hero == nullptr) return;
    SpineAnimation* figure = SpineAnimation::createFighterWithResId(hero->resId);
    if (figure == nullptr) return;
    // Anchored at the bottom middle, so the feet stand on the circle's centre.
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    figure->setPosition(centre);
    figure->setScale(kHeroScale);
    addChild(figure, kHeroZOrder);
    figure->setAnimation(0, "victory", true);
}

void LayerLevelUp::showLevel(int level) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    mDigits =
        addArmature(this, "AniOnce", engine::Vec2(origin.x + visible.width / 2, visible.height / 2), kDigitsZOrder);
    // Set before play, so the completion of the movement cannot be missed.
    mDigits->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
            if (type == engine::MovementEventType::COMPLETE) movementEventCallFunc(movement);
        });
    // A single digit uses one bone and its own movement: level 7 puts 7 on "tN". Level 37 puts 3
    // on "tN" and 7 on "tN+". The names of both movements must match the test in
    // movementEventCallFunc, or the icons never pulse.
    if (level < 10) {
        setDigit("tN", level);
        mDigits->getAnimation()->play("once_Copy1");
        return;
    }
    // Two bones only: from 100 on the tens bone asks for a picture there is none of.
    setDigit("tN", level / 10);
    setDigit("tN+", level % 10);
    mDigits->getAnimation()->play("once");
}

// Puts the digit's picture in the bone's display 0. It needs mDigits, so showLevel creates the
// armature first. A bone the armature lacks is passed over.
void LayerLevelUp::setDigit(const std::string& boneName, int digit) {
    engine::Bone* bone = mDigits->getBone(boneName);
    if (bone == nullptr) return;
    const std::string picture = kDigitFolder + StringFormat::intToStr(digit) + ".png";
    engine::Skin* skin = engine::Skin::create(picture);
    if (skin == nullptr) {
        engine::log("LayerLevelUp: no digit picture %s, bone %s keeps its display", picture.c_str(), boneName.c_str());
        return;
    }
    bone->addDisplay(skin, 0);
}

// Runs when the digits have landed. Each icon swells to 1.3 and returns to 1.0 twice, 0.2 seconds
// each way, 0.8 in all.
void LayerLevelUp::movementEventCallFunc(const std::string& movement) {
    if (movement != "once" && movement != "once_Copy1") return;
    for (engine::ui::ImageView* image : {mUi.imgEnergy, mUi.imgPower}) {
        if (image == nullptr) continue;
        image->runAction(
            engine::Repeat::create(engine::Sequence::create({eased(engine::ScaleTo::create(kPulseSeconds, kPulseScale)),
                                                             eased(engine::ScaleTo::create(kPulseSeconds, 1.0f))}),
                                   2));
    }
    for (engine::ui::ImageView* arrow : {mUi.imgEnergyArrow, mUi.imgPowerArrow}) {
        if (arrow == nullptr) continue;
        // The two moves are relative and cancel out, +5 then -5, so the arrow ends where the
        // layout put it.
        arrow->runAction(engine::Repeat::create(
            engine::Sequence::create({eased(engine::MoveBy::create(kPulseSeconds, engine::Vec2(kNudge, 0))),
                                      eased(engine::MoveBy::create(kPulseSeconds, engine::Vec2(-kNudge, 0)))}),
            2));
    }
}

void LayerLevelUp::showTouchContinue() {
    engine::Director* director = engine::Director::getInstance();
    // The hint is decoration: without its picture the root still listens for the touch. It fades
    // out in 1 second and in again in 0.6, for as long as the layer lives.
    if (engine::Sprite* hint = engine::Sprite::create(kTouchHint)) {
        hint->setPosition(engine::Vec2(director->getVisibleOrigin().x + director->getVisibleSize().width / 2, kHintY));
        addChild(hint, kLayoutZOrder);
        hint->runAction(engine::RepeatForever::create(
            engine::Sequence::create({eased(engine::FadeOut::create(1.0f)), eased(engine::FadeIn::create(0.6f))})));
    }
    mUi.root->addTouchEventListener(
        [this](engine::Ref*, engine::ui::Widget::TouchEventType type) { onLayerTouched(type); });
}

// The sound and the guide start here and not in create, so a pop-up that is built but never added
// to a scene stays silent.
void LayerLevelUp::onEnter() {
    engine::Layer::onEnter();
    SoundUtils::playSoundEffect("yangcheng_3");
    GuideHook::startGuide(kGuideInterface);
}

void LayerLevelUp::onLayerTouched(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == engine::ui::Widget::TouchEventType::ENDED) jumpScene();
}

void LayerLevelUp::onBtnClicked(engine::ui::Widget::TouchEventType type, int jumpType) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    // A jump type other than the two handled here plays the click and does nothing else.
    if (jumpType == LVUP_JUMP_CLOSE) {
        jumpScene();
    } else if (jumpType == LVUP_JUMP_MAIN_CITY) {
        // Popping to the root first means that the loading scene replaces the bottom of the stack,
        // with no older scene left under it. This branch does not go through jumpScene, so
        // mOnClosed is not run.
        engine::Director::getInstance()->popToRootScene();
        routes::mainCityLoading.replace();
    }
}

// A second touch before the removal frame would run the callback twice.
void LayerLevelUp::jumpScene() {
    if (mClosing) return;
    // Set before the callback, so a callback that leads back here finds the layer already closing.
    mClosing = true;
    if (mOnClosed) mOnClosed();
    // Removal waits for the next update, because removing the layer now could destroy it while its
    // own touch handler is still running.
    scheduleUpdate();
}

void LayerLevelUp::update(float) {
    // One update is enough, so it is unscheduled at once. The removal stays last: it may free this
    // layer, and no member may be touched after it.
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
}
