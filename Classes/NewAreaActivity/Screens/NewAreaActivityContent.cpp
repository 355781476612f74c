/*
 * Fills the activity screen's list of entries and its offer panel, and handles the buttons on
 * both. Entries of the chosen day become clones of one template row, each carrying its entry id in
 * a hidden text that the button handlers read back. A claim keeps its row alive until another
 * claim replaces it or the layer is destroyed, because the server's answer arrives later and the
 * reward popup is built from that row's icons. The offer panel has no row: it looks its entry up
 * by day and leaves a pending purchase in the model before sending. The chosen day counts from 0
 * here, while the model's days count from 1.
 */
#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"
#include "NewAreaActivity/Screens/NewAreaActivityTexts.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/UiFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::ui::Helper;
using newarea::showTip;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kReached(84, 221, 81);
const engine::Color3B kTaskStroke(158, 15, 15);
const engine::Color3B kItemNameStroke(121, 3, 3);
const engine::Color3B kLimitStroke(84, 20, 0);
const engine::Color3B kLimitTipsStroke(69, 20, 0);
constexpr int kUnmeasured = 8;
constexpr int kLargeNumbers = 22;
// These two are item ids, compared with an icon's tool id. The controller's command numbers happen
// to have the same values but are unrelated.
constexpr int kGoldReward = 11001;
constexpr int kCoinReward = 11002;
constexpr float kRowGap = 10.0f;
// buildRow writes a text under this name and rowId looks it up, so both must use the same
// constant.
constexpr const char* kRewardIdName = "rewardId";

// Gives null for a null parent, a missing child or a child of another type, so lookups can be
// chained without checks in between.
template <class T>
T* child(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// May return null, which callers test before adding it. The anchor at (0, 0) puts the icon's lower
// left corner on the origin of its slot.
UIToolHeader* itemIcon(int itemId, int count) {
    UIToolHeader* icon = UIToolHeader::create(itemId);
    if (icon == nullptr) return nullptr;
    icon->setToolId(itemId);
    icon->setNumEx(count, kWhite);
    icon->setTipsEnabled(true);
    icon->setAnchorPoint(engine::Vec2(0, 0));
    return icon;
}

// The entry id a row carries, read back from its hidden text.
int rowId(engine::Node* row) {
    // The text must be a direct child of the given node; without it the id reads as 0.
    auto* label = child<engine::ui::Text>(row, kRewardIdName);
    return label ? leading::toInt(label->getString().c_str()) : 0;
}

std::string progressText(const NewAreaActivityData& entry) {
    // Entries of this kind show no progress at all. Kind 22 shows both numbers through
    // formatNumber and without brackets, and the rest read like "(3/10)".
    if (entry.refTyp == kUnmeasured) return "";
    if (entry.refTyp == kLargeNumbers)
        return StringFormat::formatNumber(entry.progress, false) + "/" + StringFormat::formatNumber(entry.target, false);
    return "(" + std::to_string(entry.progress) + "/" + std::to_string(entry.target) + ")";
}

}  // namespace

bool NewAreaActivityLayer::dayNotOpen() const {
    // The selected day is an index from 0: index 2 is day 3, which is not open while the current
    // day is 2.
    return mSelectedDay + 1 > NewAreaActivityModel::getInstance()->getCurDay();
}

const NewAreaActivityData* NewAreaActivityLayer::dayOffer() const {
    // Takes the first match in id order, or null when the table has no offer for the day. The
    // pointer leads into the model's own list.
    for (const NewAreaActivityData& entry : NewAreaActivityModel::getInstance()->getEntries())
        if (entry.labShow == kOfferTab && entry.show == mSelectedDay + 1) return &entry;
    return nullptr;
}

// Rebuilds the list for one tab of the chosen day and, in the same pass, the red dots of the tabs.
// Rows are made anew each time, so changes to an old row do not carry over.
void NewAreaActivityLayer::updateScrollView(int tab) {
    engine::ui::ScrollView* view = mUi.scrollViewAct;
    if (view == nullptr || mUi.pnlReward == nullptr) return;
    view->jumpToTop();
    // A row kept by holdClaimedRow survives this, as the layer holds its own reference to it.
    view->removeAllChildren();
    for (engine::ui::Button* button : mLabelButtons) setShown(button->getChildByName("Img_RedDot"), false);
    const NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    std::vector<actItem> open;
    std::vector<actItem> claimed;
    for (const NewAreaActivityData& entry : model->getEntries()) {
        if (entry.show != mSelectedDay + 1) continue;
        // This stands before the tab filter so that the other tabs get their dots too. The range
        // test on labShow keeps the index labShow - 1 inside the button list.
        if (mSelectedDay < model->getCurDay() && entry.canGet && entry.labShow >= 1 &&
            entry.labShow <= static_cast<int>(mLabelButtons.size()))
            setShown(mLabelButtons[entry.labShow - 1]->getChildByName("Img_RedDot"), true);
        if (entry.labShow != tab) continue;
        actItem item = buildRow(entry);
        if (item.row == nullptr) continue;
        (item.isGot ? claimed : open).push_back(item);
    }
    // Claimable rows lead, then the unfinished ones, each by id, and claimed rows follow at the
    // end. With 1 unfinished, 2 claimed and 3 claimable, the order is 3, 1, 2.
    std::stable_sort(open.begin(), open.end(), [](const actItem& a, const actItem& b) {
        return a.canGet != b.canGet ? a.canGet : a.id < b.id;
    });
    std::stable_sort(claimed.begin(), claimed.end(), [](const actItem& a, const actItem& b) { return a.id < b.id; });
    mActItems = open;
    mActItems.insert(mActItems.end(), claimed.begin(), claimed.end());

    const float rowHeight = mUi.pnlReward->getContentSize().height + kRowGap;
    engine::Size inner = view->getContentSize();
    // With fewer than three rows the inner height stays that of the view. Five rows of a 120 high
    // template give 5 * (120 + 10) = 650.
    if (mActItems.size() >= 3) inner.height = rowHeight * static_cast<float>(mActItems.size());
    view->setInnerContainerSize(inner);
    for (size_t i = 0; i < mActItems.size(); ++i) {
        engine::ui::Layout* row = mActItems[i].row;
        view->addChild(row);
        // initUI hides the template, so its copy is shown explicitly.
        row->setVisible(true);
        row->setAnchorPoint(engine::Vec2(0, 1));
        // Y grows upwards and the anchor is the row's top left corner, so rows are placed down
        // from the top. With an inner height of 650 and rows of 130, the first sits at 640 and the
        // second at 510.
        row->setPosition(engine::Vec2(mUi.pnlReward->getPositionX(),
                                      inner.height - kRowGap - static_cast<float>(i) * rowHeight));
    }
    if (mScrollBar) {
        // The bar's length is the visible share of the list: a view of 400 over 650 gives about
        // 0.62, and 1 when both heights are equal.
        mScrollBar->setScrollBarLengthPercent(view->getContentSize().height / inner.height);
        mScrollBar->setScrollBarPercentY(0.0f);
    }
}

// Clones the template, fills in text and icons, then sets the buttons by the entry's state. If the
// clone is no Layout, the item comes back with a null row and updateScrollView skips it. The
// canGet and isGot flags set here decide the row's place in the list.
actItem NewAreaActivityLayer::buildRow(const NewAreaActivityData& entry) {
    actItem item;
    item.row = dynamic_cast<engine::ui::Layout*>(mUi.pnlReward->clone());
    if (item.row == nullptr) return item;
    item.id = entry.id;
    auto* tipsBase = Helper::seekWidgetByName<engine::ui::Widget>(item.row, "Img_TaskTipsBg");
    item.labTaskTips = child<engine::ui::Text>(tipsBase, "Lab_TaskTips");
    item.labTask = child<engine::ui::Text>(tipsBase, "Lab_Task");
    for (int k = 0; k < kRewardSlots; ++k)
        item.props[k] = Helper::seekWidgetByName<engine::ui::Layout>(item.row, "pnl_prop" + std::to_string(k + 1));
    item.btnGet = Helper::seekWidgetByName<engine::ui::Button>(item.row, "Btn_Get");
    item.btnGo = Helper::seekWidgetByName<engine::ui::Button>(item.row, "Btn_Go");
    item.imgGetFlag = Helper::seekWidgetByName<engine::ui::ImageView>(item.row, "Img_GetFlag");
    // The row itself carries the entry id, so handlers do not depend on its position after
    // sorting.
    engine::ui::Text* id = engine::ui::Text::create();
    id->setName(kRewardIdName);
    id->setString(std::to_string(entry.id));
    id->setVisible(false);
    item.row->addChild(id);

    useUiFont(item.labTaskTips);
    useUiFont(item.labTask);
    setTextOutlined(item.labTaskTips, entry.actInfo, kTaskStroke, 2);
    if (item.labTask) {
        item.labTask->setString(progressText(entry));
        const engine::Color3B colour = entry.progress >= entry.target ? kReached : kWhite;
        item.labTask->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    }
    // A row has three slots; rewards beyond them are not shown.
    const size_t shown = std::min(entry.items.size(), static_cast<size_t>(kRewardSlots));
    for (size_t k = 0; k < shown; ++k) {
        if (item.props[k] == nullptr) continue;
        if (UIToolHeader* icon = itemIcon(entry.items[k].itemId, entry.items[k].count)) {
            icon->setScale(0.9f);
            // The tag lets showGetReward find this icon again among the slot's children.
            item.props[k]->addChild(icon, 1, kIconTag);
        }
    }
    for (engine::ui::Button* button : {item.btnGet, item.btnGo}) {
        if (button) bindButton(button, button == item.btnGet ? TAG_GET : TAG_GO);
    }
    // Tested before isGot, so an entry flagged both ways still offers the claim button. A
    // claimable entry of a day not yet reached falls through to the branches below.
    if (entry.canGet && mSelectedDay < NewAreaActivityModel::getInstance()->getCurDay()) {
        if (item.btnGet) {
            item.btnGet->setVisible(true);
            item.btnGet->setEnabled(true);
        }
        setShown(item.btnGo, false);
        setShown(item.imgGetFlag, false);
        item.canGet = true;
    } else if (entry.isGot) {
        setShown(item.btnGet, false);
        setShown(item.btnGo, false);
        setShown(item.imgGetFlag, true);
        if (item.labTask) item.labTask->setString("");
        item.isGot = true;
    } else {
        setShown(item.imgGetFlag, false);
        // A skip of -1 means there is nowhere to send the player, so the claim button stays
        // visible but disabled. Other values swap it for the go button, whose target
        // goToOtherScene picks.
        if (entry.skip != -1) {
            if (item.btnGet) {
                item.btnGet->setVisible(false);
                item.btnGet->setEnabled(false);
                // Moves the button of this clone only; the next rebuild starts again from the
                // template.
                item.btnGet->setPosition(engine::Vec2(-1000, -1000));
            }
            if (item.btnGo) {
                item.btnGo->setVisible(true);
                item.btnGo->setEnabled(true);
            }
        } else {
            if (item.btnGet) {
                item.btnGet->setVisible(true);
                item.btnGet->setEnabled(false);
            }
            setShown(item.btnGo, false);
        }
    }
    return item;
}

void NewAreaActivityLayer::holdClaimedRow(engine::ui::Widget* row) {
    // The new row is retained before the old one is released, so passing the row already held
    // cannot destroy it. Null just drops the held row, and the destructor releases the last one.
    if (row) row->retain();
    if (mClaimedRow) mClaimedRow->release();
    mClaimedRow = row;
}

void NewAreaActivityLayer::onGet(engine::Ref* sender) {
    if (dayNotOpen()) {
        showTip(20261);
        return;
    }
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The button's direct parent is taken as the row, and the hidden id is looked up on that node.
    // The claim button must therefore sit directly in the row's panel.
    auto* row = button ? dynamic_cast<engine::ui::Widget*>(button->getParent()) : nullptr;
    if (row == nullptr) return;
    // Held before the request goes out, because a push may rebuild the list before the answer
    // comes.
    holdClaimedRow(row);
    NewAreaActivityController::sendGetRewardMsg(rowId(row));
}

// A purchase does not change the held row, so an earlier claim's row may still be here. Comparing
// ids keeps its rewards from being shown for another answer.
bool NewAreaActivityLayer::isClaimedRow(int taskId) const { return mClaimedRow && rowId(mClaimedRow) == taskId; }

// Needs a held row, so callers test isClaimedRow first. The rewards are read from the row's icons
// instead of the model, so the popup lists what the row displayed, up to the number of slots.
void NewAreaActivityLayer::showGetReward() {
    std::vector<PopRewardItem*> rewards;
    for (int k = 1; k <= kRewardSlots; ++k) {
        auto* slot = Helper::seekWidgetByName<engine::ui::Layout>(mClaimedRow, "pnl_prop" + std::to_string(k));
        if (slot == nullptr || slot->getChildren().empty()) continue;
        auto* icon = dynamic_cast<UIToolHeader*>(slot->getChildByTag(kIconTag));
        if (icon == nullptr) continue;
        // Gold and coin have reward classes of their own that take just an amount; other ids go in
        // as tools with id and amount.
        if (icon->getToolId() == kGoldReward) {
            rewards.push_back(new PopRewardItem_Gold(icon->getNum()));
        } else if (icon->getToolId() == kCoinReward) {
            rewards.push_back(new PopRewardItem_Coin(icon->getNum()));
        } else {
            rewards.push_back(new PopRewardItem_Tool(icon->getToolId(), icon->getNum()));
        }
    }
    PopReward::show(rewards, nullptr);
}

void NewAreaActivityLayer::onGo(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    const int id = rowId(button ? button->getParent() : nullptr);
    if (dayNotOpen()) {
        showTip(20261);
        return;
    }
    // Stays -1 when no entry has the row's id, and goToOtherScene then does nothing.
    int skip = -1;
    for (const NewAreaActivityData& entry : NewAreaActivityModel::getInstance()->getEntries()) {
        if (entry.id != id) continue;
        skip = entry.skip;
        break;
    }
    goToOtherScene(skip);
}

// Maps the table's skip number to a screen. Cases wrapped in open() do nothing further when the
// guide manager reports the function as not open; 1, 2, 7, 12 and 15 go without that test. Adding
// a target means adding a case here and using its number in the table.
void NewAreaActivityLayer::goToOtherScene(int skip) {
    const auto open = [](FUNCTION_TYPE function) { return GuideManager::getInstance()->isFunctionOpen(function, true); };
    switch (skip) {
        case 1: routes::chapterScene.replace(-1, -1, false, false); break;
        case 2: routes::heroList.replace(); break;
        case 3: if (open(FUNC_ARENA)) routes::pvpScene.replace(false); break;
        case 4: if (open(FUNC_LOVE)) routes::loveScene.replace(false); break;
        case 5: if (open(FUNC_TRIAL)) routes::towerScene.replace(0, false); break;
        case 6: if (open(FUNC_ROB)) routes::robScene.replace(false); break;
        case 7: routes::friendScene.replace(); break;
        case 8: if (open(FUNC_MAZE)) routes::mazeScene.replace(false); break;
        case 9: if (open(FUNC_TAKE_CARD)) routes::takeCardScene.replace(false); break;
        case 10: if (open(FUNC_TACTICS)) routes::tacticsScene.push(true); break;
        case 11: if (open(FUNC_STARS_SU)) routes::starsSuScene.replace(false); break;
        case 12: routes::commonBuy.open(0, 3); break;
        case 13: if (open(FUNC_WORLD_BOSS)) routes::bossScene.replace(); break;
        case 14: if (open(FUNC_STARS_CAMP)) routes::starsCampScene.replace(); break;
        case 15: routes::vipScene.push(1, -1); break;
        case 16: if (open(FUNC_ARTIFACT)) routes::artifactScene.replace(); break;
        default: break;
    }
}

void NewAreaActivityLayer::initBuyPropView() {
    mUi.imgFlashSale = Helper::seekWidgetByName<engine::ui::ImageView>(mUi.root, "Img_FlashSale");
    // Without the panel the remaining lookups are skipped, and updateBuyView returns early for the
    // same reason.
    if (mUi.imgFlashSale == nullptr) return;
    engine::Node* sale = mUi.imgFlashSale;
    mUi.pnlItem = child<engine::ui::Layout>(sale, "Pnl_Item");
    mUi.labItemName = child<engine::ui::Text>(sale, "Lab_ItemName");
    mUi.labCostPrice = child<engine::ui::Text>(sale, "Lab_CostPrice");
    mUi.labCurrentPrice = child<engine::ui::Text>(sale, "Lab_CurrentPrice");
    mUi.btnBuy = child<engine::ui::Button>(sale, "Btn_Buy");
    mUi.imgBought = child<engine::ui::ImageView>(sale, "Img_bought");
    mUi.labLimit1 = child<engine::ui::Text>(sale, "Lab_Limit1");
    mUi.labLimit2 = child<engine::ui::Text>(sale, "Lab_Limit2");
    for (engine::ui::Text* text : {mUi.labItemName, mUi.labCostPrice, mUi.labCurrentPrice, mUi.labLimit1, mUi.labLimit2})
        useUiFont(text);
    if (mUi.labItemName) setTextAddStroke(mUi.labItemName, kItemNameStroke, 3);
    for (engine::ui::Text* text : {mUi.labLimit1, mUi.labLimit2})
        if (text) setTextAddStroke(text, kLimitStroke, 2);
    for (int i = 1; i <= 3; ++i) {
        auto* tips = child<engine::ui::Text>(sale, "Lab_LimitTips" + std::to_string(i));
        useUiFont(tips);
        if (tips) setTextAddStroke(tips, kLimitTipsStroke, 2);
    }
    if (mUi.btnBuy) bindButton(mUi.btnBuy, TAG_BUY);
    setShown(mUi.imgBought, false);
}

// Refills the offer panel for the chosen day and leaves it untouched if that day has no offer. For
// a purchase entry, param is the item id and target the number of pieces.
void NewAreaActivityLayer::updateBuyView() {
    const NewAreaActivityData* offer = dayOffer();
    if (offer == nullptr || mUi.imgFlashSale == nullptr) return;
    RowData* item = nullptr;
    if (DataTable* tools = DataManager::getInstance()->getDTTool())
        item = rowOrLog(tools->searchDataById(offer->param), "NewAreaActivity", DATA_TOOL, offer->param);
    if (mUi.pnlItem) {
        // The previous day's icon has to go first, or the icons would pile up in the panel.
        mUi.pnlItem->removeAllChildren();
        if (UIToolHeader* icon = itemIcon(offer->param, offer->target)) mUi.pnlItem->addChild(icon);
    }
    // An item missing from the tool table gets an empty name, while prices and limits are still
    // filled in.
    setTextOutlined(mUi.labItemName, item ? item->getStringData("itemName") : "", kItemNameStroke, 3);
    if (mUi.labCostPrice) mUi.labCostPrice->setString(std::to_string(offer->costPrice));
    if (mUi.labCurrentPrice) mUi.labCurrentPrice->setString(std::to_string(offer->curPrice));
    setTextOutlined(mUi.labLimit1, std::to_string(offer->buyLimit), kLimitStroke, 2);
    setTextOutlined(mUi.labLimit2, std::to_string(offer->buyLeft), kLimitStroke, 2);
    // Tab buttons are stored from index 0, so the offer tab's dot is at kOfferTab - 1, and the
    // size test covers a layout with fewer buttons.
    engine::Node* dot = mLabelButtons.size() >= static_cast<size_t>(kOfferTab)
                            ? mLabelButtons[kOfferTab - 1]->getChildByName("Img_RedDot")
                            : nullptr;
    setShown(mUi.btnBuy, !offer->isGot);
    setShown(mUi.imgBought, offer->isGot);
    setShown(dot, !offer->isGot && !dayNotOpen() && offer->canGet);
}

// Checks the day first and the gold second, so a closed day never leads to the gold prompt.
void NewAreaActivityLayer::onBuy() {
    const NewAreaActivityData* offer = dayOffer();
    const int price = offer ? offer->curPrice : 0;
    const int id = offer ? offer->id : 0;
    if (dayNotOpen()) {
        showTip(20261);
        return;
    }
    // Gold equal to the price is enough: 60 gold buys an offer at 60, while 59 opens the gold
    // prompt.
    if (MainModel::getInstance()->getMainParam()->gold < price) {
        navigation::addToRunningScene(CustomGoldTips::create(), 0, "CustomGoldTips");
        return;
    }
    // The pending purchase is stored before the request is sent, so it is in place when the answer
    // arrives. Its day counts from 1: index 2 is stored as day 3.
    NewAreaActivityModel::getInstance()->setCurBuyBox({true, mSelectedDay + 1, price});
    NewAreaActivityController::sendGetRewardMsg(id);
}
