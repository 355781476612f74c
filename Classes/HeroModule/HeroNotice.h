#pragma once

#include "HeroModule/HeroModel.h"

// Tells the hero store's observers that a hero command's reply was applied; `data` lives
// only during the call.
inline void noticeHeroCommand(int command, void* data = nullptr) {
    HeroModel::getInstance()->notifyChange(command, data);
}
