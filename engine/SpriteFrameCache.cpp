#include "engine/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

// The numbers of a text such as "{{2,4},{30,40}}"; false unless there are exactly `count`.
bool readNumbers(const Value& value, size_t count, float* out) {
    if (value.getType() != Value::Type::STRING) return false;
    const std::string& text = value.asString();
    size_t found = 0;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(cursor, &end);
        if (end == cursor || found == count) return false;
        out[found++] = number;
        cursor = end;
    }
    return found == count;
}

bool isNumber(const Value& value) {
    return value.getType() == Value::Type::INTEGER || value.getType() == Value::Type::DOUBLE;
}

const Value& entry(const ValueMap& map, const char* key) {
    static const Value none;
    const auto found = map.find(key);
    return found != map.end() ? found->second : none;
}

struct FrameKeys {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

bool readFormat0(const ValueMap& keys, FrameKeys& out) {
    const char* const names[] = {"x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight"};
    float numbers[8];
    for (int i = 0; i < 8; ++i) {
        if (!isNumber(entry(keys, names[i]))) return false;
        numbers[i] = entry(keys, names[i]).asFloat();
    }
    out.rect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    out.offset = Vec2(numbers[4], numbers[5]);
    out.original = Size(std::abs(numbers[6]), std::abs(numbers[7]));
    return true;
}

bool readFormat(const ValueMap& keys, int format, FrameKeys& out) {
    if (format == 0) return readFormat0(keys, out);
    const bool three = format == 3;
    float rect[4], offset[2], original[2];
    if (!readNumbers(entry(keys, three ? "textureRect" : "frame"), 4, rect) ||
        !readNumbers(entry(keys, three ? "spriteOffset" : "offset"), 2, offset) ||
        !readNumbers(entry(keys, three ? "spriteSourceSize" : "sourceSize"), 2, original)) {
        return false;
    }
    out.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    out.offset = Vec2(offset[0], offset[1]);
    out.original = Size(original[0], original[1]);
    out.rotated = format != 1 && entry(keys, three ? "textureRotated" : "rotated").asBool();
    return true;
}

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

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addSheet(plist, "", false); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    addSheet(plist, textureFile, true);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return namesByList_.count(plist) != 0;
}

void SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile, bool textureGiven) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
    const Value& frames = entry(sheet, "frames");
    if (frames.getType() != Value::Type::MAP) {
        logTag("SpriteFrameCache", "%s has no frames", plist.c_str());
        return;
    }
    const ValueMap& metadata = entry(sheet, "metadata").asValueMap();
    const int format = isNumber(entry(metadata, "format")) ? entry(metadata, "format").asInt() : 0;
    if (format < 0 || format > 3) {
        logTag("SpriteFrameCache", "%s: unknown format %d", plist.c_str(), format);
        return;
    }
    std::string picture = textureFile;
    if (!textureGiven) {
        const Value& given = entry(metadata, "textureFileName");
        const std::string named = given.getType() == Value::Type::STRING ? given.asString() : std::string();
        const size_t dot = plist.rfind('.');
        picture = !named.empty() ? folderOf(plist) + named : plist.substr(0, dot) + ".png";
    }
    if (FileUtils::getInstance()->fullPathForFilename(picture).empty()) {
        logTag("SpriteFrameCache", "%s: picture %s not found, frames keep their sizes only", plist.c_str(),
               picture.c_str());
    }
    std::vector<std::string>& names = namesByList_[plist];
    for (const auto& named : frames.asValueMap()) {
        FrameKeys keys;
        if (named.second.getType() != Value::Type::MAP || !readFormat(named.second.asValueMap(), format, keys)) {
            logTag("SpriteFrameCache", "%s: frame %s refused", plist.c_str(), named.first.c_str());
            continue;
        }
        if (frames_.count(named.first) != 0) continue;
        addSpriteFrame(SpriteFrame::create(picture, keys.rect, keys.rotated, keys.offset, keys.original), named.first);
        names.push_back(named.first);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || frames_.count(name) != 0) return;
    frame->retain();
    frames_[name] = frame;
}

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
    for (const std::string& name : found->second) removeSpriteFrameByName(name);
    namesByList_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& named : frames_) named.second->release();
    frames_.clear();
    namesByList_.clear();
}

}  // namespace engine
