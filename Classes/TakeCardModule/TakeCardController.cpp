#include "TakeCardModule/TakeCardController.h"

#include "Communication/SocketCommunicator.h"

void TakeCardController::onGetCardInfo() { SocketCommunicator::getInstance()->sendMessage(kCardInfo, ""); }
