/*
 * Holds the line-up as a list of hero ids by slot, with -1 for an empty one, and tells the
 * observers about each change. A change to the slots comes first, then the combo is worked out, a
 * record is built and sent, and the hero list or the selection follows. A second copy keeps the
 * normal line-up while the trial uses the working one, and the mode decides which rules and powers
 * apply. An empty list means that nothing is loaded, which is different from a list of empty
 * slots.
 */
#include "FormationModule/FormationModel.h"

#include "FormationModule/FormationController.h"
#include "HeroModule/HeroModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "engine/Log.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kMaxOnField = 6;
constexpr int kTrailLevelRow = 10056;

// Casting a double outside the int range is undefined, so the limits are checked first: 3e9 gives
// INT_MAX. The negated test is what catches NaN, since every comparison with it is false.
int clampedInt(double value) {
    if (!(value > INT_MIN)) return INT_MIN;  // also NaN
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

int comboKind(int value) { return value >= 1 && value <= 3 ? value : 0; }

}  // namespace

// When nothing is loaded, this starts a load and leaves out untouched, even if the normal line-up
// is ready on return. Callers then get the result through the observers or by asking again.
void FormationModel::getFormation(std::vector<int>& out, bool refresh) {
    if (mFormation.empty()) {
        FormationController::getInstance()->handleFormation();
        return;
    }
    out = mFormation;
    if (refresh) updateFormation();
}

// Leaves out as it was when nothing is loaded, but clears it when all slots are empty.
void FormationModel::getFormationWithoutEmptyPos(std::vector<int>& out) const {
    if (mFormation.empty()) return;
    out.clear();
    for (int heroId : mFormation) {
        if (heroId != -1) out.push_back(heroId);
    }
}

void FormationModel::setFormation(std::vector<int> lineUp) {
    mFormation = std::move(lineUp);
    // In the trial the saved line-up is the normal one, kept since the trial began.
    if (mMode != FORMATION_MODE_TRAIL) mSavedFormation = mFormation;
}

void FormationModel::updateFormation(std::vector<int> lineUp) {
    setFormation(std::move(lineUp));
    updateFormation();
}

// The record's rows match the slots by index, and an empty slot keeps its default row. The combo
// goes out first, then the line-up, then the hero list.
void FormationModel::updateFormation() {
    updateCombo();
    tagUI_FORMATION_PARAM record = formationRecord();
    for (size_t pos = 0; pos < mFormation.size(); ++pos) {
        if (mFormation[pos] != -1) constructUIHeroParam(mFormation[pos], record.rows[pos]);
    }
    updateUI(OBS_PARAM_TYPE_FM_FORMATION, &record);
    updateHeroList();
}

// Compares slot by slot, so the same heroes in another order count as changed. Equal sizes are
// checked first because std::equal reads as many entries from the saved list.
bool FormationModel::isFormationChanged() const {
    if (mFormation.size() != mSavedFormation.size()) return true;
    const size_t count = std::min<size_t>(mFormation.size(), kFormationPosCount);
    return !std::equal(mFormation.begin(), mFormation.begin() + count, mSavedFormation.begin());
}

void FormationModel::resetFormation() {
    if (mMode == FORMATION_MODE_TRAIL) mFormation = mSavedFormation;
}

// The observers are told while the trial line-up still stands; it is then replaced by the saved
// normal one, whether accepted or refused. Outside the trial the reset changes nothing.
void FormationModel::procUploadFormation(bool accepted) {
    updateUI(OBS_PARAM_TYPE_FM_UPLOAD, &accepted);
    resetFormation();
}

void FormationModel::setFormationMode(Formation_Mode mode) {
    const bool wasTrail = mMode == FORMATION_MODE_TRAIL;
    mMode = mode;
    if (mode == FORMATION_MODE_TRAIL) {
        // Emptied, so that the next getFormation asks the server for the trial line-up.
        mFormation.clear();
    } else if (wasTrail) {
        // A trial left without its upload must not leave its line-up for the next fight.
        mFormation = mSavedFormation;
    }
}

// -1 marks an empty slot, so without the first test it would be found as if it were a hero.
bool FormationModel::isHeroOnField(int heroId) const {
    return heroId != -1 && std::find(mFormation.begin(), mFormation.end(), heroId) != mFormation.end();
}

// Gives -1 for an empty slot and for one outside the line-up alike. A caller that wants to write
// there must check the size itself.
int FormationModel::getHeroAtPos(HERO_POS pos) const {
    if (pos < 0 || pos >= kNoPos || static_cast<size_t>(pos) >= mFormation.size()) return -1;
    return mFormation[pos];
}

HERO_POS FormationModel::getPosOfHero(int heroId) const {
    const size_t count = std::min<size_t>(mFormation.size(), kFormationPosCount);
    for (size_t pos = 0; pos < count; ++pos) {
        if (mFormation[pos] == heroId) return static_cast<HERO_POS>(pos);
    }
    return kNoPos;
}

// Works because an empty slot holds -1: the search for that id returns the first free slot, or
// kNoPos when there is none.
HERO_POS FormationModel::getFirstEmptyPos() const { return getPosOfHero(-1); }

// Stops counting at kMaxOnField, so the result is never above 6.
int FormationModel::getHeroOnFieldCount() const {
    int count = 0;
    for (int heroId : mFormation) {
        if (heroId != -1 && ++count >= kMaxOnField) break;
    }
    return count;
}

// Without a given slot, the hero goes to the selected one if it is free, otherwise to the first
// empty one. A given slot is overwritten even if taken, and the hero who stood there returns to
// the list.
void FormationModel::setHeroOnField(int heroId, HERO_POS pos) {
    if (isHeroOnField(heroId)) return;
    HERO_POS target = pos;
    if (pos == kNoPos) {
        const bool selectedFree = mSelectedPos != kNoPos && getHeroAtPos(mSelectedPos) == -1 &&
                                  static_cast<size_t>(mSelectedPos) < mFormation.size();
        target = selectedFree ? mSelectedPos : getFirstEmptyPos();
    }
    if (target < 0 || target >= kNoPos || static_cast<size_t>(target) >= mFormation.size()) {
        engine::log("setHeroOnField: no slot %d for hero %d", target, heroId);
        return;
    }
    mFormation[target] = heroId;
    updateCombo();
    // Built after the slot is written, so the fighting value includes the new hero. Only the row
    // of the changed slot is filled.
    tagUI_FORMATION_PARAM record = formationRecord();
    constructUIHeroParam(heroId, record.rows[target]);
    updateUI(OBS_PARAM_TYPE_FM_ON_FIELD, &record);
    updateHeroList();
    // Selects the placed hero together with its slot, so a following handleHeroField would take it
    // off again.
    setCurSelected(heroId, target);
}

// The copy is needed because the record still has to describe the hero in the slot it left. If the
// hero is not on the field, the observers are still told, with no row filled.
void FormationModel::setHeroOffField(int heroId) {
    const std::vector<int> before = mFormation;
    HERO_POS oldPos = kNoPos;
    for (size_t pos = 0; pos < mFormation.size(); ++pos) {
        if (mFormation[pos] != heroId) continue;
        mFormation[pos] = -1;
        oldPos = static_cast<HERO_POS>(std::min<size_t>(pos, kNoPos));
    }
    updateCombo();
    tagUI_FORMATION_PARAM record = formationRecord();
    for (size_t pos = 0; pos < before.size(); ++pos) {
        if (before[pos] != heroId) continue;
        constructUIHeroParam(heroId, record.rows[pos]);
        // The hero is already gone from the line-up, so constructUIHeroParam finds no slot for it;
        // the old one is put back by hand.
        record.rows[pos].pos = oldPos;
    }
    updateUI(OBS_PARAM_TYPE_FM_OFF_FIELD, &record);
    updateHeroList();
    // The hero stays selected on its now empty slot, so placing it again without a slot returns it
    // there.
    setCurSelected(heroId, oldPos);
}

// One of the slots may be empty, which simply moves a hero. The same heroes remain on the field,
// so the hero list is not rebuilt.
void FormationModel::swapFormation(HERO_POS a, HERO_POS b) {
    const auto valid = [this](HERO_POS pos) {
        return pos >= 0 && pos < kNoPos && static_cast<size_t>(pos) < mFormation.size();
    };
    if (mFormation.empty() || !valid(a) || !valid(b)) return;
    std::swap(mFormation[a], mFormation[b]);
    updateCombo();
    tagUI_SWAP_FORMATION_PARAM record;
    record.fighting = calcFcTeam();
    // After the swap, slot b holds the hero that came from a, so first is the one moved to b.
    constructUIHeroParam(mFormation[b], record.first);
    constructUIHeroParam(mFormation[a], record.second);
    updateUI(OBS_PARAM_TYPE_FM_SWAP, &record);
    setCurSelected(-1, b);
    updateSkillInfo(mSelectedHero);
}

// Takes a hero, a slot or both, and finds the missing part itself. With neither, the selected hero
// is cleared without telling the observers and the slot is kept. It does nothing while no line-up
// is loaded.
void FormationModel::setCurSelected(int heroId, HERO_POS pos) {
    if (mFormation.empty()) return;
    if (pos < 0 || pos > kNoPos) pos = kNoPos;
    mSelectedHero = -1;
    if (heroId == -1 && pos == kNoPos) return;
    if (heroId == -1) {
        mSelectedPos = pos;
        mSelectedHero = getHeroAtPos(pos);
    } else if (pos == kNoPos) {
        mSelectedHero = heroId;
        const HERO_POS standing = getPosOfHero(heroId);
        // A standing hero brings its own slot along. For one from the list, a selected slot that
        // is free stays the target; if slot 2 is taken and slot 4 is the first free one, the
        // target moves to 4.
        if (standing != kNoPos) mSelectedPos = standing;
        // A hero from the list is aimed at the slot where it would be placed.
        if (getHeroAtPos(mSelectedPos) != -1 && !isHeroOnField(heroId)) mSelectedPos = getFirstEmptyPos();
    } else {
        mSelectedHero = heroId;
        mSelectedPos = pos;
    }
    updateSelected();
}

// The layout is fixed: kFormationPosCount slots, then the selected hero, then the selected slot. A
// shorter line-up is padded with -1, so the last two keep their index.
void FormationModel::updateSelected() {
    std::vector<int> selection(kFormationPosCount, -1);
    std::copy_n(mFormation.begin(), std::min<size_t>(mFormation.size(), kFormationPosCount), selection.begin());
    selection.push_back(mSelectedHero);
    selection.push_back(mSelectedPos);
    updateUI(OBS_PARAM_TYPE_FM_SELECTED, &selection);
}

// Id, slot and field flag are set before the lookup, so a row for a hero that is not owned still
// carries them and leaves the rest at its defaults.
void FormationModel::constructUIHeroParam(int heroId, tagUI_HERO_LIST_PARAM& row) const {
    row.heroId = heroId;
    row.pos = getPosOfHero(heroId);
    row.onField = isHeroOnField(heroId);
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId);
    if (hero == nullptr) return;
    if (mMode == FORMATION_MODE_TRAIL) {
        // 30 of 120 hit points give 25. A full value of 0 gives 0 instead of a division by zero.
        row.hpPercent = hero->hp != 0 ? static_cast<float>(hero->curHp) / static_cast<float>(hero->hp) * 100.0f : 0.0f;
    }
    row.heroId = hero->id;
    row.picId = hero->resId;
    row.stars = hero->stars;
    row.level = hero->level;
    // A hero without a rush skill (no id) joins no combo.
    const RowData* rush = hero->p1_sklID > 0 ? DataManager::getInstance()->searchSkillById(hero->p1_sklID) : nullptr;
    if (rush == nullptr) {
        row.preKind = 0;
        row.postKind = 0;
        if (hero->p1_sklID > 0) logMissingRow("FormationModel", DATA_SKILL, hero->p1_sklID);
        return;
    }
    row.preKind = comboKind(rush->getIntData("preTyp"));
    row.postKind = comboKind(rush->getIntData("pstTyp"));
}

// Every listed hero starts in the off-field list, and the fielded ones are then moved over. In the
// trial, heroes below the level from the table are left out; without that row the limit stays at
// INT_MIN and nobody is.
void FormationModel::updateHeroList() {
    int minLevel = INT_MIN;
    if (mMode == FORMATION_MODE_TRAIL) {
        const RowData* limit = DataManager::getInstance()->searchToolSystemById(kTrailLevelRow);
        if (limit != nullptr) {
            minLevel = limit->getIntData("value");
        } else {
            logMissingRow("updateHeroList", DATA_TOOL_SYSTEM, kTrailLevelRow, "every hero listed");
        }
    }
    mOffFieldList.clear();
    for (const HeroParam* hero : HeroModel::getInstance()->getHeroList()) {
        if (hero->level >= minLevel) mOffFieldList.emplace(hero->battlePower, hero->id);
    }
    mOnFieldList.clear();
    for (int heroId : mFormation) {
        if (heroId == -1) continue;
        const auto found = std::find_if(mOffFieldList.begin(), mOffFieldList.end(),
                                        [heroId](const auto& entry) { return entry.second == heroId; });
        // A fielded hero that is not owned, or is below the trial's level, was never listed and
        // gets no row.
        if (found == mOffFieldList.end()) continue;
        mOnFieldList.emplace(found->first, found->second);
        mOffFieldList.erase(found);
    }
    std::vector<tagUI_HERO_LIST_PARAM> rows;
    for (const auto* list : {&mOffFieldList, &mOnFieldList}) {
        for (const auto& [power, heroId] : *list) {
            tagUI_HERO_LIST_PARAM row;
            constructUIHeroParam(heroId, row);
            // Inserting at the front reverses the walk: off-field A, B and fielded C, D come out
            // as D, C, B, A. That is why the off-field list is walked first although its heroes
            // end up last.
            rows.insert(rows.begin(), row);
        }
    }
    updateUI(OBS_PARAM_TYPE_FM_HERO_LIST, &rows);
}

int FormationModel::calcFcSingle(int heroId) const {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId);
    return hero != nullptr ? hero->battlePower : 0;
}

// The trial uses the powers the server sent, and a hero without one adds nothing. Otherwise the
// heroes' own powers are added, and a sum of 0 or less is replaced by the HeroModel total.
int FormationModel::calcFcTeam() const {
    const bool trail = mMode == FORMATION_MODE_TRAIL;
    int sum = 0;
    for (int heroId : mFormation) {
        if (heroId == -1) continue;
        if (trail) {
            const auto found = mTrailAttr.find(heroId);
            // The integer part is taken after each addition.
            if (found != mTrailAttr.end()) {
                // Two powers of 10.6 give 10 and then 20, not the 21 that cutting only the final
                // sum would give.
                sum = clampedInt(static_cast<double>(static_cast<float>(sum) + found->second.battlePower));
            }
        } else {
            // Added as double, so a large sum ends at INT_MAX instead of overflowing int.
            sum = clampedInt(static_cast<double>(sum) + calcFcSingle(heroId));
        }
    }
    if (!trail && sum <= 0) sum = HeroModel::getInstance()->getTotalFighting();
    return sum;
}

// The kind tells the observers what data points to, such as a bool for an upload or a
// tagUI_FORMATION_PARAM for a placed hero. The callers pass the address of a local, so nothing may
// keep the pointer after the call.
void FormationModel::updateUI(OBS_PARAM_TYPE_FM kind, void* data) { notifyChange(kind, data); }

// Must be called after the slots have changed, since it copies them as they are. Each slot gets a
// default row, so callers can index rows by slot.
tagUI_FORMATION_PARAM FormationModel::formationRecord() const {
    tagUI_FORMATION_PARAM record;
    record.fighting = calcFcTeam();
    record.slots = mFormation;
    record.rows.resize(mFormation.size());
    return record;
}
