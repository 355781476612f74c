#pragma once

#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActWidgets.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Layer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <vector>

// The operations events: a tab per activity open for the player on the left, the selected
// activity's panel on the right. The panels are reached through the table by kind
// (OperatePanelKinds); the task-list panels of kinds 7 to 11 share the task table.
class OperateActLayer : public engine::Layer,
                        public Observer,
                        public TimeLocalListener,
                        public engine::ext::TableViewDelegate,
                        public engine::ext::TableViewDataSource {
public:
    static constexpr const char* kLayoutFile = "Image/UIProActivity/UIProActivity.ExportJson";
    static constexpr const char* kRowFile = "Image/UIProActivity/UIItem.ExportJson";
    static constexpr const char* kTabFile = "Image/UIProActivity/UIProActivity_Item.ExportJson";
    static constexpr int kHeadInfoKind = 26;
    // A touch step longer than this is a drag, not a tap.
    static constexpr float kDragStep = 30.0f;

    // Null when the layer cannot be made.
    static OperateActLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;
    void timeTick(int seconds) override;

    // The time rule of every tab.
    static bool isOpen(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft);
    OPERATE_ACT_SORT_ITEM* searchActivyByType(int kind);
    OPERATE_ACT_SORT_ITEM* searchBuChongActivyById(int id);
    OPERATE_ACT_SORT_ITEM* getAllOperatActivtyItemByTaskId(int taskId);
    void reSetOperate(bool checkLeft);
    void closeAllPanel();
    void setOperateActive();
    void showPopReward(const std::vector<CHABGE_PRIZE_ITEM>& rewards);
    void onTabSelected(engine::ui::CheckBox* box, int kind, int actId);

    const UI_OPERATE_ACT_ENTER& getUi() const { return mUi; }
    const std::vector<OPERATE_ACT_SORT_ITEM>& getTableActivities() const { return mTableActivities; }
    const std::vector<OPERATE_ACT_SORT_ITEM>& getActivities() const { return mActivities; }
    int getSelectedKind() const { return mSelectedKind; }
    int getSelectedActId() const { return mSelectedActId; }
    // The activity the task table shows, or null.
    const OPERATE_ACT_SORT_ITEM* getCurActivity() const;
    int getCurKind() const { return mCurKind; }

    // The task table's answers.
    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ext::TableView* table) override;

    void setCellContent(engine::ext::TableViewCell* cell, ssize_t idx);
    void setCommonListState(engine::ui::Widget* row, ssize_t idx);
    // A claim button or reward icon follows the touch itself, letting the table scroll.
    void onBtnTouchEvent(engine::ui::Widget* target);
    static bool comonARefType(int refTyp, const OPERATE_ACT_INFO_ITEM& task);
    static bool comonBRefType(const OPERATE_ACT_INFO_ITEM& task, const COMMONB& record);
    static bool singleRechargeRefType(const OPERATE_ACT_INFO_ITEM& task, const std::vector<int>& reachedIds);

    // The common A (7, 8) and B (9, 10) lists.
    bool isCommomAExhibition(int id, bool flag) { return isCommonExhibition(7, id, flag); }
    bool _isCommomAExhibition(int id, bool flag) { return isCommonExhibition(8, id, flag); }
    bool isCommomBExhibition(int id, bool flag) { return isCommonExhibition(9, id, flag); }
    bool _isCommomBExhibition(int id, bool flag) { return isCommonExhibition(10, id, flag); }
    // Only this one tells the player about an id that names no activity.
    bool isCommomAHave(int id);
    bool _isCommomAHave(int id) { return isCommonHave(8, id); }
    bool isCommomBHave(int id) { return isCommonHave(9, id); }
    bool _isCommomBHave(int id) { return isCommonHave(10, id); }
    void updateCommomAInfo(int id) { updateCommonInfo(7, id); }
    void _updateCommomAInfo(int id) { updateCommonInfo(8, id); }
    void updateCommomBInfo(int id) { updateCommonInfo(9, id); }
    void _updateCommomBInfo(int id) { updateCommonInfo(10, id); }
    void CommomASort(int id) { sortTasks(7, searchBuChongActivyById(id)); }
    void _CommomASort(int id) { sortTasks(8, searchBuChongActivyById(id)); }
    void CommomBSort(int id) { sortTasks(9, searchBuChongActivyById(id)); }
    void _CommomBSort(int id) { sortTasks(10, searchBuChongActivyById(id)); }
    void recordCommonClaim(int kind, int actId, int taskId);

    // The single recharge: the first kind-11 activity.
    bool isSingleRechargeExhibition(bool flag);
    bool isSingleRechargeHave();
    void updateSingleRechargeInfo();
    void SingleRechargeSort() { sortTasks(11, searchActivyByType(11)); }
    static void recordSingleRechargeClaim(int taskId);

protected:
    OperateActLayer() = default;
    ~OperateActLayer() override;

private:
    // A task's standing under a kind's list.
    struct TaskState {
        bool reached = false;
        bool claimed = false;
        int current = 0;
        int needed = 0;
    };
    // One panel and where the layout put it.
    struct PanelSlot {
        engine::ui::Layout* panel;
        engine::Vec2 home;
        bool slides;
    };

    void initUi();
    void bindPanels();
    void makeScrollBars();
    void makeTaskTable();
    void operatSort();
    void setAllPnlOut();
    void setAllPnlIn();
    std::vector<PanelSlot> panelSlots() const;
    engine::ui::Layout* panelOfKind(int kind) const;
    void updateNextFram(float dt);
    void onBack(engine::ui::Widget::TouchEventType type);

    void mergeActivities();
    void setOperatListEndTime();
    void setOperatListView(bool checkLeft, bool slideIn);
    bool isListed(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft);
    bool isChosen(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft);
    void addTab(const OPERATE_ACT_SORT_ITEM& activity);
    void setOperateTishi();
    bool isNeedStopTime(int& maxLeft) const;
    void startTimer();
    void setCountdown(const OPERATE_ACT_SORT_ITEM& activity);
    void onClaimReply();
    void refreshAfterChange(int kind, int actId);
    void onScrollViewEvent(engine::Ref* sender);

    TaskState taskState(int kind, int actId, const OPERATE_ACT_INFO_ITEM& task) const;
    static std::vector<int>* claimedListOf(int kind, int actId);
    bool isCommonExhibition(int kind, int id, bool flag);
    bool isCommonHave(int kind, int id);
    bool hasUnclaimed(int kind, const OPERATE_ACT_SORT_ITEM& activity) const;
    bool hasClaimable(int kind, const OPERATE_ACT_SORT_ITEM& activity) const;
    void updateCommonInfo(int kind, int id);
    void fillTaskPanel(int kind, OPERATE_ACT_SORT_ITEM& activity);
    void sortTasks(int kind, OPERATE_ACT_SORT_ITEM* activity);
    void reloadTaskTable();
    void onTaskButtonReleased(engine::ui::Widget* button);

public:
    // The seven-day login, nation-welfare, double-drop and fight-rank panels.
    static constexpr const char* kPlayerRowFile = "Image/UIProActivity/UIPlayer.ExportJson";
    bool isSevenExhibition(bool checkLeft) { return isCountExhibition(sevenPanel(), checkLeft); }
    bool isSevenHave() { return isCountHave(sevenPanel()); }
    void sevenListSort(OPERATE_ACT_SORT_ITEM* activity) { sortCountTasks(sevenPanel(), activity); }
    void updateSevenInfo() { updateCountInfo(sevenPanel()); }
    bool isNationWellExhibition(bool checkLeft) { return isCountExhibition(nationWellPanel(), checkLeft); }
    bool isNationWellHave() { return isCountHave(nationWellPanel()); }
    void NationWellSort(OPERATE_ACT_SORT_ITEM* activity) { sortCountTasks(nationWellPanel(), activity); }
    void updateNationWellInfo() { updateCountInfo(nationWellPanel()); }
    static void recordCountClaim(int kind, int taskId);
    bool isDoubleFallExhibition(int id, bool flag);
    void updateDoubleFallInfo(int id);
    static void comoneDoubleFallRefType(const OPERATE_ACT_INFO_ITEM& task);
    bool isFightRankExhibition(bool flag);
    void updateFightRankInfo();

private:
    // A panel whose tasks are reached by one count of the model: seven-day and nation welfare.
    struct CountPanel {
        int kind;
        int count;
        std::vector<int>* claimed;
        engine::ui::Layout* panel;
        engine::ui::ListView* list;
        engine::ui::Text* countText;
        CustomScrollBar* bar;
        // Common text of a row's threshold; the seven-day counts read in days.
        int tipText;
        bool inDays;
    };
    CountPanel sevenPanel() const;
    CountPanel nationWellPanel() const;
    static bool isCountClaimable(const CountPanel& data, const OPERATE_ACT_INFO_ITEM& task);
    bool isCountExhibition(const CountPanel& data, bool checkLeft);
    bool isCountHave(const CountPanel& data);
    static void sortCountTasks(const CountPanel& data, OPERATE_ACT_SORT_ITEM* activity);
    void updateCountInfo(const CountPanel& data);
    engine::ui::Widget* makeCountRow(const CountPanel& data, const OPERATE_ACT_INFO_ITEM& task);
    void fillRankTier(engine::ui::Widget* row, size_t index, const OPERATE_ACT_INFO_ITEM& task,
                      const std::vector<OPERATE_PLAYER_RANK>& ranking);

    // Month card, super friend, financial plan, limited buy, VIP gift and exchange panels.
public:
    // The good whose purchase waits for its reply; its cell is found again by id.
    struct OPERATE_LIMIT_TIME_BUY {
        int taskId = -1;
        OPERATE_ACT_INFO_ITEM info;
    };
    void updateRemadayInfo();
    bool isSuperFriendExhibition(bool checkLeft);
    void updateSuperFriendInfo();
    bool isFinacialExhibition(bool checkLeft);
    void updateFinacialInfo(bool onlyClaimed);
    bool isFinacialHave();
    // A tier's claim reply: recorded; while the plan stays listed the next update marks
    // that tier alone.
    void recordFinancialClaim(int taskId);
    void updateFinacialPanel();
    bool isLimitBuyExhibition(bool checkLeft);
    void updateLimitBuyInfo();
    void reflushBuyTimes();
    bool isLimitBuyHave();
    // A purchase reply: while the goods stay listed the next update counts it instead of
    // building.
    void recordLimitBuyReply() { mLimitBuyReplied = isLimitBuyExhibition(false); }
    void updateLimitBuyPanel();
    const OPERATE_LIMIT_TIME_BUY& getLimitBuy() const { return mLimitBuy; }
    bool isVipGiftExhibition(bool checkLeft);
    void updateVipGiftInfo();
    void setVipGiftCHoose(int index);
    bool isVipGiftHave();
    int getVipGiftIndex() const { return mVipGiftIndex; }
    bool isExchangeExhibition(bool checkLeft);
    void updateExchangeInfo();
    void sortExchangeAct();
    int getSingleExchangedTimes(int taskId) const;
    bool isExchangeHave() const;
    void recordExchangeReply() { mExchangeClaimed = isExchangeExhibition(false); }

private:
    void buyFinancialPlan();
    void fillFinancialTier(engine::ui::Widget* cell, const OPERATE_ACT_INFO_ITEM& tier, bool bought);
    void fillLimitGood(engine::ui::Widget* cell, const OPERATE_ACT_INFO_ITEM& good);
    void showLimitCount(engine::ui::Widget* cell, const OPERATE_ACT_INFO_ITEM& good, int bought);
    void buyLimitGood(const OPERATE_ACT_INFO_ITEM& good);
    void onVipGiftTab(engine::ui::CheckBox* box);
    void buyVipGift();
    void fillExchangeRow(engine::ui::Widget* row, const OPERATE_ACT_INFO_ITEM& info);
    bool mFinancialClaimed = false;
    bool mLimitBuyReplied = false;
    OPERATE_LIMIT_TIME_BUY mLimitBuy;
    int mVipGiftIndex = 0;
    bool mExchangeClaimed = false;

    UI_OPERATE_ACT_ENTER mUi;
    std::vector<OPERATE_ACT_SORT_ITEM> mTableActivities;
    std::vector<OPERATE_ACT_SORT_ITEM> mActivities;
    bool mSelectFirst = true;
    int mSelectedKind = 0;
    int mSelectedActId = -1;
    engine::Vec2 mListPos;
    bool mSuperFriendDotShown = false;
    bool mSuperFriendDotPending = true;
    bool mMonthCardTabOpened = false;
    // By id: the list is rebuilt on every supplement reply.
    int mCurActId = -1;
    int mCurKind = 0;
    bool mTouchMoved = false;

    std::optional<ScopedObservation<OperateActModel>> mObservation;
};
