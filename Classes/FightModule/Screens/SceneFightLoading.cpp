/*
 * Bridges the wait between asking for a fight and showing it. Creation stores the fight type and
 * id and gives FightModel its background; the scene then waits, under a timer, for the
 * notification that reaches updateSelf. That cancels the timer, gathers the picture ids of the
 * fighters and skills now in the model, and starts one asynchronous load whose callback swaps in
 * the battle scene. mLoading marks that the data has come, mLoaded that the pictures are in;
 * between them they decide whether the timer is armed, a repeat is ignored or a pending load is
 * dropped on exit.
 */
#include "FightModule/Screens/SceneFightLoading.h"

#include <string>

#include "FightModule/ActiveSkill.h"
#include "FightModule/FightModel.h"
#include "FightModule/Fighter.h"
#include "FightModule/NormalSkill.h"
#include "FightModule/RushSkill.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/TriggerSkill.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Widget/LayerLoading.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace {

const char* const kReplyWaitKey = "SceneFightLoading::replyWait";
const char* const kUISets[] = {"UInewfight",  "AniBeforeManuskl2", "AniP3Flag",
                               "AniComboCF0", "AnicomboEnemy",     "AniComBoBuff"};
const char* const kBgImages[] = {"b1.png", "b2.png", "f1.png", "f2.png", "f3.png"};

// A missing row is logged and read as 0, which addBgResPath skips, so the fight still loads,
// without a background queued for it.
int systemValue(int id) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(id), "SceneFightLoading", DATA_TOOL_SYSTEM, id);
    return row != nullptr ? row->getIntData("value") : 0;
}

// Unwinds the pushed scenes first, so that the replacement takes the place of the root and nothing
// stays stacked beneath the main city.
void backToMainCity() {
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    routes::mainCityLoading.replace();
}

}  // namespace

SceneFightLoading* SceneFightLoading::create(FIGHT_TYPE type, int id) {
    return engine::createInitialised(new SceneFightLoading(), type, id);
}

SceneFightLoading::SceneFightLoading() : mObservation(this) {}

SceneFightLoading::~SceneFightLoading() = default;

bool SceneFightLoading::init(FIGHT_TYPE type, int id) {
    if (!Scene::init()) return false;
    initFightType(type, id);
    if (LayerLoading* loading = LayerLoading::create()) addChild(loading);
    return true;
}

void SceneFightLoading::onEnter() {
    Scene::onEnter();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // The notification may arrive between creation and entry; updateSelf has then found no timer
    // to cancel, and arming one now would report a missing reply while the pictures load.
    if (!mLoading) scheduleOnce([this](float) { onReplyTimedOut(); }, kReplyWaitSeconds, kReplyWaitKey);
}

// A scene left before its pictures are in must not hear of them afterwards.
void SceneFightLoading::onExit() {
    // existingInstance avoids building a loader just to clear it. When the finished load itself
    // replaces this scene, mLoaded is already true and the loader is left alone.
    if (ResourceLoader* loader = ResourceLoader::existingInstance(); loader && mLoading && !mLoaded)
        loader->clearAsync();
    Scene::onExit();
}

void SceneFightLoading::initFightType(FIGHT_TYPE type, int id) {
    mFightType = type;
    mFightId = id;
    FightModel* model = FightModel::getInstance();
    switch (type) {
        case FIGHT_TYPE_CHAPTER:
        case FIGHT_TYPE_ACTIVITY:
        case FIGHT_TYPE_MAZE:
        case FIGHT_TYPE_TOWER:
        case FIGHT_TYPE_GUIDE:
        case FIGHT_TYPE_GROUP_BOSS: {
            const RowData* row = DataManager::getInstance()->searchBarrierById(id);
            if (row == nullptr) {
                logMissingRow("SceneFightLoading", DATA_BARRIER, id);
                return;
            }
            model->setBgResId(row->getIntData("bgId"));
            model->setWinCondAndCount(row->getIntData("winCon"), row->getIntData("amount"));
            // These two types can also change the background in mid-fight; startAsyncLoading reads
            // the new id back and loads that second set in advance.
            if (type == FIGHT_TYPE_CHAPTER || type == FIGHT_TYPE_GUIDE) {
                model->setChangeBgCond(row->getIntData("condition"));
                model->setChangeBgRound(row->getIntData("sceneRound"));
                model->setChangeBgResId(row->getIntData("newBgId"));
            }
            return;
        }
        // From here on the background hangs on the fight type alone: a fixed system row gives it,
        // and the fight id is not looked up.
        case FIGHT_TYPE_ARENA: model->setBgResId(systemValue(10053)); return;
        case FIGHT_TYPE_ROB: model->setBgResId(systemValue(10054)); return;
        case FIGHT_TYPE_TRAIL: model->setBgResId(systemValue(10055)); return;
        case FIGHT_TYPE_TREASURE_MAP: model->setBgResId(systemValue(10092)); return;
        case FIGHT_TYPE_WORLD_BOSS: model->setBgResId(systemValue(10098)); return;
    }
}

void SceneFightLoading::updateSelf(void*) {
    // A second fight-start notification must not queue the fight twice.
    if (mLoading) {
        engine::log("SceneFightLoading: the fight data came again, already loading");
        return;
    }
    unschedule(kReplyWaitKey);
    startAsyncLoading();
}

void SceneFightLoading::startAsyncLoading() {
    mLoading = true;
    // Sets, because fighters may share a picture or a skill effect: three monsters with resource 7
    // ask for its files once.
    std::set<int> fighters;
    std::set<int> effects;
    addFighterAndSkillRes(fighters, effects);
    for (int resId : fighters) addFighterResPath(resId);
    for (int resId : effects) addSkillResPath(resId);
    for (const char* name : kUISets) ResourceLoader::getInstance()->addAsyncUIRes(name);
    FightModel* model = FightModel::getInstance();
    addBgResPath(model->getBgResId());
    addBgResPath(model->getChangeBgResId());
    // Comes after the whole queue is filled, since the callback stands for all of the pictures. It
    // captures this scene, which is why onExit clears a load that is still pending.
    ResourceLoader::getInstance()->startAsyncLoading([this] { onAsyncLoadedCallBack(); });
}

void SceneFightLoading::addFighterAndSkillRes(std::set<int>& fighters, std::set<int>& effects) {
    FightModel* model = FightModel::getInstance();
    // A fighter may lack some of the four skills, so null is passed over. Each skill present adds
    // two effect ids, preResId and actResId.
    auto addSkill = [&effects](AbstractSkill* skill) {
        if (skill == nullptr) return;
        const tagSKILL_EFFECT* effect = skill->getSkillEffectParam();
        effects.insert(effect->preResId);
        effects.insert(effect->actResId);
    };
    for (RefList<Fighter>* list : {&model->getHeroList(), &model->getMonsterList(), &model->getAssistList()}) {
        for (Fighter* fighter : *list) {
            fighters.insert(fighter->getResID());
            addSkill(fighter->getNormalSkill());
            addSkill(fighter->getActiveSkill());
            addSkill(fighter->getRushSkill());
            addSkill(fighter->getTriggerSkill());
        }
    }
}

void SceneFightLoading::addFighterResPath(int resId) {
    ResourceLoader::getInstance()->addAsyncImageRes(ResourceUtils::getHeroCompleteCardPath(resId));
    addPages(ResourceUtils::getFighterSkeletonPath(resId), resId);
}

void SceneFightLoading::addSkillResPath(int resId) { addPages(ResourceUtils::getSkillSkeletonPath(resId), resId); }

void SceneFightLoading::addPages(const std::string& folder, int resId) {
    const std::string stem = folder + std::to_string(resId);
    if (!ResourceLoader::getInstance()->addAsyncImageRes(stem + ".png")) return;
    // The condition does the work: each pass queues a page and the first refusal ends the loop.
    // For id 7 it tries 7.png, 72.png, 73.png; a gap in the numbering hides the pages behind it.
    for (int page = 2; ResourceLoader::getInstance()->addAsyncImageRes(stem + std::to_string(page) + ".png"); ++page) {}
}

void SceneFightLoading::addBgResPath(int bgId) {
    if (bgId <= 0) return;
    const std::string folder = ResourceUtils::getFightBgPath(bgId);
    for (const char* image : kBgImages) ResourceLoader::getInstance()->addAsyncImageRes(folder + image);
}

void SceneFightLoading::onAsyncLoadedCallBack() {
    // Set before the scene is replaced, as onExit reads it to tell a finished load from one to be
    // cancelled.
    mLoaded = true;
    engine::log("SceneFightLoading: fight %d of type %d loaded", mFightId, mFightType);
    SceneFight* fight = SceneFight::create(mFightType, mFightId);
    if (fight == nullptr) {
        engine::log("SceneFightLoading: the battle scene could not be built");
        backToMainCity();
        return;
    }
    engine::Director::getInstance()->replaceScene(fight);
}

// The player leaves through the pop-up's button, or straight away if the pop-up cannot be made, so
// the loading screen does not become a dead end.
void SceneFightLoading::onReplyTimedOut() {
    engine::log("SceneFightLoading: no fight data after %.0f s", kReplyWaitSeconds);
    const std::string text = DataManager::getInstance()->searchCommonTexdtById(kTextNoAnswer);
    if (CustomPop::create(
            text, [](engine::Ref*, CustomRetType) { backToMainCity(); }, CustomPopType::Ok) == nullptr) {
        backToMainCity();
    }
}
