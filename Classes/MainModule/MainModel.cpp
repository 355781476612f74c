#include "MainModule/MainModel.h"

MainModel* MainModel::mInstance = nullptr;

MainModel* MainModel::getInstance() {
    if (!mInstance) mInstance = new MainModel();
    return mInstance;
}

void MainModel::destroyInstance() {
    delete mInstance;
    mInstance = nullptr;
}
