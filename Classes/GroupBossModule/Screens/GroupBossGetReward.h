#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class GroupBossModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
}  // namespace engine::ui

// 1 the damage milestones; 2 the token exchange offers.
enum getType { GET_TYPE_DAMAGE = 1, GET_TYPE_EXCHANGE = 2 };

// The guild boss rewards window: the damage milestones the player may claim, or the offers
// bought with exchange tokens, in one table under two tabs. It sends no request on opening:
// the lists are those of the main window's last refresh.
class GroupBossGetReward : public engine::Layer,
                           public Observer,
                           public engine::ext::TableViewDelegate,
                           public engine::ext::TableViewDataSource {
public:
    static constexpr const char* kLayoutFile = "Image/UI_bangpaiBOSS/UI_bangpaiBOSS_Reward.ExportJson";
    static constexpr const char* kSendKey = "GroupBossGetReward::sendMsg";
    static constexpr int kHeadInfoKind = 36;
    static constexpr int kRowTag = 1001;

    static GroupBossGetReward* create(getType type);
    void updateSelf(void* param) override;
    using engine::Layer::init;
    virtual bool init(getType type);
    void onEnter() override;
    // Runs once, on the frame after back was pressed.
    void update(float dt) override;

    // Below 100000 the number; above, the ten-thousands and their unit (64-bit throughout).
    static std::string formatDamage(int64_t damage);

    void switchRankTopPanel(getType type);
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tab);
    void onBtnGetItem(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int rewardId);
    void onBtnGetExchange(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int price, int offerId);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;

    getType getShownType() const { return mType; }
    engine::ext::TableView* getTableView() const { return mTable; }
    engine::ui::Button* getTab(int i) const { return mTabs[i]; }
    engine::ui::ImageView* getRedDot() const { return mDot; }

protected:
    GroupBossGetReward();
    ~GroupBossGetReward() override;

private:
    void initUI();
    void initRankTopUI();
    void setRedFrag();
    void setCellContent(engine::ext::TableViewCell* cell, ssize_t index);
    void setDamageRow(engine::ui::Widget* panel, ssize_t index);
    void setExchangeRow(engine::ui::Widget* panel, ssize_t index);
    void showReward(getType type);

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ScrollView* mTabScroll = nullptr;
    engine::ui::Button* mTabs[2] = {};
    engine::ui::ImageView* mImgTop = nullptr;
    engine::ui::ImageView* mImgBot = nullptr;
    engine::ui::Layout* mTablePanel = nullptr;
    engine::ui::Layout* mRowTemplate = nullptr;
    engine::ui::Widget* mRewardPanel = nullptr;
    engine::ui::Widget* mExchangePanel = nullptr;
    engine::ui::ImageView* mDot = nullptr;
    getType mType = GET_TYPE_EXCHANGE;
    engine::ext::TableView* mTable = nullptr;

    ScopedObservation<GroupBossModel> mObservation;
};
