#pragma once

#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The affection store: so far the heroes that are new to the player.
class LoveModel : public Observable, public SingleInstance<LoveModel> {
public:
    bool findNewPetId(int heroId) const;
    // Appends a positive id not listed yet; the flag does not change the list.
    void addNewPetId(int heroId, bool flag);

private:
    friend class SingleInstance<LoveModel>;
    LoveModel() = default;
    ~LoveModel() = default;

    std::vector<int> mNewPetIds;
};
