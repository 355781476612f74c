/*
 * Builds one grid cell from an offer and opens the purchase pop-up when it is tapped.
 * Initialisation loads the layout, swaps the marker image for a real item icon, sets the sold-out
 * state and then asks the page to check the price. The button's enabled flag carries the state
 * between these steps: updateState sets it and updatePrice reads it. The cell never buys anything;
 * it passes its offer, family and page on to the pop-up.
 */
#include "Widget/Goods/GoodsCell.h"

#include <string>
#include <utility>

#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/Goods/GoodsBuyPopup.h"
#include "Widget/LayoutFile.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

GoodsCell* GoodsCell::create(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page) {
    return engine::createInitialised(new GoodsCell(), std::move(entry), family, page);
}

bool GoodsCell::init(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page) {
    if (!engine::ui::Layout::init()) return false;
    mPage = page;
    mFamily = family;
    mEntry = std::move(entry);
    if (!initUI()) return false;
    // The state comes before the price, because updatePrice skips a cell whose button is disabled.
    // A kind-1 entry with purchasable false is normally disabled here and never checked; in a
    // family with refiningAlwaysBuyable the button stays as the layout has it.
    if (!(mFamily.refiningAlwaysBuyable && mEntry.shopKind == 1)) updateState(mEntry.purchasable);
    updatePrice();
    return true;
}

bool GoodsCell::initUI() {
    mUi.root = layoutfile::readPanel("goods cell", kLayoutFile);
    if (mUi.root == nullptr) return false;
    setContentSize(mUi.root->getContentSize());
    // A grid places a cell by the point its layout anchors the root at; the root fills the cell.
    setAnchorPoint(mUi.root->getAnchorPoint());
    // The root's anchor is changed only after the cell has copied it; at the lower left corner the
    // root covers the cell exactly.
    mUi.root->setAnchorPoint(engine::Vec2(0, 0));
    mUi.root->setPosition(engine::Vec2(0, 0));
    addChild(mUi.root);
    bindWidgets(mUi.root, {
                              {"Btn_Item", &mUi.btnItem, nullptr,
                               [this](engine::Ref* sender, WidgetTouch::TouchType type) { onBtnClick(sender, type); }},
                              {"Img_Item", &mUi.imgItem},
                              {"Lab_Name", &mUi.labName, useUiFont},
                              {"Img_Score", &mUi.imgScore},
                              {"Lab_Score", &mUi.labScore, useUiFont},
                              {"Img_SellOut", &mUi.imgSellOut},
                          });
    // The mark starts hidden whatever the layout says, since updateState only ever shows it.
    if (mUi.imgSellOut != nullptr) mUi.imgSellOut->setVisible(false);
    // The layout's item image only marks where the icon goes.
    if (mUi.imgItem != nullptr && mUi.imgItem->getParent() != nullptr) {
        if (UIToolHeader* icon = UIToolHeader::create(mEntry.id)) {
            icon->setPosition(mUi.imgItem->getPosition());
            icon->setScale(0.87f);
            icon->setNumEx(mEntry.amount, engine::Color3B(255, 255, 255));
            icon->showLightEff();
            // The icon joins the marker's own parent, because the position copied from the marker
            // is in that parent's coordinates.
            mUi.imgItem->getParent()->addChild(icon);
        }
        mUi.imgItem->removeFromParent();
        // Removal may have freed the image, so the pointer must not be kept.
        mUi.imgItem = nullptr;
    }
    setTextOutlined(mUi.labName, mEntry.name, engine::Color3B(121, 3, 3), 2);
    if (mUi.imgScore != nullptr) {
        if (!mEntry.costIcon.empty()) mUi.imgScore->loadTexture(mEntry.costIcon);
        if (mFamily.scalesBoxCostIcon && mEntry.shopKind == 3 && (mEntry.costType == 1 || mEntry.costType == 2))
            mUi.imgScore->setScale(1.2f);
    }
    if (mUi.labScore != nullptr) mUi.labScore->setString(std::to_string(mEntry.price));
    return true;
}

void GoodsCell::updateState(bool buyable) {
    if (!buyable && mUi.imgSellOut != nullptr) mUi.imgSellOut->setVisible(true);
    if (mUi.btnItem != nullptr) mUi.btnItem->setEnabled(buyable);
}

void GoodsCell::updatePrice() {
    // The first call comes from init, before goodsgrid::fill has named and added the cell, so
    // cellOf cannot find it yet during that check.
    if (mPage != nullptr && mUi.btnItem != nullptr && mUi.btnItem->isEnabled()) mPage->checkPrice(mEntry.index);
}

void GoodsCell::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        if (mFamily.touchSound != nullptr) SoundUtils::playSoundEffect(mFamily.touchSound);
        return;
    }
    // A moved or cancelled touch opens nothing; only a release on the cell does.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    GoodsBuyPopup* popup = GoodsBuyPopup::create(mEntry, mFamily, mPage);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (popup == nullptr || running == nullptr) return;
    // The pop-up goes on the running scene and not on the cell, so the scroll view neither clips
    // nor scrolls it.
    running->addChild(popup, kPopupZOrder);
    // Only the dialog picture grows from 0 to full size. Nothing has to follow the animation,
    // hence the empty callback.
    ActionCreator::runCommDlgAction(popup->getImagviewDi(), [] {});
}
