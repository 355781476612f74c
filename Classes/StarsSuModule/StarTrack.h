#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class DataManager;
class RowData;

// The star track as the Star table lays it out: ids from 1 up to the first id without a
// row. Built once per table load, so the screens' lookups do not walk the track.
class StarTrack {
public:
    // The index for the tables `tables` holds now: rebuilt only when they were loaded anew.
    void follow(DataManager* tables);

    // The row of star `id`, null when the table has none (also outside the track).
    RowData* star(int id) const;
    // The first star whose rank grade ("stars") is above `grade`; 0 when none.
    int firstAboveGrade(int grade) const;
    // The first star of ring `rank` at slot `position`; 0 when none.
    int starAt(int rank, int position) const;
    int length() const { return static_cast<int>(mRows.size()); }

private:
    void build();

    DataManager* mTables = nullptr;
    uint64_t mGeneration = 0;
    std::vector<RowData*> mRows;      // star id - 1
    std::vector<int> mHighestGrade;   // the highest grade up to star id - 1
    std::map<std::pair<int, int>, int> mSlots;
};
