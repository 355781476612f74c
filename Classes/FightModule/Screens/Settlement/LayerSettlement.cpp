/*
 * Plays the end of a fight and leads the player out of it. A win runs in stages, each started by
 * an animation event of the one before: the star count completes, the panel slides in, its frame
 * event brings the rewards, and then the tap hint appears. A loss plays a single animation with
 * shortcuts to other screens and goes straight to the hint. The hint opens the way out, where a
 * hero card show or a level-up may come in between before the battle scene is told to jump. mInfo
 * feeds every stage, and mPanelShown and mHintShown keep theirs from running twice.
 */
#include "FightModule/Screens/Settlement/LayerSettlement.h"

#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightType.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FormationModule/FormationParams.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "LevelUp/LevelUpController.h"
#include "Navigation/Routes.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/LayerWaiting.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kItemTypeHeroCard = 4;
constexpr int kSparkleQuality = 3;
constexpr int kSparkleCount = 3;
// An exclusive bound: barrier 102000 itself gets no next button, 102001 may.
constexpr int kNextBarrierFrom = 102000;
constexpr int kMainHeroExpText = 20341;
constexpr float kBlinkOutSeconds = 1.0f;
constexpr float kBlinkInSeconds = 0.6f;
constexpr float kCornerMoveSeconds = 0.3f;
constexpr float kItemPopSeconds = 0.2f;
constexpr float kItemPopScale = 1.5f;
// The time unit of a rising mark: it climbs 36 units in three steps (0.9 s), then 12 more while
// fading in one step (0.3 s), so it is gone after 1.2 s.
constexpr float kMarkStep = 0.3f;
constexpr float kMarkRise = 36.0f;
constexpr float kMarkFadeRise = 12.0f;
constexpr float kMarkAboveFighter = 170.0f;
constexpr float kHintY = 100.0f;
constexpr float kWideFrameWidth = 2436.0f;
constexpr const char* kFallbackKey = "LayerSettlement::hintFallback";
constexpr const char* kSparkleKey = "LayerSettlement::runItemAnimation";

const engine::Color3B kGainColour(234, 233, 226);
const engine::Color3B kYellow(245, 223, 77);
const engine::Color3B kExpMarkColour(136, 255, 20);
const engine::Color3B kExpMarkOutline(9, 34, 127);
const engine::Color3B kTowerTipColour(129, 140, 175);
const engine::Color3B kTowerTipOutline(13, 15, 71);

// Ties a bone of the defeat animation to the button it acts as. The bone names end in the digit 1
// of the resting look, which showLook exchanges for 2 while pressed.
struct Shortcut {
    const char* bone;
    LayerSettlement::Btn_Tag tag;
};
constexpr Shortcut kShortcuts[] = {
    {"btn_huobanzhaomu_1.png", LayerSettlement::BTN_RECRUIT},
    {"btn_huobanyangcheng_1.png", LayerSettlement::BTN_HERO_GROWTH},
    {"btn_zhuangbeiyangcheng_1.png", LayerSettlement::BTN_EQUIP_GROWTH},
    {"btn_zhenxingqianghua_1.png", LayerSettlement::BTN_FORMATION},
};

// The export has to be registered before an armature can be created from it. Folder, file and
// armature must all carry the same name.
engine::Armature* makeArmature(const std::string& name) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    return engine::Armature::create(name);
}

engine::ui::Text* makeText(const std::string& text, float size, const engine::Color3B& colour) {
    engine::ui::Text* label = engine::ui::Text::create(text, SystemUtils::getFontFileName(), size);
    label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    return label;
}

engine::Action* blinking() {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::EaseSineInOut::create(engine::FadeOut::create(kBlinkOutSeconds)),
                                  engine::EaseSineInOut::create(engine::FadeIn::create(kBlinkInSeconds))}));
}

// Rise, rise while fading, `after`, leave. Leaving stops the node's actions, so `after`
// comes in the same instant just before it.
engine::Action* markRise(std::function<void()> after) {
    return engine::Sequence::create(
        {engine::MoveBy::create(3 * kMarkStep, engine::Vec2(0, kMarkRise)),
         engine::Spawn::create(
             {engine::MoveBy::create(kMarkStep, engine::Vec2(0, kMarkFadeRise)), engine::FadeOut::create(kMarkStep)}),
         engine::CallFunc::create(std::move(after)), engine::RemoveSelf::create()});
}

// Gives 0 without a view, so the comparison with the 2436 width simply fails.
float frameWidth() {
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr ? view->getFrameSize().width : 0.0f;
}

// True from an aspect of 2:1 upwards: 2436 x 1125 passes (2436 >= 2250), 1920 x 1080 does not
// (1920 < 2160).
bool wideFrame() {
    const engine::View* view = engine::Director::getInstance()->getView();
    if (view == nullptr) return false;
    const engine::Size frame = view->getFrameSize();
    return frame.width >= 2 * frame.height;
}

// Asks the activity model for the current activity, not mInfo, so the answer follows whatever that
// model holds when the panel is built.
bool scoredActivity() {
    const int type = ActivityModel::getInstance()->getCurActivityType();
    return type == 2 || type == 3;
}

// The completion as the panel writes it: one decimal inside (0.1, 99.9), whole otherwise.
std::string completionText(float percent) {
    char text[32];
    // Whole numbers are cut, not rounded: 45.67 gives "45.7%", 0.05 gives "0%" and 99.95 gives
    // "99%", so an unfinished barrier does not read as 100.
    if (percent >= 0.1f && percent <= 99.9f) {
        std::snprintf(text, sizeof text, "%0.1lf%%", static_cast<double>(percent));
    } else {
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(percent));
    }
    return text;
}

// The skin name with its last `from` digit replaced, or "" when it has none.
std::string swappedSkin(const std::string& name, char from, char to) {
    std::string swapped = name;
    const std::string::size_type digit = swapped.rfind(from);
    // Searches from the end, so digits earlier in the path stay as they are. The folder is dropped
    // below because showLook puts its own in front: "a/btn_x_1.png" becomes "btn_x_2.png".
    if (digit == std::string::npos) return "";
    swapped[digit] = to;
    const std::string::size_type slash = swapped.rfind('/');
    return slash == std::string::npos ? swapped : swapped.substr(slash + 1);
}

// Works from the picture the bone shows now. If that lacks the `from` digit or the new skin cannot
// be made, the bone keeps its look, so a release without a matching press changes nothing.
void showLook(engine::Bone* bone, char from, char to) {
    const std::string name = swappedSkin(bone->getDisplayName(), from, to);
    if (name.empty()) return;
    if (engine::Skin* skin = engine::Skin::create(LayerSettlement::kButtonFolder + name)) bone->addDisplay(skin, 0);
}

}  // namespace

LayerSettlement* LayerSettlement::create(tagSettlementInfo info) {
    return engine::createInitialised(new LayerSettlement(), std::move(info));
}

bool LayerSettlement::init(tagSettlementInfo info) {
    if (!engine::Layer::init()) return false;
    mInfo = std::move(info);
    // The count becomes part of the animation name that is played and later awaited, so it must be
    // one of 0 to 3; a 5 is treated as 3.
    if (mInfo.starCount < 0 || mInfo.starCount > 3) {
        engine::log("LayerSettlement: star count %d clamped", mInfo.starCount);
        mInfo.starCount = std::clamp(mInfo.starCount, 0, 3);
    }
    initUI();
    return true;
}

void LayerSettlement::initUI() {
    engine::Director* director = engine::Director::getInstance();
    mRoot = engine::ui::Layout::create();
    mRoot->setContentSize(director->getVisibleSize());
    mRoot->setAnchorPoint(engine::Vec2(0, 0));
    // The root starts at the visible origin, so its children are placed in visible-area
    // coordinates. Positions taken from the fighter layer must have the origin's x subtracted.
    mRoot->setPosition(director->getVisibleOrigin());
    // Takes touches from the start, but its listener is added with the hint, so tapping during the
    // opening does not leave the fight.
    mRoot->setTouchEnabled(true);
    showOpening();
    addChild(mRoot);
    // The way out depends on animation events. Should one fail to come, this timer shows the hint;
    // showTouchContinue cancels it when the normal course gets there first.
    scheduleOnce(
        [this](float) {
            if (mHintShown) return;
            engine::log("LayerSettlement: the animation never reached its end, the tap hint comes anyway");
            showTouchContinue(mInfo.isWin);
        },
        kHintFallbackSeconds, kFallbackKey);
}

void LayerSettlement::showOpening() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);
    const auto onMovement = [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
        movementEventCallFunc(type, movement);
    };
    // On a win the star animation carries the flow: its completion starts the second stage, while
    // the banner beside it has no callback.
    if (mInfo.isWin) {
        mAniWin = makeArmature("AniWin_1");
        mAniWin->setPosition(centre);
        mRoot->addChild(mAniWin, 1);
        mAniWin->getAnimation()->play("win");

        mAniStars = makeArmature("AniCountingStars");
        mAniStars->setPosition(centre);
        mRoot->addChild(mAniStars, 3);
        mAniStars->getAnimation()->setMovementEventCallFunc(onMovement);
        mAniStars->getAnimation()->setFrameEventCallFunc([](engine::Bone*, const std::string& event, int, int) {
            if (event == "sound") SoundUtils::playSoundEffect("xingxing1");
        });
        mAniStars->getAnimation()->play("AniCountingStars" + StringFormat::intToStr(mInfo.starCount));
        return;
    }
    const bool treasureMap = mInfo.fightType == FIGHT_TYPE_TREASURE_MAP;
    // The treasure map has its own defeat animation and gets no shortcut buttons. For the others,
    // a bone absent from the export is logged and costs just that one button.
    engine::Armature* lost = makeArmature(treasureMap ? "AniLost2" : "AniLost");
    if (!treasureMap) {
        for (const Shortcut& shortcut : kShortcuts) {
            if (engine::Bone* bone = lost->getBone(shortcut.bone)) {
                enableTouch(bone, shortcut.tag);
            } else {
                engine::log("LayerSettlement: no shortcut bone %s", shortcut.bone);
            }
        }
    }
    lost->setPosition(centre);
    mRoot->addChild(lost, 1);
    lost->getAnimation()->setMovementEventCallFunc(onMovement);
    lost->getAnimation()->play("lost");
}

// Advances the flow when the opening ends. Both the outcome and the movement name must match, so a
// win with 2 stars waits for "AniCountingStars2" and other movements have no effect.
void LayerSettlement::movementEventCallFunc(engine::MovementEventType type, const std::string& movement) {
    if (type != engine::MovementEventType::COMPLETE) return;
    if (mInfo.isWin && movement == "AniCountingStars" + StringFormat::intToStr(mInfo.starCount)) {
        showSecondWinStage();
    } else if (!mInfo.isWin && movement == "lost") {
        if (mInfo.fightType == FIGHT_TYPE_TOWER) {
            engine::ui::Text* tip = makeText(mInfo.towerTip, 33, kTowerTipColour);
            setTextAddStroke(tip, kTowerTipOutline, 2.0f);
            tip->setAnchorPoint(engine::Vec2(0, 0));
            tip->setPosition(engine::Vec2(50, 340));
            mRoot->addChild(tip, 3);
        }
        showTouchContinue(mInfo.isWin);
    }
}

void LayerSettlement::showSecondWinStage() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    if (mAniWin != nullptr) {
        // Removal may free the armature, so the pointer is cleared along with it.
        mAniWin->removeFromParent();
        mAniWin = nullptr;
    }
    engine::Armature* second = makeArmature("AniWin_2");
    second->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    mRoot->addChild(second, 2);
    second->getAnimation()->play("win");

    engine::Armature* panel = makeArmature("AniWin_3");
    panel->setPosition(engine::Vec2(visible.width / 2 - origin.x, visible.height / 2));
    mRoot->addChild(panel, 1);
    panel->getAnimation()->play("aniwinjifen");
    // Stays null for the fight types whose panel keeps the picture of the export. The trail swaps
    // in a score icon, the maze and the treasure map another one, matching the numbers
    // showResultPanel writes.
    const char* icon = nullptr;
    if (mInfo.fightType == FIGHT_TYPE_TRAIL) {
        icon = "Image/Icon/global/img_jifen.png";
    } else if (mInfo.fightType == FIGHT_TYPE_MAZE || mInfo.fightType == FIGHT_TYPE_TREASURE_MAP) {
        icon = "Image/Icon/Small/-1.png";
    }
    if (icon != nullptr) {
        engine::Bone* bone = panel->getBone("img_jifen.png");
        engine::Skin* skin = bone != nullptr ? engine::Skin::create(icon) : nullptr;
        if (skin != nullptr) bone->addDisplay(skin, 1);
    }

    const engine::Vec2 corner(visible.width - 200, visible.height - 170);
    engine::EaseSineInOut* move = engine::EaseSineInOut::create(engine::MoveTo::create(kCornerMoveSeconds, corner));
    // An action drives one node at a time, so the stars get a clone. Banner and stars then slide
    // to the corner together, and the sound follows when the 0.3 s move is over.
    engine::ActionInterval* copy = move->clone();
    second->runAction(move);
    mAniStars->runAction(
        engine::Sequence::create({copy, engine::CallFunc::create([] { SoundUtils::playSoundEffect("shengli"); })}));
    panel->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone*, const std::string& event, int, int) { frameEventCallFunc(event); });
}

void LayerSettlement::frameEventCallFunc(const std::string& event) {
    // The export fires it once; a second firing would stack a second panel.
    if (event != "point1" || mPanelShown) return;
    mPanelShown = true;
    showResultPanel();
}

// Lays out the reward panel from the right edge of the visible area, so W - x keeps its distance
// from that edge on any width. Which labels appear depends on the fight type; the tap hint comes
// last.
void LayerSettlement::showResultPanel() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float W = visible.width;
    // Tests for exactly this width in frame pixels. On such a screen the coins move from 90 to 195
    // units off the edge, and the second number stands 165 to their left.
    const bool frame2436 = frameWidth() == kWideFrameWidth;

    engine::ui::Text* coins = makeText(StringFormat::intToStr(mInfo.getCoin), 35, kGainColour);
    coins->setAnchorPoint(engine::Vec2(0, 0));
    coins->setPosition(engine::Vec2(W - (frame2436 ? 195 : 90), 265));
    mRoot->addChild(coins, 3);

    // The maze and the treasure map show coins alone. The trail puts its score where the other
    // types show experience.
    if (mInfo.fightType != FIGHT_TYPE_MAZE && mInfo.fightType != FIGHT_TYPE_TREASURE_MAP) {
        const int amount = mInfo.fightType == FIGHT_TYPE_TRAIL ? mInfo.getScore : mInfo.getExp;
        engine::ui::Text* second = makeText(StringFormat::intToStr(amount), 35, kGainColour);
        second->setAnchorPoint(engine::Vec2(0, 0));
        const float gap = frame2436 ? 165.0f : (wideFrame() ? 170.0f : 110.0f);
        second->setPosition(coins->getPosition() - engine::Vec2(gap, 0));
        mRoot->addChild(second, 3);
    }

    if (mInfo.fightType == FIGHT_TYPE_ACTIVITY && scoredActivity()) {
        engine::ui::ImageView* label =
            engine::ui::ImageView::create("Image/UIChapter/Settlement/img_guanqiawanchengdu.png");
        label->setPosition(engine::Vec2(W - 240, 220));
        mRoot->addChild(label, 5);
        engine::ui::Text* percent = makeText(completionText(mInfo.completionPercent), 35, kYellow);
        percent->setAnchorPoint(engine::Vec2(0, 0.5f));
        percent->setPosition(label->getPosition() + engine::Vec2(label->getContentSize().width / 2, -2));
        mRoot->addChild(percent, 5);
    }

    showGlobalExp();

    if (const HeroParam* hero = HeroModel::getInstance()->getMainHero()) {
        const std::string line = DataManager::getInstance()->searchCommonTexdtById(kMainHeroExpText) + ": " +
                                 StringFormat::intToStr(hero->exp) + "/" + StringFormat::intToStr(hero->maxExp);
        engine::ui::Text* exp = makeText(line, 28, kYellow);
        exp->setPosition(engine::Vec2(W - exp->getContentSize().width / 2 - 45, 220));
        mRoot->addChild(exp, 5);
    }

    engine::ui::ImageView* title = engine::ui::ImageView::create("Image/UIChapter/Settlement/img_zhandoujiangli.png");
    title->setPosition(engine::Vec2(W - title->getContentSize().width / 2, 155));
    mRoot->addChild(title, 5);

    if (mInfo.fightType == FIGHT_TYPE_ROB) {
        // The success picture needs both a won fight and robflag; a win without the flag shows the
        // other one.
        engine::ui::ImageView* rob = engine::ui::ImageView::create(
            mInfo.isWin && mInfo.robflag ? "Image/UIChapter/Settlement/img_lveduochenggong.png"
                                         : "Image/UIChapter/Settlement/img_meiqiangdao.png");
        rob->setPosition(title->getPosition() + engine::Vec2(0, 65));
        mRoot->addChild(rob, 5);
    }

    if (mInfo.itemMap.empty()) {
        engine::ui::ImageView* none =
            engine::ui::ImageView::create("Image/UIChapter/Settlement/img_wudaojujiangli.png");
        none->setPosition(title->getPosition() + engine::Vec2(-33, -60));
        mRoot->addChild(none, 5);
    } else {
        // Counts the heads really made, so an id whose head cannot be created leaves no gap. They
        // run leftwards from the edge: with W = 1136 the centres are at 1071, 956 and 841.
        int i = 0;
        for (const auto& [id, count] : mInfo.itemMap) {
            UIToolHeader* head = UIToolHeader::create(id);
            if (head == nullptr) continue;
            head->setToolId(id);
            head->setNumEx(count, engine::Color3B(255, 255, 255));
            head->setPosition(engine::Vec2(W - 65 - 115 * i, 65));
            // Stays hidden until runItemAnimation reaches it.
            head->setVisible(false);
            mRoot->addChild(head, 3);
            mItemHeads.push_back(head);
            ++i;
        }
        // The heads were made from right to left; reversed, index 0 is the leftmost and the pop-in
        // runs from left to right.
        std::reverse(mItemHeads.begin(), mItemHeads.end());
        runItemAnimation(0);
    }

    // Does not wait for the items, so the player may tap on while they are still popping in.
    showTouchContinue(mInfo.isWin);
}

// Floats an "EXP+n" mark over each living fighter of the player's side. The fighter positions come
// through the parent, so the layer must already sit in a SceneFight; under another parent, or with
// no experience gained, there are no marks.
void LayerSettlement::showGlobalExp() {
    if (mInfo.getExp <= 0) return;
    SceneFight* fight = dynamic_cast<SceneFight*>(getParent());
    if (fight == nullptr) return;
    LayerFighter* fighters = fight->getLayerFighter();
    if (fighters == nullptr) {
        engine::log("LayerSettlement: no fighter layer, no experience marks");
        return;
    }
    const float ox = engine::Director::getInstance()->getVisibleOrigin().x;
    std::vector<std::pair<int, engine::Vec2>> alive;
    fighters->getAllAliveFighterIndex(kMySide, alive);
    for (const auto& [index, position] : alive) {
        engine::ui::Text* mark = makeText("EXP+" + StringFormat::intToStr(mInfo.getExp), 22, kExpMarkColour);
        setTextAddStroke(mark, kExpMarkOutline, 3.0f);
        mark->setPosition(position + engine::Vec2(-ox, kMarkAboveFighter));
        mRoot->addChild(mark, 3);
        // The index and position are copied into the callback, because it runs 1.2 s later, when
        // the list is gone. The level-up badge thus follows the experience mark instead of
        // covering it.
        mark->runAction(markRise([this, index = index, position = position] { showGlobalLevelUp(index, position); }));
    }
}

void LayerSettlement::showGlobalLevelUp(int index, const engine::Vec2& position) {
    const Fighter* fighter = FightModel::getInstance()->getAliveFighter(kMySide, index);
    if (fighter == nullptr) return;
    HeroModel* heroes = HeroModel::getInstance();
    const HeroParam* hero = heroes->searchHeroById(fighter->getHeroID());
    if (hero == nullptr) return;
    // Infers a level-up from the hero's present state: experience below the amount just gained
    // means the bar has started over. With a gain of 50, a hero now at 20 gets the badge and one
    // at 80 does not. Level 1 is left out, as no lower level leads to it, and so are heroes above
    // the main hero's level.
    if (hero->level <= 1 || hero->level > heroes->getMainHeroLevel() || hero->exp >= mInfo.getExp) return;
    engine::ui::ImageView* badge = engine::ui::ImageView::create("Image/Icon/global/img_shengji2.png");
    const float ox = engine::Director::getInstance()->getVisibleOrigin().x;
    badge->setPosition(position + engine::Vec2(-ox, kMarkAboveFighter));
    mRoot->addChild(badge, 3);
    badge->runAction(markRise(nullptr));
}

// Pops one head in and calls itself for the next when the 0.2 s shrink ends, so four items take
// 0.8 s. An index past the last head, or an empty list, ends the chain.
void LayerSettlement::runItemAnimation(int index) {
    if (index < 0 || index >= static_cast<int>(mItemHeads.size())) return;
    UIToolHeader* head = mItemHeads[index];
    // Rising orders let a head that is still enlarged lie over its left neighbour, which has
    // already settled.
    head->setLocalZOrder(index + 1);
    head->setScale(kItemPopScale);
    head->setVisible(true);
    head->runAction(
        engine::Sequence::create({engine::EaseSineIn::create(engine::ScaleTo::create(kItemPopSeconds, 1.0f)),
                                  engine::CallFunc::create([this, index] { runItemAnimation(index + 1); })}));
    shiningStar(head);
}

// Steps the layer's own generator and returns a non-negative number, so a remainder of it can
// serve directly as a delay or a coordinate. Delays and positions draw on the same state.
long LayerSettlement::sparkleDraw() { return nrand48(mSparkleState); }

void LayerSettlement::shiningStar(UIToolHeader* head) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(head->getToolId()), "LayerSettlement",
                                  DATA_TOOL, head->getToolId());
    // Sparkles are for items of quality 3 and up; a tool without a row gets none.
    if (row == nullptr || row->getIntData("itemQua") < kSparkleQuality) return;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/AniDaojujiangli/AniDaojujiangli.ExportJson");
    for (int i = 0; i < kSparkleCount; ++i) {
        engine::Armature* sparkle = engine::Armature::create("AniDaojujiangli");
        sparkle->setPosition(engine::Vec2(0, 0));
        head->addChild(sparkle, 99);
        // The drand48 recurrence seeded with i, kept apart from the process's generator.
        mSparkleState[0] = 0x330E;
        mSparkleState[1] = static_cast<unsigned short>(i & 0xFFFF);
        mSparkleState[2] = static_cast<unsigned short>((static_cast<unsigned>(i) >> 16) & 0xFFFF);
        // The first sparkle starts at once, the others after 0.0 to 0.9 s in tenths. As the state
        // was just reset from i, sparkle i has the same delay on each head.
        const double delay = i == 0 ? 0.0 : static_cast<double>(sparkleDraw() % 10) / 10.0;
        engine::log("++++++++++++ delay = %lf", delay);
        // Tool id and sparkle number together keep the schedules apart, both within a head and
        // between different tools.
        const std::string key =
            kSparkleKey + StringFormat::intToStr(head->getToolId()) + "_" + StringFormat::intToStr(i);
        // The sparkle lives in the head, a child of this layer, as long as the schedule.
        scheduleOnce(
            [this, sparkle, head](float) {
                // The sparkle jumps to a random spot of the head at each movement event, whatever
                // its type, so the looping animation keeps changing place.
                sparkle->getAnimation()->setMovementEventCallFunc(
                    [this, sparkle, head](engine::Armature*, engine::MovementEventType, const std::string&) {
                        const engine::Size size = head->getContentSize();
                        // At least 1, since a head without a size would otherwise mean a division
                        // by zero in the remainder below.
                        const long width = std::max(1L, static_cast<long>(size.width));
                        const long height = std::max(1L, static_cast<long>(size.height));
                        // Drawn in its own statement: the order in which two calls inside one
                        // argument list run is not fixed, and x and y could trade their draws.
                        const long x = sparkleDraw() % width;
                        sparkle->setPosition(
                            engine::Vec2(static_cast<float>(x), static_cast<float>(sparkleDraw() % height)));
                    });
                sparkle->getAnimation()->play("Animation1", -1, 1);
            },
            static_cast<float>(delay), key);
    }
}

// Reached from the result panel, the defeat animation or the fallback timer, whichever is first;
// later calls do nothing. From here on a tap can leave the fight.
void LayerSettlement::showTouchContinue(bool isWin) {
    if (mHintShown) return;
    mHintShown = true;
    unschedule(kFallbackKey);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::ui::ImageView* hint = engine::ui::ImageView::create(kTouchHint);
    // A win puts the hint at a quarter of the width, a loss at three quarters: 284 or 852 on a
    // width of 1136.
    hint->setPosition(engine::Vec2(visible.width / 4 * (isWin ? 1 : 3), kHintY));
    hint->setName("touchHint");
    mRoot->addChild(hint, kHintZOrder);
    hint->runAction(blinking());

    if (isWin) {
        SceneFight* fight = dynamic_cast<SceneFight*>(getParent());
        const int id = fight != nullptr ? fight->getBarrierId() : -1;
        // Only a chapter barrier has a next one; any other fight would leave the campaign
        // starting a fight on its next entry.
        if (fight != nullptr && fight->getFightType() == FIGHT_TYPE_CHAPTER && id > kNextBarrierFrom &&
            !ChapterModel::getInstance()->isChapterLastBarrier(id)) {
            engine::ui::ImageView* next = engine::ui::ImageView::create(kNextBarrierImage);
            next->setName("nextBarrier");
            next->setPosition(engine::Vec2(visible.width / 2, kHintY));
            next->setTouchEnabled(true);
            next->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onLayerTouched(sender, type, WIDGET_NEXT_BARRIER);
            });
            mRoot->addChild(next, kHintZOrder);
            next->runAction(blinking());
        }
    }
    // Added last, as this is what makes a tap anywhere count. It reports WIDGET_SCREEN, where the
    // next button reports its own id, and leave tells them apart by it.
    mRoot->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onLayerTouched(sender, type, WIDGET_SCREEN);
    });
}

// A press just clicks; the release acts. If a hero card is among the rewards, its show comes first
// and its closing callback carries on to leave. The first such card found ends the search, so a
// tap leads to one show.
void LayerSettlement::onLayerTouched(engine::Ref*, engine::ui::Widget::TouchEventType type, int widget) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    LayerWaiting* waiting = LayerWaiting::create();
    if (waiting != nullptr) addChild(waiting, kWaitingZOrder);
    DataManager* data = DataManager::getInstance();
    for (const auto& [id, count] : mInfo.itemMap) {
        const RowData* row = rowOrLog(data->searchToolById(id), "LayerSettlement", DATA_TOOL, id);
        if (row == nullptr || row->getIntData("itemTyp") != kItemTypeHeroCard) continue;
        // The card show takes over the screen, so the waiting layer goes before it is added.
        if (waiting != nullptr) waiting->removeFromParent();
        // The show sits on the battle scene, which this layer lives as long as.
        LayerGetCard* card = LayerGetCard::create(id, false, count, [this, widget] { leave(widget); });
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // Without a card or a running scene no callback would ever come, so the fight is left
        // directly.
        if (card != nullptr && running != nullptr) {
            running->addChild(card, kWaitingZOrder);
        } else {
            leave(widget);
        }
        return;
    }
    leave(widget);
}

// The last step out of the fight. After a win a pending level-up comes first: the settlement
// hides, and onLevelUpDone does the leaving once that is closed. A loss skips the check.
void LayerSettlement::leave(int widget) {
    if (mInfo.isWin) {
        if (LevelUpController::getInstance()->checkLevelUp([this] { onLevelUpDone(); })) {
            mRoot->setVisible(false);
            return;
        }
    }
    // Written before the jump and with either value, so a plain tap also overwrites an earlier
    // request for the next barrier.
    ChapterController::getInstance()->setEnterNextBarrier(widget == WIDGET_NEXT_BARRIER);
    if (SceneFight* fight = dynamic_cast<SceneFight*>(getParent())) fight->jumpScene();
}

// Leaves through mLogicParent, not through getParent as leave does. While it is null the call is
// logged and the scene stays.
void LayerSettlement::onLevelUpDone() {
    if (mLogicParent == nullptr) {
        engine::log("LayerSettlement: the level-up closed without a battle scene to leave through");
        return;
    }
    mLogicParent->jumpScene();
}

// Turns a bone into a button. The tag is kept on the bone and read back at the release, and the
// listener is bound to the bone's place in the scene graph, so it takes touches in drawing order
// and goes when the bone does.
void LayerSettlement::enableTouch(engine::Bone* bone, Btn_Tag tag) {
    bone->setTag(tag);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->claimsAt = [bone](const engine::Vec2& at) {
        const engine::Node* skin = bone->getDisplayRenderNode();
        if (skin == nullptr) return false;
        const engine::Size size = skin->getContentSize();
        // Tested in the skin's own space, so the hit area follows the bone as the animation moves
        // or scales it.
        return engine::Rect(0, 0, size.width, size.height).containsPoint(skin->convertToNodeSpace(at));
    };
    listener->onTouchBegan = [bone, listener](engine::Touch* touch, engine::Event*) {
        SoundUtils::playSoundEffect("dianji");
        if (!listener->claimsAt(touch->getLocation())) return false;
        showLook(bone, '1', '2');
        return true;
    };
    // Comes for each touch that began on the button, wherever the finger is lifted, so sliding off
    // does not cancel the choice.
    listener->onTouchEnded = [this, bone](engine::Touch*, engine::Event*) {
        showLook(bone, '2', '1');
        onBtnCLicked(bone->getTag());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, bone);
}

void LayerSettlement::onBtnCLicked(int tag) {
    // Relies on the four tags being consecutive, from recruit to formation. Past this check, the
    // default branch below can stand for the formation.
    if (tag < BTN_RECRUIT || tag > BTN_FORMATION) return;
    engine::Director* director = engine::Director::getInstance();
    // Made while the battle still runs: a screen may read the running scene as it is built.
    const char* route = nullptr;
    engine::Node* next = nullptr;
    switch (tag) {
        case BTN_RECRUIT:
            route = routes::takeCardScene.name();
            next = routes::takeCardScene.make(false);
            break;
        case BTN_HERO_GROWTH:
        // Both growth shortcuts open the hero list.
        case BTN_EQUIP_GROWTH:
            route = routes::heroList.name();
            next = routes::heroList.make();
            break;
        default:
            route = routes::formationScene.name();
            next = routes::formationScene.make(FORMATION_MODE_NORMAL);
            break;
    }
    // The battle may lie above other scenes; they are unwound first, so the chosen screen replaces
    // the root.
    director->popToRootScene();
    navigation::replaceScene(next, route);
}

void LayerSettlement::onEnter() {
    engine::Layer::onEnter();
    // On a win the same sound plays again when the stars reach their corner.
    SoundUtils::playSoundEffect(mInfo.isWin ? "shengli" : "shibai");
}
