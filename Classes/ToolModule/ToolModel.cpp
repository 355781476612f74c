#include "ToolModule/ToolModel.h"

#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"

void ToolModel::addToolInfo(const int& id, tagTOOL_INFO& rec, const int& amount) {
    const auto held = mAllToolInfo.find(id);
    if (held != mAllToolInfo.end()) {
        held->second.stack += amount;
        return;
    }
    addLocalInfo(&rec);
    mAllToolInfo[id] = rec;
}

void ToolModel::addLocalInfo(tagTOOL_INFO* rec) {
    DataManager* tables = DataManager::getInstance();
    if (RowData* row = tables->searchToolById(rec->templateId)) {
        rec->itemName = row->getStringData("itemName");
        rec->resId = row->getIntData("resId");
        rec->itemTyp = row->getIntData("itemTyp");
        rec->locat = row->getIntData("locat");
        rec->maxSta = row->getIntData("maxSta");
        rec->itemQua = row->getIntData("itemQua");
    }
    if (rec->locat != 2) return;
    if (RowData* row = tables->searchEquipmentById(rec->templateId)) {
        rec->partTyp = row->getIntData("partTyp");
        rec->stars = row->getIntData("stars");
    }
}

tagTOOL_INFO* ToolModel::GetToolInfoBytemplateId(const int& templateId) {
    for (auto& [id, item] : mAllToolInfo) {
        if (item.templateId == templateId) return &item;
    }
    return nullptr;
}
