#include "HostConfig.h"

#include "Utils/Text/JsonReader.h"

#include <fstream>
#include <sstream>

namespace {

// The frames' key and the device report's signing key.
const char* const kLinkKeys[] = {"socketKey", "accountSignKey"};

bool readObject(const std::string& path, Json::Value& root, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!reply::parse(text.str(), root) || !root.isObject()) {
        error = path + " is not a JSON object";
        return false;
    }
    return true;
}

// Settings already given stay: the first source of a name wins.
void takeSettings(const Json::Value& values, std::map<std::string, std::string>& settings) {
    for (const std::string& name : values.getMemberNames()) {
        if (values[name].isString()) settings.emplace(name, values[name].asString());
    }
}

}  // namespace

bool HostConfig::addSettingsFile(const std::string& path, std::string& error) {
    Json::Value root;
    if (!readObject(path, root, error)) return false;
    takeSettings(root, settings);
    return true;
}

std::string HostConfig::missingLinkKey() const {
    for (const char* key : kLinkKeys) {
        if (!settings.count(key)) return key;
    }
    return std::string();
}

bool HostConfig::loadFile(const std::string& path, std::string& error) {
    Json::Value root;
    if (!readObject(path, root, error)) return false;

    const Json::Value& frame = reply::array(root, "frameSize");
    if (frame.size() == 2) {
        frameWidth = static_cast<float>(reply::asDouble(frame[0], frameWidth));
        frameHeight = static_cast<float>(reply::asDouble(frame[1], frameHeight));
    }
    if (frameWidth <= 0 || frameHeight <= 0) {
        error = "frameSize must be positive";
        return false;
    }
    writablePath = reply::toString(root, "writablePath", writablePath);
    for (const Json::Value& folder : reply::array(root, "resourceFolders")) {
        const std::string name = reply::asString(folder);
        if (!name.empty()) resourceFolders.push_back(name);
    }
    const Json::Value& java = reply::object(root, "activity");
    for (const std::string& method : java.getMemberNames()) {
        activityAnswers[method] = reply::asString(java[method]);
    }
    if (root.isMember("channelSdk")) {
        const Json::Value& sdk = reply::object(root, "channelSdk");
        channelSdk.enabled = true;
        channelSdk.userId = reply::toString(sdk, "userID", "");
        channelSdk.sdkUserId = reply::toString(sdk, "sdkUserID", "");
        channelSdk.username = reply::toString(sdk, "username", "");
        channelSdk.sdkUsername = reply::toString(sdk, "sdkUsername", "");
        channelSdk.token = reply::toString(sdk, "token", "");
        const std::string pay = reply::toString(sdk, "pay", "success");
        if (pay != "success" && pay != "failure") {
            error = "channelSdk pay must be \"success\" or \"failure\"";
            return false;
        }
        channelSdk.paySucceeds = pay == "success";
    }
    takeSettings(reply::object(root, "settings"), settings);
    const std::string settingsFile = reply::toString(root, "settingsFile", "");
    if (settingsFile.empty()) return true;
    const size_t slash = path.rfind('/');
    const bool relative = settingsFile[0] != '/' && slash != std::string::npos;
    return addSettingsFile(relative ? path.substr(0, slash + 1) + settingsFile : settingsFile, error);
}
