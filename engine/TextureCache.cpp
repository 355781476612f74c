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
std::atomic<unsigned> generation{0};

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
    jobs_.stop();
    ++generation;
}

void TextureCache::addImageAsync(const std::string& path, Completion completion) {
    // Paths resolve on the game thread: the search paths are not shared with the worker.
    Job job{path, FileUtils::getInstance()->fullPathForFilename(path), std::move(completion)};
    std::optional<PictureInfo> cached;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = textures_.find(job.fullPath);
        if (found != textures_.end() && !job.fullPath.empty()) cached = found->second;
    }
    if (!cached) {
        jobs_.push(std::move(job));
        return;
    }
    // Already cached: still completes on a later frame, as a load would.
    finish(job, cached);
}

void TextureCache::load(const Job& job) {
    std::optional<PictureInfo> info;
    if (!job.fullPath.empty()) info = readPictureHeader(readWhole(job.fullPath));
    if (!info) logTag("TextureCache", "cannot load picture %s", job.path.c_str());
    finish(job, info);
}

void TextureCache::finish(const Job& job, std::optional<PictureInfo> info) {
    const unsigned issued = generation.load();
    runOnGameThread([this, issued, job, info] {
        if (issued != generation.load()) return;
        if (info) {
            std::lock_guard<std::mutex> lock(mutex_);
            textures_[job.fullPath] = *info;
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
    return found->second;
}

void TextureCache::removeAllTextures() {
    std::lock_guard<std::mutex> lock(mutex_);
    textures_.clear();
}

}  // namespace engine
