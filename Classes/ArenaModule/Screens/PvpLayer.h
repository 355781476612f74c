/*
 * Declares the ranked arena screen: a layer that keeps its widgets in plain structs of pointers
 * and fills its panels from PvpModel. The layer is its own delegate and data source for the table
 * view, while the three pop-in panels use list views. Those panels share one path: initPanel finds
 * the parts and hangs a scroll bar on the board, an add method rebuilds the rows, and refillDone
 * sizes the list and resets the bar. onScrollViewEvent then keeps the bar in step with the list. A
 * claimed victory reward travels through m_prizeIndex from onBtnSendGet to onPrizeClaimed.
 */
#pragma once

#include "ArenaModule/PvpPlayerData.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ext/TableViewDataSource.h"
#include "engine/ext/TableViewDelegate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

// Forward declarations are enough here, since the header uses the scroll bar through pointers and
// the two models just as template arguments. Code that calls into them has to include their
// headers itself.
class CustomScrollBar;
class HeroModel;
class PvpModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// One of the three pop-in panels: its board, list, close button and up to two texts.
struct tagUI_PvpPanel {
    // Doubles as the "already looked up" mark: once it is set, initPanel neither searches the
    // panel again nor builds a second scroll bar.
    engine::ui::ImageView* board = nullptr;
    // The methods that fill a panel return early while this is null, so a panel without its list
    // shows no rows instead of failing.
    engine::ui::ListView* list = nullptr;
    engine::ui::Button* close = nullptr;
    // Stays null when the panel's init method passes no name for it, as with both texts of the
    // rank-reward panel.
    engine::ui::Text* text1 = nullptr;
    engine::ui::Text* text2 = nullptr;
};

// The fight settlement's parts, looked up on its first showing.
struct tagUI_PvpFight {
    engine::ui::ImageView* title = nullptr;
    engine::ui::ImageView* board = nullptr;
    engine::ui::Text* rank = nullptr;
    engine::ui::Text* bestRank = nullptr;
    engine::ui::ImageView* rankArrow = nullptr;
    engine::ui::ImageView* bestArrow = nullptr;
    engine::ui::Text* rankGain = nullptr;
    engine::ui::Text* bestGain = nullptr;
    engine::ui::Layout* goldPart = nullptr;
    engine::ui::Text* gold = nullptr;
    engine::ui::Text* goldCaption = nullptr;
    engine::ui::ImageView* prompt = nullptr;
};

// Pointers into the screen's widget tree, held without ownership. A null entry means the widget
// has not been bound, so code has to test an entry before using it unless its caller already has.
struct tagUI_Pvp {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* listPanel = nullptr;
    engine::ui::ImageView* opponents = nullptr;
    engine::ui::ImageView* opponentsInner = nullptr;
    engine::ui::Layout* tablePanel = nullptr;
    engine::ui::Text* energy = nullptr;
    engine::ui::Button* instructions = nullptr;
    engine::ui::Button* buy = nullptr;
    engine::ui::Layout* card = nullptr;
    engine::ui::ImageView* namePlate = nullptr;
    engine::ui::ImageView* rankBadge = nullptr;
    engine::ui::Text* rankNumber = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Layout* avatarStage = nullptr;
    engine::ui::Text* force = nullptr;
    engine::ui::ImageView* forcePlate = nullptr;
    engine::ui::ImageView* forceIcon = nullptr;
    engine::ui::ImageView* rewardPlate = nullptr;
    engine::ui::Text* rewardCaption = nullptr;
    engine::ui::Text* honor = nullptr;
    engine::ui::Button* details = nullptr;
    engine::ui::Button* formation = nullptr;
    engine::ui::Button* reward = nullptr;
    engine::ui::Button* shop = nullptr;
    engine::ui::Button* rank = nullptr;
    engine::ui::Layout* rankRewardPanel = nullptr;
    engine::ui::Layout* victoryPanel = nullptr;
    engine::ui::Layout* rankingPanel = nullptr;
    engine::ui::Layout* fightPanel = nullptr;
    engine::ui::Layout* cellTemplate = nullptr;
    // The three panels share one struct type so that initPanel, openPanel and refillDone can serve
    // them all. The matching scroll bars are kept apart, as members of the layer.
    tagUI_PvpPanel rankReward;
    tagUI_PvpPanel victory;  // text1 "Label_Win_1"
    tagUI_PvpPanel ranking;  // text1 "Label_MyRanking", text2 "Lab_TopRanking"
    tagUI_PvpFight fight;
};

// The ranked arena: the player's own card, the challenges left with their purchase, the
// opponents with their challenge, and the entries to the line-up, the shop and the rules.
// It asks for the arena information once, as it is built, and follows the arena store and
// the line-up upload.
class PvpLayer : public engine::Layer,
                 public engine::ext::TableViewDelegate,
                 public engine::ext::TableViewDataSource,
                 public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIPvp/UIPvp.ExportJson";
    static constexpr const char* kCellLayoutFile = "Image/UIPvp/UIPvp_HeroList.ExportJson";
    static constexpr const char* kEffectFile = "Image/AniCharaparticle/AniCharaparticle.ExportJson";
    static constexpr const char* kFormationKey = "PvpLayer::onBtnNotify-create-formation";
    static constexpr int kRulesId = 1001;
    static constexpr int kGuideId = 10017;
    static constexpr float kSlideTime = 0.3f;
    static constexpr int kCellTag = 1000;
    static constexpr int kArenaFightType = 3;
    // The top three take challenges only from this rank or better.
    static constexpr int kTopThreeReach = 12;
    // The three row files are loaded anew for each row of their list, so a widget name looked up
    // in a row has to exist in that row's own file.
    static constexpr const char* kRankRewardRowFile = "Image/UIPvp/UIPvp_RankReward.ExportJson";
    static constexpr const char* kVictoryRowFile = "Image/UIPvp/UIPvp_VictoryReward.ExportJson";
    static constexpr const char* kRankingRowFile = "Image/UIPvp/UIPvp_RankingList.ExportJson";
    // Name given to the dot on the reward button. setVictoryRewardTips finds the old dot by this
    // name, so adding and removing must use the same one.
    static constexpr const char* kRewardDotName = "REWARD_GET_TIPS";
    static constexpr const char* kRankUpFile = "Image/Anitupo1/Anitupo1.ExportJson";
    static constexpr const char* kRankUpName = "armaturGood";
    static constexpr int kSettlementGuideId = 10049;

    static PvpLayer* create(bool pushed);
    using engine::Layer::init;
    // Declaring this overload would hide the init inherited from the base layer; the using line
    // above keeps the inherited one callable.
    virtual bool init(bool pushed);
    ~PvpLayer() override;

    void onExit() override;
    void updateSelf(void* param) override;
    // The close buttons of the three pop-in panels report here too, because initPanel binds them
    // to this handler.
    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // `fromOpponents`: the entry is one of the opponent list's, else of the best players'.
    void onBtnViewPlayerLine(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index,
                             bool fromOpponents);
    void onBtnSendFight(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const PVP_PLAYER_DATA& enemy);

    void tableCellTouched(engine::ext::TableView* table, engine::ext::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::ext::TableView* table) override;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ext::TableView* table) override;
    void scrollViewDidScroll(engine::ext::TableView* table) override;

    // `index` is the reward's win step less one, not its row in the list: the reward for 3 wins
    // sends 2.
    void onBtnSendGet(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    // One handler for the three panel lists; it tells them apart by comparing the sender with each
    // panel's list.
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    // The struct is read-only through this reference, but the widgets it points to can still be
    // changed by the caller.
    const tagUI_Pvp& ui() const { return mUi; }
    bool isPushed() const { return m_isPushed; }
    bool needsFightEnd() const { return m_needFightEnd; }
    engine::ext::TableView* tableView() const { return m_tableView; }
    CustomScrollBar* playerScrollBar() const { return m_playerScrollBar; }
    int prizeIndex() const { return m_prizeIndex; }

private:
    // Private, so code outside the class cannot construct the layer directly and goes through
    // create.
    PvpLayer();

    void initUi();
    void bindUi();
    void slideIn();
    void onSlideDone();
    void addHeroAnimit();
    void setPvpGetInfo();
    void showChallengeCount();
    void showOwnForce();
    void showRank();
    void showRankReward();
    void onBack(engine::ui::Widget::TouchEventType type);
    void _addPlayerList();
    void _setItemByIdx(engine::ext::TableViewCell* cell, ssize_t index);
    void takeNewLineUp();
    void initPrize();
    void addRankPrizeList();
    void initVictoryReward();
    void addVictoryRewardList();
    void setVictoryRewardTips();
    void initRanking();
    void addRankingList();
    void showPopReward();
    void onPrizeClaimed();
    void openPanel(engine::ui::Layout* panel, const tagUI_PvpPanel& parts);
    // Looks a panel's parts up once; false when the panel lacks them.
    bool initPanel(engine::ui::Layout* panel, tagUI_PvpPanel& parts, const char* board, const char* list,
                   const char* text1, const char* text2, CustomScrollBar*& bar);
    // Call it after the rows have been added, and with a non-null list: the list is used without a
    // test, while a null bar is allowed.
    void refillDone(const tagUI_PvpPanel& parts, CustomScrollBar* bar, float rows, float rowHeight);
    void setFightEnd();
    void initFightSettlement();
    void setAnimationlUp();
    void closeFightSettlement();

    bool m_isPushed = false;
    bool m_needFightEnd = false;
    tagUI_Pvp mUi;
    engine::ext::TableView* m_tableView = nullptr;
    CustomScrollBar* m_playerScrollBar = nullptr;
    // Set by onBtnSendGet and read by onPrizeClaimed. The starting -1 means nothing has been
    // requested, and it fails the range test there, so no flag is touched.
    int m_prizeIndex = -1;
    // These three bars are null until initPanel succeeds for their panel. Each is then a child of
    // that panel's board, so it lives and dies with the board and must not be deleted here.
    CustomScrollBar* m_prizeScrollBar = nullptr;
    CustomScrollBar* m_victoryScrollBar = nullptr;
    CustomScrollBar* m_rankingScrollBar = nullptr;

    // Declared last, so it is the first member destroyed, while the widgets' pointers and the
    // Observer base are still intact.
    ScopedObservation<PvpModel, HeroModel> mObservation;
};
