/*
 * Caches picture header information by full path, with a count of holds per entry. addImage()
 * reads the file in the calling thread, while addImageAsync() passes it to a job queue whose
 * result returns to the game thread through finish(). The mutex guards the map and is released
 * during file reads and completions. A generation number, raised when a cache is destroyed, lets
 * queued completions and sprite frames tell whether their cache still exists.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/GameThread.h"
#include "engine/Log.h"

#include <atomic>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

TextureCache* instance = nullptr;
// Completions queued on the game thread check this, so none outlives its cache.
std::atomic<unsigned> instanceGeneration{0};

// A file that cannot be opened gives an empty string, which goes to the header reader like any
// other content.
std::string readWhole(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance) instance = new TextureCache();
    return instance;
}

void TextureCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

TextureCache::TextureCache() : jobs_([this](Job& job) { load(job); }) {}

TextureCache::~TextureCache() {
    // Stopping comes before the increment: a load that finished after it would capture the new
    // number, and its completion would pass the check in finish() with this cache gone.
    jobs_.stop();
    ++instanceGeneration;
}

void TextureCache::addImageAsync(const std::string& path, Completion completion) {
    // Paths resolve on the game thread: the search paths are not shared with the worker.
    Job job{path, FileUtils::getInstance()->fullPathForFilename(path), std::move(completion)};
    std::optional<PictureInfo> cached;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = textures_.find(job.fullPath);
        // An empty path never counts as cached; it goes through the queue, where load() logs it
        // and reports failure.
        if (found != textures_.end() && !job.fullPath.empty()) cached = found->second.info;
    }
    if (!cached) {
        jobs_.push(std::move(job));
        return;
    }
    // Already cached: still completes on a later frame, as a load would.
    finish(job, cached);
}

std::optional<PictureInfo> TextureCache::addImage(const std::string& fullPath) {
    if (fullPath.empty()) return std::nullopt;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = textures_.find(fullPath);
        if (found != textures_.end()) return found->second.info;
    }
    const std::optional<PictureInfo> info = readPictureHeader(readWhole(fullPath));
    if (info) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The lock was free during the read, so the entry may exist by now; emplace() then leaves
        // it and its holds alone. Failures are not stored, so the next call reads the file again.
        textures_.emplace(fullPath, Entry{*info, 0});
    }
    return info;
}

void TextureCache::load(const Job& job) {
    std::optional<PictureInfo> info;
    if (!job.fullPath.empty()) info = readPictureHeader(readWhole(job.fullPath));
    if (!info) logTag("TextureCache", "cannot load picture %s", job.path.c_str());
    // Runs for failures too, so the completion hears about them.
    finish(job, info);
}

void TextureCache::finish(const Job& job, std::optional<PictureInfo> info) {
    const unsigned issued = instanceGeneration.load();
    runOnGameThread([this, issued, job, info] {
        // Must stay ahead of any use of this, which may point to a deleted cache.
        if (issued != instanceGeneration.load()) return;
        if (info) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Assigns only the info, so holds on an existing entry survive a reload. The lock ends
            // with this block because the completion may call back into the cache, and std::mutex
            // cannot be locked twice by one thread.
            textures_[job.fullPath].info = *info;
        }
        if (job.completion) job.completion(job.path, info.has_value());
    });
}

bool TextureCache::hasTexture(const std::string& path) const { return getTextureInfo(path).has_value(); }

std::optional<PictureInfo> TextureCache::getTextureInfo(const std::string& path) const {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = textures_.find(fullPath);
    if (found == textures_.end()) return std::nullopt;
    return found->second.info;
}

// Takes a resolved path, unlike getTextureInfo(), which looks the name up first.
std::optional<PictureInfo> TextureCache::cachedPicture(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = textures_.find(fullPath);
    if (found == textures_.end()) return std::nullopt;
    return found->second.info;
}

// Held entries go as well, unlike in removeUnusedTextures().
void TextureCache::removeAllTextures() {
    std::lock_guard<std::mutex> lock(mutex_);
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++removeUnusedCalls_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // erase() returns the next iterator, so the loop never steps from an erased entry.
        it = it->second.holds == 0 ? textures_.erase(it) : std::next(it);
    }
}

size_t TextureCache::getTextureCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return textures_.size();
}

void TextureCache::holdTexture(const std::string& fullPath, const PictureInfo& info) {
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace() returns the existing entry or a new one; the info is used only for a new one, and
    // the hold is counted either way.
    Entry& entry = textures_.emplace(fullPath, Entry{info, 0}).first->second;
    ++entry.holds;
}

void TextureCache::dropTextureHold(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = textures_.find(fullPath);
    // An unknown path is ignored and the count stops at zero. An entry without holds stays cached
    // until removeUnusedTextures() runs.
    if (found != textures_.end() && found->second.holds > 0) --found->second.holds;
}

unsigned TextureCache::generation() { return instanceGeneration.load(); }

}  // namespace engine
