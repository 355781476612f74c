// The board's events: talk, meet, boss, the reward, the way back to the first state and
// the box of a complete treasure map.
#include <vector>

#include "FightModule/FightController.h"
#include "FightModule/FightType.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "LevelUp/LevelUpController.h"
#include "Navigation/Routes.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/UiFont.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextChallenge = 20269;
constexpr int kTextAvoid = 20270;
constexpr float kBannerBlink = 0.4f;
constexpr float kSlide = 0.5f;
constexpr float kBoxBob = 10.0f;

const RowData* eventRow(int eventId) {
    const RowData* row = DataManager::getInstance()->searchMazeThingById(eventId);
    if (row == nullptr) logMissingRow("LayerMaze", DATA_MAZ_THING, eventId);
    return row;
}

void hide(engine::Node* node) {
    if (node != nullptr) node->setVisible(false);
}

// Both choice buttons use the same child name, Lab_sel1, so the search has to start at the button
// and not at the layout root.
void setChoiceText(engine::ui::Button* button, int textId) {
    if (button == nullptr) return;
    if (auto* label = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(button, "Lab_sel1")) {
        useUiFont(label);
        label->setString(DataManager::getInstance()->searchCommonTexdtById(textId));
    }
}

}  // namespace

// Entry point for a rolled event. The id is stored twice: talkEvent's callback reads mCurEventId,
// while the step after a banner reads the model. An event without a row goes straight back to the
// first state.
void LayerMaze::updateRandomInfo(const int& eventId) {
    mFinished = false;
    mCurEventId = eventId;
    MazeModel::getInstance()->setCurEventId(eventId);
    const RowData* event = eventRow(eventId);
    if (event == nullptr) {
        gotoFirst();
        return;
    }
    setNotice(event->getStringData("say1"));
    switch (event->getIntData("type")) {
        case 2:
            mBoardState = TALK;
            talkEvent(eventId);
            break;
        case 1:
            mBoardState = MEET;
            hengFuAnimition(BANNER_MEET);
            break;
        case 3:
            mBoardState = BOSS;
            hengFuAnimition(BANNER_BOSS);
            break;
        case 4:
            mBoardState = LIMIT_OFFER;
            // The offer is not waited for like a talk or a fight, so the event counts as ended as
            // soon as it is shown.
            mFinished = true;
            showLimitBuyItem();
            showLimitBuy();
            break;
        default: break;
    }
}

// Sets the picture, slides it in from x = 0 at half size, and runs done when the slide ends. A
// missing point row returns before the hero panel is shown or the talk text is changed, and done
// never runs. With a resId below 1 and no fallback, the picture already loaded stays.
bool LayerMaze::slideInSpeaker(const RowData& event, bool ownHeroFallback, std::function<void()> done) {
    const int resId = event.getIntData("resId");
    if (resId >= 1) {
        const RowData* point = DataManager::getInstance()->searchCardAcPointById(resId);
        if (point == nullptr) {
            logMissingRow("LayerMaze", CARD_ACPOINT, resId);
            return false;
        }
        std::vector<float> anchor;
        StringFormat::parseCsvFloatVec(point->getStringData("point"), anchor);
        mUi.speaker->loadTexture(ResourceUtils::getHeroCompleteCardPath(resId));
        // The anchor is set only when the row gives both numbers; otherwise the speaker keeps its
        // current one.
        if (anchor.size() >= 2) mUi.speaker->setAnchorPoint(engine::Vec2(anchor[0], anchor[1]));
    } else if (ownHeroFallback) {
        const HeroParam* hero = HeroModel::getInstance()->getMainHero();
        const bool first = hero != nullptr && hero->sexTyp != 0;
        mUi.speaker->loadTexture(first ? "Image/Icon/integrityCard/41098.png" : "Image/Icon/integrityCard/41099.png");
    }
    mUi.pnlHero->setVisible(true);
    // The resting place is read before the picture is moved to the left edge, because it is the
    // target of the slide.
    const engine::Vec2 home = mUi.speaker->getPosition();
    mUi.speaker->stopAllActions();
    mUi.speaker->setPosition(engine::Vec2(0, home.y));
    mUi.speaker->setScale(0.5f);
    mUi.speaker->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kSlide, home), engine::ScaleTo::create(kSlide, 1.0f)),
        engine::CallFunc::create(std::move(done))));
    setTalkInfo(event.getStringData("Name"), event.getStringData("say1"));
    return true;
}

void LayerMaze::hideSpeaker() {
    hide(mUi.pnlHero);
    hide(mUi.pnlFight);
}

void LayerMaze::talkEvent(const int& eventId) {
    const RowData* event = eventRow(eventId);
    // The request goes out only when the slide has finished, half a second later. If the row is
    // missing, the && stops before anything is shown and the board returns to its first state.
    const bool shown = event != nullptr && slideInSpeaker(*event, true, [this] {
        mRequestPending = true;
        mController->onGetEventThingInfo(mCurEventId);
    });
    if (!shown) gotoFirst();
}

// Offers the choice between fighting and avoiding. The slide gets an empty callback because the
// next step comes from the two buttons, not from the end of the animation.
void LayerMaze::meetEvent(const int& eventId) {
    const RowData* event = eventRow(eventId);
    if (event == nullptr || mUi.pnlFight == nullptr) {
        gotoFirst();
        return;
    }
    mUi.pnlFight->setVisible(true);
    if (!slideInSpeaker(*event, false, [] {})) {
        // The fight panel is already visible here; gotoFirst hides it again through hideSpeaker.
        gotoFirst();
        return;
    }
    if (mUi.btnFight1 != nullptr) {
        mUi.btnFight1->addTouchEventListener(
            [this, eventId](engine::Ref* sender, TouchType type) { onBtnMeetChallenge(sender, type, eventId); });
    }
    if (mUi.btnFight2 != nullptr) {
        mUi.btnFight2->addTouchEventListener(
            [this, eventId](engine::Ref* sender, TouchType type) { onBtnMeetRound(sender, type, eventId); });
    }
    setChoiceText(mUi.btnFight1, kTextChallenge);
    setChoiceText(mUi.btnFight2, kTextAvoid);
}

// Blinks one banner and then runs hengFuAnimitionCallFunN. While a treasure box is waiting to be
// opened nothing happens, not even the follow-up step. kind must be a Banner value, as it is used
// as an array index.
void LayerMaze::hengFuAnimition(int kind) {
    if (mUi.pnlBox != nullptr && mUi.pnlBox->isVisible()) return;
    engine::ui::ImageView* banners[] = {mUi.imgQiangdi, mUi.imgBoss, mUi.imgBaozang};
    // BANNER_BOSS is 2, so 2 - 1 = 1 picks imgBoss; the array order has to follow the enum.
    engine::ui::ImageView* shown = banners[kind - BANNER_MEET];
    if (mUi.pnlHengfu == nullptr || shown == nullptr) {
        engine::log("LayerMaze: no banner %d", kind);
        // A missing picture only skips the 1.6 seconds of blinking; the event behind the banner
        // still runs, so the board doesn't stall.
        hengFuAnimitionCallFunN(kind);
        return;
    }
    mUi.pnlHengfu->setVisible(true);
    for (engine::ui::ImageView* banner : banners) {
        if (banner != nullptr) banner->setVisible(banner == shown);
    }
    shown->runAction(engine::Sequence::create(
        engine::FadeOut::create(kBannerBlink), engine::FadeIn::create(kBannerBlink), engine::FadeOut::create(kBannerBlink),
        engine::FadeIn::create(kBannerBlink), engine::CallFunc::create([this, kind] { hengFuAnimitionCallFunN(kind); })));
}

void LayerMaze::hengFuAnimitionCallFunN(int kind) {
    hide(mUi.pnlHengfu);
    const int eventId = MazeModel::getInstance()->getEventId();
    switch (kind) {
        case BANNER_MEET: meetEvent(eventId); break;
        case BANNER_BOSS:
            // A boss fight starts without asking, unlike a meeting, where the player chooses
            // first.
            if (const RowData* event = eventRow(eventId)) {
                fight(event->getIntData("fightId"));
            } else {
                gotoFirst();
            }
            break;
        default: boxEvent(mCompleteMapId); break;
    }
}

void LayerMaze::fight(const int& fightId) {
    routes::fightLoading.push(FIGHT_TYPE_MAZE, fightId);
    FightController::getInstance()->sendCommonFightMsg(fightId);
}

void LayerMaze::onBtnMeetChallenge(engine::Ref*, TouchType type, int eventId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("zhandou");
    // mFinished is set at the end of this handler, so a second tap can't start the same fight
    // again.
    if (type != TouchType::ENDED || mFinished || mRequestPending) return;
    const RowData* event = eventRow(eventId);
    if (event == nullptr) {
        gotoFirst();
        return;
    }
    fight(event->getIntData("fightId"));
    hideSpeaker();
    mFinished = true;
}

// Avoiding sends no fight: the talk box changes to the event's second line, and the board goes
// back after 1.5 seconds.
void LayerMaze::onBtnMeetRound(engine::Ref*, TouchType type, int eventId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (const RowData* event = eventRow(eventId)) setTalkInfo(event->getStringData("Name"), event->getStringData("say2"));
    hideSpeaker();
    mFinished = true;
    returnFirst(kAvoidReturn);
}

// Shows what the event gave, then starts the way back. The flags are released and the pop-up is
// shown before the root check, so neither depends on the board's layout. Amounts of zero for gold,
// coin and exp get no entry.
void LayerMaze::onRewardResult(_Maze_ReWard_Show reward) {
    mRequestPending = false;
    mFinished = true;
    std::vector<PopRewardItem*> shown;
    for (const MazeRewardInfo& item : reward.items) shown.push_back(new PopRewardItem_Tool(item.id, item.amount));
    for (const MazeRewardInfo& piece : reward.mapGains) shown.push_back(new PopRewardItem_CangBao(piece.id, piece.amount));
    if (reward.gold >= 1) shown.push_back(new PopRewardItem_Gold(reward.gold));
    if (reward.coin >= 1) shown.push_back(new PopRewardItem_Coin(reward.coin));
    if (reward.exp >= 1) shown.push_back(new PopRewardItem_Exp(reward.exp));
    PopReward::show(shown, nullptr);
    if (mUi.root == nullptr) return;
    updateMazeInfo();
    returnFirst(kRewardReturn);
}

// Goes back to the first state after a delay in seconds. A delay of zero or less schedules
// nothing, so the caller gets no return at all.
void LayerMaze::returnFirst(const float& delay) {
    if (delay <= 0) return;
    schedule(
        [this](float) {
            // The timer is set to repeat, so the first call removes it; otherwise gotoFirst would
            // run again and could clear an event that started in between.
            unschedule(kReturnFirstKey);
            gotoFirst();
        },
        1.0f, 3, delay, kReturnFirstKey);
}

// Every event, card box and failed lookup ends here. It hides the speaker, frees the request flag
// and clears the event in the model before it decides what comes next.
void LayerMaze::gotoFirst() {
    if (mUi.root == nullptr) return;
    hideSpeaker();
    // Off and not on, because a box may come up next and onBtnBoxOpen ignores taps while the flag
    // is set.
    mFinished = false;
    mRequestPending = false;
    MazeModel::getInstance()->clearMazEvent();
    // A level-up pop-up goes first; the board follows when it closes.
    if (!LevelUpController::getInstance()->checkLevelUp([this] { followUpFirst(); })) followUpFirst();
}

// A complete treasure map comes before walking; the player gets to walk only when no map is ready.
void LayerMaze::followUpFirst() {
    if (baozangEvent()) {
        hengFuAnimition(BANNER_TREASURE);
    } else {
        readyToWalk();
    }
}

// Looks for a complete map and leaves its id in mCompleteMapId as a side effect. The first match
// in list order wins, and further ones wait for the next gotoFirst. A map without a row is logged
// and passed over.
bool LayerMaze::baozangEvent() {
    mCompleteMapId = 0;
    for (const MazeMapItem& piece : MazeModel::getInstance()->getMazeInfos().maplist) {
        const RowData* row = DataManager::getInstance()->searchMazeBaotuById(piece.id);
        if (row == nullptr) {
            logMissingRow("LayerMaze", DATA_MAZ_BAOTU, piece.id);
            continue;
        }
        // With a "num" of 5, a count of 5 or more is complete and 4 is not.
        if (piece.count >= row->getIntData("num")) {
            mCompleteMapId = piece.id;
            return true;
        }
    }
    return false;
}

void LayerMaze::boxEvent(const int& mapId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchMazeBaotuById(mapId), "LayerMaze", DATA_MAZ_BAOTU, mapId);
    if (row == nullptr || mUi.pnlBox == nullptr || mUi.btnBox == nullptr) {
        engine::log("LayerMaze: no box for map %d", mapId);
        readyToWalk();
        return;
    }
    setNotice(row->getStringData("say"));
    // Stops the bobbing of an earlier box; otherwise two endless moves would run on the button
    // together.
    mUi.btnBox->stopAllActions();
    mUi.pnlBox->setVisible(true);
    // Ten up and ten down in one second bring the button back to its start, so it doesn't drift
    // however long it waits.
    mUi.btnBox->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Vec2(0, kBoxBob)), engine::MoveBy::create(0.5f, engine::Vec2(0, -kBoxBob)))));
    mUi.btnBox->addTouchEventListener(
        [this, mapId](engine::Ref* sender, TouchType type) { onBtnBoxOpen(sender, type, mapId); });
}

// Sends the map id; the id of the box itself comes back with the result.
void LayerMaze::onBtnBoxOpen(engine::Ref*, TouchType type, int mapId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || mFinished || mRequestPending) return;
    // Blocks a second tap until addChooseCardPanel or gotoFirst clears it, so one box is not asked
    // for twice.
    mRequestPending = true;
    mController->onOpenBox(mapId);
}
