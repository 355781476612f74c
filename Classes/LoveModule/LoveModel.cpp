#include "LoveModule/LoveModel.h"

#include <algorithm>

bool LoveModel::findNewPetId(int heroId) const {
    return std::find(mNewPetIds.begin(), mNewPetIds.end(), heroId) != mNewPetIds.end();
}

void LoveModel::addNewPetId(int heroId, bool) {
    if (heroId > 0 && !findNewPetId(heroId)) mNewPetIds.push_back(heroId);
}
