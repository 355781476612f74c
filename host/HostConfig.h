#pragma once

#include "ScriptedChannelSdk.h"
#include "devkit/WorldAnswers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// What the desktop host plays of the Android activity: the screen, the storage, the
// Java side's answers and the secret settings.
struct HostConfig {
    float frameWidth = 1280.0f;
    float frameHeight = 720.0f;
    std::string writablePath;
    // The config's own folders, searched before the assets so that they can override them.
    std::vector<std::string> resourceFolders;
    // The built-in resources and the build's tables: the package's assets.
    std::vector<std::string> assetFolders;
    // Static string methods of the host activity: method name to answer.
    std::map<std::string, std::string> activityAnswers;
    // Handed to the game's settings (keys); never printed.
    std::map<std::string, std::string> settings;
    // "channelSdk": {"userID", "sdkUserID", "username", "sdkUsername", "token", "pay":
    // "success" | "failure"}; without it the SDK's Java side is missing, as before.
    ChannelSdkScript channelSdk;
    // The installed package's version, which the activity hands the game as it launches.
    std::string packageVersion = "1.0.0";
    // "devWorld", which the dev peers write into the config of their run: what their game
    // server answers. Without it the server is one's own, and fast frames give a reply two
    // seconds before they follow the wall clock.
    std::optional<WorldAnswers> devWorld;
    // The file the config's "settingsFile" names, as read; empty without one.
    std::string settingsFilePath;

    // Reads a JSON config file; false with `error` set when it cannot be used (a key it does
    // not know, or of the wrong type, is named). Its "settings" win over those of the file
    // its "settingsFile" names (from its folder).
    bool loadFile(const std::string& path, std::string& error);
    // Takes the settings of a JSON file that the config does not give itself.
    bool addSettingsFile(const std::string& path, std::string& error);
    // The first key the server link needs that no settings give; empty when none is missing.
    std::string missingLinkKey() const;
    // The first cipher key given that is not 32 hexadecimal digits; empty when none is.
    std::string malformedCipherKey() const;
};
