/*
 * Holds the sent request, which must not be null, until the response dies, and judges success by
 * transport and status together.
 */
#include "engine/HttpResponse.h"

#include "engine/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* sentRequest, HttpTransferResult result)
    : request_(sentRequest), result_(std::move(result)) {}

HttpResponse::~HttpResponse() { request_->release(); }

bool HttpResponse::isSucceeded() const {
    return result_.transportSucceeded && result_.statusCode >= 200 && result_.statusCode <= 299;
}

}  // namespace engine
