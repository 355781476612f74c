#pragma once

#include "ShopModule/ShopRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Widget/Goods/GoodsOffer.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class CustomScrollBar;
class GoodsCell;
class ShopModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// The refining page's own layout.
struct tagUIShop {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* imgBg = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::ImageView* imgTitle = nullptr;
    engine::ui::ImageView* imgScore = nullptr;
    engine::ui::Text* labScore = nullptr;
    engine::ui::ImageView* imgContentBg = nullptr;
    engine::ui::ScrollView* scrollContent = nullptr;
    CustomScrollBar* scrollBar = nullptr;
};

// The hub's goods panel as a goods page drives it.
struct UI_Son {
    engine::ui::Widget* panel = nullptr;
    engine::ui::ImageView* imgScore = nullptr;
    engine::ui::Text* labScore = nullptr;
    engine::ui::ImageView* imgDi3 = nullptr;
    engine::ui::ImageView* imgDi2 = nullptr;
    engine::ui::ScrollView* scrollContent = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    engine::ui::Button* btnRefresh = nullptr;
    engine::ui::Text* labCountDesc = nullptr;
    engine::ui::Text* labCount = nullptr;
    engine::ui::Text* labTimeDesc = nullptr;
    engine::ui::Text* labTime = nullptr;
    engine::ui::Text* labCost = nullptr;
};

// The page of one hub kind: a grid of goods four to a row, the kind's currency, the
// refresh with its price and the refreshes left, and the countdown. The refining kind
// (1) is a full-screen layer of its own; the others drive the hub's goods panel, which
// the hub hands over through the store.
class LayerShopOne : public Observer, public engine::Layer, public GoodsPage {
public:
    static constexpr const char* kRefiningLayoutFile = "Image/UIShopexc2/UIShopexc.ExportJson";
    enum Shopexc_Widget { SHOPONE_CLOSE = 0, SHOPONE_REFRESH = 2 };

    static LayerShopOne* create(SHOP_TYPE kind);
    virtual bool init(SHOP_TYPE kind);
    using engine::Layer::init;
    void updateSelf(void* param) override;
    void update(float dt) override;

    void onItemClicked(int index) override;
    void checkPrice(int index) override;
    static std::string checkScoreImg(SHOP_TYPE kind);

    SHOP_TYPE getKind() const { return mKind; }
    engine::ui::ImageView* getImageViewBg() const { return mRefining.imgBg; }
    const tagUIShop& refiningUi() const { return mRefining; }
    const UI_Son& panelUi() const { return mPanel; }
    const std::vector<GoodsCell*>& getCells() const { return mKind == SHOP_TYPE_CUILIAN ? mRefiningCells : mCells; }

private:
    LayerShopOne();
    ~LayerShopOne() override;
    bool initUICuiLian();
    void initUINoCuilian();
    std::string getStrTypeName(int variant) const;
    void refreshAllItem();
    void refreshAllItemOther();
    void refreshSingleItem(const tagShopItemParam* entry);
    void updateRefreshCount(int left);
    void checkRefreshBtn();
    void onPublicInfo(const int* info);
    void onRefiningMoney();
    void showPurchaseTip();
    void onBtnClick(engine::ui::Widget::TouchEventType type, Shopexc_Widget value);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    SHOP_TYPE mKind = SHOP_TYPE_BOX;
    tagUIShop mRefining;
    UI_Son mPanel;
    std::vector<GoodsCell*> mCells;
    std::vector<GoodsCell*> mRefiningCells;

    ScopedObservation<ShopModel> mObservation;
};
