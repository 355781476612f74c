#include "Communication/HttpCommunicator.h"

#include "Communication/HTTPRequestMessage.h"
#include "Communication/LinkHooks.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/LogMask.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"

HttpCommunicator* HttpCommunicator::getInstance() {
    static HttpCommunicator instance;
    return &instance;
}

HttpCommunicator::~HttpCommunicator() = default;

const std::vector<std::string>& HttpCommunicator::secretKeys() {
    static const std::vector<std::string> keys = {"sign", "token", "password", "pwd", "mac", "umacid", "imei", "idfv"};
    return keys;
}

void HttpCommunicator::sendMessage(int command, const char* data, const char* url, bool showWaiting) {
    const std::string text = data ? data : "";
    const std::string address = url ? url : "";
    if (showWaiting) LinkHooks::get()->showWaiting();

    auto* request = new engine::HttpRequest();
    request->setMethod(engine::HttpRequest::Method::Post);
    request->setUrl(address);
    request->setResponseCallback(
        [this](engine::HttpClient* client, engine::HttpResponse* response) { onHttpResponse(client, response); });
    request->setBody("data=" + text);
    request->setTag(std::to_string(command));

    // A command already waiting keeps its record; this request goes out untracked.
    if (mRequests.find(command) == mRequests.end()) {
        auto record = std::make_unique<HTTPRequestMessage>(request);
        record->sendTimes = 1;
        mRequests.emplace(command, std::move(record));
    }
    engine::HttpClient::getInstance()->send(request);
    request->release();

    engine::log("sendHttpMessage: nCmdId=%d, dataLen=%d, data=%s, url=%s", command, static_cast<int>(text.size()),
                LogMask::masked(text, secretKeys()).c_str(), address.c_str());
}

void HttpCommunicator::sendHttpLoginMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getLOGIN_SERVER_URL().c_str(), true);
}

void HttpCommunicator::sendHttpRegisterMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getREGISTER_URL().c_str(), true);
}

void HttpCommunicator::sendHttpTryGameMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getTRY_GAME_URL().c_str(), true);
}

void HttpCommunicator::sendHttpModifyPwdMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getMODIFY_PWD_URL().c_str(), true);
}

void HttpCommunicator::sendHttpAtivateMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getACTIVATE_URL().c_str(), true);
}

void HttpCommunicator::sendGetZoneListMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getZONE_LIST_URL().c_str(), true);
}

void HttpCommunicator::sendGetHistoryRoleListMsg(int command, const char* data) {
    sendMessage(command, data, SystemUtils::getHistory_ROLE_LIST_URL().c_str(), true);
}

std::vector<int> HttpCommunicator::trackedCommands() const {
    std::vector<int> commands;
    for (const auto& entry : mRequests) commands.push_back(entry.first);
    return commands;
}

void HttpCommunicator::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
    if (!response) return;
    const std::string& tag = response->getRequest()->getTag();
    engine::log("%s completed", tag.c_str());
    engine::log("HttpResponse code: %d", static_cast<int>(response->getStatusCode()));
    const int command = leading::toInt(tag.c_str());

    const auto tracked = mRequests.find(command);
    if (tracked != mRequests.end()) {
        if (!response->isSucceeded()) {
            engine::log("response failed");
            engine::log("error buffer: %s", response->getErrorText().c_str());
            HTTPRequestMessage& record = *tracked->second;
            if (record.sendTimes < kMaxSends) {
                ++record.sendTimes;
                client->send(record.request);
                engine::log("sendHttpMessage: nCmdId=%d, sendTimes=%d", command, record.sendTimes);
                return;
            }
            failAll(command);
            return;
        }
        mRequests.erase(tracked);
    }

    const std::vector<char>& body = response->getBody();
    const std::string text(body.begin(), body.end());
    LinkHooks::get()->hideWaiting();
    recvMessage(command, text.c_str());
}

void HttpCommunicator::failAll(int command) {
    engine::log("net connect error");
    // Taken out first: listeners may send new requests while they hear of the failure,
    // and those must reach the new client.
    mRequests.erase(command);
    if (!mRequests.empty()) {
        std::string lost;
        for (const auto& entry : mRequests) lost += (lost.empty() ? "" : ", ") + std::to_string(entry.first);
        engine::log("HTTP requests lost with the client: %s", lost.c_str());
        mRequests.clear();
    }
    engine::HttpClient::destroyInstance();
    LinkHooks::get()->hideWaiting();
    // Once: the login screen puts up one pop-up per failure it hears.
    constructErrorMessage(kFailureCommand, "net http error");
}
