/*
 * Keeps the views of both sides' fighters on two 3x3 grids and moves them through a battle:
 * entrance, attacks, buff updates, round end, death and win. The position and draw-order tables
 * are filled first, because placing a view reads them. Methods then share one table of views,
 * where an empty slot means no fighter takes part there. Starting an attack shifts the current
 * record into the last one, and the predicates at the end compare that pair. Timed steps run
 * through named scheduler callbacks, which leaving the scene cancels.
 */
#include "FightModule/Screens/LayerFighter.h"

#include <algorithm>
#include <string>

#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/SkillResultParam.h"
#include "FightModule/Screens/UIFighter.h"
#include "FightModule/tagSKILL_PARAM.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"

namespace {

// Scheduler keys. The two entrance keys without a Done counterpart's role get a running number
// appended, so the jumps of one entrance wait side by side as separate timers.
const char* const kEntranceKey = "startEntranceAnimation";
const char* const kEntranceDoneKey = "startEntranceAnimationCallBack";
const char* const kAssistKey = "startAssistEntrance";
const char* const kAssistDoneKey = "startAssistEntranceCallBack";
const char* const kRoundEndKey = "updateOnRoundEnd";
// Shrinks the spacing between grid places for the close-up, not the fighters themselves.
const float kCloseUpScale = 0.7f;
const float kCloseUpShift = 62.25f;
const float kRowStep = 125.0f;
const float kLaneShift = 20.0f;
const float kLaneStep = 100.0f;
const float kGridBottom = 125.0f;
const float kCloseUpBottom = 170.0f;
// The skill types that the predicates at the end compare with the recorded mSkillType.
const int kRushSkill = 3;
const int kNormalSkill = 1;
const int kActiveSkill = 2;
const float kMoveOutSeconds = 0.3f;
const float kMoveOutRate = 2.0f;
const float kMoveAsideSeconds = 0.2f;

// Other methods index the tables with the side value itself, so this mapping and the values of
// FightSide must agree.
int sideSlot(FightSide side) { return side == kMySide ? 0 : 1; }

}  // namespace

LayerFighter* LayerFighter::create() { return engine::createInitialised(new LayerFighter()); }

bool LayerFighter::init() {
    if (!Layer::init()) return false;
    initUIFighter();
    return true;
}

void LayerFighter::onEnter() {
    Layer::onEnter();
    // Stays null when the parent is some other node; onAttackFinish then updates the buffs but
    // notifies nobody.
    m_pSceneFight = dynamic_cast<SceneFight*>(getParent());
}

void LayerFighter::onExit() {
    // Pending entrance and round-end callbacks hold this layer and plain view pointers, so they
    // are cancelled on leaving.
    unscheduleAllCallbacks();
    m_pSceneFight = nullptr;
    Layer::onExit();
}

// Builds the normal and the close-up grid, with the enemy side mirrored from the right edge. Index
// / 3 picks the column, 0 being nearest the opponent, and index % 3 the lane, 0 being highest.
// Index 4 has back 1 and lane 1, giving dx = 125 + 20 = 145 and y = 125 + 100 = 225; its close-up
// values are 87.5 + 14 + 62.25 = 163.75 and 170 + 70 = 240.
void LayerFighter::initUIPosition() {
    engine::Director* director = engine::Director::getInstance();
    const float width = director->getVisibleSize().width;
    const float origin = director->getVisibleOrigin().x;
    // Half of the width beyond 1080 goes into each margin, so the gap between the two sides stays
    // the same on any screen width.
    const float margin = static_cast<float>(nFIHGTER_WIDTH / 2) + 20.0f + (width - 1080.0f) / 2.0f;
    for (int index = 0; index < kGridSize; ++index) {
        const float back = static_cast<float>(2 - index / 3);
        const float lane = static_cast<float>(2 - index % 3);
        const float dx = kRowStep * back + kLaneShift * lane;
        const float y = kGridBottom + kLaneStep * lane;
        m_posFighter[0][index] = engine::Vec2(origin + margin + dx, y);
        m_posFighter[1][index] = engine::Vec2(origin + width - margin - dx, y);
        const float closeDx = kCloseUpScale * kRowStep * back + kCloseUpScale * kLaneShift * lane + kCloseUpShift;
        const float closeY = kCloseUpBottom + kCloseUpScale * kLaneStep * lane;
        m_pos3dFighter[0][index] = engine::Vec2(origin + margin + closeDx, closeY);
        m_pos3dFighter[1][index] = engine::Vec2(origin + width - margin - closeDx, closeY);
    }
}

void LayerFighter::initUIZorder() {
    for (int index = 0; index < kGridSize; ++index) {
        // Lower lanes are drawn in front, and within a lane the column breaks the tie: index 4
        // gets 20 + 1 + 10 = 31, index 8 gets 20 + 2 + 20 = 42.
        const int order = 20 + index / 3 + 10 * (index % 3);
        m_nZorder[0][index] = order;
        m_nZorder[1][index] = order;
    }
}

void LayerFighter::initUIFighter() {
    // Both tables must be ready before any view is placed below.
    initUIPosition();
    initUIZorder();
    engine::log("!--initUIFighter");
    for (int side = 0; side < 2; ++side) {
        for (int index = 0; index < kGridSize; ++index) {
            m_pUIFighter[side][index] = nullptr;
            m_pAssistFighter[side][index] = nullptr;
        }
    }
    FightModel* model = FightModel::getInstance();
    // Every view starts off screen beyond its own edge.
    auto place = [this](Fighter* fighter, FightSide side, bool isAssist) -> UIFighter* {
        const int index = fighter->getIndex();
        // A fighter with an index outside the grid gets no view, and later lookups for it return
        // null.
        if (!isInGrid(side, index)) return nullptr;
        UIFighter* view = UIFighter::create(fighter->getResID(), side, index, isAssist);
        if (view == nullptr) return nullptr;
        const float outward = side == kMySide ? -kOffScreen : kOffScreen;
        // Only x is shifted, so the view already waits at the height of its own lane.
        view->setPosition(getPositionByIndex(side, index) + engine::Vec2(outward, 0.0f));
        addChild(view, getZorderByIndex(side, index));
        return view;
    };
    for (Fighter* fighter : model->getHeroList()) {
        if (UIFighter* view = place(fighter, kMySide, false)) m_pUIFighter[0][fighter->getIndex()] = view;
    }
    for (Fighter* fighter : model->getMonsterList()) {
        if (UIFighter* view = place(fighter, kEnemySide, false)) m_pUIFighter[1][fighter->getIndex()] = view;
    }
    for (Fighter* fighter : model->getAssistList()) {
        const FightSide side = fighter->getSide();
        // Assists are kept apart from the main table, so attacks and round checks ignore them
        // until startAssistEntrance moves them over.
        if (UIFighter* view = place(fighter, side, true)) m_pAssistFighter[sideSlot(side)][fighter->getIndex()] = view;
    }
}

// Outside the grid this gives (0, 0), which looks like a real point, so a caller must pass a valid
// index.
engine::Vec2 LayerFighter::getPositionByIndex(FightSide side, int index) const {
    return isInGrid(side, index) ? m_posFighter[side][index] : engine::Vec2();
}

engine::Vec2 LayerFighter::get3dPositionByIndex(FightSide side, int index) const {
    return isInGrid(side, index) ? m_pos3dFighter[side][index] : engine::Vec2();
}

int LayerFighter::getZorderByIndex(FightSide side, int index) const {
    return isInGrid(side, index) ? m_nZorder[side][index] : 0;
}

UIFighter* LayerFighter::getFighterByIndex(FightSide side, int index) const {
    return isInGrid(side, index) ? m_pUIFighter[side][index] : nullptr;
}

UIFighter* LayerFighter::getAssistFighterByIndex(FightSide side, int index) const {
    return isInGrid(side, index) ? m_pAssistFighter[side][index] : nullptr;
}

engine::Vec2 LayerFighter::getEffectStartPostion(engine::Node* node) const {
    return node != nullptr ? node->getPosition() : engine::Vec2();
}

engine::Vec2 LayerFighter::getEffectActPosition(FightSide side) const {
    // Index 4 is the middle of the 3x3 grid; the point is raised by half a fighter's height from
    // there.
    return getPositionByIndex(side, 4) + engine::Vec2(0.0f, static_cast<float>(nFIHGTER_HEIGHT / 2));
}

// Jumps start one after another, own side first. The count n runs on across both sides: with three
// own fighters and two enemies, the enemies are numbers 4 and 5 and the last jump starts at
// kEnemyDelay + 5 * kJumpSpacing. The finish follows kEntranceTail after that, and still comes
// when there are no fighters.
void LayerFighter::startEntranceAnimation(const std::function<void()>& done) {
    int n = 0;
    float start = 0.0f;
    for (int side = 0; side < 2; ++side) {
        if (side == 1) start = kEnemyDelay;
        for (int index = 0; index < kGridSize; ++index) {
            UIFighter* view = m_pUIFighter[side][index];
            if (view == nullptr) continue;
            ++n;
            scheduleOnce([this, view, n](float dt) { startJump(dt, view, n); }, start + kJumpSpacing * n,
                         kEntranceKey + std::to_string(n));
        }
    }
    scheduleOnce(
        [this, done](float) {
            // The key is released before done runs; the other way round, a timer that done started
            // under the same key would be cancelled.
            unschedule(kEntranceDoneKey);
            if (done) done();
        },
        start + kJumpSpacing * n + kEntranceTail, kEntranceDoneKey);
}

void LayerFighter::startAssistEntrance(const std::vector<AssistFighterInfo>& assists,
                                       const std::function<void()>& done) {
    int n = 0;
    for (const AssistFighterInfo& assist : assists) {
        UIFighter* view = getAssistFighterByIndex(assist.side, assist.index);
        // Also skips a repeated entry, since the first one has already emptied the assist slot.
        if (view == nullptr) continue;
        ++n;
        scheduleOnce([this, view, n](float dt) { startJump(dt, view, n); }, kJumpSpacing * n,
                     kAssistKey + std::to_string(n));
        // The view joins the main table at once, before its jump, so isAllFighterBack already
        // waits for it to land.
        m_pUIFighter[assist.side][assist.index] = view;
        m_pAssistFighter[assist.side][assist.index] = nullptr;
    }
    scheduleOnce(
        [this, done](float) {
            unschedule(kAssistDoneKey);
            if (done) done();
        },
        kJumpSpacing * n + kEntranceTail, kAssistDoneKey);
}

void LayerFighter::startJump(float, UIFighter* view, int n) {
    unschedule(kEntranceKey + std::to_string(n));
    // The landing place comes from the view's own side and index, so regular fighters and assists
    // share this method.
    const engine::Vec2 target = getPositionByIndex(view->getSide(), view->getIndex());
    view->startActionJump(
        UIFighter::kJumpMoveType, UIFighter::MOVE_EASE_OUT, false, true, target, kJumpSpeed, kJumpHeight,
        [this, view] { onJumpLanded(view); }, true);
}

void LayerFighter::onJumpLanded(UIFighter* view) {
    SoundUtils::playSoundEffect("luodi");
    if (SpineAnimation* skeleton = view->getSkeletonAnimation()) {
        // Queued behind the current animation on track 0 and looped, so the landing pose plays out
        // before the idle one.
        skeleton->addAnimation(0, "wait", true);
        skeleton->setTimeScale(1.0f);
    }
}

// Uses the buff updates that the latest onRoundEnd stored, so they show when the following round
// starts.
void LayerFighter::onRoundStart() { updateBuff(m_roundParam.myBuffUpdates, m_roundParam.enemyBuffUpdates); }

void LayerFighter::onRoundEnd(RoundParam param) {
    // Kept in a member because the callback runs on later frames and hands out pointers to its
    // entries.
    m_roundParam = std::move(param);
    schedule(
        [this](float) {
            // Checked again on each tick until every view stands on its grid place; only then do
            // the round's buff effects start, once.
            if (!isAllFighterBack()) return;
            unschedule(kRoundEndKey);
            for (auto& entry : m_roundParam.myHarms) {
                if (UIFighter* view = getFighterByIndex(kMySide, entry.first))
                    view->startBuffRoundEffect(&entry.second);
            }
            for (auto& entry : m_roundParam.enemyHarms) {
                if (UIFighter* view = getFighterByIndex(kEnemySide, entry.first)) {
                    view->startBuffRoundEffect(&entry.second);
                }
            }
        },
        kRoundEndKey);
}

bool LayerFighter::isAllFighterBack() const {
    for (int side = 0; side < 2; ++side) {
        for (int index = 0; index < kGridSize; ++index) {
            const UIFighter* view = m_pUIFighter[side][index];
            if (view == nullptr) continue;
            const engine::Vec2 at = view->getPosition();
            const engine::Vec2& grid = m_posFighter[side][index];
            // The comparison is exact, so a movement has to end precisely on the stored position
            // or the round end keeps waiting.
            if (at.x != grid.x || at.y != grid.y) return false;
        }
    }
    return true;
}

// Checks the attack, records it for the predicates and then passes it to the attacker's view. An
// attack without an attacker view or targets goes straight to onAttackFinish, so the scene still
// hears of its end, and the attack records stay as they were.
void LayerFighter::onAttackStart(SkillResultParam* result, tagSKILL_EFFECT* effect) {
    const FightSide side = result->mAttackerSide;
    const int index = result->mAttackerIndex;
    if (getFighterByIndex(side, index) == nullptr) {
        engine::log("!!error, m_pUIFighter[%d][%d] null", side, index);
        onAttackFinish();
        return;
    }
    if (result->mVecTargetIndex.empty()) {
        engine::log("!!error, Skill target empty");
        onAttackFinish();
        return;
    }
    // Must come before the new record is written. When attack C follows B, the last attack is B
    // while C plays.
    m_lastAttack = m_curAttack;
    m_curAttack = AttackRecord{index, result->mSkillType, side};
    // Copied now and applied in onAttackFinish, so the new buffs show only when the attack is
    // over.
    m_mapMyBuffUpdate = result->mMyBuffUpdate;
    m_mapEnemyBuffUpdate = result->mEnemyBuffUpdate;
    m_nLastState = m_nCurState;
    // Cleared first, so an attack that leaves nobody in a state does not inherit the previous one.
    m_nCurState = 0;
    m_pLastStateFighter = m_pCurStateFighter;
    m_pCurStateFighter = nullptr;
    FightModel* model = FightModel::getInstance();
    for (const HarmParam& harm : result->mVecHarmParam) {
        const Fighter* fighter = model->getFighter(harm.side, harm.index);
        // The first harmed fighter with a non-zero state is taken; later ones are ignored.
        if (fighter == nullptr || fighter->getState() == 0) continue;
        m_pCurStateFighter = getFighterByIndex(harm.side, harm.index);
        m_nCurState = fighter->getState();
        break;
    }
    getFighterByIndex(side, index)->onAttackStart(result, effect);
}

void LayerFighter::onAttackFinish() {
    updateBuff(m_mapMyBuffUpdate, m_mapEnemyBuffUpdate);
    if (m_pSceneFight != nullptr) m_pSceneFight->onAttackFinish();
}

// Brings the attacker and the targets to their close-up places and pushes everyone else outward by
// half the window width, 540 for a width of 1080.
void LayerFighter::startMoveOutAnimation(const tagSKILL_PARAM& param) {
    const float half = engine::Director::getInstance()->getWinSize().width / 2.0f;
    for (int side = 0; side < 2; ++side) {
        for (int index = 0; index < kGridSize; ++index) {
            UIFighter* view = m_pUIFighter[side][index];
            if (view == nullptr) continue;
            // A movement still running would fight with the new one over the position.
            view->stopAllActions();
            const bool inSkill = view == param.mAttacker || std::find(param.mVecTarget.begin(), param.mVecTarget.end(),
                                                                      view) != param.mVecTarget.end();
            if (inSkill) {
                view->runAction(engine::EaseInOut::create(
                    engine::MoveTo::create(kMoveOutSeconds, m_pos3dFighter[side][index]), kMoveOutRate));
            } else {
                const float outward = side == 0 ? -half : half;
                view->runAction(engine::MoveBy::create(kMoveAsideSeconds, engine::Vec2(outward, 0.0f)));
            }
        }
    }
}

// Undoes startMoveOutAnimation with absolute moves, so close-up and pushed-aside views alike
// return to their grid places. The attacker is left out and has to get back by its own movement.
void LayerFighter::startMoveInAnimation(const tagSKILL_PARAM& param) {
    for (int side = 0; side < 2; ++side) {
        for (int index = 0; index < kGridSize; ++index) {
            UIFighter* view = m_pUIFighter[side][index];
            if (view == nullptr || view == param.mAttacker) continue;
            view->runAction(engine::MoveTo::create(kMoveAsideSeconds, m_posFighter[side][index]));
        }
    }
}

// The map keys are grid indexes; entries whose slot is empty are skipped.
void LayerFighter::updateBuff(std::map<int, BuffUpdateParam>& mine, std::map<int, BuffUpdateParam>& enemy) {
    for (auto& entry : mine) {
        if (UIFighter* view = getFighterByIndex(kMySide, entry.first)) view->updateBuff(&entry.second);
    }
    for (auto& entry : enemy) {
        if (UIFighter* view = getFighterByIndex(kEnemySide, entry.first)) view->updateBuff(&entry.second);
    }
}

void LayerFighter::onFighterDead(FightSide side, int index) {
    UIFighter* view = getFighterByIndex(side, index);
    if (view == nullptr) return;
    view->setVisible(false);
    // The view is only hidden here, but with its slot empty it no longer takes part in moves,
    // buffs or the wait at round end.
    m_pUIFighter[side][index] = nullptr;
}

void LayerFighter::startWinAnimation(FightSide side) {
    // The side indexes the table directly below, so other values must stop here.
    if (side != kMySide && side != kEnemySide) return;
    for (UIFighter* view : m_pUIFighter[side]) {
        if (view == nullptr) continue;
        const Fighter* fighter = view->getFighterData(false);
        if (fighter != nullptr && fighter->isAlive()) view->playActionWin();
    }
}

void LayerFighter::removeAllUIBuff() {
    for (auto& side : m_pUIFighter) {
        for (UIFighter* view : side) {
            if (view != nullptr) view->removeAllUIBuff();
        }
    }
}

void LayerFighter::setDeadFighterUnvisible() {
    for (auto& side : m_pUIFighter) {
        for (UIFighter* view : side) {
            if (view == nullptr) continue;
            const Fighter* fighter = view->getFighterData(false);
            // Starts the death action but leaves the slot filled; onFighterDead is what empties
            // it.
            if (fighter != nullptr && !fighter->isAlive()) view->startActionDead();
        }
    }
}

void LayerFighter::updateAllFighterHpBar() {
    for (auto& side : m_pUIFighter) {
        for (UIFighter* view : side) {
            if (view == nullptr) continue;
            const Fighter* fighter = view->getFighterData(false);
            if (fighter != nullptr && fighter->isAlive()) view->updateHP(false);
        }
    }
}

// Alive here means that the slot still holds a view; the fighter's data is not asked. Positions
// are the current ones, which may differ from the grid during a move. The output is emptied even
// for an invalid side.
void LayerFighter::getAllAliveFighterIndex(FightSide side, std::vector<std::pair<int, engine::Vec2>>& out) const {
    out.clear();
    if (side != kMySide && side != kEnemySide) return;
    for (int index = 0; index < kGridSize; ++index) {
        if (const UIFighter* view = m_pUIFighter[side][index]) out.emplace_back(index, view->getPosition());
    }
}

// Compares grid place and side only, so a different skill by the same fighter still counts.
bool LayerFighter::isConsequentAttack() const {
    return m_curAttack.index == m_lastAttack.index && m_curAttack.side == m_lastAttack.side;
}

bool LayerFighter::isStartRushAttack() const {
    // The last state fighter is null when the previous attack left nobody in a state, and then no
    // rush starts. The type of the current attack is not tested.
    return m_curAttack.side == m_lastAttack.side && m_lastAttack.type != kRushSkill && m_pLastStateFighter != nullptr;
}

bool LayerFighter::isEndRushAttack() const { return m_curAttack.type != kRushSkill; }

// The rush type is looked up in the previous attack, the active type in the current one. On the
// same side, types 3 then 1 and 1 then 2 give true, while 2 then 1 gives false.
bool LayerFighter::isLastSkillActiveOrRush() const {
    return m_curAttack.side == m_lastAttack.side &&
           (m_lastAttack.type == kRushSkill || m_curAttack.type == kActiveSkill);
}

bool LayerFighter::isLastSkillActive() const {
    // The previous attack supplies only the side; the type tested is that of the current one.
    return m_curAttack.side == m_lastAttack.side && m_curAttack.type == kActiveSkill;
}

bool LayerFighter::isLastSkillRush() const {
    return m_curAttack.side == m_lastAttack.side && m_lastAttack.type == kRushSkill;
}

bool LayerFighter::isLastCurSkillNormal() const {
    return m_curAttack.side == m_lastAttack.side && m_lastAttack.type == kNormalSkill &&
           m_curAttack.type == kNormalSkill;
}

UIFighter* LayerFighter::getLastAttacker() const {
    // Index -1 marks that no attack is recorded. The lookup goes through the table, so an attacker
    // that has since died also gives null.
    if (m_lastAttack.index == -1) return nullptr;
    return getFighterByIndex(m_lastAttack.side, m_lastAttack.index);
}
