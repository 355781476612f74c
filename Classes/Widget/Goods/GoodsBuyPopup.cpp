/*
 * Shows one shop offer in a modal layer and reports the player's decision to the page that owns
 * the grid. Creation stores the offer and binds the layout's widgets; the texts and pictures are
 * filled in later, each time the layer enters the scene. Both buttons lead to onBtnClick, which
 * closes the pop-up and, for Buy, first gives the page the offer's index.
 */
#include "Widget/Goods/GoodsBuyPopup.h"

#include <string>
#include <utility>

#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/LayoutFile.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

GoodsBuyPopup* GoodsBuyPopup::create(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page) {
    return engine::createInitialised(new GoodsBuyPopup(), std::move(entry), family, page);
}

bool GoodsBuyPopup::init(GoodsOffer entry, const GoodsFamily& family, GoodsPage* page) {
    if (!ModalLayer::init()) return false;
    mEntry = std::move(entry);
    mFamily = family;
    mPage = page;
    return initUi();
}

bool GoodsBuyPopup::initUi() {
    mRoot = layoutfile::readPanel("purchase pop-up", kLayoutFile);
    // Without its layout the pop-up fails to initialise, so no empty modal layer is shown.
    if (mRoot == nullptr) return false;
    bindWidgets(mRoot, {
                           {"Btn_Buy", &mBuy, nullptr, [this] { onBtnClick(ONEITEM_CB_BUY); }},
                           {"Btn_Close", &mClose, nullptr, [this] { onBtnClick(ONEITEM_CB_CLOSE); }},
                           {"Img_di1", &mDialog},
                           {"Img_CosIcon", &mCostIcon},
                           {"Lab_Cost", &mCost, useUiFont},
                           {"Lab_Count", &mCount, useUiFont},
                           {"Lab_ItemName", &mName, useUiFont},
                           {"Lab_Tips", &mTips, useUiFont},
                           {"Pnl_Item", &mItemPanel},
                       });
    layoutfile::fitToScreen(mRoot);
    addChild(mRoot);
    return true;
}

// Filling in here and not in init reads the owned count afresh at every entry.
void GoodsBuyPopup::onEnter() {
    ModalLayer::onEnter();
    updataInfo();
}

void GoodsBuyPopup::updataInfo() {
    if (mItemPanel != nullptr) {
        // Entering again must not stack a second icon.
        mItemPanel->removeAllChildren();
        if (UIToolHeader* icon = UIToolHeader::create(mEntry.id)) {
            icon->setAnchorPoint(engine::Vec2(0, 0));
            icon->setScale(0.87f);
            icon->setNumEx(mEntry.amount, engine::Color3B(255, 255, 255));
            mItemPanel->addChild(icon);
        }
    }
    if (mTips != nullptr) {
        RowData* row =
            rowOrLog(DataManager::getInstance()->searchToolById(mEntry.id), "GoodsBuyPopup", DATA_TOOL, mEntry.id);
        // An item without a table row clears the text, so whatever the layout had there does not
        // stay.
        mTips->setString(row != nullptr ? row->getStringData("itemInfo") : std::string());
    }
    setTextOutlined(mName, mEntry.name, engine::Color3B(121, 3, 3), 2);
    if (mCostIcon != nullptr) {
        // All three conditions must hold: the family asks for it, the entry is of kind 3 and its
        // cost type is 1 or 2. Otherwise the icon keeps the layout's scale.
        if (mFamily.scalesBoxCostIcon && mEntry.shopKind == 3 && (mEntry.costType == 1 || mEntry.costType == 2))
            mCostIcon->setScale(1.2f);
        if (!mEntry.costIcon.empty()) mCostIcon->loadTexture(mEntry.costIcon);
    }
    if (mCost != nullptr) mCost->setString(std::to_string(mEntry.price));
    // This is the number ToolModel gives for the item id, not the amount on offer, which the icon
    // shows.
    if (mCount != nullptr)
        mCount->setString(std::to_string(ToolModel::getInstance()->searchNumByTemplateId(mEntry.id)));
}

void GoodsBuyPopup::onBtnClick(ONEITEM_CB value) {
    switch (value) {
        case ONEITEM_CB_BUY:
            // With no page to tell, Buy does nothing and the pop-up stays open; Close still works.
            if (mPage == nullptr) return;
            // The page is told before dispose, while mEntry is sure to exist.
            mPage->onItemClicked(mEntry.index);
            dispose();
            return;
        case ONEITEM_CB_CLOSE: dispose(); return;
    }
}
