#pragma once

#include "Utils/Model/SingleInstance.h"

#include <vector>

// The star camps of one login: the level at which each opens, in table order, and the
// camp that opened at the player's last level-up (-1 none).
class StarsCampModel : public SingleInstance<StarsCampModel> {
public:
    void setOpenLevels(std::vector<int> levels) { mOpenLevels = std::move(levels); }
    const std::vector<int>& getOpenLevels() const { return mOpenLevels; }
    void markNewCamp(int index) { mNewCamp = index; }
    int getNewCamp() const { return mNewCamp; }

private:
    friend class SingleInstance<StarsCampModel>;
    StarsCampModel() = default;
    ~StarsCampModel() = default;

    std::vector<int> mOpenLevels;
    int mNewCamp = -1;
};
