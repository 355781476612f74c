#pragma once

#include "Communication/AbstractCommunicator.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class HTTPRequestMessage;

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// The account-service link: each request is an HTTP POST of "data=" and a JSON text,
// tagged with a local command number that routes its reply to the listeners. A failed
// request goes out again, up to three sends; then the listeners get kFailureCommand.
// Game thread only.
class HttpCommunicator : public AbstractCommunicator {
public:
    static HttpCommunicator* getInstance();

    using AbstractCommunicator::sendMessage;
    void sendMessage(int command, const char* data, const char* url, bool showWaiting);

    void sendHttpLoginMsg(int command, const char* data);
    void sendHttpRegisterMsg(int command, const char* data);
    void sendHttpTryGameMsg(int command, const char* data);
    void sendHttpModifyPwdMsg(int command, const char* data);
    void sendHttpAtivateMsg(int command, const char* data);
    void sendGetZoneListMsg(int command, const char* data);
    void sendGetHistoryRoleListMsg(int command, const char* data);

    void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response);

    // Commands with a request waiting for its reply.
    std::vector<int> trackedCommands() const;

    static constexpr int kFailureCommand = 16773123;
    static constexpr int kMaxSends = 3;
    // Values the log line never shows.
    static const std::vector<std::string>& secretKeys();

private:
    HttpCommunicator() = default;
    ~HttpCommunicator() override;

    // The last send of `command` failed: the listeners hear it once, and the other
    // tracked requests, dropped with the client, are cleared with a log line.
    void failAll(int command);

    std::map<int, std::unique_ptr<HTTPRequestMessage>> mRequests;
};
