/*
 * Declares a screen driven from three sides: model changes arrive through updateSelf, the clock
 * through timeTick, and taps through onBtnClicked with a tag that tells the buttons apart. The
 * chosen day and tab are kept as plain numbers, and the private methods fill either the entry rows
 * or the offer panel. Raw pointers lead to the widgets, in tagUI_NewAct for the fixed parts and in
 * one actItem per list row, so they can be used only while those widgets exist.
 */
#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>
#include <vector>

class NewAreaActivityModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui
class CustomScrollBar;
struct NewAreaActivityData;

// The pointers start null, so a part not looked up yet can be told from one that was found.
struct tagUI_NewAct {
    engine::ui::Layout* root = nullptr;
    engine::ui::Text* labTime = nullptr;
    engine::ui::ScrollView* scrollViewAct = nullptr;
    engine::ui::Layout* pnlReward = nullptr;
    engine::ui::ImageView* imgFlashSale = nullptr;
    engine::ui::Layout* pnlItem = nullptr;
    engine::ui::Text* labItemName = nullptr;
    engine::ui::Text* labCostPrice = nullptr;
    engine::ui::Text* labCurrentPrice = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::ImageView* imgBought = nullptr;
    engine::ui::Text* labLimit1 = nullptr;
    engine::ui::Text* labLimit2 = nullptr;
};

// One row of the entry list: a copy of the template row and the widgets found in it.
struct actItem {
    engine::ui::Layout* row = nullptr;
    engine::ui::Text* labTaskTips = nullptr;
    engine::ui::Text* labTask = nullptr;
    // Three slots to match kRewardSlots, which is declared further down and cannot be named here,
    // so change both numbers together. The empty braces start the slots as null.
    std::array<engine::ui::Layout*, 3> props{};
    engine::ui::Button* btnGet = nullptr;
    engine::ui::Button* btnGo = nullptr;
    engine::ui::ImageView* imgGetFlag = nullptr;
    bool isGot = false;
    bool canGet = false;
    int id = 0;
};

// The new-server activity screen: the time left, seven day buttons, four tabs named by the
// chosen day's entries, and either the tab's entry list or the day's special offer.
class NewAreaActivityLayer : public engine::Layer, public Observer, public TimeLocalListener {
public:
    static constexpr const char* kLayoutFile = "Image/UINewActivity/UINewActivity.ExportJson";
    static constexpr const char* kSendKey = "NewAreaActivityLayer::sendMsg";
    static constexpr int kHeadInfoKind = 24;
    static constexpr int kDays = 7;
    static constexpr int kTabs = 4;
    // Equal to kTabs, so it is the last tab when tabs are counted from 1; as a zero-based index it
    // would lie past the end.
    static constexpr int kOfferTab = 4;
    static constexpr int kRewardSlots = 3;
    static constexpr int kIconTag = 1001;
    // Counting kDays tags up from TAG_FIRST_DAY gives 5 to 11, and the next number, 12, is already
    // TAG_GET. An eighth day would need the later tags moved.
    enum Tag { TAG_BUY = 0, TAG_FIRST_DAY = 5, TAG_GET = 12, TAG_GO = 13 };

    static NewAreaActivityLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Runs once, on the frame after back was pressed.
    void update(float dt) override;
    void timeTick(int elapsedSeconds) override;
    void updateSelf(void* param) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    // Days, hours, minutes and seconds in plain decimal, each with its unit.
    static std::string formatTime(int seconds);

    // The const covers the pointers and not the widgets behind them, which a caller can still
    // change.
    const tagUI_NewAct& getUi() const { return mUi; }
    const std::vector<engine::ui::Button*>& getLabelButtons() const { return mLabelButtons; }
    const std::vector<engine::ui::Button*>& getDayButtons() const { return mDayButtons; }
    const std::vector<actItem>& getActItems() const { return mActItems; }
    CustomScrollBar* getScrollBar() const { return mScrollBar; }
    int getSelectedDay() const { return mSelectedDay; }
    int getSelectedLabel() const { return mSelectedLabel; }

protected:
    // Not public, so outside code has to go through create() to get a screen.
    NewAreaActivityLayer();
    ~NewAreaActivityLayer() override;

private:
    void initUI();
    void bindButton(engine::ui::Button* button, int tag);
    void updateCurDayState();
    void updateBtnLabel();
    void updateBtnLabelHighLight(engine::ui::Button* button);
    void showRedFlag();
    void updatePnlAct(int tag);
    void openUITimer();
    void updateResTime(bool ended);
    void onDay(int tag);
    void onTab(engine::ui::Button* button, int tag);
    // Takes an index where onDay takes a tag; with TAG_FIRST_DAY at 5 the two numbers must not be
    // mixed up.
    void markDay(int index);
    void markTab(int tab);

    // The content area.
    void updateScrollView(int tab);
    actItem buildRow(const NewAreaActivityData& entry);
    void updateBuyView();
    void initBuyPropView();
    void showGetReward();
    bool isClaimedRow(int taskId) const;
    void goToOtherScene(int skip);
    void onGet(engine::Ref* sender);
    void onGo(engine::Ref* sender);
    void onBuy();
    const NewAreaActivityData* dayOffer() const;
    bool dayNotOpen() const;
    void holdClaimedRow(engine::ui::Widget* row);

    tagUI_NewAct mUi;
    std::vector<engine::ui::Button*> mLabelButtons;
    std::vector<engine::ui::Button*> mDayButtons;
    std::vector<actItem> mActItems;
    CustomScrollBar* mScrollBar = nullptr;
    int mSelectedDay = 0;
    int mSelectedLabel = 0;
    engine::ui::Widget* mClaimedRow = nullptr;
    int mSavedDay = -1;
    int mSavedLabel = -1;

    // Declared last, so it is destroyed first, while the other fields still exist. Add new fields
    // above it to keep that order.
    ScopedObservation<NewAreaActivityModel> mObservation;
};
