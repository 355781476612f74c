#include "support/WritableFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

WritableFolder::WritableFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardel-writable-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
    savedWritablePath_ = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::getInstance()->setWritablePath(path_);
    reopenSettings();
}

WritableFolder::~WritableFolder() {
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(savedWritablePath_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string WritableFolder::settingsFileText() const {
    std::ifstream in(path_ + engine::UserDefault::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WritableFolder::reopenSettings() { engine::UserDefault::destroyInstance(); }
