/*
 * Posts a notice that is a bare id without data.
 */
#include "LevelUp/LevelUpModel.h"

void LevelUpModel::noticeMainInfoLayer() { notifyChange(kOpenNotice); }
