/*
 * Declares the task window, which is a modal layer and an observer of MainTaskModel at once. It
 * holds no task data: the current tab is its only list state, and the tasks are fetched from the
 * model whenever rows are built. The widget pointers are filled once by initUI, before create
 * hands the window out, so the other methods use them without null checks.
 */
#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <optional>

class CustomScrollBar;
class MainTaskModel;
class MainTaskNode;
class MainTaskParam;
namespace engine::ui {
class Button;
class ImageView;
}  // namespace engine::ui

// The task window over the main city: daily and achievement tabs, each a scrolling list
// of its visible tasks with their rewards and one action (claim, go to, or "not yet").
class MainTaskLayer : public ModalLayer, public Observer {
public:
    // Values start at 1, which leaves 0 to mean that no tab has been chosen yet.
    enum TAB_TAG { TASK_TAB_DAILY = 1, TASK_TAB_ACHIEVEMENT = 2 };
    enum BTN_TAG { TASK_BTN_CLOSE = 0, TASK_BTN_DAILY = 1, TASK_BTN_ACHIEVEMENT = 2 };

    static constexpr const char* kLayoutFile = "Image/UITask/UITask.ExportJson";
    static constexpr const char* kRowNormal = "Image/UITask/btn_di_1.png";
    static constexpr const char* kRowPressed = "Image/UITask/btn_di_2.png";
    static constexpr const char* kPowerIcon = "Image/Icon/global/img_tili.png";
    static constexpr const char* kGoldIcon = "Image/Icon/global/img_yuanbao.png";
    static constexpr const char* kCoinIcon = "Image/Icon/global/img_yinbi.png";
    static constexpr const char* kExpIcon = "Image/Icon/global/img_exp.png";
    static constexpr int kGuideInterface = 10008;
    static constexpr float kInnerWidth = 709.0f;
    // The height reserved for each task when the container is sized. Rows are placed by their own
    // height plus kRowGap, so the two have to agree: a row 150 high plus 10 makes 160.
    static constexpr float kRowPitch = 160.0f;
    static constexpr float kRowGap = 10.0f;

    static MainTaskLayer* create();

    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, BTN_TAG tag);
    void onReceiveClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int taskId);
    void onGotoClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int gotoTarget);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    // The widgets returned from here on are borrowed; they belong to the window's node tree.
    TAB_TAG getCurrentTab() const { return currentTab; }
    engine::ui::ScrollView* getTaskScrollView() const { return taskScrollView; }
    CustomScrollBar* getScrollBar() const { return scrollBar; }
    engine::ui::ImageView* getDailyTabDot() const { return dailyTabDot; }
    engine::ui::ImageView* getAchieveTabDot() const { return achieveTabDot; }
    engine::ui::ImageView* getDailyTabOff() const { return dailyTabOff; }
    engine::ui::ImageView* getAchieveTabOff() const { return achieveTabOff; }
    engine::ui::Button* getCloseButton() const { return closeButton; }

protected:
    MainTaskLayer() = default;
    ~MainTaskLayer() override;

private:
    bool initUI();
    // With `rebuild` false only the tab pictures and currentTab change.
    void switchTab(TAB_TAG tab, bool rebuild);
    void updateTaskFlag();
    void initList();
    MainTaskNode* createRow(MainTaskParam* task, float innerHeight, int index);
    void addRewardInfo(MainTaskNode* row, const MainTaskParam* task);
    void showPopReward(const MainTaskParam* task);

    // The "On" picture marks the current tab; the "Off" one stands for the other tab and takes the
    // tap.
    engine::ui::ImageView* dailyTabOn = nullptr;
    engine::ui::ImageView* dailyTabOff = nullptr;
    engine::ui::ImageView* dailyTabDot = nullptr;
    engine::ui::ImageView* achieveTabOn = nullptr;
    engine::ui::ImageView* achieveTabOff = nullptr;
    engine::ui::ImageView* achieveTabDot = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::ScrollView* taskScrollView = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    // Matches neither tab, so the first switchTab is never taken for a repeat.
    TAB_TAG currentTab = static_cast<TAB_TAG>(0);

    // Holds a value only between onEnter and onExit, so the model does not notify a window that is
    // off the screen.
    std::optional<ScopedObservation<MainTaskModel>> mObservation;
};
