#pragma once

#include "FormationModule/FormationParams.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>
#include <vector>

// The player's line-up for the whole run: which owned heroes stand on the nine battle
// slots, a saved copy, the screen's selection and the combo prediction. Every change goes
// to the observers as a record that lives only during the call. The next role login
// replaces both line-ups, so the logout leaves the store alone.
class FormationModel : public Observable, public SingleInstance<FormationModel> {
public:
    // An empty line-up starts a load and leaves `out` as it was.
    void getFormation(std::vector<int>& out, bool refresh);
    void getFormationWithoutEmptyPos(std::vector<int>& out) const;
    void setFormation(std::vector<int> lineUp);
    void updateFormation(std::vector<int> lineUp);
    void updateFormation();
    bool isFormationChanged() const;
    void resetFormation();
    void procUploadFormation(bool accepted);

    void setFormationMode(Formation_Mode mode);
    Formation_Mode getFormationMode() const { return mMode; }
    void setMaxHeroCount(int count) { mMaxHeroCount = count; }
    int getMaxHeroCount() const { return mMaxHeroCount; }
    void setTrailAttr(std::map<int, tagTrail_Formation_Attr> powers) { mTrailAttr = std::move(powers); }

    bool isHeroOnField(int heroId) const;
    int getHeroAtPos(HERO_POS pos) const;
    // Asked for -1 it gives the first empty slot.
    HERO_POS getPosOfHero(int heroId) const;
    HERO_POS getFirstEmptyPos() const;
    // Never more than 6.
    int getHeroOnFieldCount() const;

    void setHeroOnField(int heroId, HERO_POS pos);
    void setHeroOffField(int heroId);
    void swapFormation(HERO_POS a, HERO_POS b);

    void setCurSelected(int heroId, HERO_POS pos);
    int getCurSelectedHero() const { return mSelectedHero; }
    HERO_POS getCurSelectedPos() const { return mSelectedPos; }
    void updateSelected();

    void constructUIHeroParam(int heroId, tagUI_HERO_LIST_PARAM& row) const;
    void updateHeroList();

    int calcFcSingle(int heroId) const;
    int calcFcTeam() const;
    int getFcTeam() const { return calcFcTeam(); }

    void updateCombo();
    int calcMaxCombo(tagCombo_Skill_Param& best);
    int getMaxCombo() const { return mMaxCombo; }
    void updateSkillInfo(int heroId);

private:
    friend class SingleInstance<FormationModel>;
    FormationModel() = default;

    void updateUI(OBS_PARAM_TYPE_FM kind, void* data);
    // A record with the capacity, the line-up and nine default rows.
    tagUI_FORMATION_PARAM formationRecord() const;

    void startAtk(int heroId, SkillTypes::SKILL_TYPE type, tagCombo_Skill_Param& chain);
    void startRush(int heroId, int state, tagCombo_Skill_Param& chain);
    bool isHeroCanRush(int heroId, int state, int& post) const;
    int getNextHeroCanRush(int heroId, int state, int& post) const;
    void setHeroRushRecord(int heroId, bool rushed);
    void setHeroTriggerRecord(int heroId, bool triggered);
    void resetHeroRushRecord(const std::vector<int>& heroIds);
    void resetHeroTriggerRecord(const std::vector<int>& heroIds);
    int isStartTrigger(int skillId);
    int calcHitCount(int skillId) const;
    int getTriggerHero();
    static bool sortComboList(const tagCombo_Skill_Param& a, const tagCombo_Skill_Param& b);

    std::multimap<int, int> mOnFieldList;
    std::multimap<int, int> mOffFieldList;
    int mMaxHeroCount = 1;
    std::vector<int> mFormation;
    std::map<int, tagTrail_Formation_Attr> mTrailAttr;
    int mSelectedHero = -1;
    HERO_POS mSelectedPos = kNoPos;
    int mStartHero = -1;
    std::map<int, bool> mRushRecord;
    std::map<int, bool> mTriggerRecord;
    int mHitCount = 0;
    int mMaxCombo = 0;
    Formation_Mode mMode = FORMATION_MODE_NORMAL;
    // Outside the trial what the server holds; in the trial the normal line-up kept aside.
    std::vector<int> mSavedFormation;
};
