#pragma once

#include "ArenaModule/RankTopController.h"
#include "ArenaModule/RankTopInfo.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

class RankTopModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

struct tagUI_RankTop {
    engine::ui::Layout* root = nullptr;
    engine::ui::ScrollView* tabs = nullptr;
    engine::ui::Button* tab[4] = {};
    engine::ui::ImageView* imgTop = nullptr;
    engine::ui::ImageView* imgBot = nullptr;
    engine::ui::ImageView* imgUpdateTips = nullptr;
    engine::ui::ImageView* imgName = nullptr;
    engine::ui::ImageView* imgGang = nullptr;
    engine::ui::ImageView* imgValue = nullptr;
    engine::ui::ImageView* imgMyRank = nullptr;
    engine::ui::ImageView* imgMyValue = nullptr;
    engine::ui::Text* labMyRank = nullptr;
    engine::ui::Text* labMyValue = nullptr;
    engine::ui::Layout* tablePanel = nullptr;
    engine::ui::Layout* rowTemplate = nullptr;
};

// The leaderboards: four tabs, a table of the shown kind's rows and the player's own
// place. It asks for the four lists as it enters and follows the model's kind until the
// player picks a tab. It holds its own controller, so replies are taken while it lives.
class RankTopLayer : public engine::Layer,
                     public Observer,
                     public engine::ext::TableViewDataSource,
                     public engine::ext::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "Image/UINewRank/UINewRank.ExportJson";
    static constexpr int kRowTag = 1001;

    static RankTopLayer* create(bool pushed);
    using engine::Layer::init;
    virtual bool init(bool pushed);
    ~RankTopLayer() override;

    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int kind);
    void onBtnBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void switchRankTopPanel(rankTopType kind);

    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;

    const tagUI_RankTop& ui() const { return mUi; }
    engine::ext::TableView* tableView() const { return mTable; }
    int shownKind() const { return mShownKind; }

private:
    RankTopLayer();

    void initUI();
    void initRankTopUI();
    void setCommonUI();
    void setCellContent(engine::ext::TableViewCell* cell, long index);
    void sendMsg();

    bool mIsPushed = false;
    tagUI_RankTop mUi;
    RankTopController mController;
    int mShownKind = 0;
    // Once the player picks a tab, later replies no longer switch the table.
    bool mTabChosen = false;
    engine::ext::TableView* mTable = nullptr;

    ScopedObservation<RankTopModel> mObservation;
};
