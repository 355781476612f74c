/*
 * Shows one gift package in a modal window and buys it on request. create() binds the widgets and
 * button handlers, then setData() fills them, so it has to follow a successful create(). The
 * window listens to the gift model only between onEnter and onExit, and to the client clock once
 * setData() finds time left. A purchase goes out through GiftPopController and comes back as a
 * model notice to updateSelf(), which shows the prizes and closes the window.
 */
#include "GiftMall/Screens/GiftPopLayer.h"

#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

const engine::Color3B kTextColour(240, 245, 100);
const engine::Color3B kStrokeColour(154, 9, 9);
const engine::Color3B kTimeColour(55, 115, 21);
constexpr float kStrokeWidth = 1.0f;
constexpr float kPriceSkew = 10.0f;

// Sets font, size and colour before the text itself. A widget the layout lacks is skipped, so
// callers need no null check of their own.
void style(engine::ui::Text* text, const std::string& content, float size, const engine::Color3B& colour, bool stroke) {
    if (!text) return;
    text->setFontName(SystemUtils::getFontFileName());
    text->setFontSize(size);
    text->setTextColor(engine::Color4B(colour, 255));
    if (stroke) {
        setTextOutlined(text, content, kStrokeColour, kStrokeWidth);
    } else {
        setTextWithoutOutline(text, content);
    }
}

}  // namespace

// setData() may have put this window on the clock's list, so it has to come off before the memory
// goes. existingInstance() is used so that teardown does not make a clock just to leave it.
GiftPopLayer::~GiftPopLayer() {
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

GiftPopLayer* GiftPopLayer::create() { return engine::createInitialised(new GiftPopLayer()); }

bool GiftPopLayer::init() {
    if (!ModalLayer::init()) return false;
    setOpacity(kDimOpacity);
    mUi.root = ScreenFrame("GiftPopLayer", kLayoutFile).unfitted().addTo(this);
    if (!mUi.root) return false;
    bindWidgets(mUi.root, {
                              {"Pnl_Recharge", &mUi.pnlRecharge},
                              {"Btn_Pay", &mUi.btnPay},
                              {"Btn_Close", &mUi.btnClose},
                              {"Lab_tanchulibao", &mUi.labTanchulibao},
                              {"Lab_libao", &mUi.labLibao},
                              {"Lab_jiage", &mUi.labJiage},
                              {"Lab_xianshi", &mUi.labXianshi},
                              {"Lab_buzaitanchu", &mUi.labBuzaitanchu},
                              {"CheckBox_gouxuan", &mUi.checkBoxGouxuan},
                              {"Pnl_Item1", &mUi.prizeSlots[0]},
                              {"Pnl_Item2", &mUi.prizeSlots[1]},
                              {"Pnl_Item3", &mUi.prizeSlots[2]},
                              {"Pnl_Item4", &mUi.prizeSlots[3]},
                          });
    if (mUi.pnlRecharge) mUi.pnlRecharge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (mUi.labBuzaitanchu) mUi.labBuzaitanchu->setFontName(SystemUtils::getFontFileName());
    if (mUi.btnClose) {
        // The handlers capture the window, not the package: init() runs before setData(), so mItem
        // has to be read at the time of the press.
        mUi.btnClose->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED) return;
            SoundUtils::playSoundEffect("dianji");
            // The box is read only here. Ticking it sends nothing until the window is closed with
            // this button.
            if (mUi.checkBoxGouxuan && mUi.checkBoxGouxuan->isSelected()) {
                GiftPopController::getInstance()->notShowGiftById(mItem.id);
            }
            dispose();
        });
    }
    if (mUi.btnPay) {
        mUi.btnPay->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED) return;
            SoundUtils::playSoundEffect("dianji");
            onPay();
        });
    }
    return true;
}

// The window stays open until the purchase's reply.
void GiftPopLayer::onPay() {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    const int price = leading::toInt(mItem.price.c_str());
    // The price is text, so its leading number is what counts. With a price of 30, a player
    // holding 29 gold gets the gold tip and one holding exactly 30 goes on to buy.
    if (!player || player->gold < price) {
        if (CustomGoldTips* tips = CustomGoldTips::create()) addChild(tips);
        return;
    }
    GiftPopController::getInstance()->buyGiftById(mItem.id);
}

void GiftPopLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (!change || change->id != GiftPopController::kBuy) return;
    // Each open gift window hears the same purchase notice, so a window for another package has to
    // ignore it and stay open.
    if (mItem.id != GiftPopController::getInstance()->getBuyGiftId()) return;
    showPrizes();
    dispose();
}

// Turns the whole prize list into reward items: 11001 becomes gold, 11002 coin, and other ids a
// tool with its count. It is not limited to the four slots, so a package with six prizes shows
// four in the window and six here.
void GiftPopLayer::showPrizes() const {
    std::vector<PopRewardItem*> rewards;
    for (const GIFTMALL_PRIZE_ITEM& prize : mItem.prizes) {
        switch (prize.itemId) {
            case 11001: rewards.push_back(new PopRewardItem_Gold(prize.count)); break;
            case 11002: rewards.push_back(new PopRewardItem_Coin(prize.count)); break;
            default: rewards.push_back(new PopRewardItem_Tool(prize.itemId, prize.count)); break;
        }
    }
    PopReward::show(rewards, nullptr);
}

void GiftPopLayer::onEnter() {
    ModalLayer::onEnter();
    if (mUi.pnlRecharge) ActionCreator::runCommDlgAction(mUi.pnlRecharge, [] {});
    // The observation is built on entry and dropped on exit, so a window outside the running scene
    // does not react to purchases.
    mObservation.emplace(this);
}

void GiftPopLayer::onExit() {
    mObservation.reset();
    ModalLayer::onExit();
}

void GiftPopLayer::setData(GIFTMALL_INFO_ITEM item) {
    mItem = std::move(item);
    style(mUi.labTanchulibao, mItem.packageTit, 50, kTextColour, true);
    style(mUi.labLibao, mItem.tips, 35, kTextColour, true);
    style(mUi.labJiage, mItem.price, 40, kTextColour, true);
    if (mUi.labJiage) mUi.labJiage->setSkewY(kPriceSkew);
    style(mUi.labXianshi, StringFormat::convertSecToFormatTime(mItem.shengyuTime), 30, kTimeColour, false);

    LocalTimer* clock = LocalTimer::getInstance();
    if (mItem.shengyuTime > 0) {
        // The end is stored as a server time: at server time 1000 with 90 seconds left it is 1090.
        // A package with no time left gets an end of 0 and is not put on the clock.
        setEndTimeStamp(clock->getCurServerTime() + mItem.shengyuTime);
        clock->addLocalTimerListener(this);
    } else {
        setEndTimeStamp(0);
    }

    // Bounded by both the prizes and the slots: two prizes fill the first two slots and leave the
    // others as the layout has them, while a fifth prize has no slot.
    const size_t shown = std::min(mItem.prizes.size(), std::size(mUi.prizeSlots));
    for (size_t k = 0; k < shown; ++k) {
        engine::ui::Layout* slot = mUi.prizeSlots[k];
        if (slot == nullptr) continue;
        UIToolHeader* icon = UIToolHeader::create(mItem.prizes[k].itemId);
        // An item without an icon leaves the slot as the layout has it.
        if (icon == nullptr) continue;
        // Emptied only once the new icon exists, so a second setData() does not stack icons and a
        // failed one does not blank the slot.
        slot->removeAllChildren();
        const engine::Size size = slot->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        icon->setNumEx(mItem.prizes[k].count, engine::Color3B(255, 255, 255));
        icon->setToolId(mItem.prizes[k].itemId);
        icon->showLightEff();
        icon->setTipsEnabled(true);
        slot->addChild(icon);
    }
}

// Takes the elapsed seconds off the package's own copy of the time and redraws the label. With 1
// second left and a tick of 1, the time becomes 0 and the same call goes on to report the package
// as run out.
void GiftPopLayer::timeTick(int elapsed) {
    if (mItem.shengyuTime >= elapsed) {
        mItem.shengyuTime -= elapsed;
        style(mUi.labXianshi, StringFormat::convertSecToFormatTime(mItem.shengyuTime), 30, kTimeColour, false);
    }
    if (mItem.shengyuTime <= 0) {
        GiftPopController::getInstance()->notShowGiftById(mItem.id);
        setEndTimeStamp(0);
    }
}
