/*
 * Keeps parsed armature descriptions by name, where Armature::init() looks them up.
 * addArmatureFileInfo() resolves the path, has the file parsed and stores each armature as a
 * shared const object, and getArmatureData() hands out shares of it.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureFileParser.h"

namespace engine {

namespace {
std::unique_ptr<ArmatureDataManager>& instance() {
    static std::unique_ptr<ArmatureDataManager> manager;
    return manager;
}
}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    std::unique_ptr<ArmatureDataManager>& manager = instance();
    if (!manager) manager.reset(new ArmatureDataManager());
    return manager.get();
}

void ArmatureDataManager::destroyInstance() { instance().reset(); }

void ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = configFilePath.empty() ? std::string() : files->fullPathForFilename(configFilePath);
    if (fullPath.empty()) {
        logTag("Armature", "armature file not found: %s", configFilePath.c_str());
        return;
    }
    // The path is recorded before parsing, so two spellings that resolve to one file are read
    // once, and a malformed file is not tried again until destroyInstance().
    if (!loadedFiles_.insert(fullPath).second) return;
    for (ArmatureData& armature : ArmatureFileParser::parse(files->getStringFromFile(fullPath), configFilePath)) {
        // Copied first, because make_shared moves the armature away before emplace builds its key.
        const std::string name = armature.name;
        armatures_.emplace(name, std::make_shared<const ArmatureData>(std::move(armature)));
    }
}

void ArmatureDataManager::addArmatureFileInfo(const std::string&, const std::string&,
                                              const std::string& configFilePath) {
    addArmatureFileInfo(configFilePath);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto found = armatures_.find(name);
    return found != armatures_.end() ? found->second : nullptr;
}

}  // namespace engine
