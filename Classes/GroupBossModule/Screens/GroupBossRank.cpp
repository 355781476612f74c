/*
 * Shows the guild boss ranking window, where three tabs choose a ranking, a table lists its
 * entries and a summary panel gives the player's own standing or that of the guild. Entering the
 * window or pressing a tab only sends a request through GroupBossController; the lists themselves
 * are read from GroupBossModel. When a notice with the kRank id arrives, the table is reloaded and
 * the summary rewritten. mType links these steps: it selects the list, the column headings and the
 * way a cell is filled, so it has to be set before a reload.
 */
#include "GroupBossModule/Screens/GroupBossRank.h"

#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossTabTable.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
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

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

// Id of the common text shown in place of a rank of 0.
constexpr int kUnrankedText = 10031;
constexpr const char* kPictures = "Image/UI_bangpaiBOSS/";
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kNameColour(232, 222, 181);
const engine::Color3B kValueColour(255, 233, 52);
const engine::Color3B kNameStroke(125, 31, 61);

// Looks at direct children only and gives null for a missing parent, a missing child or one of
// another type.
template <class T>
T* child(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

// Unlike child, this searches the whole tree below the parent. A null parent gives null, so
// lookups can be chained, as with the medal and its number in setCellContent.
template <class T>
T* seek(engine::Node* parent, const char* name) {
    return parent ? Helper::seekWidgetByName<T>(parent, name) : nullptr;
}

// Sets the font as well as clearing the string, so text written later appears in the font from
// SystemUtils.
void emptyText(engine::ui::Text* text) {
    if (text == nullptr) return;
    text->setFontName(SystemUtils::getFontFileName());
    text->setString("");
}

void showPicture(engine::ui::ImageView* image, const char* name) {
    if (image) image->loadTexture(std::string(kPictures) + name);
}

// The own place: its number, or common text 10031 when unranked; outlined in black.
void showPlace(engine::ui::Text* text, int rank) {
    if (text == nullptr) return;
    setTextOutlined(text,
                    rank == 0 ? DataManager::getInstance()->searchCommonTexdtById(kUnrankedText) : std::to_string(rank),
                    kBlack, 2);
}

void showSummary(engine::ui::Text* text, const std::string& value) {
    if (text == nullptr) return;
    setTextOutlined(text, value, kBlack, 2);
}

// Gives the centre in the node's own coordinates, as needed to place a child: an 80 by 60 node
// gives (40, 30). The node must not be null.
engine::Vec2 middleOf(const engine::Node* node) {
    return engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

}  // namespace

GroupBossRank* GroupBossRank::create(rankType type) { return engine::createInitialised(new GroupBossRank(), type); }

GroupBossRank::GroupBossRank() : mObservation(this) {}

// The table was given this object as both its data source and its delegate, so it is detached
// before the object goes away.
GroupBossRank::~GroupBossRank() { groupboss::detachTable(mTable); }

// initUI has to come first: it finds the panel that holds the table and the row template that
// gives the cell size.
bool GroupBossRank::init(rankType type) {
    if (!engine::Layer::init()) return false;
    mType = type;
    initUI();
    initRankTopUI();
    return true;
}

void GroupBossRank::initUI() {
    mRoot = groupboss::windowFrame("GroupBossRank", kLayoutFile, kHeadInfoKind, this).addTo(this);
    if (mRoot == nullptr) return;
    const auto hide = [](engine::ui::Widget* widget) { widget->setVisible(false); };
    // Both summary panels start hidden; setCommonUI shows the one that fits the ranking once data
    // has arrived.
    const auto summary = [](engine::ui::Layout* panel) {
        panel->setVisible(false);
        panel->setAnchorPoint(engine::Vec2::ZERO);
    };
    bindWidgets(mRoot, {
                           {"ScrollView_Rank", &mTabScroll},
                           {"Img_Top", &mImgTop, hide},
                           {"Img_Bot", &mImgBot, hide},
                           {"Img_Rank", &mImgRank},
                           {"Img_Name", &mImgName},
                           {"Img_Gang", &mImgGang},
                           {"Img_Value", &mImgValue},
                           {"Panel_GangRank", &mGroupPanel, summary},
                           {"Panel_Personal", &mPersonalPanel, summary},
                           {"TableView_pnl", &mTablePanel},
                       });
    if (mTabScroll) {
        mTabScroll->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        // The count of 3 has to agree with the loop in switchRankTopPanel and with the range check
        // in onBtnClick.
        groupboss::bindTabs(mTabScroll, mTabs, 3,
                            [this](engine::Ref* sender, TouchType type, int tab) { onBtnClick(sender, type, tab); });
    }
    // Both summary panels contain a "Text_Ranking" and a "Text_damage", so each search starts at
    // its own panel and not at the root.
    mGroupPlace = seek<engine::ui::Text>(mGroupPanel, "Text_Ranking");
    mGroupKilled = seek<engine::ui::Text>(mGroupPanel, "Text_Killed");
    mGroupDamage = seek<engine::ui::Text>(mGroupPanel, "Text_damage");
    mImgMyRank = seek<engine::ui::ImageView>(mPersonalPanel, "IMG_MyRank");
    mPersonalPlace = seek<engine::ui::Text>(mPersonalPanel, "Text_Ranking");
    mPersonalDamage = seek<engine::ui::Text>(mPersonalPanel, "Text_damage");
    for (engine::ui::Text* text : {mGroupPlace, mGroupKilled, mGroupDamage, mPersonalPlace, mPersonalDamage})
        emptyText(text);
    // The template stays hidden in the panel: it is never shown as a row itself, but gives the
    // cells their size and is passed to rowCell.
    mRowTemplate = child<engine::ui::Layout>(mTablePanel, "Pnl_Data");
    if (mRowTemplate) mRowTemplate->setVisible(false);
}

void GroupBossRank::initRankTopUI() {
    if (mTablePanel == nullptr) return;
    mTable = groupboss::addTable(mTablePanel, this, this);
}

// The first request is put off to a callback that runs once, instead of being sent while the layer
// is still entering. It selects the tab given to init and asks for its list.
void GroupBossRank::onEnter() {
    engine::Layer::onEnter();
    schedule(
        [this](float) {
            unschedule(kSendKey);
            switchRankTopPanel(mType);
            GroupBossModel::getInstance()->setRankTemp(mType);
            GroupBossController::getInstance()->sendGetRankMsg(mType);
        },
        0.0f, 0, 0.0f, kSendKey);
}

void GroupBossRank::onBtnClick(engine::Ref*, TouchType type, int tab) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // A tab counts only when the touch ends on it, and numbers outside the rankType range are
    // dropped before the cast.
    if (type != TouchType::ENDED || tab < RANK_GROUP || tab > RANK_PLAYER_GUILD) return;
    const auto kind = static_cast<rankType>(tab);
    // The tab and mType change at once, but the rows and the summary wait for the reply to reach
    // updateSelf.
    switchRankTopPanel(kind);
    GroupBossController::getInstance()->sendGetRankMsg(kind);
    GroupBossModel::getInstance()->setRankTemp(kind);
}

void GroupBossRank::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType) {
    if (mImgTop) mImgTop->setVisible(false);
    if (mImgBot) mImgBot->setVisible(false);
}

// Tabs are numbered from 1 as in rankType, while mTabs starts at 0, so tab 3 is mTabs[2]. The type
// is stored even when buttons are missing.
void GroupBossRank::switchRankTopPanel(rankType type) {
    for (int tab = 1; tab <= 3; ++tab) {
        engine::ui::Button* button = mTabs[tab - 1];
        if (button == nullptr) continue;
        const bool chosen = tab == type;
        // The chosen tab takes no touch: it cannot be chosen twice.
        button->setHighlighted(chosen);
        button->setTouchEnabled(!chosen);
        groupboss::paintTabName(button, chosen);
    }
    mType = type;
}

// The parameter is taken to be an ObserverParam; null and notices with other ids are ignored, so
// other guild boss traffic does not reload the table.
void GroupBossRank::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change != nullptr && change->id == GroupBossController::kRank) updateUI();
}

void GroupBossRank::updateUI() {
    if (mTable) mTable->reloadData();
    setCommonUI();
}

// The guild and player rankings share the heading pictures and the table, so each call sets the
// headings and both panels' visibility anew. Leaving one out would keep the look of the previous
// tab.
void GroupBossRank::setCommonUI() {
    GroupBossModel* model = GroupBossModel::getInstance();
    const bool guilds = mType == RANK_GROUP;
    showPicture(mImgName, guilds ? "img_bangpaimingcheng.png" : "img_wanjianicheng.png");
    showPicture(mImgGang, guilds ? "img_jibaiboss1.png" : "img_dengji.png");
    if (mGroupPanel) mGroupPanel->setVisible(guilds);
    if (mPersonalPanel) mPersonalPanel->setVisible(!guilds);
    if (guilds) {
        const groupDamRank& own = *model->getMyGroupRankData();
        showPlace(mGroupPlace, own.rank);
        showSummary(mGroupKilled, std::to_string(own.deadCount));
        showSummary(mGroupDamage, own.totalDam);
        return;
    }
    // Two player rankings share this panel; only the caption picture and the model entry chosen by
    // mType differ.
    showPicture(mImgMyRank, mType == RANK_PLAYER_ALL ? "img_wodequanfupaiming.png" : "img_wodebangneipaiming.png");
    const playerDamRank& own = *model->getMyRankData(mType);
    showPlace(mPersonalPlace, own.rank);
    showSummary(mPersonalDamage, own.totalDam);
}

void GroupBossRank::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) {}

// The row template decides the cell size; without it the size is zero.
engine::Size GroupBossRank::cellSizeForTable(engine::ext::TableView*) {
    return mRowTemplate ? mRowTemplate->getContentSize() : engine::Size::ZERO;
}

// Counts the list that setCellContent will read for the same mType, and gives no rows for a type
// outside the three known ones.
ssize_t GroupBossRank::numberOfCellsInTableView(engine::ext::TableView*) {
    GroupBossModel* model = GroupBossModel::getInstance();
    if (mType == RANK_GROUP) return static_cast<ssize_t>(model->getGroupRankData()->size());
    if (mType == RANK_PLAYER_ALL || mType == RANK_PLAYER_GUILD)
        return static_cast<ssize_t>(model->getPlayerRankData(mType)->size());
    return 0;
}

engine::ext::TableViewCell* GroupBossRank::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    engine::ext::TableViewCell* cell = groupboss::rowCell(table, mRowTemplate, kRowTag);
    setCellContent(cell, idx);
    return cell;
}

// Fills one row in two stages: first everything a previous use of the cell may have left is
// cleared, then the entry for this index is written in the guild or the player form.
void GroupBossRank::setCellContent(engine::ext::TableViewCell* cell, ssize_t index) {
    engine::Node* row = cell->getChildByTag(kRowTag);
    if (row == nullptr) return;
    auto* medal = seek<engine::ui::ImageView>(row, "IMG_rank");
    auto* number = seek<engine::ui::Text>(medal, "Text_rank");
    auto* head = seek<engine::ui::Layout>(row, "Panel_head");
    auto* vip = seek<engine::ui::ImageView>(row, "IMG_VIP");
    auto* name = seek<engine::ui::Text>(row, "Text_name");
    auto* killed = seek<engine::ui::Text>(row, "Text_KilledBoss");
    auto* damage = seek<engine::ui::Text>(row, "Text_name_1");
    // Each fill adds a new flag or portrait, so without this a reused cell would stack them.
    if (head) head->removeAllChildren();
    if (name) name->setColor(kNameColour);
    for (engine::ui::Text* text : {damage, killed}) {
        if (text) text->setColor(kValueColour);
    }
    for (engine::ui::Text* text : {number, name, killed, damage}) emptyText(text);

    GroupBossModel* model = GroupBossModel::getInstance();
    const bool guilds = mType == RANK_GROUP;
    const size_t count = guilds ? model->getGroupRankData()->size() : model->getPlayerRankData(mType)->size();
    // mType can change before the matching list arrives, so the index is checked against the
    // present list. An index outside it leaves the row with blank texts and an empty head panel.
    if (index < 0 || static_cast<size_t>(index) >= count) return;
    const auto i = static_cast<size_t>(index);
    const int rank = guilds ? (*model->getGroupRankData())[i].rank : (*model->getPlayerRankData(mType))[i].rank;
    // The first three rows have a medal picture of their own, so rank 2 loads img_2ming.png. From
    // the fourth row on, all share img_4ming.png and the rank is written as text.
    if (medal)
        medal->loadTexture(index < 3 ? "Image/Icon/global/img_" + std::to_string(rank) + "ming.png"
                                     : "Image/Icon/global/img_4ming.png");
    if (number) {
        number->setVisible(index >= 3);
        if (index >= 3) number->setString(std::to_string(rank));
    }
    if (guilds) {
        const groupDamRank& entry = (*model->getGroupRankData())[i];
        // The replies name no emblem: a guild without an Emblem row shows no flag.
        const RowData* emblem = rowOrLog(DataManager::getInstance()->searchEmblemById(entry.emblemId), "GroupBossRank",
                                         DATA_EMBLEM, entry.emblemId);
        // The head panel holds a flag for guilds and a portrait for players, both centred and
        // scaled down to fit.
        if (head && emblem) {
            engine::ui::ImageView* flag =
                engine::ui::ImageView::create("Image/Icon/Flag/" + emblem->getStringData("resId") + ".png");
            flag->setPosition(middleOf(head));
            flag->setScale(0.46f);
            head->addChild(flag);
        }
        // Visibility is set in both forms, because a reused cell may last have shown the other
        // kind of entry.
        if (vip) vip->setVisible(false);
        if (killed) {
            killed->setVisible(true);
            setTextOutlined(killed, std::to_string(entry.deadCount), kNameStroke, 2);
        }
        setTextOutlined(name, entry.name, kNameStroke, 2);
        if (damage) damage->setString(entry.totalDam);
        return;
    }
    const playerDamRank& entry = (*model->getPlayerRankData(mType))[i];
    if (head) {
        if (UIToolHeader* portrait = UIToolHeader::create(entry.headId)) {
            portrait->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            portrait->setPosition(middleOf(head));
            portrait->setScale(0.8f);
            head->addChild(portrait);
        }
    }
    if (vip) {
        vip->setVisible(true);
        vip->loadTexture("Image/Icon/vip/btn_VIP" + std::to_string(entry.vipLevel) + ".png");
    }
    setTextOutlined(name, entry.name, kNameStroke, 2);
    // The text that holds the defeated boss count for guilds holds the level for players, in step
    // with the heading that setCommonUI switches.
    setTextOutlined(killed, std::to_string(entry.level), kNameStroke, 2);
    if (damage) {
        damage->setString(entry.totalDam);
        damage->setColor(kValueColour);
    }
}

// Removes the window on the first update call. The removal stands last because it may release the
// final reference to this object, after which no member may be touched.
void GroupBossRank::update(float) {
    unscheduleUpdate();
    removeFromParent();
}
