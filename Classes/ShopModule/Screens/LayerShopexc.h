/*
 * Declares the exchange shop layer and the set of widgets it drives. The layer is a node of the
 * scene, an observer whose updateSelf receives the store's notices, and the GoodsPage that its
 * grid cells are given. Instances come from create alone, since the constructor and destructor are
 * private; the public accessors give read access to the bound widgets and the current cells.
 */
#pragma once

#include "Shopexc/ShopexcRecords.h"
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
class ShopexcModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Non-owning pointers, filled by LayerShopexc::initUI. Except for root, any of them can stay null
// after a successful init.
struct tagUIShopexc {
    engine::ui::Layout* root = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::ImageView* imgTitle = nullptr;
    engine::ui::ImageView* imgScore = nullptr;
    engine::ui::Text* labScore = nullptr;
    engine::ui::ImageView* imgTicketBox = nullptr;
    engine::ui::Text* labAmount = nullptr;
    engine::ui::ImageView* imgContentBg = nullptr;
    engine::ui::ScrollView* scrollContent = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    engine::ui::Button* btnRefresh = nullptr;
    engine::ui::Text* labCost = nullptr;
    engine::ui::Text* labTimeDesc = nullptr;
    engine::ui::Text* labTime = nullptr;
    engine::ui::Text* labCountDesc = nullptr;
    engine::ui::Text* labCount = nullptr;
};

// The screen of one exchange shop, laid over the screen that opens it: the balance, a
// grid of goods four to a row, the paid refresh and the countdown to the free one. It
// stays hidden until the store's first public information.
class LayerShopexc : public engine::Layer, public Observer, public GoodsPage {
public:
    static constexpr const char* kLayoutFile = "Image/UIShopexc/UIShopexc.ExportJson";
    static constexpr int kFirstRefineryShop = 7;
    static constexpr int kSecondRefineryShop = 8;
    enum Shopexc_Widget { SHOPEXC_CLOSE = 0, SHOPEXC_REFRESH = 2 };

    // Null for a kind that has no exchange shop.
    static LayerShopexc* create(int kind);
    // This overload would hide the base class's init without the using declaration that follows.
    virtual bool init(ShopType kind);
    using engine::Layer::init;
    void updateSelf(void* param) override;
    void update(float dt) override;

    void onItemClicked(int index) override;
    void checkPrice(int index) override;
    static std::string checkScoreImg(ShopType kind);

    int getKind() const { return mKind; }
    const tagUIShopexc& ui() const { return mUi; }
    // The reference stays valid, but its contents are replaced with each kItemList notice, so
    // don't keep the cell pointers.
    const std::vector<GoodsCell*>& getCells() const { return mCells; }
    engine::ui::ImageView* getImageViewBg() const;

private:
    LayerShopexc();
    ~LayerShopexc() override;
    bool initUI();
    std::string checkTitleImg() const;
    void checkRefreshBtn();
    // 1 asks for the shop's own currency, 0 for the one a refresh costs; only the refining kinds
    // tell them apart.
    std::string getStrTypeName(int ofShopCurrency) const;
    void onBtnClick(engine::ui::Widget::TouchEventType type, Shopexc_Widget id);
    void onRefresh();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void onPublicInfo(const int* info);
    void refreshAllItem(const std::vector<tagShopexcItemParam>& list);
    void refreshSingleItem(const tagShopexcItemParam& entry);
    void updateRefreshCount(int left);
    void showTickets();
    void playEnterAnimation();

    ShopType mKind = SHOP_EXC_PVP;
    tagUIShopexc mUi;
    // Cells of the latest goods list, not deleted by this class; empty until the first list
    // arrives.
    std::vector<GoodsCell*> mCells;
    // Cleared by the first kInfo notice, so the enter animation plays once.
    bool mFirstShow = true;

    // Declared last, so it is constructed after the members that updateSelf uses and destroyed
    // before them.
    ScopedObservation<ShopexcModel> mObservation;
};
