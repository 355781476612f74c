#include "HostConfig.h"

#include "Utils/Text/JsonReader.h"

#include <fstream>
#include <sstream>

bool HostConfig::loadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json::Value root;
    if (!reply::parse(text.str(), root) || !root.isObject()) {
        error = path + " is not a JSON object";
        return false;
    }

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
    const Json::Value& settings = reply::object(root, "settings");
    if (!settings.empty()) settingsJson = Json::FastWriter().write(settings);
    return true;
}
