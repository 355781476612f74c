/*
 * Works out the best combo the current line-up can start, and builds the skill rows of one hero.
 * For the combo, each fielded hero is tried as the starter with the normal and the active attack.
 * An attack leaves a state behind, a hero whose rush skill takes that state joins and leaves the
 * next one, until nobody fits. The hit total and the rush and trigger marks are members shared by
 * the helpers, so they must be reset before a chain is walked. updateCombo and updateSkillInfo
 * pass their results to the observers through updateUI.
 */
#include "FormationModule/FormationModel.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

constexpr const char* kHeroMissing = "searchHeroById  FALSE!!!!!";
// The triTyp value whose triAmn is compared with the hit total; a trigger skill of another type is
// passed over.
constexpr int kTriggerByHits = 4;

// Keeps 1 to 3 and turns the rest into 0, so 3 stays 3 while 4 and -1 become 0. Chains are matched
// on the raw table value; this form is only recorded.
SkillTypes::RESULT_STATE comboKind(int value) { return value >= 1 && value <= 3 ? value : 0; }

const RowData* skillRow(int skillId) {
    return rowOrLog(DataManager::getInstance()->searchSkillById(skillId), "FormationCombo", DATA_SKILL, skillId);
}

const HeroParam* ownedHero(int heroId) { return HeroModel::getInstance()->searchHeroById(heroId); }

void fillSkill(tagFORMATION_SKILL_PARAM& row, int skillId, const RowData& skill, bool owned) {
    row.skillId = skillId;
    row.skillType = skill.getIntData("sklTyp");
    row.picId = skill.getIntData("resId");
    row.name = skill.getStringData("name");
    row.caption = skill.getStringData("capTxt");
    row.owned = owned;
}

}  // namespace

void tagCombo_Skill_Param::clear() {
    starterIndex = 0;
    comboCount = 0;
    startType = SkillTypes::NORMAL;
    heroIds.clear();
    picIds.clear();
    triggerHeroIds.clear();
    states.clear();
}

// heroIds and states grow together, so index i of both is the same step of the chain. Triggers go
// to their own list, and a type other than RUSH or TRIGGER adds no entry. The count is taken again
// after each addition, so callers need not refresh it.
void tagCombo_Skill_Param::addHero(int heroId, SkillTypes::SKILL_TYPE type, SkillTypes::RESULT_STATE in,
                                   SkillTypes::RESULT_STATE out) {
    if (type == SkillTypes::RUSH) {
        heroIds.push_back(heroId);
        states.push_back({heroId, {in, out}});
    } else if (type == SkillTypes::TRIGGER) {
        triggerHeroIds.push_back(heroId);
    }
    comboCount = getComboListCount();
}

// Returns 0 with a cleared result when no slot is taken. The maximum is over starters and attack
// types; within one chain the first fitting hero is taken and no other branch is tried.
int FormationModel::calcMaxCombo(tagCombo_Skill_Param& best) {
    best.clear();
    std::vector<int> heroes;
    for (int heroId : mFormation) {
        if (heroId != -1) heroes.push_back(heroId);
    }
    mHitCount = 0;
    std::vector<tagCombo_Skill_Param> candidates;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const int heroId = heroes[i];
        mStartHero = heroId;
        // Each try starts from zero hits and unmarked heroes. Without these resets the marks of
        // the previous chain would keep its heroes out of this one.
        const auto tryChain = [&](SkillTypes::SKILL_TYPE type) {
            mHitCount = 0;
            tagCombo_Skill_Param chain;
            chain.starterIndex = static_cast<int>(i);
            resetHeroRushRecord(heroes);
            resetHeroTriggerRecord(heroes);
            startAtk(heroId, type, chain);
            return chain;
        };
        candidates.push_back(tryChain(SkillTypes::NORMAL));
        const int normalCount = candidates.back().comboCount;
        tagCombo_Skill_Param active = tryChain(SkillTypes::ACTIVE);
        // An active chain shorter than the normal one is dropped. With the same starter it would
        // sort behind it anyway.
        if (active.comboCount >= normalCount) candidates.push_back(std::move(active));
    }
    if (!candidates.empty()) {
        std::sort(candidates.begin(), candidates.end(), sortComboList);
        best = candidates.front();
    }
    return best.comboCount;
}

// A higher count comes first, then an active start, then the earlier starter. With counts 3
// normal, 3 active and 2 active, the active chain of 3 wins. Equal chains give false both ways, as
// std::sort requires.
bool FormationModel::sortComboList(const tagCombo_Skill_Param& a, const tagCombo_Skill_Param& b) {
    if (a.comboCount != b.comboCount) return a.comboCount > b.comboCount;
    if (a.startType != b.startType) return a.startType == SkillTypes::ACTIVE;
    return a.starterIndex < b.starterIndex;
}

// A missing hero or skill row leaves the chain without entries, so it still takes part in the sort
// with nothing in it.
void FormationModel::startAtk(int heroId, SkillTypes::SKILL_TYPE type, tagCombo_Skill_Param& chain) {
    chain.startType = type;
    const HeroParam* hero = ownedHero(heroId);
    if (hero == nullptr) {
        engine::log("ERROR! ---> startAtk():heroParam not exists");
        return;
    }
    const int skillId = type == SkillTypes::NORMAL ? hero->atkID : type == SkillTypes::ACTIVE ? hero->a_sklID : -1;
    const RowData* skill = skillRow(skillId);
    if (skill == nullptr) {
        engine::log("ERROR! ---> startAtk():skillData not exists");
        return;
    }
    // This call also adds the skill's hits to the running total, so it must run once per attack
    // and before the rushes, which build on that total.
    if (isStartTrigger(skillId) != -1) chain.addHero(heroId, SkillTypes::TRIGGER, 0, 0);
    const int state = skill->getIntData(type == SkillTypes::NORMAL ? "staTyp" : "addTpy");
    // A state of -1 opens no combo: the starter is then not entered as a step either.
    if (state == -1) return;
    chain.addHero(heroId, SkillTypes::RUSH, 0, comboKind(state));
    startRush(heroId, state, chain);
}

// Adds one rusher per call and recurses with the state that rusher leaves. Say A attacks with
// state 1, B takes 1 and leaves 2, and A takes 2 and leaves 3: heroIds becomes A, B, A. The
// starter's attack does not mark it, which is why A may still rush once.
void FormationModel::startRush(int heroId, int state, tagCombo_Skill_Param& chain) {
    // Every rusher is marked and cannot rush again, so the chain ends within the line-up.
    int post = -1;
    // The hero who has just acted is asked first, then the line-up in slot order. post is written
    // only when a rusher is found, so it must start at -1.
    const int next = isHeroCanRush(heroId, state, post) ? heroId : getNextHeroCanRush(heroId, state, post);
    if (next == -1 || post == -1) return;
    chain.addHero(next, SkillTypes::RUSH, comboKind(state), comboKind(post));
    // The mark has to be set before the recursion, or the same hero could be chosen again for the
    // next state.
    setHeroRushRecord(next, true);
    const HeroParam* member = ownedHero(next);
    if (member == nullptr) {
        engine::log("%s", kHeroMissing);
        return;
    }
    if (isStartTrigger(member->p1_sklID) != -1) chain.addHero(next, SkillTypes::TRIGGER, 0, 0);
    startRush(next, post, chain);
}

// post is set only on a true result. A hero with no record counts as unmarked here, while
// getNextHeroCanRush skips it.
bool FormationModel::isHeroCanRush(int heroId, int state, int& post) const {
    const auto mark = mRushRecord.find(heroId);
    if (mark != mRushRecord.end() && mark->second) return false;
    const HeroParam* hero = ownedHero(heroId);
    if (hero == nullptr) {
        engine::log("%s", kHeroMissing);
        return false;
    }
    const RowData* rush = skillRow(hero->p1_sklID);
    if (rush == nullptr || rush->getIntData("preTyp") != state) return false;
    post = rush->getIntData("pstTyp");
    return true;
}

int FormationModel::getNextHeroCanRush(int, int state, int& post) const {
    for (int heroId : mFormation) {
        if (heroId == -1) continue;
        const auto mark = mRushRecord.find(heroId);
        if (mark == mRushRecord.end() || mark->second) continue;
        if (isHeroCanRush(heroId, state, post)) return heroId;
    }
    return -1;
}

// Changes existing marks only; an id that the last reset did not list is ignored and gets no
// record.
void FormationModel::setHeroRushRecord(int heroId, bool rushed) {
    const auto mark = mRushRecord.find(heroId);
    if (mark != mRushRecord.end()) mark->second = rushed;
}

void FormationModel::setHeroTriggerRecord(int heroId, bool triggered) {
    const auto mark = mTriggerRecord.find(heroId);
    if (mark != mTriggerRecord.end()) mark->second = triggered;
}

void FormationModel::resetHeroRushRecord(const std::vector<int>& heroIds) {
    mRushRecord.clear();
    for (int heroId : heroIds) mRushRecord[heroId] = false;
}

void FormationModel::resetHeroTriggerRecord(const std::vector<int>& heroIds) {
    mTriggerRecord.clear();
    for (int heroId : heroIds) mTriggerRecord[heroId] = false;
}

// Not a plain query: it raises the hit total and may use up a hero's trigger. Returns the id of
// the hero triggered, or -1.
int FormationModel::isStartTrigger(int skillId) {
    mHitCount += calcHitCount(skillId);
    return getTriggerHero();
}

// Turns mRngTyp into hits: 1 to 4 count as themselves, 5 and 6 as 3, and 9 as the number of heroes
// on the field. Other values, or a missing row, add nothing.
int FormationModel::calcHitCount(int skillId) const {
    const RowData* skill = skillRow(skillId);
    if (skill == nullptr) return 0;
    const int range = skill->getIntData("mRngTyp");
    if (range >= 1 && range <= 4) return range;
    if (range == 5 || range == 6) return 3;
    if (range == 9) return getHeroOnFieldCount();
    return 0;
}

// Uses up at most one trigger per call, in slot order. With triAmn 4, a first skill of 3 hits
// gives -1; a second of 2 hits makes 5, so the hero is marked and returned. The total is not
// lowered afterwards, so a later call can trigger another hero with the same hits.
int FormationModel::getTriggerHero() {
    for (int heroId : mFormation) {
        if (heroId == -1) continue;
        const HeroParam* hero = ownedHero(heroId);
        if (hero == nullptr) {
            engine::log("%s", kHeroMissing);
            // A fielded hero that is not owned ends the search, so the slots behind it are not
            // looked at.
            return -1;
        }
        const RowData* trigger = skillRow(hero->p3_sklID);
        if (trigger == nullptr || trigger->getIntData("triTyp") != kTriggerByHits) continue;
        const auto mark = mTriggerRecord.find(heroId);
        if (mark != mTriggerRecord.end() && mark->second) continue;
        if (mHitCount < trigger->getIntData("triAmn")) continue;
        setHeroTriggerRecord(heroId, true);
        return heroId;
    }
    return -1;
}

// picIds is filled in the order of heroIds, one picture per step. If a hero is missing, the
// observers are not told, though mMaxCombo already holds the new value.
void FormationModel::updateCombo() {
    tagCombo_Skill_Param chain;
    mMaxCombo = calcMaxCombo(chain);
    for (int heroId : chain.heroIds) {
        const HeroParam* hero = ownedHero(heroId);
        if (hero == nullptr) {
            engine::log("%s", kHeroMissing);
            return;
        }
        chain.picIds.push_back(hero->resId);
    }
    updateUI(OBS_PARAM_TYPE_FM_COMBO, &chain);
}

// Sends five rows in the fixed slot order below. A slot with no usable skill still gets its
// default row, so the row index keeps naming the slot.
void FormationModel::updateSkillInfo(int heroId) {
    const HeroParam* hero = ownedHero(heroId);
    if (hero == nullptr) {
        engine::log("%s", kHeroMissing);
        return;
    }
    struct Slot {
        int skillId;
        const char* column;
    };
    const Slot slots[] = {{hero->atkID, "atkID"},
                          {hero->a_sklID, "a_sklID"},
                          {hero->p1_sklID, "p1_sklID"},
                          {hero->p2_sklID, "p2_sklID"},
                          {hero->p3_sklID, "p3_sklID"}};
    DataManager* data = DataManager::getInstance();
    std::vector<tagFORMATION_SKILL_PARAM> rows;
    for (const Slot& slot : slots) {
        tagFORMATION_SKILL_PARAM row;
        if (const RowData* skill = skillRow(slot.skillId)) {
            fillSkill(row, slot.skillId, *skill, true);
        } else if (const RowData* character = rowOrLog(data->searchCharacterById(hero->templateId), "FormationCombo",
                                                       DATA_CHARACTER, hero->templateId)) {
            // Not had yet: the skill the hero will get is shown.
            int coming = character->getIntData(slot.column);
            if (hero->isMainHero()) {
                // For the main hero the character's column holds a talent id, not a skill id. The
                // first id of the talent's list is shown; with no row or an empty list, the
                // column's value is looked up as it is.
                if (const RowData* talent =
                        rowOrLog(data->searchTalentSkillById(coming), "FormationCombo", DATA_SKILL_LEAD, coming)) {
                    std::vector<int> ids;
                    StringFormat::parseCsvStringVec(talent->getStringData("skillId"), ids);
                    if (!ids.empty()) coming = ids.front();
                }
            }
            if (const RowData* skill = skillRow(coming)) fillSkill(row, coming, *skill, false);
        }
        rows.push_back(row);
    }
    updateUI(OBS_PARAM_TYPE_FM_SKILL, &rows);
}
