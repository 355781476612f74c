/*
 * Runs the card-draw screen: coin, gold and mystery cards to draw from, and a result view from
 * which a draw can be repeated. init() builds both from layouts and hides them; after onEnter()
 * the draw info is requested, and updateSelf() shows the draw panel when the info arrives, then
 * handles results and timer ticks. mViewState is 0 on the draw panel and decides what the back
 * button does. The layer keeps the free-draw flags and the last kind tried, while counts, times
 * and heroes come from TakeCardModel. Widgets are found by name and can be missing, so a null
 * pointer means that part is skipped.
 */
#include "TakeCardModule/Screens/LayerTakeCard.h"

#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "TakeCardModule/Screens/LayerTakeCardView.h"
#include "TakeCardModule/TakeCardController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kTipStroke(130, 43, 43);

void useUiFont(engine::ui::Text* text) { text->setFontName(SystemUtils::getFontFileName()); }

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A missing row yields 0, which is then used as the price.
int toolSystemValue(int id) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(id), "LayerTakeCard", DATA_TOOL_SYSTEM, id);
    return row ? row->getIntData("value") : 0;
}

// Looked up by name at each use, as mUi keeps no pointer to it; null when the layout or the image
// is missing.
engine::Node* laobang(engine::ui::Layout* root) {
    return root ? Helper::seekWidgetByName<engine::ui::ImageView>(root, "laobang") : nullptr;
}

// The sound of a touch's start; true when the touch has ended and should act.
bool tapEnded(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // Other events, such as a cancelled touch, return false and make no sound.
    return type == TouchType::ENDED;
}

}  // namespace

LayerTakeCard* LayerTakeCard::create(bool isPushed) { return engine::createInitialised(new LayerTakeCard(), isPushed); }

// The prices are read before init() runs, because buildResultView() prints them on the repeat
// buttons.
LayerTakeCard::LayerTakeCard()
    : mCoinOnceCost(toolSystemValue(10118)),
      mCoinTenCost(toolSystemValue(10119)),
      mGoldOnceCost(toolSystemValue(10116)),
      mGoldTenCost(toolSystemValue(10117)),
      mObservation(this) {}

LayerTakeCard::~LayerTakeCard() { engine::log("LayerTakeCard destroy"); }

bool LayerTakeCard::init(bool isPushed) {
    // Kept for onBack(), which pops a pushed scene but replaces any other with the main city.
    mIsPushed = isPushed;
    if (!engine::Layer::init()) return false;
    buildDrawView();
    buildResultView();
    // The draw panel stays hidden until onGetTakeCardInfo() has data to show on it.
    setShown(mUi.drawPanel, false);
    setShown(mUi.resultRoot, false);
    return true;
}

// Fills one card's widgets from the outside in: the card, its front and back, the countdown panel,
// then the prices. A missing widget skips only what hangs below it. Coin and gold share this code;
// the tag is the card's kind and picks the draw handler, and the caller supplies the names that
// differ.
void LayerTakeCard::bindFace(TakeCardFace& face, engine::ui::Widget* parent, const char* card, const char* preview,
                             const char* currency, const char* ticket, int tag) {
    // Turns a member function and a number into a touch callback. All captures are by value, so
    // the callback may outlive this call, but it holds a plain this and must not outlive the
    // layer.
    const auto touch = [this](int kind, auto handler) {
        return [this, kind, handler](engine::Ref* sender, TouchType type) { (this->*handler)(sender, type, kind); };
    };
    bindWidgets(parent, {
                            {card, &face.cardImage, nullptr, touch(tag, &LayerTakeCard::onTakeCardClicked)},
                            {preview, &face.previewButton, nullptr,
                             [this](engine::Ref* sender, TouchType type) { onBtnTakeCardView(sender, type); }},
                        });
    // The preview button hangs under the parent, not under the card, so it has been bound even
    // when the card is missing.
    if (face.cardImage == nullptr) return;
    // A price group is a panel with a currency icon, a ticket icon and a cost text. The same child
    // names are used in all three groups, so the search has to start at the group's own panel.
    const auto price = [](TakeCardPrice& group, engine::Node* under, const char* name, const char* currencyName,
                          const char* ticketName) {
        group.panel = Helper::seekWidgetByName<engine::ui::ImageView>(under, name);
        if (group.panel == nullptr) return;
        bindWidgets(group.panel, {{currencyName, &group.currencyIcon},
                                  {ticketName, &group.ticketIcon},
                                  {"Label_cost", &group.text, useUiFont}});
    };
    // The number passed with this handler is the size of the draw, 1 or 10, whereas the card's own
    // touch passes its kind.
    const auto draw = tag == TAKE_CARD_COIN ? &LayerTakeCard::onBtnTakeCard1 : &LayerTakeCard::onBtnTakeCard2;
    bindWidgets(face.cardImage, {{"Panel_zhengmian", &face.front}, {"Panel_fanmian", &face.back}});
    if (face.front) {
        bindWidgets(face.front, {{"Panel_daojishi", &face.countdownPanel}});
        if (tag == TAKE_CARD_GOLD) bindWidgets(face.front, {{"Img_shouchou", &face.firstDrawMark}});
    }
    if (face.countdownPanel) {
        bindWidgets(face.countdownPanel, {{"Img_daojishi", &face.countdownImage},
                                          {"lab_daojishi", &face.countdownText, useUiFont},
                                          {"Img_cishu", &face.countImage}});
        price(face.cost, face.countdownPanel, "Img_cost_bg", currency, ticket);
    }
    // countImage is found by the block above, so this lookup has to come after it.
    if (face.countImage) bindWidgets(face.countImage, {{"Lab_cishu", &face.countText, useUiFont}});
    if (face.back) {
        bindWidgets(face.back, {{"btn_kaiyici", &face.onceButton, nullptr, touch(1, draw)},
                                {"btn_kaishici", &face.tenButton, nullptr, touch(10, draw)},
                                {"Img_cishu1", &face.backCountImage},
                                {"Img_buy1", &face.buyImage},
                                {"img_bichu", &face.sureImage}});
        price(face.once, face.back, "Img_cost_yici_bg", currency, ticket);
        price(face.ten, face.back, "Img_cost_shici_bg", currency, ticket);
    }
    // The card starts front up, with the countdown text hidden until a tick finds seconds left.
    setShown(face.front, true);
    setShown(face.countdownText, false);
    setShown(face.firstDrawMark, false);
    setShown(face.back, false);
}

void LayerTakeCard::buildDrawView() {
    mViewState = 0;
    // The named head bar comes even without the layout, so the frame does not add it.
    if (LayerCommHeadInfo* head = LayerCommHeadInfo::create([this](engine::Ref*, TouchType type) { onBack(type); },
                                                            static_cast<HEAD_INFO_TYPE>(kHeadInfoKind))) {
        addChild(head, kHeadZOrder, kHeadName);
    }
    mUi.rootWidget =
        ScreenFrame("LayerTakeCard", kMainLayout).background("Image/Bg/img_shop_bg.jpg").rootOrder(0).addTo(this);
    engine::ui::Layout* root = mUi.rootWidget;
    // Without the layout the screen can still be left, because the head bar with its back button
    // was added first.
    if (root == nullptr) return;
    bindWidgets(root, {{"Panel_chouka", &mUi.drawPanel}});
    if (mUi.drawPanel) {
        bindFace(mUi.coin, mUi.drawPanel, "img_disha", "Btn_PreviewCoin", "Img_yinbi", "Img_dishaling", TAKE_CARD_COIN);
        bindFace(mUi.gold, mUi.drawPanel, "img_tiangang", "Btn_PreviewGold", "Img_jinbi", "Img_tiangangling",
                 TAKE_CARD_GOLD);
    }
    bindChildWidgets(root, {{"Img_shenmi", &mUi.mysteryCard, nullptr,
                             [this](engine::Ref* sender, TouchType type) { onTakeCardClicked(sender, type, 3); }},
                            {"Btn_PreviewMystery", &mUi.mysteryPreviewButton, nullptr,
                             [this](engine::Ref* sender, TouchType type) { onBtnTakeCardView(sender, type); }}});
    if (mUi.mysteryCard) {
        // The tag 0 has no effect: startDraw() calls takeCardMystery() without it.
        bindWidgets(mUi.mysteryCard,
                    {{"Btn_BuyOne", &mUi.mysteryBuyButton, nullptr,
                      [this](engine::Ref* sender, TouchType type) { onBtnTakeCard3(sender, type, 0); }},
                     {"Label_cost", &mUi.mysteryCostText, useUiFont},
                     {"lab_daojishi", &mUi.mysteryCountdownText, useUiFont}});
        // Widget names count from 1, so index 0 is Pnl_Hero1.
        for (size_t i = 0; i < mUi.mysteryHeroPanels.size(); ++i)
            mUi.mysteryHeroPanels[i] =
                Helper::seekWidgetByName<engine::ui::Layout>(mUi.mysteryCard, "Pnl_Hero" + std::to_string(i + 1));
        // Hidden until slideIn() is told that the mystery draw is open.
        mUi.mysteryCard->setVisible(false);
    }
    setShown(laobang(root), false);
    // This price and the heroes below are what the model holds before the info is requested;
    // slideIn() writes both again when the mystery draw is open.
    if (mUi.mysteryCostText)
        mUi.mysteryCostText->setString(
            std::to_string(TakeCardModel::getInstance()->getTakeCardInfo()->mystery.onecost));
    fillMysteryHeroes();
}

// Binds the repeat prices of one currency and needs resultPanel to be set already. Both icon names
// grow from one stem: img_yinbi gives img_yinbi1 for a single draw and img_yinbi2 for ten.
void LayerTakeCard::bindAgainPrice(TakeCardAgainPrice& group, const char* name, const char* icon, const char* onceText,
                                   const char* tenText, int onceCost, int tenCost) {
    group.panel = Helper::seekWidgetByName<engine::ui::Layout>(mUi.resultPanel, name);
    if (group.panel == nullptr) return;
    const std::string base(icon);
    // The joined names are temporaries that live until this statement ends, so bindWidgets() must
    // be done with the pointers when it returns.
    bindWidgets(group.panel, {{"cardCount1", &group.onceCount, useUiFont},
                              {"cardCount10", &group.tenCount, useUiFont},
                              {(base + "1").c_str(), &group.onceIcon},
                              {(base + "2").c_str(), &group.tenIcon}});
    const auto price = [](engine::ui::Text* text, int cost) {
        useUiFont(text);
        setTextOutlined(text, std::to_string(cost), kBlack, 2);
    };
    // The setup lambdas here hold references to locals, so they have to run before this function
    // returns.
    if (group.onceIcon)
        bindWidgets(group.onceIcon, {{onceText, &group.oncePriceText, [&](auto* t) { price(t, onceCost); }}});
    if (group.tenIcon)
        bindWidgets(group.tenIcon, {{tenText, &group.tenPriceText, [&](auto* t) { price(t, tenCost); }}});
}

// Builds two alternatives under one root: resultPanel for coin and gold draws, and mysticPanel for
// the mystery draw. The card slots go to the reveal at the end, once both panels have been
// searched.
void LayerTakeCard::buildResultView() {
    mUi.resultRoot = ScreenFrame("LayerTakeCard", kResultLayout)
                         .background("Image/Bg/img_shangcheng.jpg")
                         .rootOrder(kResultZOrder)
                         .addTo(this);
    engine::ui::Layout* root = mUi.resultRoot;
    if (root == nullptr) return;
    bindWidgets(root, {{"Pnl_chouka", &mUi.resultPanel}, {"Pnl_Mystic", &mUi.mysticPanel}});
    if (engine::ui::Layout* panel = mUi.resultPanel) {
        // Only the size of the draw is fixed in the callback; onBtnAgain() looks up the kind when
        // the button is touched.
        const auto again = [this](int tag) {
            return [this, tag](engine::Ref* sender, TouchType type) { onBtnAgain(sender, type, tag); };
        };
        bindWidgets(panel, {{"btn_kaiyici", &mUi.againOnceButton, nullptr, again(1)},
                            {"btn_kaishici", &mUi.againTenButton, nullptr, again(10)},
                            {"imgNowFree", &mUi.nowFreeImage},
                            {"imgCard", &mUi.singleCard,
                             [](auto* card) {
                                 card->setTouchEnabled(false);
                                 card->setVisible(false);
                             }},
                            {"buyView", &mUi.buyView},
                            {"BuyBichu", &mUi.sureView}});
        bindAgainPrice(mUi.resultCoin, "coin", "img_yinbi", "yinbiyici", "yinbishici", mCoinOnceCost, mCoinTenCost);
        bindAgainPrice(mUi.resultGold, "gold", "img_jinbi", "jinbiyici", "jinbishici", mGoldOnceCost, mGoldTenCost);
        for (size_t i = 0; i < mUi.cardSlots.size(); ++i)
            mUi.cardSlots[i] = Helper::seekWidgetByName<engine::ui::ImageView>(panel, "img_" + std::to_string(i + 1));
        if (mUi.buyView)
            bindWidgets(mUi.buyView, {{"Img_ci1", &mUi.buyViewCountImage},
                                      {"Img_tips1", &mUi.buyViewTip1},
                                      {"Img_tips2", &mUi.buyViewTip2},
                                      {"Image_xiao", &mUi.buyViewSmall},
                                      {"Image_zhong", &mUi.buyViewMiddle}});
        if (mUi.sureView) {
            // A local is enough here: the label is styled once during binding and not needed
            // afterwards.
            engine::ui::Text* tips = nullptr;
            bindWidgets(mUi.sureView, {{"Img_tips1", &mUi.sureViewTip1},
                                       {"Img_tips2", &mUi.sureViewTip2},
                                       {"Lab_tips", &tips, [](auto* t) {
                                            useUiFont(t);
                                            setTextAddStroke(t, kTipStroke, 2);
                                        }}});
        }
    }
    if (engine::ui::Layout* mystic = mUi.mysticPanel) {
        bindWidgets(mystic, {{"Btn_Buy", &mUi.mysticBuyButton, nullptr,
                              [this](engine::Ref* sender, TouchType type) { onBtnAgainMystery(sender, type); }},
                             {"Lab_Cost", &mUi.mysticCostText, [](auto* t) {
                                  useUiFont(t);
                                  setTextOutlined(
                                      t,
                                      std::to_string(TakeCardModel::getInstance()->getTakeCardInfo()->mystery.onecost),
                                      kBlack, 2);
                              }}});
        for (size_t i = 0; i < mUi.mysticItemPanels.size(); ++i)
            mUi.mysticItemPanels[i] =
                Helper::seekWidgetByName<engine::ui::Layout>(mystic, "Pnl_Item" + std::to_string(i + 1));
    }
    CardReveal::dressSlot(mUi.singleCard);
    for (engine::ui::ImageView* slot : mUi.cardSlots) CardReveal::dressSlot(slot);
    // The reveal gets only the slots that were found, in order and without gaps. If img_2 were
    // missing, img_3 would sit at index 1.
    std::vector<engine::ui::ImageView*> slots;
    for (engine::ui::ImageView* slot : mUi.cardSlots)
        if (slot) slots.push_back(slot);
    mReveal.setUp(this, root, mUi.singleCard, slots, [] { GuideManager::getInstance()->startGuide(kResultGuide); });
}

// Can be called repeatedly: a panel is emptied before it is filled, so icons do not pile up.
// Panels beyond the number of heroes stay empty; with two heroes, only Pnl_Hero1 and Pnl_Hero2 get
// an icon.
void LayerTakeCard::fillMysteryHeroes() {
    const std::vector<tagHeroInfo> heroes = TakeCardModel::getInstance()->getMysteryHeroInfo();
    for (size_t i = 0; i < mUi.mysteryHeroPanels.size(); ++i) {
        engine::ui::Layout* panel = mUi.mysteryHeroPanels[i];
        if (panel == nullptr) continue;
        panel->removeAllChildren();
        if (i >= heroes.size()) continue;
        UIToolHeader* icon = UIToolHeader::create(heroes[i].id);
        if (icon == nullptr) continue;
        // The first hero stands out at 0.75 scale against 0.65 for the others.
        icon->setScale(i == 0 ? 0.75f : 0.65f);
        icon->setVisible(true);
        const engine::Size size = panel->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        icon->setNumEx(-1, kWhite);
        icon->setTipsEnabled(false);
        icon->setStarsNum(heroes[i].stars, EnumStarContain::INSIDE_BOTTOM);
        icon->setToolId(heroes[i].id);
        icon->showLightEff();
        panel->addChild(icon);
    }
}

void LayerTakeCard::onEnter() {
    engine::Layer::onEnter();
    // Interval, repeat and delay are all 0, which gives one call on the next scheduler update
    // instead of a request from inside onEnter(). Entering the scene again makes a new request.
    schedule(
        [this](float) {
            unschedule(kNextFrameKey);
            TakeCardController::onGetCardInfo();
        },
        0.0f, 0, 0.0f, kNextFrameKey);
}

void LayerTakeCard::onExit() {
    engine::log("LayerTakeCard onExit");
    engine::ui::LayoutReader::destroyInstance();
    // The loader is used only if there is one, as leaving the screen is no reason to create it.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UImall");
    engine::Layer::onExit();
}

// The pointer is untyped, so the sender must pass an ObserverParam or null. Null and unknown ids
// are ignored.
void LayerTakeCard::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    switch (change->id) {
        case TAKE_CARD_INFO: onGetTakeCardInfo(*TakeCardModel::getInstance()->getTakeCardInfo()); break;
        case TAKE_CARD_RESULT: onTakeCardResult(); break;
        case TAKE_CARD_TICK:
            setCoinCountDownTime();
            setGoldCountDownTime();
            setMysteryDownTiem();
            break;
        default: break;
    }
}

// Turns 3725 seconds into 01:02:05. Hours are not wrapped into days, so 90000 gives 25:00:00. The
// countdown methods call it only with more than 0 seconds.
std::string LayerTakeCard::countdownText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, (seconds % 3600) % 60);
    return text;
}

// With the time up, a coin draw is free only if free draws remain, and the card info is redrawn on
// each tick for as long as the time stays at 0. While seconds are left only the text changes, and
// mCoinFreeNow is left as it is.
void LayerTakeCard::setCoinCountDownTime() {
    TakeCardModel* model = TakeCardModel::getInstance();
    const int seconds = model->getcoinCardSeconds();
    if (seconds <= 0) {
        mCoinFreeNow = model->getTakeCardInfo()->coin.freecount > 0;
        setTakeCardInfo();
        setShown(mUi.coin.countdownText, false);
        return;
    }
    if (mUi.coin.countdownText == nullptr) return;
    mUi.coin.countdownText->setString(countdownText(seconds));
    mUi.coin.countdownText->setVisible(true);
}

void LayerTakeCard::setGoldCountDownTime() {
    const int seconds = TakeCardModel::getInstance()->getgoldCardSeconds();
    if (seconds <= 0) {
        // Gold has no count of free draws to test, as coin has: the end of the countdown alone
        // makes it free.
        mGoldFreeNow = true;
        setTakeCardInfo();
        setShown(mUi.gold.countdownText, false);
        return;
    }
    if (mUi.gold.countdownText == nullptr) return;
    mUi.gold.countdownText->setString(countdownText(seconds));
    mUi.gold.countdownText->setVisible(true);
}

// Differs from the other two at the end of the countdown: the text stays on view as 00:00:00, and
// the cards are not redrawn.
void LayerTakeCard::setMysteryDownTiem() {
    const int seconds = TakeCardModel::getInstance()->getmysteryCardSeconds();
    if (seconds <= 0) {
        mMysteryTimeUp = true;
        if (mUi.mysteryCountdownText) mUi.mysteryCountdownText->setString("00:00:00");
        return;
    }
    if (mUi.mysteryCountdownText == nullptr) return;
    mUi.mysteryCountdownText->setString(countdownText(seconds));
    mUi.mysteryCountdownText->setVisible(true);
}

void LayerTakeCard::onGetTakeCardInfo(const tag_TAKE_CARD_INFO& info) {
    setShown(mUi.drawPanel, true);
    setShown(laobang(mUi.rootWidget), true);
    slideIn(info.mystery.flag == 1);
    TakeCardModel* model = TakeCardModel::getInstance();
    // The flags are set from the fresh info before setTakeCardInfo() runs, so a draw that is free
    // already does not have to wait for the first tick.
    mCoinFreeNow = model->getcoinCardSeconds() == 0 && info.coin.freecount > 0;
    mGoldFreeNow = model->getgoldCardSeconds() == 0;
    setTakeCardInfo();
    // Both branches make the same two calls in opposite order, so the kind last tried is written
    // last. With any other kind the reward texts are not touched here.
    if (mDrawKind == TAKE_CARD_COIN) {
        setRewardText(info.gold.times, TAKE_CARD_GOLD);
        setRewardText(info.coin.times, TAKE_CARD_COIN);
    } else if (mDrawKind == TAKE_CARD_GOLD) {
        setRewardText(info.coin.times, TAKE_CARD_COIN);
        setRewardText(info.gold.times, TAKE_CARD_GOLD);
    }
}

// Slides the draw panel in from an x equal to the width of Pnl_cankao, or from 0 if that widget is
// missing. The mystery flag picks between two arrangements: three cards with the panel shifted, or
// two cards with the panel at its own position.
void LayerTakeCard::slideIn(bool mysteryOpen) {
    engine::ui::Layout* panel = mUi.drawPanel;
    if (panel == nullptr) return;
    engine::Node* reference = Helper::seekWidgetByName<engine::ui::Layout>(mUi.rootWidget, "Pnl_cankao");
    const float startX = reference ? reference->getContentSize().width : 0.0f;
    engine::Node* figure = laobang(mUi.rootWidget);
    const float coinX = mUi.coin.cardImage ? mUi.coin.cardImage->getPositionX() : 0.0f;
    const float goldX = mUi.gold.cardImage ? mUi.gold.cardImage->getPositionX() : 0.0f;
    const engine::Vec2 home = panel->getPosition();
    panel->stopAllActions();
    if (mysteryOpen) {
        fillMysteryHeroes();
        if (mUi.mysteryCostText)
            mUi.mysteryCostText->setString(
                std::to_string(TakeCardModel::getInstance()->getTakeCardInfo()->mystery.onecost));
        // Puts the third card as far beyond gold as gold is from coin: with coin at 200 and gold
        // at 500 it goes to 800.
        const float mysteryX = 2 * goldX - coinX;
        if (mUi.mysteryCard) {
            mUi.mysteryCard->setPositionX(mysteryX);
            mUi.mysteryCard->setVisible(true);
        }
        if (mUi.mysteryPreviewButton) mUi.mysteryPreviewButton->setPositionX(mysteryX);
        panel->setPosition(engine::Vec2(startX, home.y));
        // The panel stops at x -50 in this arrangement, not at home.x as in the one below, and no
        // guide step follows.
        panel->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(-50, home.y))));
        if (figure) {
            const engine::Vec2 at = figure->getPosition();
            figure->runAction(engine::EaseSineOut::create(
                engine::MoveTo::create(kSlideSeconds, engine::Vec2(at.x - goldX - coinX, at.y))));
        }
        return;
    }
    // buildDrawView() hid the mystery card but not this button, which is a separate widget.
    setShown(mUi.mysteryPreviewButton, false);
    if (figure) {
        figure->setOpacity(0);
        figure->runAction(engine::FadeIn::create(kSlideSeconds));
    }
    panel->setPosition(engine::Vec2(startX, home.y));
    // The guide is a second step of the sequence, so it starts only when the panel has come to
    // rest.
    panel->runAction(engine::Sequence::create({
        engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, home)),
        engine::CallFunc::create([] { GuideManager::getInstance()->startGuide(kDrawGuide); }),
    }));
}

void LayerTakeCard::onTakeCardClicked(engine::Ref*, TouchType type, int tag) {
    if (tapEnded(type)) animationCardRotation(tag);
}

// The preview buttons share this handler and are told apart by pointer; a sender that is none of
// them is ignored.
void LayerTakeCard::onBtnTakeCardView(engine::Ref* sender, TouchType type) {
    if (!tapEnded(type)) return;
    CardViewType kind = CARD_VIEW_MYSTERY;
    if (sender == mUi.coin.previewButton) {
        kind = CARD_VIEW_COIN;
    } else if (sender == mUi.gold.previewButton) {
        kind = CARD_VIEW_GOLD;
    } else if (sender != mUi.mysteryPreviewButton) {
        return;
    }
    // Added to the running scene, not to this layer, so hiding this layer's panels does not hide
    // the view.
    if (LayerTakeCardView* view = LayerTakeCardView::create(kind))
        engine::Director::getInstance()->getRunningScene()->addChild(view);
}

// The common gate for the draw buttons: it does nothing during an animation, and shows a message
// instead of drawing when the backpack is not usable. The tag is the size of a coin or gold draw.
void LayerTakeCard::startDraw(int kind, int tag) {
    if (isAnimating()) return;
    // Set ahead of the backpack test, so it names the last kind tried even when the draw is turned
    // away.
    mDrawKind = kind;
    if (!ToolModel::getInstance()->backpackIsUsable()) {
        CustomPop::showUtf8(
            DataManager::getInstance()->searchCommonTexdtById(kind == TAKE_CARD_MYSTERY ? 20336 : 20124), nullptr,
            CustomPopType::Ok);
        return;
    }
    if (kind == TAKE_CARD_COIN) {
        takeCardCoin(tag);
    } else if (kind == TAKE_CARD_GOLD) {
        takeCardGold(tag);
    } else {
        takeCardMystery();
    }
}

void LayerTakeCard::onBtnTakeCard1(engine::Ref*, TouchType type, int tag) {
    if (tapEnded(type)) startDraw(TAKE_CARD_COIN, tag);
}

void LayerTakeCard::onBtnTakeCard2(engine::Ref*, TouchType type, int tag) {
    if (tapEnded(type)) startDraw(TAKE_CARD_GOLD, tag);
}

void LayerTakeCard::onBtnTakeCard3(engine::Ref*, TouchType type, int tag) {
    if (tapEnded(type)) startDraw(TAKE_CARD_MYSTERY, tag);
}

// Repeats the kind stored in the controller's parameters, with the tag as the size. It calls the
// draw methods directly, not through startDraw(), so mDrawKind is not set here. A mystery draw
// matches neither branch and has its own button.
void LayerTakeCard::onBtnAgain(engine::Ref*, TouchType type, int tag) {
    if (!tapEnded(type) || isAnimating()) return;
    const int kind = TakeCardController::getInstance()->getTakeCardParam()->buyType;
    if (kind == TAKE_CARD_COIN) {
        takeCardCoin(tag);
    } else if (kind == TAKE_CARD_GOLD) {
        takeCardGold(tag);
    }
}

void LayerTakeCard::onBtnAgainMystery(engine::Ref*, TouchType type) {
    if (tapEnded(type) && !isAnimating()) takeCardMystery();
}

// Resets the cards by visibility alone, with no turning animation. This puts the draw buttons,
// which sit on the back, out of view again.
void LayerTakeCard::showCardFronts() {
    for (TakeCardFace* face : {&mUi.coin, &mUi.gold}) {
        setShown(face->front, true);
        setShown(face->back, false);
    }
}

// Works on two levels: from the draw panel it leaves the screen, from the result it goes back to
// the draw panel. An animation holds up only the second case, as isAnimating() is tested after the
// first has returned.
void LayerTakeCard::onBack(TouchType type) {
    if (!tapEnded(type)) return;
    if (mViewState == 0) {
        // Popping needs a scene underneath, which is there only if this one was pushed.
        if (mIsPushed) {
            engine::Director::getInstance()->popScene();
        } else {
            routes::mainCity.replace();
        }
        return;
    }
    if (isAnimating()) return;
    setShown(mUi.resultRoot, false);
    setShown(mUi.drawPanel, true);
    showCardFronts();
    // From here the next touch on back leaves the screen.
    mViewState = 0;
}
