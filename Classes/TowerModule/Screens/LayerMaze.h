/*
 * Declares the maze board, a modal layer that plays the event met by a roll and then returns to
 * its first state, plus the struct of widget pointers it draws with. An event id enters
 * updateRandomInfo, which starts a talk, a banner with a meeting or boss fight behind it, or the
 * limited offer. Afterwards gotoFirst clears the event and looks for a complete treasure map
 * before walking resumes. An opened box runs on its own card panel, whose end leads back through
 * gotoFirst. The finished, request and card flags are shared by the handlers and decide which taps
 * count.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TowerModule/IMazeView.h"
#include "TowerModule/Screens/IMazeLimitBuyItemObserver.h"
#include "TowerModule/Screens/IMazeLimitBuyObserver.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "Utils/Time/TimeStampListener.h"
#include "engine/Geometry.h"
#include "engine/ui/Widget.h"

class MainModel;
class MazeController;

namespace engine {
class FiniteTimeAction;
}
class RowData;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// Plain pointers to widgets of the board's layouts; the struct frees nothing. The card fields
// belong to the choose-card panel, so addChooseCardPanel resets chooseRoot and both card lists
// before it loads that panel again.
struct UI_Maze {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pnlMain = nullptr;
    engine::ui::Layout* pnlGo = nullptr;
    engine::ui::ImageView* imgBg = nullptr;
    engine::ui::Layout* pnlHero = nullptr;
    engine::ui::ImageView* speaker = nullptr;
    engine::ui::Layout* pnlTalk = nullptr;
    engine::ui::ImageView* imgTalkBg = nullptr;
    engine::ui::ImageView* imgNameBg = nullptr;
    engine::ui::Text* labName = nullptr;
    engine::ui::Text* labTalk = nullptr;
    engine::ui::Button* btnNext = nullptr;
    std::vector<engine::ui::ImageView*> talkImages;
    engine::Vec2 nextPosition;
    engine::ui::Layout* pnlFight = nullptr;
    engine::ui::Button* btnFight1 = nullptr;
    engine::ui::Button* btnFight2 = nullptr;
    engine::ui::Layout* pnlHengfu = nullptr;
    engine::ui::ImageView* imgBoss = nullptr;
    engine::ui::ImageView* imgQiangdi = nullptr;
    engine::ui::ImageView* imgBaozang = nullptr;
    engine::ui::Layout* pnlMapchip = nullptr;
    engine::ui::ImageView* imgTips = nullptr;
    engine::ui::ListView* chipList = nullptr;
    engine::ui::Button* btnBox = nullptr;
    engine::ui::Layout* pnlBox = nullptr;
    engine::ui::Layout* chooseRoot = nullptr;
    engine::ui::Layout* pnlFree = nullptr;
    engine::ui::Text* freeNum = nullptr;
    engine::ui::Layout* pnlGold = nullptr;
    engine::ui::Text* goldNum = nullptr;
    engine::ui::Layout* pnlDraw = nullptr;
    // cardsDown and cardsUp run in parallel: index 0 in both is card 1, its back and its face.
    // addChooseCardPanel fills both with kCards entries or leaves both empty, so a check on one
    // covers the other.
    std::vector<engine::ui::ImageView*> cardsDown;
    std::vector<engine::ui::ImageView*> cardsUp;
    engine::ui::Text* labUp = nullptr;
    engine::ui::Layout* pnlTips = nullptr;
    engine::ui::Layout* limitBuy = nullptr;
};

// The maze board: the talk box, the walk by taps, the treasure-map chips and the
// move-power alarm. The maze controller's one view.
class LayerMaze : public ModalLayer,
                  public Observer,
                  public TimeStampListener,
                  public IMazeView,
                  public IMazeLimitBuyItemObserver,
                  public IMazeLimitBuyObserver {
public:
    static constexpr const char* kLayoutFile = "Image/UIMaze/UIMaze.ExportJson";
    static constexpr const char* kBackground = "Image/Bg/img_maze_bg.jpg";
    static constexpr const char* kTypewriterKey = "LayerMaze::callBackTalkOut";
    static constexpr const char* kReturnFirstKey = "LayerMaze::callBackReturnFirst";
    static constexpr const char* kChooseLayoutFile = "Image/UIMaze/UIMaze_Choose.ExportJson";
    static constexpr const char* kChoosePanel = "baozangmianban";
    // The panel layout must hold Img_card1 to Img_card10 and the same names ending in _0; if one
    // is missing, no card is usable. Prizes past the tenth are not dealt.
    static constexpr int kCards = 10;
    static constexpr const char* kOfferIcon = "layerMazeLimit";
    static constexpr const char* kOfferDialog = "layerMazeLimitBuy";
    static constexpr float kTypewriterStep = 0.03f;
    static constexpr float kAvoidReturn = 1.5f;
    static constexpr float kRewardReturn = 2.0f;

    // The values differ from the "type" column of the event row: updateRandomInfo maps type 1 to
    // MEET, 2 to TALK, 3 to BOSS and 4 to LIMIT_OFFER.
    enum BoardState { IDLE = 0, READY = 1, TALK = 2, MEET = 3, BOSS = 4, LIMIT_OFFER = 5 };
    // The values must stay consecutive and in this order, because hengFuAnimition subtracts
    // BANNER_MEET to index its banner array.
    enum Banner { BANNER_MEET = 1, BANNER_BOSS = 2, BANNER_TREASURE = 3 };

    static LayerMaze* create(bool pushed);
    using ModalLayer::init;
    // Declaring this overload would hide the base class's init functions; the using line above
    // keeps them callable.
    virtual bool init(bool pushed);
    ~LayerMaze() override;

    void onExit() override;

    // True when the current event has ended (or none runs): the board may go back to its
    // first state.
    void setFilishedFlag(bool finished) { mFinished = finished; }
    bool getFilishedFlag() const { return mFinished; }

    void updateSelf(void* param) override;
    void updateMazeInfo();
    void startCountDown(int seconds);
    void timeOut() override;
    void nextBtnAnimition(bool on);
    void setNotice(const std::string& text);
    void setTalkInfo(const std::string& name, const std::string& text);
    void animationTalkOut(const std::string& text);
    void callBackTalkOut(float dt);
    void onMainClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnTalkNext(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onMapListClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int pieceId, int index);
    void onBtnBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void goAnimition();
    void showPowerLimit();
    // Plays the event the last roll met.
    void updateRandomInfo(const int& eventId);
    void talkEvent(const int& eventId);
    void meetEvent(const int& eventId);
    void hengFuAnimition(int kind);
    void hengFuAnimitionCallFunN(int kind);
    void fight(const int& fightId);
    void onBtnMeetChallenge(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int eventId);
    void onBtnMeetRound(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int eventId);
    void returnFirst(const float& delay);
    bool baozangEvent();
    void boxEvent(const int& mapId);
    void onBtnBoxOpen(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int mapId);

    void onGetAllMazesResult(const int& result) override;
    void onRandomRoadResult(const int& result) override;
    void onOpenBoxResult(const int& boxId) override;
    void onOpenUnCompleteBoxResult(const int& boxId) override;
    void onOpenBoxEndResult() override;
    void onRewardResult(_Maze_ReWard_Show reward) override;
    void onRewardOpenCardResult(ChoosedItemReward reward) override;
    void gotoFirst() override;
    void onRequestFailed(int command) override;

    // The choose-card panel of an opened box.
    void addChooseCardPanel();
    void cardObCamera();
    void setChooseCardFreeCount(int opened);
    void onChooseCard(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int pos);
    void baozangClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onGiveUpChooseCard(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCancleGiveUpChooseCard(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The offer: its icon while it runs, and its dialog.
    void showLimitBuyItem();
    void showLimitBuy();
    void onMazeLimitClicked() override;
    void onMazeLimitBuyEnd() override;
    void onMazeLimitBuyWait() override;

    const UI_Maze& ui() const { return mUi; }
    int boardState() const { return mBoardState; }
    bool isWalking() const { return mWalking; }
    bool isRequestPending() const { return mRequestPending; }
    int mazeId() const { return mMazeId; }
    int completeMapId() const { return mCompleteMapId; }
    int boxId() const { return mBoxId; }
    bool isCardBusy() const { return mCardBusy; }

private:
    LayerMaze();

    bool initUI();
    void bindTalkBox();
    void slideInChips();
    void readyToWalk();
    void showMoveSay();
    void showTipText(const char* name, const std::string& text);
    // Brings the speaker in, then `done`; false when the speaker's row is missing.
    bool slideInSpeaker(const RowData& event, bool ownHeroFallback, std::function<void()> done);
    void hideSpeaker();
    void followUpFirst();
    // The price of the next card: the "goldPay" entry for the paid cards left.
    int nextCardPrice(const RowData& box, int paidLeft) const;
    void showPrize(int pos, int itemId, int count);
    void turnAway(engine::Node* card);
    engine::FiniteTimeAction* turnIn(engine::Node* card);

    // Seconds the running offer has left; below 1 when none runs.
    int offerSecondsLeft() const;
    // The class keyword in the return type also declares LayerMazeLimitBuy, so this header needs
    // no include or forward declaration for it.
    class LayerMazeLimitBuy* addOfferDialog();

    UI_Maze mUi;
    int mMazeId = 0;
    MazeController* mController = nullptr;
    int mBoardState = IDLE;
    int mCurEventId = 0;
    // Id of the first complete map that baozangEvent found, 0 when there is none. It carries the
    // map from that search across the treasure banner to boxEvent.
    int mCompleteMapId = 0;
    // The box whose cards are on the panel, taken from the result that opened it. The request to
    // open a box carries the map id instead, so the two must not be mixed up.
    int mBoxId = 0;
    // Turns already used on the current box, free ones first and paid ones after. The turns left
    // and the next price are both worked out from it.
    int mOpenedCount = 0;
    // True from the deal of a new box until its cards are back in place face down; card taps are
    // ignored meanwhile.
    bool mCardBusy = false;
    // Price of the turn being asked for, 0 for a free one. It is kept between onChooseCard and the
    // result, which records the purchase from it.
    int mCardPrice = 0;
    // One card request at a time: a second would be a second paid turn.
    bool mCardPending = false;
    // Starts true because no event runs yet. The challenge and box buttons ignore taps while it is
    // true, so gotoFirst turns it off before a box may appear.
    bool mFinished = true;
    bool mWalking = false;
    // Set before an event or box request goes out, and cleared by its result or by gotoFirst. It
    // blocks further taps on the challenge and box buttons.
    bool mRequestPending = false;
    std::string mTalkText;
    int mTalkShown = 0;
    bool mPushed = false;

    ScopedObservation<MainModel> mObservation;
};
