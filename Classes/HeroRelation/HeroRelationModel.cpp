#include "HeroRelation/HeroRelationModel.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"

#include <algorithm>

namespace {

std::vector<int> listCell(const RowData* row, const char* column) {
    std::vector<int> values;
    StringFormat::parseCsvStringVec(row->getStringData(column), values);
    return values;
}

// The first non-zero of the three coefficients is the relation's attribute.
void readAttribute(const RowData* row, fateAttri& attri) {
    struct Column {
        const char* key;
        int label;
    };
    for (const Column& column : {Column{"hpCoe", 10008}, Column{"atkCoe", 10009}, Column{"pddCoe", 10244}}) {
        const float value = row->getFloatData(column.key);
        if (value == 0.0f) continue;
        attri.attriKey = column.key;
        attri.value = value;
        attri.attriName = DataManager::getInstance()->searchCommonTexdtById(column.label);
        return;
    }
}

}  // namespace

void HeroRelationModel::getFatedHeroId(int heroTemplateId, std::vector<fateHeroOrder>& out) {
    HeroModel* heroes = HeroModel::getInstance();
    const HeroParam* hero = heroes->searchHeroByTemplateId(heroTemplateId);
    // The raw advance level, not snapped to a threshold.
    const int advance = hero != nullptr ? hero->advLvl : 1;
    DataManager* data = DataManager::getInstance();
    if (const RowData* character = data->searchCharacterById(heroTemplateId)) {
        mFatedHeroes.clear();
        mFatedIds.clear();
        const std::vector<int> partners = listCell(character, "fateHero");
        for (size_t k = 0; k < partners.size(); ++k) {
            const int partner = partners[k];
            mFatedHeroes.push_back({partner, static_cast<int>(k) + 1});
            const RowData* partnerRow = data->searchCharacterById(partner);
            if (heroes->searchHeroByTemplateId(partner) == nullptr || partnerRow == nullptr) continue;
            const std::vector<int> theirs = listCell(partnerRow, "fateHero2");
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
        const RowData* row = DataManager::getInstance()->searchHeroRelationById(id);
        if (row == nullptr) continue;
        fateAttri attri = fatedRecordOf(id, *row);
        attri.isActive = owned && attri.type >= 1 && attri.type <= 3;
        readAttribute(row, attri);
        mFatedAttri.push_back(attri);
    }
}

fateAttri HeroRelationModel::fatedRecordOf(int relationId, const RowData& row) {
    fateAttri attri;
    attri.relationId = relationId;
    attri.type = row.getIntData("type");
    attri.level = row.getIntData("level");
    attri.fateHero = row.getIntData("hero");
    attri.dec = row.getStringData("dec");
    attri.nextDec = row.getStringData("dec2");
    attri.name = row.getStringData("name");
    return attri;
}
