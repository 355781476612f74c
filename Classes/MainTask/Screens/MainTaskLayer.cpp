/*
 * Builds the task window and keeps its list in step with MainTaskModel. Entering the window starts
 * observing the model and then asks the server for the list; the model's notices come back through
 * updateSelf, which rebuilds the rows of the current tab. Rows are thrown away and made again on
 * each rebuild, so a row never has to be brought up to date. A claim tap only sends a request, and
 * its outcome shows once the model notifies; a go-to tap leads into the city under the window and
 * closes the window.
 */
#include "MainTask/Screens/MainTaskLayer.h"

#include "GuideModule/GuideManager.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainTypes.h"
#include "MainTask/MainTaskController.h"
#include "MainTask/MainTaskModel.h"
#include "MainTask/Screens/MainTaskNode.h"
#include "MainTask/MainTaskParam.h"
#include "Navigation/Routes.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/GuideHook.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Where a task's go-to code leads: a building of the panorama (acting as its touch) or a
// button of the head-up display; each applies its own function-open gate.
struct GotoRoute {
    // Tells which kind of number `id` holds; the same value could name a building and a button.
    bool building;
    int id;  // the building's id, or the button's tag
};

// A code is the position in this table plus one, so the order is part of the task data: code 1 is
// building 7, code 2 the hero button, code 3 building 23. A row put in the middle would shift
// every later code.
constexpr GotoRoute kGotoRoutes[] = {
    {true, 7},
    {false, MAIN_BTN_HERO},
    {true, 23},
    {true, 18},
    {true, 11},
    {false, MAIN_BTN_ROB},
    {false, MAIN_BTN_FRIEND},
    {false, MAIN_BTN_MAZE},
    {true, 6},
    {false, MAIN_BTN_FORMATION},
    {false, MAIN_BTN_STARS_SU},
    {false, MAIN_BTN_BUY_COIN},
    {false, MAIN_BTN_WORLD_BOSS},
    {false, MAIN_BTN_STAR_CAMP},
    {false, MAIN_BTN_ARTIFACT},
    {true, 17},
    {false, MAIN_BTN_BUY_POWER},
    {true, 12},
};

// Codes 1 to 18, through the main city that lies under the screen; any other code goes
// nowhere.
void followGoto(engine::Node* parent, int gotoTarget) {
    // A task without a target carries -1 and stops here. The upper bound follows the table's size,
    // so a row added at the end is reachable at once.
    if (gotoTarget < 1 || gotoTarget > static_cast<int>(std::size(kGotoRoutes))) return;
    const GotoRoute& route = kGotoRoutes[gotoTarget - 1];
    routes::cityGoto.make(parent, route.building, route.id);
}

// How far left of the scroll view's position the bar stands.
constexpr float kScrollBarOffset = 12.0f;
// Spacing of the reward strip: the left margin, the gap between a picture and its count, and the
// gap between a count and the next picture.
constexpr float kRewardStart = 5.0f;
constexpr float kRewardIconGap = 5.0f;
constexpr float kRewardTextGap = 30.0f;
constexpr int kRewardFontSize = 22;
// Item icons and the experience picture are drawn smaller than the other currencies, which keep
// scale 1.
constexpr float kItemIconScale = 0.35f;
constexpr float kExpIconScale = 0.7f;
const engine::Color3B kClaimableColour(53, 240, 43);
const engine::Color3B kInProgressColour(195, 195, 195);

// Any tab but the daily one maps to achievements, so TASK_TYPE_ALL is never asked for from here.
TASK_TYPE categoryOf(MainTaskLayer::TAB_TAG tab) {
    return tab == MainTaskLayer::TASK_TAB_DAILY ? TASK_TYPE_DAILY : TASK_TYPE_ACHIEVEMENT;
}

}  // namespace

// The base layer is initialised first because initUI adds its widgets to it; a false from either
// step fails the creation.
MainTaskLayer* MainTaskLayer::create() {
    return engine::createInitialisedWith(
        new MainTaskLayer(), [](MainTaskLayer& layer) { return layer.ModalLayer::init() && layer.initUI(); });
}

// The header only declares MainTaskModel, so the observation member that names it is destroyed
// here, where its definition is included.
MainTaskLayer::~MainTaskLayer() = default;

bool MainTaskLayer::initUI() {
    engine::ui::Layout* root = ScreenFrame("MainTaskLayer", kLayoutFile).unfitted().addTo(this);
    if (root == nullptr) return false;
    engine::ui::ImageView* background = nullptr;
    // The background is bound first because it is the root in which the tabs, the list and the
    // close button are looked up next.
    if (!bindWidgets(root, {{"Image_bg", &background}})) return false;
    const auto touchable = [](engine::ui::ImageView* image) { image->setTouchEnabled(true); };
    // The dots stay hidden until updateTaskFlag has asked the model which tabs hold something to
    // claim.
    const auto hidden = [](engine::ui::ImageView* image) { image->setVisible(false); };
    const auto button = [this](BTN_TAG tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); };
    };
    // Without a tab, the close button or the list the window could not be used or left.
    if (!bindWidgets(background, {
                                     {"Image_richang", &dailyTabOn},
                                     {"Image_richang_2", &dailyTabOff, touchable, button(TASK_BTN_DAILY)},
                                     {"Image_richang_dian", &dailyTabDot, hidden},
                                     {"Image_chengjiu", &achieveTabOn},
                                     {"Image_chengjiu_2", &achieveTabOff, touchable, button(TASK_BTN_ACHIEVEMENT)},
                                     {"Image_chengjiu_dian", &achieveTabDot, hidden},
                                     {"Button_close", &closeButton, nullptr, button(TASK_BTN_CLOSE)},
                                     {"ScrollView_gundong", &taskScrollView},
                                 })) {
        return false;
    }

    scrollBar = CustomScrollBar::create();
    // The bar takes the height of the visible part of the list, not of its scrolled content.
    scrollBar->initScrollBar(taskScrollView->getContentSize().height);
    scrollBar->setPosition(taskScrollView->getPosition() - engine::Vec2(kScrollBarOffset, 0));
    // A child of the background and not of the scroll view: it neither moves with the rows nor
    // goes away when initList removes the view's children.
    background->addChild(scrollBar);
    scrollBar->setScrollBarLengthPercent(0);
    scrollBar->setScrollBarPercentY(0);
    taskScrollView->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });

    // Only the tab pictures are set here. No rows are built yet, because the list is filled when
    // the reply to the request sent in onEnter is announced.
    switchTab(
        GuideManager::getInstance()->isFunctionOpen(FUNC_TASK_TAB1, false) ? TASK_TAB_DAILY : TASK_TAB_ACHIEVEMENT,
        false);
    return true;
}

void MainTaskLayer::onEnter() {
    ModalLayer::onEnter();
    // Observing starts before the request goes out, so the notice that answers it cannot be
    // missed.
    mObservation.emplace(this);
    MainTaskController::sendGetTaskListMsg();
}

void MainTaskLayer::onExit() {
    // Ends the observation while the layer is still whole; after this the model no longer calls
    // updateSelf. A later onEnter starts a new one.
    mObservation.reset();
    ModalLayer::onExit();
}

void MainTaskLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case TASK_EVENT_LIST_INIT:
            initList();
            // Started after initList, so a guide step finds the rows already in place. Later
            // updates do not start it again.
            GuideHook::startGuide(kGuideInterface);
            break;
        case TASK_EVENT_LIST_UPDATE: initList(); break;
        case TASK_EVENT_TASK_DONE:
            initList();
            // The notice's data is the claimed task itself, which still holds the rewards to show.
            showPopReward(static_cast<const MainTaskParam*>(notice->data));
            // The reward may have included experience, so a level-up is looked for after the
            // pop-up is put up.
            LevelUpController::getInstance()->checkLevelUp(nullptr);
            break;
        default: break;
    }
}

void MainTaskLayer::onBtnClicked(engine::Ref*, TouchType type, BTN_TAG tag) {
    // The sound answers the press, while the action waits for the release; a touch that is
    // cancelled plays the sound and does nothing more.
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    switch (tag) {
        case TASK_BTN_DAILY:
            if (GuideManager::getInstance()->isFunctionOpen(FUNC_TASK_TAB1, true)) switchTab(TASK_TAB_DAILY, true);
            break;
        case TASK_BTN_ACHIEVEMENT:
            if (GuideManager::getInstance()->isFunctionOpen(FUNC_TASK_TAB2, true)) {
                switchTab(TASK_TAB_ACHIEVEMENT, true);
            }
            break;
        case TASK_BTN_CLOSE: dispose(); break;
    }
}

void MainTaskLayer::onReceiveClicked(engine::Ref*, TouchType type, int taskId) {
    // Nothing changes on screen yet: the button goes away when the model announces the claim and
    // the list is rebuilt.
    if (type == TouchType::ENDED) MainTaskController::sendTaskReceiveMsg(taskId);
}

void MainTaskLayer::onGotoClicked(engine::Ref*, TouchType type, int gotoTarget) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The route is followed before dispose, while the layer still has the parent it is to start
    // from.
    followGoto(getParent(), gotoTarget);
    dispose();
}

void MainTaskLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != taskScrollView || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    // The distance the content can move: its full height less the visible height.
    const float travel = taskScrollView->getInnerContainerSize().height - taskScrollView->getContentSize().height;
    // A list that just fills the view cannot move: the bar stays at the top.
    if (travel <= 0) {
        scrollBar->setScrollBarPercentY(0);
        return;
    }
    // The container's y runs from -travel at the top to 0 at the bottom, which becomes 0 to 100.
    // With a travel of 200 and y at -150, this gives (1 - 150 / 200) * 100 = 25.
    scrollBar->setScrollBarPercentY((1 - (-taskScrollView->getInnerContainer()->getPositionY()) / travel) * 100);
}

void MainTaskLayer::switchTab(TAB_TAG tab, bool rebuild) {
    // A tap on the current tab neither rebuilds the list nor loses the scroll position. The first
    // call always passes, since currentTab starts at 0, which is no tab.
    if (tab == currentTab) return;
    const bool daily = tab == TASK_TAB_DAILY;
    // Each tab has a lit and an unlit picture, and exactly one of the two shows. Only the unlit
    // ones were given a touch handler.
    dailyTabOn->setVisible(daily);
    achieveTabOff->setVisible(daily);
    dailyTabOff->setVisible(!daily);
    achieveTabOn->setVisible(!daily);
    // Set before initList, which reads it to choose the category.
    currentTab = tab;
    if (rebuild) initList();
}

void MainTaskLayer::updateTaskFlag() {
    const MainTaskModel* model = MainTaskModel::getInstance();
    // Both dots are refreshed whichever tab is open, because a notice may concern the tab that is
    // not shown.
    dailyTabDot->setVisible(model->hasActivedTask(TASK_TYPE_DAILY));
    achieveTabDot->setVisible(model->hasActivedTask(TASK_TYPE_ACHIEVEMENT));
}

void MainTaskLayer::initList() {
    updateTaskFlag();
    // Done before the empty check, so a category without tasks shows no rows left over from the
    // last one.
    taskScrollView->removeAllChildren();
    const std::vector<MainTaskParam*> tasks = MainTaskModel::getInstance()->getTaskList(categoryOf(currentTab));
    if (tasks.empty()) return;
    const float viewHeight = taskScrollView->getContentSize().height;
    // Never less than the view, so that a short list starts at the top: with a view of 600, three
    // tasks need 480 and get 600, while five get 800.
    const float innerHeight = std::floor(std::max(static_cast<float>(tasks.size()) * kRowPitch, viewHeight));
    // The container is sized before the rows are added, as their positions are counted down from
    // its height.
    taskScrollView->setInnerContainerSize(engine::Size(kInnerWidth, innerHeight));
    for (size_t i = 0; i < tasks.size(); ++i) {
        // A row that cannot be made is skipped but keeps its place, since the position comes from
        // the index.
        if (MainTaskNode* row = createRow(tasks[i], innerHeight, static_cast<int>(i))) taskScrollView->addChild(row);
    }
    scrollBar->setScrollBarLengthPercent(viewHeight / innerHeight);
    scrollBar->setScrollBarPercentY(0);
    // The container may still be offset from the last list; this agrees with the bar, just set to
    // 0.
    taskScrollView->jumpToTop();
}

MainTaskNode* MainTaskLayer::createRow(MainTaskParam* task, float innerHeight, int index) {
    MainTaskNode* row = MainTaskNode::create(kRowNormal, kRowPressed);
    if (row == nullptr) return nullptr;
    row->setAnchorPoint(engine::Vec2(0, 0));
    // The y axis points up and the anchor is the lower left corner. For a row 150 high in a
    // container of 800, index 0 stands at 640 and index 4 at 0.
    row->setPosition(engine::Vec2(0, innerHeight - (row->getContentSize().height + kRowGap) * (index + 1)));

    // A missing icon leaves the panel empty; the row is still shown with its texts and buttons.
    if (UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getTaskIconPath(task->iconId), -1)) {
        icon->setAnchorPoint(engine::Vec2(0, 0));
        row->iconPanel->addChild(icon);
    }
    row->nameText->setString(task->taskName);
    row->descText->setString(task->taskInfo);
    row->taskId = task->taskId;

    const bool claimable = task->isActivedTask();
    const bool staminaGift = task->isGetPowerTask();
    if (!task->hasProgress()) {
        row->progressText->setVisible(false);
    } else {
        row->progressText->setString("(" + StringFormat::intToStr(task->progress) + "/" +
                                     StringFormat::intToStr(task->targetAmount) + ")");
        row->progressText->setVisible(true);
        row->progressText->setColor(claimable ? kClaimableColour : kInProgressColour);
    }

    // A claimable task offers its reward instead of the way to its goal, so the two buttons never
    // show together.
    row->gotoButton->setVisible(task->hasGoto() && !claimable);
    // The handler keeps a copy of the code and not the task pointer, so it does not depend on how
    // long the model keeps the task.
    const int gotoTarget = task->gotoTarget;
    row->gotoButton->addTouchEventListener(
        [this, gotoTarget](engine::Ref* sender, TouchType type) { onGotoClicked(sender, type, gotoTarget); });
    // Only a claimable row gets a claim handler. Both buttons receive the same one, and the
    // visibility set below decides which of them can be tapped.
    if (claimable) {
        const int taskId = task->taskId;
        const auto receive = [this, taskId](engine::Ref* sender, TouchType type) {
            onReceiveClicked(sender, type, taskId);
        };
        row->rewardButton->addTouchEventListener(receive);
        row->powerButton->addTouchEventListener(receive);
    }
    // The static pictures that share the layout with the claim buttons are not used by any state
    // of the row.
    row->rewardImage->setVisible(false);
    row->powerImage->setVisible(false);
    row->rewardButton->setVisible(claimable && !staminaGift);
    row->powerButton->setVisible(claimable && staminaGift);
    // A stamina gift that cannot be claimed says "not yet"; other unfinished tasks show no such
    // mark.
    row->notYetImage->setVisible(staminaGift && !claimable);
    addRewardInfo(row, task);
    return row;
}

// Works in two passes: the pictures and amounts are first collected in display order, then laid
// out from left to right, each placed by the measured width of what stands before it.
void MainTaskLayer::addRewardInfo(MainTaskNode* row, const MainTaskParam* task) {
    struct Entry {
        engine::Node* picture;
        int count;
    };
    std::vector<Entry> entries;
    const auto currency = [&entries](const char* icon, int amount, float scale) {
        // A reward of 0 takes no room in the strip.
        if (amount <= 0) return;
        engine::ui::ImageView* picture = engine::ui::ImageView::create(icon);
        picture->setScale(scale);
        entries.push_back({picture, amount});
    };
    currency(kPowerIcon, task->rewardPower, 1.0f);
    for (const TaskRewardInfo& item : task->rewardList) {
        UIToolHeader* icon = UIToolHeader::create(ToolModel::getInstance()->GetToolImgFilename(item.itemId), -1);
        // An item without a picture is left out together with its count, so no number stands
        // alone.
        if (icon == nullptr) continue;
        icon->checkChip(item.itemId);
        icon->setScale(kItemIconScale);
        entries.push_back({icon, item.count});
    }
    currency(kGoldIcon, task->rewardGold, 1.0f);
    currency(kCoinIcon, task->rewardCoin, 1.0f);
    currency(kExpIcon, task->rewardExp, kExpIconScale);

    float x = kRewardStart;
    const float y = std::floor(row->rewardPanel->getContentSize().height / 2);
    for (const Entry& entry : entries) {
        entry.picture->setAnchorPoint(engine::Vec2(0, 0.5f));
        entry.picture->setPosition(engine::Vec2(x, y));
        row->rewardPanel->addChild(entry.picture);
        // The bounding box includes the scale, which the content size would not. From x = 5, a
        // picture 40 wide puts its count at 50; a count 30 wide puts the next picture at 110.
        x = std::floor(x + entry.picture->getBoundingBox().size.width + kRewardIconGap);
        engine::ui::Text* count =
            engine::ui::Text::create(StringFormat::formatNumber(entry.count, false), "", kRewardFontSize);
        useUiFont(count);
        count->setAnchorPoint(engine::Vec2(0, 0.5f));
        count->setPosition(engine::Vec2(x, y));
        row->rewardPanel->addChild(count);
        x = std::floor(x + count->getContentSize().width + kRewardTextGap);
    }
}

// The pop-up owns the entries from here on.
void MainTaskLayer::showPopReward(const MainTaskParam* task) {
    if (task == nullptr) return;
    std::vector<PopRewardItem*> items;
    // The same order as in the row: power, items, gold, coin, experience. Items are listed here
    // even when their icon was missing in the row.
    if (task->rewardPower > 0) items.push_back(new PopRewardItem_Power(task->rewardPower));
    for (const TaskRewardInfo& item : task->rewardList)
        items.push_back(new PopRewardItem_Tool(item.itemId, item.count));
    if (task->rewardGold > 0) items.push_back(new PopRewardItem_Gold(task->rewardGold));
    if (task->rewardCoin > 0) items.push_back(new PopRewardItem_Coin(task->rewardCoin));
    if (task->rewardExp > 0) items.push_back(new PopRewardItem_Exp(task->rewardExp));
    PopReward::show(items, nullptr);
}
