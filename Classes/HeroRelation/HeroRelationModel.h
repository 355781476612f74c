#pragma once

#include "HeroRelation/FateRecords.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

class RowData;

// Works out, for one hero at a time, the relations in which it is the partner of heroes
// the player owns (its fated relations), from the data tables and the hero store.
class HeroRelationModel : public SingleInstance<HeroRelationModel> {
public:
    virtual ~HeroRelationModel() = default;

    // Rebuilds the fated lists for the hero and copies its partners into `out`. Without a
    // character row for the hero the lists keep what they held.
    void getFatedHeroId(int heroTemplateId, std::vector<fateHeroOrder>& out);
    void parseFatedAttri(int heroTemplateId);
    void getFatedIdList(std::vector<int>& out) const { out = mFatedIds; }
    void getFatedAttri(std::vector<fateAttri>& out) const { out = mFatedAttri; }

    // The fields of a fated record that come straight from its relation row.
    static fateAttri fatedRecordOf(int relationId, const RowData& row);

private:
    friend class SingleInstance<HeroRelationModel>;
    HeroRelationModel() = default;

    std::vector<fateHeroOrder> mFatedHeroes;
    std::vector<int> mFatedIds;
    std::vector<fateAttri> mFatedAttri;
};
