#include "FightModule/BuffSkill.h"

#include "FightModule/SkillCreate.h"
#include "Utils/Tables/RowData.h"

BuffSkill* BuffSkill::create(int id) { return createSkill(new BuffSkill(), id); }

void BuffSkill::readKindColumns(const RowData& row) { setBuffSourceType(row.getIntData("orgTyp")); }
