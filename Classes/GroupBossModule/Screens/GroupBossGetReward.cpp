/*
 * Runs the window that lists damage milestones or token offers in one table and claims from
 * either. The table's rows are read from GroupBossModel whenever it reloads; mType picks the list,
 * the row count and the half of the row template that shows. A tap sends the request and stores
 * the chosen id in the model, and the model's later notice makes updateSelf look that id up, show
 * the reward and reload the table. initUI has to come before the table and red dot steps, because
 * it finds the widgets they use.
 */
#include "GroupBossModule/Screens/GroupBossGetReward.h"

#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossTabTable.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

// The first value that is shortened: 99999 is still printed in full, 100000 is not.
constexpr int64_t kPlainDamageLimit = 100000;
constexpr int kTenThousandText = 20013;
constexpr int kMilestoneText = 10157;
constexpr int kFewTokensText = 10158;
const engine::Color3B kTitleColour(255, 251, 208);
const engine::Color3B kTitleStroke(158, 15, 15);
const engine::Color3B kShortColour(217, 46, 46);
const engine::Color3B kReachedColour(84, 221, 81);
const engine::Color3B kOfferColour(255, 233, 52);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kTipColour(249, 238, 130);

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

template <class T>
T* child(engine::Node* parent, const std::string& name) {
    // A missing parent, an unknown name and a widget of another type all give null, so lookups can
    // be chained and tested once at the end.
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

// The font is set at lookup, so callers can colour and fill the text straight away; they still
// have to test for null.
engine::ui::Text* uiText(engine::Node* parent, const char* name) {
    auto* text = Helper::seekWidgetByName<engine::ui::Text>(parent, name);
    if (text) text->setFontName(SystemUtils::getFontFileName());
    return text;
}

// An item icon filling a panel: centred, 0.8, its tip on touch and its count in white.
void putIcon(engine::Node* panel, int itemId, int count) {
    // Clearing comes first because table rows are reused: without it icons would pile up in the
    // panel. If no icon can be created, the panel is left empty and does not keep the former item.
    panel->removeAllChildren();
    UIToolHeader* icon = UIToolHeader::create(itemId);
    if (icon == nullptr) return;
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    icon->setPosition(engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    icon->setScale(0.8f);
    icon->setTipsEnabled(true);
    icon->setNumEx(count, kWhite);
    panel->addChild(icon);
}

}  // namespace

GroupBossGetReward* GroupBossGetReward::create(getType type) {
    return engine::createInitialised(new GroupBossGetReward(), type);
}

GroupBossGetReward::GroupBossGetReward() : mObservation(this) {}

// The table was given this layer as its data source and delegate, so it is handed to detachTable
// while the layer's own part still exists.
GroupBossGetReward::~GroupBossGetReward() { groupboss::detachTable(mTable); }

// The type is only stored here; the tab is drawn by the call onEnter schedules. A layout that does
// not load does not fail init: the widget members stay null, and the later steps test for that.
bool GroupBossGetReward::init(getType type) {
    if (!engine::Layer::init()) return false;
    mType = type;
    initUI();
    initRankTopUI();
    setRedFrag();
    return true;
}

void GroupBossGetReward::initUI() {
    mRoot = groupboss::windowFrame("GroupBossGetReward", kLayoutFile, kHeadInfoKind, this).addTo(this);
    if (mRoot == nullptr) return;
    const auto hide = [](engine::ui::Widget* widget) { widget->setVisible(false); };
    bindWidgets(mRoot, {
                           {"ScrollView_Rank", &mTabScroll},
                           {"Img_Top", &mImgTop, hide},
                           {"Img_Bot", &mImgBot, hide},
                           {"TableView_pnl", &mTablePanel},
                       });
    if (mTabScroll) {
        mTabScroll->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        groupboss::bindTabs(mTabScroll, mTabs, 2,
                            [this](engine::Ref* sender, TouchType type, int tab) { onBtnClick(sender, type, tab); });
    }
    // The dot belongs to the first tab, the milestones. If that tab was not found, child() returns
    // null and setRedFrag does nothing.
    mDot = child<engine::ui::ImageView>(mTabs[0], "IMG_Dot");
    mRowTemplate = child<engine::ui::Layout>(mTablePanel, "Pnl_Data");
    if (mRowTemplate) {
        // The template only serves as the pattern for the rows and must not show itself;
        // setCellContent makes each row visible again.
        mRowTemplate->setVisible(false);
        mRewardPanel = Helper::seekWidgetByName<engine::ui::Widget>(mRowTemplate, "Panel_Reward");
        mExchangePanel = Helper::seekWidgetByName<engine::ui::Widget>(mRowTemplate, "Panel_Exchange");
    }
}

void GroupBossGetReward::initRankTopUI() {
    if (mTablePanel == nullptr) return;
    // The layer is passed twice, as data source and as delegate, so the size, count and cell
    // methods below are the ones the table calls.
    mTable = groupboss::addTable(mTablePanel, this, this);
}

void GroupBossGetReward::onEnter() {
    engine::Layer::onEnter();
    // Puts the first fill off to the scheduler's next run. The callback unschedules its own key,
    // so entering again can schedule it afresh.
    schedule(
        [this](float) {
            unschedule(kSendKey);
            switchRankTopPanel(mType);
        },
        0.0f, 0, 0.0f, kSendKey);
}

std::string GroupBossGetReward::formatDamage(int64_t damage) {
    if (damage < kPlainDamageLimit) return std::to_string(damage);
    // Integer division drops the remainder instead of rounding: 129999 / 10000 gives 12, so 129999
    // and 120000 read the same.
    return std::to_string(damage / 10000) + commonText(kTenThousandText);
}

void GroupBossGetReward::switchRankTopPanel(getType type) {
    // Tab numbers are the getType values, 1 and 2, while mTabs counts from 0, hence tab - 1.
    for (int tab = 1; tab <= 2; ++tab) {
        engine::ui::Button* button = mTabs[tab - 1];
        if (button == nullptr) continue;
        const bool chosen = tab == type;
        // The chosen tab takes no touch: it cannot be chosen twice.
        button->setHighlighted(chosen);
        button->setEnabled(!chosen);
        groupboss::paintTabName(button, chosen);
    }
    mType = type;
    // The reload comes after mType is set, because the count and the cells depend on it. Calling
    // this method with the type already shown is therefore a plain refresh, which updateSelf
    // relies on.
    if (mTable) mTable->reloadData();
}

void GroupBossGetReward::setRedFrag() {
    // The dot asks the model about the milestones whichever tab is open, so it can stay lit while
    // the offers are shown.
    if (mDot) mDot->setVisible(GroupBossModel::getInstance()->isCanGetDamReward());
}

void GroupBossGetReward::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType) {
    // Both images were hidden in initUI, and any scroll event hides them again, whatever its type.
    if (mImgTop) mImgTop->setVisible(false);
    if (mImgBot) mImgBot->setVisible(false);
}

engine::Size GroupBossGetReward::cellSizeForTable(engine::ext::TableView*) {
    return mRowTemplate ? mRowTemplate->getContentSize() : engine::Size::ZERO;
}

ssize_t GroupBossGetReward::numberOfCellsInTableView(engine::ext::TableView*) {
    GroupBossModel* model = GroupBossModel::getInstance();
    // The count is taken from the live list, not from a copy, so it is right only for the moment
    // of the reload; tableCellAtIndex may be asked later.
    if (mType == GET_TYPE_DAMAGE) return static_cast<ssize_t>(model->getDamReward()->size());
    if (mType == GET_TYPE_EXCHANGE) return static_cast<ssize_t>(model->getExchangeJn()->size());
    return 0;
}

engine::ext::TableViewCell* GroupBossGetReward::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    // rowCell gets the template and kRowTag; setCellContent finds the row again by that same tag,
    // so the two must agree.
    engine::ext::TableViewCell* cell = groupboss::rowCell(table, mRowTemplate, kRowTag);
    setCellContent(cell, idx);
    return cell;
}

void GroupBossGetReward::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) {}

void GroupBossGetReward::setCellContent(engine::ext::TableViewCell* cell, ssize_t index) {
    auto* row = dynamic_cast<engine::ui::Widget*>(cell->getChildByTag(kRowTag));
    if (row == nullptr) return;
    row->setVisible(true);
    auto* reward = child<engine::ui::Widget>(row, "Panel_Reward");
    auto* exchange = child<engine::ui::Widget>(row, "Panel_Exchange");
    // Both halves are hidden before one is filled, because a reused row may come from the other
    // tab. If the index is out of range, the row then stays blank.
    if (reward) reward->setVisible(false);
    if (exchange) exchange->setVisible(false);
    if (mType == GET_TYPE_DAMAGE && reward) setDamageRow(reward, index);
    if (mType == GET_TYPE_EXCHANGE && exchange) setExchangeRow(exchange, index);
}

void GroupBossGetReward::setDamageRow(engine::ui::Widget* panel, ssize_t index) {
    GroupBossModel* model = GroupBossModel::getInstance();
    const std::vector<DamReward>& list = *model->getDamReward();
    // Guards against a table asking for a row the list no longer has.
    if (index < 0 || index >= static_cast<ssize_t>(list.size())) return;
    const DamReward& milestone = list[static_cast<size_t>(index)];
    panel->setVisible(true);
    // A reused row keeps nothing of the milestone it showed before; items beyond the
    // row's panels are left out.
    for (size_t j = 0;; ++j) {
        // Panels are numbered from 1, so j = 0 looks for Panel_item1, and the first missing number
        // ends the loop. With two rewards and four panels, the first two get icons and the last
        // two are emptied.
        engine::Node* slot = child<engine::Node>(panel, "Panel_item" + std::to_string(j + 1));
        if (slot == nullptr) break;
        if (j < milestone.rewards.size()) {
            putIcon(slot, milestone.rewards[j].id, milestone.rewards[j].count);
        } else {
            slot->removeAllChildren();
        }
    }
    auto* receive = child<engine::ui::Button>(panel, "BTN_Receive");
    auto* received = child<engine::ui::ImageView>(panel, "Image_Received");
    engine::ui::Text* title = uiText(panel, "Text_title");
    engine::ui::Text* conditions = uiText(panel, "Text_Conditions");
    const int64_t mine = model->getMyTotalDam();
    if (title) {
        title->setColor(kTitleColour);
        setTextOutlined(title, commonText(kMilestoneText) + formatDamage(milestone.value), kTitleStroke, 2);
    }
    const bool reached = mine >= milestone.value;
    if (conditions) {
        // Both figures go through formatDamage: 250000 of 200000 reads as 25 and the unit, a
        // slash, then 20 and the unit. Shortened figures can look equal while the goal is missed,
        // so the colour is chosen from the full numbers.
        conditions->setString(formatDamage(mine) + "/" + formatDamage(milestone.value));
        conditions->setColor(reached ? kReachedColour : kShortColour);
    }
    // Three things must hold together: enough damage by the player's own total, the claimable
    // flag, and no earlier claim.
    const bool claimable = reached && milestone.canGet && !milestone.got;
    if (received) received->setVisible(reached && milestone.got);
    if (receive == nullptr) return;
    // Exactly the opposite of the received mark, so one of the two shows. Below the goal the
    // button stays visible but disabled and dim.
    receive->setVisible(!(reached && milestone.got));
    receive->setEnabled(claimable);
    receive->setBright(claimable);
    // Disabled, a reused row's button takes no touch, whatever it was bound to.
    const int id = milestone.id;
    receive->addTouchEventListener([this, id](engine::Ref* sender, TouchType type) { onBtnGetItem(sender, type, id); });
}

void GroupBossGetReward::setExchangeRow(engine::ui::Widget* panel, ssize_t index) {
    const std::vector<ExchangeJn>& list = *GroupBossModel::getInstance()->getExchangeJn();
    if (index < 0 || index >= static_cast<ssize_t>(list.size())) return;
    const ExchangeJn& offer = list[static_cast<size_t>(index)];
    panel->setVisible(true);
    // The left icon shows what is paid with the price as its count, the right one what is gained
    // with its amount.
    if (auto* cost = child<engine::Node>(panel, "Panel_item1")) putIcon(cost, offer.costItemId, offer.price);
    if (auto* item = child<engine::Node>(panel, "Panel_item2")) putIcon(item, offer.itemId, offer.amount);
    if (auto* button = child<engine::ui::Button>(panel, "BTN_Exchange")) {
        // Copied for the listener, which may run after the model's list has changed.
        const int price = offer.price;
        const int firstId = offer.firstId;
        button->addTouchEventListener([this, price, firstId](engine::Ref* sender, TouchType type) {
            onBtnGetExchange(sender, type, price, firstId);
        });
        // The button is enabled whatever the player owns; the tokens are counted at the tap, in
        // onBtnGetExchange.
        button->setEnabled(true);
        button->setTouchEnabled(true);
        button->setBright(true);
    }
    if (engine::ui::Text* title = uiText(panel, "Text_title")) {
        title->setString(offer.itemName);
        title->setColor(kOfferColour);
    }
}

void GroupBossGetReward::onBtnClick(engine::Ref*, TouchType type, int tab) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The tab number is checked before the cast, so mType only takes the two values the table
    // knows.
    if (tab == GET_TYPE_DAMAGE || tab == GET_TYPE_EXCHANGE) switchRankTopPanel(static_cast<getType>(tab));
}

void GroupBossGetReward::onBtnGetItem(engine::Ref*, TouchType type, int rewardId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    GroupBossController::getInstance()->sendGetDamRewardMsg(rewardId);
    // updateSelf gets no id from here, so the model keeps it for showReward to find the milestone
    // by.
    GroupBossModel::getInstance()->setRewardId(rewardId);
}

void GroupBossGetReward::onBtnGetExchange(engine::Ref*, TouchType type, int price, int offerId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    const tagTOOL_INFO* tokens = ToolModel::getInstance()->GetToolInfoBytemplateId(GroupBossModel::kTokenItem);
    if (tokens == nullptr) return;
    // Owning exactly the price is enough: with 5 tokens a price of 5 is sent, a price of 6 only
    // shows the tip.
    if (tokens->stack < price) {
        CustomTips::showUtf8(commonText(kFewTokensText), "Image/Icon/global/img_tishi_di.png", 35, kTipColour);
        return;
    }
    GroupBossController::getInstance()->sendGetJinNangRewardMsg(offerId);
    // The same model field holds milestone ids, offer ids and, from the main screen, box ids, so
    // its meaning depends on the request last sent.
    GroupBossModel::getInstance()->setRewardId(offerId);
}

void GroupBossGetReward::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    if (change->id == GroupBossController::kDamReward) {
        // The type comes from the notice, not from mType, since the player may have changed tabs
        // before the reply. The refresh keeps the tab that is open.
        showReward(GET_TYPE_DAMAGE);
        setRedFrag();
        switchRankTopPanel(mType);
    } else if (change->id == GroupBossController::kExchange) {
        showReward(GET_TYPE_EXCHANGE);
        switchRankTopPanel(mType);
    }
}

// The type decides which list the stored id is looked up in. An id that list does not hold shows
// no popup.
void GroupBossGetReward::showReward(getType type) {
    GroupBossModel* model = GroupBossModel::getInstance();
    std::vector<PopRewardItem*> items;
    if (type == GET_TYPE_DAMAGE) {
        const DamReward* milestone = model->getDamRewardByID(model->getRewardId());
        if (milestone == nullptr) return;
        for (const rewardItemData& item : milestone->rewards)
            items.push_back(new PopRewardItem_Tool(item.id, item.count));
    } else {
        const ExchangeJn* offer = model->getExchangeJnByID(model->getRewardId());
        if (offer == nullptr) return;
        items.push_back(new PopRewardItem_Tool(offer->itemId, offer->amount));
    }
    PopReward::show(items, nullptr);
}

void GroupBossGetReward::update(float) {
    // Unscheduling first makes this run once. Removal from the parent may destroy the layer, so it
    // has to stay the last statement.
    unscheduleUpdate();
    removeFromParent();
}
