/*
 * Checks the types in one scripted HTTP answer before reading them, then gives its status and body
 * text.
 */
#include "ScriptedAnswer.h"

#include "Utils/Text/JsonReader.h"

bool readScriptedAnswer(const Json::Value& answer, int& status, std::string& body, std::string& why) {
    if (!answer.isObject()) {
        why = "is not an object";
        return false;
    }
    const Json::Value& given = answer["status"];
    // A missing member reads as null here, so it passes on to the default.
    if (!given.isNull() && !given.isIntegral()) {
        why = "has a \"status\" that is no whole number";
        return false;
    }
    status = reply::toInt(answer, "status", 200);
    if (status < 100 || status > 599) {
        why = "has a status outside 100..599";
        return false;
    }
    const Json::Value& content = answer["body"];
    if (!content.isNull() && !content.isString() && !content.isObject() && !content.isArray()) {
        why = "has a \"body\" that is no text, object or array";
        return false;
    }
    // A text is taken bare, since compact JSON would put quotes around it.
    body = content.isString() ? content.asString() : reply::compact(content);
    return true;
}
