/*
 * Builds a star sprite from its table row and level, and ties it to its star skill. The sprite
 * holds a reference to the skill until its destructor, while the skill only points back.
 */
#include "FightModule/StarSprite.h"

#include <vector>

#include "FightModule/StarSkill.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/StringFormat.h"
#include "engine/CreateHelper.h"

StarSprite* StarSprite::create(int id, int level, FightSide side) {
    return engine::createInitialised(new StarSprite(), id, level, side);
}

StarSprite::~StarSprite() {
    if (mStarSkill != nullptr) mStarSkill->release();
}

bool StarSprite::init(int id, int level, FightSide side) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchStarSpriteAttriById(id), "StarSprite", DATA_STAR_ATTRI, id);
    if (row == nullptr || level < 1) return false;
    mId = id;
    mLevel = level;
    mSide = side;
    mAttackType = row->getIntData("atkTyp");
    mBasicDamage = row->getIntData("sklNum");
    mGrowth = row->getFloatData("growDmg");
    std::vector<int> skillIds;
    StringFormat::parseCsvStringVec(row->getStringData("a_sklID"), skillIds);
    // The level's last digit is the index: level 3 takes the fourth id, level 10 the first. Past
    // the end of the list the id is -1.
    const size_t slot = static_cast<size_t>(level % 10);
    const int skillId = slot < skillIds.size() ? skillIds[slot] : -1;
    mStarSkill = StarSkill::create(skillId);
    // A missing skill does not fail init.
    if (mStarSkill != nullptr) {
        mStarSkill->retain();
        mStarSkill->setStarSprite(this);
    }
    return true;
}

// A growth of 0.5 at level 4 gives 1.5 * 4 = 6, which StarSkill adds to its damage coefficient.
float StarSprite::getAddtionDamageCoe() const { return (mGrowth + 1.0f) * static_cast<float>(mLevel); }
