/*
 * Keeps named sprite frames and remembers which names each property list brought in. addSheet()
 * has the list parsed, picks the picture, then creates and registers the frames through
 * addSpriteFrame(), which takes one reference for each. The removal functions release those
 * references, so a frame retained elsewhere outlives its entry here.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteSheetReader.h"
#include "engine/Value.h"

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

// Keeps the slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and a
// path without a slash gives "".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (instance == nullptr) instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

// The flag, not the empty text, says that no picture was given; an empty name passed to the other
// overload is used as it is.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addSheet(plist, "", false); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    addSheet(plist, textureFile, true);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return namesByList_.count(plist) != 0;
}

void SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile, bool textureGiven) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    SpriteSheetKeys sheet;
    std::string error;
    // A refused list returns before it is entered in namesByList_, so a later call tries it again.
    if (!readSpriteSheet(FileUtils::getInstance()->getValueMapFromFile(plist), sheet, error)) {
        logTag("SpriteFrameCache", "%s refused: %s", plist.c_str(), error.c_str());
        return;
    }
    for (const std::string& refused : sheet.refused) {
        logTag("SpriteFrameCache", "%s: frame %s refused", plist.c_str(), refused.c_str());
    }
    std::string picture = textureFile;
    if (!textureGiven) {
        // For "ui/menu.plist", a metadata name "a.png" gives "ui/a.png"; without one the picture
        // is "ui/menu.png".
        const size_t dot = plist.rfind('.');
        picture =
            !sheet.textureFileName.empty() ? folderOf(plist) + sheet.textureFileName : plist.substr(0, dot) + ".png";
    }
    if (FileUtils::getInstance()->fullPathForFilename(picture).empty()) {
        logTag("SpriteFrameCache", "%s: picture %s not found, frames keep their sizes only", plist.c_str(),
               picture.c_str());
    }
    // This lookup creates the entry that marks the list as loaded, even when no frame gets added
    // below.
    std::vector<std::string>& names = namesByList_[plist];
    for (const SheetFrameKeys& frame : sheet.frames) {
        // A name already known is not credited to this list, so it is missing from the names that
        // removing the list goes through.
        if (frames_.count(frame.name) != 0) continue;
        addSpriteFrame(SpriteFrame::create(picture, frame.rect, frame.rotated, frame.offset, frame.originalSize),
                       frame.name);
        names.push_back(frame.name);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || frames_.count(name) != 0) return;
    frame->retain();
    frames_[name] = frame;
}

// The pointer is borrowed: a caller that needs the frame after its removal from the cache must
// retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second : nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return;
    found->second->release();
    frames_.erase(found);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto found = namesByList_.find(plist);
    if (found == namesByList_.end()) return;
    // Names no longer in frames_ are passed over by the call.
    for (const std::string& name : found->second) removeSpriteFrameByName(name);
    namesByList_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& named : frames_) named.second->release();
    frames_.clear();
    namesByList_.clear();
}

}  // namespace engine
