/*
 * Charges a star sprite's skill and works out its strike. addSpriteAG fills mAG until isReady
 * answers true; onAttack goes through the living targets, buffs and strikes each, records one
 * HarmParam apiece in mResult and empties the charge. The basic damage comes from the linked
 * StarSprite, as there is no attacking fighter.
 */
#include "FightModule/StarSkill.h"

#include "FightModule/FightModel.h"
#include "FightModule/FightNumbers.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "FightModule/SkillCreate.h"
#include "FightModule/StarSprite.h"

StarSkill* StarSkill::create(int id) { return createSkill(new StarSkill(), id); }

// The sprite is kept as a plain pointer, without a reference. Null unlinks it but leaves the
// attacker side as it was.
void StarSkill::setStarSprite(StarSprite* sprite) {
    mStarSprite = sprite;
    setAttacker(nullptr);
    mResult.mAttackerIndex = -1;
    if (sprite != nullptr) mResult.mAttackerSide = sprite->getSide();
}

void StarSkill::addSpriteAG() {
    // Six calls from empty give 90; the seventh would give 105 and is held at 100.
    mAG += kAGPerNormalSkill;
    if (mAG > mMaxAG) mAG = mMaxAG;
}

void StarSkill::onAttack() {
    const FightSide side = mResult.mTargetSide;
    // Walks a copy of the indices, so a change to mResult during a buff or strike cannot upset the
    // loop.
    for (const int position : std::vector<int>(mResult.mVecTargetIndex)) {
        Fighter* target = mModel->getAliveFighter(side, position);
        if (target == nullptr) continue;
        doBuff(getMBuffId(), &mResult, target, nullptr);
        HarmParam harm{position, side, HarmParam::HIT, 0, 0};
        strike(target, harm);
        mResult.mVecHarmParam.push_back(harm);
    }
    mAG = 0;
}

void StarSkill::strike(Fighter* target, HarmParam& harm) {
    const int basic = mStarSprite != nullptr ? mStarSprite->getBasicDamage() : 0;
    const float addition = mStarSprite != nullptr ? mStarSprite->getAddtionDamageCoe() : 0.0f;
    switch (getDamageType()) {
        case 1: {
            // Chances are compared in ten-thousandths: with a dodge of 0.25, a draw of 0.2 dodges
            // and one of 0.25 hits.
            const int finalDodge = fightnum::truncToInt(target->getFinalDodge() * 10000.0f);
            const int randNum = fightnum::truncToInt(FightRandom::drawChance() * 10000.0f);
            harm.combo = getComboCount();
            if (randNum < finalDodge) {
                harm.harmType = HarmParam::DODGE;
                target->setState(0);
                return;
            }
            float damage = static_cast<float>(basic) * (getDamageCoe() + addition) * FightRandom::drawFactor();
            // The negated test turns NaN into 1 as well as zero and below.
            if (!(damage > 0.0f)) damage = 1.0f;
            harm.harm = fightnum::negated(fightnum::truncToInt(damage));
            target->onHarm(harm.harm);
            return;
        }
        case 2: {
            const float heal = static_cast<float>(basic) * getDamageCoe() * FightRandom::drawFactor();
            harm.harmType = HarmParam::CURE;
            harm.combo = 1;
            harm.harm = fightnum::truncToInt(heal);
            target->setState(0);
            target->onHarm(harm.harm);
            return;
        }
        case 0:
            harm.harmType = HarmParam::NONE;
            harm.combo = 1;
            target->setState(0);
            return;
        default: return;
    }
}
