/*
 * Supplies a star skill with the side and damage numbers that an attacking fighter would otherwise
 * give.
 */
#pragma once

#include "FightModule/FightSide.h"
#include "engine/Ref.h"

class StarSkill;

// A side's star sprite and its star skill, from the star-sprite table.
class StarSprite : public engine::Ref {
public:
    static StarSprite* create(int id, int level, FightSide side);
    ~StarSprite() override;

    // False when the table has no such row or the level is below 1.
    bool init(int id, int level, FightSide side);

    FightSide getSide() const { return mSide; }
    int getBasicDamage() const { return mBasicDamage; }
    float getAddtionDamageCoe() const;
    int getAttackType() const { return mAttackType; }
    // Null when no skill could be created; whoever keeps it beyond the sprite's life must retain
    // it.
    StarSkill* getStarSkill() const { return mStarSkill; }

private:
    StarSprite() = default;

    int mId = -1;
    int mLevel = 0;
    FightSide mSide = kMySide;
    int mAttackType = 0;
    float mGrowth = 0.0f;
    int mBasicDamage = 0;
    StarSkill* mStarSkill = nullptr;
};
