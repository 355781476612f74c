#pragma once

#include <json/json.h>

#include <string>

// A receiver of server replies. Every listener sees every reply that a communicator
// delivers and picks its own command numbers.
class ICommListener {
public:
    virtual ~ICommListener() = default;

    virtual void onRecvMessage(int command, const char* json) = 0;
    // The common check of a parsed reply: true (after showing its "msg" in a pop-up) when
    // "result" is not 1.
    virtual bool throwException(const Json::Value& reply);
    // The same check for one who must say why: empty when `json` is a reply the handlers go
    // on with, parsed into `root`; else why not.
    std::string acceptedOrWhy(const char* json, Json::Value& root);

protected:
    // The preamble of every reply handler: true when `json` parsed into `root` and passed
    // the refusal check, so the handler goes on; false for no text, text that is not a
    // JSON object (dropped quietly, the latter logged) or a refused reply (its "msg" shown).
    bool acceptReply(const char* json, Json::Value& root);
};
