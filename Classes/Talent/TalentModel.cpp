/*
 * Builds the talent catalogue from the data tables once the main hero's sex type is known. The
 * constructor parses the five types in enum order, and each adds up to three candidates to one
 * flat list.
 */
#include "Talent/TalentModel.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// The slot number of each talent type, in the order of TALENT_SKILL_TYPE.
constexpr int kSlots[] = {2, 1, 3, 4, 5};

}  // namespace

TalentModel::TalentModel() {
    if (const HeroParam* main = HeroModel::getInstance()->getMainHero()) {
        mSexType = main->sexTyp;
    } else {
        engine::log("TalentModel: made without a main hero, sex type 0");
    }
    for (const TALENT_SKILL_TYPE type : {TALENT_SKILL_ACTIVE, TALENT_SKILL_ATTACK, TALENT_SKILL_PASSIVE1,
                                         TALENT_SKILL_PASSIVE2, TALENT_SKILL_PASSIVE3}) {
        parseTalentData(type);
    }
}

// Sex type 0 with the attack type gives 1000 + 1 = 1001; any other sex type with the active type
// gives 2000 + 2 = 2002.
int TalentModel::getSkillTypeId(TALENT_SKILL_TYPE type) const { return (mSexType == 0 ? 1000 : 2000) + kSlots[type]; }

// Appends to the catalogue without looking for earlier entries, so each type is to be parsed once.
void TalentModel::parseTalentData(TALENT_SKILL_TYPE type) {
    const int id = getSkillTypeId(type);
    DataManager* data = DataManager::getInstance();
    const RowData* row = rowOrLog(data->searchTalentSkillById(id), "TalentModel", DATA_SKILL_LEAD, id);
    if (row == nullptr) return;
    std::vector<int> skills;
    std::vector<int> levels;
    StringFormat::parseCsvStringVec(row->getStringData("skillId"), skills);
    StringFormat::parseCsvStringVec(row->getStringData("openLevel"), levels);
    // A short row gives only the pairs it holds; the missing cells stay empty.
    const size_t pairs = std::min({skills.size(), levels.size(), static_cast<size_t>(kCandidates)});
    if (pairs < static_cast<size_t>(kCandidates)) {
        engine::log("TalentModel: talent %d lists %zu candidates", id, pairs);
    }
    for (size_t i = 0; i < pairs; ++i) {
        TalentSkillData skill;
        skill.typeId = id;
        skill.openLevel = levels[i];
        skill.skillId = skills[i];
        skill.index = static_cast<int>(i);
        // During construction the recorded level is still 1, so a skill opening at level 10 starts
        // as new and one opening at level 1 does not.
        skill.newOpen = mRecordMainHeroLv < skill.openLevel;
        if (const RowData* info =
                rowOrLog(data->searchSkillById(skill.skillId), "TalentModel", DATA_SKILL, skill.skillId)) {
            skill.resId = info->getIntData("resId");
            skill.name = info->getStringData("name");
            skill.capTxt = info->getStringData("capTxt");
            skill.skillCd = info->getIntData("skl_cd");
            skill.initCd = info->getIntData("ini_cd");
            skill.sp = info->getIntData("sp");
        }
        // Added even when the skill row is missing, with the default name and numbers, so the
        // candidate keeps its cell.
        mSkillData.push_back(skill);
    }
}

// The index counts through the whole catalogue; it is not the entry's own index inside its type.
void TalentModel::setSkillNewOpenState(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mSkillData.size()) return;
    mSkillData[static_cast<size_t>(index)].newOpen = false;
}
