#include "TakeCardModule/TakeCardModel.h"

void TakeCardModel::sethaveTakeCardOrder(int have) { mHaveTakeCardOrder = have; }
