#pragma once

#include <functional>
#include <vector>

#include "FightModule/FightSide.h"
#include "FightModule/tagSKILL_EFFECT.h"
#include "FightModule/tagSKILL_PARAM.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

class Fighter;
class LayerFighter;
class SceneFight;
class SpineAnimation;
class UIBuffDelegate;
class UIFighterHp;
struct BuffUpdateParam;
struct HarmParam;
struct SkillResultParam;

namespace engine {
class Armature;
class Sprite;
namespace spine {
struct EventData;
}
}  // namespace engine

// One fighter on the battle screen: its skeleton, HP bar, ground shadow and buff icons,
// and the moves, poses and death it plays.
class UIFighter : public engine::Node {
public:
    using E_SIDE = FightSide;
    enum MOVE_SPEED_TYPE { MOVE_EASE_IN = 0, MOVE_EASE_OUT = 1, MOVE_CONSTANT = 2 };
    static constexpr int kJumpMoveType = 2;
    static constexpr float kMoveTimeScale = 10.0f;
    static constexpr float kSlowLandingTimeScale = 0.6f;
    static constexpr float kTickSpacing = 0.35f;
    static constexpr const char* kShadowImage = "Image/Fight/img_shadow.png";
    static constexpr float kRunSpeed = 3000.0f;
    static constexpr float kRushSpeed = 12000.0f;
    static constexpr float kRunHeight = 150.0f;
    static constexpr float kRushBackHeight = 300.0f;
    static constexpr float kBeyondTarget = 900.0f;
    // Scaled seconds after which an attack whose end never came is finished anyway.
    static constexpr float kAttackWatchdog = 10.0f;
    static constexpr const char* kWatchdogKey = "attackWatchdog";
    static constexpr float kRushFlagHold = 1.5f;
    static constexpr float kRushFlagFade = 0.15f;

    static UIFighter* create(int resId, E_SIDE side, int index, bool isAssist);
    ~UIFighter() override;

    using Node::init;
    virtual bool init(int resId, E_SIDE side, int index, bool isAssist);
    void onEnter() override;
    void onExit() override;

    virtual E_SIDE getSide() const { return mSide; }
    virtual int getIndex() const { return mIndex; }
    virtual LayerFighter* getLayerFighter() const { return mLayerFighter; }
    int getResId() const { return mResId; }
    SpineAnimation* getSkeletonAnimation() const { return mSkeleton; }
    UIFighterHp* getHpBar() const { return mHpBar; }
    engine::Sprite* getShadow() const { return mShadow; }
    UIBuffDelegate* getBuffDelegate() const { return mBuffDelegate; }
    Fighter* getFighterData(bool isAssist) const;

    engine::Vec2 getOriginPosition() const;
    virtual void setOriginPosition();
    virtual void setPositionByIndex(E_SIDE side, int index);
    virtual void setDirection(E_SIDE side);
    virtual void setOriginZorder();
    static bool isPointEqual(const engine::Vec2& a, const engine::Vec2& b);

    // Every run, jump and return: take-off, the move (an arc for a jump), then the landing
    // when asked for; `onArrive` at the end.
    void startActionJump(int moveType, int speedType, bool trail, bool landing, const engine::Vec2& target, float speed,
                         float height, const std::function<void()>& onArrive, bool slowLanding);

    // The attack sequence of the attacker, from the layer's hand-over to its onAttackFinish.
    virtual void onAttackStart(SkillResultParam* result, tagSKILL_EFFECT* effect);
    virtual void onAttackFinish();
    virtual void onSkillPreEffectEnd();
    virtual void onSkillActEffectEnd();
    virtual void startMotionFront();
    virtual void onMotionFrontEnd(const engine::Vec2& beyond);
    virtual void startActionSkill();
    virtual void onActionSkillEvent(int trackIndex, const engine::spine::EventData& event);
    virtual void onActionSkillEnd();
    virtual void startSkillEffect();
    virtual void setMoveZorder(const engine::Vec2& to);
    virtual void setFightZorder();
    virtual void waitMoveBack();
    const tagSKILL_PARAM& getSkillParam() const { return mSkillParam; }
    const tagSKILL_EFFECT& getSkillEffect() const { return mSkillEffect; }
    bool isActionEnd() const { return mActionEnd; }
    engine::Vec2 getDistancePosition() const;

    void updateHP(bool isAssist);
    // A floating number over the view.
    virtual void addDamage(int harm, int harmType);
    // What a target shows of an attack: each hit (skillType -1 for a dodge's number), then
    // the last one, which settles HP, death and the rush state banner.
    virtual void startActionHit(HarmParam* harm, int skillType);
    virtual void startActionHitFinal(UIFighter* attacker, int skillType);
    // The attacker's own record of the current attack (a life drain) as a number on it.
    void addBloodDamage();
    void startMotionDodge();
    void showTargetRushFlag(int state);
    engine::Armature* getRushFlag() const { return mRushFlag; }
    virtual bool isNoHarmSkill() const;
    // The blow that empties a side slows the whole battle for a moment.
    void slowMotion();
    void onSlowMotionReturn(float dt);
    // The buff ticks of a round end, one after the other; HP and death settle at the last.
    virtual void startBuffRoundEffect(std::vector<HarmParam>* ticks);
    void buffRoundEffect(HarmParam* tick, bool isLast);
    void startActionDead();
    virtual void onActionDeadEnd(int trackIndex);
    virtual void playActionWait();
    void playActionWin();
    virtual void onMotionReturnEnd();
    void updateBuff(BuffUpdateParam* update);
    void removeAllUIBuff();

private:
    UIFighter() = default;

    void startSkillFlash();
    void startRushAniAndPause();
    void startActiveSkillFlash();
    void onActiveSkillFlashEnd();
    void startRushSkillFlash();
    void startP3SkillFlash();
    void startApproach(float speed, float height);
    void startMotionBack();
    void onMotionBackEnd();
    void hideRushFlag();
    void onAttackWatchdog();
    void finishAttack();
    bool isRushSkill() const;
    // The battle scene of the layer, or null outside one.
    SceneFight* sceneFight() const;

    E_SIDE mSide = kMySide;
    int mIndex = -1;
    int mResId = -1;
    SpineAnimation* mSkeleton = nullptr;
    UIFighterHp* mHpBar = nullptr;
    LayerFighter* mLayerFighter = nullptr;
    UIBuffDelegate* mBuffDelegate = nullptr;
    engine::Sprite* mShadow = nullptr;
    bool mActionEnd = false;
    bool mPreEffectEnd = false;
    bool mActEffectEnd = false;
    tagSKILL_PARAM mSkillParam;
    tagSKILL_EFFECT mSkillEffect;
    engine::Armature* mRushFlag = nullptr;
};
