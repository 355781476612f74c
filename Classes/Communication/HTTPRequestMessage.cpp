#include "Communication/HTTPRequestMessage.h"

#include "engine/HttpRequest.h"

HTTPRequestMessage::HTTPRequestMessage(engine::HttpRequest* request) : request(request) {
    if (request) request->retain();
}

HTTPRequestMessage::~HTTPRequestMessage() {
    if (request) request->release();
}
