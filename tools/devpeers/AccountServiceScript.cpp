#include "AccountServiceScript.h"

#include "Utils/Text/JsonReader.h"
#include "support/peers/LoopbackAccountService.h"

#include <json/json.h>

bool AccountServiceScript::apply(const std::string& text, LoopbackAccountService& service, std::string& error) {
    Json::Value root;
    if (!reply::parse(text, root) || !root.isObject()) {
        error = "the account script is not a JSON object";
        return false;
    }
    const Json::Value& answers = reply::object(root, "answers");
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    for (const std::string& path : answers.getMemberNames()) {
        const Json::Value& answer = answers[path];
        if (path.empty() || path[0] != '/' || !answer.isObject()) {
            error = "answer \"" + path + "\" needs a path starting with \"/\" and an object";
            return false;
        }
        const int status = reply::toInt(answer, "status", 200);
        if (status < 100 || status > 599) {
            error = "answer \"" + path + "\" has a status outside 100..599";
            return false;
        }
        const Json::Value& body = answer["body"];
        service.answer(path, status, body.isString() ? body.asString() : Json::writeString(writer, body));
    }
    return true;
}
