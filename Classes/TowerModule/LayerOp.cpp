/*
 * Remembers the last clicked buff's id, replacing any earlier choice.
 */
#include "TowerModule/LayerOp.h"

void LayerOp::onBuffClicked(int buffId) { mChosenBuff = buffId; }
