/*
 * Shows the result of a box draw and lets the player draw again from the same screen. On first
 * entry it presents the result already in the model; later results come as take-card notices to
 * updateSelf, where the number of entries chooses between the single and the ten layout. One busy
 * flag spans a round: a press sets it, the request goes out through limitdraw, and the reveal
 * clears it, which keeps a second draw from starting in between. Leaving is put off to the next
 * update.
 */
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"

#include "GuideModule/GuideManager.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/Screens/LimitDraw.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/TakeItem/TakeItemCells.h"
#include "Widget/TakeItem/TakeItemReveal.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kSingleDrawGuide = 10060;

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

}  // namespace

LimitShopChouLayer* LimitShopChouLayer::create(ChouKaType kind) {
    return engine::createInitialised(new LimitShopChouLayer(), kind);
}

LimitShopChouLayer::LimitShopChouLayer() : mObservation(this) {}

LimitShopChouLayer::~LimitShopChouLayer() = default;

bool LimitShopChouLayer::init(ChouKaType kind) {
    if (!engine::Layer::init()) return false;
    mKind = kind;
    mResultShown = false;
    takeitem::loadArmatures();
    return initUi();
}

bool LimitShopChouLayer::initUi() {
    mUi.root = ScreenFrame("limited box draw", kLayoutFile)
                   .headBar(kHeadInfoKind, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .addTo(this);
    if (mUi.root == nullptr) return false;
    if (auto* back = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Panel_root")) {
        back->setBackGroundImage("Image/Bg/img_bg_quanping.jpg");
    }
    setShown(engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Pnl_Card"), false);
    bindWidgets(mUi.root, {
                              {"Pnl_Box", &mUi.pnlBox, [](auto* panel) { panel->setVisible(true); }},
                              {"Btn_Once", &mUi.btnOnce, nullptr,
                               [this](engine::Ref*, TouchType type) { onBtnClick(type, CHOU_KA_ONE); }},
                              {"Img_Free", &mUi.imgFree},
                              {"Btn_Tenth", &mUi.btnTenth, nullptr,
                               [this](engine::Ref*, TouchType type) { onBtnClick(type, CHOU_KA_TEN); }},
                              {"Pnl_Tenth", &mUi.pnlTenth, [](auto* panel) { panel->setTouchEnabled(false); }},
                              {"Pnl_Once", &mUi.pnlOnce, [](auto* panel) { panel->setTouchEnabled(false); }},
                          });
    // Img_Gold and Lab_GoldCost are names used under both the box panel and the ten button, so
    // each pair is looked up from its own parent.
    if (mUi.pnlBox != nullptr) {
        bindWidgets(mUi.pnlBox, {{"Img_Gold", &mUi.imgGoldOnce}, {"Lab_GoldCost", &mUi.labGoldCostOnce}});
    }
    if (mUi.btnTenth != nullptr) {
        bindWidgets(mUi.btnTenth, {{"Img_Gold", &mUi.imgGoldTen}, {"Lab_GoldCost", &mUi.labGoldCostTen}});
    }
    if (mUi.pnlOnce != nullptr) {
        bindWidgets(mUi.pnlOnce, {{"Pnl_Item1", &mUi.pnlItem1}, {"Lab_Item1", &mUi.labItem1}});
    }
    // Hidden until updatePublicInfo, on first entry, decides between the free mark and the price.
    for (engine::Node* node : std::initializer_list<engine::Node*>{mUi.imgFree, mUi.imgGoldOnce, mUi.imgGoldTen,
                                                                   mUi.labGoldCostOnce, mUi.labGoldCostTen}) {
        setShown(node, false);
    }
    if (mUi.labItem1 != nullptr) mUi.labItem1->setString("");
    if (mUi.pnlTenth != nullptr) {
        for (const takeitem::Cell& found : takeitem::findCells(mUi.pnlTenth, kTenSlots))
            mUi.tenSlots.push_back(Limit_OneChou{found.cell, found.name});
    }
    return true;
}

void LimitShopChouLayer::onEnter() {
    engine::Layer::onEnter();
    // Entering again, after the layer was taken off and put back, must not replay the reveal.
    if (!mFirstRun) return;
    mFirstRun = false;
    // Set before the result is laid out, because the update methods clear it at once when there is
    // nothing to reveal.
    mBusy = true;
    updatePublicInfo();
    if (mKind == CHOU_KA_ONE) updateOneChou();
    if (mKind == CHOU_KA_TEN) updateTenChou();
    // Lets updateSelf act on notices only from now on, as the result that opened the layer has
    // just been presented here.
    mResultShown = true;
}

void LimitShopChouLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr || notice->id != LIMIT_HERO_EVENT_TAKE_CARD || !mResultShown) return;
    // The count decides rather than mKind, since either button can be pressed whatever draw opened
    // the layer.
    const size_t size = LimitTimeHeroModel::getInstance()->getBuyItemParam().size();
    if (size != 1 && size != kTenSlots) return;
    updatePublicInfo();
    if (size == 1) {
        updateOneChou();
    } else {
        updateTenChou();
    }
}

// The free mark and the single price exclude each other; the ten-draw keeps its price visible, as
// the free offer does not cover it.
void LimitShopChouLayer::updatePublicInfo() {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    const bool free = model->isCanBuyFree();
    setShown(mUi.imgFree, free);
    setShown(mUi.imgGoldOnce, !free);
    setShown(mUi.labGoldCostOnce, !free);
    if (!free) limitdraw::showPrice(mUi.labGoldCostOnce, model->getCost(CHOU_KA_ONE));
    setShown(mUi.imgGoldTen, true);
    setShown(mUi.labGoldCostTen, true);
    limitdraw::showPrice(mUi.labGoldCostTen, model->getCost(CHOU_KA_TEN));
}

void LimitShopChouLayer::onBtnClick(TouchType type, ChouKaType kind) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || mBusy) return;
    // Later presses are dropped until the reveal clears the flag. Without enough gold nothing is
    // sent and no reveal would follow, so the flag is taken back below.
    mBusy = true;
    const ActData* act = limitdraw::drawingEvent();
    if (act == nullptr) return;  // the event has stopped drawing: the buttons rest for good
    if (!limitdraw::sendOrAskForGold(*act, kind, nullptr)) mBusy = false;
}

// Releases the buttons on each path: at once when the panel, result or icon is missing, otherwise
// from the last callback handed to reveal. A new early return must clear mBusy too, or the buttons
// stay dead.
void LimitShopChouLayer::updateOneChou() {
    setShown(mUi.pnlOnce, true);
    setShown(mUi.pnlTenth, false);
    if (mUi.pnlItem1 == nullptr) {
        mBusy = false;
        return;
    }
    mUi.pnlItem1->removeAllChildren();
    setShown(mUi.labItem1, false);
    const std::vector<GetItemParam>& results = LimitTimeHeroModel::getInstance()->getBuyItemParam();
    UIToolHeader* icon = results.empty() ? nullptr
                                         : takeitem::makeHead(results.front().id, results.front().amount,
                                                              mUi.pnlItem1->getContentSize(), true);
    if (icon == nullptr) {
        mBusy = false;
        return;
    }
    mUi.pnlItem1->addChild(icon);
    takeitem::dressName(mUi.labItem1, results.front().name);
    takeitem::reveal(
        mUi.pnlItem1, icon, mUi.labItem1, 0.0f, [] { GuideManager::getInstance()->startGuide(kSingleDrawGuide); },
        [this] { mBusy = false; });
}

// Fills as many slots as there are both results and cells, and frees the buttons from one chosen
// slot. With 5 results and ten slots, shown is 5 and waking is the smaller of 4 and kWakingSlot,
// so the chosen slot is one that gets filled.
void LimitShopChouLayer::updateTenChou() {
    setShown(mUi.pnlOnce, false);
    setShown(mUi.pnlTenth, true);
    for (const Limit_OneChou& slot : mUi.tenSlots) {
        slot.panel->removeAllChildren();
        setShown(slot.label, false);
    }
    const std::vector<GetItemParam>& results = LimitTimeHeroModel::getInstance()->getBuyItemParam();
    const int shown = static_cast<int>(std::min(results.size(), mUi.tenSlots.size()));
    // A short ten-draw has no eighth slot: its last slot wakes the buttons.
    const int waking = std::min(shown - 1, kWakingSlot);
    if (shown < kTenSlots) engine::log("limited box draw: a ten-draw of %d items", static_cast<int>(results.size()));
    if (shown == 0) {
        mBusy = false;
        return;
    }
    // A positive `shown` means there is a first slot; its size serves for all the icons.
    const engine::Size size = mUi.tenSlots.front().panel->getContentSize();
    for (int i = 0; i < shown; ++i) {
        const GetItemParam& entry = results[static_cast<size_t>(i)];
        UIToolHeader* icon = takeitem::makeHead(entry.id, entry.amount, size, false);
        if (icon == nullptr) {
            // Without an icon this slot gets no reveal and its callback would not come, so the
            // waking slot has to free the buttons here.
            if (i == waking) mBusy = false;
            continue;
        }
        mUi.tenSlots[static_cast<size_t>(i)].panel->addChild(icon);
        takeitem::dressName(mUi.tenSlots[static_cast<size_t>(i)].label, entry.name);
        playingOneItemAnimation(icon, i, i == waking);
    }
}

// The delay grows with the index: slot 0 has none and slot 3 waits three steps of kCellStep. Slots
// that do not wake the buttons pass an empty function.
void LimitShopChouLayer::playingOneItemAnimation(UIToolHeader* icon, int index, bool wakes) {
    const Limit_OneChou& slot = mUi.tenSlots[static_cast<size_t>(index)];
    std::function<void()> onOpened;
    if (wakes) onOpened = [this] { mBusy = false; };
    takeitem::reveal(slot.panel, icon, slot.label, takeitem::kCellStep * static_cast<float>(index), onOpened, nullptr);
}

void LimitShopChouLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // Only schedules the exit, so the layer is not removed from inside its own button's callback.
    if (type == TouchType::ENDED) scheduleUpdate();
}

// Runs once, as it unschedules itself first. Main info is requested so that score, ranking and
// boxes catch up with the draws made here. removeFromParent comes last because it may destroy the
// layer; touch no member after it.
void LimitShopChouLayer::update(float) {
    unscheduleUpdate();
    LimitTimeHeroModel::getInstance()->setIsAddBuyLayer(false);
    LimitTimeHeroController::sendGetMainInfoMsg();
    removeFromParent();
}
