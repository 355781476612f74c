/*
 * Builds the screen from its layout file, asks the controller for the shop's data, and redraws
 * itself from what the model reports. Touches go to MysteryShopController, whose return codes
 * choose a tip or dialog here; news comes back through updateSelf, which picks the redraw by the
 * notice's id. A new list rebuilds the whole grid, while a sold entry changes one cell, found by
 * its name. mUi and mCells are bare pointers into the widget tree, so whatever removes widgets
 * must also drop the pointers to them.
 */
#include "MysteryShop/Screens/MysteryShopLayer.h"

#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Navigation/Routes.h"
#include "ShopModule/ShopGoodsOffer.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Scheduler keys. Each is shared by a scheduleOnce and by the unschedule in its callback, and the
// two must differ so that neither timer cancels the other.
constexpr const char* kFirstRequestKey = "MysteryShopLayer::updateNextFram";
constexpr const char* kLeaveKey = "MysteryShopLayer::updateNextFramRemove";
// Ids of common texts, for showTip.
constexpr int kNoRefreshLeft = 20191;
constexpr int kBought = 20194;
constexpr int kRefreshed = 20248;

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

void strokeRed(engine::ui::Text* label) { setTextAddStroke(label, engine::Color3B(121, 3, 3), 2); }

// The node goes over the running scene, not into this layer. Without a node or a running scene
// nothing is shown.
void addToRunningScene(engine::Node* node) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && running != nullptr) running->addChild(node);
}

}  // namespace

MysteryShopLayer* MysteryShopLayer::create(SHOP_TYPE kind) {
    return engine::createInitialised(new MysteryShopLayer(), kind);
}

// The observation is the last member declared, so it is built after mUi and mCells and destroyed
// before them.
MysteryShopLayer::MysteryShopLayer() : mObservation(this) {}

MysteryShopLayer::~MysteryShopLayer() = default;

bool MysteryShopLayer::init(SHOP_TYPE kind) {
    if (!engine::Layer::init()) return false;
    mKind = kind;
    // The model learns the kind before the widgets are built and before the first request is
    // scheduled.
    MysteryShopModel::getInstance()->setShopType(kind);
    return initUI();
}

bool MysteryShopLayer::initUI() {
    mUi.root = ScreenFrame("mystery shop", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(kHeadInfoType, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headOrder(kHeadInfoZOrder)
                   .addTo(this);
    if (mUi.root == nullptr) return false;
    // Labels filled by later notices start empty, so the layout's own text is not taken for real
    // figures.
    const auto emptied = [](engine::ui::Text* label) {
        useUiFont(label);
        label->setString("");
    };
    const auto outlined = [](engine::ui::Text* label) {
        useUiFont(label);
        strokeRed(label);
    };
    // This holds a reference to the local above it, so it may be called only while initUI is still
    // running.
    const auto emptiedOutlined = [&](engine::ui::Text* label) {
        emptied(label);
        strokeRed(label);
    };
    bindWidgets(mUi.root, {
                              {"Image_ScrollView", &mUi.imgScrollView},
                              {"Button_fresh", &mUi.btnFresh, nullptr,
                               [this](engine::Ref* sender, TouchType type) { onBtnClickRefresh(sender, type); }},
                              {"Lab_Count", &mUi.labCount, emptiedOutlined},
                              {"Lab_Count_Desc", &mUi.labCountDesc, outlined},
                              {"Lab_Time", &mUi.labTime, emptied},
                              {"Lab_Time_Desc", &mUi.labTimeDesc, useUiFont},
                              {"ScrollView_Content", &mUi.scrollContent},
                          });
    // The price label is looked up inside the button. Without the button it stays null, and
    // onPublicInfo then skips it.
    if (mUi.btnFresh != nullptr) bindWidgets(mUi.btnFresh, {{"text_Flush", &mUi.textFlush, emptied}});
    if (mUi.scrollContent != nullptr) {
        mUi.scrollContent->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        if (mUi.imgScrollView != nullptr) {
            mUi.scrollBar = CustomScrollBar::create();
            mUi.scrollBar->setVisible(false);
            mUi.scrollBar->setPosition(engine::Vec2(5, 5));
            mUi.imgScrollView->addChild(mUi.scrollBar);
            mUi.scrollBar->initScrollBar(mUi.scrollContent->getContentSize().height + 10);
        }
    }
    // The first request is left to the scheduler, so it goes out after init has returned and not
    // from inside it.
    scheduleOnce([this](float dt) { updateNextFram(dt); }, 0.0f, kFirstRequestKey);
    return true;
}

void MysteryShopLayer::updateNextFram(float) {
    unschedule(kFirstRequestKey);
    MysteryShopController::getInstance()->handleShopInfo(SHOP_TYPE_MYSTERY);
}

void MysteryShopLayer::updateNextFramRemove(float) {
    unschedule(kLeaveKey);
    routes::mainCity.replace();
}

// The press makes the sound and only the release acts, so a touch that never reaches ENDED leaves
// the player here.
void MysteryShopLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The stack is unwound to its root before the replace, so the main city takes the root's place
    // instead of covering older scenes.
    engine::Director::getInstance()->popToRootScene();
    routes::mainCity.replace();
}

void MysteryShopLayer::onBtnClickRefresh(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != TouchType::ENDED) return;
    // The controller decides whether the refresh may go out. A refusal is answered here at once,
    // while a request that was sent changes nothing until its notices arrive in updateSelf.
    switch (MysteryShopController::getInstance()->handleRefresh()) {
        case -1: showTip(kNoRefreshLeft); break;
        case -2: addToRunningScene(CustomGoldTips::create()); break;
        default: break;  // sent: the reply redraws the grid
    }
}

void MysteryShopLayer::onItemClicked(int index) {
    if (index < 0) return;
    SoundUtils::playSoundEffect("dianji");
    // The store checks the index again: the list may have changed since the pop-up opened.
    switch (MysteryShopController::getInstance()->handleBuy(index)) {
        case -5: addToRunningScene(CustomGoldTips::create()); break;
        case -6: addToRunningScene(LayerCommonBuy::create(COMMON_BUY_COIN)); break;
        default: break;  // sent, or no such entry any more
    }
}

// The id tells what type data points to, so each cast must match what the sender of that id
// passes. Notices that need data are ignored when it is null.
void MysteryShopLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case SHOP_EVENT_PUBLIC_INFO:
            if (notice->data != nullptr) onPublicInfo(static_cast<const int*>(notice->data));
            break;
        case SHOP_EVENT_ALL_ITEMS: refreshAllItemOther(); break;
        case SHOP_EVENT_ITEM_SOLD:
            if (notice->data != nullptr) refreshSingleItem(*static_cast<const tagShopItemParam*>(notice->data));
            break;
        case SHOP_EVENT_TICK:
            if (mUi.labTime != nullptr)
                mUi.labTime->setString(formatTime(MysteryShopModel::getInstance()->getDaoTime(), ':'));
            break;
        case MysteryShopModel::kClosed:
            // Leaving is scheduled because this call is running on the very layer that the scene
            // change takes away.
            scheduleOnce([this](float dt) { updateNextFramRemove(dt); }, 0.0f, kLeaveKey);
            break;
        default: break;
    }
}

// info must point to at least two ints: the refreshes left, then the refresh price.
void MysteryShopLayer::onPublicInfo(const int* info) {
    if (mUi.labCount != nullptr) {
        mUi.labCount->setString(std::to_string(info[0]));
        strokeRed(mUi.labCount);
    }
    if (mUi.textFlush != nullptr) mUi.textFlush->setString(std::to_string(info[1]));
    for (GoodsCell* cell : mCells) cell->updatePrice();
    MysteryShopModel* store = MysteryShopModel::getInstance();
    // The model's success flags outlive the request that set them. Clearing them here shows each
    // tip once, not again with the next public info.
    if (store->getShopSuccessful()) {
        showTip(kBought);
        store->setShopSuccessful(false);
    }
    if (store->getFreshSuccessful()) showTip(kRefreshed);
    store->setFreshSuccessful(false);
}

void MysteryShopLayer::refreshAllItemOther() {
    const std::vector<tagShopItemParam>& list = MysteryShopModel::getInstance()->getm_vcAllItems();
    // An empty list leaves the cells already drawn in place.
    if (list.empty() || mUi.scrollContent == nullptr) return;
    // The pointers are dropped before the children they point to are removed, so mCells never
    // holds a cell that is gone.
    mCells.clear();
    mUi.scrollContent->removeAllChildren();
    // Rounds up to full rows of four, with at least two: 9 goods give (9 + 3) / 4 = 3 rows, 750
    // high; 3 goods still give 2 rows, 500 high.
    const int rows = std::max(2, static_cast<int>((list.size() + 3) / 4));
    const float height = static_cast<float>(rows) * kRowHeight;
    const float width = mUi.scrollContent->getContentSize().width;
    mUi.scrollContent->setInnerContainerSize(engine::Size(width, height));
    for (size_t i = 0; i < list.size(); ++i) {
        GoodsCell* cell = GoodsCell::create(hubGoodsOffer(list[i]), kHubGoodsFamily, this);
        // A skipped cell leaves a gap in the grid. Names keep counting by list position, so mCells
        // may be shorter than the list and its indexes must not be used as entry indexes.
        if (cell == nullptr) continue;
        // Cells are placed by their centres, rows running down from the top. With 3 rows, entry 5
        // is in column 1, row 1: x is 3/8 of the width and y is 750 - 125 - 250 = 375.
        cell->setPosition(engine::Vec2(width / 4 * static_cast<float>(i % 4) + width / 8,
                                       height - kRowHeight / 2 - kRowHeight * static_cast<float>(i / 4)));
        cell->setName("item_" + std::to_string(i));
        mUi.scrollContent->addChild(cell);
        mCells.push_back(cell);
    }
    if (mUi.scrollBar == nullptr) return;
    // The bar appears from the third row on, that is from 9 goods.
    mUi.scrollBar->setVisible(rows >= 3);
    if (rows < 3) return;
    // The bar's length is the share of the grid in view: a view 500 high over 750 gives about
    // 0.67.
    mUi.scrollBar->setScrollBarLengthPercent(mUi.scrollContent->getContentSize().height / height);
    mUi.scrollBar->setScrollBarPercentY(0);
}

// The entry's index must be its position in the list that was last drawn, since the cell names are
// built from it.
void MysteryShopLayer::refreshSingleItem(const tagShopItemParam& entry) {
    auto* cell = dynamic_cast<GoodsCell*>(mUi.scrollContent != nullptr
                                              ? mUi.scrollContent->getChildByName("item_" + std::to_string(entry.index))
                                              : nullptr);
    // A list replaced under the screen may no longer have the entry's cell.
    if (cell == nullptr) {
        engine::log("mystery shop: no cell for entry %d", entry.index);
        return;
    }
    cell->updateState(entry.purchasable);
}

void MysteryShopLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != mUi.scrollContent || type != engine::ui::ScrollView::EventType::SCROLLING || mUi.scrollBar == nullptr)
        return;
    // The height out of view. With 750 inside a view of 500 it is 250, and the inner container's y
    // runs from -250 at the top to 0 at the bottom.
    const float hidden = mUi.scrollContent->getInnerContainerSize().height - mUi.scrollContent->getContentSize().height;
    // A grid that fits has nothing to scroll and no bar to move.
    if (hidden <= 0) return;
    const float y = mUi.scrollContent->getInnerContainerPosition().y;
    // Turns that y into 0 at the top and 100 at the bottom: with 250 hidden, y = -100 gives (1 -
    // 0.4) * 100 = 60.
    mUi.scrollBar->setScrollBarPercentY((1 - (-y) / hidden) * 100);
}
