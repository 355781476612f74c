/*
 * Gathers pointers to the widgets of the operations screen, together with one point per panel, so
 * that code working on a panel reads named fields instead of searching the layout again. Fields
 * run in blocks: the frame and its tab list come first, then one block per activity panel, then
 * the scroll bars and the task table. The struct has no methods and frees nothing, so copying it
 * copies bare pointers, and those are good only while the widgets themselves live.
 */
#pragma once

#include "engine/Geometry.h"

#include <vector>

// Forward declarations are enough because the struct holds these types by pointer only; code that
// calls through a pointer has to include the widget's own header.
class CustomScrollBar;

namespace engine {
class Node;
namespace ext {
class TableView;
}
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class ListView;
class ScrollView;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// The operations screen's widgets; a missing one, or one of another kind, is null.
struct UI_OPERATE_ACT_ENTER {
    // The null initialisers let a fresh struct be tested before the widgets have been looked up.
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* imgDi = nullptr;
    // Held by value, hence the include of Geometry.h. A point has no null state, so test
    // opListView to learn whether the list was found.
    engine::Vec2 tabListHome;
    engine::ui::ListView* opListView = nullptr;
    engine::ui::ImageView* imgUp = nullptr;
    engine::ui::ImageView* imgDown = nullptr;

    // From here each block opens with the panel's layout, followed by its point and then the
    // widgets inside it.
    engine::ui::Layout* pnlSeven = nullptr;
    engine::Vec2 sevenHome;
    engine::ui::Text* sevenLabCount = nullptr;
    engine::ui::ListView* svSeven = nullptr;

    engine::ui::Layout* pnlCard = nullptr;
    engine::Vec2 cardHome;
    engine::ui::Text* cardLabTime = nullptr;
    engine::ui::Button* btnBuy1 = nullptr;
    engine::ui::Button* btnBuy2 = nullptr;
    engine::ui::ImageView* imgState1 = nullptr;
    engine::ui::ImageView* imgState2 = nullptr;

    engine::ui::Layout* pnlPowerRank = nullptr;
    engine::Vec2 powerRankHome;
    engine::ui::Text* rankLabTime = nullptr;
    engine::ui::Button* btnRank = nullptr;
    engine::ui::Text* labMyRank = nullptr;
    engine::ui::Text* labMyPower = nullptr;
    engine::ui::Text* rankLabTips = nullptr;
    engine::ui::ListView* rankListView = nullptr;

    engine::ui::Layout* pnlShow = nullptr;
    engine::Vec2 showHome;
    engine::ui::ImageView* imageHero = nullptr;
    engine::ui::Button* btnVip10 = nullptr;

    engine::ui::Layout* pnlGrown = nullptr;
    engine::Vec2 grownHome;
    engine::ui::Button* grownBtnBuy = nullptr;
    engine::ui::ScrollView* svGrown = nullptr;
    engine::ui::ImageView* grownState = nullptr;

    engine::ui::Layout* pnlBenefit = nullptr;
    engine::Vec2 benefitHome;
    engine::ui::Text* benefitLabCount = nullptr;
    engine::ui::ListView* svBenefit = nullptr;

    engine::ui::Layout* pnlGeneric = nullptr;
    engine::Vec2 genericHome;
    engine::ui::Widget* pnlTbView = nullptr;
    // Typed as the base Widget, so the kind of widget used for the row in the layout is left open.
    engine::ui::Widget* rowTemplate = nullptr;
    engine::ui::ImageView* genericTitle = nullptr;
    engine::ui::ImageView* imgTimeA = nullptr;
    engine::ui::Text* labTimeA = nullptr;
    engine::ui::ImageView* imgTimeB = nullptr;
    engine::ui::Text* labTimeB = nullptr;
    engine::ui::Text* genericLabTips = nullptr;

    engine::ui::Layout* pnlDouble = nullptr;
    engine::Vec2 doubleHome;
    engine::ui::ImageView* imgTips1 = nullptr;
    engine::ui::Text* labTips3 = nullptr;
    engine::ui::Text* doubleLabTime = nullptr;
    engine::ui::Button* btnGo = nullptr;

    engine::ui::Layout* pnlVipGift = nullptr;
    engine::Vec2 vipGiftHome;
    engine::ui::ImageView* vipTitle = nullptr;
    engine::ui::ImageView* vipImgTitle = nullptr;
    engine::ui::Text* vipLabTips = nullptr;
    engine::ui::Text* vipLabTips2 = nullptr;
    engine::ui::Text* vipLabTime = nullptr;
    engine::ui::Text* vipLabPrice = nullptr;
    engine::ui::Text* vipLabGiftName = nullptr;
    engine::ui::Text* vipLabVipPrice = nullptr;
    engine::ui::Text* vipLabVip = nullptr;
    engine::ui::Button* vipBtnBuy = nullptr;
    engine::ui::ImageView* vipHaveBuy = nullptr;
    engine::ui::ImageView* imgMyVip = nullptr;
    engine::ui::ListView* listViewVip = nullptr;
    engine::ui::CheckBox* vipCheckBox = nullptr;
    engine::ui::Layout* vipHead = nullptr;

    engine::ui::Layout* pnlExchange = nullptr;
    engine::Vec2 exchangeHome;
    engine::ui::ImageView* exchangeTitle = nullptr;
    engine::ui::ImageView* exchangeImgTitle = nullptr;
    engine::ui::Text* exchangeLabTime = nullptr;
    engine::ui::Text* exchangeLabTips = nullptr;
    engine::ui::ScrollView* scrollView = nullptr;

    engine::ui::Layout* pnlPurchase = nullptr;
    engine::Vec2 purchaseHome;
    engine::ui::ImageView* purchaseTitle = nullptr;
    engine::ui::ImageView* purchaseImgTitle = nullptr;
    engine::ui::Text* purchaseLabTime = nullptr;
    engine::ui::Text* labReset = nullptr;
    engine::ui::Text* purchaseLabTips = nullptr;
    engine::ui::ScrollView* scrollItem = nullptr;
    engine::ui::ImageView* imgItem1 = nullptr;
    // Stays empty, not null, when nothing is added. Clearing it drops the pointers without
    // destroying the images.
    std::vector<engine::ui::ImageView*> images;

    // The bars stand apart from the panel blocks. showRowsFromTop accepts a null bar, so a list
    // can still be reset when its bar is missing.
    CustomScrollBar* sevenBar = nullptr;
    CustomScrollBar* rankBar = nullptr;
    CustomScrollBar* grownBar = nullptr;
    CustomScrollBar* benefitBar = nullptr;
    CustomScrollBar* exchangeBar = nullptr;
    CustomScrollBar* genericBar = nullptr;
    engine::ext::TableView* taskTable = nullptr;
};
