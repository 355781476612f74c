// The arena screen's settlement of a won fight that gained places.
#include <string>

#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpLayer.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Each half of the bob moves 10 in 0.5 seconds, so a full cycle lasts one second and ends where it
// began.
constexpr float kBob = 10;
constexpr float kBobTime = 0.5f;
// Counted from the start of the sequence, the board begins to fade in at 0.3 seconds. The gold
// part follows at 0.7 and the prompt at 1.1; without gold the prompt comes at 0.7.
constexpr float kFadeDelay = 0.3f;
constexpr float kFadeTime = 0.4f;
constexpr float kRankUpScale = 0.6f;
constexpr float kRankUpX = 10;
constexpr float kRankUpY = -130;
constexpr const char* kRankUpText = "Image/Icon/ActTip/img_wodepaiming.png";
const engine::Color3B kBlack(0, 0, 0);

// An arrow with its gain when there is one, neither otherwise.
void showGain(engine::ui::ImageView* arrow, engine::ui::Text* label, int gain) {
    const bool up = gain > 0;
    if (arrow != nullptr) {
        arrow->setVisible(up);
        // The widgets are kept between openings, so a bob from an earlier settlement would go on
        // and add to the new one.
        arrow->stopAllActions();
        if (up) {
            arrow->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::MoveBy::create(kBobTime, engine::Vec2(0, kBob)),
                                          engine::MoveBy::create(kBobTime, engine::Vec2(0, -kBob))})));
        }
    }
    if (label == nullptr) return;
    label->setVisible(up);
    if (up) label->setString(std::to_string(gain));
}

void fadeIn(engine::Node* node) {
    node->setVisible(true);
    // FadeIn raises the opacity from what it finds, so a node left opaque by the last opening
    // would show at once.
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(kFadeTime));
}

}  // namespace

// The order matters: bind the widgets, hide the timed parts, then start the sequence that reveals
// them. The texts can be filled after that start because the first reveal waits 0.3 seconds.
void PvpLayer::setFightEnd() {
    if (mUi.fightPanel == nullptr) return;
    PvpModel* model = PvpModel::getInstance();
    if (model->getpvpOrderInc() <= 0) {
        mUi.fightPanel->setVisible(false);
        return;
    }
    GuideManager::getInstance()->startGuide(kSettlementGuideId);
    mUi.fightPanel->setVisible(true);
    initFightSettlement();
    mUi.fightPanel->setTouchEnabled(true);
    mUi.fightPanel->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    tagUI_PvpFight& ui = mUi.fight;
    // An earlier opening leaves these visible; the sequence in setAnimationlUp shows them again
    // step by step.
    for (engine::ui::Widget* part : std::initializer_list<engine::ui::Widget*>{ui.prompt, ui.goldPart, ui.board}) {
        if (part != nullptr) part->setVisible(false);
    }
    setAnimationlUp();
    setTextOutlined(ui.rank, std::to_string(model->getpvpOrder()), kBlack, 2);
    showGain(ui.rankArrow, ui.rankGain, model->getpvpOrderInc());
    setTextOutlined(ui.bestRank, std::to_string(model->getpvpBestOrder()), kBlack, 2);
    // The best place can stay put while the current one improves, say from 50 to 40 with a best of
    // 30. Then only the first arrow shows.
    showGain(ui.bestArrow, ui.bestGain, model->getpvpBestOrderInc());
    if (ui.gold != nullptr) ui.gold->setString(std::to_string(model->getGoldCount()));
}

void PvpLayer::initFightSettlement() {
    tagUI_PvpFight& ui = mUi.fight;
    // A bound goldPart doubles as the mark that binding is done, so later openings return here.
    if (ui.goldPart != nullptr) return;
    const auto font = [](engine::ui::Text* text) { useUiFont(text); };
    const auto outlined = [](engine::ui::Text* text) {
        useUiFont(text);
        setTextAddStroke(text, kBlack, 2);
    };
    bindWidgets(mUi.fightPanel, {
                                    {"Image_MyRanking", &ui.title},
                                    {"Image_di", &ui.board},
                                    {"Label_rank_1", &ui.rank, font},
                                    {"Label_rank_2", &ui.bestRank, font},
                                    {"Image_up_1", &ui.rankArrow},
                                    {"Image_up_2", &ui.bestArrow},
                                    {"Label_up_1", &ui.rankGain, font},
                                    {"Label_up_2", &ui.bestGain, font},
                                    {"Panel_Ranking", &ui.goldPart},
                                    {"Label_silver", &ui.gold, font},
                                    {"Label_tips", &ui.goldCaption, outlined},
                                    {"Image_back", &ui.prompt},
                                });
}

void PvpLayer::setAnimationlUp() {
    tagUI_PvpFight& ui = mUi.fight;
    if (ui.title == nullptr) return;
    // The file has to be registered before an armature can be created from it by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kRankUpFile);
    if (engine::Armature* rankUp = engine::Armature::create("Anitupo1")) {
        rankUp->getAnimation()->setMovementEventCallFunc(
            [](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
                // Only the drop hands over to the circling; the circle itself loops.
                if (type == engine::MovementEventType::COMPLETE && movement == "Anidown") {
                    armature->getAnimation()->play("Anicircle");
                }
            });
        rankUp->getAnimation()->play("Anidown");
        engine::Bone* text2 = rankUp->getBone("TIHUAN_TEXT2");
        engine::Bone* text = rankUp->getBone("TIHUAN_TEXT");
        // Both bones get the same picture at display index 0, and neither is changed unless both
        // exist.
        if (text2 != nullptr && text != nullptr) {
            text2->addDisplay(engine::Skin::create(kRankUpText), 0);
            text->addDisplay(engine::Skin::create(kRankUpText), 0);
        }
        rankUp->setScale(kRankUpScale);
        rankUp->setPosition(engine::Vec2(ui.title->getContentSize().width / 2 + kRankUpX, kRankUpY));
        // The name is what closeFightSettlement uses to find and remove it.
        ui.title->addChild(rankUp, 2, kRankUpName);
    }
    // Read once, so the later callbacks take the same branch even if the model's count changes
    // during the animation.
    const bool gold = PvpModel::getInstance()->getGoldCount() > 0;
    const auto showPrompt = [this] {
        if (mUi.fight.prompt == nullptr) return;
        mUi.fight.prompt->setVisible(true);
        ActionCreator::runCommContinueAction(mUi.fight.prompt);
    };
    ui.title->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kFadeDelay), engine::CallFunc::create([this] {
             if (mUi.fight.board != nullptr) fadeIn(mUi.fight.board);
         }),
         engine::DelayTime::create(kFadeTime), engine::CallFunc::create([this, gold, showPrompt] {
             if (gold && mUi.fight.goldPart != nullptr) {
                 fadeIn(mUi.fight.goldPart);
             } else {
                 showPrompt();
             }
         }),
         engine::DelayTime::create(gold ? kFadeTime : 0.0f), engine::CallFunc::create([gold, showPrompt] {
             // With gold, the prompt waits another 0.4 seconds while the gold part fades in.
             // Without gold the last delay is zero and the step before has already shown the
             // prompt.
             if (gold) showPrompt();
         })}));
}

void PvpLayer::closeFightSettlement() {
    if (mUi.fight.title != nullptr) {
        // The title outlives the closing, so an animation left on it would be joined by a second
        // one at the next opening.
        if (engine::Node* rankUp = mUi.fight.title->getChildByName(kRankUpName)) rankUp->removeFromParent();
        // Cancels reveal steps still waiting, which would otherwise show parts after the panel has
        // closed.
        mUi.fight.title->stopAllActions();
    }
    mUi.fightPanel->setVisible(false);
}
