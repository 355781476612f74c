/*
 * Carries a hero's advance from the button press to the result. startAdvance tests the cost, notes
 * the hero and the number of materials, and sends the request. After the reply, startAnimationAdv
 * picks the material animation by that number, and its end leads to onAdvanceProgressEnd, which
 * opens the result window or plays a glow. growHeroId and advMatCount carry the state between
 * these steps, so the animation has nothing to play until startAdvance has run. Scrolling and the
 * advance buttons are off while the material animation runs.
 */
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ArmatureEnd.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* kMaterialFile = "Image/Anijuexingjindu/Anijuexingjindu.ExportJson";
constexpr const char* kMaterialArmature = "Anijuexingjindu";
constexpr const char* kGlowFile = "Image/Anijuexingmanlezi/Anijuexingmanlezi.ExportJson";
constexpr const char* kGlowArmature = "Anijuexingmanlezi";
constexpr float kGlowFadeSeconds = 1.0f;
constexpr const char* kButtonGlowFile = "Image/AniKaishijuexing/AniKaishijuexing.ExportJson";
constexpr float kBlinkSeconds = 0.8f;
constexpr int kNoNextAdvanceText = 10232;
constexpr int kMaterialShortText = 10233;
constexpr int kLevelShortText = 10234;

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// The result is in the node's own coordinates, so it suits children of that node; a 400 by 600
// panel gives (200, 300).
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

}  // namespace

// The tests run in a fixed order (next step, materials, coins, level) and the first that fails
// ends the call, so a hero short of both materials and level gets only the material tip. A hero at
// advance level 5 needs the table rows for 5 and 6. Nothing is stored or sent until every test has
// passed.
void LayerHero::startAdvance(bool isBreak) {
    if (curHero == nullptr) return;
    DataManager* data = DataManager::getInstance();
    // No row for the next step is the end of the line, not a table's fault.
    if (data->searchHeroAdvanceById(curHero->templateId, curHero->advLvl) == nullptr ||
        data->searchHeroAdvanceById(curHero->templateId, curHero->advLvl + 1) == nullptr) {
        showTip(kNoNextAdvanceText);
        return;
    }
    // Holding exactly the required amount is enough: with 10 needed, 9 stops the advance and 10
    // passes.
    for (const AdvMatParam& material : curHero->advMatList) {
        if (ToolModel::getInstance()->searchNumByTemplateId(material.templateId) < material.amount) {
            showTip(kMaterialShortText);
            return;
        }
    }
    // Too few coins opens the purchase window on the running scene instead of a tip, and the
    // advance is dropped; the player has to press the button again after buying.
    if (MainModel::getInstance()->getMainParam()->coin < curHero->costCoin) {
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
            if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_COIN)) running->addChild(buy);
        }
        return;
    }
    if (curHero->level < curHero->advNeedLevel) {
        showTip(kLevelShortText);
        return;
    }
    // The stats must be stored before the request goes out, while the record still holds the
    // values from before the advance.
    HeroModel::getInstance()->setBaseAttriParam({static_cast<float>(curHero->hp), static_cast<float>(curHero->atk),
                                                 static_cast<float>(curHero->pdd), static_cast<float>(curHero->mdd),
                                                 curHero->battlePower});
    // Kept apart from curHeroId because the roster strip can switch the shown hero before the
    // result appears; the break test and the result windows use this id.
    growHeroId = curHeroId;
    HeroController::sendHeroAdvanceMsg(curHeroId);
    if (isBreak) setAdvBreakBtnClickEnabled(false);
    advMatCount = static_cast<int>(curHero->advMatList.size());
}

void LayerHero::addAnimationStartAdv(engine::ui::Button* button) {
    if (button == nullptr) return;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kButtonGlowFile);
    engine::Armature* glow = engine::Armature::create(kButtonGlowName);
    glow->setPosition(centreOf(button));
    // The name makes the glow findable later as a child of its button.
    glow->setName(kButtonGlowName);
    button->addChild(glow, 9);
    glow->getAnimation()->stop();
    glow->setVisible(false);
}

void LayerHero::startPreviewNextValue() {
    engine::Node* const blinking[] = {ui.advAtkValue,  ui.advHpValue,   ui.advPddValue,  ui.advMddValue,
                                      ui.advArrows[0], ui.advArrows[1], ui.advArrows[2], ui.advArrows[3]};
    for (engine::Node* node : blinking) {
        if (node == nullptr) continue;
        // The values fade out and back in once, 0.8 + 0.8 = 1.6 seconds in all, and end visible.
        node->runAction(
            engine::Sequence::create(engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds)));
    }
}

void LayerHero::startAnimationAdv() {
    // The count is 0 before an advance and again once its animation has ended, so a call without a
    // new advance plays nothing. Two materials select "Ani_JueXing_2"; only the counts 1 to 3 are
    // played.
    if (advMatCount < 1 || advMatCount > 3 || ui.advPanel == nullptr) return;
    ui.advPanel->removeChildByName(kMaterialAnimationName, true);
    // Both locks are lifted in onAdvanceProgressEnd, so a new exit from this method after this
    // point must lift them itself.
    setScrollViewClickEnabled(false);
    setAdvBreakBtnClickEnabled(false);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kMaterialFile);
    engine::Armature* animation = engine::Armature::create(kMaterialArmature);
    animation->getAnimation()->play("Ani_JueXing_" + std::to_string(advMatCount));
    animation->setPosition(centreOf(ui.advPanel) + engine::Vec2(30, 35));
    animation->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    animation->setName(kMaterialAnimationName);
    ui.advPanel->addChild(animation, 999);
    whenMovementEnds(animation, [this](engine::Armature* ended) { onAdvanceProgressEnd(ended); });
}

void LayerHero::onAdvanceProgressEnd(engine::Armature* animation) {
    setAdvBreakBtnClickEnabled(true);
    setScrollViewClickEnabled(true);
    // Using up the count keeps a later call of startAnimationAdv from replaying this advance.
    advMatCount = 0;
    animation->removeFromParent();
    if (HeroModel::getInstance()->isBreak(growHeroId)) {
        showAdvComfirmLayer(GROW_TYPE_ADVANCE);
        return;
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kGlowFile);
    engine::Armature* glow = engine::Armature::create(kGlowArmature);
    glow->getAnimation()->play("Animation1");
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    glow->setPosition(centreOf(ui.advPanel) + engine::Vec2(28, 180));
    ui.advPanel->addChild(glow, 999);
    whenMovementEnds(glow, [this](engine::Armature* ended) {
        // RemoveSelf has to come last, since it takes the glow out of the panel after the fade.
        ended->runAction(engine::Sequence::create(
            engine::FadeOut::create(kGlowFadeSeconds),
            engine::CallFunc::create([this] { setAdvBreakBtnClickEnabled(true); }), engine::RemoveSelf::create()));
    });
    // Reached only without a break, because the result window returns earlier. It does not wait
    // for the glow to finish, and the main hero is left out.
    if (curHero != nullptr && !curHero->isMainHero()) checkHeroFate();
}

void LayerHero::showAdvComfirmLayer(int type) {
    ModalLayer* window = nullptr;
    if (type == GROW_TYPE_ADVANCE) window = LayerHeroAdvance::create(growHeroId);
    if (type == GROW_TYPE_STAR_UP) window = LayerHeroStarsUp::create(growHeroId);
    if (window != nullptr) window->show(this, 0);
}
