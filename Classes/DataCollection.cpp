#include "DataCollection.h"

#include "Artifact/ArtifactModel.h"
#include "ChatModule/ChatController.h"
#include "CommonBuy/CommonBuyModel.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "GuideModule/GuideManager.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "HeroFate/FateModel.h"
#include "HeroModule/HeroModel.h"
#include "HeroRelation/HeroRelationModel.h"
#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipModel.h"

// In the order of the full teardown list; the stores not built yet keep their places.
void DataCollection::clearData() {
    DataManager::destroyInstance();
    GuideManager::destroyInstance();
    ResourceLoader::destroyInstance();
    LocalTimer::destroyInstance();
    CommonBuyModel::destroyInstance();
    FightModel::destroyInstance();
    HeroModel::destroyInstance();
    FateModel::destroyInstance();
    LoginModel::destroyInstance();
    MainModel::destroyInstance();
    TakeCardModel::destroyInstance();
    ToolModel::destroyInstance();
    VipModel::destroyInstance();
    FirstRechargeModel::destroyInstance();
    ArtifactModel::destroyInstance();
    HeroRelationModel::destroyInstance();
    ChatController::destroyInstance();
    FightController::destroyInstance();
    DoubleBonusModel::destoryInstance();
}
