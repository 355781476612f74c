#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

// Named frames, mostly from sprite sheets: a property list (read by FileUtils) whose
// "frames" map each name to its rectangle in the sheet's picture, and whose "metadata"
// names the picture ("textureFileName", next to the list; without it the list's name with
// ".png"). Formats 0 to 3 of the packing tool are read; a frame whose keys do not read is
// left out with a log line. Game thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Drops every frame; the next getInstance() starts empty.
    static void destroyInstance();

    // A list read before is not read again. A name already known keeps its frame.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no frame of that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Every frame and every list read.
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void addSheet(const std::string& plist, const std::string& textureFile, bool textureGiven);

    std::map<std::string, SpriteFrame*> frames_;  // retained
    std::map<std::string, std::vector<std::string>> namesByList_;
};

}  // namespace engine
