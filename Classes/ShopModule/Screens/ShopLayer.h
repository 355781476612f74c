/*
 * Declares the hub layer and the two structs of widget pointers it works on. initUi fills the
 * structs from the layout, and the other methods then reach the widgets through them. Tab touches
 * and store notices both lead to selectTab when the page changes, which sets the tabs and panels
 * together. The layer keeps its own record of the kind shown, while ShopModel holds the kind that
 * requests use.
 */
#pragma once

#include "ShopModule/Screens/DrawCost.h"
#include "ShopModule/ShopRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class LayerShopOne;
class ShopModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// These pointers refer to widgets in the tree under the layer's root and own nothing. A field is
// null until it is bound, so check it before use.
struct UI_Box {
    engine::ui::Layout* pnlBox = nullptr;
    engine::ui::Text* labTips = nullptr;
    engine::ui::Layout* pnlCenterBox = nullptr;
    engine::ui::Text* labFragment = nullptr;
    engine::ui::Text* labCount = nullptr;
    std::vector<engine::ui::Layout*> items;  // "Pnl_Item1" to "Pnl_Item4"
    engine::ui::Button* btnExchange = nullptr;
    engine::ui::ImageView* imgOnce = nullptr;
    UI_DrawCost once;
    engine::ui::ImageView* imgTips = nullptr;
    engine::ui::ImageView* imgFree = nullptr;
    engine::ui::ImageView* imgTenth = nullptr;
    UI_DrawCost tenth;
    engine::ui::ImageView* imgTips2 = nullptr;
    engine::ui::ImageView* imgDesign1 = nullptr;
    engine::ui::ImageView* imgDesign2 = nullptr;
};

struct UI_ShopLayer {
    engine::ui::Layout* root = nullptr;
    engine::ui::Button* btnBox = nullptr;
    engine::ui::Button* btnZahuo = nullptr;
    engine::ui::Button* btnRongyu = nullptr;
    engine::ui::Button* btnJifen = nullptr;
    engine::ui::Button* btnShengwang = nullptr;
    engine::ui::ImageView* imgDi = nullptr;
    engine::ui::Layout* pnlShop = nullptr;
    UI_Box box;
};

// The shop hub's one layer: the box panel with the draw pool and the two draw buttons,
// or the four goods tabs over the goods page of the chosen kind. It pushes the draw
// screen when a draw result comes in and none is open.
class ShopLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIShopexc2/UIMarket.ExportJson";
    static constexpr const char* kNextFrameKey = "ShopLayer::updateSelf";
    static constexpr const char* kDrawKey = "ShopLayer::CHOU";
    static constexpr int kTopZOrder = 99;
    static constexpr float kBoxLift = 50.0f;

    static ShopLayer* create(SHOP_TYPE kind, bool pushed);
    virtual bool init(SHOP_TYPE kind, bool pushed);
    using engine::Layer::init;
    void onEnter() override;
    void updateSelf(void* param) override;

    SHOP_TYPE getShownKind() const { return mShownKind; }
    const UI_ShopLayer& ui() const { return mUi; }
    LayerShopOne* getGoodsPage() const { return mGoodsPage; }

private:
    // Constructor and destructor are defined in the .cpp, where ShopModel is a complete type; here
    // it is only declared, and the ScopedObservation member is built on it.
    ShopLayer();
    ~ShopLayer() override;
    bool initUi();
    void bindDrawGroups();
    void addBoxAnimation();
    void bindButtons();
    void onBack(engine::ui::Widget::TouchEventType type);
    void updateNextFram(float dt);
    void setWhichShopClieck(SHOP_TYPE kind);
    void updateFirstShopUI();
    void updateBaoJiaFace();
    void onBtnClick(engine::ui::Widget::TouchEventType type, SHOP_TYPE kind);
    void onBtnClickByCuilian(engine::ui::Widget::TouchEventType type);
    void onBtnChouClick(engine::ui::Widget::TouchEventType type, CHOU_TYPE size);
    bool mayOpen(SHOP_TYPE kind) const;
    void selectTab(SHOP_TYPE kind);
    void openGoodsPage(SHOP_TYPE kind);
    void removeGoodsPage();
    void openRefiningPage(bool animated);
    void setTabsTouchable(bool touchable);
    engine::ui::Button* tabOf(SHOP_TYPE kind) const;
    void pushDrawScreen(int notice);

    UI_ShopLayer mUi;
    LayerShopOne* mGoodsPage = nullptr;
    SHOP_TYPE mRequestedKind = SHOP_TYPE_BOX;
    // The opening kind at first, then the last one a tab touch opened; a refused touch returns to
    // it.
    SHOP_TYPE mShownKind = SHOP_TYPE_BOX;
    // Set once in init; it decides the head bar and whether the goods tabs are offered.
    SHOP_TYPE mOpeningKind = SHOP_TYPE_BOX;

    // As the last member it is constructed last and destroyed first, before the mUi that
    // updateSelf reads. Keep it at the end.
    ScopedObservation<ShopModel> mObservation;
};
