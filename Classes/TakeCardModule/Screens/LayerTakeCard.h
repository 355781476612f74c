/*
 * Declares the screen that sells card draws from a coin, a gold and a mystery pool and then shows
 * what a draw brought. One tagUI_TakeCard holds the widgets of both views, so the code that prices
 * a draw and the code that shows a result write to the same coin and gold faces. A takeCard method
 * decides whether the draw can be paid, keeps the answer in mPayKind and sends the request. When
 * the answer arrives, onTakeCardResult reads mDrawKind and mPayKind to choose the reveal, the
 * prices and the purchase report. The free flags and the costs therefore have to be current before
 * prices are shown or a draw is checked.
 */
#pragma once

#include "TakeCardModule/TakeCardInfo.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Widget/HeroShow/CardReveal.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>
#include <vector>

class TakeCardModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

class UIToolHeader;

// The pools told apart on the screen; the values are the requests' "buyType".
enum TakeCardType : int {
    // The enum is unscoped and based on int, so its values can be stored in mDrawKind and compared
    // with the int kind arguments without a cast.
    TAKE_CARD_COIN = 1,
    TAKE_CARD_GOLD = 2,
    TAKE_CARD_MYSTERY = 3,
};

// A price line of a draw card: the currency icon, the ticket icon and the price text.
struct TakeCardPrice {
    engine::ui::ImageView* panel = nullptr;
    // showCurrency makes one of these two icons visible and hides the other; a free draw counts as
    // currency, with the free text in place of a price.
    engine::ui::ImageView* currencyIcon = nullptr;
    engine::ui::ImageView* ticketIcon = nullptr;
    engine::ui::Text* text = nullptr;
};

// The coin or the gold draw card: a front with the countdown and the price, a back with the
// one and ten draw buttons.
struct TakeCardFace {
    // The node the flip turns; the kind passed to animationCardRotation picks it.
    engine::ui::ImageView* cardImage = nullptr;
    engine::ui::Button* previewButton = nullptr;
    // Whether this is visible decides which side the next flip shows.
    engine::ui::Layout* front = nullptr;
    engine::ui::Layout* countdownPanel = nullptr;
    engine::ui::ImageView* countdownImage = nullptr;
    engine::ui::Text* countdownText = nullptr;
    engine::ui::ImageView* countImage = nullptr;
    // On the coin face this carries the free draws as freecount over freeLimit; on the gold face
    // it is set to "(1/1)" while a draw is free.
    engine::ui::Text* countText = nullptr;
    // The price on the front, for a single draw; once and ten below are the lines on the back.
    TakeCardPrice cost;
    engine::ui::ImageView* firstDrawMark = nullptr;
    engine::ui::Layout* back = nullptr;
    engine::ui::Button* onceButton = nullptr;
    engine::ui::Button* tenButton = nullptr;
    // A numbered picture chosen from the pool's times value less one.
    engine::ui::ImageView* backCountImage = nullptr;
    engine::ui::ImageView* buyImage = nullptr;
    engine::ui::ImageView* sureImage = nullptr;
    TakeCardPrice once;
    TakeCardPrice ten;
};

// A price group of the result view: the counts and the currency icons with their prices.
struct TakeCardAgainPrice {
    engine::ui::Layout* panel = nullptr;
    engine::ui::Text* onceCount = nullptr;
    engine::ui::Text* tenCount = nullptr;
    // The icons give way to the counts once enough tickets are owned: one for the single draw, ten
    // for the ten draw.
    engine::ui::ImageView* onceIcon = nullptr;
    engine::ui::ImageView* tenIcon = nullptr;
    engine::ui::Text* oncePriceText = nullptr;
    engine::ui::Text* tenPriceText = nullptr;
};

// The pointers own nothing and start as null, so a widget that was not found stays null. Code that
// uses a member has to allow for that, as setShown and setText do.
struct tagUI_TakeCard {
    engine::ui::Layout* rootWidget = nullptr;
    engine::ui::Layout* drawPanel = nullptr;
    TakeCardFace coin;
    TakeCardFace gold;
    engine::ui::ImageView* mysteryCard = nullptr;
    engine::ui::Button* mysteryPreviewButton = nullptr;
    engine::ui::Button* mysteryBuyButton = nullptr;
    engine::ui::Text* mysteryCostText = nullptr;
    engine::ui::Text* mysteryCountdownText = nullptr;
    std::array<engine::ui::Layout*, 4> mysteryHeroPanels{};

    engine::ui::Layout* resultRoot = nullptr;
    engine::ui::Layout* resultPanel = nullptr;
    engine::ui::Button* againOnceButton = nullptr;
    engine::ui::Button* againTenButton = nullptr;
    TakeCardAgainPrice resultCoin;
    TakeCardAgainPrice resultGold;
    // Shared by both price groups, unlike the icons and counts, so filling either group sets it
    // again.
    engine::ui::ImageView* nowFreeImage = nullptr;
    engine::ui::ImageView* singleCard = nullptr;
    std::array<engine::ui::ImageView*, 10> cardSlots{};
    // Shown when the pool's times value is 2 or more; sureView takes its place below that.
    engine::ui::Layout* buyView = nullptr;
    engine::ui::ImageView* buyViewCountImage = nullptr;
    engine::ui::ImageView* buyViewTip1 = nullptr;
    engine::ui::ImageView* buyViewTip2 = nullptr;
    engine::ui::ImageView* buyViewSmall = nullptr;
    engine::ui::ImageView* buyViewMiddle = nullptr;
    engine::ui::Layout* sureView = nullptr;
    engine::ui::ImageView* sureViewTip1 = nullptr;
    engine::ui::ImageView* sureViewTip2 = nullptr;
    engine::ui::Layout* mysticPanel = nullptr;
    engine::ui::Button* mysticBuyButton = nullptr;
    engine::ui::Text* mysticCostText = nullptr;
    // Seven slots bound the mystery reveal: an eighth record would have nowhere to go and is
    // skipped.
    std::array<engine::ui::Layout*, 7> mysticItemPanels{};
};

// The card-drawing screen: the draw view with a card per pool, and the result view that
// reveals a draw and offers to draw again.
class LayerTakeCard : public engine::Layer, public Observer {
public:
    static constexpr const char* kMainLayout = "Image/UImall/UImall_main.ExportJson";
    static constexpr const char* kResultLayout = "Image/UImall/UImall_getcard.ExportJson";
    static constexpr const char* kHeadName = "layerCommHeadInfo_takeCard";
    static constexpr const char* kNextFrameKey = "LayerTakeCard::updateNextFram";
    static constexpr int kHeadInfoKind = 3;
    // The z orders rise from the result view (2) through the head info (3) to the hero show (4),
    // and among siblings the higher one is drawn on top.
    static constexpr int kHeadZOrder = 3;
    static constexpr int kResultZOrder = 2;
    static constexpr int kHeroShowZOrder = 4;
    static constexpr int kDrawGuide = 10009;
    static constexpr int kResultGuide = 10010;
    // The pay kinds separate draws that cost currency from free and ticket draws; a gold draw is
    // reported as a purchase only for kPayCurrency.
    static constexpr int kPayCurrency = 0;
    static constexpr int kPayFree = 1;
    static constexpr int kPayTicket = 2;
    static constexpr float kSlideSeconds = 0.5f;
    // Length of one half of a flip, so a full turn with the change of side takes 0.4 seconds.
    static constexpr float kFlipSeconds = 0.2f;
    static constexpr int kCardFlipTag = 601;

    static LayerTakeCard* create(bool isPushed);
    using engine::Layer::init;
    // Declaring this overload would hide the inherited init functions; the using line above keeps
    // them callable.
    virtual bool init(bool isPushed);

    void updateSelf(void* param) override;
    virtual void onGetTakeCardInfo(const tag_TAKE_CARD_INFO& info);
    virtual void onTakeCardResult();
    void onEnter() override;
    void onExit() override;

    // "%02d:%02d:%02d" of hours, minutes and seconds.
    static std::string countdownText(int seconds);
    void setCoinCountDownTime();
    void setGoldCountDownTime();
    void setMysteryDownTiem();

    void setTakeCardInfo();
    void setRewardText(const int& times, const TakeCardType& type);
    void takeCardCoin(int count);
    void takeCardGold(int count);
    void takeCardMystery();
    void animationCardRotation(int kind);
    void animitionCardRotationCallFunND(engine::Node* node, int kind);
    void startMsteryResultAnimation();
    void playingOneItemAnimation(UIToolHeader* icon, int index, int itemId, bool sevenItems);

    void onTakeCardClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onBtnTakeCardView(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnTakeCard1(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onBtnTakeCard2(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onBtnTakeCard3(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onBtnAgain(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    void onBtnAgainMystery(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBack(engine::ui::Widget::TouchEventType type);

    const tagUI_TakeCard& getUi() const { return mUi; }
    const CardReveal& getReveal() const { return mReveal; }
    // Two sources are needed because the mystery reveal is run by this class with its own flag,
    // while coin and gold reveals are run by mReveal.
    bool isAnimating() const { return mMysteryAnimating || mReveal.isAnimating(); }
    int getDrawKind() const { return mDrawKind; }
    int getPayKind() const { return mPayKind; }
    bool isCoinFreeNow() const { return mCoinFreeNow; }
    bool isGoldFreeNow() const { return mGoldFreeNow; }
    bool isMysteryTimeUp() const { return mMysteryTimeUp; }
    int getViewState() const { return mViewState; }
    bool isPushed() const { return mIsPushed; }

protected:
    LayerTakeCard();
    ~LayerTakeCard() override;

private:
    void buildDrawView();
    void bindFace(TakeCardFace& face, engine::ui::Widget* parent, const char* card, const char* preview,
                  const char* currency, const char* ticket, int tag);
    void buildResultView();
    void bindAgainPrice(TakeCardAgainPrice& group, const char* name, const char* icon, const char* onceText,
                        const char* tenText, int onceCost, int tenCost);
    void fillMysteryHeroes();
    void slideIn(bool mysteryOpen);
    void setCardPrices(TakeCardFace& face, bool freeNow, int onceCost, int tenCost, int owned, bool coin);
    void setAgainPrices(const TakeCardAgainPrice& group, bool freeNow, int owned, bool gold);
    bool checkDraw(int count, bool freeNow, int owned, int balance, const TAKE_CARD_ITEM_INFO& pool, bool gold);
    void startDraw(int kind, int tag);
    void reportGoldPurchase(size_t results) const;
    void showCardFronts();
    void finishMysteryAnimation();

    tagUI_TakeCard mUi;
    CardReveal mReveal;
    // Sent with the request and read again when the result arrives, so it must keep its value
    // between the two.
    int mDrawKind = TAKE_CARD_COIN;
    // Written when a draw passes its payment check; a refused draw leaves the former value.
    int mPayKind = kPayCurrency;
    bool mCoinFreeNow = false;
    bool mGoldFreeNow = false;
    bool mMysteryTimeUp = false;
    // Becomes 1 when a result is shown.
    int mViewState = 0;
    // Raised when the mystery reveal starts and lowered when the seal animation completes, or at
    // once when no seal can play.
    bool mMysteryAnimating = false;
    bool mIsPushed = false;
    // The costs written on the cards. The payment check compares the balance with the pool's own
    // onecost and tencost.
    int mCoinOnceCost = 0;
    int mCoinTenCost = 0;
    int mGoldOnceCost = 0;
    int mGoldTenCost = 0;

    // Declared last, so it is destroyed first, while the other members still exist.
    ScopedObservation<TakeCardModel> mObservation;
};
