// The world boss screen's two pop-ups: the damage reward tiers and the damage ranking.
#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossLayer.h"
#include "BossModule/Screens/BossScreenText.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace bossText;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kShort(217, 46, 46);
const engine::Color3B kReached(84, 221, 81);
// showGetReward compares an icon's tool id with these two to pick the gold or coin pop-up entry;
// every other id is shown as a tool.
constexpr int kGoldItem = 11001;
constexpr int kCoinItem = 11002;
// Both end ids belong to the range, hence the + 1: ids 3 to 7 would give 5. It counts ids, not
// table rows, so a tier without a row still takes its share of the list height.
constexpr int kTiers = BossModel::kLastRewardId - BossModel::kFirstRewardId + 1;
constexpr float kRowGap = 20.0f;
// Name of the hidden text in each tier row that carries the tier id. addRewardRow writes it and
// claimTier finds it by this name.
constexpr const char* kTierIdName = "rewardId";

// Gives null both when nothing was loaded and when the loaded root is not a Layout, so callers
// test the result before using it.
engine::ui::Layout* loadLayout(const char* file) {
    return dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("BossLayer", file));
}

// An exact match on the frame width, not a threshold: any other width, or no view at all, counts
// as not wide.
bool wideFrame() {
    const engine::View* view = engine::Director::getInstance()->getView();
    return view != nullptr && view->getFrameSize().width == 2436.0f;
}

// The first four prizes of a BossReward "item" cell ("id,count|id,count...").
std::vector<rewardTool> firstPrizes(const std::string& cell) {
    // The cap of four matches the size of rewardInfo::prizes, which addRewardRow indexes with
    // positions in this list, so the two must change together. An entry without a comma is skipped
    // and does not use up a place: "7,50|x|8,2" gives the prizes {7, 50} and {8, 2}.
    std::vector<std::string> entries;
    StringFormat::parseCsvStringVec(cell, entries, '|');
    std::vector<rewardTool> prizes;
    for (const std::string& entry : entries) {
        if (prizes.size() == 4) break;
        const size_t comma = entry.find(',');
        if (comma == std::string::npos) continue;
        prizes.push_back({std::atoi(entry.substr(0, comma).c_str()), std::atoi(entry.substr(comma + 1).c_str())});
    }
    return prizes;
}

// A missing row is logged and counts as a goal of 0.
int tierDamage(int tierId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchBossRewardById(tierId), "BossLayer", DATA_BOSS_REWARD, tierId);
    return row ? row->getIntData("damage") : 0;
}

// Share of the content that is visible at once, used as the length of the bar's thumb: a 400 high
// view on 1000 of content gives 0.4. An inner height of 0 gives a full-length thumb instead of a
// division by zero.
float thumbFraction(const engine::ui::ScrollView* list) {
    const float inner = list->getInnerContainerSize().height;
    return inner > 0.0f ? list->getContentSize().height / inner : 1.0f;
}

}  // namespace

// Builds the pop-up hidden, with one row per tier. If the list or the row template is missing, no
// rows are made and m_rewardItems stays empty, so updateRewardListView has no rows to refresh.
void BossLayer::initRewardListUI() {
    m_ui.rewardRoot = loadLayout(kRewardFile);
    if (m_ui.rewardRoot == nullptr) return;
    addChild(m_ui.rewardRoot);
    m_ui.rewardRoot->setVisible(false);
    m_ui.rewardList = findIn<engine::ui::ScrollView>(m_ui.rewardRoot, "ScrollView_Reward");
    m_ui.rewardTemplate = findIn<engine::ui::Widget>(m_ui.rewardRoot, "Pnl_ItemList");
    showNode(m_ui.rewardTemplate, false);
    for (const auto& [name, button] : {std::pair{"Btn_Close2", BTN_CLOSE_REWARD}, std::pair{"Btn_Quick", BTN_QUICK}}) {
        if (auto* found = childOf<engine::ui::Button>(m_ui.rewardRoot, name)) {
            // The flag is copied into the listener because the pair it comes from lives only as
            // long as the loop, while the listener runs on later touches.
            found->addTouchEventListener(
                [this, button = button](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onBtnClicked(sender, type, button);
                });
        }
    }
    if (m_ui.rewardList == nullptr || m_ui.rewardTemplate == nullptr) return;
    // Needed before the first row is made, since rows are placed downwards from the top of the
    // inner container. Five tiers with a 100 high template and the gap of 20 give 600.
    const float innerHeight = kTiers * (m_ui.rewardTemplate->getContentSize().height + kRowGap);
    m_ui.rewardList->setInnerContainerSize(engine::Size(m_ui.rewardList->getContentSize().width, innerHeight));
    for (int id = BossModel::kFirstRewardId; id <= BossModel::kLastRewardId; ++id) addRewardRow(id, innerHeight);
    m_ui.rewardList->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
}

// Clones the template, fills it from the tier's table row and places it by tier id. A tier without
// a table row is logged and skipped; its place in the list stays empty because the rows below do
// not move up.
void BossLayer::addRewardRow(int tierId, float innerHeight) {
    const RowData* tier = DataManager::getInstance()->searchBossRewardById(tierId);
    if (tier == nullptr) {
        logMissingRow("BossLayer", DATA_BOSS_REWARD, tierId);
        return;
    }
    rewardInfo info;
    info.tierId = tierId;
    info.row = m_ui.rewardTemplate->clone();
    auto* title = childOf<engine::ui::ImageView>(info.row, "Img_title");
    info.tip = useFont(childOf<engine::ui::Text>(title, "Lab_DamgTips"));
    info.goal = useFont(childOf<engine::ui::Text>(title, "Lab_DamageGoal"));
    info.progress = useFont(childOf<engine::ui::Text>(title, "Lab_MyDamage"));
    for (int k = 0; k < 4; ++k)
        info.prizes[k] = childOf<engine::ui::Widget>(info.row, "pnl_prop" + std::to_string(k + 1));
    info.get = childOf<engine::ui::Button>(info.row, "Btn_Get");
    info.gotFlag = childOf<engine::ui::ImageView>(info.row, "Img_GettedFlag");
    // Every row's button reports the same BTN_GET; claimTier tells the rows apart by the sender's
    // parent, so the button has to stay a direct child of the row.
    if (info.get) {
        info.get->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClicked(sender, type, BTN_GET);
        });
    }
    showNode(info.get, true);
    showNode(info.gotFlag, false);
    engine::ui::Text* id = engine::ui::Text::create();
    id->setString(std::to_string(tierId));
    id->setVisible(false);
    info.row->addChild(id, 0, kTierIdName);
    const std::string goal = StringFormat::formatNumber(tier->getIntData("damage"), false);
    setPlain(info.goal, goal);
    // Stands until updateRewardListView writes the real total and its colour.
    setPlain(info.progress, "0/" + goal);
    const std::vector<rewardTool> prizes = firstPrizes(tier->getStringData("item"));
    for (size_t k = 0; k < prizes.size(); ++k) {
        // A missing slot or icon drops only this prize; the others keep their own slots.
        engine::ui::Widget* slot = info.prizes[k];
        UIToolHeader* icon = slot ? UIToolHeader::create(prizes[k].id) : nullptr;
        if (icon == nullptr) continue;
        // showGetReward later reads the id and count back from this icon, finding it in the slot
        // by kPrizeTag.
        icon->setToolId(prizes[k].id);
        icon->setTipsEnabled(true);
        icon->setNumEx(prizes[k].count, kWhite);
        icon->setScale(0.9f);
        const engine::Size size = slot->getContentSize();
        icon->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f - 10.0f));
        slot->addChild(icon, 1, kPrizeTag);
    }
    // The template was hidden before it was cloned, so the copy is shown explicitly.
    info.row->setVisible(true);
    // With the anchor at the top left, the y below is the row's upper edge. For an inner height of
    // 600 and rows 100 high, the first tier sits at 592, the second at 472 and the third at 352.
    info.row->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    const float rowHeight = info.row->getContentSize().height;
    info.row->setPosition(engine::Vec2(
        m_ui.rewardTemplate->getPositionX(),
        innerHeight - 8.0f - static_cast<float>(tierId - BossModel::kFirstRewardId) * (rowHeight + kRowGap)));
    m_ui.rewardList->addChild(info.row, 100);
    m_rewardItems.push_back(info);
}

// Builds the ranking pop-up hidden and without rows; updateLastRankListView fills in the place,
// the damage and the rows.
void BossLayer::initLastTimeResultUI() {
    m_ui.rankRoot = loadLayout(kRankFile);
    if (m_ui.rankRoot == nullptr) return;
    addChild(m_ui.rankRoot);
    m_ui.rankRoot->setVisible(false);
    m_ui.rankPlace = findText(m_ui.rankRoot, "Lab_Rank");
    m_ui.rankDamage = findText(m_ui.rankRoot, "Lab_Damage1");
    setPlain(m_ui.rankPlace, "");
    setPlain(m_ui.rankDamage, "");
    m_ui.rankList = findIn<engine::ui::ScrollView>(m_ui.rankRoot, "ScrollView_RANK");
    if (m_ui.rankList) {
        m_ui.rankList->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
    m_ui.rankClose = bindButton(m_ui.rankRoot, "Btn_Close1", BTN_CLOSE_RANK);
    // Read once: every ranking reply draws its rows from it.
    m_ui.rankItem = loadLayout(kRankItemFile);
    // The template is not added to any parent, so this reference is what keeps it alive between
    // replies. It has to be balanced by a release.
    if (m_ui.rankItem) m_ui.rankItem->retain();
}

// Works from the lists found by initLastTimeResultUI and initRewardListUI, so those have to run
// first. A list that is null gets no bar, and the code that moves the bars checks for that.
void BossLayer::initScrollBars() {
    const bool wide = wideFrame();
    if (m_ui.rankList) {
        m_ui.rankBar = CustomScrollBar::create();
        m_ui.rankBar->initScrollBar(m_ui.rankList->getContentSize().height);
        const float width = m_ui.rankList->getContentSize().width;
        // For a list 800 wide the bar moves 440 to the left on the wide frame and 338 otherwise,
        // and 100 down in both cases.
        m_ui.rankBar->setPosition(m_ui.rankList->getPosition() -
                                  engine::Vec2(wide ? width * 0.55f : width * 0.5f - 62.0f, 100.0f));
        auto* frame = childOf<engine::Node>(findIn<engine::ui::Widget>(m_ui.rankRoot, "Pnl_LastRank"), "Img_di2");
        if (frame) frame->addChild(m_ui.rankBar);
        // The ranking has no rows yet, so the thumb starts at full length; updateLastRankListView
        // sets the real one.
        m_ui.rankBar->setScrollBarLengthPercent(1.0f);
        m_ui.rankBar->setScrollBarPercentY(0.0f);
    }
    if (m_ui.rewardList) {
        m_ui.rewardBar = CustomScrollBar::create();
        m_ui.rewardBar->initScrollBar(m_ui.rewardList->getContentSize().height);
        m_ui.rewardBar->setAnchorPoint(engine::Vec2(0.5f, 0.25f));
        const float width = m_ui.rewardList->getContentSize().width;
        m_ui.rewardBar->setPosition(m_ui.rewardList->getPosition() -
                                    engine::Vec2(wide ? width * 0.59f : width * 0.5f - 80.0f, 0.0f));
        if (auto* frame = childOf<engine::Node>(m_ui.rewardRoot, "Img_di2")) frame->addChild(m_ui.rewardBar);
        // The reward list already has its final inner height here, so the thumb length can be
        // computed at once.
        m_ui.rewardBar->setScrollBarLengthPercent(thumbFraction(m_ui.rewardList));
        m_ui.rewardBar->setScrollBarPercentY(0.0f);
    }
}

// Serves both lists and picks the list and its bar by the sender. A sender that is neither list
// leaves list null and is ignored.
void BossLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    const bool rank = sender == m_ui.rankList;
    const engine::ui::ScrollView* list = rank ? m_ui.rankList : sender == m_ui.rewardList ? m_ui.rewardList : nullptr;
    CustomScrollBar* bar = rank ? m_ui.rankBar : m_ui.rewardBar;
    if (list == nullptr || bar == nullptr) return;
    // With no range there is nothing to scroll, and the division below would be by zero.
    const float range = list->getInnerContainerSize().height - list->getContentSize().height;
    if (range <= 0.0f) return;
    // The inner container's y runs from -range at the top to 0 at the bottom, while the bar counts
    // from 0 at the top to 100. With a range of 600, y = -600 gives 0, y = -150 gives 75 and y = 0
    // gives 100.
    const float fraction = -list->getInnerContainer()->getPositionY() / range;
    bar->setScrollBarPercentY((1.0f - fraction) * 100.0f);
}

// Brings the existing rows in line with the model without rebuilding them. The switch from button
// to claimed flag goes one way: nothing in this method shows the button again.
void BossLayer::updateRewardListView() {
    const BossModel* model = BossModel::getInstance();
    showRedDots();
    for (rewardInfo& info : m_rewardItems) {
        if (std::find(model->m_gotRewardIds.begin(), model->m_gotRewardIds.end(), info.tierId) !=
            model->m_gotRewardIds.end()) {
            showNode(info.get, false);
            showNode(info.gotFlag, true);
        }
        const int goal = tierDamage(info.tierId);
        setPlain(info.progress, "(" + StringFormat::formatNumber(model->m_totalDam, false) + "/" +
                                    StringFormat::formatNumber(goal, false) + ")");
        // A total equal to the goal already counts as reached.
        if (info.progress) info.progress->setColor(model->m_totalDam < goal ? kShort : kReached);
    }
}

// Handles one row's button. It clears the quick flag and remembers the row, because showGetReward
// uses both to decide what to show.
void BossLayer::claimTier(engine::Ref* sender) {
    m_isQuickGet = false;
    auto* button = dynamic_cast<engine::Node*>(sender);
    m_getRewardItem = button ? dynamic_cast<engine::ui::Widget*>(button->getParent()) : nullptr;
    auto* idText = childOf<engine::ui::Text>(m_getRewardItem, kTierIdName);
    if (idText == nullptr) return;
    const int tierId = std::atoi(idText->getString().c_str());
    // An id that is not in the model's list sends nothing and shows no tip.
    for (const rewardIDInfo& tier : BossModel::getInstance()->m_rewardIds) {
        if (tier.id != tierId) continue;
        if (!tier.canGet) {
            showTip(10028);
        } else {
            m_controller.sendGetRewardMsg(tierId);
        }
    }
}

void BossLayer::claimAll() {
    const std::vector<rewardIDInfo>& tiers = BossModel::getInstance()->m_rewardIds;
    // none_of is true for an empty list, so having no tiers at all also ends in the tip.
    if (std::none_of(tiers.begin(), tiers.end(), [](const rewardIDInfo& tier) { return tier.canGet; })) {
        showTip(10029);
        return;
    }
    // Set only once a request is really going out; it makes showGetReward show a tip instead of
    // one row's prizes.
    m_isQuickGet = true;
    // -1 takes the place of a tier id and asks for all tiers at once.
    m_controller.sendGetRewardMsg(-1);
}

// Depends on the state left by the last claimTier or claimAll. For a single tier the prizes are
// read back from the icons on the remembered row, not from the table.
void BossLayer::showGetReward() {
    if (m_isQuickGet) {
        showTip(10035);
        return;
    }
    if (m_getRewardItem == nullptr) return;
    std::vector<PopRewardItem*> rewards;
    for (int k = 1; k <= 4; ++k) {
        // Slot names count from 1, while rewardInfo::prizes counts from 0. A slot without an icon
        // is passed over, so a tier with two prizes shows two.
        auto* slot = childOf<engine::Node>(m_getRewardItem, "pnl_prop" + std::to_string(k));
        auto* icon = slot ? dynamic_cast<UIToolHeader*>(slot->getChildByTag(kPrizeTag)) : nullptr;
        if (icon == nullptr) continue;
        switch (icon->getToolId()) {
            case kGoldItem: rewards.push_back(new PopRewardItem_Gold(icon->getNum())); break;
            case kCoinItem: rewards.push_back(new PopRewardItem_Coin(icon->getNum())); break;
            default: rewards.push_back(new PopRewardItem_Tool(icon->getToolId(), icon->getNum())); break;
        }
    }
    PopReward::show(rewards, nullptr);
}

// The request goes out only while m_needRankRequest is set; later openings show the rows already
// drawn.
void BossLayer::openRanking() {
    showNode(m_ui.rankRoot, true);
    if (!m_needRankRequest) return;
    m_needRankRequest = false;
    m_controller.sendGetDamageRankMsg();
}

// Rebuilds the whole ranking from the model. The old rows are removed first, so a repeated reply
// does not pile up duplicates.
void BossLayer::updateLastRankListView() {
    const BossModel* model = BossModel::getInstance();
    engine::ui::Layout* item = m_ui.rankItem;
    auto* rowTemplate = childOf<engine::ui::Widget>(item, "Pnl_List");
    if (m_ui.rankList == nullptr || rowTemplate == nullptr) return;
    m_ui.rankList->jumpToTop();
    m_ui.rankList->removeAllChildren();
    const size_t rows = model->m_top50.size();
    const float rowStep = rowTemplate->getContentSize().height + kRowGap;
    // Fewer than four rows keep the visible height, so a short list still hangs from the top. In a
    // 400 high view with a step of 120, two rows have their upper edges at 388 and 268, while ten
    // rows stretch the inner height to 1200.
    const float innerHeight = rows < 4 ? m_ui.rankList->getContentSize().height : static_cast<float>(rows) * rowStep;
    m_ui.rankList->setInnerContainerSize(engine::Size(m_ui.rankList->getContentSize().width, innerHeight));
    setPlain(m_ui.rankPlace, std::to_string(model->m_rankMyOrderNum));
    setPlain(m_ui.rankDamage, model->m_rankMyTotalDam);
    for (size_t i = 0; i < rows; ++i) {
        const lastDamRank& entry = model->m_top50[i];
        engine::ui::Widget* row = rowTemplate->clone();
        auto* medal = findIn<engine::ui::ImageView>(row, "Img_RankBg");
        auto* place = findText(medal, "Img_RankTxt");
        auto* icon = findIn<engine::ui::Widget>(row, "Pnl_PlayerIcon");
        setPlain(findText(row, "Lab_PlayerName"), entry.name);
        setPlain(findText(row, "Lab_Damg"), entry.totalDam);
        // Places below 4 have a medal picture of their own, such as img_2ming.png for place 2, so
        // the number is hidden. The rest share one picture and show the place as text.
        if (entry.orderNum < 4) {
            if (medal) medal->loadTexture("Image/Icon/global/img_" + std::to_string(entry.orderNum) + "ming.png");
            showNode(place, false);
        } else {
            if (medal) medal->loadTexture("Image/Icon/global/img_4ming.png");
            setPlain(place, std::to_string(entry.orderNum));
        }
        if (UIToolHeader* head = icon ? UIToolHeader::create(entry.resID) : nullptr) {
            head->setLvl(entry.level);
            const engine::Size size = icon->getContentSize();
            head->setPosition(engine::Vec2(size.width * 0.5f + 8.0f, size.height * 0.5f));
            icon->addChild(head);
        }
        row->setVisible(true);
        row->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        row->setPosition(engine::Vec2(item->getPositionX(), innerHeight - 12.0f - static_cast<float>(i) * rowStep));
        m_ui.rankList->addChild(row);
    }
    if (m_ui.rankBar) {
        // Has to follow the new inner height, which the thumb length is computed from. The
        // position goes back to 0 to match the jump to the top.
        m_ui.rankBar->setScrollBarLengthPercent(thumbFraction(m_ui.rankList));
        m_ui.rankBar->setScrollBarPercentY(0.0f);
    }
}
