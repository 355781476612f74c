/*
 * Drives the main guild boss screen: it finds and prepares the widgets, asks the server for the
 * state and repaints from GroupBossModel when the model gives notice. Entering sends the first
 * request; its notice leads to updateUI, which fills the screen and starts a repeating request
 * that onExit stops. Taps arrive in onBtnClick with a tag, are checked against the model and then
 * become a request, a child window or a tip. Rows, boxes and model lists are matched by index, so
 * a widget without an entry is hidden.
 */
#include "GroupBossModule/Screens/GroupBossLayer.h"

#include "FightModule/FightController.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <cstdlib>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRowStroke(125, 63, 28);
const engine::Color3B kBoxNameStroke(130, 43, 43);
const engine::Color3B kTipColour(249, 238, 130);
// Sent as the box id with REWARD_ALL, where no single box is meant.
constexpr int kBoxGotId = 0;
// Name of the invisible text child in which a box button carries its id; updateBoxUI writes it and
// onBox reads it.
constexpr const char* kBoxIdLabel = "BOX_ID";
constexpr const char* kBoxArmature = "AniXingjijiangli";
// Vertical distance between the personal ranking rows, two of which are cloned in code.
constexpr float kPlayerRowGap = 43.0f;

void useSystemFont(engine::ui::Text* text) {
    if (text) text->setFontName(SystemUtils::getFontFileName());
}

// Null is accepted, so callers can pass a child lookup directly without testing it.
void setText(engine::ui::Text* text, const std::string& value) {
    if (text == nullptr) return;
    text->setFontName(SystemUtils::getFontFileName());
    text->setString(value);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Builds the path from the rank itself: 2 gives the file ending in img_paiming_2.png. showOwnRank
// asks for it only for 1 to 3.
std::string medal(int rank) { return "Image/UIxssj/Image/img_paiming_" + std::to_string(rank) + ".png"; }

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, kTipColour);
}

template <class T>
T* child(engine::Node* parent, const std::string& name) {
    // Gives null for a missing parent as well as for a wrong name or type, which lets initUI look
    // up children of panels that may themselves be null.
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

// A rank's medal for 1 to 3, the number from 4 on, common text 10031 when unranked.
void showOwnRank(engine::Node* row, int rank) {
    auto* image = child<engine::ui::ImageView>(row, "Img_rank");
    auto* label = child<engine::ui::Text>(row, "Lab_rank");
    // Rank 3 still shows a medal, rank 4 shows the outlined number, and 0 falls through to the
    // text for unranked. Image and label are switched together, so a rank that changes between
    // refreshes leaves nothing of the old one behind.
    if (rank >= 1 && rank < 4) {
        setShown(label, false);
        setShown(image, true);
        if (image) image->loadTexture(medal(rank));
        return;
    }
    setShown(image, false);
    setShown(label, true);
    if (label != nullptr) label->setFontName(SystemUtils::getFontFileName());
    if (rank < 1) {
        setTextWithoutOutline(label, DataManager::getInstance()->searchCommonTexdtById(10031));
    } else {
        setTextOutlined(label, std::to_string(rank), kBlack, 2);
    }
}

// Three kills and a damage of "1250" give "3(1250)". The damage is already a string and is joined
// as it was sent.
std::string killsAndDamage(const groupDamRank& rank) {
    return std::to_string(rank.deadCount) + "(" + rank.totalDam + ")";
}

}  // namespace

GroupBossLayer* GroupBossLayer::create(bool popOnBack) {
    return engine::createInitialised(new GroupBossLayer(), popOnBack);
}

GroupBossLayer::GroupBossLayer() : mObservation(this) {}

GroupBossLayer::~GroupBossLayer() {
    // existingInstance may return null, in which case there is no clock to leave. onExit removes
    // the listener too; this covers a layer destroyed without having been on stage.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

bool GroupBossLayer::init(bool popOnBack) {
    if (!engine::Layer::init()) return false;
    mPopOnBack = popOnBack;
    // init succeeds even when the layout does not load; the widget pointers are then null and the
    // widget lists empty.
    initUI();
    return true;
}

void GroupBossLayer::initUI() {
    mUi.root = ScreenFrame("GroupBossLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .unfitted()
                   .headBar(kHeadInfoKind, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .addTo(this);
    if (mUi.root == nullptr) return;
    // Makes a listener that carries its button's tag, so the plain buttons can share onBtnClick.
    const auto tap = [this](int tag) {
        return [this, tag](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, tag); };
    };
    engine::ui::Layout* root = mUi.root;
    mUi.imgActTime = Helper::seekChildByName<engine::ui::ImageView>(root, "Img_actTime");
    bindWidgets(root, {{"Panel_GangRanking", &mUi.pnlGangRanking}, {"Panel_PersonalRanking", &mUi.pnlPersonalRanking}});
    mUi.imgMyGroupRank = child<engine::ui::ImageView>(mUi.pnlGangRanking, "Img_myGroupRank");
    mUi.pnlPersonalEntry = child<engine::ui::Layout>(mUi.pnlPersonalRanking, "Panel_PersonalRankingEntry");
    mUi.imgMyRank = child<engine::ui::ImageView>(mUi.pnlPersonalRanking, "Img_myRank");
    auto* downBase = Helper::seekWidgetByName<engine::ui::ImageView>(root, "Base_DownReward");
    mUi.txtBoxBossName = child<engine::ui::Text>(downBase, "Text_BossName");
    mUi.btnAllReward = child<engine::ui::Button>(downBase, "BTN_AllReward");
    auto* down = Helper::seekWidgetByName<engine::ui::ImageView>(root, "DownReward");
    // Boxes missing from the layout are skipped and the later ones move up, so a position in
    // mUi.boxes need not match the number in the name. What counts afterwards is the position,
    // which updateBoxUI pairs with the model's records.
    for (int i = 1; i <= 5; ++i) {
        if (auto* box = child<engine::ui::Button>(down, "reward_box_" + std::to_string(i))) mUi.boxes.push_back(box);
    }
    mUi.boxProgress = child<engine::ui::LoadingBar>(down, "ProgressBar_90");
    bindWidgets(root, {
                          {"BTN_RankingToGang", &mUi.btnRankingToGang},
                          {"BTN_RankingToPersonal", &mUi.btnRankingToPersonal},
                          {"Text_TimeLimit", &mUi.txtTimeLimit},
                          {"BTN_Help", &mUi.btnHelp},
                          {"BTN_Encouragement", &mUi.btnEncouragement},
                          {"BTN_Challenge", &mUi.btnChallenge},
                          {"BTN_Reward", &mUi.btnReward},
                      });
    mUi.txtBuff = child<engine::ui::Text>(mUi.btnEncouragement, "Text_Buff");
    mUi.pnlRelive = Helper::seekChildByName<engine::ui::Layout>(root, "Pnl_relive");
    mUi.txtCoolTime = child<engine::ui::Text>(mUi.pnlRelive, "Lab_coolTime");
    mUi.bossHealthFrame = Helper::seekChildByName<engine::ui::ImageView>(root, "BossHealth");
    if (mUi.bossHealthFrame) {
        mUi.bossLevel = Helper::seekWidgetByName<engine::ui::TextAtlas>(mUi.bossHealthFrame, "number_Level");
        mUi.txtBossName = child<engine::ui::Text>(mUi.bossHealthFrame, "Text_HeroName");
        for (int i = 1; i <= 4; ++i) {
            if (auto* heart = child<engine::ui::ImageView>(mUi.bossHealthFrame, "BossLife_" + std::to_string(i)))
                mUi.hearts.push_back(heart);
        }
        mUi.bossHealth = child<engine::ui::LoadingBar>(mUi.bossHealthFrame, "BossHealth");
    }
    mUi.pnlPainting = Helper::seekChildByName<engine::ui::Layout>(root, "Hero_Painting");
    mUi.bossOrdinal = Helper::seekWidgetByName<engine::ui::TextAtlas>(root, "number_train");
    for (int i = 1; i <= 5; ++i) {
        if (auto* slot = Helper::seekWidgetByName<engine::ui::ImageView>(root, "Base_Skill_" + std::to_string(i)))
            mUi.skillSlots.push_back(slot);
    }

    // Hidden until there is something to show; updateRankUI reveals the two own-rank strips once
    // the first data is in.
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(mUi.imgActTime), static_cast<engine::Node*>(mUi.imgMyGroupRank),
          static_cast<engine::Node*>(mUi.imgMyRank), static_cast<engine::Node*>(mUi.pnlRelive)})
        setShown(hidden, false);
    // The guild rows are numbered from 0 in the layout, unlike the boxes, hearts and skill slots,
    // which start at 1.
    for (int i = 0; i < 3; ++i) {
        if (auto* row = child<engine::ui::Layout>(mUi.pnlGangRanking, "Panel_GangRankingEntry_" + std::to_string(i))) {
            row->setVisible(false);
            mGroupRows.push_back(row);
        }
    }
    if (mUi.pnlPersonalEntry) {
        // The layout holds one personal row, and the other two are cloned from it. The first row
        // goes into mPlayerRows before the clones, so the order of the list is the order on
        // screen.
        mUi.pnlPersonalEntry->setVisible(false);
        mPlayerRows.push_back(mUi.pnlPersonalEntry);
        for (int i = 1; i <= 2; ++i) {
            auto* clone = dynamic_cast<engine::ui::Layout*>(mUi.pnlPersonalEntry->clone());
            if (clone == nullptr) continue;
            // The clones sit 43 and 86 units below the first row. Their children keep the names of
            // the original, so updateRankUI can fill the three rows with the same lookups.
            clone->setPosition(mUi.pnlPersonalEntry->getPosition() + engine::Vec2(0.0f, -kPlayerRowGap * i));
            clone->setVisible(false);
            mUi.pnlPersonalRanking->addChild(clone);
            mPlayerRows.push_back(clone);
        }
    }
    for (engine::ui::Button* box : mUi.boxes) {
        if (auto* level = child<engine::ui::Text>(box, "text_Level")) {
            useSystemFont(level);
            setTextAddStroke(level, kBlack, 2);
        }
        // The text starts empty, which onBox takes as no box known yet. The tap listener is not
        // set here but in updateBoxUI, along with the id.
        engine::ui::Text* id = engine::ui::Text::create();
        id->setVisible(false);
        box->addChild(id, 0, kBoxIdLabel);
    }
    const std::pair<engine::ui::Widget*, int> buttons[] = {
        {mUi.btnAllReward, BTN_ALL_REWARD},
        {mUi.btnRankingToGang, BTN_GROUP_RANK},
        {mUi.btnRankingToPersonal, BTN_PLAYER_RANK},
        {mUi.btnHelp, BTN_HELP},
        {mUi.btnEncouragement, BTN_INSPIRE},
        {mUi.btnChallenge, BTN_CHALLENGE},
        {mUi.btnReward, BTN_REWARD},
    };
    // A button the layout lacks is skipped, and the others still get their listeners.
    for (const auto& [button, tag] : buttons) {
        if (button) button->addTouchEventListener(tap(tag));
    }
    // Clears whatever text the layout came with, so none of it shows before the first reply.
    for (engine::ui::Text* label : {mUi.txtBoxBossName, mUi.txtTimeLimit, mUi.txtBuff, mUi.txtBossName, mUi.txtCoolTime,
                                    child<engine::ui::Text>(mUi.btnEncouragement, "Text_Price"),
                                    child<engine::ui::Text>(mUi.btnChallenge, "Text_number")})
        setText(label, "");
    showBossBgAni();
}

void GroupBossLayer::onEnter() {
    engine::Layer::onEnter();
    // Sends the first request from the scheduler's next run instead of from within onEnter.
    // Unscheduling its own key lets a later entry schedule it again.
    schedule(
        [this](float) {
            unschedule(kSendKey);
            GroupBossController::getInstance()->sendGetMainInfoMsg();
        },
        0.0f, 0, 0.0f, kSendKey);
}

void GroupBossLayer::onExit() {
    // The flag lives in the model and outlasts this screen, so it is set back to its starting
    // value of true for the next visit.
    if (GroupBossModel* model = GroupBossModel::existingInstance()) model->setIsNeedUpdateCoolTime(true);
    // Stops the repeating request, which updateUI starts again after the next entry's reply.
    if (isScheduled(&GroupBossLayer::updateMainUI)) unschedule(&GroupBossLayer::updateMainUI);
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
    engine::Layer::onExit();
}

// The notice's id is the command behind the change, and it decides how much is repainted:
// everything for the main info, only the affected part for the rest.
void GroupBossLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    switch (change->id) {
        case GroupBossController::kMainInfo: updateUI(); break;
        case GroupBossController::kInspire: updateInspireUI(); break;
        case GroupBossController::kDamReward: showRedFlag(); break;
        case GroupBossController::kBossReward:
            // The gained items come as the notice's data, which may be null; then no popup is
            // shown, but the boxes are still repainted because their flags may have changed.
            if (change->data) showBossReward(change->data);
            updateBoxUI();
            break;
        default: break;
    }
}

void GroupBossLayer::updateUI() {
    updateRankUI();
    updateBoxUI();
    updateBossUI();
    updateInspireUI();
    // updateUI runs again after each reply to the repeating request, so the test keeps it from
    // scheduling what is already running. Starting here means that polling begins only after a
    // first reply.
    if (!isScheduled(&GroupBossLayer::updateMainUI)) schedule(&GroupBossLayer::updateMainUI, kRefreshSeconds);
}

void GroupBossLayer::updateMainUI(float) { GroupBossController::getInstance()->sendGetMainInfoMsg(); }

void GroupBossLayer::updateRankUI() {
    GroupBossModel* model = GroupBossModel::getInstance();
    const MainParam* player = MainModel::getInstance()->getMainParam();
    const std::vector<groupDamRank>& groups = *model->getMainGroupRankData();
    // Goes over the rows, not the entries, so rows without an entry are hidden: with two guilds
    // ranked, the third row disappears. Entries beyond the rows are left out.
    for (size_t i = 0; i < mGroupRows.size(); ++i) {
        engine::ui::Layout* row = mGroupRows[i];
        row->setVisible(i < groups.size());
        if (i >= groups.size()) continue;
        if (auto* image = child<engine::ui::ImageView>(row, "IMG_GangRanking"))
            image->loadTexture(medal(groups[i].rank));
        auto* name = child<engine::ui::Text>(row, "text_GangName");
        if (name != nullptr) name->setFontName(SystemUtils::getFontFileName());
        setTextOutlined(name, groups[i].name, kRowStroke, 2);
        setText(child<engine::ui::Text>(row, "Text_KillAndDamge"), killsAndDamage(groups[i]));
    }
    const groupDamRank& ownGroup = *model->getMyGroupRankData();
    // The own strip shows even when the guild is unranked; showOwnRank then prints the unranked
    // text. The guild's name is taken from the player's own data, not from the ranking entry.
    setShown(mUi.imgMyGroupRank, true);
    showOwnRank(mUi.imgMyGroupRank, ownGroup.rank);
    setText(child<engine::ui::Text>(mUi.imgMyGroupRank, "Lab_groupName"), player->bangpaiName);
    setText(child<engine::ui::Text>(mUi.imgMyGroupRank, "Lab_damage"), killsAndDamage(ownGroup));

    const std::vector<playerDamRank>& players = *model->getMainPlayerRankData();
    for (size_t i = 0; i < mPlayerRows.size(); ++i) {
        engine::ui::Layout* row = mPlayerRows[i];
        // Same rule as for the guild rows: a row shows only if the list has an entry at its index.
        row->setVisible(i < players.size());
        if (i >= players.size()) continue;
        if (auto* image = child<engine::ui::ImageView>(row, "IMG_PersonalRanking"))
            image->loadTexture(medal(players[i].rank));
        auto* name = child<engine::ui::Text>(row, "Text_playerName");
        if (name != nullptr) name->setFontName(SystemUtils::getFontFileName());
        setTextOutlined(name, players[i].name, kRowStroke, 2);
        setText(child<engine::ui::Text>(row, "Text_Damge"), players[i].totalDam);
    }
    // The screen uses the ranking over all players; the one inside the guild is not read here.
    const playerDamRank& own = *model->getMyRankData(RANK_PLAYER_ALL);
    setShown(mUi.imgMyRank, true);
    showOwnRank(mUi.imgMyRank, own.rank);
    setText(child<engine::ui::Text>(mUi.imgMyRank, "Lab_playerName"), player->name);
    setText(child<engine::ui::Text>(mUi.imgMyRank, "Lab_damage"), own.totalDam);
}

void GroupBossLayer::updateBoxUI() {
    GroupBossModel* model = GroupBossModel::getInstance();
    const std::vector<boxReward>& records = *model->getBoxReward();
    for (size_t i = 0; i < mUi.boxes.size(); ++i) {
        engine::ui::Button* box = mUi.boxes[i];
        box->setVisible(i < records.size());
        if (i >= records.size()) continue;
        const boxReward& record = records[i];
        // canGet is tested first, so it wins if both flags are set. With neither flag the box gets
        // the third set of pictures, and only a claimable box has the glow.
        if (record.canGet) {
            box->loadTextures("Image/UIxssj/Image/img_baoxiang2_2_1.png", "Image/UIxssj/Image/img_baoxiang2_2_2.png",
                              "");
            showCanGetAni(box);
        } else if (record.got) {
            box->loadTextures("Image/UIxssj/Image/img_baoxiang2_3.png", "Image/UIxssj/Image/img_baoxiang2_3.png", "");
            removeCanGetAni(box);
        } else {
            box->loadTextures("Image/UIxssj/Image/img_baoxiang2_1_1.png", "Image/UIxssj/Image/img_baoxiang2_1_2.png",
                              "");
            removeCanGetAni(box);
        }
        auto* id = child<engine::ui::Text>(box, kBoxIdLabel);
        // Creates the id text again if it cannot be found, so that the id is always stored before
        // the listener goes on.
        if (id == nullptr) {
            id = engine::ui::Text::create();
            id->setVisible(false);
            box->addChild(id, 0, kBoxIdLabel);
        }
        id->setString(std::to_string(record.id));
        box->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, BTN_BOX); });
    }
    // Index of the last box in the unbroken run, from the first, of boxes that are claimed or
    // claimable. A box with neither flag ends the run even if a later one has a flag.
    size_t reached = 0;
    for (size_t i = 0; i < records.size() && (records[i].got || records[i].canGet); ++i) reached = i;
    // Five boxes have four gaps, so each step is worth 25: three boxes in the run make reached 2
    // and the bar 50. One box and none both give 0.
    if (mUi.boxProgress) mUi.boxProgress->setPercent(static_cast<float>(reached * 100 / 4));
    // Without a monster row for that boss the label keeps its previous text.
    if (const RowData* monster = rowOrLog(DataManager::getInstance()->searchMonsterById(model->getCurRewardBossId()),
                                          "GroupBossLayer", DATA_MONSTER, model->getCurRewardBossId())) {
        setTextOutlined(mUi.txtBoxBossName, monster->getStringData("name"), kBoxNameStroke, 2);
    }
}

void GroupBossLayer::showCanGetAni(engine::ui::Button* box) {
    engine::Node* parent = box->getParent();
    const std::string name = box->getName() + "_Ani";
    // updateBoxUI calls this at every refresh, so a glow already there is kept; otherwise a new
    // one would be stacked on it each time.
    if (parent == nullptr || parent->getChildByName(name) != nullptr) return;
    // The armature's data is registered first, because create looks it up by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/AniXingjijiangli/AniXingjijiangli.ExportJson");
    engine::Armature* glow = engine::Armature::create(kBoxArmature);
    if (glow == nullptr) return;
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    glow->setPosition(box->getPosition() + engine::Vec2(6.0f, 10.0f));
    glow->setScale(0.8f);
    // The glow is a sibling of the box, one step lower in order, so it is drawn behind it. It is
    // named after the box, since all the boxes' glows may share a parent.
    parent->addChild(glow, box->getLocalZOrder() - 1, name);
    glow->getAnimation()->play("back");
}

void GroupBossLayer::removeCanGetAni(engine::ui::Button* box) {
    engine::Node* parent = box->getParent();
    if (parent == nullptr) return;
    // Must build the same name as showCanGetAni. A box without a glow is simply left alone.
    if (engine::Node* glow = parent->getChildByName(box->getName() + "_Ani")) glow->removeFromParentAndCleanup(true);
}

// The cast relies on the sender: the data of a box reward notice has to be a vector of
// tagTOOL_New_INFO. The caller has already ruled out null.
void GroupBossLayer::showBossReward(void* items) {
    std::vector<PopRewardItem*> rewards;
    for (const tagTOOL_New_INFO& item : *static_cast<std::vector<tagTOOL_New_INFO>*>(items))
        rewards.push_back(new PopRewardItem_Tool(item.templateId, item.count));
    PopReward::show(rewards, nullptr);
}

void GroupBossLayer::onBack(TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // Leaving waits for update, so the scene is not changed in the middle of the touch event.
    scheduleUpdate();
}

void GroupBossLayer::update(float) {
    // Turned off first, so that the scene is popped or replaced once and not on each frame.
    unscheduleUpdate();
    // Set at creation: true returns to the scene below on the stack, false replaces this one with
    // the guild scene.
    if (mPopOnBack) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::myGroupScene.replace();
    }
}

void GroupBossLayer::onBtnClick(engine::Ref* sender, TouchType type, int tag) {
    // One release of the finger is one action; the other touch phases are dropped before the sound
    // is played.
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    GroupBossModel* model = GroupBossModel::getInstance();
    switch (tag) {
        case BTN_GROUP_RANK:
            if (GroupBossRank* ranks = GroupBossRank::create(RANK_GROUP)) addChild(ranks);
            break;
        case BTN_PLAYER_RANK:
            if (GroupBossRank* ranks = GroupBossRank::create(RANK_PLAYER_ALL)) addChild(ranks);
            break;
        case BTN_REWARD:
            if (GroupBossGetReward* rewards = GroupBossGetReward::create(GET_TYPE_DAMAGE)) addChild(rewards);
            break;
        case BTN_ALL_REWARD:
            // Checked in the model first, so with nothing to claim the player gets a tip and no
            // request is sent.
            if (model->isCanGetBossReward()) {
                GroupBossController::getInstance()->sendGetBossRewardMsg(REWARD_ALL, kBoxGotId);
            } else {
                showTip(10029);
            }
            break;
        case BTN_HELP:
            if (LayerGameRules* rules = LayerGameRules::create(kRulesId)) {
                // The rules are added to the running scene at order 100, not to this layer, unlike
                // the ranking, reward and box windows.
                engine::Director::getInstance()->getRunningScene()->addChild(rules, 100);
                ActionCreator::runCommDlgAction(rules, [] {});
            }
            break;
        case BTN_INSPIRE: onInspire(); break;
        case BTN_CHALLENGE: onChallenge(); break;
        case BTN_BOX: onBox(sender); break;
        default: break;
    }
}

void GroupBossLayer::onInspire() {
    GroupBossModel* model = GroupBossModel::getInstance();
    if (!model->isActOpen()) return showTip(10159);
    // The cap has to be tested before the price: at the cap getNextCost returns -1, and no gold
    // count of 0 or more is below that, so the next check would let the request through.
    if (model->getInspireCount() >= model->getMaxInspireCount()) return showTip(10160);
    // Gold equal to the cost is enough: with a cost of 50, 49 brings the tip and 50 sends the
    // request.
    if (MainModel::getInstance()->getMainParam()->gold < model->getNextCost()) return showTip(10007);
    GroupBossController::getInstance()->sendInspireMsg();
}

void GroupBossLayer::onChallenge() {
    GroupBossModel* model = GroupBossModel::getInstance();
    // The conditions are tested in turn, and the first that fails gives the tip, so a closed
    // activity is reported before a cool-down, and a cool-down before used-up attempts.
    if (!model->isActOpen()) return showTip(10159);
    if (model->getBossInfo()->coolTime > 0) return showTip(10161);
    if (model->getRestAtkCount() < 1) return showTip(10162);
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kFightRow), "GroupBossLayer",
                                  DATA_TOOL_SYSTEM, kFightRow);
    // The row supplies the value for the loading scene, so it is needed before the scene changes;
    // without it the player stays here and no fight is requested.
    if (row == nullptr) return;
    // The request follows the scene change and goes through the controller's singleton, so nothing
    // of this layer is used after it has been replaced.
    routes::fightLoading.replace(kFightType, row->getIntData("value"));
    FightController::getInstance()->sendGroupBossFightMsg();
}

void GroupBossLayer::onBox(engine::Ref* sender) {
    auto* id = child<engine::ui::Text>(dynamic_cast<engine::Node*>(sender), kBoxIdLabel);
    // An empty text has to be caught here, because atoi would turn it into 0 and that would pass
    // for an id.
    if (id == nullptr || id->getString().empty()) return;
    const int boxId = std::atoi(id->getString().c_str());
    GroupBossModel* model = GroupBossModel::getInstance();
    // The record is looked up at the tap, by id and not by position, so the decision rests on the
    // model's present list. An id no longer in it is ignored.
    if (model->getBoxRewardByID(boxId) == nullptr) return;
    // A box already claimed and one not yet reached both open the preview; only a claimable box
    // sends a request.
    if (!model->getBoxRewardByID(boxId)->canGet) {
        if (GroupBossShowBoxLayer* preview = GroupBossShowBoxLayer::create(boxId)) addChild(preview);
        return;
    }
    GroupBossController::getInstance()->sendGetBossRewardMsg(REWARD_ONE, boxId);
    // Kept in the model as the last reward asked for, in the field the rewards window also uses
    // for its own ids.
    model->setRewardId(boxId);
}
