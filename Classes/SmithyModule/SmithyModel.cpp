#include "SmithyModule/SmithyModel.h"

#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>

void SmithyModel::loadItemSource(int templateId) {
    if (templateId == m_nSourceTemplateId && !m_vecEquipSource.empty()) return;
    RowData* item = DataManager::getInstance()->searchToolById(templateId);
    if (item == nullptr) return;
    m_vecEquipSource.clear();
    m_nSourceTemplateId = templateId;
    std::vector<int> kinds;
    StringFormat::parseCsvStringVec(item->getStringData("dropMethod"), kinds);
    for (const int kind : kinds) {
        if (kind < 0) continue;
        if (kind == EQUIP_SOURCE_BARRIER) {
            loadGuanqiaItems(templateId);
        } else {
            EquipSourceItem source;
            source.nSrcType = kind;
            m_vecEquipSource.push_back(source);
        }
    }
}

void SmithyModel::loadGuanqiaItems(int templateId) {
    engine::log("SmithyModel::loadGuanqiaItems begin %f", getCurrTime());
    DataManager* data = DataManager::getInstance();
    std::multimap<int, RowData>& chapters = data->getDTChapter()->getTableData();
    for (auto& [barrierId, barrier] : data->getDTBarrier()->getTableData()) {
        std::vector<int> rewards;
        StringFormat::parseCsvStringVec(barrier.getStringData("rewardShow"), rewards);
        const auto drops = std::count(rewards.begin(), rewards.end(), templateId);
        if (drops == 0) continue;
        int chapterId = 0;
        for (auto& [id, chapter] : chapters) {
            std::vector<int> raids;
            StringFormat::parseCsvStringVec(chapter.getStringData("raids"), raids);
            if (std::find(raids.begin(), raids.end(), barrierId) != raids.end()) {
                chapterId = id;
                break;
            }
        }
        EquipSourceItem source;
        source.nSrcType = EQUIP_SOURCE_BARRIER;
        source.nChapterId = chapterId;
        source.nBarrierId = barrierId;
        source.strBarrierName = barrier.getStringData("name");
        m_vecEquipSource.insert(m_vecEquipSource.end(), static_cast<size_t>(drops), source);
    }
    engine::log("SmithyModel::loadGuanqiaItems end %f", getCurrTime());
}
