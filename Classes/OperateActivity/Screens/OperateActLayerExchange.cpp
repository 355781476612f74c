/*
 * Runs the exchange panel, where the player trades cost items for a reward a limited number of
 * times per row. A refresh first books an exchange that has just succeeded, then sorts the
 * activity's rows by what can still be done with them, and lays them out from top to bottom in the
 * scroll view. Sorting and filling judge a row by the same rule, so the order and the look of the
 * buttons agree. Exchange requests go out through the controller, and mExchangeClaimed tells the
 * next refresh that one was granted.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "OperateActivity/OperateActController.h"
#include "OperateActivity/Screens/OperatePanelParts.h"
#include "OperateActivity/Screens/OperatePanelPrices.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using engine::ui::Helper;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kExchangeKind = 15;
// Up to this many rows the scroll area keeps the height of the view.
constexpr size_t kRowsInView = 2;
// "Pnl_item1" to "Pnl_item3"; "Pnl_item4" holds the reward.
constexpr size_t kCostHolders = 3;
constexpr float kGap = 6;
constexpr const char* kExchangeRowFile = "Image/UIProActivity/UIExchange.ExportJson";

// Exchangeable first, then not payable, then used up.
enum class Standing { Exchangeable = 0, Unpayable = 1, Done = 2 };

// Used up is tested first, so a finished row counts as done even if the player could pay for it.
// Here amount1 is the number of exchanges allowed and amount3 the text of the costs. Costs that
// did not come out whole make the row unpayable, whatever the player owns.
Standing standingOf(const OPERATE_ACT_INFO_ITEM& row) {
    const OperateActModel* model = OperateActModel::getInstance();
    if (model->isSingleExchanged(row.id, row.amount1)) return Standing::Done;
    const operate_prices::Costs costs = operate_prices::costsOf(row.amount3);
    return costs.whole && model->isSingleCanExchange(row.id, row.amount1, costs.items) ? Standing::Exchangeable
                                                                                       : Standing::Unpayable;
}

// A cost or reward icon in the middle of its holder, which is emptied first.
void putHead(engine::ui::Widget* row, const std::string& holderName, const OPERATEA_PRIZE_ITEM& prize) {
    auto* holder = Helper::seekWidgetByName<engine::ui::Layout>(row, holderName);
    if (holder == nullptr) return;
    holder->removeAllChildren();
    UIToolHeader* head = operate_panels::prizeHead(prize);
    if (head == nullptr) return;
    head->setScale(0.8f);
    head->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = holder->getContentSize();
    // With the anchor in the middle of the icon, half the holder's size centres it: a holder of
    // 100 by 100 gives (50, 50).
    head->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(head, 1);
}

}  // namespace

bool OperateActLayer::isExchangeExhibition(bool checkLeft) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kExchangeKind);
    return activity != nullptr && isOpen(*activity, checkLeft);
}

bool OperateActLayer::isExchangeHave() const { return OperateActModel::getInstance()->isExchangeHave(); }

// Entries pair a task id with its number of exchanges; a task without an entry has been exchanged
// 0 times.
int OperateActLayer::getSingleExchangedTimes(int taskId) const {
    for (const OPERATEA_PRIZE_ITEM& entry : OperateActModel::getInstance()->getActTyp15()) {
        if (entry.first == taskId) return entry.second;
    }
    return 0;
}

// Each row's standing is taken once: the comparison only reads it.
void OperateActLayer::sortExchangeAct() {
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kExchangeKind);
    if (activity == nullptr) return;
    std::vector<std::pair<Standing, OPERATE_ACT_INFO_ITEM>> ranked;
    for (const OPERATE_ACT_INFO_ITEM& row : activity->infos) ranked.emplace_back(standingOf(row), row);
    // Ids break ties because std::sort does not keep the order of equal elements. Exchangeable
    // rows 7 and 2, unpayable row 5 and used up row 3 end up as 2, 7, 5, 3.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second.id < b.second.id;
    });
    // Replacing the contents invalidates references into infos, so callers must take theirs after
    // this call.
    activity->infos.clear();
    for (const auto& entry : ranked) activity->infos.push_back(entry.second);
}

// Has no panelBuilt guard, so each call sorts and rebuilds the rows from the model's current
// state.
void OperateActLayer::updateExchangeInfo() {
    closeAllPanel();
    if (mUi.pnlExchange) mUi.pnlExchange->setVisible(true);
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kExchangeKind);
    if (activity == nullptr) return;
    const bool claimed = mExchangeClaimed;
    // The count is raised before the rows are filled, since their texts read it. Clearing the flag
    // keeps a later refresh from counting the same exchange twice.
    if (claimed) {
        const int taskId = OperateActModel::getInstance()->getCurTaskId();
        for (OPERATEA_PRIZE_ITEM& entry : OperateActModel::getInstance()->getActTyp15()) {
            if (entry.first == taskId) ++entry.second;
        }
        mExchangeClaimed = false;
    }
    sortExchangeAct();
    if (mUi.exchangeTitle)
        mUi.exchangeTitle->loadTexture("Image/UIProActivity/Image/" + std::to_string(activity->res) + ".png");
    if (mUi.exchangeImgTitle) mUi.exchangeImgTitle->loadTexture("Image/UIProActivity/Image/img_di5.png");
    setTextOutlined(mUi.exchangeLabTips, activity->tips2, engine::Color3B(172, 3, 3), 2);
    // A negative remaining time is shown as zero.
    setTextOutlined(mUi.exchangeLabTime, StringFormat::convertSecToFormatTime(std::max(activity->leftTime, 0)),
                    engine::Color3B(9, 78, 81), 2);
    engine::ui::Widget* row = ScreenFrame::load("OperateActLayer", kExchangeRowFile);
    if (mUi.scrollView == nullptr || row == nullptr) return;
    const std::vector<OPERATE_ACT_INFO_ITEM>& rows = activity->infos;
    const engine::Size view = mUi.scrollView->getContentSize();
    const float rowHeight = row->getContentSize().height;
    // The gap is counted once per row, which leaves one gap below the last. Five rows of height
    // 150 need (150 + 6) * 5 = 780.
    const float height = rows.size() > kRowsInView ? (rowHeight + kGap) * static_cast<float>(rows.size()) : view.height;
    mUi.scrollView->setInnerContainerSize(engine::Size(view.width, height));
    mUi.scrollView->removeAllChildren();
    // After an exchange the row may have moved in the order, so the view returns to the top; other
    // refreshes do not call this.
    if (claimed) mUi.scrollView->jumpToTop();
    if (mUi.exchangeBar) {
        // The length is a fraction: a view of 312 over a height of 780 gives 0.4, and content that
        // fits gives 1.
        mUi.exchangeBar->setScrollBarLengthPercent(view.height / height);
        mUi.exchangeBar->setScrollBarPercentY(0);
    }
    // Heights grow upwards, so the first row starts at the top and the others step down. In the
    // example of 780 the rows stand at 630, 474, 318, 162 and 6.
    float y = height - rowHeight;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The loaded widget serves as the first row itself, and further rows are cloned from it,
        // so the file is loaded once per refresh.
        engine::ui::Widget* cell = i == 0 ? row : row->clone();
        if (cell == nullptr) continue;
        if (i > 0) y -= rowHeight + kGap;
        cell->setPosition(engine::Vec2(0, y));
        mUi.scrollView->addChild(cell);
        fillExchangeRow(cell, rows[i]);
    }
}

// Takes the standing afresh and shows it in one of three ways: a bright button, a dimmed one, or
// the sold out picture in the button's place.
void OperateActLayer::fillExchangeRow(engine::ui::Widget* row, const OPERATE_ACT_INFO_ITEM& info) {
    const Standing standing = standingOf(info);
    const bool done = standing == Standing::Done;
    if (auto* button = Helper::seekWidgetByName<engine::ui::Button>(row, "Btn_Exchange")) {
        button->setVisible(!done);
        const bool payable = standing == Standing::Exchangeable;
        button->setBright(payable);
        if (payable) {
            button->setBrightStyle(engine::ui::Widget::BrightStyle::NORMAL);
            // The id is copied because the next sort rebuilds the list that info refers to.
            const int taskId = info.id;
            button->addTouchEventListener([taskId](engine::Ref*, TouchType type) {
                if (type != TouchType::ENDED) return;
                SoundUtils::playSoundEffect("dianji");
                // This just sends the request; the count shown in the row is not touched here.
                OperateActController::getInstance()->getOprateActtask(taskId, -1);
            });
        }
    }
    if (engine::Node* soldOut = Helper::seekWidgetByName<engine::ui::Widget>(row, "Img_sellOut"))
        soldOut->setVisible(done);
    if (auto* tips = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Tips")) {
        tips->setFontName(SystemUtils::getFontFileName());
        tips->setString(info.actInfo);
    }
    if (auto* count = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Tips2")) {
        count->setFontName(SystemUtils::getFontFileName());
        // One exchange out of three reads "(1/3)"; a used up row shows no count.
        count->setString(done ? ""
                              : "(" + std::to_string(getSingleExchangedTimes(info.id)) + "/" +
                                    std::to_string(info.amount1) + ")");
    }
    // Costs beyond the row's holders are not shown.
    const std::vector<OPERATEA_PRIZE_ITEM> costs = OperateActModel::parseRewards(info.amount3);
    // Holder names count from 1 while the costs count from 0, hence j + 1.
    for (size_t j = 0; j < costs.size() && j < kCostHolders; ++j)
        putHead(row, "Pnl_item" + std::to_string(j + 1), costs[j]);
    if (!info.rewards.empty()) putHead(row, "Pnl_item4", info.rewards.front());
}
