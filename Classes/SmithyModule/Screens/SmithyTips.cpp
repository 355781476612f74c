/*
 * Looks the text up by id and floats it with one fixed background and colour.
 */
#include "SmithyModule/Screens/SmithyTips.h"

#include "ToolModule/CustomTips.h"
#include "Utils/Tables/DataManager.h"

void showSmithyTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}
