#pragma once

#include "ScriptedChannelSdk.h"

#include <map>
#include <string>
#include <vector>

// What the desktop host plays of the Android activity: the screen, the storage, the
// Java side's answers and the secret settings.
struct HostConfig {
    float frameWidth = 1280.0f;
    float frameHeight = 720.0f;
    std::string writablePath;
    std::vector<std::string> resourceFolders;
    // Static string methods of the host activity: method name to answer.
    std::map<std::string, std::string> activityAnswers;
    // JSON text handed to the game's settings (keys); never printed.
    std::string settingsJson;
    // "channelSdk": {"userID", "sdkUserID", "username", "sdkUsername", "token", "pay":
    // "success" | "failure"}; without it the SDK's Java side is missing, as before.
    ChannelSdkScript channelSdk;

    // Reads a JSON config file; false with `error` set when it cannot be used.
    bool loadFile(const std::string& path, std::string& error);
};
