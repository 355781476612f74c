/*
 * Decides how far each task of the generic panel is and shows the tasks as rows of a table.
 * taskState joins the claimed lists in OperateActModel with a test that depends on the activity's
 * kind, and the sorting and the buttons use its result. For each row the table calls
 * tableCellAtIndex, which clones the row template and has setCellContent and setCommonListState
 * fill it. onBtnTouchEvent gives reward icons and claim buttons their touch handling, and a tap on
 * a bright button reaches onTaskButtonReleased, which opens the chooser or asks the controller for
 * the reward.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "HeroModule/HeroModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/Screens/OperateChooseLayer.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/CustomScrollBar.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using engine::ui::Helper;

constexpr int kHeroOwnedRef = 9;
constexpr int kMainLevelRef = 5;
constexpr int kRechargeRef = 8;
constexpr int kRecharge = 11;
constexpr const char* kGetNormal = "Image/UIProActivity/Image/btn_lingqu_1.png";
constexpr const char* kGetPressed = "Image/UIProActivity/Image/btn_lingqu_2.png";
const engine::Color3B kTaskStroke(158, 15, 15);
const engine::Color3B kReachedColour(84, 221, 81);
const engine::Color3B kWhite(255, 255, 255);

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Brightness doubles as the sign that the reward can be claimed: setCommonListState sets it, and
// the touch code reads it here.
bool isBrightGet(engine::ui::Widget* target) { return target->getName() == "Btn_Get" && target->isBright(); }

void setGetTexture(engine::ui::Widget* target, const char* picture) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(target)) button->loadTextureNormal(picture);
}

const COMMONB* commonBOf(int kind, int actId) {
    OperateActModel* model = OperateActModel::getInstance();
    return kind == 9 ? model->getComon9ById(actId) : model->getComon10ById(actId);
}

int mainLevel() { return HeroModel::getInstance()->getMainHeroLevel(); }

bool ownsHero(int templateId) { return HeroModel::getInstance()->searchHeroByTemplateId(templateId) != nullptr; }

}  // namespace

// The test for kinds 7 and 8: owning the hero whose template id is amount1, or a main hero level
// of at least amount1. The same field is thus an id in one case and a threshold in the other. Any
// other refTyp is never reached.
bool OperateActLayer::comonARefType(int refTyp, const OPERATE_ACT_INFO_ITEM& task) {
    if (refTyp == kHeroOwnedRef) return ownsHero(task.amount1);
    if (refTyp == kMainLevelRef) return mainLevel() >= task.amount1;
    return false;
}

// For the listed types the record's counter is compared with the target: condition 3 against
// amount1 5 is not reached, 5 against 5 is. Apart from the level type, a type missing from the
// list stays unreached whatever the counter says, so a new counted type has to be added here.
bool OperateActLayer::comonBRefType(const OPERATE_ACT_INFO_ITEM& task, const COMMONB& record) {
    static const int kCounted[] = {1, 4, 7, 10, 11, 12, 13, 14, 17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 29};
    if (std::find(std::begin(kCounted), std::end(kCounted), task.refTyp) != std::end(kCounted)) {
        return record.condition >= task.amount1;
    }
    if (task.refTyp == kMainLevelRef) return mainLevel() >= task.amount1;
    return false;
}

bool OperateActLayer::singleRechargeRefType(const OPERATE_ACT_INFO_ITEM& task, const std::vector<int>& reachedIds) {
    return task.refTyp == kRechargeRef && holds(reachedIds, task.id);
}

// Gives a pointer into the model, not a copy, so an id pushed by recordCommonClaim is seen by the
// next taskState. Null means an unknown kind or an activity without a record, and callers must
// check for it.
std::vector<int>* OperateActLayer::claimedListOf(int kind, int actId) {
    OperateActModel* model = OperateActModel::getInstance();
    const auto idsOf = [](auto* entry) -> std::vector<int>* { return entry ? &entry->ids : nullptr; };
    switch (kind) {
        case 7: return idsOf(model->getComon7ById(actId));
        case 8: return idsOf(model->getComon8ById(actId));
        case 9: return idsOf(model->getComon9ById(actId));
        case 10: return idsOf(model->getComon10ById(actId));
        case kRecharge: return &model->getActInfo11().actTyp11;
        default: return nullptr;
    }
}

// Works out claimed from the id list and reached from the kind's own test, independently of each
// other. An unknown kind has no list, so claimed is false and the other fields keep their initial
// values.
OperateActLayer::TaskState OperateActLayer::taskState(int kind, int actId, const OPERATE_ACT_INFO_ITEM& task) const {
    TaskState state;
    const std::vector<int>* claimed = claimedListOf(kind, actId);
    state.claimed = claimed != nullptr && holds(*claimed, task.id);
    switch (kind) {
        case 7:
        case 8:
            state.reached = comonARefType(task.refTyp, task);
            if (task.refTyp == kHeroOwnedRef) {
                // Owning a hero is a yes or no, so it counts as 0/1 or 1/1; amount1 is a template
                // id here and cannot serve as a target.
                state.current = ownsHero(task.amount1) ? 1 : 0;
                state.needed = 1;
            } else if (task.refTyp == kMainLevelRef) {
                state.current = mainLevel();
                state.needed = task.amount1;
            }
            break;
        case 9:
        case 10: {
            // A missing record: nothing claimed, progress 0.
            const COMMONB* record = commonBOf(kind, actId);
            const COMMONB none;
            state.reached = comonBRefType(task, record ? *record : none);
            const bool byLevel = kind == 10 && task.refTyp == kMainLevelRef;
            state.current = byLevel ? mainLevel() : (record ? record->condition : 0);
            state.needed = task.amount1;
            break;
        }
        case kRecharge: {
            state.reached = singleRechargeRefType(task, OperateActModel::getInstance()->getActInfo11().condition11);
            // There is no partial progress: for amount1 30 the row reads (0/30) or (30/30).
            state.current = state.reached ? task.amount1 : 0;
            state.needed = task.amount1;
            break;
        }
        default: break;
    }
    return state;
}

engine::Size OperateActLayer::cellSizeForTable(engine::ext::TableView*) {
    return mUi.rowTemplate ? mUi.rowTemplate->getContentSize() : engine::Size::ZERO;
}

ssize_t OperateActLayer::numberOfCellsInTableView(engine::ext::TableView*) {
    const OPERATE_ACT_SORT_ITEM* activity = getCurActivity();
    return activity ? static_cast<ssize_t>(activity->infos.size()) : 0;
}

engine::ext::TableViewCell* OperateActLayer::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    engine::ext::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = engine::ext::TableViewCell::create();
    // A dequeued cell still holds the row of another task. Dropping it and cloning the template
    // anew starts each cell without old icons or button state.
    cell->removeAllChildren();
    if (mUi.rowTemplate) {
        engine::ui::Widget* row = mUi.rowTemplate->clone();
        const engine::Size size = cell->getContentSize();
        row->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        row->setAnchorPoint(engine::Vec2::ZERO);
        row->setVisible(true);
        cell->addChild(row);
        // setCellContent finds the row by this name, so it must be set before the call below.
        row->setName("pnlItem");
    }
    setCellContent(cell, idx);
    return cell;
}

void OperateActLayer::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) {}

void OperateActLayer::scrollViewDidScroll(engine::ext::TableView* table) {
    if (mUi.genericBar == nullptr) return;
    const float range = table->getContentSize().height - table->getViewSize().height;
    // A list that fits the view has nothing to scroll, and a range of 0 would become the divisor
    // below.
    if (range <= 0) return;
    // The offset runs from -range at the top to 0 at the bottom, the bar from 0 to 100. With
    // content 1000 and view 400 the range is 600: offset -600 gives bar 0, -150 gives 75 and 0
    // gives 100.
    const float percent = -table->getContentOffset().y / range;
    mUi.genericBar->setScrollBarPercentY((1 - percent) * 100);
}

void OperateActLayer::setCellContent(engine::ext::TableViewCell* cell, ssize_t idx) {
    auto* row = dynamic_cast<engine::ui::Widget*>(cell->getChildByName("pnlItem"));
    const OPERATE_ACT_SORT_ITEM* activity = getCurActivity();
    if (row == nullptr || activity == nullptr || idx < 0 || static_cast<size_t>(idx) >= activity->infos.size()) return;
    const OPERATE_ACT_INFO_ITEM task = activity->infos[static_cast<size_t>(idx)];
    if (auto* tips = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Tips")) {
        tips->setFontName(SystemUtils::getFontFileName());
        setTextOutlined(tips, task.actInfo, kTaskStroke, 2);
    }
    for (size_t k = 0; k < task.rewards.size(); ++k) {
        auto* slot = Helper::seekWidgetByName<engine::ui::Widget>(row, "Pnl_item" + std::to_string(k + 1));
        if (slot == nullptr) continue;
        slot->removeAllChildren();
        const OPERATEA_PRIZE_ITEM& reward = task.rewards[k];
        UIToolHeader* icon = UIToolHeader::create(reward.first);
        if (icon == nullptr) continue;
        icon->setNumEx(reward.second, kWhite);
        icon->setAnchorPoint(engine::Vec2::ZERO);
        icon->setScale(0.8f);
        icon->setToolId(reward.first);
        icon->showLightEff();
        icon->setTipsEnabled(true);
        icon->setName("UIToolHeader");
        // "or" between the rewards of a choose-one task.
        if (task.rewards.size() > 1 && k + 1 < task.rewards.size() && task.check == 1) {
            engine::ui::Text* orText = engine::ui::Text::create("或", SystemUtils::getFontFileName(), 26);
            if (orText) {
                const engine::Size iconSize = icon->getContentSize();
                orText->setPosition(
                    icon->getPosition() +
                    engine::Vec2(iconSize.width + 4, iconSize.height / 2 - orText->getContentSize().height / 2));
                slot->addChild(orText);
            }
        }
        onBtnTouchEvent(icon);
        slot->addChild(icon);
    }
    setCommonListState(row, idx);
}

// Starts with the buttons and marks hidden, then shows what the state calls for: a bright button
// for a claimable task, the getEd mark in place of button and progress for a reached and claimed
// one, a dull button for one in progress. mCurKind must belong to the current activity, because
// taskState picks its lists and test by it.
void OperateActLayer::setCommonListState(engine::ui::Widget* row, ssize_t idx) {
    const auto find = [row](const char* name) { return Helper::seekWidgetByName<engine::ui::Widget>(row, name); };
    engine::ui::Widget* pay = find("Btn_Pay");
    engine::ui::Widget* get = find("Btn_Get");
    engine::ui::Widget* gotMark = find("getEd");
    engine::ui::Widget* recharge = find("chongzhi");
    auto* progress = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Tips_0");
    if (progress) {
        progress->setFontName(SystemUtils::getFontFileName());
        progress->setVisible(true);
    }
    for (engine::ui::Widget* hidden : {pay, get, gotMark, recharge}) {
        if (hidden) hidden->setVisible(false);
    }
    if (get) {
        get->setBright(false);
        setGetTexture(get, kGetNormal);
    }
    const OPERATE_ACT_SORT_ITEM* activity = getCurActivity();
    if (activity == nullptr || idx < 0 || static_cast<size_t>(idx) >= activity->infos.size()) return;
    const OPERATE_ACT_INFO_ITEM& task = activity->infos[static_cast<size_t>(idx)];
    const TaskState state = taskState(mCurKind, activity->id, task);
    if (state.reached && !state.claimed) {
        if (get) {
            get->setVisible(true);
            get->setBright(true);
        }
    } else if (state.reached) {
        if (gotMark) gotMark->setVisible(true);
        if (progress) progress->setVisible(false);
    } else if (get) {
        get->setVisible(true);
    }
    // Attached in every state; a button that is not bright receives touches but does nothing, as
    // isBrightGet turns them down.
    if (get) onBtnTouchEvent(get);
    if (progress && progress->isVisible() && mCurKind >= 7 && mCurKind <= kRecharge) {
        progress->setString("(" + std::to_string(state.current) + "/" + std::to_string(state.needed) + ")");
        progress->setTextColor(engine::Color4B(state.current >= state.needed ? kReachedColour : kWhite, 255));
    }
}

void OperateActLayer::onBtnTouchEvent(engine::ui::Widget* target) {
    // The widget's own touch is off, which leaves the listener below to handle it. That listener
    // does not swallow touches, so the table can still scroll when a drag starts on a button or
    // icon.
    target->setTouchEnabled(false);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, target](engine::Touch* touch, engine::Event*) {
        const engine::Rect own(engine::Vec2::ZERO, target->getContentSize());
        if (!own.containsPoint(target->convertToNodeSpace(touch->getLocation()))) return false;
        if (mUi.pnlTbView == nullptr || mUi.pnlGeneric == nullptr || !mUi.pnlGeneric->isVisible()) return false;
        // Rows scrolled partly out of the table still have widgets there; a touch outside the
        // table's area must not press them.
        const engine::Rect table(engine::Vec2::ZERO, mUi.pnlTbView->getContentSize());
        if (!table.containsPoint(mUi.pnlTbView->convertToNodeSpace(touch->getLocation()))) return false;
        if (isBrightGet(target)) setGetTexture(target, kGetPressed);
        // mTouchMoved is shared by all these listeners, so every accepted touch starts it at
        // false. One move step beyond kDragStep on either axis sets it for the rest of the touch,
        // which keeps a scroll from claiming a reward.
        mTouchMoved = false;
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 step = touch->getDelta();
        if (std::abs(step.x) > kDragStep || std::abs(step.y) > kDragStep) mTouchMoved = true;
    };
    listener->onTouchEnded = [this, target](engine::Touch* touch, engine::Event*) {
        const float travel = touch->getLocation().distance(touch->getStartLocation());
        auto* icon = dynamic_cast<UIToolHeader*>(target);
        if (icon) icon->showTipsNow(true, travel);
        if (isBrightGet(target)) setGetTexture(target, kGetNormal);
        if (mTouchMoved) return;
        if (icon) {
            icon->showTipsNow(true, travel);
        } else if (isBrightGet(target)) {
            onTaskButtonReleased(target);
        }
    };
    // A cancelled touch does not reach onTouchEnded, so the normal picture is put back here too.
    listener->onTouchCancelled = [target](engine::Touch*, engine::Event*) {
        if (isBrightGet(target)) setGetTexture(target, kGetNormal);
    };
    target->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
}

void OperateActLayer::onTaskButtonReleased(engine::ui::Widget* button) {
    SoundUtils::playSoundEffect("dianji");
    engine::ext::TableViewCell* cell = nullptr;
    // The button does not carry its task, so the climb through its parents finds the cell, whose
    // index is the task's place in the sorted infos.
    for (engine::Node* up = button->getParent(); up != nullptr && cell == nullptr; up = up->getParent()) {
        cell = dynamic_cast<engine::ext::TableViewCell*>(up);
    }
    const OPERATE_ACT_SORT_ITEM* activity = getCurActivity();
    if (cell == nullptr || activity == nullptr || cell->getIdx() < 0 ||
        static_cast<size_t>(cell->getIdx()) >= activity->infos.size()) {
        return;
    }
    const OPERATE_ACT_INFO_ITEM task = activity->infos[static_cast<size_t>(cell->getIdx())];
    if (task.check == 1) {
        if (OperateChooseLayer* chooser = OperateChooseLayer::create(task)) addChild(chooser);
    } else {
        OperateActController::getInstance()->getOprateActtask(task.id, -1);
    }
}

void OperateActLayer::reloadTaskTable() {
    if (mUi.taskTable == nullptr) return;
    // The reload comes first, because the offset and the bar length below depend on the new
    // content height.
    mUi.taskTable->reloadData();
    // The list at its top, where the bar is put: a reload keeps the earlier list's offset.
    mUi.taskTable->setContentOffset(mUi.taskTable->minContainerOffset());
    if (mUi.genericBar == nullptr) return;
    const float content = mUi.taskTable->getContentSize().height;
    // The length is a fraction, not a percentage out of 100: view 400 over content 1000 gives 0.4.
    // An empty list with height 0 skips the division and keeps the earlier length.
    if (content > 0) mUi.genericBar->setScrollBarLengthPercent(mUi.taskTable->getViewSize().height / content);
    mUi.genericBar->setScrollBarPercentY(0);
}
