/*
 * Fills one hero record from a server object and the data tables, then answers the screens'
 * questions about it. initFromServerData copies the reply's fields first and calls
 * initFromLocalData afterwards, since the table rows are found by template, star count and advance
 * level. The readiness tests combine the stored fields with the coins and items held at the moment
 * of the call. A refill of the main hero is compared with what the record held, so the old level,
 * stars and stats have to be read before they are overwritten.
 */
#include "HeroModule/HeroParam.h"

#include "HeroModule/HeroHooks.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringsFile.h"

#include <algorithm>
#include <limits>

namespace {

// Key of the common text shown as the main hero's name.
constexpr int kMainHeroNameText = 10064;
constexpr int kMaxStars = 6;

// The two heroes whose names follow their advance level, from the strings file.
bool namedInStrings(int templateId) { return templateId == 41017 || templateId == 41033; }

// A fraction as whole hundredths, truncated toward zero (0.29 is stored as 28).
int hundredths(const Json::Value& hero, const char* key) {
    // Clamped while still a double, because casting a double outside the int range is undefined.
    const double scaled = reply::toDouble(hero, key) * 100.0;
    return static_cast<int>(std::clamp(scaled, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// The row of a hero's template at a star count or advance level; hostile ids stay in range.
int rowOf(int templateId, int level) {
    // Widened before the multiplication, which could overflow an int: 41017 at level 3 gives
    // 4101703.
    const long long row = static_cast<long long>(templateId) * 100 + level;
    return static_cast<int>(
        std::clamp<long long>(row, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A missing tool row is logged and answered with the fallback, so a caller that passes its present
// value keeps it.
int resIdOfTool(int templateId, int fallback) {
    const RowData* tool =
        rowOrLog(DataManager::getInstance()->searchToolById(templateId), "HeroParam", DATA_TOOL, templateId);
    return tool != nullptr ? tool->getIntData("resId") : fallback;
}

}  // namespace

// The new record is already autoreleased: whoever wants to keep it has to retain it, for instance
// by putting it in a retaining container.
HeroParam* HeroParam::create() {
    HeroParam* hero = new HeroParam();
    hero->autorelease();
    return hero;
}

void HeroParam::initFromServerData(const Json::Value& hero) {
    HeroModel* store = HeroModel::getInstance();
    // Read before everything else, because isMainHero() depends on it from the next lines on.
    type = reply::toInt(hero, "type");
    // A record filled before (its level is never 0 then) can rise; a new one cannot.
    const bool refill = level != 0;
    // Taken before stars is overwritten below; it stays 0 where no rise can be reported.
    const int oldStars = isMainHero() && refill ? stars : 0;

    id = reply::toInt(hero, "id");
    templateId = reply::toInt(hero, "templateId");
    advLvl = reply::toInt(hero, "advLvl");
    stars = reply::toInt(hero, "stars");
    speed = reply::toInt(hero, "speed");
    atkID = reply::toInt(hero, "atkID");
    a_sklID = reply::toInt(hero, "a_sklID");
    p1_sklID = reply::toInt(hero, "p1_sklID");
    p2_sklID = reply::toInt(hero, "p2_sklID");
    p3_sklID = reply::toInt(hero, "p3_sklID");
    name = reply::toString(hero, "name");
    battleflag = reply::toInt(hero, "battleflag");

    // Held apart so that level still has the old value for the comparison below.
    const int newLevel = reply::toInt(hero, "level");
    if (namedInStrings(templateId)) {
        const std::string advanced = StringsFile::text(rowOf(templateId, advLvl));
        // An empty text leaves the server's name in place.
        if (!advanced.empty()) name = advanced;
    }
    // Going from 9 to 10 is reported; a new record going from 0 to 10 is not, as that is only its
    // first fill.
    if (isMainHero() && newLevel > level && level != 0) {
        TalkingData::setLevel(newLevel);
        HeroHooks::mainHeroLevelUp(newLevel);
        store->notifyObservers(nullptr);
    }
    level = newLevel;
    exp = reply::toInt(hero, "exp");
    maxExp = reply::toInt(hero, "maxExp");

    // For example, a main hero refilled from 2 to 3 stars counts as a rise, while the same star
    // count again does not.
    const bool starsRose = isMainHero() && refill && oldStars < stars;
    if (starsRose) {
        // The stats still hold the values from before the rise here, so this block must stay above
        // the assignments that follow. The store keeps them as the base snapshot for a
        // before-and-after display.
        HeroBaseAttriParam before;
        before.hp = static_cast<float>(hp);
        before.atk = static_cast<float>(atk);
        before.pdd = static_cast<float>(pdd);
        before.mdd = static_cast<float>(mdd);
        before.battlePower = battlePower;
        store->setBaseAttriParam(before);
    }

    atk = reply::toInt(hero, "atk");
    pdd = reply::toInt(hero, "pdd");
    mdd = reply::toInt(hero, "mdd");
    hp = reply::toInt(hero, "hp");
    head = reply::toInt(hero, "head");
    body = reply::toInt(hero, "body");
    weapon = reply::toInt(hero, "weapon");
    earring = reply::toInt(hero, "earring");
    warhorse = reply::toInt(hero, "warhorse");
    warbook = reply::toInt(hero, "warbook");

    criPrb = hundredths(hero, "criPrb");
    criCoe = hundredths(hero, "criCoe");
    ctrPrb = hundredths(hero, "ctrPrb");
    miss = hundredths(hero, "miss");
    coeRes = hundredths(hero, "coeRes");
    criRes = hundredths(hero, "criRes");
    hit = hundredths(hero, "hit");
    battlePower = reply::toInt(hero, "battlePower");

    if (isMainHero()) {
        // Cleared first, or every refill would append the same fates again.
        fateList.clear();
        for (const Json::Value& fate : reply::array(hero, "fateList")) fateList.push_back(reply::asInt(fate));
    }
    // Needs templateId, stars and advLvl from above, which form the keys of its table rows.
    initFromLocalData();
    if (const RowData* character = DataManager::getInstance()->searchCharacterById(templateId)) {
        apt = character->getIntData("apt");
    }
    // Announced last, so observers find the new stats and table fields in the record and the old
    // stats in the snapshot.
    if (starsRose) store->notifyObservers(nullptr);
}

// Each table is looked up on its own: a missing row is logged and leaves the fields it would have
// set as they were, without stopping the others.
void HeroParam::initFromLocalData() {
    DataManager* data = DataManager::getInstance();
    if (const RowData* character = data->searchCharacterById(templateId)) {
        tagTyp = character->getIntData("tagTyp");
        atkTyp = character->getIntData("atkTyp");
        jobType = character->getIntData("jobType");
        sexTyp = character->getIntData("sexTyp");
    } else {
        logMissingRow("HeroParam", DATA_CHARACTER, templateId, "no kind or job for hero " + std::to_string(id));
    }
    // The star count is the last part of the key: template 41033 at 2 stars reads row 4103302.
    const RowData* starUp = data->searchStarUpById(rowOf(templateId, stars));
    if (starUp == nullptr) {
        logMissingRow("HeroParam", DATA_STAR_UP, rowOf(templateId, stars), "no growth for hero " + std::to_string(id));
    }
    if (starUp != nullptr) {
        groAtk = starUp->getIntData("groAtk");
        groHp = starUp->getIntData("groHp");
        groPdd = starUp->getIntData("groPdd");
        groMdd = starUp->getIntData("groMdd");
    }
    if (const RowData* advance = data->searchHeroAdvanceById(rowOf(templateId, advLvl))) {
        qua = advance->getIntData("qua");
        // Emptied only once the new row is found; without this a refill would add its materials to
        // the old ones.
        advMatList.clear();
        const char* const columns[][2] = {{"mat1Id", "amount1"}, {"mat2Id", "amount2"}, {"mat3Id", "amount3"}};
        for (const auto& column : columns) {
            const int material = advance->getIntData(column[0]);
            // An id of 0 or below marks an unused column, so the list may hold fewer than three
            // materials.
            if (material > 0) {
                advMatList.push_back({material, resIdOfTool(material, 0), advance->getIntData(column[1])});
            }
        }
        costCoin = advance->getIntData("costCoin");
        advNeedLevel = advance->getIntData("level");
    } else {
        logMissingRow("HeroParam", DATA_HERO_ADVANCED, rowOf(templateId, advLvl),
                      "no name or quality for hero " + std::to_string(id));
    }
    resId = resIdOfTool(templateId, resId);
    // The main hero does not gain stars from chips, so its chip fields are left alone.
    if (!isMainHero() && starUp != nullptr) {
        starUpChipId = starUp->getIntData("matId");
        // -1 means that no chip is asked for; handling it here also avoids a pointless tool lookup
        // and its log entry.
        if (starUpChipId == -1) {
            starUpChipResId = -1;
            starUpChipAmount = 0;
        } else {
            starUpChipResId = resIdOfTool(starUpChipId, starUpChipResId);
            starUpChipAmount = starUp->getIntData("amount");
        }
    }
}

// An empty material list answers false at once, since the loop below would otherwise let it pass.
// The limits are inclusive: level 20 is enough for a needed level of 20, and 300 coins for a cost
// of 300.
bool HeroParam::isHeroAdvValid() const {
    if (advMatList.empty()) return false;
    if (MainModel::getInstance()->getMainParam()->coin < costCoin || level < advNeedLevel) return false;
    ToolModel* items = ToolModel::getInstance();
    for (const AdvMatParam& material : advMatList) {
        // The first stack of the material only, as the advance screen counts it.
        const tagTOOL_INFO* owned = items->GetToolInfoBytemplateId(material.templateId);
        if (owned == nullptr || owned->stack < material.amount) return false;
    }
    return true;
}

bool HeroParam::isHeroStarUpValid() const {
    return !isMainHero() && stars < kMaxStars &&
           ToolModel::getInstance()->searchNumByTemplateId(starUpChipId) >= starUpChipAmount;
}

// Pairs each slot with the kind of item it takes; one empty slot with a fitting piece is enough. A
// slot value of 0 does not count as empty.
bool HeroParam::isHeroEquipPutOn() const {
    const std::pair<int, EQUIP_ITEM_TYPE> slots[] = {
        {weapon, EQUIP_ITEM_TYPE_WEAPON}, {body, EQUIP_ITEM_TYPE_CLOTHES},   {earring, EQUIP_ITEM_TYPE_EARRINGS},
        {head, EQUIP_ITEM_TYPE_HAT},      {warhorse, EQUIP_ITEM_TYPE_HORSE}, {warbook, EQUIP_ITEM_TYPE_BOOK},
    };
    ToolModel* items = ToolModel::getInstance();
    for (const auto& [worn, kind] : slots) {
        if (worn < 0 && items->searchPutOnEquip(kind) > 0) return true;
    }
    return false;
}

bool HeroParam::isHeroEquipAdvValid() const {
    for (const int worn : {weapon, body, earring, head, warhorse, warbook}) {
        if (worn > 0 && HeroHooks::wornItemImprovable(worn)) return true;
    }
    return false;
}

// Only the main hero's list is filled from the server, so other heroes answer false.
bool HeroParam::isFateActived(int fateId) const {
    return std::find(fateList.begin(), fateList.end(), fateId) != fateList.end();
}

std::string HeroParam::getName() const {
    return isMainHero() ? DataManager::getInstance()->searchCommonTexdtById(kMainHeroNameText) : name;
}

// Without an advance row the result is empty even for the two heroes named in the strings file,
// whose text is found under the same row number.
std::string HeroParam::getAdvName() const {
    const int row = rowOf(templateId, advLvl);
    const RowData* advance = DataManager::getInstance()->searchHeroAdvanceById(row);
    if (advance == nullptr) return std::string();
    return namedInStrings(templateId) ? StringsFile::text(row) : advance->getStringData("name");
}
