#pragma once

#include "FightModule/AbstractSkill.h"

class StarSprite;

// The skill of a side's star sprite: it charges with the side's normal attacks and then
// strikes without an attacking fighter.
class StarSkill : public AbstractSkill {
public:
    static constexpr int kMaxAG = 100;
    static constexpr int kAGPerNormalSkill = 15;

    static StarSkill* create(int id);

    using AbstractSkill::onAttack;
    void onAttack() override;

    void setStarSprite(StarSprite* sprite);
    void addSpriteAG();
    bool isReady() const { return mAG >= mMaxAG; }
    int getAG() const { return mAG; }

protected:
    int kindType() const override { return STAR; }

private:
    StarSkill() = default;
    void strike(Fighter* target, HarmParam& harm);

    int mMaxAG = kMaxAG;
    int mAG = 0;
    StarSprite* mStarSprite = nullptr;
};
