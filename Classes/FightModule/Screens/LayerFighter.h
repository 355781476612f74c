#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "FightModule/AssistFighterInfo.h"
#include "FightModule/BuffUpdateParam.h"
#include "FightModule/FightSide.h"
#include "FightModule/RoundParam.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

class SceneFight;
class UIFighter;
struct SkillResultParam;
struct tagSKILL_EFFECT;
struct tagSKILL_PARAM;

// The fighter views of both sides on their 3x3 grids: their geometry, the entrances, the
// chain of attacks the views tell apart, and the relay of rounds, buffs, deaths and the
// win pose. It shows what the state machine decided.
class LayerFighter : public engine::Layer {
public:
    static constexpr int nFIHGTER_WIDTH = 120;
    static constexpr int nFIHGTER_HEIGHT = 160;
    static constexpr float kOffScreen = 640.0f;
    static constexpr float kJumpSpacing = 0.15f;
    static constexpr float kEnemyDelay = 0.2f;
    static constexpr float kEntranceTail = 0.5f;
    static constexpr float kJumpSpeed = 2200.0f;
    static constexpr float kJumpHeight = 150.0f;

    // One attack as the chain remembers it.
    struct AttackRecord {
        int index = -1;
        int type = -1;
        FightSide side = kMySide;
    };

    static LayerFighter* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initUIFighter();
    SceneFight* getSceneFight() const { return m_pSceneFight; }

    // Out-of-range sides or positions give a zero point, order 0 or null.
    engine::Vec2 getPositionByIndex(FightSide side, int index) const;
    engine::Vec2 get3dPositionByIndex(FightSide side, int index) const;
    int getZorderByIndex(FightSide side, int index) const;
    UIFighter* getFighterByIndex(FightSide side, int index) const;
    UIFighter* getAssistFighterByIndex(FightSide side, int index) const;
    engine::Vec2 getEffectStartPostion(engine::Node* node) const;
    engine::Vec2 getEffectActPosition(FightSide side) const;

    void startEntranceAnimation(const std::function<void()>& done);
    void startAssistEntrance(const std::vector<AssistFighterInfo>& assists, const std::function<void()>& done);
    void startJump(float dt, UIFighter* view, int n);

    void onRoundStart();
    void onRoundEnd(RoundParam param);
    void onAttackStart(SkillResultParam* result, tagSKILL_EFFECT* effect);
    void onAttackFinish();
    // Around an active skill's close-up: the attacker and its targets to their close-up
    // points, everyone else off the screen; then everyone but the attacker back.
    void startMoveOutAnimation(const tagSKILL_PARAM& param);
    void startMoveInAnimation(const tagSKILL_PARAM& param);
    void updateBuff(std::map<int, BuffUpdateParam>& mine, std::map<int, BuffUpdateParam>& enemy);

    void onFighterDead(FightSide side, int index);
    void startWinAnimation(FightSide side);
    void removeAllUIBuff();
    void setDeadFighterUnvisible();
    void updateAllFighterHpBar();
    void getAllAliveFighterIndex(FightSide side, std::vector<std::pair<int, engine::Vec2>>& out) const;
    bool isAllFighterBack() const;

    bool isConsequentAttack() const;
    bool isStartRushAttack() const;
    bool isEndRushAttack() const;
    bool isLastSkillActiveOrRush() const;
    bool isLastSkillActive() const;
    bool isLastSkillRush() const;
    bool isLastCurSkillNormal() const;
    UIFighter* getLastAttacker() const;
    int getLastState() const { return m_nLastState; }
    UIFighter* getLastStateFighter() const { return m_pLastStateFighter; }
    const AttackRecord& getLastAttack() const { return m_lastAttack; }
    const AttackRecord& getCurAttack() const { return m_curAttack; }

private:
    LayerFighter() = default;

    void initUIPosition();
    void initUIZorder();
    void onJumpLanded(UIFighter* view);
    static bool isInGrid(FightSide side, int index) { return (side == 0 || side == 1) && index >= 0 && index < 9; }

    SceneFight* m_pSceneFight = nullptr;
    UIFighter* m_pUIFighter[2][9] = {};
    UIFighter* m_pAssistFighter[2][9] = {};
    engine::Vec2 m_posFighter[2][9];
    engine::Vec2 m_pos3dFighter[2][9];
    int m_nZorder[2][9] = {};
    AttackRecord m_lastAttack;
    AttackRecord m_curAttack;
    RoundParam m_roundParam;
    std::map<int, BuffUpdateParam> m_mapMyBuffUpdate;
    std::map<int, BuffUpdateParam> m_mapEnemyBuffUpdate;
    int m_nLastState = 0;
    int m_nCurState = 0;
    UIFighter* m_pLastStateFighter = nullptr;
    UIFighter* m_pCurStateFighter = nullptr;
};
