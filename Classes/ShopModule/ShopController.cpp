#include "ShopModule/ShopController.h"

#include "Communication/SocketCommunicator.h"

void ShopController::handleFirstShopLayerInfo() { SocketCommunicator::getInstance()->sendMessage(kFirstShopPage, ""); }
