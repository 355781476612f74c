/*
 * Builds the window of past hunt rounds from the guild model, one row a round, with a scroll bar
 * beside the list. Opening has two stages: init loads the layout and binds its widgets, then
 * onEnter schedules updateNextFram, which calls updateUI once to clone the hidden row template for
 * each round. The rows are a snapshot, rebuilt only when the window enters again. Scrolling moves
 * the bar through onScrollViewEvent, and closing goes through the scheduler, so the window goes
 * away in update and not in the button's handler.
 */
#include "GroupModule/Screens/MyGroupActivityHistory.h"

#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/GuildScreenText.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// onEnter, onExit and updateNextFram share this key: the unschedule calls find the timer by it, so
// they must all use the same one.
constexpr const char* kBuildKey = "MyGroupActivityHistory::updateNextFram";
constexpr float kItemScale = 0.87f;

}  // namespace

MyGroupActivityHistory* MyGroupActivityHistory::create() { return engine::createInitialised(new MyGroupActivityHistory()); }

MyGroupActivityHistory::MyGroupActivityHistory() : mObservation(this) {}

MyGroupActivityHistory::~MyGroupActivityHistory() = default;

bool MyGroupActivityHistory::init() { return ModalLayer::init() && initUI(); }

bool MyGroupActivityHistory::initUI() {
    mUi.root = ScreenFrame::load("MyGroupActivityHistory", kLayoutFile);
    // A layout that fails to load makes init fail; the steps below use root without checking it.
    if (mUi.root == nullptr) return false;
    engine::Director* director = engine::Director::getInstance();
    // The window takes the screen's visible width but keeps the height from its layout.
    mUi.root->setContentSize(engine::Size(director->getVisibleSize().width, mUi.root->getContentSize().height));
    mUi.root->setPosition(engine::Vec2(director->getVisibleOrigin().x, 0));
    addChild(mUi.root);
    bindWidgets(mUi.root, {{"Btn_Close", &mUi.btnClose, nullptr,
                            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClick(sender, type); }},
                           {"ScrollView_1", &mUi.scrollView},
                           {"Pnl_List", &mUi.rowTemplate, [](engine::ui::Layout* row) { row->setVisible(false); }}});
    // Without a scroll view the window still opens and can be closed; it just has no rows and no
    // bar.
    if (mUi.scrollView == nullptr) return true;
    const float viewHeight = mUi.scrollView->getContentSize().height;
    mUi.scrollBar = CustomScrollBar::create();
    if (mUi.scrollBar != nullptr) {
        mUi.scrollBar->initScrollBar(viewHeight);
        mUi.scrollBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        mUi.scrollBar->setPosition(engine::Vec2(30, mUi.root->getPositionY() + viewHeight / 2));
        mUi.root->addChild(mUi.scrollBar);
        // A full-length bar at the top stands for an empty list until updateUI knows the real
        // height.
        mUi.scrollBar->setScrollBarLengthPercent(1.0f);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
    mUi.scrollView->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    return true;
}

// The rows wait for the first frame the window is shown.
void MyGroupActivityHistory::onEnter() {
    ModalLayer::onEnter();
    schedule([this](float dt) { updateNextFram(dt); }, kBuildKey);
}

void MyGroupActivityHistory::onExit() {
    // Drops the timer if the window leaves before its first frame; after that frame there is
    // nothing left to drop.
    unschedule(kBuildKey);
    ModalLayer::onExit();
}

void MyGroupActivityHistory::updateNextFram(float) {
    // The timer repeats, so it is stopped at its first tick; otherwise all rows would be rebuilt
    // every frame.
    unschedule(kBuildKey);
    updateUI();
}

void MyGroupActivityHistory::updateUI() {
    engine::ui::ScrollView* view = mUi.scrollView;
    if (view == nullptr || mUi.rowTemplate == nullptr) return;
    // A reference to the model's list, used within this call and not kept.
    const auto& rounds = MyGroupModel::getInstance()->getGroupActivityInfo()->history;
    const float rowHeight = mUi.rowTemplate->getContentSize().height;
    const float rowWidth = mUi.rowTemplate->getContentSize().width;
    const float total = std::floor(static_cast<float>(rounds.size()) * rowHeight);
    // The content is never made shorter than the view, so a few rows still hang from the top edge.
    // With rows of 120 and a view of 500, three rows give 500 and six give 720.
    const float innerHeight = std::floor(std::max(total, view->getContentSize().height));
    view->setInnerContainerSize(engine::Size(std::floor(view->getInnerContainerSize().width), innerHeight));
    // Rows from an earlier entry go before new ones are added. The row template is still cloned
    // below, so it must not be a child of this view.
    view->removeAllChildren();

    for (size_t i = 0; i < rounds.size(); ++i) {
        auto* row = static_cast<engine::ui::Layout*>(mUi.rowTemplate->clone());
        row->setVisible(true);
        if (engine::Node* round = row->getChildByName("Img_Round")) {
            // The position is copied before the placeholder is removed, since the node may be gone
            // afterwards.
            const engine::Vec2 place = round->getPosition();
            round->removeFromParent();
            // The picture's number comes from the place in the list: the first round loads
            // img_1lun.png. If it can't be created the row simply has no number, as the
            // placeholder has already been taken out.
            if (auto* picture = engine::ui::ImageView::create("Image/UIGang/img_" + std::to_string(i + 1) + "lun.png")) {
                picture->setPosition(place);
                row->addChild(picture);
            }
        }
        auto* itemTemplate = dynamic_cast<engine::ui::Widget*>(row->getChildByName("Pnl_Item"));
        if (itemTemplate != nullptr) {
            const std::vector<NineList>& prizes = rounds[i];
            // Empty entries keep their places: the prizes are centred on the round's count.
            float x = std::trunc((1.0f - static_cast<float>(prizes.size())) * 55.0f -
                                 itemTemplate->getContentSize().width / 2);
            for (size_t j = 0; j < prizes.size(); ++j) {
                // An id of 0 marks an entry without a prize. It is skipped before x moves on, so
                // it leaves no gap between the cells, though it was counted in the starting
                // offset.
                if (prizes[j].itemId == 0) continue;
                engine::ui::Widget* cell = itemTemplate->clone();
                cell->setName("Pnl_Item" + std::to_string(j));
                cell->setVisible(true);
                if (UIToolHeader* icon = UIToolHeader::create(prizes[j].itemId)) {
                    icon->setAnchorPoint(engine::Vec2(0, 0));
                    icon->setPosition(engine::Vec2(0, 0));
                    icon->setScale(kItemScale);
                    icon->setNumEx(prizes[j].amount, engine::Color3B(255, 255, 255));
                    icon->setTipsEnabled(true);
                    icon->setToolId(prizes[j].itemId);
                    cell->addChild(icon);
                }
                // x is the cell's left edge measured from the middle of the row. Three prizes in
                // cells 100 wide start at (1 - 3) * 55 - 50 = -160, then -50 and 60, which puts
                // their centres at -110, 0 and 110. The 55 is half of kItemStep, so the two must
                // change together.
                cell->setPosition(engine::Vec2(x + rowWidth / 2, 5));
                row->addChild(cell);
                x += kItemStep;
            }
        }
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Heights grow upward, so the first round gets the largest y and later ones go down by one
        // row height each.
        row->setPosition(engine::Vec2(view->getContentSize().width / 2,
                                      innerHeight - rowHeight / 2 - static_cast<float>(i) * rowHeight - 10));
        view->addChild(row);
    }
    view->jumpToTop();
    if (mUi.scrollBar != nullptr) {
        // The bar's length is the visible share of the content: a view of 500 over 720 gives about
        // 0.69, and a list that fits gives a full bar.
        mUi.scrollBar->setScrollBarLengthPercent(view->getContentSize().height / innerHeight);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
}

void MyGroupActivityHistory::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != mUi.scrollView || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (mUi.scrollBar != nullptr) mUi.scrollBar->setScrollBarPercentY(guildui::scrollPercent(mUi.scrollView));
}

void MyGroupActivityHistory::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // Removal waits for the next update, so the button is not destroyed while its own touch
    // handler is still running.
    if (type == engine::ui::Widget::TouchEventType::ENDED) scheduleUpdate();
}

void MyGroupActivityHistory::update(float) {
    unscheduleUpdate();
    removeFromParent();
}
