/*
 * Gives the smithy pages a common way to prepare a label and to look up the stars of an equipment
 * template.
 */
#include "SmithyModule/Screens/SmithyPageText.h"

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/UiFont.h"
#include "engine/ui/Text.h"

namespace smithy_page {

// The label is used unchecked, so it must not be null.
void emptyText(engine::ui::Text* label) {
    useUiFont(label);
    label->setString("");
}

int stars(int templateId, const char* caller) {
    const RowData* row = DataManager::getInstance()->searchEquipmentById(templateId);
    if (row == nullptr) logMissingRow(caller, DATA_EQUIPMENT, templateId);
    return row != nullptr ? row->getIntData("stars") : 0;
}

}  // namespace smithy_page
