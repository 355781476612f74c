/*
 * Creates autoreleased requests and copies body bytes into them; a null pointer gives an empty
 * body.
 */
#include "engine/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setBody(const char* data, size_t size) {
    if (!data) size = 0;
    body_.assign(data, data + size);
}

}  // namespace engine
