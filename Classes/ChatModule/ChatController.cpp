#include "ChatModule/ChatController.h"

#include "Communication/SocketCommunicator.h"

ChatController::ChatController() { SocketCommunicator::getInstance()->addListener(this); }

ChatController::~ChatController() { SocketCommunicator::getInstance()->removeListener(this); }
