/*
 * Shows what the card pools can yield: scrolling icon lists with filter tabs for coin and gold,
 * and a few detailed hero slots for mystery. The constructor sorts the shop card table into one
 * list per tab, so the lists are ready when init binds the widgets and opens the first tab. A tab
 * change passes through onCheckClick to a set method, which marks the tab and hands its list to
 * layOut, the shared grid builder. Each scroll view has its own bar, which is resized when a list
 * is laid out and moved while the view scrolls. Mystery heroes come from TakeCardModel instead of
 * the table.
 */
#include "TakeCardModule/Screens/LayerTakeCardView.h"

#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kTipColour(235, 173, 82);
const engine::Color3B kNameColour(239, 255, 106);
const engine::Color3B kNameStroke(130, 43, 43);
// Grid measures: column 2 begins at 2 * 180 + 45 = 405, and the first row sits 125 below the top
// of the inner container.
constexpr float kColumnWidth = 180.0f;
constexpr float kLeft = 45.0f;
constexpr float kTopGap = 125.0f;
constexpr float kExtraHeight = 30.0f;
constexpr int kNameFontSize = 24;

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

engine::Color4B opaque(const engine::Color3B& colour) { return engine::Color4B(colour.r, colour.g, colour.b, 255); }

// An unknown job gives null, which fillMysterySlot uses as the sign to hide the picture.
const char* jobPicture(int jobType) {
    switch (jobType) {
        case 1: return "img_shuxing1_fang.png";
        case 2: return "img_shuxing1_gong.png";
        case 3: return "img_shuxing1_fu.png";
        case 4: return "img_shuxing1_xian.png";
        default: return nullptr;
    }
}

// The picture numbered 33 is the second kind's and 22 the third's.
const char* kindPicture(int tagTyp) {
    switch (tagTyp) {
        case 1: return "img_shuxing11_li.png";
        case 2: return "img_shuxing33_zhi.png";
        case 3: return "img_shuxing22_min.png";
        default: return nullptr;
    }
}

}  // namespace

// Ascending by sort value. Entries with equal values may come out in any order, since std::sort
// does not keep the order of ties.
bool sortHero(Card_View_Node a, Card_View_Node b) { return a.sort < b.sort; }

LayerTakeCardView* LayerTakeCardView::create(CardViewType type) {
    return engine::createInitialised(new LayerTakeCardView(), type);
}

LayerTakeCardView::LayerTakeCardView() { openTableInfo(); }

LayerTakeCardView::~LayerTakeCardView() = default;

// Row type 1 goes to the coin lists and type 2 to the gold lists; other types are left out. An
// entry is put in the "all" list of its pool and, where a filter fits, in that list as well.
void LayerTakeCardView::openTableInfo() {
    DataManager* data = DataManager::getInstance();
    for (auto& [id, row] : data->getDTShopCardView()->getTableData()) {
        const Card_View_Node entry{row.getIntData("itemID"), row.getIntData("sort")};
        const int type = row.getIntData("type");
        if (type == 1) {
            const int page = row.getIntData("page");
            // A coin row with another page number appears under "all" but under neither filter.
            if (page == 1) {
                mCoinItem.push_back(entry);
            } else if (page == 2) {
                mCoinPiece.push_back(entry);
            }
            mCoinAll.push_back(entry);
        } else if (type == 2) {
            mGoldAll.push_back(entry);
            const RowData* hero =
                rowOrLog(data->searchCharacterById(entry.itemId), "LayerTakeCardView", DATA_CHARACTER, entry.itemId);
            // A gold entry without a character row gets job 0, which matches no case, so it is
            // listed under "all" only.
            switch (hero ? hero->getIntData("jobType") : 0) {
                case 1: mGoldDef.push_back(entry); break;
                case 2: mGoldAtk.push_back(entry); break;
                case 3: mGoldSup.push_back(entry); break;
                case 4: mGoldRush.push_back(entry); break;
                default: break;
            }
        }
    }
    // The rows were collected in the table's order, so each list is sorted by itself before use.
    for (std::vector<Card_View_Node>* list :
         {&mCoinAll, &mCoinItem, &mCoinPiece, &mGoldAll, &mGoldAtk, &mGoldDef, &mGoldSup, &mGoldRush})
        std::sort(list->begin(), list->end(), sortHero);
}

// The type picks the panel and the list that is opened first. initUI has to come before that,
// because the panels, tabs and scroll views it binds are what the calls below fill.
bool LayerTakeCardView::init(CardViewType type) {
    mViewType = type;
    if (!ModalLayer::init()) return false;
    initUI();
    const bool coin = type == CARD_VIEW_COIN;
    const bool gold = type == CARD_VIEW_GOLD;
    const bool mystery = type == CARD_VIEW_MYSTERY;
    // An unknown type leaves the panels as the layout has them, and init still succeeds.
    if (!coin && !gold && !mystery) return true;
    setShown(mUi.coinPanel, coin);
    setShown(mUi.goldPanel, gold);
    setShown(mUi.mysteryPanel, mystery);
    if (coin) {
        setCoinAll();
    } else if (gold) {
        setGoldAll();
    } else {
        setMysteryAll();
    }
    return true;
}

// Returns null when the view, the holder or the bar is missing; layOut and onScrollViewEvent
// accept a null bar and carry on without it.
CustomScrollBar* LayerTakeCardView::addBar(engine::ui::ScrollView* view, const char* holder) {
    auto* parent = Helper::seekWidgetByName<engine::ui::ImageView>(mUi.root, holder);
    if (view == nullptr || parent == nullptr) return nullptr;
    CustomScrollBar* bar = CustomScrollBar::create();
    if (bar == nullptr) return nullptr;
    bar->initScrollBar(view->getContentSize().height);
    // Twelve units left of the view's own position, measured in the holder, which becomes the
    // bar's parent.
    bar->setPosition(view->getPosition() + engine::Vec2(-12, 0));
    parent->addChild(bar);
    // Starts as a full-length bar at the top; layOut sets the real length once the list is known.
    bar->setScrollBarLengthPercent(1.0f);
    bar->setScrollBarPercentY(0);
    return bar;
}

void LayerTakeCardView::initUI() {
    mUi.root = ScreenFrame("LayerTakeCardView", kLayoutFile).rootOrder(0).addTo(this);
    // Without the root nothing is bound and the widget pointers are not filled, so later methods
    // have to test them.
    if (mUi.root == nullptr) return;
    const auto close = [this](engine::Ref* sender, TouchType type) { onBtnClick(sender, type); };
    const auto tab = [this](engine::ui::CheckBox* box) {
        box->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onCheckClick(sender, type); });
    };
    const auto scroll = [this](engine::ui::ScrollView* view) {
        view->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    };
    // The panels are bound first, since names such as "Btn_Close" and "CheckBox_All" occur in more
    // than one of them and are looked up inside the right panel.
    bindWidgets(mUi.root,
                {{"Img_Coin", &mUi.coinPanel}, {"Img_Gold", &mUi.goldPanel}, {"Img_Mystery", &mUi.mysteryPanel}});
    if (mUi.coinPanel)
        bindWidgets(mUi.coinPanel, {{"Btn_Close", &mUi.coinClose, nullptr, close},
                                    {"ScrollView_36", &mUi.coinScroll, scroll},
                                    {"CheckBox_All", &mUi.coinAll, tab},
                                    {"CheckBox_Item", &mUi.coinItem, tab},
                                    {"CheckBox_Piece", &mUi.coinPiece, tab}});
    if (mUi.goldPanel)
        bindWidgets(mUi.goldPanel, {{"Btn_Close", &mUi.goldClose, nullptr, close},
                                    {"ScrollView_35", &mUi.goldScroll, scroll},
                                    {"CheckBox_All", &mUi.goldAll, tab},
                                    {"CheckBox_Attack", &mUi.goldAttack, tab},
                                    {"CheckBox_Defense", &mUi.goldDefense, tab},
                                    {"CheckBox_Support", &mUi.goldSupport, tab},
                                    {"CheckBox_Rush", &mUi.goldRush, tab}});
    // Comes after the scroll views are bound, as the bar takes its height and position from them.
    mCoinBar = addBar(mUi.coinScroll, "Image_19");
    mGoldBar = addBar(mUi.goldScroll, "Image_19_0");
    if (mUi.mysteryPanel == nullptr) return;
    bindWidgets(mUi.mysteryPanel, {{"Btn_Close", &mUi.mysteryClose, nullptr, close}});
    for (size_t n = 0; n < mUi.mysterySlots.size(); ++n) {
        tagUI_MysterySlot& slot = mUi.mysterySlots[n];
        // The layout counts from 1 and the array from 0: slot 0 is "Pnl_Show1".
        slot.panel = Helper::seekWidgetByName<engine::ui::Layout>(mUi.mysteryPanel, "Pnl_Show" + std::to_string(n + 1));
        if (slot.panel == nullptr) continue;
        bindWidgets(slot.panel, {{"Img_Hot", &slot.hot},
                                 {"Lab_Tips", &slot.tips},
                                 {"Img_Rank", &slot.rank},
                                 {"Img_Type1", &slot.type1},
                                 {"Img_Type2", &slot.type2},
                                 {"Lab_Name", &slot.name},
                                 {"Pnl_Icon", &slot.icon}});
    }
}

void LayerTakeCardView::reSetCoinCheckBox() {
    for (engine::ui::CheckBox* box : {mUi.coinAll, mUi.coinItem, mUi.coinPiece}) {
        if (box == nullptr) continue;
        box->setSelected(false);
        // The tab selected before was made untouchable by selectTab; without this it could not be
        // chosen again.
        box->setTouchEnabled(true);
    }
}

void LayerTakeCardView::reSetGoldCheckBox() {
    for (engine::ui::CheckBox* box : {mUi.goldAll, mUi.goldAttack, mUi.goldDefense, mUi.goldSupport, mUi.goldRush}) {
        if (box == nullptr) continue;
        box->setSelected(false);
        box->setTouchEnabled(true);
    }
}

// Clears the tabs of one pool and then marks the given one, so at most one is selected. The reset
// also runs when tab is null.
void LayerTakeCardView::selectTab(engine::ui::CheckBox* tab, bool coin) {
    if (coin) {
        reSetCoinCheckBox();
    } else {
        reSetGoldCheckBox();
    }
    if (tab == nullptr) return;
    tab->setSelected(true);
    tab->setTouchEnabled(false);  // ticking it again would untick it
}

// Like the other tab methods below, pairs a check box with its list; init calls this one too, to
// open the coin panel.
void LayerTakeCardView::setCoinAll() {
    selectTab(mUi.coinAll, true);
    setCoinList(mCoinAll);
}

void LayerTakeCardView::setCoinItem() {
    selectTab(mUi.coinItem, true);
    setCoinList(mCoinItem);
}

void LayerTakeCardView::setCoinPiece() {
    selectTab(mUi.coinPiece, true);
    setCoinList(mCoinPiece);
}

// The gold counterpart that init opens first.
void LayerTakeCardView::setGoldAll() {
    selectTab(mUi.goldAll, false);
    setGoldList(mGoldAll);
}

void LayerTakeCardView::setGoldAtk() {
    selectTab(mUi.goldAttack, false);
    setGoldList(mGoldAtk);
}

void LayerTakeCardView::setGoldDef() {
    selectTab(mUi.goldDefense, false);
    setGoldList(mGoldDef);
}

void LayerTakeCardView::setGoldSup() {
    selectTab(mUi.goldSupport, false);
    setGoldList(mGoldSup);
}

void LayerTakeCardView::setGoldRush() {
    selectTab(mUi.goldRush, false);
    setGoldList(mGoldRush);
}

// The flag passed to layOut decides whether icons get a number: gold icons show 1, coin icons are
// left without one.
void LayerTakeCardView::setCoinList(std::vector<Card_View_Node> list) { layOut(mUi.coinScroll, mCoinBar, list, false); }

void LayerTakeCardView::setGoldList(std::vector<Card_View_Node> list) { layOut(mUi.goldScroll, mGoldBar, list, true); }

// Rebuilds the view's content as a grid for the given list. The inner container is sized first
// because icons are placed downwards from its top, and the bar and the scroll position are reset
// last.
void LayerTakeCardView::layOut(engine::ui::ScrollView* view, CustomScrollBar* bar,
                               const std::vector<Card_View_Node>& list, bool gold) {
    if (view == nullptr) return;
    // Rounded up so that a partly filled last row gets its full height; an empty list gives 0
    // rows.
    const int rows = static_cast<int>(std::ceil(list.size() / static_cast<double>(kColumns)));
    const float wanted = rows * kRowHeight + kExtraHeight;
    const float own = view->getContentSize().height;
    // Never less than the view's own height apart from a dropped fraction, so a short list still
    // starts at the top of the view.
    const float height = static_cast<float>(static_cast<int>(wanted > own ? wanted : own));
    view->setInnerContainerSize(engine::Size(view->getInnerContainerSize().width, height));
    // Drops the icons of the tab shown before.
    view->removeAllChildren();
    for (size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i) / kColumns;
        const int column = static_cast<int>(i) % kColumns;
        UIToolHeader* icon = UIToolHeader::create(list[i].itemId);
        // Positions come from the index, so an icon that could not be created leaves a gap and the
        // others keep their places.
        if (icon == nullptr) continue;
        icon->setTouchEnabled(true);
        icon->setTipsEnabled(true);
        if (gold) icon->setNumEx(1, kWhite);
        icon->setAnchorPoint(engine::Vec2(0, 0));
        // The y axis points upwards, so each further row is taken off the height. With a height of
        // 1000, row 0 lies at 1000 - 125 = 875.
        icon->setPosition(engine::Vec2(column * kColumnWidth + kLeft, height - row * kRowHeight - kTopGap));
        const RowData* item = rowOrLog(DataManager::getInstance()->searchToolById(list[i].itemId), "LayerTakeCardView",
                                       DATA_TOOL, list[i].itemId);
        engine::ui::Text* name = engine::ui::Text::create(item ? item->getStringData("itemName") : "",
                                                          SystemUtils::getFontFileName(), kNameFontSize);
        name->setTextColor(opaque(kTipColour));
        // Negative y puts the name below the icon's lower edge. As a child of the icon it scrolls
        // along with it.
        name->setPosition(engine::Vec2(icon->getContentSize().width / 2, -20));
        icon->addChild(name);
        view->addChild(icon, 0, "icon" + std::to_string(i));
    }
    if (bar) {
        // The visible part of the content: a view 400 high over content of 1000 gives a bar of
        // 0.4.
        bar->setScrollBarLengthPercent(own / height);
        bar->setScrollBarPercentY(0);
    }
    // A new list starts at the top, in agreement with the bar position of 0 set above.
    view->jumpToTop();
}

// Moves the bar that belongs to the scrolled view; the sender tells coin from gold.
void LayerTakeCardView::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    auto* view = dynamic_cast<engine::ui::ScrollView*>(sender);
    CustomScrollBar* bar = view == mUi.coinScroll ? mCoinBar : view == mUi.goldScroll ? mGoldBar : nullptr;
    if (view == nullptr || bar == nullptr) return;
    const float range = view->getInnerContainerSize().height - view->getContentSize().height;
    if (range <= 0) return;  // nothing to scroll: the bar stays full
    // The inner container's y runs from -range at the top to 0 at the bottom. With a range of 600,
    // y = -600 gives 0, y = -150 gives (1 - 0.25) * 100 = 75, and y = 0 gives 100.
    bar->setScrollBarPercentY((1 - (-view->getInnerContainer()->getPositionY()) / range) * 100);
}

// Fills the slots in the order of the model's list; heroes beyond the last slot are not shown.
void LayerTakeCardView::setMysteryAll() {
    const std::vector<tagHeroInfo> heroes = TakeCardModel::getInstance()->getMysteryHeroInfo();
    for (size_t n = 0; n < mUi.mysterySlots.size(); ++n) {
        if (n < heroes.size()) {
            fillMysterySlot(mUi.mysterySlots[n], heroes[n]);
        } else {
            setShown(mUi.mysterySlots[n].panel, false);  // fewer heroes than slots: the rest stay empty
        }
    }
}

// Fills the widgets of one slot, testing each for null, so a slot that lacks some of them still
// shows the rest.
void LayerTakeCardView::fillMysterySlot(const tagUI_MysterySlot& slot, const tagHeroInfo& hero) {
    if (slot.icon) {
        if (UIToolHeader* icon = UIToolHeader::create(hero.id)) {
            icon->setVisible(true);
            const engine::Size size = slot.icon->getContentSize();
            icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            icon->setNumEx(-1, kWhite);
            icon->setTipsEnabled(false);
            icon->setToolId(hero.id);
            icon->showLightEff();
            icon->setStarsNum(hero.stars, EnumStarContain::INSIDE_BOTTOM);
            // The old icon is removed only after a new one has been created, so a failed creation
            // leaves the slot as it was.
            slot.icon->removeAllChildren();
            slot.icon->addChild(icon);
        }
    }
    setShown(slot.hot, hero.hot);
    if (slot.name) {
        slot.name->setFontName(SystemUtils::getFontFileName());
        slot.name->setTextColor(opaque(kNameColour));
        setTextOutlined(slot.name, hero.name, kNameStroke, 2);
    }
    if (slot.rank) slot.rank->loadTexture(ResourceUtils::getHeroTalentPath(hero.apt));
    if (slot.tips) {
        slot.tips->setFontName(SystemUtils::getFontFileName());
        slot.tips->setTextColor(opaque(kTipColour));
        slot.tips->setString(hero.itemInfo);
    }
    const char* job = jobPicture(hero.jobType);
    // The picture is hidden when the job has none, so no texture from the layout or an earlier
    // hero stays visible; the kind below is handled alike.
    setShown(slot.type1, job != nullptr);
    if (job && slot.type1) slot.type1->loadTexture(ResourceUtils::getIconJobPath(job));
    const char* kind = kindPicture(hero.tagTyp);
    setShown(slot.type2, kind != nullptr);
    if (kind && slot.type2) slot.type2->loadTexture(ResourceUtils::getIconGlobalPath(kind));
}

// The sound answers the press, while the layer closes on release; a touch that ends in another
// state does not close it.
void LayerTakeCardView::onBtnClick(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) dispose();
}

void LayerTakeCardView::onCheckClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
    // The event for an unticked box is ignored, so one change of tab rebuilds the list once.
    if (type != engine::ui::CheckBox::EventType::SELECTED) return;
    SoundUtils::playSoundEffect("dianji");
    // Pairs each check box with the method that opens its list; a new tab needs a line here as
    // well as its binding in initUI.
    const std::pair<engine::ui::CheckBox*, void (LayerTakeCardView::*)()> tabs[] = {
        {mUi.coinAll, &LayerTakeCardView::setCoinAll},     {mUi.coinItem, &LayerTakeCardView::setCoinItem},
        {mUi.coinPiece, &LayerTakeCardView::setCoinPiece}, {mUi.goldAll, &LayerTakeCardView::setGoldAll},
        {mUi.goldAttack, &LayerTakeCardView::setGoldAtk},  {mUi.goldDefense, &LayerTakeCardView::setGoldDef},
        {mUi.goldSupport, &LayerTakeCardView::setGoldSup}, {mUi.goldRush, &LayerTakeCardView::setGoldRush},
    };
    for (const auto& [box, select] : tabs) {
        // Boxes that were not bound are null and are passed over. The first match ends the search.
        if (box && box == sender) {
            (this->*select)();
            return;
        }
    }
}
