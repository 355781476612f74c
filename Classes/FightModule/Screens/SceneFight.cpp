/*
 * Runs one battle from the entrance to the result and the jump to the next scene. init stacks the
 * layers, creates the state machine and sets both up for the fight type; after onEnter come the
 * first guide, the entrance and the start guide, and then the machine starts. It reports rounds,
 * attacks and side changes here, and is held with wait until a timer, a guide callback or
 * onAttackFinish resumes it. With skip set, those reports return without a wait. onFightEnd stores
 * win and stars, which the settlement, the reports and the jump read later.
 */
#include "FightModule/Screens/SceneFight.h"

#include <cstdlib>
#include <string>

#include "ArenaModule/PvpModel.h"
#include "BossModule/BossModel.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/Screens/LayerFightBack.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/LayerManualSkill.h"
#include "FightModule/Screens/Settlement/LayerSettlement.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "RobModule/RobModel.h"
#include "SDK/TalkingData.h"
#include "TowerModule/IMazeView.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/DeviceClock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"

namespace {

const char* const kComboFile = "Image/AnicomboBJ1/AnicomboBJ1.ExportJson";
const char* const kEnterKey = "SceneFight::onEnter";
const char* const kPauseKey = "pauseFSM";
const char* const kWinAniKey = "callBackWinAni";
const char* const kFightEndKey = "callBackFightEnd";
const int kTextTrialBefore = 10094;
const int kTextTrialAfter = 10095;
const int kTextEscaped = 10096;
const int kTextLost = 10097;
const int kTextTowerAllDead = 10088;
const int kTextTowerRoundsBefore = 10089;
const int kTextTowerRoundsAfter = 10090;
const int kTextTowerAliveBefore = 10091;
const int kTextTowerAliveAfter = 10092;
const int kTextTowerOther = 10093;
const float kShakeLong = 0.05f;
const float kShakeShort = 0.02f;
const float kMaskSeconds = 0.2f;
const int kMaskOpacity = 200;

GuideManager* guide() { return GuideManager::getInstance(); }

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

engine::Director* director() { return engine::Director::getInstance(); }

// The stars an activity of types 2 and 3 shows by its completion percent.
int activityStars(float percent) {
    // A limit belongs to the higher star: 49.9 gives 1, 50 gives 2, 98.9 is still 2 and 99 gives
    // 3.
    if (percent < 50.0f) return 1;
    if (percent < 99.0f) return 2;
    return 3;
}

bool isScoredActivity() {
    const int type = ActivityModel::getInstance()->getCurActivityType();
    return type == 2 || type == 3;
}

}  // namespace

SceneFight* SceneFight::create(FIGHT_TYPE type, int id) {
    return engine::createInitialised(new SceneFight(), type, id);
}

SceneFight::~SceneFight() {
    // onExit also releases the machine and then nulls fsm, so this release covers a scene that is
    // destroyed without it. The fight model and controller end with the scene, so their data must
    // not be used after it is gone.
    if (fsm != nullptr) fsm->release();
    FightModel::destroyInstance();
    FightController::destroyInstance();
}

bool SceneFight::init(FIGHT_TYPE type, int id) {
    if (!Scene::init()) return false;
    fightType = type;
    barrierId = id;
    // The fighter layer is created first because the background takes it, but it is added later.
    // Children of equal order are drawn as added, so the fighters stand in front of the
    // background, mask and combo, and behind the head-up display and the skill bar.
    layerFighter = LayerFighter::create();
    if (layerFighter == nullptr) return false;
    layerFightBack = LayerFightBack::create(FightModel::getInstance()->getBgResId(), layerFighter);
    if (layerFightBack == nullptr) return false;
    addChild(layerFightBack);
    layerMask = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    addChild(layerMask);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kComboFile);
    if (engine::Armature* combo = engine::Armature::create(kComboAnimation)) {
        const engine::Size win = director()->getWinSize();
        combo->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        combo->setVisible(false);
        addChild(combo);
        comboAnimation = combo;
    }
    addChild(layerFighter);
    layerFightInfo = LayerFightInfo::create();
    layerManualSkill = LayerManualSkill::create();
    if (layerFightInfo == nullptr || layerManualSkill == nullptr) {
        engine::log("SceneFight: the head-up display could not be built");
        return false;
    }
    addChild(layerFightInfo);
    addChild(layerManualSkill);
    // The machine comes before initFightType, which sets PvP mode and the round limit on it.
    initFSM();
    initFightType();
    initRandomSeed();
    return true;
}

void SceneFight::initFSM() {
    fsm = FightStateMachine::create();
    // This retain is paired with the release in onExit or, failing that, in the destructor.
    // setFightUI gives the machine a way back to this scene, which onExit takes away again.
    fsm->retain();
    fsm->setFightUI(this);
}

void SceneFight::initFightType() {
    LayerFightInfo* info = layerFightInfo;
    // The stored choice, off by default, is used except in arena, rob and guide fights. Those fix
    // auto-fight on, on and off, and are the three that pass true as the second argument.
    const bool storedAuto = CLocalData::getInstance()->getBoolForKeyValue(LayerFightInfo::kAutoFightKey, false);
    switch (fightType) {
        case FIGHT_TYPE_CHAPTER:
        case FIGHT_TYPE_ACTIVITY:
            engine::log("=====SceneFightId == %d == ", barrierId);
            info->setSpeedBtnVisible(true);
            info->setSkipEscapeBtnVisible(false, true);
            info->setAutoFight(storedAuto, false);
            info->setSkipBtnVisibleAfterTime(barrierId >= kSkipAfterTimeBarrier);
            break;
        case FIGHT_TYPE_ARENA:
        case FIGHT_TYPE_ROB:
            info->setSpeedBtnVisible(true);
            info->setSkipEscapeBtnVisible(true, false);
            info->setAutoFight(true, true);
            fsm->setPVP(true);
            break;
        case FIGHT_TYPE_MAZE:
        case FIGHT_TYPE_TOWER:
            info->setSpeedBtnVisible(true);
            info->setSkipEscapeBtnVisible(true, false);
            info->setAutoFight(storedAuto, false);
            break;
        case FIGHT_TYPE_TRAIL:
            info->setSpeedBtnVisible(true);
            info->setSkipEscapeBtnVisible(true, true);
            info->setAutoFight(storedAuto, false);
            fsm->setPVP(true);
            break;
        case FIGHT_TYPE_GUIDE:
            info->setSpeedBtnVisible(false);
            info->setSkipEscapeBtnVisible(false, false);
            info->setAutoFight(false, true);
            // The time scale acts on the whole scheduler, not just on this scene, so onExit has to
            // set it back to 1.
            director()->getScheduler()->setTimeScale(kGuideTimeScale);
            break;
        case FIGHT_TYPE_TREASURE_MAP:
            info->setSpeedBtnVisible(true);
            info->setSkipEscapeBtnVisible(false, true);
            info->setAutoFight(storedAuto, false);
            break;
        case FIGHT_TYPE_WORLD_BOSS:
            info->setFightSpeedBtnHide();
            info->setSkipBtnVisible(false);
            info->setEscapeBtnVisible(false);
            info->setAutoFight(storedAuto, false);
            info->setFightSpeed(3, true);
            break;
        case FIGHT_TYPE_GROUP_BOSS:
            info->setSpeedBtnVisible(true);
            info->setSkipEscapeBtnVisible(true, false);
            info->setAutoFight(storedAuto, false);
            fsm->setMaxRoundCount(kGroupBossRounds);
            break;
    }
    // Other fights take the stored speed, or 1 if none was stored. The guide fight keeps its own
    // time scale and the world boss the speed of 3 set above.
    if (fightType != FIGHT_TYPE_GUIDE && fightType != FIGHT_TYPE_WORLD_BOSS) {
        info->setFightSpeed(CLocalData::getInstance()->getIntegerForKeyValue(LayerFightInfo::kFightSpeedKey, 1), false);
    }
}

// From the device clock, which a run that must repeat fixes.
void SceneFight::initRandomSeed() { FightRandom::seed(static_cast<long>(engine::DeviceClock::nowSeconds())); }

void SceneFight::onEnter() {
    Scene::onEnter();
    SystemUtils::setScreenLight(true);
    playFightMusic();
    onBeginTalkingData();
    // The zero delay moves the start of the flow out of onEnter and into the scheduler, so the
    // scene has finished entering before the first guide or animation begins.
    scheduleOnce([this](float) { onFightEnter(); }, 0.0f, kEnterKey);
}

void SceneFight::onExit() {
    Scene::onExit();
    if (fsm != nullptr) {
        // The back pointer is cleared before the release, so a machine that is still retained
        // elsewhere cannot call a scene that has left.
        fsm->setFightUI(nullptr);
        fsm->release();
        fsm = nullptr;
    }
    // These caches are emptied before the textures are swept: a texture still held by a sprite
    // frame counts as in use and would not be removed.
    engine::ui::LayoutReader::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    director()->getScheduler()->setTimeScale(1.0f);
    SystemUtils::setScreenLight(false);
}

void SceneFight::playFightMusic() {
    std::string music;
    switch (fightType) {
        case FIGHT_TYPE_CHAPTER:
            // The barrier number leads to its chapter, and the chapter to the number in the track
            // name.
            music =
                "level_" + std::to_string(ChapterModel::getMusicNameIndex(ChapterModel::constructChapterId(barrierId)));
            break;
        case FIGHT_TYPE_ACTIVITY: music = "level_2"; break;
        case FIGHT_TYPE_ARENA:
        case FIGHT_TYPE_ROB:
        case FIGHT_TYPE_GUIDE:
        case FIGHT_TYPE_WORLD_BOSS: music = "level_4"; break;
        case FIGHT_TYPE_MAZE: music = "level_5"; break;
        case FIGHT_TYPE_TOWER: music = "level_6"; break;
        case FIGHT_TYPE_TRAIL: music = "level_3"; break;
        case FIGHT_TYPE_TREASURE_MAP: music = "level_1"; break;
        case FIGHT_TYPE_GROUP_BOSS: return;
    }
    if (!music.empty()) SoundUtils::playSoundMusic(music);
}

void SceneFight::onFightEnter() {
    // Callbacks go in before the guide is started, here and in startGuide, so that its end is not
    // missed. The first argument is null because the machine is not running yet and needs no wait.
    guide()->setCallBack(nullptr,
                         [this](GuideNode*) { layerFighter->startEntranceAnimation([this] { startGuide(); }); });
    guide()->startFightBeforeGuide(kFightGuideGroup, barrierId);
}

void SceneFight::startGuide() {
    guide()->setCallBack(nullptr, [this](GuideNode*) { startFSM(); });
    guide()->startFightStartGuide(kFightGuideGroup, barrierId);
}

void SceneFight::startFSM() { fsm->start(); }

void SceneFight::pauseFSM(float seconds, const std::function<void()>& next) {
    fsm->wait();
    scheduleOnce(
        [this, next](float) {
            // The resume comes before next, so that next may stop the machine again, as the assist
            // entrance does. In the other order its wait would be undone at once.
            fsm->resume();
            if (next) next();
        },
        seconds, kPauseKey);
}

// Prepares the guide that the caller starts right afterwards: the first callback stops the
// machine, the second resumes it and then calls after, which may be empty. As in pauseFSM, the
// resume comes first so that after can wait again.
void SceneFight::holdForGuide(const std::function<void()>& after) {
    guide()->setCallBack([this](GuideNode*) { fsm->wait(); },
                         [this, after](GuideNode*) {
                             fsm->resume();
                             if (after) after();
                         });
}

// Condition 0 is asked at the start of a round and 1 at the change of side, and the round must
// match exactly. Condition 1 with round 3 swaps the background at the side change of round 3 and
// in no other round. The machine waits until the fade calls back.
void SceneFight::changeBackgroundAt(int cond) {
    FightModel* model = FightModel::getInstance();
    if (model->getChangeBgCond() != cond || model->getChangeBgRound() != fsm->getRoundCount()) return;
    fsm->wait();
    layerFightBack->changeWithFade(model->getChangeBgResId(), [this] { fsm->resume(); });
}

void SceneFight::onFightStart() {}

void SceneFight::onRoundStart(std::vector<AssistFighterInfo>& entered) {
    // When skipping, the return comes before any wait, so the machine runs on without the views.
    if (skip) return;
    layerFightInfo->updateUI();
    layerManualSkill->updateUI(false);
    layerFightInfo->clearHitCount();
    layerFightInfo->playRoundAni();
    layerFighter->onRoundStart();
    if (entered.empty()) {
        pauseFSM(kRoundStartPause, [this] { startRoundGuide(); });
        return;
    }
    // The list is copied because entered is the caller's reference and the lambda runs after this
    // call has returned.
    const std::vector<AssistFighterInfo> assists = entered;
    pauseFSM(kRoundStartPause, [this, assists] {
        // pauseFSM has just resumed the machine, so it is stopped again for the entrance. The next
        // resume comes from the guide callbacks that startRoundGuide sets through holdForGuide.
        fsm->wait();
        layerFighter->startAssistEntrance(assists, [this] { startRoundGuide(); });
    });
}

void SceneFight::startRoundGuide() {
    // The bar is rebuilt here, after the assists have entered, so that their active skills get
    // slots too.
    layerManualSkill->initSkill();
    holdForGuide([this] { changeBackgroundAt(0); });
    guide()->startFightRoundGuide(kFightGuideGroup, barrierId, fsm->getRoundCount());
}

void SceneFight::onAttack(SkillResultParam* result, tagSKILL_EFFECT* effect) {
    if (skip) return;
    // This wait is ended by onAttackFinish; without that call the fight stands still.
    fsm->wait();
    layerFighter->onAttackStart(result, effect);
}

void SceneFight::onAttackFinish() {
    layerManualSkill->updateUI(false);
    fsm->resume();
}

void SceneFight::onChangeSide(FightSide, bool byPvpTurn) {
    if (skip) return;
    // Such a change gets a pause alone, with no guide and no background change.
    if (byPvpTurn) {
        pauseFSM(kPvpTurnPause, nullptr);
        return;
    }
    pauseFSM(kSidePause, [this] {
        holdForGuide([this] { changeBackgroundAt(1); });
        guide()->startFightEnemyBeforeGuide(kFightGuideGroup, barrierId, fsm->getRoundCount());
    });
}

void SceneFight::onRoundEnd(RoundParam round) {
    if (skip) return;
    layerFighter->onRoundEnd(round);
    pauseFSM(kRoundEndPause, [this] {
        holdForGuide(nullptr);
        guide()->startFightRoundEndGuide(kFightGuideGroup, barrierId, fsm->getRoundCount());
    });
}

void SceneFight::onFightEnd(bool won, int starCount) {
    engine::log("SceneFight::onFightEnd() begin");
    if (skip) {
        // The two delays below run on the same scheduler, so a raised time scale would shorten
        // them. Skipped attacks were not shown, so the views lag behind the model: dead fighters
        // are hidden and the bars brought up to date.
        director()->getScheduler()->setTimeScale(1.0f);
        layerFighter->setDeadFighterUnvisible();
        layerFighter->updateAllFighterHpBar();
    }
    win = won;
    stars = starCount;
    // Both delays count from now, not one after the other, so kFightEndDelay has to cover the wait
    // for the win pose as well as the pose.
    scheduleOnce([this](float) { callBackWinAni(); }, kWinAnimationDelay, kWinAniKey);
    scheduleOnce([this](float) { callBackFightEnd(); }, kFightEndDelay, kFightEndKey);
}

void SceneFight::callBackWinAni() {
    layerFightInfo->setVisible(false);
    layerManualSkill->setVisible(false);
    layerMask->setVisible(false);
    if (comboAnimation != nullptr) comboAnimation->setVisible(false);
    layerFighter->removeAllUIBuff();
    layerFighter->startWinAnimation(win ? kMySide : kEnemySide);
}

void SceneFight::callBackFightEnd() {
    // The closing guide belongs to a win; after a loss the flow goes straight on.
    if (!win) {
        doFightEnd();
        return;
    }
    guide()->setCallBack(nullptr, [this](GuideNode*) { doFightEnd(); });
    guide()->startFightEndGuide(kFightGuideGroup, barrierId);
}

void SceneFight::doFightEnd() {
    switch (fightType) {
        case FIGHT_TYPE_CHAPTER:
            if (win) {
                sendFightResult(win);
            } else {
                // A lost chapter fight does not go through the fight controller: its settlement is
                // started here directly with little more than the barrier number.
                tagSettlementInfo info;
                info.barrierId = barrierId;
                onSettlementConfirmed(info);
            }
            return;
        case FIGHT_TYPE_ACTIVITY: sendFightResult(isScoredActivity() ? true : win); return;
        case FIGHT_TYPE_ARENA:
        case FIGHT_TYPE_ROB:
        case FIGHT_TYPE_TOWER:
        case FIGHT_TYPE_TRAIL:
        case FIGHT_TYPE_TREASURE_MAP: sendFightResult(win); return;
        case FIGHT_TYPE_MAZE: {
            engine::log("SceneFight::doFightEnd() maze 1");
            const int eventId = MazeModel::getInstance()->getCurEventId();
            if (eventId < 1) return;
            // A maze fight ends without a settlement screen. The battle is popped off the scene
            // stack, then a win asks the controller about the event and a loss calls gotoFirst on
            // the maze view, if there is one.
            director()->popScene();
            if (win) {
                MazeController::getInstance()->onGetEventThingInfo(eventId);
            } else if (IMazeView* view = MazeController::getInstance()->onGetView()) {
                view->gotoFirst();
            }
            return;
        }
        case FIGHT_TYPE_GUIDE: routes::mainCityLoading.replace(); return;
        case FIGHT_TYPE_WORLD_BOSS: {
            BossModel* boss = BossModel::getInstance();
            const int index = boss->m_fightBossIndex;
            // An index outside the list gives boss id 0 instead of reading past its end.
            const bool known = index >= 0 && index < static_cast<int>(boss->m_bossInfos.size());
            const int bossId = known ? boss->m_bossInfos[static_cast<size_t>(index)].id : 0;
            FightController::getInstance()->setBossFightSettlement(
                stars, bossId, FightModel::getInstance()->getTotalDamage(), FIGHT_TYPE_WORLD_BOSS, nullptr);
            return;
        }
        case FIGHT_TYPE_GROUP_BOSS: {
            GroupBossModel* groupBoss = GroupBossModel::getInstance();
            groupBossInfo* info = groupBoss->getBossInfo();
            groupBoss->setRestLife(info->restLife);
            FightController::getInstance()->setBossFightSettlement(
                stars, info->bossIdx, FightModel::getInstance()->getBossDamage(), FIGHT_TYPE_GROUP_BOSS, this);
            return;
        }
    }
}

void SceneFight::sendFightResult(bool) {
    FightController::getInstance()->handleSettlement(fightType, barrierId, stars, this);
}

void SceneFight::onSettlementConfirmed(tagSettlementInfo info) {
    // The settlement reports once; a second record would stack a second screen.
    if (m_layerSettlement != nullptr) {
        engine::log("SceneFight: a second settlement for fight %d ignored", barrierId);
        return;
    }
    // Comes after the check above, so that a repeated call does not record the fight twice. Lost
    // chapter fights pass here too, with their star count.
    if (fightType == FIGHT_TYPE_CHAPTER) ChapterModel::getInstance()->updateFightRecordFromBarrier(barrierId, stars, 1);
    info.barrierId = barrierId;
    info.fightType = fightType;
    // The result on the screen need not be the fight's own. A scored activity at 72 percent is
    // shown as won with 2 stars even when win is false, and a group boss fight as won with 3.
    if (fightType == FIGHT_TYPE_ACTIVITY && isScoredActivity()) {
        info.isWin = true;
        info.starCount = activityStars(info.completionPercent);
    } else if (fightType == FIGHT_TYPE_GROUP_BOSS) {
        info.isWin = true;
        info.starCount = 3;
    } else {
        info.isWin = win;
        info.starCount = stars;
    }
    // Costs are filled in for a win alone; a lost tower fight gets a tip about its win condition
    // instead.
    if (info.isWin) {
        if (fightType == FIGHT_TYPE_ROB) {
            info.robEnergyCost = RobModel::getInstance()->getRobCostEnergy();
        } else if (fightType == FIGHT_TYPE_CHAPTER) {
            if (const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(barrierId)) {
                info.powerCost = barrier->cost;
            }
        } else if (fightType == FIGHT_TYPE_ACTIVITY) {
            info.powerCost = ActivityModel::getInstance()->getPowerCost(barrierId);
        }
    } else if (fightType == FIGHT_TYPE_TOWER) {
        FightModel* model = FightModel::getInstance();
        const std::string count = std::to_string(model->getWinCondCount());
        switch (model->getWinCond()) {
            case 1: info.towerTip = commonText(kTextTowerAllDead); break;
            case 2:
                info.towerTip = commonText(kTextTowerRoundsBefore) + count + "," + commonText(kTextTowerRoundsAfter);
                break;
            case 3: info.towerTip = commonText(kTextTowerAliveBefore) + count + commonText(kTextTowerAliveAfter); break;
            default: info.towerTip = commonText(kTextTowerOther); break;
        }
    }
    m_layerSettlement = LayerSettlement::create(info);
    // If the screen could not be created, the pointer stays null and the result is still reported
    // below.
    if (m_layerSettlement != nullptr) {
        m_layerSettlement->setLogicParent(this);
        addChild(m_layerSettlement, kSettlementZOrder);
    }
    onResultTalkingData(false);
}

void SceneFight::jumpScene() {
    // replace swaps the battle for a newly built scene, while rob and treasure map fights pop back
    // to the scene beneath. A guide fight has already been replaced in doFightEnd.
    switch (fightType) {
        case FIGHT_TYPE_CHAPTER:
            ChapterModel::getInstance()->setJumpType(CHAPTER_JUMP_TYPE_FIGHT);
            routes::chapterLoadingAgain.replace(ChapterModel::constructChapterId(barrierId), barrierId);
            return;
        case FIGHT_TYPE_ACTIVITY: routes::activitySceneAgain.replace(); return;
        case FIGHT_TYPE_ARENA:
            PvpModel::getInstance()->setWin(win);
            routes::pvpSceneAgain.replace();
            return;
        case FIGHT_TYPE_MAZE:
            MazeModel::getInstance()->clearMazEvent();
            routes::mazeSceneAfterEvent.replace(false, true);
            return;
        case FIGHT_TYPE_ROB:
        case FIGHT_TYPE_TREASURE_MAP: director()->popScene(); return;
        case FIGHT_TYPE_TOWER: routes::towerSceneAgain.replace(false); return;
        case FIGHT_TYPE_TRAIL: routes::towerSceneAgain.replace(true); return;
        case FIGHT_TYPE_GROUP_BOSS: routes::groupBossScene.replace(false); return;
        case FIGHT_TYPE_GUIDE:
        case FIGHT_TYPE_WORLD_BOSS: return;
    }
}

std::string SceneFight::talkingLevel() const {
    // An empty name means that the fight is not reported, which also covers a trial floor below 1.
    // Floor 12 gives the first text, then 12, then the second text.
    switch (fightType) {
        case FIGHT_TYPE_CHAPTER:
        case FIGHT_TYPE_ACTIVITY:
        case FIGHT_TYPE_TOWER: return std::to_string(barrierId);
        case FIGHT_TYPE_TRAIL:
            if (trialFloor < 1) return std::string();
            return commonText(kTextTrialBefore) + std::to_string(trialFloor) + commonText(kTextTrialAfter);
        default: return std::string();
    }
}

void SceneFight::onBeginTalkingData() {
    // The floor is read once, at the start, so that begin and result carry the same level name
    // even if the tower model has moved on by then.
    if (fightType == FIGHT_TYPE_TRAIL) trialFloor = TowerModel::getInstance()->getTrailCurFloor();
    const std::string level = talkingLevel();
    if (!level.empty()) TalkingData::onBegin(level);
}

void SceneFight::onResultTalkingData(bool escaped) {
    const std::string level = talkingLevel();
    if (level.empty()) return;
    // An escape is checked first and counts as a failure whatever win holds.
    if (escaped) {
        TalkingData::onFailed(level, commonText(kTextEscaped));
    } else if (win) {
        TalkingData::onCompleted(level);
    } else {
        TalkingData::onFailed(level, commonText(kTextLost));
    }
}

void SceneFight::onShakeScreen() {
    // MoveBy is relative, so a shake cut off halfway would leave the scene displaced; stopping it
    // and going back to zero prevents that. The steps of -35, +35, -15 and +15 add up to zero and
    // take 2 * 0.05 + 2 * 0.02 = 0.14 seconds. Other actions running on the scene node itself are
    // stopped too.
    stopAllActions();
    setPosition(engine::Vec2(0.0f, 0.0f));
    runAction(engine::Sequence::create({engine::MoveBy::create(kShakeLong, engine::Vec2(0.0f, -35.0f)),
                                        engine::MoveBy::create(kShakeLong, engine::Vec2(0.0f, 35.0f)),
                                        engine::MoveBy::create(kShakeShort, engine::Vec2(0.0f, -15.0f)),
                                        engine::MoveBy::create(kShakeShort, engine::Vec2(0.0f, 15.0f))}));
}

void SceneFight::setLayerMaskVisible(bool show) {
    // Ends a fade still under way, so that two fades do not pull the opacity in different
    // directions.
    layerMask->stopAllActions();
    if (show) {
        layerMask->setOpacity(0);
        layerMask->runAction(engine::FadeTo::create(kMaskSeconds, kMaskOpacity));
    } else {
        // Starts from the current opacity, so hiding the mask in the middle of its fade-in causes
        // no jump.
        layerMask->runAction(engine::FadeTo::create(kMaskSeconds, 0));
    }
}
