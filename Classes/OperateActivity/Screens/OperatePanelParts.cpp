/*
 * Builds the reward icons, tips and table lookups that the spending panels have in common.
 */
#include "OperateActivity/Screens/OperatePanelParts.h"

#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"

namespace operate_panels {

UIToolHeader* prizeHead(const OPERATEA_PRIZE_ITEM& prize) {
    UIToolHeader* head = UIToolHeader::create(prize.first);
    // Tested before the calls below, which would otherwise go through a null pointer; the caller
    // has to test the result too.
    if (head == nullptr) return nullptr;
    head->setNumEx(prize.second, engine::Color3B(255, 255, 255));
    head->setToolId(prize.first);
    head->showLightEff();
    head->setTipsEnabled(true);
    return head;
}

void showTip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

int toolSystemValue(int rowId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(rowId), "operations panel", DATA_TOOL_SYSTEM, rowId);
    // A missing row is logged by rowOrLog and then read as -1, so callers can tell it from a
    // stored 0.
    return row ? row->getIntData("value") : -1;
}

}  // namespace operate_panels
