/*
 * Holds the widget pointers, button tags and tab values of the guild hall, together with the layer
 * class that works on them. Setup methods build or bind widgets into tag_UIGroup, and update
 * methods later refill those widgets from MyGroupModel, so setup has to run before an update has
 * something to fill. The layer is its own table data source, table delegate and edit box delegate,
 * which is how member rows and notice typing come back to it. Lists are made by cloning row
 * templates that sit hidden in the same struct.
 */
#pragma once

#include "GroupModule/MyGroupTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ext/EditBoxDelegate.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class CustomScrollBar;
class EditBoxEx;
class MyGroupModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// Filled by initDynEventUI and null before that, or for good when the event panel is absent.
struct tag_UIEvent {
    // Shows the inner notice on the event panel; updateNoticeUI refills it whichever notice tab it
    // is given.
    engine::ui::Text* labPublic = nullptr;
    // Hidden when bound; updateNoticeUI reveals it when the player's position is POST_LEADER or
    // POST_VICE.
    engine::ui::Button* btnRevise = nullptr;
};

// Plain pointers that the struct neither retains nor releases. An entry is usable while its widget
// stays in the node tree, and a null entry means the widget was not found or not built yet, so
// users test before touching one.
struct tag_UIGroup {
    engine::ui::Layout* root = nullptr;
    engine::ui::Widget* gangIcon = nullptr;
    engine::ui::Text* labGangLevel = nullptr;
    engine::ui::Text* labGangName = nullptr;
    engine::ui::Text* labGangId = nullptr;
    engine::ui::Text* labLeader = nullptr;
    engine::ui::Text* labMember = nullptr;
    engine::ui::Text* labMyJob = nullptr;
    engine::ui::Text* labGangRank = nullptr;
    engine::ui::Text* labRevise = nullptr;
    engine::ui::Button* btnQuit = nullptr;
    engine::ui::Button* btnManage = nullptr;
    engine::ui::Button* btnHelp = nullptr;
    engine::ui::Button* btnList = nullptr;
    engine::ui::Button* btnEvent = nullptr;
    engine::ui::Button* btnBuilding = nullptr;
    engine::ui::Button* btnActivity = nullptr;
    engine::ui::Button* btnShop = nullptr;
    engine::ui::Button* btnRank = nullptr;
    // Hidden template for the member table: its size is the cell size, and new cells receive a
    // clone of it.
    engine::ui::Widget* memberRow = nullptr;
    // Parent of the member table, which takes its size from this widget; without it no table is
    // created.
    engine::ui::Widget* memberFrame = nullptr;
    // Loaded on first use by rowTemplate and cloned by layRows, like activityRow below.
    engine::ui::Widget* buildRow = nullptr;
    engine::ui::Widget* activityRow = nullptr;
    engine::ui::Widget* noticePanel = nullptr;
    // The dialog inside noticePanel; the notice buttons, labels and edit boxes are looked up in or
    // added to it.
    engine::ui::Widget* imgPublic = nullptr;
    // This label and labOutside hold the notice text between edits, and saveNotices reads them,
    // not the boxes. Which of the two is visible also tells the edit box callbacks which notice is
    // being typed.
    engine::ui::Text* labInside = nullptr;
    engine::ui::Text* labOutside = nullptr;
    // Carries text while the player types; it is filled from the label when editing begins and
    // emptied when it returns.
    EditBoxEx* boxInside = nullptr;
    EditBoxEx* boxOutside = nullptr;
    engine::ui::Button* btnInside = nullptr;
    engine::ui::Button* btnOutside = nullptr;
    engine::ui::Button* btnSave = nullptr;
    engine::ui::Layout* panelMembers = nullptr;
    engine::ui::Layout* panelEvent = nullptr;
    engine::ui::Layout* panelBuilding = nullptr;
    engine::ui::Layout* panelActivity = nullptr;
    engine::ui::Widget* flagPanel = nullptr;
    engine::ui::Widget* imgFlag = nullptr;
    engine::ui::ScrollView* flagScroll = nullptr;
    engine::ui::ListView* eventList = nullptr;
    engine::ui::ScrollView* buildScroll = nullptr;
    engine::ui::ScrollView* activityScroll = nullptr;
    std::vector<engine::ui::Layout*> tabPanels;
    std::vector<engine::ui::Button*> tabButtons;
    tag_UIEvent event;
};

enum Tabs : int { TAB_MEMBERS = 1, TAB_EVENTS = 2, TAB_BUILDINGS = 3, TAB_ACTIVITIES = 4 };
// updateNoticeUI accepts other values too, but then leaves the notice dialog alone and refreshes
// just the event panel.
enum NoticeTabs : int { NOTICE_INSIDE = 1, NOTICE_OUTSIDE = 2 };
enum ExitGroupEvent : int { EXIT_LEFT = 1, EXIT_DISBANDED = 2, EXIT_EXPELLED = 3, EXIT_DISSOLVED = 4 };
// Tags handed to onBtnClick so that one handler can tell the buttons apart.
enum UI_BtnFlag : int {
    BTN_EMBLEM = 0,
    BTN_QUIT = 1,
    BTN_MANAGE = 2,
    BTN_HELP = 3,
    BTN_TAB_MEMBERS = 4,
    BTN_TAB_EVENTS = 5,
    BTN_TAB_BUILDINGS = 6,
    BTN_TAB_ACTIVITIES = 7,
    BTN_SHOP = 8,
    BTN_RANK = 9,
    BTN_REVISE = 10,
    BTN_FLAG_CLOSE = 11,
    BTN_NOTICE_INSIDE = 12,
    BTN_NOTICE_OUTSIDE = 13,
    BTN_NOTICE_SAVE = 14,
    BTN_NOTICE_CLOSE = 15,
    // The tags run from 0 to 15 without gaps, so this equals their number; a new tag goes before
    // it and raises it.
    BTN_COUNT = 16,
};

// The hall of the player's guild: its header and emblem, the members, the event log and
// notices, the buildings and the activities, and the ways out of the guild.
class MyGroupLayer : public engine::Layer,
                     public Observer,
                     public engine::ext::TableViewDelegate,
                     public engine::ext::TableViewDataSource,
                     public engine::ext::EditBoxDelegate {
public:
    static constexpr const char* kMainFile = "Image/UIGang/UIGang_Main.ExportJson";
    static constexpr const char* kMemberFile = "Image/UIGang/UIGang_MemberList.ExportJson";
    static constexpr const char* kBuildFile = "Image/UIGang/UIGang_BuildList.ExportJson";
    static constexpr const char* kActivityFile = "Image/UIGang/UIGang_ActBuildList.ExportJson";
    static constexpr const char* kNoticeFile = "Image/UIGang/UIGang_Public.ExportJson";
    static constexpr const char* kFlagFile = "Image/UIGang/UIGang_Flag.ExportJson";
    static constexpr const char* kSendKey = "MyGroupLayer::sendMsg";
    static constexpr const char* kSettingKey = "MyGroupLayer::addSettingLayer";
    // Names the one-shot callback that addBuildLayer schedules.
    static constexpr const char* kBuildKey = "MyGroupLayer::addBuildLayer";
    // Marks the row clone inside a table cell: tableCellAtIndex sets it and setCellContent finds
    // the row by it, so both must use the same value.
    static constexpr int kRowTag = 1001;

    static MyGroupLayer* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    void editBoxEditingDidBegin(engine::ext::EditBox* box) override;
    void editBoxReturn(engine::ext::EditBox* box) override;

    // The struct is read-only to callers, yet the widgets behind its pointers can still be
    // changed.
    const tag_UIGroup& getUi() const { return mUi; }
    Tabs getCurrentTab() const { return mCurrentTab; }
    // Null until initMemListUI has built the table.
    engine::ext::TableView* getMemberTable() const { return mMemberTable; }
    // Null until initAcitvityBuildingUI has built a first row that contains the button.
    engine::ui::Button* getFirstActivityButton() const { return mFirstActivityButton; }

protected:
    MyGroupLayer();
    ~MyGroupLayer() override;

private:
    // The frame, the header and the tabs.
    void initUI();
    void initCommonUI();
    void initFlagListUI();
    void switchTabsType(Tabs tab);
    void updateCommonUI();
    void updateHeadIcon();
    void setFlagBg();
    void setJoinInFlag();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onEmblemChosen(engine::ui::Widget::TouchEventType type, int id);
    void onQuit();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void doExitFromGroup(ExitGroupEvent event);
    void addSettingLayer();
    // The members, the event log and the notice.
    void initMemListUI();
    void initDynEventUI();
    void initNoticeUI();
    void setCellContent(engine::ext::TableViewCell* cell, long row);
    void updateEventListUI();
    // Adds the new line's height to the caller's running total in height.
    void addEventLine(const std::string& prefix, const std::string& content, float& height);
    void updateNoticeUI(NoticeTabs tab);
    void saveNotices();
    // The building and activity lists.
    void initBuildingUI();
    void updateBuildingUI();
    void addBuildLayer();
    void initAcitvityBuildingUI();
    void onBtnClickByActId(engine::ui::Widget::TouchEventType type, int index);
    void setActivityFlag();
    std::vector<engine::ui::Widget*> layRows(engine::ui::ScrollView* view, engine::ui::Widget* templ, int count,
                                             CustomScrollBar* bar);

    tag_UIGroup mUi;
    Tabs mCurrentTab = TAB_MEMBERS;
    engine::ext::TableView* mMemberTable = nullptr;
    CustomScrollBar* mFlagBar = nullptr;
    // Stays null if there is no event list, so updateEventListUI tests it.
    CustomScrollBar* mEventBar = nullptr;
    CustomScrollBar* mBuildBar = nullptr;
    CustomScrollBar* mActivityBar = nullptr;
    engine::ui::Button* mFirstActivityButton = nullptr;

    ScopedObservation<MyGroupModel> mObservation;
};
