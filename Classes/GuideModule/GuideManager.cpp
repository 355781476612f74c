/*
 * Links the tutorial's decisions to the screen, the server and the other modules. Starting a guide
 * goes through GuideCenter, whose notifications come back to updateSelf, where the step is
 * remembered and shown according to its kind. When a step is done, next saves it if it is a key
 * point and advances the centre, which reports the following step the same way. isFunctionOpen
 * stands apart from this and only compares the hero's level with a table.
 */
#include "GuideModule/GuideManager.h"

#include "GuideModule/GuideCenter.h"
#include "HeroModule/HeroModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/View.h"

#include <cmath>

namespace {

constexpr int kTextOpensAt = 10218;
constexpr int kTextLevel = 10001;
// Every red dot asks whether its function is open.
const TableColumn kOpenLevelColumn("avlLv");

// A step's layer is made only when a scene runs to show it over.
bool sceneRuns() { return engine::Director::getInstance()->getRunningScene() != nullptr; }

}  // namespace

GuideManager::GuideManager() : mCenter(GuideCenter::create()), mController(this) {
    // The centre arrives autoreleased, so this reference keeps it until the destructor releases
    // it.
    mCenter->retain();
    mCenter->addObserver(this);
}

GuideManager::~GuideManager() {
    // Unregistered before the release, because the centre may live on if someone else holds it and
    // would then notify a destroyed manager.
    mCenter->removeObserver(this);
    mCenter->release();
}

void GuideManager::initGuideProcess(const Json::Value& guideMap) {
    if (mProcessRestored) return;
    // Set before the data is checked, so the first call counts even when it restores nothing. A
    // second restore would move chains that have advanced since.
    mProcessRestored = true;
    if (!guideMap.isArray()) {
        if (!guideMap.isNull()) engine::log("GuideManager: guideMap is not an array, no progress restored");
        return;
    }
    for (const Json::Value& entry : guideMap) {
        // A bad entry is skipped by itself; the remaining chains are still restored.
        if (!entry.isObject() || !entry["chainId"].isInt() || !entry["groupId"].isInt()) {
            engine::log("GuideManager: guideMap entry without chainId and groupId skipped");
            continue;
        }
        mCenter->initGuideChainProcess(reply::toInt(entry, "chainId"), reply::toInt(entry, "groupId"));
    }
}

bool GuideManager::startGuide(int interfaceId) { return mCenter->start(interfaceId); }

// The result of the start is dropped here, so a caller learns the outcome through the callbacks
// from setCallBack. The trigger is read when the start runs, not when this is called.
void GuideManager::startGuideNextFrame(int interfaceId) {
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, interfaceId](float) {
            engine::Director::getInstance()->getScheduler()->unschedule(kNextFrameKey, this);
            startGuide(interfaceId);
        },
        this, 0.0f, 0, 0.0f, false, kNextFrameKey);
}

bool GuideManager::startFightStartGuide(int interfaceId, int levelId) {
    // The trigger has to be in place before the start, which tests the steps against it. The five
    // methods below keep the same order.
    mCenter->setFightStartTrigger(levelId);
    return startGuide(interfaceId);
}

bool GuideManager::startFightBeforeGuide(int interfaceId, int levelId) {
    mCenter->setFightBeforeTrigger(levelId);
    return startGuide(interfaceId);
}

bool GuideManager::startFightRoundGuide(int interfaceId, int levelId, int round) {
    mCenter->setRoundTrigger(levelId, round);
    return startGuide(interfaceId);
}

bool GuideManager::startFightRoundEndGuide(int interfaceId, int levelId, int round) {
    mCenter->setRoundEndTrigger(levelId, round);
    return startGuide(interfaceId);
}

bool GuideManager::startFightEnemyBeforeGuide(int interfaceId, int levelId, int round) {
    mCenter->setEnemyBeforeTrigger(levelId, round);
    return startGuide(interfaceId);
}

bool GuideManager::startFightEndGuide(int interfaceId, int levelId) {
    mCenter->setFightEndTrigger(levelId);
    return startGuide(interfaceId);
}

// Replaces both callbacks at once, so an empty argument drops the one that was waiting.
void GuideManager::setCallBack(Callback onStart, Callback onEnd) {
    mStartCallback = std::move(onStart);
    mEndCallback = std::move(onEnd);
}

GuideNode* GuideManager::isGuide(int interfaceId) { return mCenter->isGuide(interfaceId); }

GuideNode* GuideManager::isGuideExecutable(int interfaceId) { return mCenter->isGuideExecutable(interfaceId); }

void GuideManager::next() {
    // The step and the checks on it are taken before mCenter->next(), which raises the dialogue
    // index and, through updateSelf, puts another step into mCurrentNode.
    GuideNode* node = mCurrentNode;
    const bool finishing =
        node != nullptr &&
        (node->nodeType == GUIDE_NODE_MASK ||
         (node->nodeType == GUIDE_NODE_CHAT && node->chatIndex >= static_cast<int>(node->chatIds.size()) - 1));
    // Only mask and dialogue steps can be finishing here, so a key point on another kind of step
    // is not sent.
    if (finishing && node->isKeyPoint) mController.sendGuideProcess(node->chainId, node->groupId);
    const bool toCity = finishing && node->clearInterface == 0;
    mCenter->next();
    if (!toCity) return;
    if (engine::Node* city = routes::mainCity.make()) {
        // Clears the scenes above the root first, so that the city then replaces the root itself
        // and nothing is left underneath. If no city could be made, the scenes stay as they are.
        engine::Director::getInstance()->popToRootScene();
        navigation::replaceScene(city, routes::mainCity.name());
    }
}

bool GuideManager::isFunctionOpen(FUNCTION_TYPE type, bool showTip) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchFunctionLevelById(type), "GuideManager", DATA_FUNCTION_LEVEL, type);
    // A function without a row in the table counts as closed, and no tip is shown for it.
    if (row == nullptr) return false;
    const int openLevel = row->getIntData(kOpenLevelColumn);
    // The opening level itself is enough: with 20 in the table, a hero of level 20 gets in and one
    // of level 19 gets the tip.
    if (HeroModel::getInstance()->getMainHeroLevel() >= openLevel) return true;
    if (showTip) {
        DataManager* data = DataManager::getInstance();
        CustomTips::showUtf8(data->searchCommonTexdtById(kTextOpensAt) + std::to_string(openLevel) +
                                 data->searchCommonTexdtById(kTextLevel),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
    }
    return false;
}

// Receives what GuideCenter reports: the id is the notification flag and the data is the step, or
// null. The callbacks run before the step is shown.
void GuideManager::updateSelf(void* param) {
    const ObserverParam* observed = static_cast<const ObserverParam*>(param);
    if (observed == nullptr) return;
    mCurrentNode = static_cast<GuideNode*>(observed->data);
    if (observed->id == GUIDE_NOTIFY_END && mEndCallback) {
        // Each callback fires once. It is moved out and the member cleared before the call, so a
        // callback that registers a new one through setCallBack does not have it wiped afterwards.
        Callback callback = std::move(mEndCallback);
        mEndCallback = nullptr;
        callback(mCurrentNode);
    } else if (observed->id == GUIDE_NOTIFY_START && mStartCallback) {
        Callback callback = std::move(mStartCallback);
        mStartCallback = nullptr;
        callback(mCurrentNode);
    }
    // END, and a START with nothing due, carry no step, so there is nothing to show.
    if (mCurrentNode == nullptr) return;
    engine::log(
        "========chainId=%d, groupId=%d, nodeId=%d, triggerInterfaceId=%d, nextInterfaceId=%d, guideRes=%s========",
        mCurrentNode->chainId, mCurrentNode->groupId, mCurrentNode->nodeId, mCurrentNode->interfaceId,
        mCurrentNode->nextInterfaceId, mCurrentNode->guideRes.c_str());
    switch (mCurrentNode->nodeType) {
        case GUIDE_NODE_MASK: showGuide(); break;
        case GUIDE_NODE_CHAT: showChat(); break;
        case GUIDE_NODE_FIGHT: showGuideFight(); break;
        case GUIDE_NODE_EMPTY: showGuideEmpty(); break;
        case GUIDE_NODE_ANIMATION: showGuideAnimation(); break;
        default:
            engine::log("GuideManager: step %d has no kind %d to show", mCurrentNode->nodeId, mCurrentNode->nodeType);
    }
}

void GuideManager::showGuide() {
    std::string name = mCurrentNode->guideRes;
    if (!mCurrentNode->guideRes1.empty()) {
        const engine::View* view = engine::Director::getInstance()->getView();
        if (view != nullptr) {
            const engine::Size& frame = view->getFrameSize();
            // Picks the second resource for screens with a 3:2 ratio: 960 by 640 gives 1.5 and
            // takes guideRes1, 1136 by 640 gives 1.775 and keeps guideRes. The small tolerance
            // absorbs rounding in the division.
            if (std::fabs(frame.width / frame.height - 1.5f) < 0.0001f) name = mCurrentNode->guideRes1;
        }
    }
    if (!sceneRuns()) return;
    routes::guideMask.open(kMaskZOrder, name, mCurrentNode->isForced);
}

void GuideManager::showChat() {
    GuideNode* node = mCurrentNode;
    // A step without lines has nothing to show: it finishes at once.
    if (node->chatIndex < 0 || node->chatIndex >= static_cast<int>(node->chatIds.size())) {
        engine::log("GuideManager: dialogue step %d has no line %d", node->nodeId, node->chatIndex);
        next();
        return;
    }
    const int chatId = node->chatIds[static_cast<size_t>(node->chatIndex)];
    const RowData* row = DataManager::getInstance()->searchGuideChatById(chatId);
    if (row == nullptr) {
        logMissingRow("GuideManager", DATA_GUIDE_CHAT, chatId, "that dialogue line is skipped");
        // Skipping goes through the normal path, so a missing last line still saves a key point
        // and ends the step.
        next();
        return;
    }
    if (!sceneRuns()) return;
    routes::guideChat.open(kLayerZOrder, row->getStringData("info"), row->getStringData("NpcName"),
                           row->getIntData("Npc"), row->getIntData("NpcPos"));
}

void GuideManager::showGuideFight() {
    routes::guideFight.make(mCurrentNode->levelId);
    // The step does not wait for anything: the chain moves on as soon as make returns. Calling the
    // centre directly loses nothing, since the save and the return to the city in next() apply to
    // mask and dialogue steps only.
    mCenter->next();
}

// Has no layer that could report its end, so it advances by itself; otherwise the chain would
// stand still here.
void GuideManager::showGuideEmpty() { next(); }

void GuideManager::showGuideAnimation() {
    if (!sceneRuns()) return;
    // Nothing in this method advances the chain, which stays at this step until next() is called.
    routes::guideAnimation.open(kLayerZOrder, mCurrentNode->guideRes, mCurrentNode->guideRes1);
}
