/*
 * Shows the stones of the selected hero slot as five pages of four cells, built once in init and
 * afterwards only shown, hidden or re-marked. Tab and cell touches meet in onBtnClick: a tab
 * changes the page, while buying and inlaying send a request and leave the cells alone until the
 * store's notice reaches updateSelf. A purchase notice sends the inlay request for the same stone,
 * and the inlay notice moves the mark and plays the burst. currentPage and selectedStonePos
 * together name the cell that notice is applied to, so the position is set before a request goes
 * out.
 */
#include "StarsCamp/Screens/StarsCampStoneLayer.h"

#include "CommonBuy/CommonBuyTypes.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "StarsCamp/Screens/CampWidgets.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsCamp/StarsCampModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using campwidgets::child;
using campwidgets::show;

constexpr int kHeadInfoType = 29;
constexpr int kGoldMoney = 2;
// Above the stone's icon, which is added to the same panel at the default order.
constexpr int kBurstZOrder = 999;
// Seconds from the start of the burst until the bracket appears.
constexpr float kBracketDelay = 0.3f;
constexpr const char* kArmature = "AinXingPanBaoShi";
constexpr const char* kBurst = "Ani_XiangQian";
constexpr const char* kGlow = "Ani_XiangQian_G";
const engine::Color3B kTitleStroke(121, 3, 3);
// The index is the page number that stoneId multiplies by 100, so this order ties each tab to its
// stones.
constexpr const char* kTabs[StarsCampStoneLayer::kPages] = {"Button_Jewel_Earth", "Button_Jewel_Wood",
                                                            "Button_Jewel_Water", "Button_Jewel_Fire",
                                                            "Button_Jewel_Gold"};
// Main hero level that opens each page, in tab order. The numbers also form widget names such as
// Image_Lock_35 and Label_Lv35, so a changed level no longer binds unless the layout changes with
// it.
constexpr int kUnlockLevels[StarsCampStoneLayer::kPages] = {35, 45, 55, 65, 75};
// Table columns in the order of Label_Power_1 to Label_Power_4; initOneStone pairs them by index.
const char* const kPowerColumns[] = {"atk", "hp", "pdd", "mdd"};

// The cell's three state widgets: buy, inlay, inlaid mark (and its bracket).
void setCellState(engine::ui::Layout* cell, bool forSale, bool owned, bool inlaid) {
    show(child<engine::ui::Button>(cell, "Button_Buy"), forSale);
    show(child<engine::ui::Button>(cell, "Button_Set"), owned);
    show(child<engine::ui::ImageView>(cell, "Image_Setting"), inlaid);
}

// A missing row goes through rowOrLog with the table and id; callers still have to test the result
// for null.
const RowData* stoneRow(int id) {
    return rowOrLog(DataManager::getInstance()->searchAttbitureIntroduceById(id), "StarsCampStoneLayer",
                    DATA_STAR_STONE, id);
}

// Asks the store again on each call instead of keeping a slot in the layer, so the hero and the
// owned stones are those of the store's present selection.
One_Hero_Attribute selectedSlot() {
    StarsCampModel* store = StarsCampModel::getInstance();
    return store->getOndeHeroInfoByWz(store->getCleckHero());
}

// Children are placed from their parent's lower left corner, so half the parent's content size
// centres them.
engine::Vec2 centreOf(const engine::Node* node) {
    return engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

}  // namespace

StarsCampStoneLayer::StarsCampStoneLayer() : mObservation(this) {}

StarsCampStoneLayer::~StarsCampStoneLayer() {
    if (cellWidgets.cellTemplate != nullptr) cellWidgets.cellTemplate->release();
}

StarsCampStoneLayer* StarsCampStoneLayer::create() { return engine::createInitialised(new StarsCampStoneLayer()); }

bool StarsCampStoneLayer::init() {
    if (!Layer::init()) return false;
    initUi();
    return true;
}

// Pages lie 100 apart and positions count from 1: hero 12, page 2, position 3 gives 120000 + 350 +
// 200 + 3 = 120553. The result has to match the ids in the stone table, where stoneRow looks it
// up.
int StarsCampStoneLayer::stoneId(int heroId, int page, int position) {
    return heroId * 10000 + 350 + 100 * page + position;
}

void StarsCampStoneLayer::initUi() {
    rootLayout = ScreenFrame("StarsCampStoneLayer", kLayoutFile)
                     .headBar(kHeadInfoType, [] { engine::Director::getInstance()->popScene(); })
                     .addTo(this);
    // Without its layout the layer stays empty: cellList has no entries, so an inlay notice finds
    // its index out of range and stops.
    if (rootLayout == nullptr) return;
    engine::ui::Layout* store = nullptr;
    bindWidgets(rootLayout, {{"Panel_Jewelry_store", &store}, {"Panel_Jewels", &jewelsPanel}});
    // The picture goes on the store's panel, not the root.
    if (store != nullptr) store->setBackGroundImage("Image/Bg/img_bg_quanping.jpg");
    for (int p = 0; p < kPages; ++p) {
        const std::string level = std::to_string(kUnlockLevels[p]);
        const std::string lock = "Image_Lock_" + level;
        const std::string label = "Label_Lv" + level;
        // Tabs start hidden; updateAllInfo shows those that the hero's level has opened.
        bindWidgets(rootLayout, {{kTabs[p], &tabButtons[static_cast<size_t>(p)],
                                  [](engine::ui::Button* tab) { tab->setVisible(false); }},
                                 {lock.c_str(), &lockImages[static_cast<size_t>(p)]},
                                 {label.c_str(), &levelLabels[static_cast<size_t>(p)], useUiFont}});
        tabButtonList.push_back(tabButtons[static_cast<size_t>(p)]);
    }
    // Has to come before initShopFace, which creates the glow at once for a stone that is already
    // inlaid.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    initShopFace();
    updateAllInfo();
    // Comes last because initShopFace fills pageList and picks currentPage.
    setWhichShow();
}

// Clones a cell for each stone and opens on the page that holds the inlaid one; with none inlaid,
// currentPage keeps its initial 0.
void StarsCampStoneLayer::initShopFace() {
    cellWidgets.cellTemplate = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("StarsCampStoneLayer", kCellFile));
    pageList.clear();
    if (cellWidgets.cellTemplate == nullptr || jewelsPanel == nullptr) {
        engine::log("StarsCampStoneLayer: no stone cell %s", kCellFile);
        return;
    }
    // The template itself gets no parent, only its clones do, so this reference keeps it until the
    // destructor releases it.
    cellWidgets.cellTemplate->retain();
    const engine::Size size = jewelsPanel->getContentSize();
    for (int p = 0; p < kPages; ++p) {
        engine::ui::Layout* page = engine::ui::Layout::create();
        page->setContentSize(size);
        for (int k = 1; k <= kStonesAPage; ++k) {
            auto* cell = dynamic_cast<engine::ui::Layout*>(cellWidgets.cellTemplate->clone());
            if (cell == nullptr) continue;
            if (initOneStone(cell, k, p)) currentPage = p;
            cell->setAnchorPoint(engine::Vec2(0, 0));
            // Splits the panel into quarters: at a width of 800 the cells start at 0, 200, 400 and
            // 600.
            cell->setPosition(engine::Vec2(size.width / kStonesAPage * static_cast<float>(k - 1), 0));
            page->addChild(cell);
            // Appended page by page, so page 2, position 3 lands at index 4 * 2 + 3 - 1 = 10. The
            // inlay notice finds its cell by this formula, so the order must not change.
            cellList.push_back(cell);
        }
        page->setAnchorPoint(engine::Vec2(0, 0));
        page->setPosition(engine::Vec2(0, 0));
        jewelsPanel->addChild(page);
        pageList.push_back(page);
    }
}

// Fills one cell from the stone's table row and the selected slot. It answers true only for the
// inlaid stone, which tells initShopFace the page to open on. The bracket is hidden at the start,
// so every path except the inlaid one leaves it hidden.
bool StarsCampStoneLayer::initOneStone(engine::ui::Layout* cell, int position, int page) {
    const One_Hero_Attribute slot = selectedSlot();
    const int id = stoneId(slot.heroId, page, position);
    engine::ui::ImageView* bracket = child<engine::ui::ImageView>(cell, "Image_Bracket");
    show(bracket, false);
    const RowData* stone = stoneRow(id);
    engine::ui::Text* title = nullptr;
    engine::ui::Text* price = nullptr;
    engine::ui::Layout* jewel = nullptr;
    engine::ui::ImageView* coin = nullptr;
    bindWidgets(cell, {{"Label_Titel", &title, useUiFont},
                       {"Label_Number", &price, useUiFont},
                       {"Panel_Jewel", &jewel},
                       {"Image_Coin", &coin}});
    std::array<engine::ui::Text*, 4> powers{};
    for (size_t n = 0; n < powers.size(); ++n) {
        const std::string name = "Label_Name_" + std::to_string(n + 1);
        const std::string power = "Label_Power_" + std::to_string(n + 1);
        engine::ui::Text* caption = nullptr;
        bindWidgets(cell, {{name.c_str(), &caption, useUiFont}, {power.c_str(), &powers[n], useUiFont}});
    }
    if (stone == nullptr) {
        // No row: the cell shows nothing to buy, and its buttons do nothing.
        setCellState(cell, true, false, false);
        for (engine::ui::Text* label : {title, price}) {
            if (label != nullptr) label->setString("");
        }
        for (engine::ui::Text* label : powers) {
            if (label != nullptr) label->setString("");
        }
        return false;
    }
    if (jewel != nullptr) {
        engine::ui::ImageView* icon = engine::ui::ImageView::create(ResourceUtils::getStarCampPathByStr(stone->getStringData("icon")));
        icon->setPosition(centreOf(jewel));
        jewel->addChild(icon);
    }
    setTextOutlined(title, stone->getStringData("name"), kTitleStroke, 2);
    // Each power is shown as a bonus: a value of 120 becomes "+120".
    for (size_t n = 0; n < powers.size(); ++n) {
        if (powers[n] != nullptr) powers[n]->setString("+" + std::to_string(stone->getLongData(kPowerColumns[n])));
    }
    // A stone priced in gold gets the ingot drawn over the coin picture; for other stones the
    // layout's own picture stays.
    if (coin != nullptr && stone->getIntData("moneyType") == kGoldMoney) {
        engine::ui::ImageView* ingot = engine::ui::ImageView::create("Image/Icon/global/img_yuanbao.png");
        ingot->setAnchorPoint(engine::Vec2(0, 0));
        ingot->setPosition(engine::Vec2(0, 0));
        coin->addChild(ingot);
    }
    if (price != nullptr) price->setString(std::to_string(stone->getLongData("price")));
    const bool owned = std::find(slot.ownedStoneIds.begin(), slot.ownedStoneIds.end(), id) != slot.ownedStoneIds.end();
    const bool inlaid = id == slot.stoneId;
    // Inlaid takes precedence over owned, so exactly one of the three widgets shows: a stone that
    // is both gives false, false, true, and one that is neither gives true, false, false.
    setCellState(cell, !owned && !inlaid, owned && !inlaid, inlaid);
    engine::ui::Button* buyButton = child<engine::ui::Button>(cell, "Button_Buy");
    engine::ui::Button* setButton = child<engine::ui::Button>(cell, "Button_Set");
    // Both buttons get a listener whatever the cell's state now, because resiiveXiangQian can
    // later show the set button on a cell that began as for sale or inlaid.
    if (buyButton != nullptr)
        buyButton->addTouchEventListener(
            [this, page, position](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, STO_LAYBA_BUY, page, position); });
    if (setButton != nullptr)
        setButton->addTouchEventListener(
            [this, page, position](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, STO_LAYBA_SET, page, position); });
    if (!inlaid) return false;
    selectedStonePos = position;
    show(bracket, true);
    addGlow(cell);
    return true;
}

// The glow is a child of the bracket, so it shows only while the bracket is visible, and clearing
// the bracket's children removes it when another stone is inlaid.
void StarsCampStoneLayer::addGlow(engine::ui::Layout* cell) {
    engine::ui::ImageView* bracket = child<engine::ui::ImageView>(cell, "Image_Bracket");
    engine::Armature* glow = engine::Armature::create(kArmature);
    if (bracket == nullptr || glow == nullptr) return;
    // The last argument makes the glow loop, where the burst passes 0 to play once.
    glow->getAnimation()->play(kGlow, -1, 1);
    glow->setPosition(centreOf(bracket));
    bracket->addChild(glow);
}

// Opens pages up to and including the main hero's level: at 45, pages 0 and 1 lose their lock and
// get a working tab, while the later ones keep the lock, a hidden tab and no listener.
void StarsCampStoneLayer::updateAllInfo() {
    const int level = HeroModel::getInstance()->getMainHeroLevel();
    for (int p = 0; p < kPages; ++p) {
        if (kUnlockLevels[p] > level) continue;
        show(lockImages[static_cast<size_t>(p)], false);
        if (engine::ui::Button* tab = tabButtons[static_cast<size_t>(p)]) {
            tab->setVisible(true);
            tab->addTouchEventListener(
                [this, p](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, STO_LAYBA_TAB, p, 0); });
        }
    }
}

// Shows the current page alone. Its tab is highlighted and stops taking touches; the other tabs
// are reset in the same pass, which makes the tab just left usable again.
void StarsCampStoneLayer::setWhichShow() {
    for (size_t p = 0; p < pageList.size(); ++p) pageList[p]->setVisible(static_cast<int>(p) == currentPage);
    for (int p = 0; p < kPages; ++p) {
        engine::ui::Button* tab = tabButtons[static_cast<size_t>(p)];
        if (tab == nullptr) continue;
        const bool shown = p == currentPage;
        tab->setHighlighted(shown);
        tab->setEnabled(!shown);
        tab->setTouchEnabled(!shown);
    }
}

// Acts when a touch ends on the button and uses its start only for the click sound, so a cancelled
// touch changes nothing.
void StarsCampStoneLayer::onBtnClick(engine::Ref*, TouchType type, STO_LAYBA kind, int page, int position) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // Tabs pass position 0, which names no stone; their case leaves this id unused.
    const int id = stoneId(selectedSlot().heroId, page, position);
    switch (kind) {
        case STO_LAYBA_SET:
            // Set before the request goes out, because resiiveXiangQian works out the cell from
            // this position and currentPage.
            selectedStonePos = position;
            sendXiangqian(id);
            break;
        case STO_LAYBA_BUY: buy(id, position); break;
        case STO_LAYBA_TAB:
            currentPage = page;
            setWhichShow();
            break;
    }
}

// Compares the price with the player's balance before asking the server; an equal balance is
// enough, so a price of 100 passes with 100 and stops with 99. Too little gold shows a tip and too
// little coin opens the coin purchase. In both cases nothing is sent and selectedStonePos keeps
// its value.
void StarsCampStoneLayer::buy(int stone, int position) {
    const RowData* row = stoneRow(stone);
    if (row == nullptr) return;
    const long long price = row->getLongData("price");
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (row->getIntData("moneyType") == kGoldMoney) {
        if (player->gold < price) {
            if (CustomGoldTips* tips = CustomGoldTips::create())
                engine::Director::getInstance()->getRunningScene()->addChild(tips);
            return;
        }
    } else if (player->coin < price) {
        routes::commonBuy.open(0, COMMON_BUY_COIN);
        return;
    }
    selectedStonePos = position;
    sendShopInfo(stone);
}

// The id is left in the store for reseiveShop, which inlays that stone once the purchase notice
// comes.
void StarsCampStoneLayer::sendShopInfo(int stone) {
    StarsCampController::getInstance()->sendShopStone(stone);
    StarsCampModel::getInstance()->setShopStoneId(stone);
}

// Serves both the set button and the step after a purchase; in the second case the id written to
// the store is the one just read from it.
void StarsCampStoneLayer::sendXiangqian(int stone) {
    StarsCampController::getInstance()->sendXiangQianStone(stone);
    StarsCampModel::getInstance()->setShopStoneId(stone);
}

// The cast is unchecked, so a notifier must pass an ObserverParam or null. Notices with other ids
// have no effect here.
void StarsCampStoneLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    if (notice->id == STARS_CAMP_EVENT_SHOP) reseiveShop();
    if (notice->id == STARS_CAMP_EVENT_XIANGQIAN) resiiveXiangQian();
}

// Second half of a purchase: the bought stone is inlaid without another touch, relying on the
// position that buy stored.
void StarsCampStoneLayer::reseiveShop() { sendXiangqian(StarsCampModel::getInstance()->getShopStoneId()); }

// Moves the inlaid state from the old cell to the new one. The old cell has to be cleared first:
// the search stops at the first visible mark, so marking the new cell earlier could make it the
// one that is cleared.
void StarsCampStoneLayer::resiiveXiangQian() {
    const int index = kStonesAPage * currentPage + selectedStonePos - 1;
    // With no position chosen on page 0 the index is 0 + 0 - 1 = -1; this also catches an empty
    // cell list.
    if (index < 0 || index >= static_cast<int>(cellList.size())) return;
    for (engine::ui::Layout* cell : cellList) {
        engine::ui::ImageView* mark = child<engine::ui::ImageView>(cell, "Image_Setting");
        if (mark == nullptr || !mark->isVisible()) continue;
        // The replaced stone is still owned, so its cell offers the set button again rather than
        // the buy button.
        setCellState(cell, false, true, false);
        if (engine::ui::ImageView* bracket = child<engine::ui::ImageView>(cell, "Image_Bracket")) {
            bracket->removeAllChildren();
            bracket->setVisible(false);
        }
        break;
    }
    setCellState(cellList[static_cast<size_t>(index)], false, false, true);
    playXiangQianAnimation(index);
}

// Starts the burst over the stone and lets the bracket appear shortly after; the glow waits until
// the burst has completed. The index must be within cellList, which the caller has checked.
void StarsCampStoneLayer::playXiangQianAnimation(int cellIndex) {
    engine::ui::Layout* cell = cellList[static_cast<size_t>(cellIndex)];
    engine::ui::ImageView* bracket = child<engine::ui::ImageView>(cell, "Image_Bracket");
    runAction(engine::Sequence::create(engine::DelayTime::create(kBracketDelay), engine::CallFunc::create([bracket] {
                                           if (bracket != nullptr) bracket->setVisible(true);
                                       }),
                                       nullptr));
    engine::ui::Layout* jewel = child<engine::ui::Layout>(cell, "Panel_Jewel");
    if (engine::Armature* burst = engine::Armature::create(kArmature); burst != nullptr && jewel != nullptr) {
        // Installed before play starts. On completion the burst takes itself off the panel and the
        // looping glow follows in its place.
        burst->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* self, engine::MovementEventType type, const std::string&) {
                if (type != engine::MovementEventType::COMPLETE) return;
                self->removeFromParent();
                playingXiangQianAnimation();
            });
        burst->getAnimation()->play(kBurst, -1, 0);
        burst->setPosition(centreOf(jewel));
        jewel->addChild(burst, kBurstZOrder);
    }
    // Asks for the camps again so that the store can take in the new inlay; the cells here have
    // already been re-marked and are not rebuilt by that reply.
    StarsCampController::getInstance()->sendGetStarsCampInfo();
}

void StarsCampStoneLayer::playingXiangQianAnimation() {
    const int index = kStonesAPage * currentPage + selectedStonePos - 1;
    if (index < 0 || index >= static_cast<int>(cellList.size())) return;
    addGlow(cellList[static_cast<size_t>(index)]);
}
