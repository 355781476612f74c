/*
 * Runs one shop page in one of two forms, chosen by the kind given to init. The refining shop
 * loads a screen of its own; the other kinds take over a goods panel kept in ShopModel. init binds
 * the widgets and asks ShopController for the goods, and notices reaching updateSelf then fill
 * cells, labels and tips from the store. A purchase goes from onItemClicked to the controller,
 * whose negative results become tips or dialogs. The store's current shop type, not mKind, decides
 * which notices are acted on.
 */
#include "ShopModule/Screens/LayerShopOne.h"

#include "CommonBuy/CommonBuyTypes.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopCurrencyIcon.h"
#include "ShopModule/ShopGoodsOffer.h"
#include "ShopModule/ShopModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "Widget/Goods/GoodsGrid.h"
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

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

void strokeRed(engine::ui::Text* label) {
    if (label != nullptr) setTextAddStroke(label, engine::Color3B(121, 3, 3), 2);
}

void clear(engine::ui::Text* label) {
    if (label != nullptr) label->setString("");
}

// Takes the result of a create call as it comes: with a null node or no running scene nothing is
// added.
void addToRunningScene(engine::Node* node) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && running != nullptr) running->addChild(node);
}

// Gives one offer per entry in the list's order; the offers form a list separate from the store's.
std::vector<GoodsOffer> offersOf(const std::vector<tagShopItemParam>& list) {
    std::vector<GoodsOffer> offers;
    for (const tagShopItemParam& entry : list) offers.push_back(hubGoodsOffer(entry));
    return offers;
}

}  // namespace

LayerShopOne* LayerShopOne::create(SHOP_TYPE kind) { return engine::createInitialised(new LayerShopOne(), kind); }

LayerShopOne::LayerShopOne() : mObservation(this) {}

LayerShopOne::~LayerShopOne() = default;

bool LayerShopOne::init(SHOP_TYPE kind) {
    if (!engine::Layer::init()) return false;
    mKind = kind;
    mCells.clear();
    mRefiningCells.clear();
    // The type is set before any request goes out, because updateSelf compares the store's type
    // when an answer arrives.
    ShopModel::getInstance()->setShopType(kind);
    if (kind == SHOP_TYPE_CUILIAN) {
        if (!initUICuiLian()) return false;
        ShopController::getInstance()->uadataCuiLianShopInfo();
    } else {
        // A missing goods panel is only logged and the shop's data is still requested, whereas a
        // refining page without its layout fails init before any request.
        initUINoCuilian();
        ShopController::getInstance()->handleShopInfo(kind);
    }
    return true;
}

bool LayerShopOne::initUICuiLian() {
    mRefining.root = ScreenFrame("refining shop", kRefiningLayoutFile).addTo(this);
    if (mRefining.root == nullptr) return false;
    bindWidgets(mRefining.root, {
                                    {"Img_Bg", &mRefining.imgBg},
                                    {"Img_Title", &mRefining.imgTitle},
                                    {"Btn_Close", &mRefining.btnClose, nullptr,
                                     [this](engine::Ref*, TouchType type) { onBtnClick(type, SHOPONE_CLOSE); }},
                                    {"Img_Score", &mRefining.imgScore},
                                    {"Lab_Score", &mRefining.labScore, useUiFont},
                                    {"Img_Content_Bg", &mRefining.imgContentBg},
                                    {"ScrollView_Content", &mRefining.scrollContent},
                                });
    clear(mRefining.labScore);
    if (mRefining.scrollContent != nullptr) {
        // Refining and ordinary pages use the same handler, which tells them apart by the sender.
        mRefining.scrollContent->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        if (mRefining.imgContentBg != nullptr) {
            mRefining.scrollBar = CustomScrollBar::create();
            mRefining.scrollBar->setPosition(engine::Vec2(35, 5));
            mRefining.imgContentBg->addChild(mRefining.scrollBar);
            mRefining.scrollBar->initScrollBar(mRefining.scrollContent->getContentSize().height);
        }
    }
    return true;
}

void LayerShopOne::initUINoCuilian() {
    // The panel is borrowed from the store and not added to this layer. It can still show what an
    // earlier page left, which is why children, labels and visibility are reset below.
    mPanel.panel = ShopModel::getInstance()->getGoodsPanel();
    if (mPanel.panel == nullptr) {
        engine::log("goods page: the hub put no goods panel in the store");
        return;
    }
    mPanel.panel->setVisible(true);
    bindWidgets(mPanel.panel, {
                                  {"Lab_Cost", &mPanel.labCost, useUiFont},
                                  {"Lab_Count", &mPanel.labCount, useUiFont},
                                  {"Lab_Count_Desc", &mPanel.labCountDesc, useUiFont},
                                  {"Lab_Time", &mPanel.labTime, useUiFont},
                                  {"Lab_Time_Desc", &mPanel.labTimeDesc, useUiFont},
                                  {"ScrollView_Content", &mPanel.scrollContent},
                                  {"Img_di3", &mPanel.imgDi3},
                                  {"Img_di2", &mPanel.imgDi2},
                                  {"Btn_Refresh", &mPanel.btnRefresh, nullptr,
                                   [this](engine::Ref*, TouchType type) { onBtnClick(type, SHOPONE_REFRESH); }},
                              });
    if (mPanel.imgDi2 != nullptr) {
        // The score widgets are looked up inside Img_di2, so this second binding has to follow the
        // one that finds Img_di2.
        bindWidgets(mPanel.imgDi2, {{"Lab_Score", &mPanel.labScore}, {"Img_Score", &mPanel.imgScore}});
        // Visibility is set both ways, since the page before may have been of a kind that needs
        // the opposite.
        mPanel.imgDi2->setVisible(mKind != SHOP_TYPE_ZAHUO);
        if (mKind != SHOP_TYPE_ZAHUO) {
            const std::string icon = checkScoreImg(mKind);
            // An empty path means the kind has no icon, and the picture already in the widget
            // stays.
            if (mPanel.imgScore != nullptr && !icon.empty()) mPanel.imgScore->loadTexture(icon);
            useUiFont(mPanel.labScore);
            clear(mPanel.labScore);
        }
    }
    if (mPanel.scrollContent != nullptr) {
        // The cells of the page shown before would hand their purchases to it.
        mPanel.scrollContent->removeAllChildren();
        mPanel.scrollContent->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
    if (mPanel.imgDi3 != nullptr) {
        // The bar of the page shown before goes with it.
        mPanel.imgDi3->removeAllChildren();
        mPanel.scrollBar = CustomScrollBar::create();
        mPanel.scrollBar->setVisible(false);
        mPanel.scrollBar->setPosition(engine::Vec2(5, 5));
        mPanel.imgDi3->addChild(mPanel.scrollBar);
        // The bar is made 10 units longer than the scroll view: a height of 400 gives 410. Without
        // a scroll view the height counts as 0.
        const float track = mPanel.scrollContent != nullptr ? mPanel.scrollContent->getContentSize().height : 0.0f;
        mPanel.scrollBar->initScrollBar(track + 10);
    }
    checkRefreshBtn();
    // Cost, count and time stay blank until notices bring them: SHOP_EVENT_PUBLIC_INFO for the
    // first two and SHOP_EVENT_TICK for the time.
    clear(mPanel.labCost);
    strokeRed(mPanel.labCountDesc);
    clear(mPanel.labCount);
    strokeRed(mPanel.labCount);
    clear(mPanel.labTime);
}

std::string LayerShopOne::checkScoreImg(SHOP_TYPE kind) { return shopcurrency::forHubKind(kind); }

void LayerShopOne::checkRefreshBtn() {
    // This is a range test over the enum, so a kind's position in SHOP_TYPE decides whether its
    // button gets these pictures.
    if (mPanel.btnRefresh == nullptr || mKind < SHOP_TYPE_ZAHUO || mKind > SHOP_TYPE_GROUP) return;
    mPanel.btnRefresh->loadTextures("Image/UIShopexc/Img/btn_shuaxin2_1.png", "Image/UIShopexc/Img/btn_shuaxin2_2.png",
                                    "");
}

// The variant matters for SHOP_TYPE_ZAHUO alone, where 1 gives text 20117 and any other value
// 20118. An unlisted kind gives an empty string.
std::string LayerShopOne::getStrTypeName(int variant) const {
    switch (mKind) {
        case SHOP_TYPE_CUILIAN: return commonText(20249);
        case SHOP_TYPE_ZAHUO: return commonText(variant == 1 ? 20117 : 20118);
        case SHOP_TYPE_PVP: return commonText(20195);
        case SHOP_TYPE_TRAIL: return commonText(20196);
        case SHOP_TYPE_GROUP: return commonText(20197);
        default: return {};
    }
}

void LayerShopOne::refreshAllItem() {
    ShopModel* store = ShopModel::getInstance();
    // Tested here as well as in updateSelf, so that a direct call cannot fill the refining grid
    // while the store is set to another shop.
    if (store->getShopType() != SHOP_TYPE_CUILIAN) return;
    mRefiningCells = goodsgrid::fill(mRefining.scrollContent, mRefining.scrollBar, offersOf(store->getCuiLianInfo()),
                                     kHubGoodsFamily, this);
}

void LayerShopOne::refreshAllItemOther() {
    const std::vector<tagShopItemParam>& goods = ShopModel::getInstance()->getm_vcAllItems();
    // An empty list keeps the cells already on show. refreshAllItem has no such test and hands an
    // empty list on to the grid.
    if (goods.empty()) return;
    mCells = goodsgrid::fill(mPanel.scrollContent, mPanel.scrollBar, offersOf(goods), kHubGoodsFamily, this);
}

void LayerShopOne::refreshSingleItem(const tagShopItemParam* entry) {
    if (entry == nullptr) return;
    // The cell is found by the entry's own index and only its state is updated, which spares
    // rebuilding the grid after each sale. If there is no such cell, nothing happens.
    if (GoodsCell* cell = goodsgrid::cellOf(mPanel.scrollContent, entry->index)) cell->updateState(entry->purchasable);
}

void LayerShopOne::updateRefreshCount(int left) {
    if (mKind == SHOP_TYPE_CUILIAN) return;
    if (mPanel.labCount != nullptr) {
        mPanel.labCount->setString(std::to_string(left));
        strokeRed(mPanel.labCount);
    }
    // Only the count comes as an argument. The cost is read from the store, which must therefore
    // hold the new one before this is called.
    if (mPanel.labCost != nullptr)
        mPanel.labCost->setString(std::to_string(ShopModel::getInstance()->getRefreshCost()));
}

void LayerShopOne::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    // Other scroll events are ignored; the bar moves only while the content does.
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (sender == mRefining.scrollContent) goodsgrid::followScroll(mRefining.scrollContent, mRefining.scrollBar);
    if (sender == mPanel.scrollContent) goodsgrid::followScroll(mPanel.scrollContent, mPanel.scrollBar);
}

void LayerShopOne::onBtnClick(TouchType type, Shopexc_Widget value) {
    // The sound answers the press, the action waits for the release. A touch that does not finish
    // with ENDED is heard but changes nothing.
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (value == SHOPONE_CLOSE) {
        // Closing from inside the button's own callback waits for the next frame.
        scheduleUpdate();
        return;
    }
    // Whatever is not SHOPONE_CLOSE counts as a refresh. Results other than -1 and -2 show nothing
    // here; the new state arrives through notices.
    switch (ShopController::getInstance()->handleRefresh()) {
        case -1: showTip(commonText(20191)); break;
        case -2: addToRunningScene(CustomGoldTips::create()); break;
        default: break;
    }
}

// Runs once after a tap on close, as it unschedules itself first. The store's type then leaves
// SHOP_TYPE_CUILIAN, so late refining notices are ignored. Removal comes last because it may free
// this layer, and no member may be touched after it.
void LayerShopOne::update(float) {
    unscheduleUpdate();
    ShopModel::getInstance()->setShopType(SHOP_TYPE_BOX);
    removeFromParent();
}

void LayerShopOne::onItemClicked(int index) {
    // A negative index is dropped before the sound, so the tap passes unnoticed.
    if (index < 0) return;
    SoundUtils::playSoundEffect("dianji");
    // The store checks the index again: the list may have changed under the pop-up.
    const int result = ShopController::getInstance()->handleBuy(index);
    // Success shows nothing yet: the purchase tip waits for a notice that finds the store's flag
    // set, see showPurchaseTip.
    if (result >= 0) return;
    switch (result) {
        // Two texts are joined here: for SHOP_TYPE_PVP, 20195 is followed by 20192.
        case -3: showTip(getStrTypeName(1) + commonText(20192)); break;
        case -2: showTip(commonText(20193)); break;
        case -4: showTip(commonText(20247)); break;
        case -5: addToRunningScene(CustomGoldTips::create()); break;
        case -6: addToRunningScene(LayerCommonBuy::create(COMMON_BUY_COIN)); break;
        default: break;
    }
}

void LayerShopOne::checkPrice(int index) { ShopModel::getInstance()->checkPrice(index); }

void LayerShopOne::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    // The upper bound relies on SHOP_EVENT_CUILIAN_MONEY having the highest id. An event numbered
    // above it would be dropped here even if it had a case below.
    if (notice == nullptr || notice->id < 0 || notice->id > SHOP_EVENT_CUILIAN_MONEY) return;
    // Read anew for each notice, so data for the other form is skipped: SHOP_EVENT_ALL_ITEMS does
    // nothing while the store is set to SHOP_TYPE_CUILIAN.
    const bool refining = ShopModel::getInstance()->getShopType() == SHOP_TYPE_CUILIAN;
    switch (notice->id) {
        case SHOP_EVENT_PUBLIC_INFO:
            // The id alone tells what the untyped data points to, so sender and cast must agree:
            // ints here, a tagShopItemParam for SHOP_EVENT_ITEM_SOLD.
            if (!refining && notice->data != nullptr) onPublicInfo(static_cast<const int*>(notice->data));
            break;
        case SHOP_EVENT_ALL_ITEMS:
            if (!refining) refreshAllItemOther();
            break;
        case SHOP_EVENT_ITEM_SOLD:
            // The data may be null, as refreshSingleItem tests it.
            if (!refining) refreshSingleItem(static_cast<const tagShopItemParam*>(notice->data));
            break;
        case SHOP_EVENT_TICK:
            if (!refining && mPanel.labTime != nullptr) {
                mPanel.labTime->setString(formatTime(ShopModel::getInstance()->getStamp(), ':'));
            }
            break;
        case SHOP_EVENT_CUILIAN_LIST:
            if (refining) refreshAllItem();
            break;
        case SHOP_EVENT_CUILIAN_MONEY:
            if (refining) onRefiningMoney();
            break;
        default: break;
    }
}

// Needs at least two ints, the score and then the refresh count: {350, 4} writes 350 to the score
// label and 4 to the count.
void LayerShopOne::onPublicInfo(const int* info) {
    if (mPanel.labScore != nullptr) mPanel.labScore->setString(std::to_string(info[0]));
    updateRefreshCount(info[1]);
    showPurchaseTip();
    ShopModel* store = ShopModel::getInstance();
    if (store->getFreshSuccessful()) showTip(commonText(20248));
    // Cleared once read, so the next notice does not repeat the refresh tip.
    store->setFreshSuccessful(false);
}

void LayerShopOne::onRefiningMoney() {
    if (mRefining.labScore != nullptr) {
        // The notice's own data is not used; the amount comes from the main parameters, which have
        // to be updated before the notice is sent.
        mRefining.labScore->setString(std::to_string(MainModel::getInstance()->getMainParam()->quenching));
    }
    showPurchaseTip();
}

// Both forms of the page call this when their balance notice arrives. Clearing the flag makes the
// tip appear once per time it was set, not again with every later notice.
void LayerShopOne::showPurchaseTip() {
    ShopModel* store = ShopModel::getInstance();
    if (!store->getChouSuccessful()) return;
    showTip(commonText(20194));
    store->setChouSuccessful(false);
}
