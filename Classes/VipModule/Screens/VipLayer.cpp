/*
 * Runs the recharge and VIP screen: builds both pages from one layout, flips between them and
 * carries a purchase from tap to SDK. initUI binds the widgets and builds everything once; after
 * that, events reach updateSelf, which redraws the page concerned from VipModel. Taps arrive
 * through onBtnClick, which tells widgets apart by an id bound at set-up and rows of buttons by
 * their tags. A product tap stores m_pendingOrder and asks for an order; the order event consumes
 * it in onOrder, and payMoney hands the filled parameters to the payment hook. The privilege
 * page's methods share m_ui, m_selectVipLv and m_isBuyingGift with this code.
 */
#include "VipModule/Screens/VipLayer.h"

#include "HeroModule/HeroModel.h"
#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "SDK/U8PayParams.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/LogMask.h"
#include "VipModule/Screens/RechargeCell.h"
#include "VipModule/Screens/VipTips.h"
#include "VipModule/VipController.h"
#include "VipModule/VipHooks.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SimpleRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

// Static, so one value serves all instances. onBuyGift writes it before the request goes out, and
// showVipReward reads it once the new list has been applied.
int VipLayer::m_curBuyVipLv = 0;

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextPayClosed = 20318;
constexpr int kTextMonthCardRunning = 20322;
constexpr int kTextCardOwned = 20323;
// A running month card can be bought again once this many days or fewer are left: with 4 days the
// tap is refused, with 3 it goes through.
constexpr int kMonthCardDaysLeftToRenew = 3;
// Added to the position of scrollVipInfo, so the bar follows the view if the layout moves it.
const engine::Vec2 kInfoBarOffset(12, 32);
const engine::Vec2 kPayBarPlace(16, 28);
constexpr int kPayBarZOrder = 10;

}  // namespace

// Takes the player's values from MainModel, so the title can be drawn before a VIP reply has come.
// updateCurVipTitle later replaces them with VipModel's.
VipLayer::VipLayer() : mObservation(this) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    m_showVipLv = player->vipLevel;
    m_vipLv = player->vipLevel;
    m_vipExp = player->vipexp;
    m_gold = player->gold;
    m_selectVipLv = player->vipLevel;
    VipModel* model = VipModel::getInstance();
    // The next level is capped at the last row: level 3 reads row 4, level 15 reads row 15 again,
    // so the index never passes kLevelCount - 1.
    m_nextVipExp = model->getVipInfo(m_vipLv < kLevelCount - 1 ? m_vipLv + 1 : kLevelCount - 1).exp;
}

VipLayer::~VipLayer() = default;

VipLayer* VipLayer::create(Panel_Type panel, int vipLevel) {
    return engine::createInitialised(new VipLayer(), panel, vipLevel);
}

bool VipLayer::init(Panel_Type panel, int vipLevel) {
    if (!engine::Layer::init()) return false;
    m_panelType = panel;
    // A level outside 0 to 15 is ignored, and the page then opens on the player's own level set by
    // the constructor.
    if (vipLevel >= 0 && vipLevel < kLevelCount) m_showVipLv = vipLevel;
    // The head bar's click does not leave the screen itself: it schedules update, which pops the
    // scene from the scheduler and not from inside the widget's own callback.
    m_ui.root = ScreenFrame("VipLayer", kLayoutFile)
                    .background(kBackground)
                    .unfitted()
                    .headBar(
                        kHeadInfoType, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                    .addTo(this);
    if (m_ui.root == nullptr) return false;
    initUI();
    return true;
}

// The order matters: bindLayout fills m_ui for all the steps after it, the info bar must exist
// before initScrollPrivilegeDesView sizes it, and initScrollVipLvBtn must set m_selectVipLv before
// the privilege text is chosen by it.
void VipLayer::initUI() {
    bindLayout();

    m_infoScrollBar = CustomScrollBar::create();
    if (m_ui.scrollVipInfo) {
        m_infoScrollBar->initScrollBar(m_ui.scrollVipInfo->getContentSize().height);
        m_infoScrollBar->setPosition(m_ui.scrollVipInfo->getPosition() + kInfoBarOffset);
    }
    if (m_ui.imgPrivilegeBack) m_ui.imgPrivilegeBack->addChild(m_infoScrollBar);
    m_infoScrollBar->setScrollBarLengthPercent(1.0f);
    m_infoScrollBar->setScrollBarPercentY(0);

    initScrollVipLvBtn();
    initTitleView();
    initScrollPrivilegeDesView();
    initBuyGoldView();

    // Both pages stay hidden until the list is there. If it already is, a page is shown at once;
    // otherwise the VIP_EVENT_LIST branch of updateSelf does it.
    if (m_ui.pnlPay) m_ui.pnlPay->setVisible(false);
    if (m_ui.pnlPrivilege) m_ui.pnlPrivilege->setVisible(false);
    if (VipModel::getInstance()->getIsInitted()) {
        // The recharge page needs both the request for it and open payment; in any other case the
        // screen falls back to the privilege page.
        if (m_panelType == Panel_Type_Recharge && VipModel::getInstance()->getIsOpenPay()) {
            showRechargePage();
        } else {
            showPrivilegePage();
        }
    }
}

void VipLayer::bindLayout() {
    // Builds a touch listener that keeps its own copy of the widget id, so onBtnClick can serve
    // several buttons without looking at their names.
    const auto button = [this](int widgetId) {
        return [this, widgetId](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, widgetId); };
    };
    // Both scroll views of the privilege page share one handler, which tells them apart by
    // pointer. The product list gets the same handler in initBuyGoldView.
    const auto scrolling = [this](engine::ui::ScrollView* view) {
        view->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    };
    bindChildWidgets(m_ui.root, {{"Panel_tequan", &m_ui.pnlPrivilege}, {"Panel_pay", &m_ui.pnlPay}});
    bindWidgets(m_ui.root, {
                               {"Button_chongzhi", &m_ui.btnSwitch, nullptr, button(VIP_WIDGET_SWITCH)},
                               {"Label_vipExpNum", &m_ui.labVipExpNum},
                               {"Label_vipNextLv", &m_ui.labVipNextLv},
                               {"Image_vipLv", &m_ui.imgVipLv},
                               {"Image_vipNextLv", &m_ui.imgVipNextLv},
                               {"bar_vipExp", &m_ui.barVipExp},
                               {"Image_tequanLv", &m_ui.imgPrivilegeLv},
                               {"Image_viptequandi", &m_ui.imgPrivilegeBack},
                               {"Scroll_vipInfo", &m_ui.scrollVipInfo, scrolling},
                               {"Scroll_vipLv", &m_ui.scrollVipLv, scrolling},
                               {"Image_giftShow", &m_ui.imgGiftShow},
                               {"Image_bought", &m_ui.imgBought},
                               {"Button_buyGift", &m_ui.btnBuyGift, nullptr, button(VIP_WIDGET_BUY_GIFT)},
                               {"Label_yuanjia", &m_ui.labOldPrice},
                               {"Label_tejia", &m_ui.labPrice},
                               {"Label_zaichongzhi", &m_ui.labRechargeMore},
                               {"Label_shengji", &m_ui.labLevelUp},
                           });
    // Found once: the title and the gift boxes are drawn again with every reply.
    for (int n = 0; n < tagUI_Vip::kGiftSlots; ++n) {
        // The layout counts its panels from 1 while the array counts from 0: n = 0 binds
        // GiftPanel_1. The string must outlive the bindWidgets call, which receives a raw pointer
        // into it.
        const std::string name = "GiftPanel_" + std::to_string(n + 1);
        bindWidgets(m_ui.root, {{name.c_str(), &m_ui.giftSlots[n]}});
    }
    // Created without a parent; initScrollPrivilegeDesView adds it to the scroll view when it
    // first has a text to show.
    m_ui.privilegeText = SimpleRichText::create();
}

void VipLayer::onEnter() {
    engine::Layer::onEnter();
    // Coming back to the screen with the list already loaded sends no second request.
    if (VipModel::getInstance()->getIsInitted()) return;
    // With interval, repeat and delay all 0 the callback runs once, on a scheduler tick after
    // onEnter has returned. The key lets the callback remove itself.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            VipController::sendGetVipListMsg();
            engine::Director::getInstance()->getScheduler()->unschedule(kSendListKey, this);
        },
        this, 0.0f, 0, 0.0f, false, kSendListKey);
}

void VipLayer::update(float) {
    // Unscheduled before the pop, so that one click cannot pop a second scene on the next frame.
    unscheduleUpdate();
    engine::Director::getInstance()->popScene();
}

// Also called from the gift purchase dialog, so it sets the whole state of the page, whichever one
// was visible before.
void VipLayer::showRechargePage() {
    if (m_ui.pnlPay) m_ui.pnlPay->setVisible(true);
    if (m_ui.pnlPrivilege) m_ui.pnlPrivilege->setVisible(false);
    updatePayBtnUIState();
    switchPayAndPrivilege(false);
}

void VipLayer::showPrivilegePage() {
    if (m_ui.pnlPay) m_ui.pnlPay->setVisible(false);
    if (m_ui.pnlPrivilege) m_ui.pnlPrivilege->setVisible(true);
    // The gift boxes are redrawn on entry because bought marks may have changed while the other
    // page was shown.
    initBuyGiftView();
    switchPayAndPrivilege(true);
}

void VipLayer::switchPayAndPrivilege(bool privilegeShown) {
    if (!m_ui.btnSwitch) return;
    // The button pictures the page it leads to, not the one on view: on the privilege page it
    // carries the chongzhi picture.
    const char* normal = privilegeShown ? "Image/UIVip/VipLv/btn_chongzhi_1.png" : "Image/UIVip/VipLv/btn_tequan_1.png";
    const char* pressed =
        privilegeShown ? "Image/UIVip/VipLv/btn_chongzhi_2.png" : "Image/UIVip/VipLv/btn_tequan_1.png";
    // Flipped again with every reply: loaded only when the page changes.
    if (m_ui.btnSwitch->getNormalTextureName() == normal && m_ui.btnSwitch->getPressedTextureName() == pressed &&
        m_ui.btnSwitch->getDisabledTextureName().empty() &&
        m_ui.btnSwitch->getNormalTextureResType() == engine::ui::Widget::TextureResType::LOCAL) {
        return;
    }
    m_ui.btnSwitch->loadTextures(normal, pressed, "");
}

void VipLayer::onSwitchPage() {
    // Holds the state before the flip, so below it also means that the privilege page is the one
    // to show next.
    const bool payShown = m_ui.pnlPay && m_ui.pnlPay->isVisible();
    // Closed payment blocks the way into the recharge page but not the way out: a player already
    // on it can still go back.
    if (!VipModel::getInstance()->getIsOpenPay() && !payShown) {
        CustomPop::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextPayClosed), nullptr,
                            CustomPopType::Ok);
        return;
    }
    if (m_ui.pnlPay) m_ui.pnlPay->setVisible(!payShown);
    if (m_ui.pnlPrivilege) m_ui.pnlPrivilege->setVisible(payShown);
    switchPayAndPrivilege(payShown);
    // The page that becomes visible is refreshed here, since a payment result redraws just the
    // gift boxes or the products, depending on which page is showing.
    if (payShown) {
        updateCurVipTitle();
        initBuyGiftView();
    } else {
        updatePayBtnUIState();
    }
}

void VipLayer::onBtnClick(engine::Ref* sender, TouchType type, int widgetId) {
    // A touch also reports its begin, move and cancel; acting on the end alone gives one action
    // for one tap.
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    const auto* node = dynamic_cast<engine::Node*>(sender);
    switch (widgetId) {
        case VIP_WIDGET_SWITCH: onSwitchPage(); break;
        case VIP_WIDGET_BUY_GIFT: onBuyGift(); break;
        case VIP_WIDGET_LEVEL:
            if (node) updateVipLvBtnStates(node->getTag());
            break;
        case VIP_WIDGET_PAY:
            // The tag was set to kPayButtonTag plus the cell's place, so tag 23003 gives index 2.
            // onPayButton checks the range.
            if (node) onPayButton(node->getTag() - kPayButtonTag);
            break;
        default: break;
    }
}

void VipLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    auto* view = dynamic_cast<engine::ui::ScrollView*>(sender);
    if (!view) return;
    if (view == m_ui.scrollVipLv) {
        // Scrolling the level row can disturb the pressed look of its buttons, so the selected one
        // is highlighted again on every scroll event. The bounds and null checks cover a button
        // the layout lacks.
        if (m_selectVipLv >= 0 && m_selectVipLv < static_cast<int>(m_vipLvButtons.size()) &&
            m_vipLvButtons[m_selectVipLv]) {
            m_vipLvButtons[m_selectVipLv]->setBrightStyle(engine::ui::Widget::BrightStyle::HIGHLIGHT);
        }
        return;
    }
    CustomScrollBar* bar = view == m_ui.scrollOption ? m_payScrollBar : view == m_ui.scrollVipInfo ? m_infoScrollBar
                                                                                                     : nullptr;
    // How far the content can move. With nothing to scroll it is zero or less, and leaving here
    // avoids a division by zero.
    const float travel = view->getInnerContainerSize().height - view->getContentSize().height;
    if (!bar || travel <= 0) return;
    // The container's y runs from -travel at the top to 0 at the bottom, while the bar counts
    // downwards. With travel 200, y = -200 gives p = 1 and 0 percent, and y = -50 gives p = 0.25
    // and 75 percent.
    const float p = -view->getInnerContainerPosition().y / travel;
    bar->setScrollBarPercentY((1 - p) * 100);
}

// Receives VipModel's notices as an untyped pointer, which has to be an ObserverParam. The id
// selects the branch and decides what its data field points to.
void VipLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (!notice) return;
    switch (notice->id) {
        case VIP_EVENT_LIST:
            updateCurVipTitle();
            if (m_panelType == Panel_Type_Recharge && VipModel::getInstance()->getIsOpenPay()) {
                showRechargePage();
            } else {
                showPrivilegePage();
            }
            break;
        case VIP_EVENT_LIST_APPLIED:
            // The flag separates a list applied after a gift purchase from any other one, so the
            // reward pops up once and not with each refresh.
            if (m_isBuyingGift) {
                showVipReward();
                m_isBuyingGift = false;
            }
            initBuyGiftView();
            break;
        case VIP_EVENT_ORDER: onOrder(static_cast<const OrderInfo*>(notice->data)); break;
        // Without this reset a refused order would stay pending, and onPayButton would ignore the
        // taps that follow.
        case VipController::kOrderRefused: m_pendingOrder.reset(); break;
        case VIP_EVENT_PAY_RESULT:
            updateCurVipTitle();
            // Just the page on view is redrawn; the hidden one is brought up to date when the
            // player switches to it.
            if (m_ui.pnlPay && m_ui.pnlPay->isVisible()) {
                updatePayBtnUIState();
            } else {
                initBuyGiftView();
            }
            reflushMonthCardTime();
            break;
        case VIP_EVENT_MONTH_CARD_DAYS: reflushMonthCardTime(); break;
        default: break;
    }
}

// Builds one cell per product from the layout's single sample cell. Place i in rechargeParts, the
// button tag kPayButtonTag + i and product i of VipModel must stay in step, because drawing and
// paying both go by that index.
void VipLayer::initBuyGoldView() {
    m_ui.rechargeCells.clear();
    m_ui.rechargeParts.clear();
    auto* cell = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(m_ui.root, "Panel_rmb1");
    bindWidgets(m_ui.root, {{"Scroll_option", &m_ui.scrollOption}});
    // Leaving here keeps m_payScrollBar null, which onScrollViewEvent allows for.
    if (!cell || !m_ui.scrollOption) return;
    m_ui.scrollOption->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    const int n = static_cast<int>(VipModel::getInstance()->getVecRechargeInfo().size());
    const engine::Size view = m_ui.scrollOption->getContentSize();
    const engine::Size cellSize = cell->getContentSize();

    m_payScrollBar = CustomScrollBar::create();
    m_payScrollBar->initScrollBar(view.height);
    m_payScrollBar->setPosition(kPayBarPlace);
    engine::ui::ImageView* frame = nullptr;
    if (m_ui.pnlPay) bindWidgets(m_ui.pnlPay, {{"Image_di5", &frame}});
    if (frame) frame->addChild(m_payScrollBar, kPayBarZOrder);
    m_payScrollBar->setScrollBarLengthPercent(1.0f);
    m_payScrollBar->setScrollBarPercentY(0);
    m_payScrollBar->setVisible(true);
    m_ui.scrollOption->setBounceEnabled(true);

    // Up to 4 * 2 = 8 products fit the view, so the bar and the bounce are switched off below.
    const bool fits = n <= kColumns * kRowsWithoutScrolling;
    // The division is done in float so that ceil counts a part-filled row: 10 products give
    // ceil(2.5) = 3 rows, and with cells 200 high the container is 600.
    const float height = fits ? view.height : std::ceil(n / static_cast<float>(kColumns)) * cellSize.height;
    m_ui.scrollOption->setInnerContainerSize(engine::Size(view.width, height));
    // Done after the container has its new size, as the top position depends on it.
    m_ui.scrollOption->jumpToTop();
    if (fits) {
        m_payScrollBar->setVisible(false);
        m_ui.scrollOption->setBounceEnabled(false);
    }
    // y grows upwards, so the first row sits one cell height below the container's top edge and
    // later rows are placed by subtracting from it.
    cell->setPosition(engine::Vec2(cell->getPosition().x, height - cellSize.height));
    // The bar's length is the visible share of the content: a view 400 high over 600 of content
    // gives about 0.67.
    m_payScrollBar->setScrollBarLengthPercent(view.height / height);
    m_payScrollBar->setScrollBarPercentY(0);

    const engine::Vec2 origin = cell->getPosition();
    for (int i = 0; i < n; ++i) {
        // The sample itself becomes the first cell and the rest are its clones. Each is bound
        // separately, since each needs its own tag.
        engine::ui::Widget* shown = i == 0 ? cell : cell->clone();
        m_ui.rechargeParts.push_back(RechargeCell::bindPayButton(
            shown, kPayButtonTag + i,
            [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, VIP_WIDGET_PAY); }));
        if (i > 0) {
            // The remainder gives the column and the quotient the row: i = 5 lands in column 1 of
            // row 1, one cell right of and one cell below the first.
            shown->setPosition(engine::Vec2(origin.x + (i % kColumns) * cellSize.width,
                                            origin.y - (i / kColumns) * cellSize.height));
            m_ui.scrollOption->addChild(shown);
        }
        m_ui.rechargeCells.push_back(shown);
    }
}

void VipLayer::updatePayBtnUIState() {
    const std::vector<rechargeData>& products = VipModel::getInstance()->getVecRechargeInfo();
    const int days = VipModel::getInstance()->getMonthCardResDays();
    const int channel = SystemUtils::getChannelId();
    // The cells are built once while the product list can change with a reply, so the loop stops
    // at the shorter of the two.
    for (size_t i = 0; i < m_ui.rechargeParts.size() && i < products.size(); ++i) {
        RechargeCell::draw(m_ui.rechargeParts[i], products[i], days, channel);
    }
}

// Touches the month card's cell alone, the first product with that mark, so a change of days does
// not redraw the whole list.
void VipLayer::reflushMonthCardTime() {
    const std::vector<rechargeData>& products = VipModel::getInstance()->getVecRechargeInfo();
    for (size_t i = 0; i < products.size() && i < m_ui.rechargeParts.size(); ++i) {
        if (products[i].mark != RechargeCell::kMarkMonthCard) continue;
        RechargeCell::drawMonthCardDays(m_ui.rechargeParts[i], VipModel::getInstance()->getMonthCardResDays());
        return;
    }
}

void VipLayer::onPayButton(int index) {
    const std::vector<rechargeData>& products = VipModel::getInstance()->getVecRechargeInfo();
    // The index comes from a widget tag and the list may have changed since the cells were built,
    // so it is checked before use.
    if (index < 0 || index >= static_cast<int>(products.size())) return;
    // One order at a time: a second charge must never follow from repeated taps.
    if (m_pendingOrder) {
        engine::log("VipLayer:: an order is pending, tap on product %d ignored", products[index].id);
        return;
    }
    const rechargeData& product = products[index];
    const bool cardOpen = MainModel::getInstance()->getMonthCardIsOpen();
    // The two card refusals apply only while cards are open according to MainModel; otherwise the
    // tap goes on to the order request.
    if (product.mark == RechargeCell::kMarkMonthCard &&
        VipModel::getInstance()->getMonthCardResDays() > kMonthCardDaysLeftToRenew && cardOpen) {
        VipTips::show(kTextMonthCardRunning);
        return;
    }
    if (product.mark == RechargeCell::kMarkPermanentCard && product.bought && cardOpen) {
        VipTips::show(kTextCardOwned);
        return;
    }
    // Stored before the request is sent, so the reply finds it. The price is copied at the tap, so
    // a later change of the list does not alter what is paid for this order.
    m_pendingOrder = PendingOrder{product.id, product.money};
    VipController::sendGetOrderId(product.id);
}

void VipLayer::onOrder(const OrderInfo* order) {
    // Only the order this screen asked for is paid, and only once.
    if (!m_pendingOrder || !order) {
        engine::log("VipLayer:: no order pending, order reply ignored");
        return;
    }
    // Copied out and cleared before paying: a repeated reply then finds nothing pending, and the
    // player can order again even if payMoney returns early.
    const PendingOrder product = *m_pendingOrder;
    m_pendingOrder.reset();
    payMoney(product, *order);
}

void VipLayer::payMoney(const PendingOrder& product, const OrderInfo& order) {
    const RowData* row = DataManager::getInstance()->searchPayById(product.productId);
    // The name and description come from the pay table, so without its row no payment is started.
    if (!row) {
        logMissingRow("VipLayer", DATA_PAY, product.productId, "payment refused");
        return;
    }
    const MainParam* player = MainModel::getInstance()->getMainParam();
    const tagServerParam* zone = LoginModel::getInstance()->getServerParam();
    U8PayParams* params = U8PayParams::create();
    params->productId = std::to_string(product.productId);
    params->productName = row->getStringData("name");
    params->productDesc = row->getStringData("des");
    params->price = product.price;
    params->buyNum = 1;
    params->coinNum = player->gold;
    params->serverId = zone->id;
    params->serverName = zone->name;
    params->roleId = std::to_string(player->id);
    params->roleName = player->name;
    // The role's level is that of the main hero, while the other role data come from the player's
    // MainParam.
    params->roleLevel = HeroModel::getInstance()->getMainHeroLevel();
    params->vip = std::to_string(player->vipLevel);
    params->orderID = order.orderNo;
    params->payType = LoginModel::getInstance()->getPayType();
    params->extension = order.extension;

    engine::log("VipLayer:: param.productId = %s", params->productId.c_str());
    engine::log("VipLayer:: param.productName = %s", params->productName.c_str());
    engine::log("VipLayer:: param.productDesc = %s", params->productDesc.c_str());
    engine::log("VipLayer:: param.price = %d", params->price);
    engine::log("VipLayer:: param.buyNum = %d", params->buyNum);
    engine::log("VipLayer:: param.coinNum = %d", params->coinNum);
    engine::log("VipLayer:: param.serverId = %s", params->serverId.c_str());
    engine::log("VipLayer:: param.serverName = %s", params->serverName.c_str());
    engine::log("VipLayer:: param.roleId = %s", params->roleId.c_str());
    engine::log("VipLayer:: param.roleName = %s", params->roleName.c_str());
    engine::log("VipLayer:: param.roleLevel = %d", params->roleLevel);
    engine::log("VipLayer:: param.vip = %s", params->vip.c_str());
    // The order's number and extension are the payment's secrets.
    engine::log("VipLayer:: param.orderID = %s", LogMask::kQueryMask);
    engine::log("VipLayer:: param.payType = %d", params->payType);
    engine::log("VipLayer:: param.extension = %s", LogMask::kQueryMask);

    // The model is told the amount before the hook runs, so the value is in place for whatever the
    // payment sets off.
    VipModel::getInstance()->setCurPayRmb(params->price);
    VipHooks::pay(params);
}
