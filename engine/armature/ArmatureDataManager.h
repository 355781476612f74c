#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

// The shared store of armature descriptions, filled from export files found through the
// file search paths. Registering a file again does nothing; after destroyInstance the
// next getInstance starts empty and files can be registered anew.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // A missing or malformed file is logged and registers nothing (or what could be
    // read of it). An armature name already known keeps its first description.
    void addArmatureFileInfo(const std::string& configFilePath);
    // The picture and the sheet are not read: nothing is drawn.
    void addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);

    // Null when no registered file describes the armature. Armatures hold on to their
    // description, so destroying the store leaves them playing.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    ArmatureDataManager() = default;

    std::set<std::string> loadedFiles_;  // full paths
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
};

}  // namespace engine
