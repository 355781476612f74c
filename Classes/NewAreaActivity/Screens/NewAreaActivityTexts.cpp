/*
 * Fetches texts by id from the data tables and shows them as floating tips that share one
 * background picture and colour.
 */
#include "NewAreaActivity/Screens/NewAreaActivityTexts.h"

#include "ToolModule/CustomTips.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Geometry.h"

namespace newarea {

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(int textId) {
    CustomTips::showUtf8(commonText(textId), "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

}  // namespace newarea
