#include "ChapterModule/ActivityModel.h"

#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

void ActivityModel::setCurActivityBarrierId(int activityId, int barrierId) {
    mCurActivityId = activityId;
    mCurBarrierId = barrierId;
}

void ActivityModel::getActivityHeroList(std::vector<std::pair<int, std::string>>& out) const {
    if (mCurActivityId == -1 || mCurBarrierId == -1) return;
    DataManager* data = DataManager::getInstance();
    const RowData* show = data->searchActivityShowById(mCurActivityId);
    if (show == nullptr) {
        engine::log("activity %d has no show row", mCurActivityId);
        return;
    }
    std::vector<int> ids;
    StringFormat::parseCsvStringVec(show->getStringData("monsterShow"), ids);
    if (ids.empty()) return;
    out.clear();
    for (int id : ids) {
        if (const RowData* tool = data->searchToolById(id)) out.emplace_back(id, tool->getStringData("itemName"));
    }
}

int ActivityModel::getPowerCost(int barrierId) const {
    const auto found = m_mapActivityBarrier.find(barrierId);
    return found == m_mapActivityBarrier.end() ? 0 : found->second.cost;
}
