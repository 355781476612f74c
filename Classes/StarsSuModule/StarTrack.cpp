#include "StarsSuModule/StarTrack.h"

#include "Utils/Tables/DataManager.h"

#include <algorithm>
#include <limits>

void StarTrack::follow(DataManager* tables) {
    // A new manager or a reset frees the rows, and a new one may take the old one's address.
    // An empty track is looked at again: the table may have been missing until now.
    const uint64_t generation = tables->loadGeneration();
    if (generation == mGeneration && !mRows.empty()) return;
    mTables = tables;
    mGeneration = generation;
    build();
}

void StarTrack::build() {
    mRows.clear();
    mHighestGrade.clear();
    mSlots.clear();
    int highest = 0;
    for (int id = 1; id < std::numeric_limits<int>::max(); ++id) {
        RowData* row = mTables->searchStarById(id);
        if (row == nullptr) break;
        mRows.push_back(row);
        highest = std::max(highest, row->getIntData("stars"));
        mHighestGrade.push_back(highest);
        mSlots.emplace(std::make_pair(row->getIntData("rank"), row->getIntData("position")), id);
    }
}

RowData* StarTrack::star(int id) const {
    if (mTables == nullptr) return nullptr;
    if (id >= 1 && id <= length()) return mRows[static_cast<size_t>(id - 1)];
    return mTables->searchStarById(id);
}

int StarTrack::firstAboveGrade(int grade) const {
    const auto found = std::upper_bound(mHighestGrade.begin(), mHighestGrade.end(), grade);
    return found == mHighestGrade.end() ? 0 : static_cast<int>(found - mHighestGrade.begin()) + 1;
}

int StarTrack::starAt(int rank, int position) const {
    const auto found = mSlots.find({rank, position});
    return found == mSlots.end() ? 0 : found->second;
}
