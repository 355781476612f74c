#pragma once

#include "Utils/Storage/GameSettings.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/FileUtils.h"
#include "support/SentBodies.h"

#include <json/value.h>

#include <fstream>
#include <sstream>
#include <string>

// The host's own world, as tests read it: the source tree's resources, the sample tables the
// build enciphers, the dev peers' game scripts.
namespace support {

// A whole file as bytes; empty when it can't be read.
inline std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string sourcePath(const std::string& relative) { return std::string(VARDEL_SOURCE_DIR) + "/" + relative; }

// The build enciphers resources/tables/*.csv here, as the host finds them.
inline std::string generatedFolder() { return std::string(VARDEL_BINARY_DIR) + "/generated/"; }

// The development table key of the host's settings.
inline std::string sampleTableKey() {
    return reply::toString(parsed(fileText(sourcePath("resources/config/settings.json"))), "tableKey");
}

// Tables and layouts are looked up as the host does, then in `packageRoot`.
inline void useSampleWorld(const std::string& packageRoot) {
    GameSettings::getInstance()->loadFromText(R"({"tableKey":")" + sampleTableKey() + "\"}");
    engine::FileUtils::getInstance()->setSearchPaths({sourcePath("resources/"), generatedFolder(), packageRoot});
    DataManager::destroyInstance();
}

// A dev peers' game script whole (its "answers" by command).
inline Json::Value devPeerScript(const char* script = "game-script.json") {
    return parsed(fileText(sourcePath(std::string("tools/devpeers/") + script)));
}

}  // namespace support
