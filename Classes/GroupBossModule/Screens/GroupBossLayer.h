#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Time/TimeLocalListener.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class GroupBossModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
class TextAtlas;
}  // namespace engine::ui

class RowData;

struct tag_MainUI {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* imgActTime = nullptr;
    engine::ui::Widget* pnlGangRanking = nullptr;
    engine::ui::ImageView* imgMyGroupRank = nullptr;
    engine::ui::Widget* pnlPersonalRanking = nullptr;
    engine::ui::Layout* pnlPersonalEntry = nullptr;
    engine::ui::ImageView* imgMyRank = nullptr;
    engine::ui::Text* txtBoxBossName = nullptr;
    engine::ui::Button* btnAllReward = nullptr;
    std::vector<engine::ui::Button*> boxes;
    engine::ui::LoadingBar* boxProgress = nullptr;
    engine::ui::Button* btnRankingToGang = nullptr;
    engine::ui::Button* btnRankingToPersonal = nullptr;
    engine::ui::Text* txtTimeLimit = nullptr;
    engine::ui::Button* btnHelp = nullptr;
    engine::ui::Button* btnEncouragement = nullptr;
    engine::ui::Button* btnChallenge = nullptr;
    engine::ui::Button* btnReward = nullptr;
    engine::ui::Text* txtBuff = nullptr;
    engine::ui::Layout* pnlRelive = nullptr;
    engine::ui::Text* txtCoolTime = nullptr;
    engine::ui::ImageView* bossHealthFrame = nullptr;
    engine::ui::TextAtlas* bossLevel = nullptr;
    engine::ui::Text* txtBossName = nullptr;
    std::vector<engine::ui::ImageView*> hearts;
    engine::ui::LoadingBar* bossHealth = nullptr;
    engine::ui::Layout* pnlPainting = nullptr;
    engine::ui::TextAtlas* bossOrdinal = nullptr;
    std::vector<engine::ui::ImageView*> skillSlots;
};

enum tag_BtnFlag {
    BTN_GROUP_RANK = 0,
    BTN_PLAYER_RANK = 1,
    BTN_ALL_REWARD = 2,
    BTN_HELP = 3,
    BTN_REWARD = 4,
    BTN_INSPIRE = 5,
    BTN_CHALLENGE = 6,
    BTN_BOX = 7,
};

// The guild boss main window: the boss with its health, lives, skills and revival
// countdown, the activity countdown, the top three guilds and players, the five boxes,
// inspire and challenge. It refreshes itself from the server every five seconds while shown.
class GroupBossLayer : public engine::Layer, public Observer, public TimeLocalListener {
public:
    static constexpr const char* kLayoutFile = "Image/UI_bangpaiBOSS/UI_bangpaiBOSS.ExportJson";
    static constexpr const char* kSendKey = "GroupBossLayer::sendMsg";
    static constexpr float kRefreshSeconds = 5.0f;
    static constexpr int kHeadInfoKind = 38;
    static constexpr int kRulesId = 1011;
    static constexpr int kFightType = 11;
    static constexpr int kFightRow = 10135;

    // Null when the layer cannot be made; `popOnBack` pops the scene on back, else the
    // guild hall replaces it.
    static GroupBossLayer* create(bool popOnBack);
    using engine::Layer::init;
    virtual bool init(bool popOnBack);
    void timeTick(int elapsedSeconds) override;
    void updateSelf(void* param) override;
    void onEnter() override;
    void onExit() override;
    // Runs once, on the frame after back was pressed.
    void update(float dt) override;

    // The countdown text: hours (not capped), minutes and seconds of two digits each.
    static std::string formartTime(int seconds);

    const tag_MainUI& getUi() const { return mUi; }
    bool isPopOnBack() const { return mPopOnBack; }
    const std::vector<engine::ui::Layout*>& getGroupRows() const { return mGroupRows; }
    const std::vector<engine::ui::Layout*>& getPlayerRows() const { return mPlayerRows; }
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    // A skill icon's touch: the same slot closes its tip, another replaces it.
    void onBtnSkillClick(engine::ui::Widget::TouchEventType type, int slot, const char* column,
                         const engine::Color3B& colour);

protected:
    GroupBossLayer();
    ~GroupBossLayer() override;

private:
    void initUI();
    void updateUI();
    void updateRankUI();
    void updateBoxUI();
    void showCanGetAni(engine::ui::Button* box);
    void removeCanGetAni(engine::ui::Button* box);
    void showBossReward(void* items);
    void updateMainUI(float dt);
    void onBack(engine::ui::Widget::TouchEventType type);
    void onInspire();
    void onChallenge();
    void onBox(engine::Ref* sender);

    // The boss panel and the countdowns.
    void showBossBgAni();
    void updateBossUI();
    void showRedFlag();
    void showBossLifes();
    void showBossAni();
    void initSkillInfo();
    void setBossSkill(size_t slot, const RowData& character, const char* column);
    void updateInspireUI();
    void openTimer();
    void showDownTime(int elapsedSeconds);
    void showCoolTime(int elapsedSeconds);

    tag_MainUI mUi;
    bool mPopOnBack = false;
    int mShownResId = 0;
    std::vector<engine::ui::Layout*> mGroupRows;
    std::vector<engine::ui::Layout*> mPlayerRows;

    ScopedObservation<GroupBossModel> mObservation;
};
