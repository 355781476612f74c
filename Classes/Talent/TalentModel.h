#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>
#include <vector>

enum TALENT_SKILL_TYPE {
    TALENT_SKILL_ACTIVE = 0,
    TALENT_SKILL_ATTACK = 1,
    TALENT_SKILL_PASSIVE1 = 2,
    TALENT_SKILL_PASSIVE2 = 3,
    TALENT_SKILL_PASSIVE3 = 4,
};

// One candidate skill of a talent type.
struct TalentSkillData {
    int typeId = 0;
    int skillId = 0;
    std::string name;
    int resId = 0;
    std::string capTxt;
    int openLevel = 0;
    int skillCd = 0;
    int initCd = 0;
    int sp = 0;
    int index = 0;  // the cell inside its talent type
    bool newOpen = true;
};

// The main hero's talent catalogue, fixed at creation (the login's hero list), and the
// main hero's level as the store last saw it, which decides the talents shown as newly
// opened.
class TalentModel : public Observable, public SingleInstance<TalentModel> {
public:
    static constexpr int kCandidates = 3;

    int getSkillTypeId(TALENT_SKILL_TYPE type) const;
    void parseTalentData(TALENT_SKILL_TYPE type);
    const std::vector<TalentSkillData>& getSkillData() const { return mSkillData; }
    // An index outside the catalogue changes nothing.
    void setSkillNewOpenState(int index);

    void setRecordMainHeroLv(int level) { mRecordMainHeroLv = level; }
    int getRecordMainHeroLv() const { return mRecordMainHeroLv; }

private:
    friend class SingleInstance<TalentModel>;
    TalentModel();
    virtual ~TalentModel() = default;

    int mSexType = 0;
    int mRecordMainHeroLv = 1;
    std::vector<TalentSkillData> mSkillData;
};
