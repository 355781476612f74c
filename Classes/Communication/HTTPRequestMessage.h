#pragma once

namespace engine {
class HttpRequest;
}

// One account-service request waiting for its reply, with the number of sends so far.
class HTTPRequestMessage {
public:
    // Retains the request; the destructor releases it.
    explicit HTTPRequestMessage(engine::HttpRequest* request);
    ~HTTPRequestMessage();
    HTTPRequestMessage(const HTTPRequestMessage&) = delete;
    HTTPRequestMessage& operator=(const HTTPRequestMessage&) = delete;

    int sendTimes = 0;
    engine::HttpRequest* request;
};
