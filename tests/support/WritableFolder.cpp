/*
 * Points the engine's writable path at a temporary folder for the object's lifetime and drops the
 * settings store at both ends, so neither side keeps using the other's.
 */
#include "support/WritableFolder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

WritableFolder::WritableFolder() {
    if (folder_.path().empty()) throw std::runtime_error("mkdtemp failed");
    path_ = folder_.path() + "/";
    savedWritablePath_ = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::getInstance()->setWritablePath(path_);
    reopenSettings();
}

WritableFolder::~WritableFolder() {
    if (!restoresEngine_) return;
    // The folder still exists here: members are destroyed after this body, so the store goes
    // first.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(savedWritablePath_);
}

std::string WritableFolder::settingsFileText() const {
    std::ifstream in(path_ + engine::UserDefault::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WritableFolder::reopenSettings() { engine::UserDefault::destroyInstance(); }
