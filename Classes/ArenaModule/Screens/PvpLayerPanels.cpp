// The arena screen's rank-reward, victory-reward and ranking panels.
#include <algorithm>
#include <string>
#include <vector>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpLayer.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Row heights that refillDone multiplies by the row count. They are not read from the row widgets,
// so changing the height in a row's layout file needs the same change here, or the scroll range no
// longer fits the rows.
constexpr float kRankRewardRow = 115;
constexpr float kVictoryRow = 155;
constexpr float kRankingRow = 120;
// Added once per list, not per row. It also keeps the inner height above zero for an empty list,
// and refillDone divides by that height.
constexpr float kListPadding = 10;
constexpr float kScrollBarShift = -12;
constexpr float kRewardScale = 0.8f;
constexpr float kDotInset = 15;
constexpr int kWinsText = 20222;
// The victory steps shown against the day's count; the screen's own constant.
constexpr int kWinSteps = 10;
// Values of a victory reward's flag. With any other value the claim button is shown, but dimmed
// and untouchable.
constexpr int kUnclaimed = 1;
constexpr int kClaimed = 2;
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kWinsStroke(136, 11, 11);
const engine::Color3B kNameStroke(125, 63, 28);

// Searches below the given row alone, so the same widget names can repeat from row to row. Callers
// test the result for null, since a row file may lack the name.
template <class W>
W* rowWidget(engine::Node* row, const std::string& name) {
    return engine::ui::Helper::seekWidgetByName<W>(row, name);
}

// Gives a fresh widget tree per call, which each row needs because a widget can have just one
// parent. Callers skip the row on null.
engine::ui::Widget* newRow(const char* file) { return ScreenFrame::load("PvpLayer", file); }

// Accepts a null text, so the result of a lookup can be passed straight in. The font is set before
// the outlined text is applied.
void outlined(engine::ui::Text* text, const std::string& value, const engine::Color3B& stroke) {
    if (text == nullptr) return;
    useUiFont(text);
    setTextOutlined(text, value, stroke, 2);
}

// Rank 2 gives "Image/Icon/global/img_2ming.png". The ranking list also passes 4, as the shared
// badge for the rows after the first three.
std::string badgePicture(int rank) { return "Image/Icon/global/img_" + std::to_string(rank) + "ming.png"; }

// The reward icons of a row, entry j in "Panel_reward_" + (j + 1); a missing panel is skipped.
void addRewardIcons(engine::ui::Widget* row, const PVP_REWARD_ITEM& item) {
    for (size_t j = 0; j < item.itemList.size(); ++j) {
        auto* slot = rowWidget<engine::ui::Layout>(row, "Panel_reward_" + std::to_string(j + 1));
        // The slot is tested first so that no icon is created without a place to put it; a failed
        // creation ends in the same skip below.
        UIToolHeader* icon = slot != nullptr ? UIToolHeader::create(item.itemList[j].id) : nullptr;
        if (icon == nullptr) continue;
        icon->setNumEx(item.itemList[j].count, kWhite);
        // With the anchor at its lower left corner, the icon sits on the slot's origin, and the
        // scaling shrinks it towards that corner.
        icon->setAnchorPoint(engine::Vec2::ZERO);
        icon->setScale(kRewardScale);
        icon->setToolId(item.itemList[j].id);
        icon->setTipsEnabled(true);
        slot->addChild(icon);
    }
}

}  // namespace

// Prepares a panel for its first use and can be called again at no cost. `bar` is a reference to
// the layer's own member, which is written only when both board and list were found; on an earlier
// return it keeps its old value.
bool PvpLayer::initPanel(engine::ui::Layout* panel, tagUI_PvpPanel& parts, const char* board, const char* list,
                         const char* text1, const char* text2, CustomScrollBar*& bar) {
    if (panel == nullptr) return false;
    // A second call ends here. It still reports false if the board was found but the list was not,
    // so the result stays the same from call to call.
    if (parts.board != nullptr) return parts.list != nullptr;
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    // The search starts at the panel, not at the screen's root, because names repeat:
    // "Button_close" is in each panel, and "ListView_RewardList" is in both the rank-reward and
    // the victory panel.
    bindWidgets(panel, {
                           {board, &parts.board},
                           {list, &parts.list},
                           {"Button_close", &parts.close, nullptr, notify},
                       });
    if (text1 != nullptr) parts.text1 = rowWidget<engine::ui::Text>(panel, text1);
    if (text2 != nullptr) parts.text2 = rowWidget<engine::ui::Text>(panel, text2);
    // Past this point both are used without a test, so the listener and the bar must stay below
    // this check.
    if (parts.board == nullptr || parts.list == nullptr) return false;
    parts.list->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    bar = CustomScrollBar::create();
    bar->initScrollBar(parts.list->getContentSize().height);
    bar->setPosition(parts.list->getPosition() + engine::Vec2(kScrollBarShift, 0));
    parts.board->addChild(bar);
    // Full length at the top is just a starting state for a list without rows; refillDone sets the
    // real length after each fill.
    bar->setScrollBarLengthPercent(1);
    bar->setScrollBarPercentY(0);
    return true;
}

// The panel itself has to be non-null. It is made visible first, and the opening action then runs
// on the board alone, so the rest of the panel does not move with it.
void PvpLayer::openPanel(engine::ui::Layout* panel, const tagUI_PvpPanel& parts) {
    panel->setVisible(true);
    if (parts.board != nullptr) ActionCreator::runCommDlgAction(parts.board, nullptr);
}

// Sets the scroll range from the row count instead of measuring the rows. Ten rank-reward rows
// give 10 * 115 + 10 = 1160; no rows give 10.
void PvpLayer::refillDone(const tagUI_PvpPanel& parts, CustomScrollBar* bar, float rows, float rowHeight) {
    const float inner = rows * rowHeight + kListPadding;
    // The width keeps its whole part only; the height is what this method means to change.
    const float width = static_cast<float>(static_cast<int>(parts.list->getInnerContainerSize().width));
    parts.list->setInnerContainerSize(engine::Size(width, inner));
    if (bar != nullptr) {
        // The length is the share of the content that is visible: a list 580 high over an inner
        // height of 1160 gives 0.5. The position goes back to the top, because the rows have just
        // been rebuilt.
        bar->setScrollBarLengthPercent(parts.list->getContentSize().height / inner);
        bar->setScrollBarPercentY(0);
    }
}

void PvpLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType) {
    // Pairs each panel with its bar. The table is built on each event, so it picks up bars that
    // initPanel has created since the last one.
    const std::pair<const tagUI_PvpPanel*, CustomScrollBar*> lists[] = {
        {&mUi.rankReward, m_prizeScrollBar}, {&mUi.victory, m_victoryScrollBar}, {&mUi.ranking, m_rankingScrollBar}};
    for (const auto& [parts, bar] : lists) {
        if (sender != parts->list || bar == nullptr) continue;
        const float hidden = parts->list->getInnerContainerSize().height - parts->list->getContentSize().height;
        // When all rows fit there is nothing to scroll, and the division below would be by zero or
        // by a negative height.
        if (hidden <= 0) return;
        // The inner container's y runs from -hidden at the top to 0 at the bottom, while the bar
        // counts from 0 at the top to 100. With 760 hidden, y = -760 gives 0, y = -190 gives 75
        // and y = 0 gives 100.
        bar->setScrollBarPercentY((1 - (-parts->list->getInnerContainerPosition().y) / hidden) * 100);
        return;
    }
}

void PvpLayer::initPrize() {
    initPanel(mUi.rankRewardPanel, mUi.rankReward, "RankReward", "ListView_RewardList", nullptr, nullptr,
              m_prizeScrollBar);
}

// Rebuilds the list from the model's rank rewards. It needs initPrize to have run, otherwise the
// list is null and nothing happens.
void PvpLayer::addRankPrizeList() {
    if (mUi.rankReward.list == nullptr) return;
    // Emptied first, since each fill appends rows and a second one would otherwise repeat them.
    mUi.rankReward.list->removeAllItems();
    const std::vector<PVP_REWARD_ITEM>& rows = PvpModel::getInstance()->getRewardPvp();
    for (const PVP_REWARD_ITEM& item : rows) {
        engine::ui::Widget* row = newRow(kRankRewardRowFile);
        if (row == nullptr) continue;
        auto* badge = rowWidget<engine::ui::ImageView>(row, "Image_rank_1");
        auto* range = rowWidget<engine::ui::Text>(row, "Label_rank_2");
        // A reward for a single rank shows that rank's badge picture and hides the text. A range
        // such as 4 to 10 shows "4~10" instead and leaves the badge as the row file has it.
        if (item.top == item.bot) {
            if (range != nullptr) range->setVisible(false);
            if (badge != nullptr) badge->loadTexture(badgePicture(item.bot));
        } else if (range != nullptr) {
            range->setVisible(true);
            outlined(range, std::to_string(item.top) + "~" + std::to_string(item.bot), kBlack);
        }
        addRewardIcons(row, item);
        mUi.rankReward.list->pushBackCustomItem(row);
    }
    refillDone(mUi.rankReward, m_prizeScrollBar, static_cast<float>(rows.size()), kRankRewardRow);
}

void PvpLayer::initVictoryReward() {
    initPanel(mUi.victoryPanel, mUi.victory, "VictoryReward", "ListView_RewardList", "Label_Win_1", nullptr,
              m_victoryScrollBar);
}

// Shows the day's count and rebuilds the victory rewards. onPrizeClaimed calls it again after a
// claim, so it has to work on a list that is already filled.
void PvpLayer::addVictoryRewardList() {
    PvpModel* model = PvpModel::getInstance();
    // Done before the list is tested, so the count, for example 3/10 after the caption, appears
    // even when the list is missing.
    outlined(mUi.victory.text1,
             DataManager::getInstance()->searchCommonTexdtById(kWinsText) + std::to_string(model->getPvpDayCount()) +
                 "/" + std::to_string(kWinSteps),
             kWinsStroke);
    if (mUi.victory.list == nullptr) return;
    mUi.victory.list->removeAllItems();
    // The sorted rows are written back to the model, so later readers of getRewardWIN see this
    // order too. The reference below is taken after the change and gives the sorted rows.
    model->getRewardWIN() = model->getSortedRewardWIN();
    const std::vector<PVP_REWARD_ITEM>& rows = model->getRewardWIN();
    for (const PVP_REWARD_ITEM& item : rows) {
        engine::ui::Widget* row = newRow(kVictoryRowFile);
        if (row == nullptr) continue;
        if (auto* number = rowWidget<engine::ui::ImageView>(row, "Image_number")) {
            number->loadTexture("Image/Icon/global/img_icon_leiji_" + std::to_string(item.bot) + ".png");
        }
        addRewardIcons(row, item);
        auto* get = rowWidget<engine::ui::Button>(row, "Button_get_1");
        auto* claimed = rowWidget<engine::ui::ImageView>(row, "Image_get_2");
        const int flag = model->rewardFlagOf(item);
        if (get != nullptr) {
            // The button and the "claimed" picture exclude each other: a claimed reward hides the
            // button and shows the picture, and any other flag does the reverse.
            get->setVisible(flag != kClaimed);
            get->setBright(flag == kUnclaimed);
            get->setTouchEnabled(flag == kUnclaimed);
            if (flag == kUnclaimed) {
                // Taken from the win step and not from the loop, because sorting moves the rows
                // while the flags keep their places. The row for 5 wins sends 4 wherever it stands
                // in the list.
                const int index = item.bot - 1;
                get->addTouchEventListener(
                    [this, index](engine::Ref* sender, TouchType type) { onBtnSendGet(sender, type, index); });
            }
        }
        if (claimed != nullptr) claimed->setVisible(flag == kClaimed);
        mUi.victory.list->pushBackCustomItem(row);
    }
    refillDone(mUi.victory, m_victoryScrollBar, static_cast<float>(rows.size()), kVictoryRow);
}

void PvpLayer::setVictoryRewardTips() {
    if (mUi.reward == nullptr) return;
    // The old dot goes first, so repeated calls never stack dots, and the button is left without
    // one when nothing can be claimed.
    if (engine::Node* dot = mUi.reward->getChildByName(kRewardDotName)) dot->removeFromParent();
    const std::vector<int>& flags = PvpModel::getInstance()->getRewardFlag();
    // One claimable reward is enough for the dot; how many there are makes no difference.
    if (std::find(flags.begin(), flags.end(), kUnclaimed) == flags.end()) return;
    engine::ui::ImageView* dot = engine::ui::ImageView::create("Image/Icon/global/img_dian.png");
    const engine::Size size = mUi.reward->getContentSize();
    // Measured from the button's lower left corner, so this is near its upper right: a 100 by 80
    // button puts the dot at (85, 65).
    dot->setPosition(engine::Vec2(size.width - kDotInset, size.height - kDotInset));
    mUi.reward->addChild(dot, 1, kRewardDotName);
}

// The click sound comes with the press and the request with the release. Other touch events, such
// as a cancelled touch, do nothing, so sliding off the button claims nothing.
void PvpLayer::onBtnSendGet(engine::Ref*, TouchType type, int index) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // Stored before the request goes out, so that onPrizeClaimed finds the right index however
    // soon it runs.
    m_prizeIndex = index;
    PvpController::getInstance()->getPvpPrize(index);
}

// Shows what was gained, marks the reward as claimed in the model's flags, and rebuilds the rows.
// The flag has to change before the rebuild, because the rows choose between button and picture by
// it.
void PvpLayer::onPrizeClaimed() {
    showPopReward();
    std::vector<int>& flags = PvpModel::getInstance()->getRewardFlag();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // An index beyond the flags is ignored, but the rows are still rebuilt.
    if (m_prizeIndex >= 0 && static_cast<size_t>(m_prizeIndex) < flags.size()) {
        flags[static_cast<size_t>(m_prizeIndex)] = kClaimed;
    }
    addVictoryRewardList();
}

// Collects the gains in a fixed order, gold, coin, then the listed items. Gold and coin get an
// entry only when above zero, so the pop-up shows no empty amounts.
void PvpLayer::showPopReward() {
    const PVP_ReWard_Show& shown = PvpModel::getInstance()->getRewardShow();
    std::vector<PopRewardItem*> items;
    if (shown.goldGain > 0) items.push_back(new PopRewardItem_Gold(shown.goldGain));
    if (shown.coinGain > 0) items.push_back(new PopRewardItem_Coin(shown.coinGain));
    for (const PVP_SignRewardInfo& reward : shown.rewardList) {
        items.push_back(new PopRewardItem_Tool(reward.id, reward.count));
    }
    PopReward::show(items, nullptr);
}

void PvpLayer::initRanking() {
    initPanel(mUi.rankingPanel, mUi.ranking, "RankingList", "ListView_RankingList", "Label_MyRanking",
              "Lab_TopRanking", m_rankingScrollBar);
}

// Fills the player's own current and best order, then one row per ranked player. The two texts are
// set before the list is tested, so they do not depend on it.
void PvpLayer::addRankingList() {
    PvpModel* model = PvpModel::getInstance();
    outlined(mUi.ranking.text1, std::to_string(model->getpvpOrder()), kBlack);
    outlined(mUi.ranking.text2, std::to_string(model->getpvpBestOrder()), kBlack);
    if (mUi.ranking.list == nullptr) return;
    mUi.ranking.list->removeAllItems();
    const std::vector<PVP_PLAYER_DATA>& players = model->getRank();
    for (size_t i = 0; i < players.size(); ++i) {
        const PVP_PLAYER_DATA& entry = players[i];
        engine::ui::Widget* row = newRow(kRankingRowFile);
        if (row == nullptr) continue;
        auto* badge = rowWidget<engine::ui::ImageView>(row, "Image_rank_1");
        auto* rank = rowWidget<engine::ui::Text>(row, "Label_rank");
        // The place in the list decides the style, but the picture and the number come from the
        // entry's own pvporder. The first three rows show a badge alone; later ones share badge 4
        // and print the number.
        if (i < 3) {
            if (rank != nullptr) rank->setVisible(false);
            if (badge != nullptr) badge->loadTexture(badgePicture(entry.pvporder));
        } else {
            if (badge != nullptr) badge->loadTexture(badgePicture(4));
            if (rank != nullptr) rank->setVisible(true);
            outlined(rank, std::to_string(entry.pvporder), kBlack);
        }
        auto* portraitPanel = rowWidget<engine::ui::Layout>(row, "Panel_hero");
        UIToolHeader* portrait = portraitPanel != nullptr ? UIToolHeader::create(entry.resID) : nullptr;
        if (portrait != nullptr) {
            portrait->setScale(kRewardScale);
            portrait->setAnchorPoint(engine::Vec2::ZERO);
            portrait->setLvl(entry.level);
            portrait->setTouchEnabled(true);
            // The position in getRank() is captured by value, because the loop variable is gone
            // when the touch comes. The false passed with it marks the index as one into this list
            // and not the opponents.
            const int at = static_cast<int>(i);
            portrait->addTouchEventListener([this, at](engine::Ref* sender, TouchType type) {
                onBtnViewPlayerLine(sender, type, at, false);
            });
            portraitPanel->addChild(portrait);
        }
        outlined(rowWidget<engine::ui::Text>(row, "Label_name"), entry.name, kNameStroke);
        // In this row file "Label_rank_2" takes the player's atk, while in the rank-reward row the
        // same name holds the range of ranks.
        outlined(rowWidget<engine::ui::Text>(row, "Label_rank_2"), std::to_string(entry.atk), kNameStroke);
        mUi.ranking.list->pushBackCustomItem(row);
    }
    refillDone(mUi.ranking, m_rankingScrollBar, static_cast<float>(players.size()), kRankingRow);
}
