/*
 * Runs an exchange shop screen between two shared singletons: ShopexcController takes the requests
 * (load, refresh, buy) and ShopexcModel holds the state that is shown. init stores the kind,
 * builds the layout hidden and only then asks for the shop's information. Notices come back
 * through updateSelf, which fills the labels and the goods grid, and the first kInfo notice
 * reveals the layout with an animation. Negative result codes of a refresh or a purchase become
 * tips or dialogs here. Closing goes through scheduleUpdate and update, and the destructor reports
 * it to the controller.
 */
#include "ShopModule/Screens/LayerShopexc.h"

#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "ShopModule/ShopCurrencyIcon.h"
#include "Shopexc/ShopexcController.h"
#include "Shopexc/ShopexcGoodsOffer.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "Widget/Goods/GoodsGrid.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kImg = "Image/UIShopexc/Img/";

// Gate for create: a kind outside this set gets no screen, so create(3) returns nullptr before
// anything is allocated.
bool hasExchangeShop(int kind) { return kind == 1 || kind == 2 || kind == 5 || kind == 7 || kind == 8; }
// Kinds 7 and 8 alone show the ticket box and count, and have their refresh button dressed again
// with each goods list.
bool isRefining(int kind) { return kind == 7 || kind == 8; }

void showTip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}
std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void strokeRed(engine::ui::Text* label) {
    if (label != nullptr) setTextAddStroke(label, engine::Color3B(121, 3, 3), 2);
}

}  // namespace

LayerShopexc* LayerShopexc::create(int kind) {
    if (!hasExchangeShop(kind)) return nullptr;
    return engine::createInitialised(new LayerShopexc(), static_cast<ShopType>(kind));
}

LayerShopexc::LayerShopexc() : mObservation(this) {}

// Tolerates a missing controller, so a screen that outlives it can still be destroyed.
LayerShopexc::~LayerShopexc() {
    if (ShopexcController* link = ShopexcController::existingInstance()) link->screenClosed();
}

// Order matters: mKind must be set before initUI, because the title, the currency icon, the ticket
// box and the refresh button are all chosen from it.
bool LayerShopexc::init(ShopType kind) {
    if (!engine::Layer::init()) return false;
    mKind = kind;
    ShopexcModel::getInstance()->setShopType(kind);
    if (!initUI()) return false;
    // The request goes out last, so the notices that answer it find the widgets already bound.
    ShopexcController::getInstance()->handleShopInfo(kind);
    return true;
}

// Fails only when the layout can't be loaded. Any other widget may be absent, which is why each
// use of a bound pointer checks for null first.
bool LayerShopexc::initUI() {
    mUi.root = ScreenFrame("exchange shop", kLayoutFile).unfitted().addTo(this);
    if (mUi.root == nullptr) return false;
    // Hidden until playEnterAnimation, so the cleared labels and the empty grid are not seen while
    // the information is on its way.
    mUi.root->setVisible(false);
    bindWidgets(mUi.root, {
                              {"Img_Title", &mUi.imgTitle},
                              {"Btn_Close", &mUi.btnClose, nullptr,
                               [this](engine::Ref*, WidgetTouch::TouchType type) { onBtnClick(type, SHOPEXC_CLOSE); }},
                              {"Img_Score", &mUi.imgScore},
                              {"Lab_Score", &mUi.labScore, useUiFont},
                              {"Img_di3", &mUi.imgTicketBox},
                              {"Lab_Amount", &mUi.labAmount, useUiFont},
                              {"Img_Content_Bg", &mUi.imgContentBg},
                              {"ScrollView_Content", &mUi.scrollContent},
                              {"Btn_Refresh", &mUi.btnRefresh, nullptr,
                               [this](engine::Ref*, WidgetTouch::TouchType type) { onBtnClick(type, SHOPEXC_REFRESH); }},
                              {"Lab_Cost", &mUi.labCost, useUiFont},
                              {"Lab_Count_Desc", &mUi.labCountDesc, useUiFont},
                              {"Lab_Count", &mUi.labCount, useUiFont},
                              {"Lab_Time_Desc", &mUi.labTimeDesc, useUiFont},
                              {"Lab_Time", &mUi.labTime, useUiFont},
                          });
    const std::string title = checkTitleImg();
    if (mUi.imgTitle != nullptr && !title.empty()) mUi.imgTitle->loadTexture(title);
    const std::string score = checkScoreImg(mKind);
    if (mUi.imgScore != nullptr && !score.empty()) mUi.imgScore->loadTexture(score);
    if (mUi.labScore != nullptr) mUi.labScore->setString("");
    if (mUi.imgTicketBox != nullptr) mUi.imgTicketBox->setVisible(isRefining(mKind));
    if (mUi.labAmount != nullptr) mUi.labAmount->setString("");
    if (mUi.scrollContent != nullptr) {
        mUi.scrollContent->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        // The bar hangs on the content background, so it exists only when both the scroll view and
        // that background were found; otherwise mUi.scrollBar stays null and is handed to the grid
        // helpers as such.
        if (mUi.imgContentBg != nullptr) {
            mUi.scrollBar = CustomScrollBar::create();
            mUi.scrollBar->setPosition(engine::Vec2(35, 35));
            mUi.imgContentBg->addChild(mUi.scrollBar);
            mUi.scrollBar->initScrollBar(mUi.scrollContent->getContentSize().height);
        }
    }
    checkRefreshBtn();
    // A first value from the store; updateRefreshCount reads the price again with each kInfo
    // notice.
    if (mUi.labCost != nullptr) mUi.labCost->setString(std::to_string(ShopexcModel::getInstance()->getRefreshCost()));
    strokeRed(mUi.labCountDesc);
    strokeRed(mUi.labCount);
    if (mUi.labCount != nullptr) mUi.labCount->setString("0");
    if (mUi.labTime != nullptr) mUi.labTime->setString("");
    return true;
}

// An empty result makes initUI keep the title texture that the layout came with.
std::string LayerShopexc::checkTitleImg() const {
    switch (mKind) {
        case SHOP_EXC_PVP: return std::string(kImg) + "img_rongyushangdian.png";
        case SHOP_EXC_TRAIL: return std::string(kImg) + "img_shilianshangdian.png";
        case SHOP_EXC_GROUP: return std::string(kImg) + "img_shengwangshangdian.png";
        case SHOP_EXC_REFINE_8: return std::string(kImg) + "img_baguashangdian.png";
        case SHOP_EXC_REFINE_9: return std::string(kImg) + "img_jiugongshangdian.png";
    }
    return {};
}

std::string LayerShopexc::checkScoreImg(ShopType kind) { return shopcurrency::forExchangeKind(kind); }

// Three kinds have button art of their own, fixed for the life of the screen. For the two refining
// kinds the art depends on the tickets held, so this must run again when that number may have
// changed.
void LayerShopexc::checkRefreshBtn() {
    if (mUi.btnRefresh == nullptr) return;
    std::string stem;
    switch (mKind) {
        case SHOP_EXC_PVP: stem = "btn_shuaxin_rongyu_"; break;
        case SHOP_EXC_TRAIL: stem = "btn_shuaxin_jifen_"; break;
        case SHOP_EXC_GROUP: stem = "btn_shuaxin_shengwang_"; break;
        case SHOP_EXC_REFINE_8:
        case SHOP_EXC_REFINE_9:
            // With 3 tickets the stem is btn_shuaxin1_, giving btn_shuaxin1_1.png and
            // btn_shuaxin1_2.png; with 0 tickets it is btn_shuaxin2_.
            stem = ToolModel::getInstance()->searchNumByTemplateId(ShopexcController::kRefreshTicket) > 0
                       ? "btn_shuaxin1_"
                       : "btn_shuaxin2_";
            break;
    }
    if (stem.empty()) return;
    mUi.btnRefresh->loadTextures(kImg + stem + "1.png", kImg + stem + "2.png", "");
}

// Gives the currency name that is put in front of a "not enough" tip. The argument matters only
// for the refining kinds, which deal in two currencies: for SHOP_EXC_REFINE_8, 1 gives text 20114
// and any other value 20117. The other kinds ignore it.
std::string LayerShopexc::getStrTypeName(int ofShopCurrency) const {
    switch (mKind) {
        case SHOP_EXC_PVP: return commonText(20195);
        case SHOP_EXC_TRAIL: return commonText(20196);
        case SHOP_EXC_GROUP: return commonText(20197);
        case SHOP_EXC_REFINE_8: return commonText(ofShopCurrency == 1 ? 20114 : 20117);
        case SHOP_EXC_REFINE_9: return commonText(ofShopCurrency == 1 ? 20115 : 20117);
    }
    return {};
}

// Searches in two steps, so an Img_Bg outside Pnl_Shop is not picked up. The search runs again on
// each call and gives null when either widget is absent.
engine::ui::ImageView* LayerShopexc::getImageViewBg() const {
    if (mUi.root == nullptr) return nullptr;
    auto* shop = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Pnl_Shop");
    return shop != nullptr ? engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(shop, "Img_Bg") : nullptr;
}

// The press only plays the click; the action waits for the release, so a touch that is moved away
// or cancelled does nothing.
void LayerShopexc::onBtnClick(engine::ui::Widget::TouchEventType type, Shopexc_Widget id) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    if (id == SHOPEXC_REFRESH) onRefresh();
    // Closing from inside the button's own callback waits for the next frame.
    if (id == SHOPEXC_CLOSE) scheduleUpdate();
}

// Runs for a single frame after the close button. Removing the layer may destroy it, so
// removeFromParent must stay the last statement.
void LayerShopexc::update(float) {
    unscheduleUpdate();
    removeFromParent();
}

// Success is silent here, since the new state arrives as notices. Only -1 and -2 have a tip, and
// -2 names the currency with argument 0, which is text 20117 for the refining kinds.
void LayerShopexc::onRefresh() {
    switch (ShopexcController::getInstance()->handleRefresh()) {
        case -1: showTip(commonText(20191)); break;
        case -2: showTip(getStrTypeName(0) + commonText(20192)); break;
        default: break;
    }
}

// Turns the result of a purchase into feedback. Zero and above need none, because the grid changes
// through the kBought notice. Code -3 names the shop's own currency (argument 1), unlike the
// refresh, which passes 0.
void LayerShopexc::onItemClicked(int index) {
    if (index < 0) return;
    SoundUtils::playSoundEffect("dianji");
    const int result = ShopexcController::getInstance()->handleBuy(index);
    if (result >= 0) return;
    // The dialogs are added to the running scene rather than to this layer, so they don't
    // disappear when the shop closes. Without a running scene they are skipped.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    switch (result) {
        case -3: showTip(getStrTypeName(1) + commonText(20192)); break;
        case -2: showTip(commonText(20193)); break;
        case -5:
            if (running != nullptr) {
                if (CustomGoldTips* tips = CustomGoldTips::create()) running->addChild(tips);
            }
            break;
        case -6:
            if (running != nullptr) {
                if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_COIN)) running->addChild(buy);
            }
            break;
        default: break;  // -4 has shown its own tip
    }
}

void LayerShopexc::checkPrice(int index) { ShopexcModel::getInstance()->checkPrice(index); }

// The type behind data depends on the id, so each cast must match what the store sends under that
// id. A notice without data is dropped before the switch.
void LayerShopexc::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr || notice->data == nullptr) return;
    switch (notice->id) {
        case ShopexcModel::kInfo: onPublicInfo(static_cast<const int*>(notice->data)); break;
        case ShopexcModel::kItemList:
            refreshAllItem(*static_cast<const std::vector<tagShopexcItemParam>*>(notice->data));
            break;
        case ShopexcModel::kBought: refreshSingleItem(*static_cast<const tagShopexcItemParam*>(notice->data)); break;
        case ShopexcModel::kCountdown:
            if (mUi.labTime != nullptr) mUi.labTime->setString(formatTime(*static_cast<const int*>(notice->data), ':'));
            break;
        default: break;
    }
}

// Expects at least two ints: info[0] is the balance and info[1] the refreshes left. {250, 3} shows
// "250" in the score label and "3" in the count label.
void LayerShopexc::onPublicInfo(const int* info) {
    if (mUi.labScore != nullptr) mUi.labScore->setString(std::to_string(info[0]));
    updateRefreshCount(info[1]);
    showTickets();
    ShopexcModel* store = ShopexcModel::getInstance();
    // The flag is cleared once the tip is shown, so later kInfo notices don't repeat it.
    if (store->getChouSuccessful()) {
        showTip(commonText(20194));
        store->setChouSuccessful(false);
    }
    // A changed balance can alter how a price must look, so the cells already in the grid are
    // updated too.
    for (GoodsCell* cell : mCells) cell->updatePrice();
    if (mFirstShow) {
        playEnterAnimation();
        mFirstShow = false;
    }
}

// Rebuilds the whole grid in list order. Cell pointers kept from an earlier list must not be used
// afterwards; mCells is replaced here for that reason.
void LayerShopexc::refreshAllItem(const std::vector<tagShopexcItemParam>& list) {
    if (mUi.scrollContent == nullptr) return;
    std::vector<GoodsOffer> offers;
    for (const tagShopexcItemParam& entry : list) offers.push_back(exchangeGoodsOffer(entry));
    mCells = goodsgrid::fill(mUi.scrollContent, mUi.scrollBar, offers, kExchangeGoodsFamily, this);
    // A refresh may have spent a ticket, which changes both the button art and the amount.
    if (isRefining(mKind)) {
        checkRefreshBtn();
        showTickets();
    }
}

// Finds the cell by the entry's own index and changes only its purchasable state; an index without
// a cell is ignored.
void LayerShopexc::refreshSingleItem(const tagShopexcItemParam& entry) {
    if (GoodsCell* cell = goodsgrid::cellOf(mUi.scrollContent, entry.index)) cell->updateState(entry.purchasable);
}

void LayerShopexc::updateRefreshCount(int left) {
    if (mUi.labCount != nullptr) {
        mUi.labCount->setString(std::to_string(left));
        strokeRed(mUi.labCount);
    }
    if (mUi.labCost != nullptr) mUi.labCost->setString(std::to_string(ShopexcModel::getInstance()->getRefreshCost()));
}

// Does nothing for the kinds without tickets, so callers needn't check the kind.
void LayerShopexc::showTickets() {
    if (!isRefining(mKind) || mUi.labAmount == nullptr) return;
    mUi.labAmount->setString(
        std::to_string(ToolModel::getInstance()->searchNumByTemplateId(ShopexcController::kRefreshTicket)));
}

// root is not checked because initUI fails without it. It is made visible before the animation
// starts, which would otherwise run unseen.
void LayerShopexc::playEnterAnimation() {
    SoundUtils::playSoundEffect("tanchuang");
    mUi.root->setVisible(true);
    ActionCreator::runCommDlgAction(getImageViewBg(), [] {});
}

void LayerShopexc::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender == mUi.scrollContent && type == engine::ui::ScrollView::EventType::SCROLLING) {
        goodsgrid::followScroll(mUi.scrollContent, mUi.scrollBar);
    }
}
