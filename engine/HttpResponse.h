#pragma once

#include "engine/HttpTransfer.h"

#include <string>
#include <vector>

namespace engine {

class HttpRequest;

// The outcome of one send, handed to the request's callback and valid during that call.
class HttpResponse {
public:
    ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    HttpRequest* getRequest() const { return request_; }
    // The transfer completed and the status is 2xx.
    bool isSucceeded() const;
    // 0 when no HTTP reply arrived.
    long getStatusCode() const { return result_.statusCode; }
    // What arrived, also for a failed status; empty when the body was refused as too large.
    const std::vector<char>& getBody() const { return result_.body; }
    // Empty on success; otherwise why the response failed.
    const std::string& getErrorText() const { return result_.errorText; }

private:
    friend class HttpClient;
    // Takes over the reference the client took on the request when it was sent.
    HttpResponse(HttpRequest* sentRequest, HttpTransferResult result);

    HttpRequest* request_;
    HttpTransferResult result_;
};

}  // namespace engine
