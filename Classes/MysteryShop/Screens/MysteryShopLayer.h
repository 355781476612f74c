#pragma once

#include "ShopModule/ShopRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Widget/Goods/GoodsOffer.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <vector>

class CustomScrollBar;
class GoodsCell;
class MysteryShopModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

struct UI_Mystery {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* imgScrollView = nullptr;
    engine::ui::ScrollView* scrollContent = nullptr;
    CustomScrollBar* scrollBar = nullptr;
    engine::ui::Button* btnFresh = nullptr;
    engine::ui::Text* textFlush = nullptr;
    engine::ui::Text* labCountDesc = nullptr;
    engine::ui::Text* labCount = nullptr;
    engine::ui::Text* labTimeDesc = nullptr;
    engine::ui::Text* labTime = nullptr;
};

// The mystery shop's screen: its goods four to a row, the paid refresh with its price,
// the refreshes left today and the time left until the shop closes; it leaves for the
// main city when the shop closes under it.
class MysteryShopLayer : public engine::Layer, public Observer, public GoodsPage {
public:
    static constexpr const char* kLayoutFile = "Image/UI_SecretStore/UI_SecretStore_store.ExportJson";
    static constexpr float kRowHeight = 250.0f;
    static constexpr int kHeadInfoType = 37;
    static constexpr int kHeadInfoZOrder = 99;

    static MysteryShopLayer* create(SHOP_TYPE kind);
    virtual bool init(SHOP_TYPE kind);
    using engine::Layer::init;
    void updateSelf(void* param) override;

    void onItemClicked(int index) override;
    // The mystery shop shows no affordability on its cells.
    void checkPrice(int) override {}

    SHOP_TYPE getKind() const { return mKind; }
    const UI_Mystery& ui() const { return mUi; }
    const std::vector<GoodsCell*>& getCells() const { return mCells; }

private:
    MysteryShopLayer();
    ~MysteryShopLayer() override;
    bool initUI();
    void onBack(engine::ui::Widget::TouchEventType type);
    void onBtnClickRefresh(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void onPublicInfo(const int* info);
    void refreshAllItemOther();
    void refreshSingleItem(const tagShopItemParam& entry);
    void updateNextFram(float dt);
    void updateNextFramRemove(float dt);

    UI_Mystery mUi;
    std::vector<GoodsCell*> mCells;
    SHOP_TYPE mKind = SHOP_TYPE_MYSTERY;

    ScopedObservation<MysteryShopModel> mObservation;
};
