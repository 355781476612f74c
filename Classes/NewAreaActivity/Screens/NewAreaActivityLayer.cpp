/*
 * Builds the activity screen, turns touches into day, tab and entry actions, and redraws when the
 * model reports a change. Entering the screen only schedules the main-info request; the day, tab,
 * list and countdown are set up when that answer reaches updateSelf. The chosen day and tab are
 * shared by the drawing methods, so they must be set before captions, list or offer are refreshed.
 * The countdown runs through the local timer and leads back to the main city when it reaches zero.
 */
#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"

#include "Navigation/Routes.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "NewAreaActivity/Screens/NewAreaActivityTexts.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;
using newarea::commonText;
using newarea::showTip;

const engine::Color3B kTimeStroke(9, 78, 81);
const engine::Color3B kTabStroke(148, 111, 23);
const engine::Color3B kChosenTabStroke(255, 180, 0);
// updateCurDayState names its lock image so and finds it by that name later, which keeps it to one
// lock per button.
constexpr const char* kLockName = "IMG_LOCK";

engine::ui::Text* tabCaption(engine::ui::Button* button) {
    return button ? dynamic_cast<engine::ui::Text*>(button->getChildByName("Lab_name")) : nullptr;
}

void styleCaption(engine::ui::Text* caption, bool chosen) {
    if (caption == nullptr) return;
    caption->setFontSize(chosen ? 33 : 30);
    setTextAddStroke(caption, chosen ? kChosenTabStroke : kTabStroke, 1);
}

// Chosen: the highlighted look, and no touch.
void mark(engine::ui::Button* button, bool chosen) {
    if (button == nullptr) return;
    // updateBtnLabel reads this flag back to style the captions, so markTab has to run before it.
    button->setHighlighted(chosen);
    button->setEnabled(!chosen);
    button->setBright(true);
}

}  // namespace

NewAreaActivityLayer* NewAreaActivityLayer::create() { return engine::createInitialised(new NewAreaActivityLayer()); }

NewAreaActivityLayer::NewAreaActivityLayer() : mObservation(this) {}

NewAreaActivityLayer::~NewAreaActivityLayer() {
    // Balances the retain in holdClaimedRow, as the next line does for the template retained in
    // initUI.
    if (mClaimedRow) mClaimedRow->release();
    if (mUi.pnlReward) mUi.pnlReward->release();
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

bool NewAreaActivityLayer::init() {
    if (!engine::Layer::init()) return false;
    // init succeeds even if initUI found no layout and stopped early, which is why later methods
    // test the widgets for null.
    initUI();
    return true;
}

// The tag is captured in the callback and tells onBtnClicked what was touched. The buttons of
// cloned rows are bound here too. The button must not be null.
void NewAreaActivityLayer::bindButton(engine::ui::Button* button, int tag) {
    button->addTouchEventListener(
        [this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); });
}

void NewAreaActivityLayer::initUI() {
    // The head bar's callback only schedules update(), so the change of scene happens in a later
    // frame and not inside the touch handling.
    mUi.root = ScreenFrame("NewAreaActivityLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .unfitted()
                   .headBar(
                       kHeadInfoKind, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                   .headOnRoot()
                   .addTo(this);
    if (mUi.root == nullptr) return;
    bindWidgets(mUi.root, {
                              {"Lab_Time", &mUi.labTime,
                               [](engine::ui::Text* label) {
                                   useUiFont(label);
                                   setTextAddStroke(label, kTimeStroke, 2);
                               }},
                              {"ScrollView_Act", &mUi.scrollViewAct},
                              {"Pnl_Reward", &mUi.pnlReward},
                          });
    for (int i = 1; i <= kTabs; ++i) {
        auto* tab = Helper::seekWidgetByName<engine::ui::Button>(mUi.root, "Btn_Label" + std::to_string(i));
        if (tab == nullptr) continue;
        bindButton(tab, i);
        useUiFont(tabCaption(tab));
        // Other methods read index i as tab i + 1, so the layout's tab buttons must be numbered
        // without gaps.
        mLabelButtons.push_back(tab);
    }
    for (int i = 1; i <= kDays; ++i) {
        auto* day = Helper::seekWidgetByName<engine::ui::Button>(mUi.root, "Btn_Day" + std::to_string(i));
        if (day == nullptr) continue;
        // Day 1 gets tag 5 and day 7 gets tag 11, clear of the tab tags. onDay subtracts 4 again,
        // and TAG_FIRST_DAY has to agree with this offset.
        bindButton(day, i + 4);
        mDayButtons.push_back(day);
    }
    if (mUi.scrollViewAct) {
        mUi.scrollViewAct->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
    if (mUi.pnlReward) {
        // The panel serves as the template for buildRow. The extra reference keeps it usable for
        // as long as the layer lives.
        mUi.pnlReward->retain();
        mUi.pnlReward->setVisible(false);
    }
    mScrollBar = CustomScrollBar::create();
    if (mScrollBar && mUi.scrollViewAct && mUi.scrollViewAct->getParent()) {
        mScrollBar->initScrollBar(mUi.scrollViewAct->getContentSize().height);
        mScrollBar->setPosition(mUi.scrollViewAct->getPosition() + engine::Vec2(-2, 0));
        mUi.scrollViewAct->getParent()->addChild(mScrollBar);
        mScrollBar->setScrollBarLengthPercent(1.0f);
        mScrollBar->setScrollBarPercentY(0.0f);
    } else {
        // A bar that was not added to the screen must not be used, and the other methods take null
        // to mean there is none.
        mScrollBar = nullptr;
    }
    initBuyPropView();
}

void NewAreaActivityLayer::onEnter() {
    engine::Layer::onEnter();
    // A one-shot with no delay sends the request from the scheduler, after onEnter has finished.
    scheduleOnce(
        [this](float) {
            unschedule(kSendKey);
            NewAreaActivityController::sendGetMainInfoMsg();
        },
        0.0f, kSendKey);
}

void NewAreaActivityLayer::onExit() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
    // Kept for updateCurDayState, which restores this day and tab when the next main info arrives.
    mSavedDay = mSelectedDay;
    mSavedLabel = mSelectedLabel;
    engine::Layer::onExit();
}

void NewAreaActivityLayer::update(float) {
    // Runs once per schedule: the update is switched off before the scene is replaced.
    unscheduleUpdate();
    routes::mainCity.replace();
}

void NewAreaActivityLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    // The model also notifies with null, for instance from timeOut; such calls carry no change id
    // and are ignored.
    if (change == nullptr) return;
    const bool offerShown = mUi.imgFlashSale && mUi.imgFlashSale->isVisible();
    switch (change->id) {
        case NewAreaActivityController::kMainInfo:
            // Goes first, because it sets the day, the tab and the button highlights that the next
            // calls read.
            updateCurDayState();
            updateBtnLabel();
            updateScrollView(mSelectedLabel > 0 ? mSelectedLabel : 1);
            showRedFlag();
            openUITimer();
            break;
        case NewAreaActivityController::kGetReward:
            if (offerShown) {
                updateBuyView();
                showTip(20234);
            } else {
                // A purchase answered after its tab was left names no row of the list.
                const int* taskId = static_cast<const int*>(change->data);
                // isClaimedRow also proves that a row is held, which showGetReward relies on. The
                // list is rebuilt whether or not the popup is shown.
                if (taskId && isClaimedRow(*taskId)) showGetReward();
                updateScrollView(mSelectedLabel);
            }
            showRedFlag();
            break;
        case NewAreaActivityController::kClaimablePush:
            if (offerShown) {
                updateBuyView();
            } else {
                updateScrollView(mSelectedLabel);
            }
            break;
        default: break;
    }
}

// Takes an index from 0, while markTab takes a tab number from 1. Passing the wrong kind would
// highlight the neighbour.
void NewAreaActivityLayer::markDay(int index) {
    for (size_t i = 0; i < mDayButtons.size(); ++i) mark(mDayButtons[i], static_cast<int>(i) == index);
}

void NewAreaActivityLayer::markTab(int tab) {
    for (size_t i = 0; i < mLabelButtons.size(); ++i) mark(mLabelButtons[i], static_cast<int>(i) + 1 == tab);
}

void NewAreaActivityLayer::updateCurDayState() {
    const NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    // A saved day wins over the server's. Without one, current day 3 selects index 2, and current
    // day 0 gives -1, which ends in the message below.
    mSelectedDay = mSavedDay >= 0 ? mSavedDay : model->getCurDay() - 1;
    mSelectedLabel = mSavedLabel >= 1 ? mSavedLabel : 1;
    if (mSelectedDay < 0 || mSelectedDay >= kDays) {
        CustomPop::showUtf8(commonText(20263), nullptr, CustomPopType::Ok);
        return;
    }
    markDay(mSavedDay >= 0 && mSavedDay < kDays ? mSavedDay : mSelectedDay);
    // Used up here, so a later main info on the same visit goes back to the server's day and the
    // first tab.
    mSavedDay = -1;
    markTab(mSavedLabel >= 1 && mSavedLabel <= kTabs ? mSavedLabel : 1);
    mSavedLabel = -1;
    updateResTime(false);
    for (size_t i = 0; i < mDayButtons.size(); ++i) {
        engine::ui::Button* day = mDayButtons[i];
        engine::Node* lock = day->getChildByName(kLockName);
        // The lock is created the first time and only shown or hidden afterwards. Its place is
        // measured from the button's size: 100 by 60 puts it at (84, 50).
        if (lock == nullptr) {
            auto* image = engine::ui::ImageView::create("Image/Icon/global/img_lock.png");
            if (image == nullptr) continue;
            const engine::Size size = day->getContentSize();
            image->setPosition(engine::Vec2(size.width - 16, size.height - 10));
            image->setName(kLockName);
            day->addChild(image);
            lock = image;
        }
        // With current day 3, indexes above 2 are locked, that is day 4 onwards.
        lock->setVisible(static_cast<int>(i) > model->getCurDay() - 1);
    }
}

void NewAreaActivityLayer::onBtnClicked(engine::Ref* sender, TouchType type, int tag) {
    // Acts only when the touch ends on the button, so one tap gives one sound and one action.
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    if (tag == TAG_BUY) {
        onBuy();
    } else if (tag >= 1 && tag <= kTabs) {
        onTab(dynamic_cast<engine::ui::Button*>(sender), tag);
    } else if (tag >= TAG_FIRST_DAY && tag < TAG_FIRST_DAY + kDays) {
        onDay(tag);
    } else if (tag == TAG_GET) {
        onGet(sender);
    } else if (tag == TAG_GO) {
        onGo(sender);
    }
}

void NewAreaActivityLayer::onDay(int tag) {
    // Tag 9 is day 5 and is refused while the current day is 4; the selection then stays as it
    // was.
    if (tag - 4 > NewAreaActivityModel::getInstance()->getCurDay()) {
        showTip(10159);
        return;
    }
    mSelectedDay = tag - TAG_FIRST_DAY;
    markDay(mSelectedDay);
    // A new day starts on its first tab. This precedes updateBtnLabel, which styles captions by
    // the highlight set here.
    markTab(1);
    mSelectedLabel = 1;
    updateBtnLabel();
    // Passes the day's tag, which is above the tab range; updatePnlAct takes that as the first
    // tab.
    updatePnlAct(tag);
}

void NewAreaActivityLayer::onTab(engine::ui::Button* button, int tag) {
    markTab(tag);
    mSelectedLabel = tag;
    updateBtnLabelHighLight(button);
    updatePnlAct(tag);
}

// Names each tab after the first entry, in id order, of the chosen day and that tab. A tab with no
// such entry keeps its caption.
void NewAreaActivityLayer::updateBtnLabel() {
    const auto& entries = NewAreaActivityModel::getInstance()->getEntries();
    for (size_t i = 0; i < mLabelButtons.size(); ++i) {
        const int tab = static_cast<int>(i) + 1;
        for (const NewAreaActivityData& entry : entries) {
            if (entry.show != mSelectedDay + 1 || entry.labShow != tab) continue;
            engine::ui::Text* caption = tabCaption(mLabelButtons[i]);
            if (caption) caption->setString(entry.labName);
            styleCaption(caption, mLabelButtons[i]->isHighlighted());
            break;
        }
    }
}

void NewAreaActivityLayer::updateBtnLabelHighLight(engine::ui::Button* button) {
    // All captions go back to the plain style before the chosen one is raised. A null button
    // leaves them all plain.
    for (engine::ui::Button* tab : mLabelButtons) styleCaption(tabCaption(tab), false);
    styleCaption(tabCaption(button), true);
}

void NewAreaActivityLayer::showRedFlag() {
    const NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    for (size_t i = 0; i < mDayButtons.size(); ++i) {
        engine::Node* flag = mDayButtons[i]->getChildByName("Img_GetFlagByDay");
        if (flag == nullptr) continue;
        const int day = static_cast<int>(i) + 1;
        bool claimable = false;
        for (const NewAreaActivityData& entry : model->getEntries())
            claimable = claimable || (entry.canGet && entry.show == day && day <= model->getCurDay());
        flag->setVisible(claimable);
    }
}

// Shows either the offer panel or the list with its bar, then refreshes just the one shown.
// updateSelf later relies on that visibility to decide which to redraw.
void NewAreaActivityLayer::updatePnlAct(int tag) {
    const bool offer = tag == kOfferTab;
    if (mUi.scrollViewAct) mUi.scrollViewAct->setVisible(!offer);
    if (mScrollBar) mScrollBar->setVisible(!offer);
    if (mUi.imgFlashSale) mUi.imgFlashSale->setVisible(offer);
    if (offer) {
        updateBuyView();
    } else {
        updateScrollView(tag > kTabs ? 1 : tag);
    }
}

// A list not taller than its view keeps the bar where it is.
void NewAreaActivityLayer::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING || mUi.scrollViewAct == nullptr || mScrollBar == nullptr)
        return;
    const float inner = mUi.scrollViewAct->getInnerContainerSize().height;
    const float view = mUi.scrollViewAct->getContentSize().height;
    if (inner <= view) return;
    const float y = mUi.scrollViewAct->getInnerContainerPosition().y;
    // The container's y is lowest at the top of the list and 0 at the bottom. With inner 650 and
    // view 400, y of -250 gives 0, -125 gives 50 and 0 gives 100.
    mScrollBar->setScrollBarPercentY((1.0f - (-y / (inner - view))) * 100.0f);
}

// Each unit is taken from the remainder of the larger one: 93784 seconds come out as 1 day, 2
// hours, 3 minutes and 4 seconds.
std::string NewAreaActivityLayer::formatTime(int seconds) {
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    return std::to_string(days) + commonText(10150) + std::to_string(hours) + commonText(20030) +
           std::to_string(minutes) + commonText(10152) + std::to_string(rest) + commonText(10153);
}

void NewAreaActivityLayer::openUITimer() {
    const NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    // The same test as the model's running state: no day or no time left means no ticking.
    if (model->getCurDay() == 0 || model->getCountdown() <= 0) return;
    setEndTimeStamp(model->getCloseDate());
    LocalTimer::getInstance()->addLocalTimerListener(this);
}

void NewAreaActivityLayer::timeTick(int elapsedSeconds) {
    NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    // Subtracts the seconds that really passed, so a tick after a pause of 30 takes off 30. The
    // result may drop below zero, hence the tests for <= 0.
    model->setCountdown(model->getCountdown() - elapsedSeconds);
    if (model->getCountdown() <= 0) model->setActStates(false);
    updateResTime(model->getCountdown() <= 0);
}

void NewAreaActivityLayer::updateResTime(bool ended) {
    if (ended) {
        NewAreaActivityModel::getInstance()->setActStates(false);
        // The listener is removed before the scene is replaced, so no further tick can ask for the
        // main city again.
        if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
        routes::mainCity.replace();
        return;
    }
    if (mUi.labTime == nullptr) return;
    setTextOutlined(mUi.labTime, formatTime(NewAreaActivityModel::getInstance()->getCountdown()), kTimeStroke, 2);
}
