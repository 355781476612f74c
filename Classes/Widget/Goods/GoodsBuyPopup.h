/*
 * Declares a modal layer that keeps its own copies of the offer and the family settings, so it
 * does not depend on the cell that opened it. The page is the one outside object it points at, and
 * it is used only when Buy is pressed.
 */
#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "Widget/Goods/GoodsOffer.h"

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Tells onBtnClick which of the two buttons was pressed.
enum ONEITEM_CB { ONEITEM_CB_CLOSE = 0, ONEITEM_CB_BUY = 1 };

// The purchase pop-up of one shop entry: Buy hands the entry's index to its page and
// closes, whatever the page then decides; it buys nothing by itself.
class GoodsBuyPopup : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIShopexc2/UIBuyConfirm.ExportJson";

    static GoodsBuyPopup* create(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page);
    // This overload would hide the inherited init, which the using declaration keeps visible.
    virtual bool init(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page);
    using ModalLayer::init;

    void onEnter() override;

    engine::ui::Layout* getSon() const { return mRoot; }
    // The part that GoodsCell scales up when it opens the pop-up; the rest of the layer stays
    // still.
    engine::ui::ImageView* getImagviewDi() const { return mDialog; }
    engine::ui::ImageView* getCostIcon() const { return mCostIcon; }
    engine::ui::Text* getCountLabel() const { return mCount; }
    engine::ui::Button* getBuyButton() const { return mBuy; }
    engine::ui::Button* getCloseButton() const { return mClose; }

private:
    GoodsBuyPopup() = default;
    bool initUi();
    void updataInfo();
    void onBtnClick(ONEITEM_CB value);

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::Layout* mItemPanel = nullptr;
    engine::ui::ImageView* mDialog = nullptr;
    engine::ui::Button* mClose = nullptr;
    engine::ui::Button* mBuy = nullptr;
    engine::ui::Text* mName = nullptr;
    engine::ui::Text* mCount = nullptr;
    engine::ui::Text* mTips = nullptr;
    engine::ui::Text* mCost = nullptr;
    engine::ui::ImageView* mCostIcon = nullptr;
    GoodsOffer mEntry;
    GoodsFamily mFamily;
    // Not owned: the page has to outlive the pop-up or Buy would call through a dangling pointer.
    GoodsPage* mPage = nullptr;
};
