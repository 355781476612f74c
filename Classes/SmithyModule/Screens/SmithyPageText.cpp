#include "SmithyModule/Screens/SmithyPageText.h"

#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Widget/UiFont.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace smithy_page {

void emptyText(engine::ui::Text* label) {
    useUiFont(label);
    label->setString("");
}

int stars(int templateId, const char* caller) {
    const RowData* row = DataManager::getInstance()->searchEquipmentById(templateId);
    if (row == nullptr) engine::log("%s: no equipment row %d", caller, templateId);
    return row != nullptr ? row->getIntData("stars") : 0;
}

}  // namespace smithy_page
