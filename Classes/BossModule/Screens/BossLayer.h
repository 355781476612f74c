#pragma once

#include "BossModule/BossController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class BossModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
}  // namespace engine::ui

class CustomScrollBar;
class SpineAnimation;

// One row of the running panel's damage top list.
struct fightResultRank {
    engine::ui::Text* name = nullptr;
    engine::ui::Text* damage = nullptr;
};

// One boss panel of the running view.
struct bossInfo {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* attribute = nullptr;
    engine::ui::LoadingBar* hp = nullptr;
    engine::ui::ImageView* dieFlag = nullptr;
    engine::ui::Text* killer = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Text* name = nullptr;
    int bossId = 0;
    bool alive = false;
    // The main information listed a boss for this panel; a panel without one is hidden.
    bool listed = false;
};

// One damage tier row of the reward pop-up.
struct rewardInfo {
    engine::ui::Widget* row = nullptr;
    engine::ui::Text* tip = nullptr;
    engine::ui::Text* goal = nullptr;
    engine::ui::Text* progress = nullptr;
    engine::ui::Widget* prizes[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::ui::Button* get = nullptr;
    engine::ui::ImageView* gotFlag = nullptr;
    int tierId = 0;
};

// One prize while a tier row is built.
struct rewardTool {
    int id = 0;
    int count = 0;
};

struct tagUI_Boss {
    engine::ui::Layout* root = nullptr;
    engine::ui::Widget* notOpen = nullptr;
    engine::ui::Text* first = nullptr;
    engine::ui::Text* second = nullptr;
    engine::ui::Text* third = nullptr;
    engine::ui::Text* openCountDown = nullptr;
    engine::ui::Button* lastRank = nullptr;
    engine::ui::Layout* rankRoot = nullptr;
    engine::ui::Layout* rankItem = nullptr;
    engine::ui::Text* rankPlace = nullptr;
    engine::ui::Text* rankDamage = nullptr;
    engine::ui::Button* rankClose = nullptr;
    engine::ui::ScrollView* rankList = nullptr;
    engine::ui::Widget* activity = nullptr;
    std::vector<fightResultRank> topRows;
    std::vector<bossInfo> bosses;
    engine::ui::Text* myRank = nullptr;
    engine::ui::Text* endCountDown = nullptr;
    engine::ui::Text* coolDown = nullptr;
    engine::ui::Text* addDamage = nullptr;
    engine::ui::Text* clearPrice = nullptr;
    engine::ui::Text* inspirePrice = nullptr;
    engine::ui::Widget* reflush = nullptr;
    engine::ui::Widget* dieTips = nullptr;
    engine::ui::Text* kill = nullptr;
    engine::ui::Text* killerTip = nullptr;
    engine::ui::Layout* rewardRoot = nullptr;
    engine::ui::Widget* rewardTemplate = nullptr;
    engine::ui::ScrollView* rewardList = nullptr;
    CustomScrollBar* rankBar = nullptr;
    CustomScrollBar* rewardBar = nullptr;
};

enum All_BtnFlag {
    BTN_REWARD = 0,
    BTN_RULE = 1,
    BTN_LAST_RANK = 2,
    BTN_REFRESH = 3,
    BTN_INSPIRE = 4,
    BTN_CLOSE_RANK = 5,
    BTN_CLOSE_REWARD = 6,
    BTN_GET = 7,
    BTN_QUICK = 8,
    BTN_BOSS_FIRST = 9,
};

enum eTimeFormat { TIME_HMS = 0, TIME_MS = 1 };

// The world boss screen: before the event a countdown and three names; while it runs the
// four bosses, the damage top list, the player's damage and place, the countdown to the end,
// the fight cool-down and inspiring; then the ended state. The reward tiers and the damage
// ranking are its two pop-ups.
class BossLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UI_BOSS/UI_BOSS.ExportJson";
    static constexpr const char* kRankFile = "Image/UI_BOSS/UI_Boss_Rank.ExportJson";
    static constexpr const char* kRankItemFile = "Image/UI_BOSS/UI_BOSS_Rank_Item.ExportJson";
    static constexpr const char* kRewardFile = "Image/UI_BOSS/UI_Boss_Reward.ExportJson";
    static constexpr const char* kSendKey = "BossLayer::sendMsg";
    static constexpr int kHeadInfoKind = 23;
    static constexpr int kRulesId = 1005;
    static constexpr int kFightType = 10;
    static constexpr int kMaxInspires = 5;
    static constexpr int kPanels = 4;
    static constexpr int kSpineTag = 1002;
    static constexpr int kPrizeTag = 1001;
    static constexpr float kPollSeconds = 5.0f;

    static BossLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Runs once, on the frame after back was pressed.
    void update(float dt) override;
    void updateSelf(void* param) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int button);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    static std::string formatTime(int seconds, eTimeFormat format);

    void updateActiveState(float dt);
    void updateBySec(float dt);

    const tagUI_Boss& getUi() const { return m_ui; }
    const std::vector<rewardInfo>& getRewardItems() const { return m_rewardItems; }
    const std::vector<SpineAnimation*>& getBossSpines() const { return m_bossSpines; }
    const std::vector<int>& getInspirePrices() const { return m_inspirePrices; }
    int getCountDown() const { return m_countDown; }
    bool isActEnd() const { return m_isActEnd; }

protected:
    BossLayer();
    ~BossLayer() override;

private:
    void initUI();
    void initUnactivatedUI();
    void initActivityUI();
    void initLastTimeResultUI();
    void initRewardListUI();
    void initScrollBars();
    void addRewardRow(int tierId, float innerHeight);
    engine::ui::Button* bindButton(engine::Node* parent, const char* name, int button);

    void updateUnactivatedView();
    void updateActivityView();
    void updateViewWithUnschedule();
    void showBossKilledView();
    void initBossSpine();
    void showBoss(size_t k);
    void showRedDots();
    void showAddDamage();
    void showInspirePrice();
    void showCoolDown();
    void stopTimers();

    void updateRewardListView();
    void updateLastRankListView();
    void showGetReward();
    void claimTier(engine::Ref* sender);
    void claimAll();

    void onInspire();
    // The gold check and the price, then 17004; the confirmation's OK comes here too.
    void buyInspire();
    void onClearCoolDown();
    void onFightBoss(int k);
    void openRanking();
    // -1 when the price list has no entry for the next inspire.
    int nextInspirePrice() const;

    tagUI_Boss m_ui;
    BossController m_controller;
    int m_countDown = 0;
    int m_cdTime = 0;
    int m_clearCdPrice = 0;
    std::vector<int> m_inspirePrices;
    std::vector<rewardInfo> m_rewardItems;
    bool m_isQuickGet = false;
    engine::ui::Widget* m_getRewardItem = nullptr;
    bool m_firstInspire = true;
    bool m_needRankRequest = true;
    bool m_isActEnd = false;
    std::vector<SpineAnimation*> m_bossSpines;
    bool m_spineInited = false;

    ScopedObservation<BossModel> mObservation;
};
