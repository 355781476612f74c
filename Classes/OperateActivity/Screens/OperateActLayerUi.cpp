/*
 * Builds the widgets of the activity screen and moves its panels in and out. initUi loads the
 * layout, binds the widgets into mUi, records where each panel rests, and adds the scroll bars and
 * the task table. setAllPnlOut and setAllPnlIn reckon from those resting places, so they must be
 * recorded before anything moves. Scroll lists report to onScrollViewEvent, which turns a list's
 * offset into the position of its bar. Pointers in mUi can be null when the layout lacks a widget,
 * so code that uses them has to test.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ext/TableView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Helper;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr float kSlideSeconds = 0.15f;
constexpr int kGenericBarZOrder = 99;
const engine::Vec2 kBarOffset(-12, 0);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kTipsStroke(172, 3, 3);
constexpr const char* kTitleBack = "Image/UIProActivity/Image/img_di5.png";

// There is no null test, so this is only for a text that is known to exist, as in the set-up step
// of a binding.
void useUiFont(engine::ui::Text* text) { text->setFontName(SystemUtils::getFontFileName()); }

// Clears what the layout file holds, so the label stays blank until the panel's update writes to
// it.
void emptied(engine::ui::Text* text) {
    useUiFont(text);
    text->setString("");
}

void loadLocal(engine::ui::Widget* parent, const char* name, const char* picture) {
    // A null parent is allowed, which lets bindPanels pass in panels that the layout lacks.
    if (auto* image = parent ? Helper::seekWidgetByName<engine::ui::ImageView>(parent, name) : nullptr) {
        image->loadTexture(picture);
    }
}

// A bar at full length, at the top, beside a list of that height.
CustomScrollBar* makeBar(engine::ui::Widget* host, float height, const engine::Vec2& at, int zOrder = 0) {
    // The result is null when there is no host or the bar cannot be made. It goes straight into
    // mUi, so code that moves a bar has to test the pointer.
    if (host == nullptr) return nullptr;
    CustomScrollBar* bar = CustomScrollBar::create();
    if (bar == nullptr) return nullptr;
    bar->initScrollBar(height);
    bar->setPosition(at);
    host->addChild(bar, zOrder);
    // The two setters use different scales. Length is a fraction, with 1 for full, while position
    // runs from 0 at the top to 100 at the bottom, as onScrollViewEvent passes it.
    bar->setScrollBarLengthPercent(1);
    bar->setScrollBarPercentY(0);
    return bar;
}

engine::ui::Widget* childOf(engine::ui::Widget* parent, const char* name) {
    return parent ? Helper::seekWidgetByName<engine::ui::Widget>(parent, name) : nullptr;
}

float contentHeight(engine::ui::ScrollView* list) { return list->getInnerContainerSize().height; }

}  // namespace

void OperateActLayer::initUi() {
    mUi.root = ScreenFrame("OperateActLayer", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(kHeadInfoKind, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headIn("ProActivity")
                   .addTo(this);
    if (mUi.root != nullptr) {
        bindWidgets(mUi.root, {{"Img_di", &mUi.imgDi}});
        if (mUi.imgDi) {
            // Taken while the tab list still stands where the layout puts it. setAllPnlOut moves
            // it off to the left and setAllPnlIn brings it back to this point.
            mUi.tabListHome = mUi.imgDi->getPosition();
            bindWidgets(mUi.imgDi,
                        {{"Op_ListView", &mUi.opListView},
                         {"Img_Up", &mUi.imgUp, [](engine::ui::ImageView* hint) { hint->setVisible(true); }},
                         {"Img_Down", &mUi.imgDown, [](engine::ui::ImageView* hint) { hint->setVisible(true); }}});
        }
        if (mUi.opListView) {
            mUi.opListView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
                if (type == engine::ui::ScrollView::EventType::SCROLLING) onScrollViewEvent(sender);
            });
        }
        // The order matters: makeScrollBars works from the lists and panels that bindPanels has
        // just bound.
        bindPanels();
        makeScrollBars();
    }
    mUi.images.clear();
    operatSort();
    // The template is loaded before makeTaskTable, because the table made there is filled at once
    // and has this layer as its source.
    mUi.rowTemplate = ScreenFrame::load("OperateActLayer", kRowFile);
    if (mUi.rowTemplate) {
        // The template is never shown itself. Adding it as a hidden child lets the layer hold on
        // to it.
        mUi.rowTemplate->setVisible(false);
        addChild(mUi.rowTemplate, -1);
    }
    makeTaskTable();
}

// Works in two stages: the panels are bound from the root, then the widgets of each panel from
// that panel. Names such as Lab_Time, Lab_Tips and Img_Title occur in several panels, so a search
// from the root could find the wrong one.
void OperateActLayer::bindPanels() {
    engine::ui::Layout* root = mUi.root;
    bindWidgets(root, {{"Pnl_Seven", &mUi.pnlSeven},
                       {"Pnl_Card", &mUi.pnlCard},
                       {"Pnl_PowerRank", &mUi.pnlPowerRank},
                       {"Pnl_Show", &mUi.pnlShow},
                       {"Image_hero", &mUi.imageHero},
                       {"Btn_Vip10", &mUi.btnVip10},
                       {"Pnl_Grown", &mUi.pnlGrown},
                       {"Pnl_Benefit", &mUi.pnlBenefit},
                       {"Pnl_Generic", &mUi.pnlGeneric},
                       {"Pnl_Double", &mUi.pnlDouble},
                       {"Pnl_VipGift", &mUi.pnlVipGift},
                       {"Pnl_Exchange", &mUi.pnlExchange},
                       {"Pnl_Purchase", &mUi.pnlPurchase}});
    // Notes where the layout puts a panel, for the slide methods to return it to. A missing panel
    // leaves its home as it was, and the slide methods skip it.
    const auto home = [](engine::ui::Layout* panel, engine::Vec2& at) {
        if (panel) at = panel->getPosition();
    };
    home(mUi.pnlSeven, mUi.sevenHome);
    home(mUi.pnlCard, mUi.cardHome);
    home(mUi.pnlPowerRank, mUi.powerRankHome);
    home(mUi.pnlShow, mUi.showHome);
    home(mUi.pnlGrown, mUi.grownHome);
    home(mUi.pnlBenefit, mUi.benefitHome);
    home(mUi.pnlGeneric, mUi.genericHome);
    home(mUi.pnlDouble, mUi.doubleHome);
    home(mUi.pnlVipGift, mUi.vipGiftHome);
    home(mUi.pnlExchange, mUi.exchangeHome);
    home(mUi.pnlPurchase, mUi.purchaseHome);

    // Inner widgets are looked up only below a panel that was found. Without the panel their
    // pointers in mUi stay as they were.
    if (mUi.pnlSeven)
        bindWidgets(mUi.pnlSeven, {{"Lab_Count", &mUi.sevenLabCount, useUiFont}, {"SV_Seven", &mUi.svSeven}});
    if (mUi.pnlCard) {
        bindWidgets(mUi.pnlCard, {{"Lab_Time", &mUi.cardLabTime, useUiFont},
                                  {"Btn_Buy1", &mUi.btnBuy1},
                                  {"Btn_Buy2", &mUi.btnBuy2},
                                  {"ImgState_1", &mUi.imgState1},
                                  {"ImgState_2", &mUi.imgState2}});
    }
    if (mUi.pnlPowerRank) {
        bindWidgets(mUi.pnlPowerRank, {{"Lab_Time", &mUi.rankLabTime, useUiFont},
                                       {"Btn_Rank", &mUi.btnRank},
                                       {"Lab_MyRank", &mUi.labMyRank, useUiFont},
                                       {"Lab_MyPower", &mUi.labMyPower, useUiFont},
                                       {"Lab_Tips", &mUi.rankLabTips,
                                        [](engine::ui::Text* tips) {
                                            // updateFightRankInfo outlines this label again when
                                            // it writes the text, from a constant of its own with
                                            // the same colour. A change to one has to be made to
                                            // both.
                                            emptied(tips);
                                            setTextAddStroke(tips, kTipsStroke, 2);
                                        }},
                                       {"ListView", &mUi.rankListView}});
    }
    if (mUi.pnlGrown) {
        bindWidgets(mUi.pnlGrown,
                    {{"Btn_Buy", &mUi.grownBtnBuy}, {"SV_Grown", &mUi.svGrown}, {"state", &mUi.grownState}});
    }
    if (mUi.pnlBenefit) {
        bindWidgets(mUi.pnlBenefit, {{"Lab_Count", &mUi.benefitLabCount, useUiFont}, {"SV_Benefit", &mUi.svBenefit}});
    }
    if (mUi.pnlGeneric) {
        bindChildWidgets(mUi.pnlGeneric, {{"Pnl_tbView", &mUi.pnlTbView}});
        bindWidgets(mUi.pnlGeneric, {{"title", &mUi.genericTitle},
                                     {"Img_TimeA", &mUi.imgTimeA},
                                     {"Lab_TimeA", &mUi.labTimeA, useUiFont},
                                     {"Img_TimeB", &mUi.imgTimeB},
                                     {"Lab_TimeB", &mUi.labTimeB, useUiFont},
                                     {"Lab_Tips", &mUi.genericLabTips, useUiFont}});
    }
    if (mUi.pnlDouble) {
        bindWidgets(mUi.pnlDouble, {{"Img_Tips1", &mUi.imgTips1},
                                    {"Lab_Tips3", &mUi.labTips3, useUiFont},
                                    {"Lab_Time", &mUi.doubleLabTime, useUiFont},
                                    {"Btn_Go", &mUi.btnGo}});
    }
    if (mUi.pnlVipGift) {
        bindWidgets(mUi.pnlVipGift,
                    {{"title", &mUi.vipTitle},
                     {"Img_Title", &mUi.vipImgTitle},
                     {"Lab_Tips", &mUi.vipLabTips, useUiFont},
                     {"Lab_Tips2", &mUi.vipLabTips2},
                     {"Lab_Time", &mUi.vipLabTime, useUiFont},
                     {"Lab_Price", &mUi.vipLabPrice},
                     {"Lab_GiftName", &mUi.vipLabGiftName, useUiFont},
                     {"Lab_VipPrice", &mUi.vipLabVipPrice},
                     {"Lab_Vip", &mUi.vipLabVip, useUiFont},
                     {"Btn_Buy", &mUi.vipBtnBuy},
                     {"haveBuy", &mUi.vipHaveBuy},
                     {"Img_MyVip", &mUi.imgMyVip},
                     {"ListView_VIP", &mUi.listViewVip},
                     {"CheckBox", &mUi.vipCheckBox, [](engine::ui::CheckBox* box) { box->setVisible(false); }},
                     {"head", &mUi.vipHead}});
    }
    if (mUi.pnlExchange) {
        bindWidgets(mUi.pnlExchange, {{"title", &mUi.exchangeTitle},
                                      {"Img_Title", &mUi.exchangeImgTitle},
                                      {"Lab_Time", &mUi.exchangeLabTime, emptied},
                                      {"Lab_Tips", &mUi.exchangeLabTips, emptied},
                                      {"Scroll_view", &mUi.scrollView}});
    }
    if (mUi.pnlPurchase) {
        bindWidgets(mUi.pnlPurchase, {{"title", &mUi.purchaseTitle},
                                      {"Img_Title", &mUi.purchaseImgTitle},
                                      {"Lab_Time", &mUi.purchaseLabTime, emptied},
                                      {"Lab_reset", &mUi.labReset,
                                       [](engine::ui::Text* note) {
                                           useUiFont(note);
                                           setTextAddStroke(note, kBlack, 2);
                                       }},
                                      {"Lab_Tips", &mUi.purchaseLabTips, emptied},
                                      {"Scroll_item", &mUi.scrollItem}});
    }
    // Img_item1 is the first good's cell and also the pattern that updateLimitBuyInfo clones.
    // Without it no goods are drawn.
    if (mUi.scrollItem) bindWidgets(mUi.scrollItem, {{"Img_item1", &mUi.imgItem1}});

    // These pictures have fixed names, unlike the one in purchaseTitle, which updateLimitBuyInfo
    // picks by the activity's res.
    loadLocal(mUi.pnlCard, "icon", "Image/UIProActivity/Image/10002.png");
    loadLocal(mUi.pnlPowerRank, "icon", "Image/UIProActivity/Image/10009.png");
    loadLocal(mUi.pnlGrown, "icon", "Image/UIProActivity/Image/10006.png");
    for (engine::ui::Layout* panel : {mUi.pnlCard, mUi.pnlPowerRank, mUi.pnlGrown, mUi.pnlGeneric}) {
        loadLocal(panel, "Img_Title", kTitleBack);
    }
    // The casts bring list views and plain scroll views to one pointer type, which the braced list
    // needs. opListView is not among them, as initUi gives it a listener of its own.
    for (engine::ui::ScrollView* list :
         {static_cast<engine::ui::ScrollView*>(mUi.svSeven), static_cast<engine::ui::ScrollView*>(mUi.rankListView),
          mUi.svGrown, static_cast<engine::ui::ScrollView*>(mUi.svBenefit), mUi.scrollView, mUi.scrollItem}) {
        if (list == nullptr) continue;
        list->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
            // Only movement is passed on. One handler serves all the lists and tells them apart by
            // the sender.
            if (type == engine::ui::ScrollView::EventType::SCROLLING) onScrollViewEvent(sender);
        });
    }
}

// Each bar gets its list's inner height as it is at this point in initUi, and most stand 12 to the
// left of the list's position. When the list or the widget that should hold the bar is missing,
// the bar pointer ends up null or unchanged.
void OperateActLayer::makeScrollBars() {
    if (mUi.svSeven) {
        mUi.sevenBar = makeBar(childOf(mUi.pnlSeven, "Img_di2"), contentHeight(mUi.svSeven),
                               mUi.svSeven->getPosition() + kBarOffset);
    }
    if (mUi.rankListView) {
        mUi.rankBar = makeBar(childOf(mUi.pnlPowerRank, "Img_di3"), contentHeight(mUi.rankListView),
                              mUi.rankListView->getPosition() + kBarOffset);
    }
    if (mUi.svGrown) {
        mUi.grownBar = makeBar(childOf(mUi.pnlGrown, "Img_di"), contentHeight(mUi.svGrown),
                               mUi.svGrown->getPosition() + kBarOffset);
    }
    if (mUi.svBenefit) {
        mUi.benefitBar = makeBar(childOf(mUi.pnlBenefit, "Img_di2"), contentHeight(mUi.svBenefit),
                                 mUi.svBenefit->getPosition() + kBarOffset);
    }
    // This bar hangs on the panel itself at a fixed point and does not follow the position of its
    // list.
    if (mUi.scrollView) mUi.exchangeBar = makeBar(mUi.pnlExchange, contentHeight(mUi.scrollView), engine::Vec2(10, 0));
}

void OperateActLayer::makeTaskTable() {
    // Without the holder there is neither a task table nor a bar for it.
    if (mUi.pnlTbView == nullptr) return;
    mUi.taskTable = engine::ext::TableView::create(this, mUi.pnlTbView->getContentSize());
    if (mUi.taskTable == nullptr) return;
    mUi.taskTable->setDirection(engine::ext::TableView::Direction::VERTICAL);
    mUi.taskTable->setVerticalFillOrder(engine::ext::TableView::VerticalFillOrder::TOP_DOWN);
    // The first fill takes place before the delegate is set, so this layer is not yet called as a
    // delegate while it runs.
    mUi.taskTable->reloadData();
    mUi.taskTable->setDelegate(this);
    mUi.taskTable->setBounceable(true);
    mUi.taskTable->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mUi.taskTable->setPosition(engine::Vec2(10, 0));
    mUi.pnlTbView->addChild(mUi.taskTable);
    const float viewHeight = mUi.taskTable->getViewSize().height;
    // The bar is placed by the holder's position, because the table's own position is measured
    // inside the holder. The z-order of 99 puts it above children added with lower values.
    mUi.genericBar = makeBar(childOf(mUi.pnlGeneric, "Img_di2"), viewHeight, mUi.pnlTbView->getPosition() + kBarOffset,
                             kGenericBarZOrder);
    const float content = mUi.taskTable->getContentSize().height;
    // The length is the visible share of the content: a view of 400 over a content of 1600 gives
    // 0.25. An empty table can have a content height of 0; the division is then skipped and the
    // bar keeps its full length.
    if (mUi.genericBar && content > 0) mUi.genericBar->setScrollBarLengthPercent(viewHeight / content);
    if (mUi.genericBar) mUi.genericBar->setScrollBarPercentY(0);
}

// Ties each panel to its resting place for the two slide methods. The list is made from mUi at
// each call and may hold null panels, so callers have to test. pnlDouble is marked as not sliding,
// and setAllPnlOut leaves it where it is. A new panel needs an entry here as well as a case in
// panelOfKind.
std::vector<OperateActLayer::PanelSlot> OperateActLayer::panelSlots() const {
    return {{mUi.pnlSeven, mUi.sevenHome, true},         {mUi.pnlCard, mUi.cardHome, true},
            {mUi.pnlPowerRank, mUi.powerRankHome, true}, {mUi.pnlShow, mUi.showHome, true},
            {mUi.pnlGrown, mUi.grownHome, true},         {mUi.pnlBenefit, mUi.benefitHome, true},
            {mUi.pnlGeneric, mUi.genericHome, true},     {mUi.pnlDouble, mUi.doubleHome, false},
            {mUi.pnlVipGift, mUi.vipGiftHome, true},     {mUi.pnlExchange, mUi.exchangeHome, true},
            {mUi.pnlPurchase, mUi.purchaseHome, true}};
}

engine::ui::Layout* OperateActLayer::panelOfKind(int kind) const {
    switch (kind) {
        case 1: return mUi.pnlSeven;
        case 2: return mUi.pnlCard;
        case 3: return mUi.pnlPowerRank;
        case 4: return mUi.pnlShow;
        case 5: return mUi.pnlGrown;
        case 6: return mUi.pnlBenefit;
        // Kinds 7 to 11 share the generic panel. Kind 13 has no case and, like any unknown kind,
        // gives nullptr.
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: return mUi.pnlGeneric;
        case 12: return mUi.pnlDouble;
        case 14: return mUi.pnlVipGift;
        case 15: return mUi.pnlExchange;
        case 16: return mUi.pnlPurchase;
        default: return nullptr;
    }
}

void OperateActLayer::setAllPnlOut() {
    // The tab list leaves to the left and keeps its height: an image 300 wide goes to x = -150.
    if (mUi.imgDi) mUi.imgDi->setPosition(engine::Vec2(-mUi.imgDi->getContentSize().width / 2, mUi.tabListHome.y));
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    for (const PanelSlot& slot : panelSlots()) {
        // The offset is added to home and not to the current position, so a second call does not
        // push the panel further out. A home x of 480 and a visible width of 960 give 1440 each
        // time.
        if (slot.panel && slot.slides) slot.panel->setPosition(slot.home + engine::Vec2(width, 0));
    }
}

// Changes positions only; the update methods are what make a panel visible. mSelectedKind has to
// be set before the call, since it decides which panel slides.
void OperateActLayer::setAllPnlIn() {
    if (mUi.imgDi) mUi.imgDi->runAction(engine::MoveTo::create(kSlideSeconds, mUi.tabListHome));
    engine::ui::Layout* chosen = panelOfKind(mSelectedKind);
    for (const PanelSlot& slot : panelSlots()) {
        // This test also covers a selected kind that has no panel. chosen is then null and matches
        // no remaining slot, so the panels all go straight home.
        if (slot.panel == nullptr) continue;
        if (slot.panel == chosen) {
            slot.panel->runAction(engine::MoveTo::create(kSlideSeconds, slot.home));
        } else {
            // Panels that are not selected jump home without an action, so they already stand in
            // the right place when they are chosen later.
            slot.panel->setPosition(slot.home);
        }
    }
}

void OperateActLayer::onScrollViewEvent(engine::Ref* sender) {
    if (sender == mUi.opListView) {
        // The tab list has no bar to move; only its offset is noted.
        mListPos = mUi.opListView->getInnerContainerPosition();
        return;
    }
    // Pairs each list with its bar. The task table's bar is not here, because that table is not
    // one of the scroll views that report to this method.
    const std::pair<engine::ui::ScrollView*, CustomScrollBar*> bars[] = {{mUi.svSeven, mUi.sevenBar},
                                                                         {mUi.rankListView, mUi.rankBar},
                                                                         {mUi.svGrown, mUi.grownBar},
                                                                         {mUi.svBenefit, mUi.benefitBar},
                                                                         {mUi.scrollView, mUi.exchangeBar}};
    for (const auto& [list, bar] : bars) {
        if (list == nullptr || list != sender || bar == nullptr) continue;
        const float range = list->getInnerContainerSize().height - list->getContentSize().height;
        // Content no taller than the view cannot scroll, and a range of zero would be divided by
        // below.
        if (range <= 0) return;
        // The container's y runs from -range at the top to 0 at the bottom. With a content of 1000
        // and a view of 400 the range is 600: y = -600 gives 0, y = -150 gives 75 and y = 0 gives
        // 100.
        bar->setScrollBarPercentY((1 - (-list->getInnerContainerPosition().y) / range) * 100);
    }
}
