/*
 * Shows the power ranking activity, with one row for each reward tier and the player's own rank
 * and power. updateFightRankInfo brings the panel forward and fills it if panelBuilt is not set,
 * loading a row for each entry of the activity and passing it to fillRankTier. The tiers come from
 * the activity and the players from OperateActModel; they are matched by the first position of the
 * tier. A button leads on to the ranking scene.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "ArenaModule/RankTopModel.h"
#include "Navigation/Routes.h"
#include "OperateActivity/Screens/OperatePanelRows.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using engine::ui::Helper;

constexpr int kFightRankKind = 3;
constexpr size_t kMedals = 3;
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kNameStroke(125, 63, 28);
const engine::Color3B kTipsStroke(172, 3, 3);
const engine::Color3B kTimeStroke(9, 78, 81);

void showText(engine::ui::Text* text, const std::string& value, const engine::Color3B& stroke) {
    if (text == nullptr) return;
    setTextOutlined(text, value, stroke, 2);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

bool OperateActLayer::isFightRankExhibition(bool flag) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kFightRankKind);
    return activity != nullptr && isOpen(*activity, flag);
}

void OperateActLayer::updateFightRankInfo() {
    closeAllPanel();
    setShown(mUi.pnlPowerRank, true);
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kFightRankKind);
    if (activity == nullptr || activity->panelBuilt) return;
    activity->panelBuilt = true;
    showText(mUi.rankLabTime, StringFormat::convertSecToFormatTime(std::max(activity->leftTime, 0)), kTimeStroke);
    showText(mUi.rankLabTips, activity->tips2, kTipsStroke);
    OperateActModel* model = OperateActModel::getInstance();
    if (mUi.rankListView) {
        mUi.rankListView->removeAllItems();
        // The ranking is fetched once and passed to each row, so the tiers are all matched against
        // the same list.
        const std::vector<OPERATE_PLAYER_RANK> ranking = model->getPlayerRank();
        for (size_t i = 0; i < activity->infos.size(); ++i) {
            engine::ui::Widget* row = ScreenFrame::load("OperateActLayer", kPlayerRowFile);
            // A row that fails to load is skipped, but i still moves on, so the tiers after it
            // keep their proper medal or range.
            if (row == nullptr) continue;
            fillRankTier(row, i, activity->infos[i], ranking);
            mUi.rankListView->pushBackCustomItem(row);
        }
        showRowsFromTop(mUi.rankListView, mUi.rankBar);
    }
    if (mUi.btnRank) {
        // The listener captures nothing from the layer. The ranking type is set before the push,
        // so the model already holds it when the scene starts.
        mUi.btnRank->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type != engine::ui::Widget::TouchEventType::ENDED) return;
            RankTopModel::getInstance()->setCurRankTopType(RANK_TOP_POWER);
            routes::rankTopScene.push(true);
        });
    }
    // These labels lie outside the list and are filled even when the list view is missing.
    showText(mUi.labMyRank, std::to_string(model->getMyRankId()), kBlack);
    showText(mUi.labMyPower, std::to_string(model->getMyTotalAtk()), kBlack);
}

// The index decides how the row looks, and task.amount1 decides which player it names. The two are
// independent: the first three entries get medals whatever positions they cover.
void OperateActLayer::fillRankTier(engine::ui::Widget* row, size_t index, const OPERATE_ACT_INFO_ITEM& task,
                                   const std::vector<OPERATE_PLAYER_RANK>& ranking) {
    auto* rank = Helper::seekWidgetByName<engine::ui::ImageView>(row, "Image_rank");
    auto* rankText = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Rank");
    auto* name = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Name");
    auto* vip = Helper::seekWidgetByName<engine::ui::ImageView>(row, "Image_vip");
    auto* power = Helper::seekWidgetByName<engine::ui::Text>(row, "Lab_Power");
    auto* head = Helper::seekWidgetByName<engine::ui::Widget>(row, "Pnl_HeadIcon");
    for (engine::ui::Text* text : {rankText, name, power}) {
        if (text) text->setFontName(SystemUtils::getFontFileName());
    }
    const bool medal = index < kMedals;
    if (rank) {
        // Indexes 0 to 2 load pictures 1 to 3. Later tiers share picture 4 and show their range as
        // text, such as "4~10" for amount1 = 4 and amount2 = 10.
        rank->loadTexture("Image/Icon/global/img_" + std::to_string(medal ? index + 1 : 4) + "ming.png");
    }
    setShown(rankText, !medal);
    if (!medal) showText(rankText, std::to_string(task.amount1) + "~" + std::to_string(task.amount2), kBlack);
    // The player's widgets start hidden, so a tier without a player does not show whatever the
    // layout file holds in those places. The casts give the braced list a single pointer type.
    for (engine::Node* node : {static_cast<engine::Node*>(name), static_cast<engine::Node*>(vip),
                               static_cast<engine::Node*>(power), static_cast<engine::Node*>(head)}) {
        setShown(node, false);
    }
    // Positions count from 1; one below or past the ranking has no player.
    if (task.amount1 >= 1 && static_cast<size_t>(task.amount1) <= ranking.size()) {
        // A tier from 4 to 10 reads ranking[3], the player at its head; the others in the tier are
        // not named. The test for at least 1 is needed because with 0 the unsigned index would
        // wrap round to a huge number.
        const OPERATE_PLAYER_RANK& player = ranking[static_cast<size_t>(task.amount1) - 1];
        for (engine::Node* node : {static_cast<engine::Node*>(name), static_cast<engine::Node*>(vip),
                                   static_cast<engine::Node*>(power), static_cast<engine::Node*>(head)}) {
            setShown(node, true);
        }
        showText(name, player.nickname, kNameStroke);
        if (vip) vip->loadTexture("Image/Icon/vip/btn_VIP" + std::to_string(player.vipLevel) + ".png");
        showText(power, std::to_string(player.totalAtk), kBlack);
        if (head) {
            if (UIToolHeader* portrait = UIToolHeader::create(player.petResId)) {
                portrait->setScale(0.6f);
                // With the anchor at zero the portrait is placed by its corner, so scaling it to
                // 0.6 does not shift it away from the panel's origin.
                portrait->setAnchorPoint(engine::Vec2::ZERO);
                portrait->showLightEff();
                head->addChild(portrait, 0, std::string("imgHero"));
            }
        }
    }
    // Rewards are filled in whether or not the tier has a player.
    fillRewardSlots(row, "Pnl_Item", task.rewards, 0.6f, false);
}
