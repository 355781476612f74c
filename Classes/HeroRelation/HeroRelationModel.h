#pragma once

#include "HeroRelation/FateRecords.h"
#include "SmithyModule/SmithyTypes.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

class RowData;

// Works out, for one hero at a time, its own relations (partners, mount, book, weapon) and
// the relations in which it is the partner of heroes the player owns (its fated
// relations), from the data tables and the hero store.
class HeroRelationModel : public SingleInstance<HeroRelationModel> {
public:
    virtual ~HeroRelationModel() = default;

    static constexpr int kThresholdsRow = 10138;
    static constexpr int kMaxPartners = 3;

    // Rebuilds the hero's own lists: partners, thresholds, ids and records. Without a
    // character row (or threshold row) those lists keep what they held.
    void initData(int heroTemplateId);
    void initFatedData(int heroTemplateId) { initData(heroTemplateId); }
    void calculateFateId(int heroTemplateId);
    void parseFateAttri(int heroTemplateId);
    void getRelationHeroId(std::vector<fateHeroOrder>& out) const { out = mRelationHeroes; }
    void getRelationActLimit(std::vector<fateHeroOrder>& out) const { out = mActLimits; }
    void getRelationIDList(std::vector<int>& out) const { out = mRelationIds; }
    void getRelationAttriList(std::vector<fateAttri>& out) const { out = mRelationAttri; }

    // Rebuilds the fated lists for the hero and copies its partners into `out`. Without a
    // character row for the hero the lists keep what they held.
    void getFatedHeroId(int heroTemplateId, std::vector<fateHeroOrder>& out);
    void parseFatedAttri(int heroTemplateId);
    void getFatedIdList(std::vector<int>& out) const { out = mFatedIds; }
    void getFatedAttri(std::vector<fateAttri>& out) const { out = mFatedAttri; }

    // The refine preview of the piece the hero wears for a mount, book or weapon relation
    // (types 4, 5, 6); false, and `out` untouched, when the hero is not owned or wears none.
    static bool refinePreview(int heroTemplateId, int relationType, tagCL_Param& out);

    // The fields of a fated record that come straight from its relation row.
    static fateAttri fatedRecordOf(int relationId, const RowData& row);
    // The row's attribute is the first non-zero of its three coefficients; left empty when
    // all are zero.
    static void readAttribute(const RowData& row, fateAttri& attri);
    // A weapon row's skill texts before and after, the first and last of its "skill" list;
    // left empty without one.
    static void readSkill(const RowData& row, fateAttri& attri);

private:
    friend class SingleInstance<HeroRelationModel>;
    HeroRelationModel() = default;

    // The tier a partner's advance level reaches: the largest threshold not above it, the
    // first below the first, 1 without thresholds.
    int tierOf(int advance) const;

    std::vector<fateHeroOrder> mRelationHeroes;
    std::vector<fateHeroOrder> mActLimits;
    std::vector<int> mRelationIds;
    std::vector<fateAttri> mRelationAttri;
    std::vector<fateHeroOrder> mFatedHeroes;
    std::vector<int> mFatedIds;
    std::vector<fateAttri> mFatedAttri;
};
