/*
 * Shows the limited-purchase panel of the activity screen and sends its buy requests.
 * updateLimitBuyPanel either goes through updateLimitBuyInfo, which builds a cell for each good,
 * or, when mLimitBuyReplied is set, only corrects the count on one cell. A press on a buy button
 * goes to buyLimitGood, which remembers the good in mLimitBuy; reflushBuyTimes later uses that to
 * find the cell by its tag. The purchase counts live in OperateActModel and are shared by the dot
 * check, the cells and the update after a purchase.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/Screens/OperatePanelParts.h"
#include "OperateActivity/Screens/OperatePanelPrices.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using engine::ui::Helper;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kLimitBuyKind = 16;
constexpr size_t kGoodsInView = 3;
constexpr float kGap = 16;
const engine::Color3B kTipsStroke(172, 3, 3);
const engine::Color3B kTimeStroke(9, 78, 81);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRedStroke(133, 26, 18);

engine::ui::Text* textOf(engine::ui::Widget* cell, const char* name) {
    return Helper::seekWidgetByName<engine::ui::Text>(cell, name);
}

void setStroked(engine::ui::Text* text, const std::string& value, const engine::Color3B& stroke) {
    if (text == nullptr) return;
    setTextOutlined(text, value, stroke, 2);
}

// A good without an entry counts as not bought yet, so its cell shows the whole of amount1 as
// left. isLimitBuyHave treats the same case differently and skips such a good.
int timesBought(int taskId) {
    for (const OPERATEA_PRIZE_ITEM& entry : OperateActModel::getInstance()->getActTyp16()) {
        if (entry.first == taskId) return entry.second;
    }
    return 0;
}

}  // namespace

bool OperateActLayer::isLimitBuyExhibition(bool checkLeft) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kLimitBuyKind);
    return activity != nullptr && isOpen(*activity, checkLeft);
}

// Goods the server keeps no count for give no dot.
bool OperateActLayer::isLimitBuyHave() {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kLimitBuyKind);
    if (activity == nullptr) return false;
    const std::vector<OPERATEA_PRIZE_ITEM>& counts = OperateActModel::getInstance()->getActTyp16();
    for (const OPERATE_ACT_INFO_ITEM& good : activity->infos) {
        const auto entry = std::find_if(counts.begin(), counts.end(),
                                        [&good](const OPERATEA_PRIZE_ITEM& count) { return count.first == good.id; });
        // With amount1 = 5 an entry of 4 gives the dot and an entry of 5 does not. The first good
        // with something left ends the search.
        if (entry != counts.end() && entry->second < good.amount1) return true;
    }
    return false;
}

void OperateActLayer::updateLimitBuyPanel() {
    // The flag is read and cleared in one step, so it leads to one light update and the next call
    // goes back to updateLimitBuyInfo. If it stayed set, each later call would raise the count
    // again.
    if (!std::exchange(mLimitBuyReplied, false)) {
        updateLimitBuyInfo();
        return;
    }
    reflushBuyTimes();
    // Counted in place: the goods shown stay as built.
    if (OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kLimitBuyKind)) activity->panelBuilt = true;
}

void OperateActLayer::updateLimitBuyInfo() {
    closeAllPanel();
    if (mUi.pnlPurchase) mUi.pnlPurchase->setVisible(true);
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kLimitBuyKind);
    // On later visits only the switch of panels above takes place. Changed goods appear once
    // panelBuilt has been cleared.
    if (activity == nullptr || activity->panelBuilt) return;
    activity->panelBuilt = true;
    if (mUi.purchaseTitle)
        mUi.purchaseTitle->loadTexture("Image/UIProActivity/Image/" + std::to_string(activity->res) + ".png");
    if (mUi.purchaseImgTitle) mUi.purchaseImgTitle->loadTexture("Image/UIProActivity/Image/img_di5.png");
    setStroked(mUi.purchaseLabTips, activity->tips2, kTipsStroke);
    setStroked(mUi.purchaseLabTime, StringFormat::convertSecToFormatTime(std::max(activity->leftTime, 0)), kTimeStroke);
    if (mUi.scrollItem == nullptr || mUi.imgItem1 == nullptr) return;
    const std::vector<OPERATE_ACT_INFO_ITEM>& goods = activity->infos;
    const engine::Size view = mUi.scrollItem->getContentSize();
    const float step = mUi.imgItem1->getContentSize().width + kGap;
    // With cells 200 wide the step is 216, so five goods give a width of 1080. Three goods or
    // fewer keep the view's own width, which leaves nothing to scroll.
    const float width = goods.size() > kGoodsInView ? step * static_cast<float>(goods.size()) : view.width;
    mUi.scrollItem->setInnerContainerSize(engine::Size(width, view.height));
    // The children are copied first because removeChild changes the list being walked. imgItem1 is
    // spared: it is the first good's cell and the pattern for the clones.
    const std::vector<engine::Node*> children = mUi.scrollItem->getChildren();
    for (engine::Node* child : children) {
        if (child != mUi.imgItem1) mUi.scrollItem->removeChild(child);
    }
    const engine::Vec2 home = mUi.imgItem1->getPosition();
    for (size_t i = 0; i < goods.size(); ++i) {
        engine::ui::Widget* cell = mUi.imgItem1;
        if (i > 0) {
            cell = mUi.imgItem1->clone();
            if (cell == nullptr) continue;
            // Positions are reckoned from the first cell, which stays put: with a step of 216 the
            // third good sits 432 to its right.
            cell->setPosition(home + engine::Vec2(step * static_cast<float>(i), 0));
            mUi.scrollItem->addChild(cell);
        }
        fillLimitGood(cell, goods[i]);
    }
}

// Serves both the reused first cell and fresh clones of it, so whatever an earlier good left in
// the cell has to be overwritten or removed here.
void OperateActLayer::fillLimitGood(engine::ui::Widget* cell, const OPERATE_ACT_INFO_ITEM& good) {
    // reflushBuyTimes finds the cell again by this tag, so it must stay equal to the good's id.
    cell->setTag(good.id);
    for (const char* name : {"Lab_Num", "Lab_buyNum", "Lab_ItemName", "Lab_OldPrice", "Lab_NewPrice"}) {
        if (engine::ui::Text* text = textOf(cell, name)) text->setFontName(SystemUtils::getFontFileName());
    }
    const operate_prices::Price price = operate_prices::priceOf(good.price);
    setStroked(textOf(cell, "Lab_OldPrice"), std::to_string(price.oldPrice), kBlack);
    setStroked(textOf(cell, "Lab_NewPrice"), std::to_string(price.newPrice), kBlack);
    setStroked(textOf(cell, "Lab_ItemName"), good.actInfo, kBlack);
    if (engine::ui::Text* num = textOf(cell, "Lab_Num")) setTextAddStroke(num, kRedStroke, 2);
    showLimitCount(cell, good, timesBought(good.id));
    if (auto* holder = Helper::seekWidgetByName<engine::ui::Layout>(cell, "Pnl_Item")) {
        // The first cell survives a rebuild, so without this a new head would be stacked on the
        // old one.
        holder->removeAllChildren();
        // Only the last reward is pictured. The empty test has to come first, because back() on an
        // empty vector is undefined.
        if (UIToolHeader* head = good.rewards.empty() ? nullptr : operate_panels::prizeHead(good.rewards.back())) {
            const engine::Size size = holder->getContentSize();
            head->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            holder->addChild(head);
        }
    }
    if (auto* buy = Helper::seekWidgetByName<engine::ui::Button>(cell, "Btn_Buy")) {
        // The good is captured by value, so the listener does not depend on the activity's list
        // staying as it is while the cell is on screen.
        buy->addTouchEventListener([this, good](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) buyLimitGood(good);
        });
    }
}

void OperateActLayer::showLimitCount(engine::ui::Widget* cell, const OPERATE_ACT_INFO_ITEM& good, int bought) {
    // With amount1 = 5 and 2 bought, the label reads 3 in the pale colour and the buy button is
    // visible. At 5 bought it reads 0 in red, the button is hidden and Img_SellOut is shown.
    const bool left = bought < good.amount1;
    if (engine::ui::Text* count = textOf(cell, "Lab_buyNum")) {
        count->setTextColor(engine::Color4B(left ? engine::Color3B(255, 253, 245) : engine::Color3B(255, 54, 7), 255));
        setTextOutlined(count, std::to_string(good.amount1 - bought), left ? kRedStroke : kBlack, 2);
    }
    if (engine::Node* buy = Helper::seekWidgetByName<engine::ui::Widget>(cell, "Btn_Buy")) buy->setVisible(left);
    if (engine::Node* soldOut = Helper::seekWidgetByName<engine::ui::Widget>(cell, "Img_SellOut"))
        soldOut->setVisible(!left);
}

void OperateActLayer::buyLimitGood(const OPERATE_ACT_INFO_ITEM& good) {
    SoundUtils::playSoundEffect("dianji");
    const operate_prices::Price price = operate_prices::priceOf(good.price);
    // A price that is not whole ends the purchase with a log entry, before the gold check and
    // before a request goes out.
    if (!price.whole) {
        engine::log("operations: good %d has no price \"%s\"", good.id, good.price.c_str());
        return;
    }
    // Gold equal to the price is enough. With less, the tip is opened and nothing is sent.
    if (MainModel::getInstance()->getMainParam()->gold < price.newPrice) {
        addChild(CustomGoldTips::create());
        return;
    }
    OperateActController::getInstance()->getOprateActtask(good.id, -1);
    // The whole good is kept, not just its id, so that reflushBuyTimes can redraw the cell without
    // searching the activity's list. The next purchase overwrites it.
    mLimitBuy = {good.id, good};
}

// The cell is found again by the good's id: the list may have been rebuilt meanwhile.
void OperateActLayer::reflushBuyTimes() {
    std::vector<OPERATEA_PRIZE_ITEM>& counts = OperateActModel::getInstance()->getActTyp16();
    const int taskId = OperateActModel::getInstance()->getCurTaskId();
    for (OPERATEA_PRIZE_ITEM& entry : counts) {
        // counts refers to the model's own list, so timesBought and isLimitBuyHave see the raised
        // number too. The entry is chosen by the model's current task id, while the cell below is
        // chosen by mLimitBuy.
        if (entry.first == taskId) ++entry.second;
    }
    // Leaving here skips only the redraw; the count in the model has already been raised.
    if (mLimitBuy.taskId < 0 || mUi.scrollItem == nullptr) return;
    engine::ui::Widget* cell = nullptr;
    for (engine::Node* child : mUi.scrollItem->getChildren()) {
        if (child->getTag() == mLimitBuy.taskId) cell = dynamic_cast<engine::ui::Widget*>(child);
    }
    if (cell == nullptr) return;
    for (const OPERATEA_PRIZE_ITEM& entry : counts) {
        if (entry.first == mLimitBuy.taskId) showLimitCount(cell, mLimitBuy.info, entry.second);
    }
}
