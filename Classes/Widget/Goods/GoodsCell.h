#pragma once

#include "Widget/Goods/GoodsOffer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

struct tagUIShopexcItems {
    engine::ui::Layout* root = nullptr;
    engine::ui::Button* btnItem = nullptr;
    engine::ui::ImageView* imgItem = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::ImageView* imgScore = nullptr;
    engine::ui::Text* labScore = nullptr;
    engine::ui::ImageView* imgSellOut = nullptr;
};

// One entry in a shop page's grid; touching a buyable one opens its purchase pop-up.
class GoodsCell : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Image/UIShopexc2/UIShopitem.ExportJson";
    static constexpr int kPopupZOrder = 989;

    static GoodsCell* create(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page);
    virtual bool init(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page);
    using engine::ui::Layout::init;

    // Sold out shows the mark and takes no touch; buyable again does not hide the mark.
    void updateState(bool buyable);
    void updatePrice();

    const tagUIShopexcItems& ui() const { return mUi; }
    const GoodsOffer& getEntry() const { return mEntry; }

private:
    GoodsCell() = default;
    bool initUI();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    tagUIShopexcItems mUi;
    GoodsPage* mPage = nullptr;
    GoodsFamily mFamily;
    GoodsOffer mEntry;
};
