#pragma once

#include "HeroModule/HeroModel.h"
#include "Utils/Model/ObserverParam.h"

// Tells the hero store's observers that a hero command's reply was applied; `data` lives
// only during the call.
inline void noticeHeroCommand(int command, void* data = nullptr) {
    ObserverParam param;
    param.id = command;
    param.data = data;
    HeroModel::getInstance()->notifyObservers(&param);
}
