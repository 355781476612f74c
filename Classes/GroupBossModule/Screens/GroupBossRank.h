/*
 * Declares a layer that feeds and handles its own table: it is the table's data source and
 * delegate, and also an observer, so it gets the table's callbacks and the model's notifications
 * on the same object. The shown ranking type is the state that the tabs, the heading, the rows and
 * the panels share. Rows are not stored here; the table asks for them through the data source
 * methods.
 */
#pragma once

#include "GroupBossModule/GroupBossTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

class GroupBossModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The guild boss rankings: guilds, all players, or the players of the own guild, one tab
// each, a table of the chosen ranking and the own place under it. Each tab asks the
// server again; each reply redraws.
class GroupBossRank : public engine::Layer,
                      public Observer,
                      public engine::ext::TableViewDelegate,
                      public engine::ext::TableViewDataSource {
public:
    static constexpr const char* kLayoutFile = "Image/UI_bangpaiBOSS/UI_bangpaiBOSS_Ranking.ExportJson";
    static constexpr const char* kSendKey = "GroupBossRank::sendMsg";
    static constexpr int kHeadInfoKind = 35;
    static constexpr int kRowTag = 1001;

    static GroupBossRank* create(rankType type);
    void onEnter() override;
    // Runs once, on the frame after back was pressed.
    void update(float dt) override;
    // The argument arrives untyped, so the sender and this method must agree on what it points to.
    void updateSelf(void* param) override;
    using engine::Layer::init;
    // Declaring this overload would hide the base init without the using line above it.
    virtual bool init(rankType type);

    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;

    void switchRankTopPanel(rankType type);
    // The parameters match groupboss::TabTouch, whose tab numbers start at 1, while mTabs is
    // indexed from 0: tab 3 is mTabs[2].
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tab);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    rankType getShownType() const { return mType; }
    engine::ext::TableView* getTableView() const { return mTable; }
    // The index is not checked, so it must be 0, 1 or 2; an entry is null until a button has been
    // assigned.
    engine::ui::Button* getTab(int i) const { return mTabs[i]; }
    engine::ui::Layout* getGroupPanel() const { return mGroupPanel; }
    engine::ui::Layout* getPersonalPanel() const { return mPersonalPanel; }

protected:
    GroupBossRank();
    ~GroupBossRank() override;

private:
    void initUI();
    void initRankTopUI();
    void setCommonUI();
    void setCellContent(engine::ext::TableViewCell* cell, ssize_t index);
    void updateUI();

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ScrollView* mTabScroll = nullptr;
    engine::ui::Button* mTabs[3] = {};
    engine::ui::ImageView* mImgRank = nullptr;
    engine::ui::ImageView* mImgName = nullptr;
    engine::ui::ImageView* mImgGang = nullptr;
    engine::ui::ImageView* mImgValue = nullptr;
    engine::ui::ImageView* mImgTop = nullptr;
    engine::ui::ImageView* mImgBot = nullptr;
    engine::ui::Layout* mGroupPanel = nullptr;
    engine::ui::Text* mGroupPlace = nullptr;
    engine::ui::Text* mGroupKilled = nullptr;
    engine::ui::Text* mGroupDamage = nullptr;
    engine::ui::Layout* mPersonalPanel = nullptr;
    engine::ui::ImageView* mImgMyRank = nullptr;
    engine::ui::Text* mPersonalPlace = nullptr;
    engine::ui::Text* mPersonalDamage = nullptr;
    engine::ui::Layout* mTablePanel = nullptr;
    engine::ui::Layout* mRowTemplate = nullptr;
    rankType mType = RANK_GROUP;
    // The table calls back into this object, so it must be detached before this object's
    // destructor ends.
    engine::ext::TableView* mTable = nullptr;

    // Declared last, so it is destroyed before the other members.
    ScopedObservation<GroupBossModel> mObservation;
};
