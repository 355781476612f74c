/*
 * Shows the results of a draw and starts the next one. The items are not carried by the notices:
 * updateSelf learns only that a single or a ten-draw has arrived, and show reads the items from
 * ShopModel. mBusy links the two halves: a button press sets it, and a refusal, a missing item or
 * the end of a reveal clears it. mReady holds back notices until onEnter has shown the draw that
 * opened the screen.
 */
#include "ShopModule/Screens/ShopChouLayer.h"

#include "GuideModule/GuideManager.h"
#include "ShopModule/ShopModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/TakeItem/TakeItemCells.h"
#include "Widget/TakeItem/TakeItemReveal.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kSingleDrawGuide = 10060;
constexpr HEAD_INFO_TYPE kHeadBar = static_cast<HEAD_INFO_TYPE>(31);
// In a full ten-draw the buttons wake with the sixth item, while the last four show.
constexpr int kWakingCell = 5;

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// An item without a table row is logged and gets an empty name, so the reveal still runs.
void dressName(engine::ui::Text* label, int itemId) {
    const RowData* row = DataManager::getInstance()->searchToolById(itemId);
    if (row == nullptr) logMissingRow("draw screen", DATA_TOOL, itemId);
    takeitem::dressName(label, row != nullptr ? row->getStringData("itemName") : std::string());
}

// Null when takeitem::makeHead gives no head; both callers must handle that, since they also have
// to free the buttons.
UIToolHeader* makeHead(const tagChouItemParam& entry, const engine::Size& cell, bool tips) {
    UIToolHeader* head = takeitem::makeHead(entry.id, entry.amount, cell, tips);
    if (head != nullptr) head->showLightEff();
    return head;
}

}  // namespace

ShopChouLayer* ShopChouLayer::create(CHOU_TYPE kind) { return engine::createInitialised(new ShopChouLayer(), kind); }

ShopChouLayer::ShopChouLayer() : mObservation(this) {}

ShopChouLayer::~ShopChouLayer() = default;

// Armatures are loaded before any head is made, since heads and their effects are first built from
// onEnter.
bool ShopChouLayer::init(CHOU_TYPE kind) {
    if (!engine::Layer::init()) return false;
    mKind = kind;
    mReady = false;
    takeitem::loadArmatures();
    return initUi();
}

bool ShopChouLayer::initUi() {
    mUi.root = ScreenFrame("draw screen", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(kHeadBar, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headOrder(1)
                   .addTo(this);
    if (mUi.root == nullptr) return false;
    bindWidgets(mUi.root, {
                              {"Btn_Once", &mUi.once.button, nullptr,
                               [this](engine::Ref*, TouchType type) { onBtnClick(type, CHOU_TYPE_ONE); }},
                              {"Img_Free", &mUi.imgFree},
                              {"Btn_Tenth", &mUi.tenth.button, nullptr,
                               [this](engine::Ref*, TouchType type) { onBtnClick(type, CHOU_TYPE_TEN); }},
                              {"Pnl_Tenth", &mUi.pnlTenth},
                              {"Pnl_Once", &mUi.pnlOnce},
                          });
    // Key and gold prices start hidden for both buttons; drawcost::show decides later which of
    // them apply.
    for (UI_DrawCost* cost : {&mUi.once, &mUi.tenth}) {
        if (cost->button == nullptr) continue;
        bindWidgets(cost->button, {
                                      {"Img_Key", &cost->key},
                                      {"Img_Gold", &cost->gold},
                                      {"Lab_KeyCost", &cost->keyCost},
                                      {"Lab_GoldCost", &cost->goldCost},
                                  });
        for (engine::Node* node :
             std::initializer_list<engine::Node*>{cost->key, cost->keyCost, cost->gold, cost->goldCost}) {
            setShown(node, false);
        }
    }
    setShown(mUi.imgFree, false);
    if (mUi.pnlOnce != nullptr) {
        bindWidgets(mUi.pnlOnce, {{"Pnl_Item1", &mUi.pnlItem1}, {"Lab_Item1", &mUi.labItem1}});
    }
    if (mUi.labItem1 != nullptr) mUi.labItem1->setString("");
    // cells may hold fewer than kTenCells entries if the layout lacks some, so updateTenChou
    // bounds its loop by the size of this list.
    if (mUi.pnlTenth != nullptr) {
        for (const takeitem::Cell& found : takeitem::findCells(mUi.pnlTenth, kTenCells))
            mUi.cells.push_back(UI_OneChou{found.cell, found.name});
    }
    return true;
}

// The store is set back before popScene, so the scene that returns already finds the box shop
// selected and the first-draw flag cleared.
void ShopChouLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    ShopModel* store = ShopModel::getInstance();
    store->setFirstChou(false);
    store->setShopType(SHOP_TYPE_BOX);
    engine::Director::getInstance()->popScene();
}

// A layer can enter more than once, for instance when a scene above it is popped. mFirstRun keeps
// the opening reveal from playing again on such a return.
void ShopChouLayer::onEnter() {
    engine::Layer::onEnter();
    if (!mFirstRun) return;
    mFirstRun = false;
    mBusy = true;
    // The kind given to create is compared with the draw event ids and then passed to show as if
    // it were a notice, so the opening draw takes the same path as later ones.
    if (mKind == static_cast<CHOU_TYPE>(SHOP_EVENT_CHOU_ONE) || mKind == static_cast<CHOU_TYPE>(SHOP_EVENT_CHOU_TEN)) {
        show(mKind);
        mReady = true;
    }
}

// Only the id is used, so unlike a notice with a payload this one may come without data. A refusal
// frees the buttons even before mReady is set.
void ShopChouLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case SHOP_EVENT_CHOU_ONE:
        case SHOP_EVENT_CHOU_TEN:
            if (mReady) show(notice->id);
            break;
        case SHOP_EVENT_CHOU_REFUSED: mBusy = false; break;
        default: break;
    }
}

// The prices are updated first, since the draw just made may have used up a key or the free turn.
void ShopChouLayer::show(int notice) {
    updatePublicInfo();
    if (notice == SHOP_EVENT_CHOU_ONE) {
        updateOneChou();
    } else {
        updateTenChou();
    }
}

void ShopChouLayer::updatePublicInfo() { drawcost::show(mUi.once, mUi.imgFree, mUi.tenth); }

// The click sounds even while the buttons rest, but only a release with mBusy false starts a draw.
void ShopChouLayer::onBtnClick(TouchType type, CHOU_TYPE size) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || mBusy) return;
    // Set before the call, so a refusal that arrives during it isn't overwritten. A false result
    // means no draw is on its way and no notice will free the buttons, so it is undone at once.
    mBusy = true;
    if (!drawcost::drawOrAskForGold(size)) mBusy = false;
}

// Each early return must clear mBusy, because no reveal will run to do it.
void ShopChouLayer::updateOneChou() {
    setShown(mUi.pnlOnce, true);
    setShown(mUi.pnlTenth, false);
    if (mUi.pnlItem1 == nullptr) {
        mBusy = false;
        return;
    }
    // Stops what is left of the previous reveal and removes its head before the new one goes into
    // the same panel.
    mUi.pnlItem1->stopAllActions();
    mUi.pnlItem1->removeAllChildren();
    setShown(mUi.labItem1, false);
    const std::vector<tagChouItemParam>& results = ShopModel::getInstance()->getChouResults();
    UIToolHeader* head = results.empty() ? nullptr : makeHead(results.front(), mUi.pnlItem1->getContentSize(), true);
    if (head == nullptr) {
        engine::log("draw screen: a single draw without an item");
        mBusy = false;
        return;
    }
    mUi.pnlItem1->addChild(head);
    dressName(mUi.labItem1, results.front().id);
    takeitem::reveal(
        mUi.pnlItem1, head, mUi.labItem1, 0.0f, [] { GuideManager::getInstance()->startGuide(kSingleDrawGuide); },
        [this] { mBusy = false; });
}

void ShopChouLayer::updateTenChou() {
    setShown(mUi.pnlOnce, false);
    setShown(mUi.pnlTenth, true);
    for (const UI_OneChou& cell : mUi.cells) {
        cell.cell->removeAllChildren();
        setShown(cell.name, false);
    }
    const std::vector<tagChouItemParam>& results = ShopModel::getInstance()->getChouResults();
    // Only a full ten-draw wakes the buttons early; a short one waits for its last item.
    const int shown = static_cast<int>(std::min(results.size(), mUi.cells.size()));
    // With 10 results in 10 cells, shown is 10 and waking is 5, the sixth item. With 7 results
    // shown is 7 and waking is 6, the last one. 12 results are cut to 10.
    const int waking = shown == kTenCells ? kWakingCell : shown - 1;
    if (shown < kTenCells) engine::log("draw screen: a ten-draw of %d items", static_cast<int>(results.size()));
    // Besides freeing the buttons, this return protects front() below from an empty cell list.
    if (shown == 0) {
        mBusy = false;
        return;
    }
    // The first cell's size serves for all heads, so the cells are taken to be equally large.
    const engine::Size size = mUi.cells.front().cell->getContentSize();
    for (int i = 0; i < shown; ++i) {
        UIToolHeader* head = makeHead(results[static_cast<size_t>(i)], size, false);
        // An item without a head leaves its cell empty. If it was the waking one, no reveal would
        // free the buttons, so that happens here.
        if (head == nullptr) {
            if (i == waking) mBusy = false;
            continue;
        }
        mUi.cells[static_cast<size_t>(i)].cell->addChild(head);
        dressName(mUi.cells[static_cast<size_t>(i)].name, results[static_cast<size_t>(i)].id);
        playingOneItemAnimation(head, i, i == waking);
    }
}

// Staggers the reveals: index 0 starts at once and index 3 after three times kCellStep. Only one
// item of a draw is passed freesButtons as true.
void ShopChouLayer::playingOneItemAnimation(UIToolHeader* head, int index, bool freesButtons) {
    const UI_OneChou& cell = mUi.cells[static_cast<size_t>(index)];
    takeitem::reveal(cell.cell, head, cell.name, takeitem::kCellStep * static_cast<float>(index), nullptr,
                     [this, freesButtons] {
                         if (freesButtons) mBusy = false;
                     });
}
