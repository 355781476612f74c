#pragma once

#include "FightModule/AbstractSkill.h"

// A skill that fires by itself on a condition of its trigger type and may transform its
// owner into another monster.
class TriggerSkill : public AbstractSkill {
public:
    enum TriggerType {
        ROUND_START = 1,
        TARGET_DEAD = 2,
        FIGHT_START = 3,
        HIT_COUNT = 4,
        BEFORE_ATTACK = 5,
        ROUND_BEFORE_ENEMY = 6,
        ROUND = 7,
    };

    static TriggerSkill* create(int id);

    using AbstractSkill::onAttack;
    void onAttack() override;

    int getTriggerType() const { return mTriggerType.get(); }
    void setTriggerType(int v) { mTriggerType.set(v); }
    int getTriggerCount() const { return mTriggerCount.get(); }
    void setTriggerCount(int v) { mTriggerCount.set(v); }
    int getChangeId() const { return mChangeId.get(); }
    void setChangeId(int v) { mChangeId.set(v); }
    int getChangeSkin() const { return mChangeSkin.get(); }
    void setChangeSkin(int v) { mChangeSkin.set(v); }
    bool isTrigger() const { return mTriggered; }

    // The checks that fire the skill themselves when they answer yes.
    bool triggerFightStart();
    bool triggerRoundStart();
    bool triggerRound();
    bool triggerBeforeAttack(AbstractSkill* current);
    // The checks whose yes makes the state machine run the skill.
    bool triggerRoundBeforeEnemy();
    bool triggerTargetDead(AbstractSkill* current);
    bool triggerHitCount();
    // Re-arms the kinds that may fire again in a later round.
    void onRoundEnd();

protected:
    int kindType() const override { return TRIGGER; }
    void readKindColumns(const SkillRow& row) override;

private:
    TriggerSkill() = default;
    bool fire();

    MaskedValue<int> mTriggerType;
    MaskedValue<int> mTriggerCount;
    MaskedValue<int> mChangeId;
    MaskedValue<int> mChangeSkin;
    // Kept across a re-initialisation: a transformation must not re-arm the skill that caused it.
    bool mTriggered = false;
};
