#include "HostConfig.h"

#include "InputScript.h"

#include "Communication/SocketClient.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/JsonFaults.h"
#include "devkit/WholeFile.h"

#include <json/json.h>

#include <filesystem>

namespace {

// The frames' key and the device report's signing key.
const char* const kLinkKeys[] = {"socketKey", "accountSignKey"};
// The keys the cipher takes as 32 hexadecimal digits.
const char* const kCipherKeys[] = {"tableKey", "socketKey"};
// Far beyond any phone's screen, and within what a float holds exactly.
const double kMostPixels = 16384;
// The role login and role creation carry the token, and the link sends no request longer than
// its staging buffer; the rest of role creation's request (frame header, envelope, its other
// fields) takes well under the room kept here.
const size_t kMostTokenBytes = SocketClient::kBufferSize - 1024;
const char* const kChannelSdkFields[] = {"userID", "sdkUserID", "username", "sdkUsername", "token", "pay"};

bool readObject(const std::string& path, Json::Value& root, std::string& error) {
    std::string text;
    const std::string unread = readWholeFile(path, text, kMostInputBytes);
    if (!unread.empty()) {
        error = path + " " + unread;
        return false;
    }
    // The reader stops at a zero byte and takes what came before it.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) {
        error = path + " holds a zero byte at byte " + std::to_string(zero + 1) + ", no JSON text";
        return false;
    }
    if (!reply::parse(text, root)) {
        error = path + " is no JSON: " + whereParseStops(text);
        return false;
    }
    if (!root.isObject()) {
        error = path + " is not a JSON object";
        return false;
    }
    const std::string follows = whereTextFollows(text);
    if (!follows.empty()) {
        error = path + " goes on after its JSON object: " + follows;
        return false;
    }
    const std::string repeat = whereKeyRepeats(text);
    if (!repeat.empty()) {
        error = path + " gives a key twice: " + repeat;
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

// Why the value is no object of texts, naming the first member that is not one; empty when it is.
std::string notTexts(const Json::Value& value) {
    if (!value.isObject()) return "must be an object of texts";
    for (const std::string& name : value.getMemberNames()) {
        if (!value[name].isString()) return "member \"" + name + "\" must be a text";
    }
    return std::string();
}

// A whole number of pixels within what a screen could be.
bool isPixels(const Json::Value& value) {
    return value.isNumeric() && value.isIntegral() && value.asDouble() >= 1 && value.asDouble() <= kMostPixels;
}

std::string readFrameSize(const Json::Value& value, HostConfig& config) {
    if (!value.isArray() || value.size() != 2 || !isPixels(value[0]) || !isPixels(value[1])) {
        return "must be two whole numbers of pixels from 1 to 16384, as [1280, 720]";
    }
    config.frameWidth = static_cast<float>(value[0].asDouble());
    config.frameHeight = static_cast<float>(value[1].asDouble());
    return std::string();
}

std::string readWritablePath(const Json::Value& value, HostConfig& config) {
    if (!value.isString() || value.asString().empty()) return "must be a folder's path";
    config.writablePath = value.asString();
    return std::string();
}

std::string readResourceFolders(const Json::Value& value, HostConfig& config) {
    if (!value.isArray()) return "must be an array of folders";
    for (const Json::Value& folder : value) {
        if (!folder.isString() || folder.asString().empty()) return "must be an array of folders";
        // A search path that is no folder would be passed over without a word.
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder.asString(), ignored)) {
            const bool relative = folder.asString()[0] != '/';
            return "entry \"" + folder.asString() + "\" is no folder" +
                   (relative ? " (from " + std::filesystem::current_path(ignored).string() + ")" : "");
        }
        config.resourceFolders.push_back(folder.asString());
    }
    return std::string();
}

// Why the central server's address names no host and port the link can use; empty when it
// does. Without its port the game would try the web's own, 80.
std::string centralServerRefusal(const std::string& address) {
    const size_t colon = address.rfind(':');
    double port = 0;
    std::string why;
    if (colon != std::string::npos && colon > 0 &&
        InputScript::parseNumber(address.substr(colon + 1), "the port", InputScript::Written::Whole, 65535, port,
                                 why) &&
        port >= 1) {
        return std::string();
    }
    return "member \"getCentralServer\" \"" + address +
           "\" names no host and port from 1 to 65535, as \"127.0.0.1:8080\"";
}

std::string readActivity(const Json::Value& value, HostConfig& config) {
    const std::string why = notTexts(value);
    if (!why.empty()) return why;
    const std::string central = reply::toString(value, "getCentralServer", "");
    if (!central.empty()) {
        const std::string wrong = centralServerRefusal(central);
        if (!wrong.empty()) return wrong;
    }
    for (const std::string& method : value.getMemberNames()) config.activityAnswers[method] = value[method].asString();
    return std::string();
}

std::string readSettings(const Json::Value& value, HostConfig& config) {
    const std::string why = notTexts(value);
    if (why.empty()) takeSettings(value, config.settings);
    return why;
}

std::string readChannelSdk(const Json::Value& value, HostConfig& config) {
    std::string why = notTexts(value);
    if (!why.empty()) return why;
    for (const std::string& name : value.getMemberNames()) {
        bool known = false;
        for (const char* field : kChannelSdkFields) known = known || name == field;
        if (!known) return "has no member \"" + name + "\"";
    }
    ChannelSdkScript& sdk = config.channelSdk;
    sdk.enabled = true;
    sdk.userId = reply::toString(value, "userID", "");
    sdk.sdkUserId = reply::toString(value, "sdkUserID", "");
    sdk.username = reply::toString(value, "username", "");
    sdk.sdkUsername = reply::toString(value, "sdkUsername", "");
    sdk.token = reply::toString(value, "token", "");
    const size_t tokenBytes = reply::compact(Json::Value(sdk.token)).size() - 2;
    if (tokenBytes > kMostTokenBytes) {
        return "token takes " + std::to_string(tokenBytes) + " bytes in the role login, more than the " +
               std::to_string(kMostTokenBytes) + " its request has room for";
    }
    const std::string pay = reply::toString(value, "pay", "success");
    if (pay != "success" && pay != "failure") return "pay must be \"success\" or \"failure\"";
    sdk.paySucceeds = pay == "success";
    return std::string();
}

std::string readDevWorld(const Json::Value& value, HostConfig& config) {
    WorldAnswers answers;
    const std::string why = WorldAnswers::read(value, answers);
    if (why.empty()) config.devWorld = answers;
    return why;
}

// Read last, after the config's own "settings", which win over the file's.
std::string checkSettingsFile(const Json::Value& value, HostConfig&) {
    return value.isString() && !value.asString().empty() ? std::string() : "must be a file's path";
}

struct ConfigKey {
    const char* name;
    std::string (*read)(const Json::Value&, HostConfig&);
};

const ConfigKey kConfigKeys[] = {
    {"frameSize", readFrameSize},   {"writablePath", readWritablePath}, {"resourceFolders", readResourceFolders},
    {"activity", readActivity},     {"settings", readSettings},         {"channelSdk", readChannelSdk},
    {"settingsFile", checkSettingsFile}, {"devWorld", readDevWorld},
};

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

std::string HostConfig::malformedCipherKey() const {
    GameSettings::Key key{};
    for (const char* name : kCipherKeys) {
        const auto given = settings.find(name);
        if (given != settings.end() && !GameSettings::parseKey(given->second, key)) return name;
    }
    return std::string();
}

bool HostConfig::loadFile(const std::string& path, std::string& error) {
    Json::Value root;
    if (!readObject(path, root, error)) return false;

    // A key the host does not read, or of the wrong type, is refused: a misspelt one would
    // otherwise leave its default in place without a word.
    for (const std::string& name : root.getMemberNames()) {
        const ConfigKey* key = nullptr;
        for (const ConfigKey& known : kConfigKeys) {
            if (name == known.name) key = &known;
        }
        const std::string why = key ? key->read(root[name], *this) : "is no key of the host config";
        if (!why.empty()) {
            error = path + ": \"" + name + "\" " + why;
            return false;
        }
    }
    const std::string settingsFile = reply::toString(root, "settingsFile", "");
    if (settingsFile.empty()) return true;
    settingsFilePath = besideFile(path, settingsFile);
    return addSettingsFile(settingsFilePath, error);
}
