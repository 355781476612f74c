/*
 * Runs two activity panels that compare a counter with a list of thresholds, one for login days
 * and one for the count from getAllBuyCount. sevenPanel and nationWellPanel gather what differs
 * between the two into a CountPanel, and the shared methods work from that. updateCountInfo shows
 * the panel, sorts the tasks and has makeCountRow build a row for each; a press on a claimable row
 * opens a choice layer or sends the request. The claimed ids live in OperateActModel, where
 * recordCountClaim adds to them.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "OperateActivity/OperateActController.h"
#include "OperateActivity/Screens/OperateChooseLayer.h"
#include "OperateActivity/Screens/OperatePanelRows.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using engine::ui::Helper;

constexpr int kSevenKind = 1;
constexpr int kNationWellKind = 6;
constexpr int kDaysText = 10150;
constexpr int kSevenTipText = 20236;
constexpr int kNationWellTipText = 20241;
const engine::Color3B kDaysStroke(9, 78, 81);
const engine::Color3B kTipStroke(158, 15, 15);
const engine::Color3B kReached(84, 221, 81);
const engine::Color3B kWhite(255, 255, 255);

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

template <class T>
T* childOf(engine::ui::Widget* row, const char* name) {
    return Helper::seekWidgetByName<T>(row, name);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// The count is taken as a value, while claimed points at the model's own list. A CountPanel kept
// for long would mix an old count with current claims, so make a new one for each use.
OperateActLayer::CountPanel OperateActLayer::sevenPanel() const {
    OperateActModel* model = OperateActModel::getInstance();
    return {kSevenKind,        model->getLoginTimes(), &model->getActTyp1(), mUi.pnlSeven, mUi.svSeven,
            mUi.sevenLabCount, mUi.sevenBar,           kSevenTipText,        true};
}

OperateActLayer::CountPanel OperateActLayer::nationWellPanel() const {
    OperateActModel* model = OperateActModel::getInstance();
    return {kNationWellKind,     model->getAllBuyCount(), &model->getActTyp6(), mUi.pnlBenefit, mUi.svBenefit,
            mUi.benefitLabCount, mUi.benefitBar,          kNationWellTipText,   false};
}

// Any kind other than kSevenKind goes to the second panel's list, so callers must pass one of the
// two kinds. Rows already on screen are not changed here.
void OperateActLayer::recordCountClaim(int kind, int taskId) {
    OperateActModel* model = OperateActModel::getInstance();
    (kind == kSevenKind ? model->getActTyp1() : model->getActTyp6()).push_back(taskId);
}

// Reaching the threshold exactly is enough: amount1 = 3 with a count of 3 can be claimed until the
// task's id is in the claimed list.
bool OperateActLayer::isCountClaimable(const CountPanel& data, const OPERATE_ACT_INFO_ITEM& task) {
    return task.amount1 <= data.count && !holds(*data.claimed, task.id);
}

bool OperateActLayer::isCountExhibition(const CountPanel& data, bool checkLeft) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(data.kind);
    if (activity == nullptr || !isOpen(*activity, checkLeft)) return false;
    // With disappear at -1 the activity goes away once its tasks are all claimed, or at once if it
    // has none, since any_of over an empty list is false. Any other value keeps it for as long as
    // it is open.
    if (activity->disappear != -1) return true;
    return std::any_of(activity->infos.begin(), activity->infos.end(),
                       [&data](const OPERATE_ACT_INFO_ITEM& task) { return !holds(*data.claimed, task.id); });
}

bool OperateActLayer::isCountHave(const CountPanel& data) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(data.kind);
    if (activity == nullptr) return false;
    // Whether the activity is open is not looked at here; isCountExhibition answers that.
    return std::any_of(activity->infos.begin(), activity->infos.end(),
                       [&data](const OPERATE_ACT_INFO_ITEM& task) { return isCountClaimable(data, task); });
}

// Claimable first, then not claimed, then claimed; each by ascending id.
void OperateActLayer::sortCountTasks(const CountPanel& data, OPERATE_ACT_SORT_ITEM* activity) {
    if (activity == nullptr) return;
    // Take five tasks whose ids equal their thresholds 1 to 5, a count of 3 and task 1 claimed:
    // the order becomes 2, 3, 4, 5, 1. The activity's own list is reordered. The comparison must
    // stay a strict order, as std::sort requires, so equal states fall through to the id.
    std::sort(activity->infos.begin(), activity->infos.end(),
              [&data](const OPERATE_ACT_INFO_ITEM& a, const OPERATE_ACT_INFO_ITEM& b) {
                  const bool aClaimable = isCountClaimable(data, a);
                  const bool bClaimable = isCountClaimable(data, b);
                  if (aClaimable != bClaimable) return aClaimable;
                  const bool aClaimed = holds(*data.claimed, a.id);
                  const bool bClaimed = holds(*data.claimed, b.id);
                  if (aClaimed != bClaimed) return bClaimed;
                  return a.id < b.id;
              });
}

void OperateActLayer::updateCountInfo(const CountPanel& data) {
    closeAllPanel();
    setShown(data.panel, true);
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(data.kind);
    // The rows show the claims as they stood when built. While the flag stays set, later calls
    // only bring the panel forward.
    if (activity == nullptr || activity->panelBuilt) return;
    activity->panelBuilt = true;
    setTextOutlined(data.countText, std::to_string(data.count) + (data.inDays ? commonText(kDaysText) : ""),
                    data.inDays ? kDaysStroke : engine::Color3B(0, 0, 0), 2);
    // Rows are appended in list order, so the sort has to come before they are made.
    sortCountTasks(data, activity);
    if (data.list == nullptr) return;
    data.list->removeAllItems();
    for (const OPERATE_ACT_INFO_ITEM& task : activity->infos) {
        // A row that fails to load is left out and the others still appear.
        if (engine::ui::Widget* row = makeCountRow(data, task)) data.list->pushBackCustomItem(row);
    }
    showRowsFromTop(data.list, data.bar);
}

engine::ui::Widget* OperateActLayer::makeCountRow(const CountPanel& data, const OPERATE_ACT_INFO_ITEM& task) {
    engine::ui::Widget* row = ScreenFrame::load("OperateActLayer", kRowFile);
    if (row == nullptr) return nullptr;
    auto* tips = childOf<engine::ui::Text>(row, "Lab_Tips");
    auto* progress = childOf<engine::ui::Text>(row, "Lab_Tips_0");
    for (engine::ui::Text* text : {tips, progress}) {
        if (text) text->setFontName(SystemUtils::getFontFileName());
    }
    setShown(progress, true);
    fillRewardSlots(row, "Pnl_item", task.rewards, 0.8f, true);
    setTextOutlined(
        tips, commonText(data.tipText) + std::to_string(task.amount1) + (data.inDays ? commonText(kDaysText) : ""),
        kTipStroke, 2);
    auto* get = childOf<engine::ui::Button>(row, "Btn_Get");
    // All four state widgets start hidden, whatever the layout file shows, so that only the one
    // for this task's state is turned on below.
    for (const char* name : {"Btn_Pay", "Btn_Get", "getEd", "chongzhi"})
        setShown(childOf<engine::ui::Widget>(row, name), false);
    // A threshold not yet reached shows the button dimmed and gives it no listener.
    if (task.amount1 > data.count) {
        setShown(get, true);
        if (get) get->setBright(false);
    } else if (holds(*data.claimed, task.id)) {
        setShown(childOf<engine::ui::Widget>(row, "getEd"), true);
        setShown(progress, false);
    } else if (get) {
        get->setVisible(true);
        get->setBright(true);
        // The task is copied into the listener. sortCountTasks moves the elements of infos about,
        // so a reference into that list could come to name another task.
        get->addTouchEventListener([this, task](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type != engine::ui::Widget::TouchEventType::ENDED) return;
            // A check of 1 hands the task to the choice layer and sends nothing from here; for
            // other tasks the request goes out directly.
            if (task.check == 1) {
                if (OperateChooseLayer* chooser = OperateChooseLayer::create(task)) addChild(chooser);
            } else {
                OperateActController::getInstance()->getOprateActtask(task.id, -1);
            }
        });
    }
    // Visibility doubles as the state: a claimed row has hidden this label above and is skipped. A
    // count of 2 against 3 gives "(2/3)" in white, and 3 against 3 gives "(3/3)" in green.
    if (progress && progress->isVisible()) {
        progress->setString("(" + std::to_string(data.count) + "/" + std::to_string(task.amount1) + ")");
        progress->setTextColor(engine::Color4B(data.count < task.amount1 ? kWhite : kReached, 255));
    }
    return row;
}
