#pragma once

#include "LoveModule/LoveRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>

class CustomScrollBar;
class LoveModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// The affection screen's views.
enum LOVE_VIEW_STATE {
    LOVE_VIEW_MAIN = 1,
    LOVE_VIEW_HERO = 2,
    LOVE_VIEW_PLAY = 3,
    LOVE_VIEW_GIFT = 4,
    LOVE_VIEW_DRINK = 6,
};

// Every widget the screen keeps, with the home positions the views slide away from and
// back to.
struct UI_LOVE_ENTER {
    engine::ui::Layout* root = nullptr;
    engine::ui::Button* helpBtn = nullptr;
    engine::ui::Layout* talkPanel = nullptr;
    engine::ui::ImageView* talkBubble = nullptr;
    engine::Vec2 talkBubblePos;
    engine::ui::ImageView* npcNamePlate = nullptr;
    engine::ui::ImageView* heroNamePlate = nullptr;
    engine::ui::Text* npcName = nullptr;
    engine::ui::Text* heroName = nullptr;
    engine::ui::Text* talkLabel = nullptr;
    engine::ui::Button* nextBtn = nullptr;
    engine::ui::Layout* mainPanel = nullptr;
    engine::ui::ImageView* hostess = nullptr;
    engine::Vec2 hostessPos;
    engine::ui::Layout* heroItemPanel = nullptr;
    engine::Vec2 heroItemPanelPos;
    engine::ui::ScrollView* heroList = nullptr;
    engine::ui::Text* unlockLabel = nullptr;
    engine::ui::Text* guessCountLabel = nullptr;
    engine::ui::Text* playCountLabel = nullptr;
    engine::ui::Layout* heroPanel = nullptr;
    engine::ui::ImageView* heroImg = nullptr;
    engine::Vec2 heroImgPos;
    engine::ui::Button* giftBtn = nullptr;
    engine::Vec2 giftBtnPos;
    engine::ui::Button* playBtn = nullptr;
    engine::Vec2 playBtnPos;
    engine::ui::Button* drinkBtn = nullptr;
    engine::Vec2 drinkBtnPos;
    engine::ui::Layout* favourPanel = nullptr;
    engine::ui::Layout* attributePanel = nullptr;
    engine::Vec2 attributePanelPos;
    engine::ui::Text* atkCaption = nullptr;
    engine::ui::Text* atkAdd = nullptr;
    engine::ui::Text* hpAdd = nullptr;
    engine::ui::Text* def1Add = nullptr;
    engine::ui::Text* def2Add = nullptr;
    engine::ui::Button* addBtn = nullptr;
    engine::ui::Text* friendShipLabel = nullptr;
    engine::ui::ImageView* lockTips = nullptr;
    engine::ui::Layout* playPanel = nullptr;
    engine::ui::ImageView* playBoard = nullptr;
    engine::ui::Layout* mapInfo = nullptr;
    engine::Vec2 playBoardPos;
    engine::ui::Button* mapBtns[4] = {};
    engine::ui::Layout* giftPanel = nullptr;
    engine::ui::ImageView* giftBoard = nullptr;
    engine::Vec2 giftBoardPos;
    engine::ui::ListView* giftList = nullptr;
    engine::ui::Layout* drinkPanel = nullptr;
    engine::ui::ImageView* drinkGame = nullptr;
    engine::ui::Layout* prizePreview = nullptr;
    engine::ui::ImageView* prizeBody = nullptr;
    engine::ui::Text* guessTips = nullptr;
    engine::ui::Text* guessTimes = nullptr;
    engine::ui::ImageView* drinkHero = nullptr;
    engine::Vec2 drinkHeroPos;
    engine::ui::ImageView* drinkLead = nullptr;
    engine::Vec2 drinkLeadPos;
    engine::ui::Layout* rewardPanel = nullptr;
    engine::ui::Button* winBtns[5] = {};
    engine::ui::Text* winLabels[5] = {};
    engine::ui::Layout* handsPanel = nullptr;
    engine::ui::Button* rockBtn = nullptr;
    engine::ui::Button* scissorsBtn = nullptr;
    engine::ui::Button* paperBtn = nullptr;
    engine::ui::Layout* fingerPanel = nullptr;
    engine::ui::ImageView* heroHand = nullptr;
    engine::ui::ImageView* playerHandImg = nullptr;
    engine::ui::Button* addGuessBtn = nullptr;
    engine::ui::ImageView* resultImg = nullptr;
    engine::ui::Layout* changePanel = nullptr;
    engine::ui::Button* againBtn = nullptr;
    engine::ui::Text* changeCost = nullptr;
    engine::ui::Button* changeBtn = nullptr;
    engine::ui::Layout* buyDialog = nullptr;
    engine::ui::ImageView* buyBody = nullptr;
    engine::ui::Text* buyCost = nullptr;
    engine::ui::Text* buyLeft = nullptr;
    engine::ui::Button* buyOk = nullptr;
    engine::ui::Button* buyCancel = nullptr;
    engine::ui::Button* buyClose = nullptr;
    engine::ui::Layout* vipDialog = nullptr;
    engine::ui::ImageView* vipBody = nullptr;
    engine::ui::ImageView* vipIcon = nullptr;
    engine::ui::Text* vipCount = nullptr;
    engine::ui::Button* vipOk = nullptr;
    engine::ui::Button* vipCancel = nullptr;
    engine::ui::Button* vipClose = nullptr;
};

// The affection screen: the hostess with the grid of the player's heroes, and the chosen
// hero's view, over one background. Views change through `state` and switchState; the old
// view slides out and its end starts the new view's entry, so the back button and the grid
// are shut while a slide runs. It observes the affection store while on the stage and asks
// for the hero list on its first frame there.
class LoveLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIqingyuan/UIqingyuan.ExportJson";
    static constexpr const char* kTypingKey = "LoveLayer::callBackTalkOut";
    static constexpr const char* kFirstFrameKey = "LoveLayer::updateNextFram";
    static constexpr const char* kHoldKey = "LoveLayer::onCallGiftSend";
    static constexpr const char* kCountKey = "LoveLayer::onAddGiftSendCount";
    static constexpr const char* kGiftCellFile = "Image/UIqingyuan/UIGiftItem.ExportJson";
    static constexpr const char* kGiftIcon = "GIFT_ITEM_IMG";
    static constexpr int kNpcTalks = 10;

    static LoveLayer* create(bool pushed);
    using Layer::init;
    bool init(bool pushed);

    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void initUi();
    void switchState();
    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBack(engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void showNpcTalk();
    void animationTalkOut(std::string text, bool);
    void callBackTalkOut(float dt);
    void enterMain();
    void exitMain();
    void updateNextFram(float dt);

    void addHeroList();
    void onBtnVisitFriend(engine::ui::Widget::TouchEventType type, int heroId);
    void initHero();
    void setHeroUpdtaInfo();
    void initHeroAttribute();
    void setHerofavour();
    void enterHero(bool guide);
    void exitHero();
    void setHeroRandSay(std::string columnName);
    // The talk bubble drops below the screen, then `done` runs (at once without a bubble).
    void dropTalkBubble(const std::function<void()>& done);
    // The talk bubble rises back to where the layout placed it.
    void raiseTalkBubble();

    void initGiftList();
    void addGiftList();
    int getGiftToHeroGoodWill(int giftId);
    void updataGiftListItemById();
    // A give button's touch: a tap gives one, a hold counts from 0.5 s on, the release gives.
    void onGiftSend(engine::ui::Widget::TouchEventType type, int petId, int giftId, int index);
    void onCallGiftSend(float dt);
    void onAddGiftSendCount(float dt);
    void onGiftBuyBtn(engine::ui::Widget::TouchEventType type, int giftId, int index);
    void onGiftBuy(int count);
    void setAddlove();
    void showPopReward();
    void setUpGradePrize();
    void enterGift();
    void exitGift();

    void intiPlay(bool first);
    void onChoosePlayInfo(engine::ui::Widget::TouchEventType type, int petId, int index);
    void enterPlay();
    void exitPlay();

    void initDrink();
    void enterDrink();
    void exitDrink();
    void setFingerGuseePanelInfo();
    void onFingerEnter(FINGER_ENTER_TYPE hand);
    void setFingerGuseeInfo(int outcome);
    void setFingerFailWinTips(int outcome);
    void onChangeMingEnter();
    void setFingerAddlove();
    void setHeroRandFingerSay(std::string column);
    void onViewGuessPrize(engine::ui::Widget::TouchEventType type, int index);
    void initVipUI_1();
    void initVipUI_2();
    static std::string getVipIcon(int level);
    static int getNextValidVip(int& buyCount);

    const UI_LOVE_ENTER& ui() const { return mUi; }
    int state() const { return mState; }
    int curHeroId() const { return mCurHeroId; }
    const std::string& talkText() const { return mTalkText; }
    int npcTalkIndex() const { return mNpcTalkIndex; }
    CustomScrollBar* heroScrollBar() const { return mHeroScrollBar; }
    CustomScrollBar* giftScrollBar() const { return mGiftScrollBar; }
    int sendCount() const { return mSendCount; }
    int chosenMapIndex() const { return mChosenMapIndex; }
    bool handEnabled() const { return mHandEnabled; }
    bool changeEnabled() const { return mChangeEnabled; }

protected:
    ~LoveLayer() override = default;

private:
    LoveLayer() = default;

    void initMainView();
    void initHeroView();
    void initGiftView();
    void initPlayView();
    // The hero view's play button: the gates, then the maps are asked for.
    void askForMaps(const LOVE_HERO_INFO& hero);
    void onPlayMaps();
    // The tip of a level gate: the level's name and number after text 20299.
    static void levelTip(int levelId);
    void initDrinkView();
    void openDrink(const LOVE_HERO_INFO& hero);
    // The drink view's buttons and its two dialogs' buttons.
    void onDrinkButton(engine::Ref* sender);
    void onGuessCountInfo();
    void onChangeGuess();
    void onGuessPrize();
    // Both hands shake, then `done` ends the player's hand movement.
    void shakeHands(std::function<void()> done);
    // A refused guess or change: the hands come back, both gates open.
    void backToHands();
    // The store's gift of that template id, or null.
    static LOVE_GIFT_INFO* giftOf(int giftId);
    // The gift cell's icon: the gift with its owned count.
    static void addGiftIcon(engine::ui::Widget* cell, const LOVE_GIFT_INFO& gift, bool withTips);
    void sortGifts();
    // The purchase's tip and report.
    void onGiftBought();
    void stopGiftTimers();
    // The chosen hero's record, or null when the store no longer lists it.
    LOVE_HERO_INFO* curHero() const;
    // The hero view's buttons: a locked hero answers with a tip and a sentence.
    bool refuseLocked(const LOVE_HERO_INFO& hero);
    void leaveScreen();
    // The x of a panel of the node's width just beyond the right edge of the screen.
    static float offRightEdge(const engine::Node* node);

    UI_LOVE_ENTER mUi;
    int mState = 0;
    CustomScrollBar* mHeroScrollBar = nullptr;
    CustomScrollBar* mGiftScrollBar = nullptr;
    std::string mTalkText;
    int mTalkPos = 0;
    int mNpcTalkIndex = 0;
    int mUnlockedCount = 0;
    int mCurHeroId = -1;
    int mGiftIndex = 0;
    int mSendPetId = 0;
    // The held gift by template id: a hero-list reply may replace and re-sort the list meanwhile.
    int mHeldGiftId = 0;
    int mSendCount = 0;
    bool mHoldRepeat = false;
    int mBuyGiftId = 0;
    int mBuyGiftCount = 0;
    int mGoodGiftGain = 0;
    int mOrdinaryGiftGain = 0;
    int mBadGiftGain = 0;
    int mChosenMapIndex = -1;
    FINGER_ENTER_TYPE mPlayerHand = FINGER_ENTER_ROCK;
    bool mHandEnabled = true;
    bool mChangeEnabled = true;
    bool mChangingFate = false;
    bool mHeroListEnabled = true;
    bool mBackEnabled = true;
    bool mFirstHeroList = true;
    bool mPushed = false;

    std::optional<ScopedObservation<LoveModel>> mObservation;
};
