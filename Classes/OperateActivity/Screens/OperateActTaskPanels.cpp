/*
 * Fills the generic panel shared by the events that are lists of tasks, and answers whether such
 * an event is listed and has a reward waiting. Both answers rest on taskState, which works out
 * reached and claimed for one task. To open an event, an update method finds its record, and
 * fillTaskPanel stores the current id and kind, sorts the tasks and reloads the table. The record
 * methods add a claimed id to the model's lists, which the next sort and redraw read.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "ToolModule/CustomTips.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr int kRecharge = 11;
constexpr int kLeftText = 20326;
constexpr int kNoActivityText = 20242;
const engine::Color3B kTipsStroke(172, 3, 3);
const engine::Color3B kTimeStroke(9, 78, 81);

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Kinds 7 and 9 show their end in the "A" line with a trailing text, the others in "B".
bool usesLineA(int kind) { return kind == 7 || kind == 9; }

}  // namespace

// False for an empty task list too, so an activity with disappear -1 and no tasks is not
// exhibited.
bool OperateActLayer::hasUnclaimed(int kind, const OPERATE_ACT_SORT_ITEM& activity) const {
    for (const OPERATE_ACT_INFO_ITEM& task : activity.infos) {
        if (!taskState(kind, activity.id, task).claimed) return true;
    }
    return false;
}

bool OperateActLayer::hasClaimable(int kind, const OPERATE_ACT_SORT_ITEM& activity) const {
    for (const OPERATE_ACT_INFO_ITEM& task : activity.infos) {
        const TaskState state = taskState(kind, activity.id, task);
        if (state.reached && !state.claimed) return true;
    }
    return false;
}

bool OperateActLayer::isCommonExhibition(int kind, int id, bool flag) {
    const OPERATE_ACT_SORT_ITEM* activity = searchBuChongActivyById(id);
    if (activity == nullptr || !isOpen(*activity, flag)) return false;
    // With disappear at -1 the event goes away once its last task is claimed; any other value
    // keeps it for as long as isOpen holds.
    return activity->disappear != -1 || hasUnclaimed(kind, *activity);
}

bool OperateActLayer::isCommonHave(int kind, int id) {
    const OPERATE_ACT_SORT_ITEM* activity = searchBuChongActivyById(id);
    return activity != nullptr && hasClaimable(kind, *activity);
}

bool OperateActLayer::isCommomAHave(int id) {
    // Unlike isCommonHave, this tells the player about a missing activity, so a mere query can put
    // a tip on screen.
    if (searchBuChongActivyById(id) == nullptr) {
        CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kNoActivityText),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
        return false;
    }
    return isCommonHave(7, id);
}

void OperateActLayer::updateCommonInfo(int kind, int id) {
    if (OPERATE_ACT_SORT_ITEM* activity = searchBuChongActivyById(id)) fillTaskPanel(kind, *activity);
}

bool OperateActLayer::isSingleRechargeExhibition(bool flag) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kRecharge);
    if (activity == nullptr || !isOpen(*activity, flag)) return false;
    return activity->disappear != -1 || hasUnclaimed(kRecharge, *activity);
}

bool OperateActLayer::isSingleRechargeHave() {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kRecharge);
    return activity != nullptr && hasClaimable(kRecharge, *activity);
}

void OperateActLayer::updateSingleRechargeInfo() {
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kRecharge);
    if (activity == nullptr) return;
    fillTaskPanel(kRecharge, *activity);
    setShown(mUi.genericLabTips, true);
}

// The generic panel on one task list; a missing widget is left out.
void OperateActLayer::fillTaskPanel(int kind, OPERATE_ACT_SORT_ITEM& activity) {
    closeAllPanel();
    setShown(mUi.pnlGeneric, true);
    mCurActId = activity.id;
    if (mUi.genericTitle)
        mUi.genericTitle->loadTexture("Image/UIProActivity/Image/" + std::to_string(activity.res) + ".png");
    // An endTime of -1 or less leaves all four time widgets hidden; otherwise just one pair shows,
    // chosen by kind.
    const bool timed = activity.endTime > -1;
    const bool lineA = usesLineA(kind);
    setShown(mUi.imgTimeA, timed && lineA);
    setShown(mUi.labTimeA, timed && lineA);
    setShown(mUi.imgTimeB, timed && !lineA);
    setShown(mUi.labTimeB, timed && !lineA);
    setTextOutlined(mUi.genericLabTips, activity.tips2, kTipsStroke, 2);
    const std::string left = StringFormat::convertSecToFormatTime(std::max(activity.leftTime, 0));
    engine::ui::Text* line = lineA ? mUi.labTimeA : mUi.labTimeB;
    setTextOutlined(line, lineA ? left + DataManager::getInstance()->searchCommonTexdtById(kLeftText) : left,
                    kTimeStroke, 2);
    // The table finds tasks by their place in infos and its cells read mCurKind, so the sorting
    // and the new kind must both come before the reload.
    sortTasks(kind, &activity);
    mCurKind = kind;
    reloadTaskTable();
}

// Claimable first, then in progress, then claimed; each by ascending id.
void OperateActLayer::sortTasks(int kind, OPERATE_ACT_SORT_ITEM* activity) {
    if (activity == nullptr) return;
    const std::vector<int>* list = claimedListOf(kind, activity->id);
    // No list, as for an unknown kind, counts as nothing claimed.
    const std::vector<int> claimed = list ? *list : std::vector<int>();
    const auto inClaimed = [&claimed](int id) {
        return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
    };
    const int actId = activity->id;
    std::sort(activity->infos.begin(), activity->infos.end(),
              [&](const OPERATE_ACT_INFO_ITEM& a, const OPERATE_ACT_INFO_ITEM& b) {
                  const bool aClaimed = inClaimed(a.id);
                  const bool bClaimed = inClaimed(b.id);
                  const bool aClaimable = !aClaimed && taskState(kind, actId, a).reached;
                  const bool bClaimable = !bClaimed && taskState(kind, actId, b).reached;
                  // With id 1 claimed, 2 in progress, 3 and 4 claimable, the order becomes 3, 4,
                  // 2, 1. A task compared with itself gives false, as std::sort needs.
                  if (aClaimable != bClaimable) return aClaimable;
                  if (aClaimed != bClaimed) return bClaimed;
                  return a.id < b.id;
              });
}

// The id goes straight into the list that claimedListOf points to; without a list it is dropped.
// Nothing is redrawn here, so an open table shows the change only after it is filled again.
void OperateActLayer::recordCommonClaim(int kind, int actId, int taskId) {
    if (std::vector<int>* ids = claimedListOf(kind, actId)) ids->push_back(taskId);
}

void OperateActLayer::recordSingleRechargeClaim(int taskId) {
    OperateActModel::getInstance()->getActInfo11().actTyp11.push_back(taskId);
}
