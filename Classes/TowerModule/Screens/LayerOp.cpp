#include "TowerModule/Screens/LayerOp.h"

void LayerOp::onBuffClicked(int buffId) { mChosenBuff = buffId; }
