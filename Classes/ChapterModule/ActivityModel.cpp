#include "ChapterModule/ActivityModel.h"

int ActivityModel::getPowerCost(int barrierId) const {
    const auto found = m_mapActivityBarrier.find(barrierId);
    return found == m_mapActivityBarrier.end() ? 0 : found->second.cost;
}
