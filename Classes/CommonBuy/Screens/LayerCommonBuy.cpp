/*
 * Shows a pop-up with a main panel, a VIP offer and, for coin, a multi-buy panel, and turns its
 * buttons into purchases through the controller. init() stores the kind, loads the panels and then
 * asks the controller for data; news reaches updateSelf(), which fills the labels and caches the
 * gold figures that the buy buttons use later. A buy first passes checkBuyCondition() for the
 * purchases left, then buyAfterGoldCheck() for the gold. Closing is deferred: close() only
 * schedules update(), which removes the layer, so code that follows a close() can still use the
 * widgets.
 */
#include "CommonBuy/Screens/LayerCommonBuy.h"

#include "CommonBuy/CommonBuyModel.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "VipModule/VipTypes.h"
#include "Widget/ActionCreator.h"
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

using engine::ui::Text;

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The multi-buy widgets stay null for kinds other than coin, and so do a panel's widgets when it
// fails to load. These helpers skip null, so their callers need no checks.
void setText(Text* label, const std::string& value) {
    if (label != nullptr) label->setString(value);
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

bool isShown(const engine::Node* node) { return node != nullptr && node->isVisible(); }

void loadPicture(engine::ui::ImageView* image, const std::string& path) {
    if (image != nullptr) image->loadTexture(path);
}

void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene != nullptr && node != nullptr) scene->addChild(node);
}

struct KindPictures {
    const char* title;
    const char* icon;
    float iconScale;
};

// The rows follow COMMON_BUY_TYPE from 0 to 2, so COMMON_BUY_MOVE_POWER takes the third row with
// its 0.9 scale. Coin has no row and gets null, which leaves the layout's own title and icon in
// place. A reordered or added kind needs the table and the range test changed with it.
const KindPictures* picturesOf(COMMON_BUY_TYPE kind) {
    static const KindPictures kPictures[] = {
        {"Image/UiNewbuy/Title/img_goumaitili.png", "Image/Icon/global/img_tili.png", 1.0f},
        {"Image/UiNewbuy/Title/img_goumaijingli.png", "Image/Icon/global/img_jingli.png", 1.0f},
        {"Image/UiNewbuy/Title/img_goumaixingdongli.png", "Image/Icon/global/img_xingdongli.png", 0.9f},
    };
    return kind >= COMMON_BUY_POWER && kind <= COMMON_BUY_MOVE_POWER ? &kPictures[kind] : nullptr;
}

}  // namespace

LayerCommonBuy::LayerCommonBuy() : mController(new CommonBuyController()), mObservation(this) {}

// The layer owns the controller that its constructor made.
LayerCommonBuy::~LayerCommonBuy() { delete mController; }

LayerCommonBuy* LayerCommonBuy::create(COMMON_BUY_TYPE kind) {
    return engine::createInitialised(new LayerCommonBuy(), kind);
}

// The order matters: the kind picks the pictures and panels in initUI(), and the labels must exist
// before the controller is asked for data, since updateUI() writes to them.
bool LayerCommonBuy::init(COMMON_BUY_TYPE kind) {
    if (!Layer::init()) return false;
    mBuyType = kind;
    initUI();
    mController->handleInitData(kind);
    return true;
}

void LayerCommonBuy::initUI() {
    loadMainPanel();
    if (mBuyType == COMMON_BUY_COIN) loadMultiPanel();
    loadVipPanel();
    refreshDoubleBonusTips();
}

void LayerCommonBuy::loadMainPanel() {
    mUi.mainPanel = ScreenFrame("LayerCommonBuy", kMainLayout).unfitted().rootOrder(1).addTo(this);
    if (mUi.mainPanel == nullptr) return;
    bindWidgets(mUi.mainPanel, {
                                   {"Img_di", &mUi.imgDi},
                                   {"Img_Title", &mUi.imgTitle},
                                   {"Img_Vip", &mUi.imgVip},
                                   {"Lab_Tips1", &mUi.labTips1, useUiFont},
                                   {"Lab_Tips2", &mUi.labTips2, useUiFont},
                                   {"Lab_Tips2_0", &mUi.labTips2_0, useUiFont},
                                   {"Lab_Count1", &mUi.labCount1, useUiFont},
                                   {"Lab_Count2", &mUi.labCount2, useUiFont},
                                   {"Img_Coin", &mUi.imgCoin},
                                   {"Lab_Count3", &mUi.labCount3, useUiFont},
                                   {"Btn_OK", &mUi.btnOk, nullptr, buttonTouch(BTN_OK)},
                                   {"Btn_Cancel", &mUi.btnCancel, nullptr, buttonTouch(BTN_CANCEL)},
                                   {"Btn_Buy", &mUi.btnBuy, nullptr, buttonTouch(BTN_BUY)},
                                   {"Btn_Multi_Buy", &mUi.btnMultiBuy, nullptr, buttonTouch(BTN_MULTI_BUY)},
                                   {"Btn_Close", &mUi.btnClose, nullptr, buttonTouch(BTN_CLOSE)},
                               });
    if (const KindPictures* pictures = picturesOf(mBuyType)) {
        loadPicture(mUi.imgTitle, pictures->title);
        loadPicture(mUi.imgCoin, pictures->icon);
        if (mUi.imgCoin) mUi.imgCoin->setScale(pictures->iconScale);
    }
    loadPicture(mUi.imgVip, getVipIcon(VipModel::getInstance()->getCurVipLv()));
    setText(mUi.labCount1, "(0/0)");
    setText(mUi.labCount2, "0");
    setText(mUi.labCount3, "0");
    // Coin shows the single and multi-buy buttons; the other kinds show OK and Cancel instead.
    const bool coin = mBuyType == COMMON_BUY_COIN;
    setShown(mUi.btnBuy, coin);
    setShown(mUi.btnMultiBuy, coin);
    setShown(mUi.labTips2, coin);
    setShown(mUi.btnOk, !coin);
    setShown(mUi.btnCancel, !coin);
    setShown(mUi.labTips2_0, !coin);
}

void LayerCommonBuy::loadMultiPanel() {
    mUi.multiPanel = ScreenFrame("LayerCommonBuy", kMultiLayout).unfitted().rootOrder(2).addTo(this);
    if (mUi.multiPanel == nullptr) return;
    mUi.multiPanel->setVisible(false);
    bindWidgets(mUi.multiPanel, {
                                    {"Img_di", &mUi.multiImgDi},
                                    {"Lab_Multi_Count", &mUi.labMultiCount, useUiFont},
                                    {"Lab_Tips1", &mUi.multiLabTips1, useUiFont},
                                    {"Lab_Multi_Gold", &mUi.labMultiGold, useUiFont},
                                    {"Lab_Tips2", &mUi.multiLabTips2, useUiFont},
                                    {"Lab_Multi_Coin", &mUi.labMultiCoin, useUiFont},
                                    {"Btn_Multi_OK", &mUi.btnMultiOk, nullptr, buttonTouch(BTN_MULTI_OK)},
                                    {"Btn_Multi_Cancel", &mUi.btnMultiCancel, nullptr, buttonTouch(BTN_MULTI_CANCEL)},
                                    {"Btn_Multi_Close", &mUi.btnMultiClose, nullptr, buttonTouch(BTN_MULTI_CLOSE)},
                                });
}

void LayerCommonBuy::loadVipPanel() {
    mUi.vipPanel = ScreenFrame("LayerCommonBuy", kVipLayout).unfitted().rootOrder(3).addTo(this);
    if (mUi.vipPanel == nullptr) return;
    mUi.vipPanel->setVisible(false);
    bindWidgets(mUi.vipPanel, {
                                  {"Img_di", &mUi.vipImgDi},
                                  {"Img_Vip", &mUi.vipImgVip},
                                  {"Lab_Tips1", &mUi.vipLabTips1, useUiFont},
                                  {"Lab_Tips2", &mUi.vipLabTips2, useUiFont},
                                  {"Lab_Count", &mUi.vipLabCount, useUiFont},
                                  {"Btn_Vip_OK", &mUi.btnVipOk, nullptr, buttonTouch(BTN_VIP_OK)},
                                  {"Btn_Vip_Cancel", &mUi.btnVipCancel, nullptr, buttonTouch(BTN_VIP_CANCEL)},
                                  {"Btn_Vip_Close", &mUi.btnVipClose, nullptr, buttonTouch(BTN_VIP_CLOSE)},
                              });
    // The texts run in enum order from 10079: power takes 10079 and coin takes 10082, so
    // renumbering the enum would pick the wrong text.
    setText(mUi.vipLabTips1, text(10079 + mBuyType));
}

// The identifier is captured by value, so one handler serves all the buttons and tells them apart
// in its switch.
WidgetTouch LayerCommonBuy::buttonTouch(int widget) {
    return [this, widget](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onBtnClicked(sender, type, widget);
    };
}

std::string LayerCommonBuy::getVipIcon(int level) {
    return "Image/UIVip/VipLv/img_vip_" + std::to_string(level) + ".png";
}

void LayerCommonBuy::updateUI(const tagCommonBuyData& data) {
    // News can concern another kind; taking it would put that kind's price into this pop-up.
    if (data.type != mBuyType) return;
    mBuyData = data;
    setText(mUi.labCount1, "(" + std::to_string(data.leftTimes) + "/" + std::to_string(data.maxTimes) + ")");
    setText(mUi.labCount2, std::to_string(data.price));
    setText(mUi.labCount3, std::to_string(data.amount));
    mSingleTimes = 1;
    mSingleGold = data.price;
    if (mBuyType != COMMON_BUY_COIN) return;
    setText(mUi.labMultiCount, text(10083) + std::to_string(data.multiTimes) + text(10049));
    mMultiTimes = data.multiTimes;
    mMultiGold = geteMultiBuySpendGold(data);
    setText(mUi.labMultiGold, std::to_string(mMultiGold));
    setText(mUi.labMultiCoin, std::to_string(static_cast<long long>(data.amount) * data.multiTimes));
}

// Adds up the purchases of a batch one by one, because the price is looked up by the purchase's
// number. With maxTimes 10 and leftTimes 7, 3 are done, so a multiTimes of 5 adds the prices of
// purchases 4 to 8. An empty price list or a multiTimes of 0 or below gives 0.
int LayerCommonBuy::geteMultiBuySpendGold(const tagCommonBuyData& data) const {
    if (data.multiTimes <= 0) return 0;
    const std::vector<int> prices = CommonBuyModel::getInstance()->getPriceList();
    if (prices.empty()) return 0;
    const int done = data.maxTimes - data.leftTimes;
    long long sum = 0;
    for (int k = done + 1; k <= done + data.multiTimes; ++k) sum += CommonBuyModel::priceOf(prices, k);
    return static_cast<int>(sum);
}

// Returns true only with purchases left. Otherwise it tells the player why: the VIP panel when
// another level allows more times than now, say 8 against 5, or else a tip. Callers must not go on
// to buy after false.
bool LayerCommonBuy::checkBuyCondition() {
    if (mBuyData.leftTimes > 0) return true;
    CommonBuyModel* model = CommonBuyModel::getInstance();
    int outMax = 0;
    const int level = model->getNextValidVip(outMax);
    if (outMax > model->getCurMaxTimes() && mUi.vipPanel != nullptr) {
        setText(mUi.vipLabCount, text(10084) + std::to_string(outMax) + text(10049));
        loadPicture(mUi.vipImgVip, getVipIcon(level));
        mUi.vipPanel->setVisible(true);
        SoundUtils::playSoundEffect("tanchuang");
        ActionCreator::runCommDlgAction(mUi.vipImgDi, nullptr);
        return false;
    }
    CustomTips::showUtf8(text(10050), "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
    // When onEnter() has hidden the main panel and no VIP offer is open, nothing is left to touch,
    // so the layer must close itself after the tip.
    if (!isShown(mUi.mainPanel) && !isShown(mUi.vipPanel)) close();
    return false;
}

void LayerCommonBuy::buyAfterGoldCheck(int gold, bool multi) {
    // Gold equal to the price is enough. The gold tip goes on the running scene, not on this
    // layer, so it stays when the layer is removed.
    if (MainModel::getInstance()->getMainParam()->gold < gold) {
        addToRunningScene(CustomGoldTips::create());
        close();
        return;
    }
    if (mBuyType != COMMON_BUY_COIN) {
        mController->handleBuy();
    } else {
        mController->handleMultiBuy(multi);
    }
}

void LayerCommonBuy::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int widget) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (widget) {
        case BTN_CLOSE:
        case BTN_CANCEL: close(); break;
        case BTN_OK:
        case BTN_BUY:
            if (checkBuyCondition()) buyAfterGoldCheck(mSingleGold * mSingleTimes, false);
            break;
        // This only opens the panel. BTN_MULTI_OK makes the purchase and checks again, as new data
        // may have changed the purchases left in between.
        case BTN_MULTI_BUY:
            if (checkBuyCondition() && mUi.multiPanel != nullptr) {
                mUi.multiPanel->setVisible(true);
                ActionCreator::runCommDlgAction(mUi.multiImgDi, nullptr);
            }
            break;
        case BTN_MULTI_OK:
            if (checkBuyCondition()) {
                // If gold is short this has already called close(), yet the next line may still
                // touch the panel because the removal waits for update().
                buyAfterGoldCheck(mMultiGold, true);
                setShown(mUi.multiPanel, false);
            }
            break;
        case BTN_MULTI_CANCEL:
        case BTN_MULTI_CLOSE: setShown(mUi.multiPanel, false); break;
        case BTN_VIP_OK:
            routes::vipScene.push(Panel_Type_Recharge, -1);
            close();
            break;
        case BTN_VIP_CANCEL:
        case BTN_VIP_CLOSE:
            setShown(mUi.vipPanel, false);
            // With the main panel hidden since onEnter(), the VIP offer was all there was to see,
            // so dismissing it closes the layer.
            if (!isShown(mUi.mainPanel)) close();
            break;
        default: break;
    }
}

void LayerCommonBuy::showDoubleBonusTips(bool show) {
    if (mUi.imgDi == nullptr) return;
    // The badge is looked up by name, so a repeated show adds no second one and a hide without a
    // badge does nothing.
    engine::Node* badge = mUi.imgDi->getChildByName(kBadgeName);
    if (!show) {
        if (badge != nullptr) mUi.imgDi->removeChild(badge);
        return;
    }
    if (badge != nullptr) return;
    const char* picture = mBuyType == COMMON_BUY_COIN    ? "Image/Icon/global/20005.png"
                          : mBuyType == COMMON_BUY_POWER ? "Image/Icon/global/20004.png"
                                                         : nullptr;
    if (picture == nullptr) return;
    engine::ui::ImageView* image = engine::ui::ImageView::create(picture);
    const engine::Size size = mUi.imgDi->getContentSize();
    // An offset from the centre: a 600 by 400 background puts the badge at (500, 205).
    image->setPosition(engine::Vec2(size.width / 2 + 200, size.height / 2 + 5));
    mUi.imgDi->addChild(image, 0, kBadgeName);
}

// The badge needs both a bonus running for this kind and the model's test on the buy times. It is
// worked out again after each data update, as the times may have changed.
void LayerCommonBuy::refreshDoubleBonusTips() {
    showDoubleBonusTips(
        DoubleBonusModel::getInstance()->isDoubleBonusValid(CommonBuyModel::checkTypeByBuyType(mBuyType)) &&
        CommonBuyModel::getInstance()->isDoubleValidByBuyTimes());
}

// The id decides how data is cast. The two bonus ids carry a DOUBLE_BONUS_TYPE; every other id is
// read as tagCommonBuyData, so a notification with another payload needs its own branch before
// that cast.
void LayerCommonBuy::updateSelf(void* param) {
    auto* change = static_cast<ObserverParam*>(param);
    if (change == nullptr) return;
    if (change->id == DOUBLE_BONUS_OPENED || change->id == DOUBLE_BONUS_ENDED) {
        const auto* kind = static_cast<const DOUBLE_BONUS_TYPE*>(change->data);
        if (kind != nullptr && (*kind == DOUBLE_BONUS_BUY_POWER || *kind == DOUBLE_BONUS_BUY_COIN) &&
            CommonBuyModel::checkTypeByDoubleBonusType(*kind) == mBuyType) {
            showDoubleBonusTips(change->id == DOUBLE_BONUS_OPENED);
        }
        return;
    }
    if (change->data == nullptr) return;
    updateUI(*static_cast<const tagCommonBuyData*>(change->data));
    refreshDoubleBonusTips();
}

void LayerCommonBuy::onEnter() {
    Layer::onEnter();
    // onEnter() runs again if the layer returns to a running scene; the flag keeps the opening
    // animation, sound and limit check to the first time.
    if (!mIsFirstEnter) return;
    // leftTimes starts at 0, so a layer whose data has not come in yet takes this path too.
    if (mBuyData.leftTimes <= 0) {
        setShown(mUi.mainPanel, false);
        checkBuyCondition();
    }
    ActionCreator::runCommDlgAction(mUi.imgDi, nullptr);
    SoundUtils::playSoundEffect("tanchuang");
    mIsFirstEnter = false;
}

// Called from the layer's own button callbacks and from onEnter(), where removing the layer at
// once could destroy it while its code still runs.
void LayerCommonBuy::close() { scheduleUpdate(); }

void LayerCommonBuy::update(float) {
    // One tick is enough, and it is unscheduled first because the removal may destroy the layer.
    unscheduleUpdate();
    removeFromParent();
}
