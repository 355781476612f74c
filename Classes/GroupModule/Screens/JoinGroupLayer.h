/*
 * Declares the window's widget table, its button tags and the layer that ties them together. The
 * layer holds its JoinGroupController by value and is itself an Observer, so news reaches it
 * through updateSelf as an untyped pointer. Paging, list mode and the current choices are plain
 * members of the layer, open to outside code only through read-only getters. Tagged buttons share
 * one handler, which tells them apart by a JOINGROUP_BUTTON value.
 */
#pragma once

#include "GroupModule/GroupInfo.h"
#include "GroupModule/JoinGroupController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <string>

// Names are enough here, because the header only holds pointers to these classes or uses them as a
// template argument. Code that calls into them needs their full headers.
class CustomScrollBar;
class EditBoxEx;
class JoinGroupModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Every pointer starts null, so a widget that was not found can be told from one that was. The
// struct has no destructor and frees nothing.
struct tagUI_JoinGroup {
    engine::ui::Layout* root = nullptr;
    engine::ui::Widget* imgTips = nullptr;
    engine::ui::Layout* pnlList = nullptr;
    engine::ui::Button* btnSearch = nullptr;
    engine::ui::Button* btnCreate = nullptr;
    engine::ui::Button* btnAllList = nullptr;
    engine::ui::Button* btnApplyList = nullptr;
    engine::ui::Button* btnLeft = nullptr;
    engine::ui::Button* btnRight = nullptr;
    engine::ui::Text* labPage = nullptr;
    // One slot for each guild on a page, indexed 0 to 3; the empty braces make all four null.
    engine::ui::Widget* rows[4] = {};
    // The search panel.
    engine::ui::Layout* panelFound = nullptr;
    engine::ui::Widget* imgFound = nullptr;
    engine::ui::Button* btnFoundClose = nullptr;
    engine::ui::Button* btnFound = nullptr;
    EditBoxEx* searchBox = nullptr;
    // The creation panel.
    engine::ui::Layout* panelCreate = nullptr;
    engine::ui::Widget* imgCreate = nullptr;
    engine::ui::Button* btnCreateClose = nullptr;
    engine::ui::Button* btnModify = nullptr;
    engine::ui::Button* btnCreateSend = nullptr;
    engine::ui::Text* labCost = nullptr;
    engine::ui::Text* labPrice = nullptr;
    engine::ui::Layout* pnlIcon = nullptr;
    EditBoxEx* nameBox = nullptr;
    // The emblem picker.
    engine::ui::Widget* flagRoot = nullptr;
    engine::ui::Widget* imgFlag = nullptr;
    engine::ui::Button* btnFlagClose = nullptr;
    engine::ui::ScrollView* flagScroll = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    // The details card.
    engine::ui::Widget* infoRoot = nullptr;
    engine::ui::Widget* imgInfo = nullptr;
};

// Passed as the last argument of onBtnNotify. The page arrows have no tag here, since setArrow
// takes a step for them instead.
enum JOINGROUP_BUTTON : int {
    JOIN_BTN_SEARCH = 0,
    JOIN_BTN_CREATE = 1,
    JOIN_BTN_ALL = 2,
    JOIN_BTN_APPLIED = 3,
    JOIN_BTN_FOUND_CLOSE = 4,
    JOIN_BTN_FOUND = 5,
    JOIN_BTN_CREATE_CLOSE = 6,
    JOIN_BTN_MODIFY = 7,
    JOIN_BTN_CREATE_SEND = 8,
    JOIN_BTN_FLAG_CLOSE = 9,
    JOIN_BTN_INFO_CLOSE = 10,
};

// The window of a player without a guild: four guilds a page, the guilds applied to, a
// search by id, a details card, and founding a guild with its emblem.
class JoinGroupLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIGang/UIGang_Join.ExportJson";
    static constexpr const char* kFlagFile = "Image/UIGang/UIGang_Flag.ExportJson";
    static constexpr const char* kRowFile = "Image/UIGang/UIGang_GangList.ExportJson";
    static constexpr const char* kInfoFile = "Image/UIGang/UIGang_Details.ExportJson";
    static constexpr const char* kFirstTickKey = "JoinGroupLayer::updateNextFram";
    static constexpr const char* kRowName = "UIGang_GangList";

    static JoinGroupLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    // The reference is const but the widgets behind its pointers are not, so a caller can change a
    // widget though not replace it.
    const tagUI_JoinGroup& getUi() const { return mUi; }
    int getCurrentPage() const { return mCurrentPage; }
    int getListMode() const { return mListMode; }
    int getChosenFlag() const { return mChosenFlag; }

protected:
    JoinGroupLayer();
    ~JoinGroupLayer() override;

private:
    void initUI();
    void initSearchPanel();
    void initCreatePanel();
    void initFlagPanel();
    void initGroupInfoPanel();
    void updateNextFram(float dt);
    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type, JOINGROUP_BUTTON tag);
    void onBtnBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void searchGroup();
    void pageBy(int step);
    void addGroupList();
    void setArrow(engine::ui::Button* arrow, bool active, int step);
    engine::ui::Widget* createRow(const GROUP_INFO& info, int index);
    void onApply(const GROUP_INFO& info, int index);
    void onCancel(const GROUP_INFO& info, int index);
    void setApplyCancleNodeState(bool applied);
    void viewGroupInfo(const GROUP_INFO& info);
    void openCreatePanel();
    void createGroup();
    void setCreateGroupFlag(int id);
    void addFlagList();
    void chooseFlag(int id);
    void joinedAtOnce();

    JoinGroupController mController;
    tagUI_JoinGroup mUi;
    int mChosenFlag = 1;
    // Pages count from 1, so with four guilds a page, page 2 starts at the fifth guild.
    int mCurrentPage = 1;
    // Rows are indexed from 0, which leaves -1 free to mean that no row is selected.
    int mSelectedRow = -1;
    int mListMode = SEARCH_ALL;

    // Declared last and therefore destroyed first, while the controller and the widget table still
    // exist.
    ScopedObservation<JoinGroupModel> mObservation;
};
