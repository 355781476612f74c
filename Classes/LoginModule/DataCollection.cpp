/*
 * Destroys the shared tables, loader, timer and the login, main and VIP models together, so
 * pointers taken from them earlier must not be used afterwards.
 */
#include "LoginModule/DataCollection.h"

#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "Utils/DataManager.h"
#include "Utils/LocalTimer.h"
#include "Utils/ResourceLoader.h"
#include "VipModule/VipModel.h"

void DataCollection::clearData() {
    DataManager::destroyInstance();
    ResourceLoader::destroyInstance();
    LocalTimer::destroyInstance();
    LoginModel::destroyInstance();
    MainModel::destroyInstance();
    VipModel::destroyInstance();
}
