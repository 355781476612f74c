/*
 * Builds a buff skill through createSkill and takes its source type from the row.
 */
#include "FightModule/BuffSkill.h"

#include "FightModule/SkillCreate.h"
#include "FightModule/SkillRow.h"

BuffSkill* BuffSkill::create(int id) { return createSkill(new BuffSkill(), id); }

void BuffSkill::readKindColumns(const SkillRow& row) { setBuffSourceType(row.buffSourceType); }
