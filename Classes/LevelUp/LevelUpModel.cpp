#include "LevelUp/LevelUpModel.h"

#include "Utils/Model/ObserverParam.h"

void LevelUpModel::noticeMainInfoLayer() {
    ObserverParam param;
    param.id = kOpenNotice;
    notifyObservers(&param);
}
