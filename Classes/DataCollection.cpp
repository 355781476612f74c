#include "DataCollection.h"

#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipModel.h"

void DataCollection::clearData() {
    DataManager::destroyInstance();
    ResourceLoader::destroyInstance();
    LocalTimer::destroyInstance();
    LoginModel::destroyInstance();
    MainModel::destroyInstance();
    VipModel::destroyInstance();
}
