/*
 * Plays a draw's result from the model and offers the next draw in place. initUI binds the widgets
 * and prepares mReveal; the first onEnter shows the prices, starts the reveal and sets mIsReady,
 * after which take-card notices refresh both. A draw button does no more than send the request,
 * and the new cards come back through updateSelf. Closing is put off to update, which tells the
 * model and leaves the parent.
 */
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"

#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/Screens/LimitDraw.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

}  // namespace

LimitTakeCardLayer* LimitTakeCardLayer::create(ChouKaType kind) {
    return engine::createInitialised(new LimitTakeCardLayer(), kind);
}

LimitTakeCardLayer::LimitTakeCardLayer() : mObservation(this) {}

LimitTakeCardLayer::~LimitTakeCardLayer() = default;

bool LimitTakeCardLayer::init(ChouKaType kind) {
    if (!engine::Layer::init()) return false;
    mChouKaType = kind;
    return initUI();
}

bool LimitTakeCardLayer::initUI() {
    mUi.root = ScreenFrame("limited draw result", kLayoutFile)
                   .headBar(kHeadInfoKind, [this](engine::Ref*, TouchType type) { onBack(type); })
                   .addTo(this);
    if (mUi.root == nullptr) return false;
    if (auto* back = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Panel_root")) {
        back->setBackGroundImage("Image/Bg/img_shangcheng.jpg");
    }
    // LimitShopChouLayer loads the same layout file, so the box panel is hidden here and the card
    // panel shown below.
    setShown(engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Pnl_Box"), false);
    bindWidgets(mUi.root, {
                              {"Pnl_Card", &mUi.pnlCard, [](auto* panel) { panel->setVisible(true); }},
                              {"btn_kaiyici", &mUi.btnOne, nullptr,
                               [this](engine::Ref*, TouchType type) { onBtnClick(type, CHOU_KA_ONE); }},
                              {"btn_kaishici", &mUi.btnTen, nullptr,
                               [this](engine::Ref*, TouchType type) { onBtnClick(type, CHOU_KA_TEN); }},
                              {"imgNowFree", &mUi.imgNowFree},
                              {"img_jinbi1", &mUi.imgGoldOne},
                              {"jinbiyici", &mUi.labCostOne},
                              {"img_jinbi2", &mUi.imgGoldTen},
                              {"jinbishici", &mUi.labCostTen},
                              {"Img_Tips", &mUi.imgTips},
                          });
    // Hidden until updatePublicInfo knows whether the single draw is free; otherwise both the free
    // mark and a price could show at once.
    for (engine::Node* node : std::initializer_list<engine::Node*>{mUi.imgNowFree, mUi.imgGoldOne, mUi.imgGoldTen,
                                                                   mUi.labCostOne, mUi.labCostTen}) {
        setShown(node, false);
    }
    std::vector<engine::ui::ImageView*> slots;
    if (mUi.pnlCard != nullptr) {
        mUi.imgCard = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.pnlCard, "imgCard");
        setShown(mUi.imgCard, false);
        CardReveal::dressSlot(mUi.imgCard);
        // Index i holds the widget "img_" followed by i + 1, so index 0 is img_1. A missing one
        // stays null in mUi.slots but is left out of the list handed to the reveal.
        for (size_t i = 0; i < mUi.slots.size(); ++i) {
            mUi.slots[i] = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mUi.pnlCard,
                                                                                       "img_" + std::to_string(i + 1));
            CardReveal::dressSlot(mUi.slots[i]);
            if (mUi.slots[i] != nullptr) slots.push_back(mUi.slots[i]);
        }
    }
    // No tutorial step follows the last card here.
    mReveal.setUp(this, mUi.pnlCard, mUi.imgCard, slots, nullptr);
    return true;
}

void LimitTakeCardLayer::onEnter() {
    engine::Layer::onEnter();
    // A layer can enter again after being taken off the stage; the flag keeps an old result from
    // being revealed a second time.
    if (!mFirstEnter) return;
    mFirstEnter = false;
    // Any other kind leaves mIsReady false, so updateSelf ignores later notices as well.
    if (mChouKaType != CHOU_KA_ONE && mChouKaType != CHOU_KA_TEN) return;
    updatePublicInfo();
    updateUI();
    mIsReady = true;
}

void LimitTakeCardLayer::updatePublicInfo() {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    // The free draw concerns the single draw alone; the ten-draw shows its price in both cases.
    const bool free = model->isCanBuyFree();
    setShown(mUi.imgNowFree, free);
    setShown(mUi.imgGoldOne, !free);
    setShown(mUi.labCostOne, !free);
    if (!free) limitdraw::showPrice(mUi.labCostOne, model->getCost(CHOU_KA_ONE));
    setShown(mUi.imgGoldTen, true);
    setShown(mUi.labCostTen, true);
    limitdraw::showPrice(mUi.labCostTen, model->getCost(CHOU_KA_TEN));
}

void LimitTakeCardLayer::updateUI() {
    // Cards of the last result are hidden first, or a single draw after a ten-draw would start
    // with the old ten still on screen.
    setShown(mUi.imgCard, false);
    for (engine::ui::ImageView* slot : mUi.slots) setShown(slot, false);
    std::vector<RevealCard> cards;
    for (const GetItemParam& item : LimitTimeHeroModel::getInstance()->getBuyItemParam()) {
        cards.push_back({item.id, item.amount, item.count2});
    }
    mReveal.startTakeCardResultAnimation(cards);
}

void LimitTakeCardLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    // mIsReady holds back notices that come before the first onEnter has shown its own result.
    if (notice == nullptr || notice->id != LIMIT_HERO_EVENT_TAKE_CARD || !mIsReady) return;
    const size_t size = LimitTimeHeroModel::getInstance()->getBuyItemParam().size();
    // A result of any other size, such as three entries, leaves the prices and cards as they are.
    if (size != 1 && size != 10) return;
    updatePublicInfo();
    updateUI();
}

void LimitTakeCardLayer::onBtnClick(TouchType type, ChouKaType kind) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // The click sounds on touch down even during a reveal, but a draw needs the release and a
    // finished reveal, so new cards do not cut into running ones.
    if (type != TouchType::ENDED || mReveal.isAnimating()) return;
    const ActData* act = limitdraw::drawingEvent();
    if (act == nullptr) return;
    // Read before the request goes out, so that the answer describes the draw being sent. The kind
    // is stored just for a paid draw that was sent: a free single draw after a ten-draw leaves
    // CHOU_KA_TEN in place.
    const bool free = kind == CHOU_KA_ONE && LimitTimeHeroModel::getInstance()->isCanBuyFree();
    if (limitdraw::sendOrAskForGold(*act, kind, nullptr) && !free) mChouKaType = kind;
}

void LimitTakeCardLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // The layer stays alive until this touch callback has returned; update does the removal.
    if (type == TouchType::ENDED) scheduleUpdate();
}

// Unscheduling first makes this run once per close. Clearing the flag lets LimitTimeHeroLayer open
// a result layer again, and removal comes last because it may drop the last reference to this
// object.
void LimitTakeCardLayer::update(float) {
    unscheduleUpdate();
    LimitTimeHeroModel::getInstance()->setIsAddBuyLayer(false);
    LimitTimeHeroController::sendGetMainInfoMsg();
    removeFromParent();
}
