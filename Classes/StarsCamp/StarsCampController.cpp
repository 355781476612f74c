#include "StarsCamp/StarsCampController.h"

#include "HeroModule/HeroModel.h"
#include "StarsCamp/StarsCampModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "engine/UserDefault.h"

bool StarsCampController::isShowNewCampRedFlag() {
    std::vector<int> levels;
    for (const auto& [id, row] : DataManager::getInstance()->getTableStarCampLinup()->getTableData()) {
        levels.push_back(row.getIntData("level"));
    }
    StarsCampModel* model = StarsCampModel::getInstance();
    model->setOpenLevels(levels);
    const int heroLevel = HeroModel::getInstance()->getMainHeroLevel();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != heroLevel) continue;
        model->markNewCamp(static_cast<int>(i));
        engine::UserDefault::getInstance()->setIntegerForKey(kOpenCampKey, static_cast<int>(i) + 1);
        return true;
    }
    return false;
}
