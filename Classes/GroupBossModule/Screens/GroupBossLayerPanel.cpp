// The boss panel of the guild boss window: level, health, hearts, animation, skills and
// the two countdowns.
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/SpineAnimation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Text outlines use kBlack, kBuffStroke and kTimeStroke, while kWhite and kReviving tint the boss
// figure: white leaves its own colours alone and the dark grey marks it as down.
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kReviving(68, 68, 68);
const engine::Color3B kBuffStroke(75, 7, 7);
const engine::Color3B kTimeStroke(9, 78, 81);
// The open skill tip is stored under this name below mUi.root, so onBtnSkillClick can find it
// again without a member that could outlive the node.
constexpr const char* kTipName = "SKILL_TIPS";
// showBossAni adds the boss figure to pnlPainting under this name and looks it up by the same name
// on the next call.
constexpr const char* kSpineName = "HeroSpine";
constexpr const char* kHeartFull = "Image/UI_bangpaiBOSS/Image/img_icon_xin1.png";
constexpr const char* kHeartEmpty = "Image/UI_bangpaiBOSS/Image/img_icon_xin2.png";
constexpr const char* kHeartLast = "Image/UI_bangpaiBOSS/Image/img_icon_xin0.png";

// Pairs the column of the character row that holds a skill id with the colour handed to the tip
// for that skill.
struct SkillSlot {
    const char* column;
    engine::Color3B colour;
};
// The position is the slot number: entry 0 serves mUi.skillSlots[0] and reads "atkID", entry 4
// reads "p3_sklID". Reordering the entries moves skills to other icons.
const std::array<SkillSlot, 5> kSkillSlots = {{
    {"atkID", engine::Color3B(231, 219, 169)},
    {"a_sklID", engine::Color3B(240, 119, 184)},
    {"p1_sklID", engine::Color3B(244, 188, 234)},
    {"p2_sklID", engine::Color3B(182, 225, 243)},
    {"p3_sklID", engine::Color3B(174, 231, 169)},
}};

std::string common(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Pads to at least two digits without cutting: 7 gives "07" and 125 gives "125". A negative value
// would come out as "0-5", so formartTime keeps those away.
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Null is accepted because callers pass the result of getChildByName straight in.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// coolTime is counted in seconds, so the boss is down while at least one second is left and alive
// at zero or below.
bool reviving(const groupBossInfo& boss) { return boss.coolTime >= 1; }

}  // namespace

// Works in whole seconds: 3725 gives 1 hour, 3725 % 3600 = 125 and so 2 minutes, and 3725 % 60 = 5
// seconds. Values below 1 show as zeros, which showDownTime relies on because its counter can go
// negative.
std::string GroupBossLayer::formartTime(int seconds) {
    if (seconds < 1) return "00" + common(10151) + "00" + common(10152) + "00" + common(10153);
    return twoDigits(seconds / 3600) + common(10151) + twoDigits(seconds % 3600 / 60) + common(10152) +
           twoDigits(seconds % 60) + common(10153);
}

// Puts one looping effect in front of the boss and one behind. The z orders 99 and -99 enclose the
// figure, which showBossAni adds at 1, and that method finds both effects by name to hide them
// during revival.
void GroupBossLayer::showBossBgAni() {
    if (mUi.pnlPainting == nullptr) return;
    // The armature data has to be registered before Armature::create can build anything from it.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/AniCharaparticle/AniCharaparticle.ExportJson");
    const engine::Size size = mUi.pnlPainting->getContentSize();
    const struct {
        const char* name;
        const char* movement;
        engine::Vec2 at;
        int zOrder;
    } effects[] = {
        {"FrontAni", "red_front", engine::Vec2(size.width / 2, size.height / 2), 99},
        {"BackAni", "red_back", engine::Vec2(size.width / 2, 28.0f), -99},
    };
    for (const auto& effect : effects) {
        engine::Armature* armature = engine::Armature::create("AniCharaparticle");
        // One effect that fails is skipped and the other still plays; showBossAni copes with a
        // missing node through setShown.
        if (armature == nullptr) continue;
        armature->setPosition(effect.at);
        armature->setVisible(true);
        mUi.pnlPainting->addChild(armature, effect.zOrder, effect.name);
        armature->getAnimation()->play(effect.movement);
    }
}

// Redraws the whole panel from the model's current boss data, then restarts the countdowns. Each
// widget is checked for null, so a layout that lacks one still shows the rest.
void GroupBossLayer::updateBossUI() {
    GroupBossModel* model = GroupBossModel::getInstance();
    const groupBossInfo& boss = *model->getBossInfo();
    setShown(mUi.imgActTime, !model->isActOpen());
    if (mUi.bossLevel) mUi.bossLevel->setString(std::to_string(boss.level));
    // Health passes 2^31: divide in 64 bits, and a boss without health shows an empty bar.
    const int64_t percent = boss.maxHp > 0 ? boss.curHp * 100 / boss.maxHp : 0;
    // The division drops the fraction: 2999 of 4000 health is 299900 / 4000 = 74. The clamp keeps
    // the bar valid when current health is negative or above the maximum.
    if (mUi.bossHealth) mUi.bossHealth->setPercent(static_cast<float>(std::clamp<int64_t>(percent, 0, 100)));
    if (mUi.bossOrdinal) mUi.bossOrdinal->setString(std::to_string(boss.bossNum));
    if (mUi.txtBossName) mUi.txtBossName->setString(boss.name);
    if (mUi.btnChallenge) {
        if (auto* count = dynamic_cast<engine::ui::Text*>(mUi.btnChallenge->getChildByName("Text_number")))
            count->setString("(" + std::to_string(model->getRestAtkCount()) + ")");
    }
    showRedFlag();
    showBossLifes();
    // Zero elapsed seconds draws the remaining time without taking anything from it.
    showDownTime(0);
    initSkillInfo();
    showBossAni();
    openTimer();
}

void GroupBossLayer::showRedFlag() {
    if (mUi.btnReward == nullptr) return;
    setShown(mUi.btnReward->getChildByName("NewReward"), GroupBossModel::getInstance()->isCanGetDamReward());
}

// During revival the number of lives comes from getRestLife, otherwise from the boss data. With 2
// lives and 3 hearts, the first two are full and the third is empty. A count larger than the
// number of hearts leaves the pictures as they are.
void GroupBossLayer::showBossLifes() {
    GroupBossModel* model = GroupBossModel::getInstance();
    const groupBossInfo& boss = *model->getBossInfo();
    const int lives = reviving(boss) ? model->getRestLife() : boss.restLife;
    if (lives > static_cast<int>(mUi.hearts.size())) return;
    for (size_t i = 0; i < mUi.hearts.size(); ++i)
        mUi.hearts[i]->loadTexture(static_cast<int>(i) < lives ? kHeartFull : kHeartEmpty);
    // On the final boss the first heart gets its own picture. This must follow the loop, which
    // would otherwise overwrite it.
    if (!mUi.hearts.empty() && boss.totalBossNum <= boss.bossNum) mUi.hearts.front()->loadTexture(kHeartLast);
}

// Keeps one figure in the panel and reuses it between calls, so repeated calls from showCoolTime
// do not restart its animation. A figure is built when there is none, or when a living boss has
// another resId than the one last shown.
void GroupBossLayer::showBossAni() {
    if (mUi.pnlPainting == nullptr) return;
    const groupBossInfo& boss = *GroupBossModel::getInstance()->getBossInfo();
    auto* spine = dynamic_cast<SpineAnimation*>(mUi.pnlPainting->getChildByName(kSpineName));
    const bool alive = !reviving(boss);
    if (spine == nullptr || (alive && mShownResId != boss.resId)) {
        if (spine) spine->removeFromParentAndCleanup(true);
        spine = SpineAnimation::createFighterWithResId(boss.resId);
        if (spine) {
            // The figure stands at the bottom centre of the panel.
            spine->setPosition(engine::Vec2(mUi.pnlPainting->getContentSize().width / 2, 0.0f));
            spine->setAnimation(0, "wait", true);
            mUi.pnlPainting->addChild(spine, 1, kSpineName);
        }
    }
    if (spine) {
        // A boss that is down stays visible, frozen and darkened, instead of being removed.
        if (alive) {
            spine->resumeAnimation();
        } else {
            spine->stopAnimation();
        }
        spine->setColor(alive ? kWhite : kReviving);
    }
    if (alive) setShown(mUi.pnlPainting->getChildByName("BOSS_IMAGE"), false);
    setShown(mUi.pnlPainting->getChildByName("FrontAni"), alive);
    setShown(mUi.pnlPainting->getChildByName("BackAni"), alive);
    mShownResId = boss.resId;
}

// Binds the touch listeners even when the character row is missing; only the pictures need that
// row.
void GroupBossLayer::initSkillInfo() {
    const int resId = GroupBossModel::getInstance()->getBossInfo()->resId;
    const RowData* character =
        rowOrLog(DataManager::getInstance()->searchCharacterById(resId), "GroupBossLayer", DATA_CHARACTER, resId);
    for (size_t i = 0; i < mUi.skillSlots.size() && i < kSkillSlots.size(); ++i) {
        auto* icon = dynamic_cast<engine::ui::ImageView*>(mUi.skillSlots[i]->getChildByName("Img_skillIcon"));
        if (icon == nullptr) continue;
        const SkillSlot slot = kSkillSlots[i];
        icon->setTouchEnabled(true);
        // The slot entry is captured by value because the local is gone when the touch arrives.
        // The boss id is not captured: onBtnSkillClick reads it at the time of the touch, so the
        // tip follows the current boss.
        icon->addTouchEventListener([this, i, slot](engine::Ref*, TouchType type) {
            onBtnSkillClick(type, static_cast<int>(i), slot.column, slot.colour);
        });
        if (character) setBossSkill(i, *character, slot.column);
    }
}

// Takes two table steps: the character's column gives a skill id, and that skill's resId gives the
// icon path. If the skill row is missing, the icon keeps its present picture.
void GroupBossLayer::setBossSkill(size_t slot, const RowData& character, const char* column) {
    const RowData* skill = rowOrLog(DataManager::getInstance()->searchSkillById(character.getIntData(column)),
                                    "GroupBossLayer", DATA_SKILL, character.getIntData(column));
    if (skill == nullptr || slot >= mUi.skillSlots.size()) return;
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(mUi.skillSlots[slot]->getChildByName("Img_skillIcon")))
        icon->loadTexture(ResourceUtils::getSmallIconPath(skill->getIntData("resId")));
}

void GroupBossLayer::onBtnSkillClick(TouchType type, int slot, const char* column, const engine::Color3B& colour) {
    if (type != TouchType::ENDED || mUi.root == nullptr) return;
    SoundUtils::playSoundEffect("dianji");
    auto* open = dynamic_cast<GroupBossSkillTips*>(mUi.root->getChildByName(kTipName));
    if (open && open->getSkillIdx() == slot) {
        open->removeFromParent();
        return;
    }
    // The new tip is made before the old one is removed, so a failed creation leaves the open tip
    // on screen.
    GroupBossSkillTips* tip =
        GroupBossSkillTips::create(GroupBossModel::getInstance()->getBossInfo()->resId, slot, column, colour);
    if (tip == nullptr) return;
    tip->setName(kTipName);
    if (open) open->removeFromParent();
    mUi.root->addChild(tip, 2);
}

void GroupBossLayer::updateInspireUI() {
    GroupBossModel* model = GroupBossModel::getInstance();
    // The cast drops any fraction of the bonus before it is printed as a percentage.
    setTextOutlined(mUi.txtBuff, common(10163) + "+" + std::to_string(static_cast<int>(model->getDamAdded())) + "%",
                    kBuffStroke, 2);
    if (mUi.btnEncouragement == nullptr) return;
    if (auto* price = dynamic_cast<engine::ui::Text*>(mUi.btnEncouragement->getChildByName("Text_Price"))) {
        // The next price is shown while inspirations remain; once the count reaches the maximum,
        // common text 10164 takes its place.
        price->setString(model->getInspireCount() < model->getMaxInspireCount() ? std::to_string(model->getNextCost())
                                                                                : common(10164));
    }
}

// One listener serves both countdowns, so the end stamp takes the longer one: 600 seconds of
// activity and 45 of revival end at now + 600. With both at zero or below nothing is registered.
void GroupBossLayer::openTimer() {
    GroupBossModel* model = GroupBossModel::getInstance();
    const int restTime = *model->getRestTime();
    const int coolTime = model->getBossInfo()->coolTime;
    if (restTime <= 0 && coolTime <= 0) return;
    LocalTimer* clock = LocalTimer::getInstance();
    setEndTimeStamp(clock->getCurServerTime() + std::max(restTime, coolTime));
    clock->addLocalTimerListener(this);
}

void GroupBossLayer::timeTick(int elapsedSeconds) {
    showDownTime(elapsedSeconds);
    showCoolTime(elapsedSeconds);
}

// restTime is a reference into the model, so the subtraction changes the shared value, and it
// happens even when the text widget is missing.
void GroupBossLayer::showDownTime(int elapsedSeconds) {
    int& restTime = *GroupBossModel::getInstance()->getRestTime();
    restTime -= elapsedSeconds;
    if (mUi.txtTimeLimit == nullptr) return;
    if (restTime >= 1) {
        setTextOutlined(mUi.txtTimeLimit, formartTime(restTime), kTimeStroke, 2);
    } else {
        setTextWithoutOutline(mUi.txtTimeLimit, formartTime(restTime));
    }
}

// Also counts down inside the model through a reference. The text is drawn before the subtraction,
// so the ended branch runs on the call after the value has dropped below 1.
void GroupBossLayer::showCoolTime(int elapsedSeconds) {
    GroupBossModel* model = GroupBossModel::getInstance();
    int& coolTime = model->getBossInfo()->coolTime;
    // This branch repeats on each later tick while the activity countdown goes on, so whatever it
    // calls must bear repetition. With coolTime below 1, showBossLifes reads the boss's own lives
    // and showBossAni wakes the figure.
    if (coolTime < 1) {
        setShown(mUi.pnlRelive, false);
        setTextOutlined(mUi.txtCoolTime, "", kBlack, 2);
        model->setIsNeedUpdateCoolTime(true);
        showBossLifes();
        showBossAni();
        return;
    }
    setShown(mUi.pnlRelive, true);
    setTextOutlined(mUi.txtCoolTime, formartTime(coolTime), kBlack, 2);
    model->setIsNeedUpdateCoolTime(false);
    coolTime -= elapsedSeconds;
}
