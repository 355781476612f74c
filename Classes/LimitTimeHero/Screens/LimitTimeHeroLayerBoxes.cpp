// The lower half of the event screen: the score boxes with their preview and claim, the
// player's own score and rank, the score ranking and the rank rewards.
#include "LimitTimeHero/Screens/LimitShowBoxLayer.h"
#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/LeadingNumber.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/UiFont.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ui::Helper;

// Item ids with pop-up entries of their own in showBoxRewardGetted; an item with another id gets
// the general tool entry.
constexpr int kGoldItem = 11001;
constexpr int kCoinItem = 11002;
// Ids of common table texts, resolved through text() when a label is filled.
constexpr int kUnrankedText = 10031;
constexpr int kRankText = 10110;
constexpr int kPlaceText = 10247;
constexpr int kAnyScoreText = 20327;
constexpr int kScoreText = 20196;
// Ranking rows that show a medal picture in place of a rank number.
constexpr int kMedals = 3;
constexpr float kRowGap = 4.0f;
constexpr float kTopMargin = 2.0f;
// Joined to a button's name to name its glow. showCanGetAni and removeCanGetAni must build the
// name alike, or a glow could not be found again.
constexpr const char* kAniSuffix = "_Ani";
const engine::Color3B kBlack(0, 0, 0);

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Skips a null label, so callers can pass a widget lookup's result straight in.
void showStroked(engine::ui::Text* label, const std::string& value, const engine::Color3B& stroke) {
    if (label == nullptr) return;
    setTextOutlined(label, value, stroke, 2);
}

// Blanks the text cloned from the template, so a cell that the caller leaves unfilled shows
// nothing. Returns null when the row has no such label, which callers have to expect.
engine::ui::Text* rowText(engine::Node* row, const char* name) {
    auto* label = Helper::seekWidgetByName<engine::ui::Text>(row, name);
    if (label != nullptr) {
        label->setString("");
        useUiFont(label);
    }
    return label;
}

// Rebuilds `list` from `count` clones of its hidden template, each filled by `fill`.
void rebuildList(engine::ui::ScrollView* list, engine::ui::Layout* templ, CustomScrollBar* bar, size_t count,
                 const std::function<void(engine::ui::Widget* row, size_t index)>& fill) {
    if (list == nullptr || templ == nullptr) return;
    engine::Node* inner = list->getInnerContainer();
    // The rows are gathered first and removed in a second loop, because removing a child changes
    // the very container being walked. The template is a child of the same container and has to
    // survive, since the new rows are cloned from it.
    std::vector<engine::Node*> stale;
    for (engine::Node* child : inner->getChildren()) {
        if (child != templ) stale.push_back(child);
    }
    for (engine::Node* child : stale) child->removeFromParent();
    const float viewHeight = list->getContentSize().height;
    const float rowHeight = templ->getContentSize().height;
    // Up to three rows use the plain view height, so there is nothing to scroll. From four on the
    // height grows with the rows: five rows of height 60 need (60 + 4) * 5 = 320.
    const float height = count < 4 ? viewHeight : (rowHeight + kRowGap) * static_cast<float>(count);
    list->setInnerContainerSize(engine::Size(list->getContentSize().width, height));
    list->jumpToTop();
    if (bar != nullptr) {
        // The thumb's length is the visible share of the content: a view of 200 over a height of
        // 320 gives 0.625, and a list of up to three rows gives 1.
        bar->setScrollBarLengthPercent(viewHeight / height);
        bar->setScrollBarPercentY(0);
    }
    for (size_t i = 0; i < count; ++i) {
        engine::ui::Widget* row = templ->clone();
        // The row is filled before it joins the list, so `fill` can search only inside the row
        // itself. It runs during this call and is not kept, which lets callers capture local
        // references.
        fill(row, i);
        // A clone of the hidden template starts hidden too.
        row->setVisible(true);
        row->setAnchorPoint(engine::Vec2(0, 1));
        // Rows hang from their top left corner and y grows upwards, so the first row has the
        // highest y. With a height of 320 and rows of 60, row 0 has its top at 318 and row 1 at
        // 254.
        row->setPosition(
            engine::Vec2(templ->getPosition().x, height - kTopMargin - static_cast<float>(i) * (rowHeight + kRowGap)));
        list->addChild(row);
    }
}

}  // namespace

// Refreshes the gold, the progress bar and the box buttons from the models. The gold comes first
// because it is shown even when there is no event data or no box, where the method stops early.
void LimitTimeHeroLayer::updateRewardBoxState() {
    showStroked(mUi.labGold, std::to_string(MainModel::getInstance()->getMainParam()->gold), kBlack);
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    if (act == nullptr || act->boxes.empty()) return;
    const std::vector<RewardBox>& boxes = act->boxes;
    const int score = LimitTimeHeroModel::getInstance()->getMyScoreData().score;
    if (mUi.barScore != nullptr) {
        // The bar moves in whole boxes, not in points. With boxes at 100, 200, 300 and 400, a
        // score of 250 reaches two of four and gives 50 percent. The count stops at the first box
        // out of reach, so the boxes must be sorted by rising needScore; the last one also decides
        // when the bar is full.
        size_t reached = 0;
        while (reached < boxes.size() && boxes[reached].needScore <= score) ++reached;
        mUi.barScore->setPercent(score >= boxes.back().needScore
                                     ? 100.0f
                                     : static_cast<float>(reached) / static_cast<float>(boxes.size()) * 100.0f);
    }
    // Boxes and buttons are paired by position, and the shorter of the two lists ends the loop.
    for (size_t i = 0; i < boxes.size() && i < mUi.boxButtons.size(); ++i) {
        engine::ui::Button* button = mUi.boxButtons[i];
        if (button == nullptr) continue;
        const RewardBox& box = boxes[i];
        // This number is more than display: onBoxClicked reads it back to learn which box a button
        // stands for.
        showStroked(Helper::seekWidgetByName<engine::ui::Text>(button, "Lab_score"), std::to_string(box.needScore),
                    kBlack);
        // A claimable box wins over the got flag. Each branch sets both the textures and the glow,
        // so a button can go from any state to any other on a refresh.
        if (box.canGet) {
            button->loadTextures("Image/UIxssj/Image/img_baoxiang2_2_1.png", "Image/UIxssj/Image/img_baoxiang2_2_2.png",
                                 "");
            showCanGetAni(button);
        } else if (box.got) {
            button->loadTextures("Image/UIxssj/Image/img_baoxiang2_3.png", "Image/UIxssj/Image/img_baoxiang2_3.png",
                                 "");
            removeCanGetAni(button);
        } else {
            button->loadTextures("Image/UIxssj/Image/img_baoxiang2_1_1.png", "Image/UIxssj/Image/img_baoxiang2_1_2.png",
                                 "");
            removeCanGetAni(button);
        }
    }
}

void LimitTimeHeroLayer::showCanGetAni(engine::ui::Button* button) {
    engine::Node* parent = button->getParent();
    const std::string name = button->getName() + kAniSuffix;
    // Refreshes call this repeatedly; the lookup by name keeps a button from collecting several
    // glows.
    if (parent == nullptr || parent->getChildByName(name) != nullptr) return;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/AniXingjijiangli/AniXingjijiangli.ExportJson");
    engine::Armature* glow = engine::Armature::create("AniXingjijiangli");
    if (glow == nullptr) return;
    glow->setPosition(button->getPosition() + engine::Vec2(6, 10));
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    glow->setScale(0.8f);
    glow->setName(name);
    // The glow is the button's sibling, so it uses the same coordinates, and one z-order less puts
    // it behind the button.
    parent->addChild(glow, button->getLocalZOrder() - 1);
    glow->getAnimation()->play("back");
}

void LimitTimeHeroLayer::removeCanGetAni(engine::ui::Button* button) {
    if (engine::Node* parent = button->getParent()) parent->removeChildByName(button->getName() + kAniSuffix, true);
}

// Finds the box through the score written on the button, then either asks for the reward or
// toggles the preview. A button whose label is still empty does nothing, which is the case before
// updateRewardBoxState has filled it if the layout holds no text.
void LimitTimeHeroLayer::onBoxClicked(engine::ui::Button* button) {
    if (button == nullptr) return;
    const auto* label = Helper::seekWidgetByName<engine::ui::Text>(button, "Lab_score");
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    if (label == nullptr || act == nullptr || label->getString().empty()) return;
    const int threshold = leading::toInt(label->getString().c_str());
    // A label of "300" selects the box with needScore 300. Thresholds should be unique within the
    // event, since the first match is taken.
    const auto box = std::find_if(act->boxes.begin(), act->boxes.end(),
                                  [threshold](const RewardBox& entry) { return entry.needScore == threshold; });
    if (box == act->boxes.end()) return;
    if (box->canGet) {
        LimitTimeHeroController::sendGetScoreRewardMsg(box->id);
        // Remembered for showBoxRewardGetted, which looks up the claimed box by this id.
        mPendingBoxId = box->id;
        return;
    }
    int openTag = -1;
    bool open = false;
    // At most one preview is open, found by its fixed name, and its tag holds the id of the box it
    // shows. The tag is read before the removal, after which the pointer may no longer be valid.
    if (engine::Node* preview = mUi.root->getChildByName(kBoxPreviewName)) {
        open = true;
        openTag = preview->getTag();
        preview->removeFromParent();
    }
    // With the preview of box 5 open, another touch on box 5 just closes it, while a touch on box
    // 6 goes on to open that one instead.
    if (open && openTag == box->id) return;
    if (LimitShowBoxLayer* preview = LimitShowBoxLayer::create(box->id)) {
        preview->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        preview->setName(kBoxPreviewName);
        preview->setTag(box->id);
        mUi.root->addChild(preview);
    }
}

// Lists the contents of the box last claimed in onBoxClicked. The items come from the model's box,
// so an id the model does not know shows nothing.
void LimitTimeHeroLayer::showBoxRewardGetted() {
    const RewardBox* box = LimitTimeHeroModel::getInstance()->getRewardBoxById(mPendingBoxId);
    if (box == nullptr) return;
    std::vector<PopRewardItem*> entries;
    for (const RankRewardItem& item : box->items) {
        if (item.itemId == kGoldItem) {
            entries.push_back(new PopRewardItem_Gold(item.count));
        } else if (item.itemId == kCoinItem) {
            entries.push_back(new PopRewardItem_Coin(item.count));
        } else {
            entries.push_back(new PopRewardItem_Tool(item.itemId, item.count));
        }
    }
    PopReward::show(entries, nullptr);
}

void LimitTimeHeroLayer::updateScoreRankState() {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    const ScoreRank& mine = model->getMyScoreData();
    showStroked(mUi.labMyScore, std::to_string(mine.score), kBlack);
    // A topId of 0 means the player has no rank, and a text takes the number's place.
    showStroked(mUi.labMyRank, mine.topId == 0 ? text(kUnrankedText) : std::to_string(mine.topId), kBlack);
    const std::vector<ScoreRank>& ranking = model->getScoreRankData();
    rebuildList(mUi.scrollScore, mUi.scoreItem, mUi.scoreScrollBar, ranking.size(),
                [&ranking](engine::ui::Widget* row, size_t i) {
                    const ScoreRank& entry = ranking[i];
                    auto* medal = Helper::seekWidgetByName<engine::ui::ImageView>(row, "Img_rank");
                    // Hidden first, so that only the top rows turn it on again.
                    if (medal != nullptr) medal->setVisible(false);
                    engine::ui::Text* rank = rowText(row, "Lab_rank");
                    engine::ui::Text* score = rowText(row, "Lab_score");
                    engine::ui::Text* name = rowText(row, "Lab_name");
                    // Medals go by the row's position, not by topId, so the ranking has to arrive
                    // sorted, best first. Row 0 loads the picture ending in 1; row 3 is the first
                    // to print its topId.
                    if (i < static_cast<size_t>(kMedals)) {
                        if (medal != nullptr) {
                            medal->loadTexture("Image/UIxssj/Image/img_paiming_" + std::to_string(i + 1) + ".png");
                            medal->setVisible(true);
                        }
                    } else {
                        showStroked(rank, std::to_string(entry.topId), kBlack);
                    }
                    if (score != nullptr) score->setString(std::to_string(entry.score));
                    showStroked(name, entry.nickName, engine::Color3B(125, 63, 28));
                });
}

void LimitTimeHeroLayer::upateRankRewardView() {
    const std::vector<RankRewardData>& bands = LimitTimeHeroModel::getInstance()->getRankRewardData();
    rebuildList(mUi.scrollReward, mUi.rewardItem, mUi.rewardScrollBar, bands.size(),
                [&bands](engine::ui::Widget* row, size_t i) {
                    const RankRewardData& band = bands[i];
                    std::string ranks = text(kRankText) + std::to_string(band.rankFrom);
                    // A band from 4 to 10 reads "4~10" and a band of one rank just "1", each
                    // between the two table texts.
                    if (band.rankFrom != band.rankTo) ranks += "~" + std::to_string(band.rankTo);
                    showStroked(rowText(row, "Lab_rank"), ranks + text(kPlaceText), kBlack);
                    if (engine::ui::Text* point = rowText(row, "Lab_point")) {
                        // A band that asks for 500 points shows the score text followed by
                        // ">=500"; a minimum below 1 shows a text without a number.
                        point->setString(band.minScore < 1 ? text(kAnyScoreText)
                                                           : text(kScoreText) + ">=" + std::to_string(band.minScore));
                    }
                    // A band with more items than panels shows those that fit.
                    for (size_t j = 0; j < band.items.size(); ++j) {
                        // Panels are numbered from 1 in the layout, so item 0 goes into
                        // "Pnl_reward1".
                        auto* panel =
                            Helper::seekWidgetByName<engine::ui::Layout>(row, "Pnl_reward" + std::to_string(j + 1));
                        if (panel == nullptr) break;
                        panel->removeAllChildren();
                        UIToolHeader* icon = UIToolHeader::create(band.items[j].itemId);
                        // An item without an icon leaves its panel empty, and the next item still
                        // gets its own panel.
                        if (icon == nullptr) continue;
                        panel->addChild(icon);
                        icon->setTipsEnabled(true);
                        icon->setToolId(band.items[j].itemId);
                        icon->setNumEx(band.items[j].count, engine::Color3B(255, 255, 255));
                        icon->setScale(0.5f);
                        icon->setAnchorPoint(engine::Vec2(0, 0));
                    }
                });
}

// Serves both lists: the sender tells which one moved, and only that list's bar follows.
void LimitTimeHeroLayer::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    const std::pair<engine::ui::ScrollView*, CustomScrollBar*> lists[] = {{mUi.scrollScore, mUi.scoreScrollBar},
                                                                          {mUi.scrollReward, mUi.rewardScrollBar}};
    for (const auto& [list, bar] : lists) {
        if (list == nullptr || sender != list || bar == nullptr) continue;
        const float hidden = list->getInnerContainerSize().height - list->getContentSize().height;
        // With nothing hidden the thumb stays at the top.
        bar->setScrollBarPercentY(hidden > 0 ? (1 - (-list->getInnerContainerPosition().y) / hidden) * 100 : 0);
        return;
    }
}
