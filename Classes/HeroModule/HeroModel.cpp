/*
 * Keeps the player's heroes in one list and answers questions about them. initData replaces the
 * list, while updateData merges a reply into it by hero id and leaves the notice to its caller.
 * Lookups scan the list and give null for an unknown hero; the yes-or-no questions turn that null
 * into false. Only getHeroList sorts, so the other methods see the order left by the last sort and
 * the additions since.
 */
#include "HeroModule/HeroModel.h"

#include "HeroModule/HeroHooks.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/ToolTypes.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// Main hero first, then the line-up, then the stronger.
bool comesFirst(const HeroParam* a, const HeroParam* b) {
    // Power counts only between heroes alike in both earlier tests: a line-up hero with 100 power
    // comes before an idle one with 900. Equal heroes compare false both ways, as the sort
    // requires.
    if (a->isMainHero() != b->isMainHero()) return a->isMainHero();
    if (a->isOnBattle() != b->isOnBattle()) return a->isOnBattle();
    return a->battlePower > b->battlePower;
}

// A hero list that is no array holds no heroes.
const Json::Value& heroesOf(const Json::Value& list) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json::Value none(Json::arrayValue);
    return list.isArray() ? list : none;
}

HeroParam* filledHero(const Json::Value& hero) {
    HeroParam* record = HeroParam::create();
    record->initFromServerData(hero);
    return record;
}

}  // namespace

// The old list goes even when the argument is no array, which leaves the store empty but still
// notifies.
void HeroModel::initData(const Json::Value& heroArray) {
    mHeroList.clear();
    for (const Json::Value& hero : heroesOf(heroArray)) {
        if (!hero.isObject()) continue;
        HeroParam* record = filledHero(hero);
        mHeroList.pushBack(record);
        if (record->isMainHero()) {
            TalkingData::setLevel(record->level);
            HeroHooks::mainHeroLevelSeen(record->level);
        }
    }
    notifyObservers(nullptr);
    // Raised after the notice, so code that the notice runs still sees the flag's earlier value.
    mInited = true;
}

void HeroModel::updateData(const Json::Value& heroArray) {
    for (const Json::Value& hero : heroesOf(heroArray)) {
        if (!hero.isObject()) continue;
        const int id = reply::toInt(hero, "id");
        HeroParam* record = searchHeroById(id);
        // Only the string "D" removes.
        if (reply::toString(hero, "stat", "") == "D" && hero["stat"].isString()) {
            if (record != nullptr) mHeroList.eraseObject(record);
        } else if (record != nullptr) {
            // Refilled in place, so the record keeps its position and pointers to it stay good.
            record->initFromServerData(hero);
        } else {
            // Added at the end, whatever its rank, until getHeroList sorts again.
            mHeroList.pushBack(filledHero(hero));
        }
    }
}

HeroParam* HeroModel::searchHeroById(int id) const {
    for (HeroParam* hero : mHeroList) {
        if (hero->id == id) return hero;
    }
    return nullptr;
}

// When several heroes share the template, the first in the current order is returned, and a sort
// can change which one that is.
HeroParam* HeroModel::searchHeroByTemplateId(int templateId) const {
    for (HeroParam* hero : mHeroList) {
        if (hero->templateId == templateId) return hero;
    }
    return nullptr;
}

int HeroModel::getHeroCountByTempletId(int templateId) const {
    return static_cast<int>(std::count_if(mHeroList.begin(), mHeroList.end(), [templateId](const HeroParam* hero) {
        return hero->templateId == templateId;
    }));
}

engine::Vector<HeroParam*>& HeroModel::getHeroList() {
    // Stable, so that a screen's index into the list stays put between calls.
    std::stable_sort(mHeroList.begin(), mHeroList.end(), comesFirst);
    return mHeroList;
}

HeroParam* HeroModel::getMainHero() const {
    for (HeroParam* hero : mHeroList) {
        if (hero->isMainHero()) return hero;
    }
    return nullptr;
}

// -1 means there is no main hero yet, so callers can tell this from a real level.
int HeroModel::getMainHeroLevel() const {
    const HeroParam* main = getMainHero();
    return main != nullptr ? main->level : -1;
}

engine::Vector<HeroParam*> HeroModel::getOnBattleHero() const {
    engine::Vector<HeroParam*> heroes;
    for (HeroParam* hero : mHeroList) {
        if (hero->isOnBattle()) heroes.pushBack(hero);
    }
    return heroes;
}

engine::Vector<HeroParam*> HeroModel::getUnBattleHero() const {
    engine::Vector<HeroParam*> heroes;
    for (HeroParam* hero : mHeroList) {
        if (!hero->isOnBattle()) heroes.pushBack(hero);
    }
    return heroes;
}

int HeroModel::getTotalFighting() const {
    long long total = 0;
    for (const HeroParam* hero : mHeroList) {
        if (hero->isOnBattle()) total += hero->battlePower;
    }
    // Summed in 64 bits and then limited: two heroes of 1,500,000,000 make 3,000,000,000, which is
    // returned as 2,147,483,647 instead of overflowing.
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

bool HeroModel::isHeroAdvValid(int id) const {
    const HeroParam* hero = searchHeroById(id);
    return hero != nullptr && hero->isHeroAdvValid();
}

// The main hero is ruled out here, whatever its own record would answer.
bool HeroModel::isHeroStarUpValid(int id) const {
    const HeroParam* hero = searchHeroById(id);
    return hero != nullptr && !hero->isMainHero() && hero->isHeroStarUpValid();
}

bool HeroModel::isHeroEquipPutOn(int id) const {
    const HeroParam* hero = searchHeroById(id);
    return hero != nullptr && hero->isHeroEquipPutOn();
}

bool HeroModel::isHeroEquipAdvValid(int id) const {
    const HeroParam* hero = searchHeroById(id);
    return hero != nullptr && hero->isHeroEquipAdvValid();
}

// True at the first chip stack that can become a hero not yet owned. If 30 chips are needed, two
// stacks of 20 do not count, although they total 40. A chip without a table row is logged and
// skipped, so the remaining stacks are still checked.
bool HeroModel::hasRecruitableHero() const {
    DataManager* data = DataManager::getInstance();
    for (const auto& [itemId, item] : ToolModel::getInstance()->GetAllToolInfo()) {
        if (item.locat != TOOL_TYPE_HERO_CHIP) continue;
        const RowData* chip = rowOrLog(data->searchToolById(item.templateId), "HeroModel", DATA_TOOL, item.templateId);
        if (chip == nullptr) continue;
        // One stack alone must hold enough chips.
        if (searchHeroByTemplateId(chip->getIntData("transItem")) == nullptr &&
            item.stack >= chip->getIntData("amount")) {
            return true;
        }
    }
    return false;
}

int HeroModel::getAlmightyChipsNum() { return ToolModel::getInstance()->searchNumByTemplateId(kAlmightyChip); }

// Stores the value as given: it is not limited to the hero's maximum, and no notice is given.
void HeroModel::setHp(int id, int hp) {
    HeroParam* hero = searchHeroById(id);
    ENGINE_FAIL_IF(hero == nullptr, "HeroModel::setHp: hero not in the store");
    hero->curHp = hp;
}

float HeroModel::getHpPercent(int id) const {
    const HeroParam* hero = searchHeroById(id);
    ENGINE_FAIL_IF_RETURN(hero == nullptr, 0.0f, "HeroModel::getHpPercent: hero not in the store");
    // A fraction, not a number out of 100: 50 of 200 gives 0.25. A maximum of 0 gives 0 and avoids
    // the division.
    return hero->hp != 0 ? static_cast<float>(hero->curHp) / static_cast<float>(hero->hp) : 0.0f;
}

bool HeroModel::isBreak(int id) const {
    const HeroParam* hero = searchHeroById(id);
    ENGINE_FAIL_IF_RETURN(hero == nullptr, false, "HeroModel::isBreak: hero not in the store");
    // Searched without rowOrLog, since a missing row is an expected answer. It yields true,
    // whereas an unknown hero has already yielded false.
    const RowData* advance = DataManager::getInstance()->searchHeroAdvanceById(hero->templateId, hero->advLvl);
    // A step the table has no row for is one the hero cannot take: that is the answer here.
    return advance == nullptr || advance->getIntData("value") == 0;
}
