/*
 * Works out a hero's relations in both directions and turns their table rows into fateAttri
 * records. initData reads the partners and the advance thresholds, calculateFateId builds the
 * relation ids from them, and parseFateAttri fills mRelationAttri; each step reads members the one
 * before has filled. getFatedHeroId goes the other way: it finds this hero in the partner lists of
 * other heroes and has parseFatedAttri fill mFatedAttri. Ownership, advance levels and worn
 * equipment are read at the time of the call, so the records do not follow later changes.
 */
#include "HeroRelation/HeroRelationModel.h"

#include "HeroModule/HeroModel.h"
#include "SmithyModule/SmithyModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// The row is used without a test, so callers must have checked it for null.
std::vector<int> listCell(const RowData* row, const char* column) {
    std::vector<int> values;
    StringFormat::parseCsvStringVec(row->getStringData(column), values);
    return values;
}

// Relation types of the fixed slots; any other type is a partner hero.
constexpr int kMountType = 4, kBookType = 5, kWeaponType = 6;
// The slot is the hundreds digit of a relation id, while the type is read from the row; the
// numbers agree, but the two are used for different things.
constexpr int kMountSlot = 4, kBookSlot = 5, kWeaponSlot = 6;

std::vector<fateHeroOrder> ordered(const std::vector<int>& values) {
    std::vector<fateHeroOrder> out;
    // Positions start at 1 because they go straight into the relation ids.
    for (size_t k = 0; k < values.size(); ++k) out.push_back({values[k], static_cast<int>(k) + 1});
    return out;
}

// The equipment quench row that names a fixed slot's stage.
int quenchRowOf(int heroTemplateId, int type) {
    // The id is the template id times 100 plus a two-digit suffix: for hero 41017 the mount is
    // 4101751, the book 4101761 and the weapon, taken by the default, 4101731.
    switch (type) {
        case kMountType: return heroTemplateId * 100 + 51;
        case kBookType: return heroTemplateId * 100 + 61;
        default: return heroTemplateId * 100 + 31;
    }
}

}  // namespace

void HeroRelationModel::initData(int heroTemplateId) {
    DataManager* data = DataManager::getInstance();
    if (const RowData* character =
            rowOrLog(data->searchCharacterById(heroTemplateId), "HeroRelationModel", DATA_CHARACTER, heroTemplateId)) {
        std::vector<int> partners = listCell(character, "fateHero2");
        // A fourth partner would take the mount's and the book's ids.
        if (partners.size() > static_cast<size_t>(kMaxPartners)) {
            engine::log("HeroRelationModel: hero %d lists %zu partners, the first %d kept", heroTemplateId,
                        partners.size(), kMaxPartners);
            partners.resize(kMaxPartners);
        }
        mRelationHeroes = ordered(partners);
    }
    if (DataTable* system = data->getDTToolSystem()) {
        if (const RowData* row =
                rowOrLog(system->searchDataById(kThresholdsRow), "HeroRelationModel", DATA_TOOL_SYSTEM, kThresholdsRow))
            mActLimits = ordered(listCell(row, "value"));
    }
    // The ids come first, since parseFateAttri walks mRelationIds, and tierOf needs the thresholds
    // read above.
    calculateFateId(heroTemplateId);
    parseFateAttri(heroTemplateId);
}

// Snaps an advance level down to the highest threshold reached and returns the threshold itself,
// not its position. With 1, 3 and 6, level 4 gives 3, level 7 gives 6 and level 0 gives 1. The
// thresholds must be in ascending order; without them the tier is 1.
int HeroRelationModel::tierOf(int advance) const {
    if (mActLimits.empty()) return 1;
    if (advance >= mActLimits.back().id) return mActLimits.back().id;
    for (size_t j = 0; j < mActLimits.size(); ++j) {
        if (j == 0 && advance <= mActLimits[0].id) return mActLimits[0].id;
        if (j > 0 && advance < mActLimits[j].id) return mActLimits[j - 1].id;
    }
    return mActLimits.back().id;
}

void HeroRelationModel::calculateFateId(int heroTemplateId) {
    mRelationIds.clear();
    const HeroModel* heroes = HeroModel::getInstance();
    // A relation id is the hero's template id times 1000, plus the slot times 100, plus the tier.
    // Hero 41017 with its second partner at tier 3 gives 41017203; a partner not owned counts as
    // tier 1.
    const int base = heroTemplateId * 1000;
    for (const fateHeroOrder& partner : mRelationHeroes) {
        const HeroParam* owned = heroes->searchHeroByTemplateId(partner.id);
        const int tier = owned != nullptr ? tierOf(owned->advLvl) : 1;
        mRelationIds.push_back(base + partner.order * 100 + tier);
    }
    mRelationIds.push_back(base + kMountSlot * 100 + 1);
    mRelationIds.push_back(base + kBookSlot * 100 + 1);
    const int weapon = base + kWeaponSlot * 100 + 1;
    const RowData* weaponRow = rowOrLog(DataManager::getInstance()->searchHeroRelationById(weapon), "HeroRelationModel",
                                        DATA_HERO_RELATION, weapon);
    // The weapon relation is optional: a missing row, or a value of -1, leaves its id out, while
    // the mount and the book are listed without a check.
    if (weaponRow != nullptr && weaponRow->getIntData("value") != -1) mRelationIds.push_back(weapon);
}

void HeroRelationModel::parseFateAttri(int heroTemplateId) {
    mRelationAttri.clear();
    DataManager* data = DataManager::getInstance();
    const HeroModel* heroes = HeroModel::getInstance();
    const bool owned = heroes->searchHeroByTemplateId(heroTemplateId) != nullptr;
    for (const int id : mRelationIds) {
        const RowData* row = rowOrLog(data->searchHeroRelationById(id), "HeroRelationModel", DATA_HERO_RELATION, id);
        // A missing row is skipped, so mRelationAttri can be shorter than mRelationIds; match the
        // two by relationId, not by index.
        if (row == nullptr) continue;
        fateAttri attri;
        attri.relationId = id;
        attri.type = row->getIntData("type");
        attri.level = row->getIntData("level");
        attri.fateHero = row->getIntData("fateHero");
        attri.dec = row->getStringData("dec");
        attri.nextDec = row->getStringData("nextDec");
        attri.name = row->getStringData("name");
        // For a hero not owned the record keeps its table texts, but has no target name and stays
        // inactive.
        if (owned) {
            const bool equipment = attri.type == kMountType || attri.type == kBookType || attri.type == kWeaponType;
            if (!equipment) {
                if (const RowData* partner = rowOrLog(data->searchCharacterById(attri.fateHero), "HeroRelationModel",
                                                      DATA_CHARACTER, attri.fateHero)) {
                    attri.targetName = partner->getStringData("name");
                }
                attri.isActive = heroes->searchHeroByTemplateId(attri.fateHero) != nullptr;
                // The level is compared with the position of the last threshold, not with its
                // value: with thresholds 1, 3 and 6 the top level is 3.
                attri.isMaxLevel = !mActLimits.empty() && attri.level == mActLimits.back().order;
            } else if (attri.type != kWeaponType || row->getIntData("value") != -1) {
                if (const RowData* quench =
                        rowOrLog(data->searchEquipmentQuenchById(quenchRowOf(heroTemplateId, attri.type)),
                                 "HeroRelationModel", DATA_QUENCH, quenchRowOf(heroTemplateId, attri.type))) {
                    attri.targetName = quench->getStringData("name");
                }
                tagCL_Param preview;
                // preview is read only after a true result, because refinePreview leaves it
                // unfilled otherwise. Equipment has no steps between active and maximum, so both
                // flags move together.
                if (refinePreview(heroTemplateId, attri.type, preview)) {
                    attri.isActive = attri.isMaxLevel = preview.bFate && preview.nCLLevel >= 1;
                }
            }
        }
        readSkill(*row, attri);
        readAttribute(*row, attri);
        mRelationAttri.push_back(attri);
    }
}

// Returns false, with out untouched, when the hero is not owned, the type is not one of the three
// equipment types, or nothing is worn in that slot, meaning an id of 0 or less.
bool HeroRelationModel::refinePreview(int heroTemplateId, int relationType, tagCL_Param& out) {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(heroTemplateId);
    if (hero == nullptr) return false;
    int worn = -1;
    // Already right for a weapon, so that case below sets only the worn id.
    EQUIP_ITEM_TYPE slot = EQUIP_ITEM_TYPE_WEAPON;
    switch (relationType) {
        case kMountType:
            worn = hero->warhorse;
            slot = EQUIP_ITEM_TYPE_HORSE;
            break;
        case kBookType:
            worn = hero->warbook;
            slot = EQUIP_ITEM_TYPE_BOOK;
            break;
        case kWeaponType: worn = hero->weapon; break;
        default: return false;
    }
    if (worn <= 0) return false;
    SmithyModel::getInstance()->getCLParam(worn, slot, out);
    return true;
}

void HeroRelationModel::getFatedHeroId(int heroTemplateId, std::vector<fateHeroOrder>& out) {
    HeroModel* heroes = HeroModel::getInstance();
    const HeroParam* hero = heroes->searchHeroByTemplateId(heroTemplateId);
    // The raw advance level, not snapped to a threshold.
    const int advance = hero != nullptr ? hero->advLvl : 1;
    DataManager* data = DataManager::getInstance();
    if (const RowData* character =
            rowOrLog(data->searchCharacterById(heroTemplateId), "HeroRelationModel", DATA_CHARACTER, heroTemplateId)) {
        mFatedHeroes.clear();
        mFatedIds.clear();
        const std::vector<int> partners = listCell(character, "fateHero");
        for (size_t k = 0; k < partners.size(); ++k) {
            const int partner = partners[k];
            // Recorded before the ownership test, so the caller's list holds partners not owned
            // too, while mFatedIds takes only those that can give a relation.
            mFatedHeroes.push_back({partner, static_cast<int>(k) + 1});
            const RowData* partnerRow =
                rowOrLog(data->searchCharacterById(partner), "HeroRelationModel", DATA_CHARACTER, partner);
            if (heroes->searchHeroByTemplateId(partner) == nullptr || partnerRow == nullptr) continue;
            const std::vector<int> theirs = listCell(partnerRow, "fateHero2");
            // The relation row belongs to the partner, so the slot is this hero's place in the
            // partner's list. If partner 41020 lists it second and this hero's advance level is 3,
            // the id is 41020203.
            const auto slot = std::find(theirs.begin(), theirs.end(), heroTemplateId);
            if (slot == theirs.end()) continue;
            mFatedIds.push_back(partner * 1000 + static_cast<int>(slot - theirs.begin() + 1) * 100 + advance);
        }
    }
    parseFatedAttri(heroTemplateId);
    out = mFatedHeroes;
}

void HeroRelationModel::parseFatedAttri(int heroTemplateId) {
    mFatedAttri.clear();
    const bool owned = HeroModel::getInstance()->searchHeroByTemplateId(heroTemplateId) != nullptr;
    for (const int id : mFatedIds) {
        const RowData* row = rowOrLog(DataManager::getInstance()->searchHeroRelationById(id), "HeroRelationModel",
                                      DATA_HERO_RELATION, id);
        if (row == nullptr) continue;
        fateAttri attri = fatedRecordOf(id, *row);
        // Types 1 to 3 are the partner slots. The partner needs no test here, since getFatedHeroId
        // has already dropped those not owned.
        attri.isActive = owned && attri.type >= 1 && attri.type <= 3;
        readAttribute(*row, attri);
        mFatedAttri.push_back(attri);
    }
}

fateAttri HeroRelationModel::fatedRecordOf(int relationId, const RowData& row) {
    fateAttri attri;
    attri.relationId = relationId;
    attri.type = row.getIntData("type");
    attri.level = row.getIntData("level");
    // Seen from the other side, the hero to show is the one the relation belongs to, so this reads
    // the hero column where parseFateAttri reads fateHero.
    attri.fateHero = row.getIntData("hero");
    attri.dec = row.getStringData("dec");
    attri.nextDec = row.getStringData("dec2");
    attri.name = row.getStringData("name");
    return attri;
}

// The first non-zero column wins, in the order hpCoe, atkCoe, pddCoe, and the rest are ignored. A
// row with hpCoe 0 and atkCoe 0.15 gives the attack entry; with all three at zero the key stays
// empty and the value 0.
void HeroRelationModel::readAttribute(const RowData& row, fateAttri& attri) {
    struct Column {
        const char* key;
        int label;
    };
    for (const Column& column : {Column{"hpCoe", 10008}, Column{"atkCoe", 10009}, Column{"pddCoe", 10244}}) {
        const float value = row.getFloatData(column.key);
        if (value == 0.0f) continue;
        attri.attriKey = column.key;
        attri.value = value;
        attri.attriName = DataManager::getInstance()->searchCommonTexdtById(column.label);
        return;
    }
}

void HeroRelationModel::readSkill(const RowData& row, fateAttri& attri) {
    const std::string skill = row.getStringData("skill");
    // Both forms mean no skill and leave the two fields empty.
    if (skill == "-1" || skill.empty()) return;
    std::vector<std::string> pieces;
    StringFormat::split(pieces, skill, "|");
    // Only the ends are kept: "a|b|c" gives a and c, and a single piece fills both fields.
    attri.skillFirst = pieces.front();
    attri.skillLast = pieces.back();
}
