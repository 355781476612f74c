#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FightModule/tagSettlementInfo.h"
#include "FightModule/FightType.h"
#include "FightModule/IFightSettlement.h"
#include "FightModule/IFightUI.h"
#include "engine/Scene.h"

class FightStateMachine;
class LayerFightBack;
class LayerFightInfo;
class LayerFighter;
class LayerManualSkill;
class LayerSettlement;

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

// The battle screen: builds the battle layers, runs the state machine for the fight type,
// pauses it while the layers show each step, and settles and leaves the fight at its end.
class SceneFight : public engine::Scene, public IFightUI, public IFightSettlement {
public:
    static constexpr float kRoundStartPause = 1.0f;
    static constexpr float kPvpTurnPause = 0.3f;
    static constexpr float kSidePause = 0.5f;
    static constexpr float kRoundEndPause = 0.5f;
    static constexpr float kWinAnimationDelay = 1.0f;
    static constexpr float kFightEndDelay = 2.0f;
    static constexpr float kGuideTimeScale = 1.2f;
    static constexpr int kGroupBossRounds = 5;
    static constexpr int kSkipAfterTimeBarrier = 102001;
    static constexpr int kSettlementZOrder = 9;
    static constexpr int kFightGuideGroup = 10024;
    static constexpr const char* kComboAnimation = "AnicomboBJ1";

    static SceneFight* create(FIGHT_TYPE type, int id);
    ~SceneFight() override;

    using Scene::init;
    virtual bool init(FIGHT_TYPE type, int id);
    void onEnter() override;
    void onExit() override;

    // IFightUI
    void onFightStart() override;
    void onRoundStart(std::vector<AssistFighterInfo>& entered) override;
    void onAttack(SkillResultParam* result, tagSKILL_EFFECT* effect) override;
    void onChangeSide(FightSide side, bool byPvpTurn) override;
    void onRoundEnd(RoundParam round) override;
    void onFightEnd(bool win, int stars) override;
    // The views are done showing the attack.
    virtual void onAttackFinish();

    // IFightSettlement
    void onSettlementConfirmed(tagSettlementInfo info) override;
    void jumpScene() override;

    void pauseFSM(float seconds, const std::function<void()>& next);
    void startGuide();
    void startFSM();
    void doFightEnd();
    void sendFightResult(bool win);
    void onShakeScreen();
    void setLayerMaskVisible(bool show);
    void playFightMusic();
    void onBeginTalkingData();
    void onResultTalkingData(bool escaped);

    FightStateMachine* getFSM() const { return fsm; }
    LayerFightInfo* getLayerFightInfo() const { return layerFightInfo; }
    LayerFightBack* getLayerFightBack() const { return layerFightBack; }
    LayerManualSkill* getLayerManualSkill() const { return layerManualSkill; }
    LayerFighter* getLayerFighter() const { return layerFighter; }
    engine::LayerColor* getLayerMask() const { return layerMask; }
    LayerSettlement* getLayerSettlement() const { return m_layerSettlement; }
    engine::Node* getComboAnimation() const { return comboAnimation; }
    FIGHT_TYPE getFightType() const { return fightType; }
    int getBarrierId() const { return barrierId; }
    bool getWin() const { return win; }
    int getStars() const { return stars; }
    bool getSkip() const { return skip; }
    void setSkip(bool value) { skip = value; }

private:
    SceneFight() = default;

    void initFSM();
    void initFightType();
    void initRandomSeed();
    void onFightEnter();
    // Guide callbacks whose begin holds the machine and whose end resumes it, then `after`.
    void holdForGuide(const std::function<void()>& after);
    // The background change of a round, when the fight's change condition is `cond`.
    void changeBackgroundAt(int cond);
    void startRoundGuide();
    void callBackWinAni();
    void callBackFightEnd();
    // The level name of the analytics; empty when the fight type sends none.
    std::string talkingLevel() const;

    FightStateMachine* fsm = nullptr;
    LayerFighter* layerFighter = nullptr;
    LayerFightInfo* layerFightInfo = nullptr;
    LayerManualSkill* layerManualSkill = nullptr;
    LayerFightBack* layerFightBack = nullptr;
    engine::LayerColor* layerMask = nullptr;
    FIGHT_TYPE fightType = static_cast<FIGHT_TYPE>(0);
    int barrierId = -1;
    LayerSettlement* m_layerSettlement = nullptr;
    bool win = false;
    int stars = 0;
    engine::Node* comboAnimation = nullptr;
    int trialFloor = -1;
    bool skip = false;
};
