/*
 * Shows four ranking lists in one table and lets a tab choose which is drawn. On entering, it asks
 * the controller for the four kinds; a notice from the model then reaches updateSelf, which picks
 * a kind and passes it to switchRankTopPanel. That method sets the shown kind before it reloads
 * the table, because the data source callbacks fetch their rows from RankTopModel by that kind.
 * Touching a row of a player list opens that player's formation, and the back button leaves the
 * screen on the next update.
 */
#include "ArenaModule/Screens/RankTopLayer.h"

#include <string>

#include "ArenaModule/PvpPlayerData.h"
#include "ArenaModule/RankTopModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kLeaderboardHead = 25;
constexpr int kNoPlaceText = 10031;
constexpr int kNoGuildText = 20217;
// Kinds run from 1 to 4 and the arrays are indexed by kind - 1; 0 in mShownKind means no list is
// shown yet. The tab array in tagUI_RankTop has its own size of 4, which must match.
constexpr int kKinds = 4;
const engine::Color3B kNameStroke(125, 31, 61);
const engine::Color3B kGuildColour(255, 233, 52);
const engine::Color3B kNoGuildColour(143, 139, 141);
constexpr const char* kPictures = "Image/UINewRank/image/";

// The column titles, the footer titles, and where the footer value stands, of one kind.
struct KindTitles {
    const char* name;
    const char* gang;
    const char* value;
    const char* myRank;
    const char* myValue;
    float myValueX;
};

// In kind order, so entry 0 serves kind 1. The last entry goes with the guild figures that
// setCommonUI also puts last.
const KindTitles kTitles[kKinds] = {
    {"img_wanjianicheng.png", "img_suoshubangpai.png", "img_dengji.png", "img_wodepaiming.png", "img_wodedengji.png",
     526},
    {"img_wanjianicheng.png", "img_suoshubangpai.png", "img_zhandouli.png", "img_wodepaiming.png",
     "img_wodezhandouli.png", 536},
    {"img_wanjianicheng.png", "img_suoshubangpai.png", "img_zhandouli.png", "img_wodepaiming.png",
     "img_wodezhandouli.png", 536},
    {"img_bangpaimingcheng.png", "img_bangzhu.png", "img_zongzhandouli1.png", "img_wodebangpai.png",
     "img_zongzhandouli2.png", 536},
};

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The search starts at one row, so widgets of the same name in other rows are not picked up.
template <class W>
W* rowWidget(engine::Node* row, const char* name) {
    return engine::ui::Helper::seekWidgetByName<W>(row, name);
}

void showPicture(engine::ui::ImageView* image, const std::string& name) {
    if (image != nullptr) image->loadTexture(kPictures + name);
}

// Measured in the node's own space, for placing a child: a head of 90 by 80 gives (45, 40).
engine::Vec2 middleOf(const engine::Node* node) {
    return engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

}  // namespace

RankTopLayer* RankTopLayer::create(bool pushed) { return engine::createInitialised(new RankTopLayer(), pushed); }

RankTopLayer::RankTopLayer() : mObservation(this) {}

RankTopLayer::~RankTopLayer() {
    // The table goes with the children after this body: it must not call back into it.
    if (mTable != nullptr) {
        mTable->setDataSource(nullptr);
        mTable->setDelegate(nullptr);
    }
}

bool RankTopLayer::init(bool pushed) {
    if (!engine::Layer::init()) return false;
    mIsPushed = pushed;
    // Has to come first, as initRankTopUI puts the table into the panel bound here.
    initUI();
    initRankTopUI();
    return true;
}

void RankTopLayer::initUI() {
    mUi.root = ScreenFrame("RankTopLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .unfitted()
                   .headBar(kLeaderboardHead, [this](engine::Ref* sender, TouchType type) { onBtnBack(sender, type); })
                   .addTo(this);
    if (mUi.root == nullptr) return;
    const auto hide = [](engine::ui::ImageView* image) { image->setVisible(false); };
    // Keeps the footer blank until setCommonUI fills it, so text from the layout file does not
    // show before the first notice.
    const auto footer = [](engine::ui::Text* text) {
        useUiFont(text);
        text->setString("");
    };
    bindWidgets(mUi.root, {
                              {"ScrollView_Rank", &mUi.tabs},
                              {"Img_Top", &mUi.imgTop, hide},
                              {"Img_Bot", &mUi.imgBot, hide},
                              {"Img_UpdateTips", &mUi.imgUpdateTips, hide},
                              {"Img_Name", &mUi.imgName},
                              {"Img_Gang", &mUi.imgGang},
                              {"Img_Value", &mUi.imgValue},
                              {"Img_MyRank", &mUi.imgMyRank},
                              {"Img_MyValue", &mUi.imgMyValue},
                              {"Lab_MyRank", &mUi.labMyRank, footer},
                              {"Lab_MyValue", &mUi.labMyValue, footer},
                              {"TableView_pnl", &mUi.tablePanel},
                              {"Pnl_Data", &mUi.rowTemplate, [](engine::ui::Layout* row) { row->setVisible(false); }},
                          });
    if (mUi.tabs == nullptr) return;
    mUi.tabs->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    // Kind 1 binds Btn_RankTop1 to tab[0]. The listener captures kind by value, so each button
    // keeps its own number after the loop has moved on.
    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::string name = "Btn_RankTop" + std::to_string(kind);
        mUi.tab[kind - 1] = engine::ui::Helper::seekChildByName<engine::ui::Button>(mUi.tabs, name);
        if (mUi.tab[kind - 1] == nullptr) continue;
        mUi.tab[kind - 1]->addTouchEventListener(
            [this, kind](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, kind); });
    }
}

void RankTopLayer::initRankTopUI() {
    if (mUi.tablePanel == nullptr) return;
    mTable = engine::ext::TableView::create(this, mUi.tablePanel->getContentSize());
    mTable->setDirection(engine::ext::TableView::Direction::VERTICAL);
    mTable->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
    mTable->setDelegate(this);
    mTable->setTouchEnabled(true);
    mUi.tablePanel->addChild(mTable);
    // mShownKind is still 0 at this point, so this first load draws no rows.
    mTable->reloadData();
}

void RankTopLayer::onEnter() {
    engine::Layer::onEnter();
    // The zero delay moves the requests out of onEnter and into a scheduler tick, where they are
    // sent once per entry.
    scheduleOnce([this](float) { sendMsg(); }, 0.0f, "RankTopLayer::sendMsg");
}

void RankTopLayer::sendMsg() {
    // Asking for the four lists up front means that a tab change only has to read the model.
    for (int kind = 1; kind <= kKinds; ++kind) mController.sendGetRankTopListMsg(kind);
}

void RankTopLayer::updateSelf(void* param) {
    const ObserverParam* notice = static_cast<ObserverParam*>(param);
    // The notice comes as an untyped pointer, so the id decides whether it concerns this screen.
    if (notice == nullptr || notice->id != RankTopModel::kNoticeId) return;
    // The kind the opener asked for, until the player picks a tab; then the new rows only.
    const bool follow = !mTabChosen || mShownKind == 0;
    // If the model's kind is 3 before any pick, list 3 opens. Once the player has picked tab 2, a
    // later notice redraws list 2 whatever kind the model holds.
    switchRankTopPanel(follow ? RankTopModel::getInstance()->getCurRankTopType() : static_cast<rankTopType>(mShownKind));
}

void RankTopLayer::onBtnClick(engine::Ref*, TouchType type, int kind) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // Set before the switch, so updateSelf keeps to mShownKind from here on.
    mTabChosen = true;
    switchRankTopPanel(static_cast<rankTopType>(kind));
}

// The event type is not looked at: the first scroll event of either direction hides both images.
void RankTopLayer::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType) {
    if (mUi.imgTop != nullptr) mUi.imgTop->setVisible(false);
    if (mUi.imgBot != nullptr) mUi.imgBot->setVisible(false);
}

void RankTopLayer::switchRankTopPanel(rankTopType kind) {
    for (int k = 1; k <= kKinds; ++k) {
        engine::ui::Button* tab = mUi.tab[k - 1];
        if (tab == nullptr) continue;
        // The shown tab is lit and disabled, so it cannot be tapped again; the others become
        // tappable.
        tab->setHighlighted(k == kind);
        tab->setEnabled(k != kind);
    }
    // Has to be compared before the next line overwrites the old kind.
    const bool newKind = mShownKind != kind;
    // Has to precede reloadData, which asks for the row count and cells of mShownKind.
    mShownKind = kind;
    if (mTable != nullptr) {
        mTable->reloadData();
        // Another list starts at its top.
        if (newKind) mTable->setContentOffset(mTable->minContainerOffset());
    }
    setCommonUI();
}

void RankTopLayer::setCommonUI() {
    // Kind 0 would read index -1 in the arrays below, so anything outside 1 to 4 leaves the
    // captions and footer as they are.
    if (mShownKind < 1 || mShownKind > kKinds) return;
    const KindTitles& titles = kTitles[mShownKind - 1];
    showPicture(mUi.imgName, titles.name);
    showPicture(mUi.imgGang, titles.gang);
    showPicture(mUi.imgValue, titles.value);
    showPicture(mUi.imgMyRank, titles.myRank);
    showPicture(mUi.imgMyValue, titles.myValue);
    const myRankTopInfo& mine = RankTopModel::getInstance()->getMyRankInfo();
    // Both arrays follow the order of kTitles: kind 4 reads index 3 and gets myGuildOrder and
    // myGuildAtk under the guild captions.
    const int places[kKinds] = {mine.myTopId1, mine.myTopId2, mine.myTopId3, mine.myGuildOrder};
    const int values[kKinds] = {mine.myTotalAtk1, mine.myTotalAtk2, mine.myTotalAtk2, mine.myGuildAtk};
    const int place = places[mShownKind - 1];
    // Place 0 stands for not being ranked and shows a table text instead; place 12 shows as 12.
    if (mUi.labMyRank != nullptr) mUi.labMyRank->setString(place == 0 ? commonText(kNoPlaceText) : std::to_string(place));
    if (mUi.labMyValue != nullptr) {
        mUi.labMyValue->setString(std::to_string(values[mShownKind - 1]));
        mUi.labMyValue->setPositionX(titles.myValueX);
    }
}

engine::Size RankTopLayer::cellSizeForTable(engine::ext::TableView*) {
    // Rows all have the template's size, so the table never needs the contents of a row to lay it
    // out.
    return mUi.rowTemplate != nullptr ? mUi.rowTemplate->getContentSize() : engine::Size::ZERO;
}

ssize_t RankTopLayer::numberOfCellsInTableView(engine::ext::TableView*) {
    // 0 is not a list of the model, so it is answered here without a lookup.
    if (mShownKind == 0) return 0;
    return static_cast<ssize_t>(RankTopModel::getInstance()->getRankTopData(static_cast<rankTopType>(mShownKind)).size());
}

engine::ext::TableViewCell* RankTopLayer::tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) {
    // A recycled cell already carries its row, so the template is cloned only for new cells.
    // Either way setCellContent then fills in the entry for idx.
    engine::ext::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ext::TableViewCell::create();
        if (mUi.rowTemplate != nullptr) {
            engine::ui::Widget* row = mUi.rowTemplate->clone();
            // The template is hidden when it is bound, and its clone would stay hidden too.
            row->setVisible(true);
            row->setPosition(engine::Vec2::ZERO);
            // With anchor and position both zero, the row's lower left corner sits on that of the
            // cell, whatever anchor the template has.
            row->setAnchorPoint(engine::Vec2::ZERO);
            cell->addChild(row, 1, kRowTag);
        }
    }
    setCellContent(cell, static_cast<long>(idx));
    return cell;
}

// The row may last have shown another entry or another kind. Visibility, colours and pictures that
// differ between guild and player rows are therefore set in both branches, and a new widget needs
// the same care.
void RankTopLayer::setCellContent(engine::ext::TableViewCell* cell, long index) {
    engine::Node* row = cell->getChildByTag(kRowTag);
    const std::vector<rankTopInfo>& list =
        RankTopModel::getInstance()->getRankTopData(static_cast<rankTopType>(mShownKind));
    if (row == nullptr || index < 0 || index >= static_cast<long>(list.size())) return;
    const rankTopInfo& r = list[static_cast<size_t>(index)];
    auto* head = rowWidget<engine::ui::Layout>(row, "Pnl_Head");
    auto* medal = rowWidget<engine::ui::ImageView>(row, "Img_num");
    auto* vip = rowWidget<engine::ui::ImageView>(row, "Img_VIP");
    auto* number = rowWidget<engine::ui::Text>(row, "Lab_Num");
    auto* level = rowWidget<engine::ui::Text>(row, "Lab_Level");
    auto* name = rowWidget<engine::ui::Text>(row, "Lab_Name");
    auto* gang = rowWidget<engine::ui::Text>(row, "Lab_Gang");
    auto* count = rowWidget<engine::ui::Text>(row, "Lab_Count");
    // One missing widget leaves the whole row untouched, which spares the code below further null
    // checks.
    if (head == nullptr || medal == nullptr || vip == nullptr || number == nullptr || level == nullptr ||
        name == nullptr || gang == nullptr || count == nullptr) {
        return;
    }
    // Portraits and flags are added as children, so a recycled row would pile a new one on top of
    // the old.
    head->removeAllChildren();
    for (engine::ui::Text* text : {number, level, name, gang, count}) {
        useUiFont(text);
        text->setString("");
    }
    // The first three positions show a medal picture and no number: rank 2 loads img_2ming.png.
    // From the fourth on, one shared picture is used and the rank is written as text.
    if (index < 3) {
        medal->loadTexture("Image/Icon/global/img_" + std::to_string(r.rank) + "ming.png");
        number->setVisible(false);
    } else {
        medal->loadTexture("Image/Icon/global/img_4ming.png");
        number->setVisible(true);
        number->setString(std::to_string(r.rank));
    }
    if (mShownKind == RANK_TOP_GUILD) {
        const RowData* emblem =
            rowOrLog(DataManager::getInstance()->searchEmblemById(r.resId), "RankTopLayer", DATA_EMBLEM, r.resId);
        const std::string path = emblem != nullptr ? "Image/Icon/Flag/" + emblem->getStringData("resId") + ".png" : "";
        engine::ui::ImageView* flag = engine::ui::ImageView::create(path);
        flag->setScale(0.46f);
        flag->setPosition(middleOf(head));
        head->addChild(flag);
        setTextOutlined(level, "Lv." + std::to_string(r.level), kNameStroke, 2);
        level->setVisible(true);
        vip->setVisible(false);
        // Guild rows swap the two columns: the guild goes under name and the player's nickname
        // under gang, matching the fourth entry of kTitles.
        setTextOutlined(name, r.group, kNameStroke, 2);
        gang->setString(r.nickname);
        gang->setColor(kGuildColour);
    } else {
        if (UIToolHeader* portrait = UIToolHeader::create(r.resId)) {
            portrait->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            portrait->setScale(0.8f);
            portrait->setPosition(middleOf(head));
            head->addChild(portrait);
        }
        level->setVisible(false);
        vip->setVisible(true);
        vip->loadTexture("Image/Icon/vip/btn_VIP" + std::to_string(r.vipLevel) + ".png");
        setTextOutlined(name, r.nickname, kNameStroke, 2);
        gang->setString(r.group);
        // A player without a guild is recognised only by r.group being equal to the kNoGuildText
        // text, so the grey colour depends on those two strings staying the same.
        gang->setColor(r.group == commonText(kNoGuildText) ? kNoGuildColour : kGuildColour);
    }
    // An entry of level 60 and attack 9000 shows 60 in the level list and 9000 in the others.
    count->setString(std::to_string(mShownKind == RANK_TOP_LEVEL ? r.level : r.totalAtk));
}

void RankTopLayer::tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell* cell) {
    SoundUtils::playSoundEffect("dianji");
    // Guild rows describe no single player, so touching one only plays the sound.
    if (mShownKind == 0 || mShownKind == RANK_TOP_GUILD || cell == nullptr) return;
    // The list may have changed since the row was drawn.
    const std::vector<rankTopInfo>& list =
        RankTopModel::getInstance()->getRankTopData(static_cast<rankTopType>(mShownKind));
    const ssize_t index = cell->getIdx();
    // The cell's index can lie past the end if the list has become shorter, and the touch is then
    // dropped.
    if (index < 0 || index >= static_cast<ssize_t>(list.size())) return;
    const rankTopInfo& r = list[static_cast<size_t>(index)];
    // Carries the ranking entry over into the type that LayerCommFormation takes; atk comes from
    // totalAtk and id from characterId.
    PVP_PLAYER_DATA player;
    player.resID = r.resId;
    player.name = r.nickname;
    player.group = r.group;
    player.level = r.level;
    player.atk = r.totalAtk;
    player.id = r.characterId;
    player.vipLevel = r.vipLevel;
    player.matrixIds = r.matrixIds;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) return;
    if (LayerCommFormation* formation = LayerCommFormation::create(player)) formation->show(running, 0);
}

void RankTopLayer::onBtnBack(engine::Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // The model outlives this screen, so without this the next opening would follow the old kind
    // unless its opener set another.
    RankTopModel::getInstance()->setCurRankTopType(RANK_TOP_LEVEL);
    // Leaving is put off to update, so the scene is not changed while the button's touch is still
    // being handled.
    scheduleUpdate();
}

void RankTopLayer::update(float) {
    // Makes this a one-time step: the scene change is requested once per release of the back
    // button.
    unscheduleUpdate();
    // A pushed screen has its opener waiting beneath it on the scene stack; otherwise the main
    // city takes its place.
    if (mIsPushed) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}
