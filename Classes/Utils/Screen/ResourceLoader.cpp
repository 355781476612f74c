/*
 * Queues picture paths, then asks the texture cache for one of them per scheduler tick and counts
 * the completions. When the count reaches the size of the queue, the batch is cleared and the
 * stored callback runs. Paths must be queued before loading starts, because an empty queue counts
 * as finished on the first tick. Completions find the loader through the shared instance pointer
 * and a batch number, not through a captured this.
 */
#include "Utils/Screen/ResourceLoader.h"

#include "Utils/Screen/ResourceUtils.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

namespace {

const char* const kStepKey = "ResourceLoader::loadImage";
ResourceLoader* instance = nullptr;
// Batches are numbered across instances, so a completion that outlives its loader (or its
// batch) finds no match and is dropped.
unsigned lastBatch = 0;

}  // namespace

ResourceLoader* ResourceLoader::getInstance() {
    if (!instance) instance = new ResourceLoader();
    return instance;
}

ResourceLoader* ResourceLoader::existingInstance() { return instance; }

ResourceLoader::ResourceLoader() : batch_(++lastBatch) {}

void ResourceLoader::destroyInstance() {
    if (!instance) return;
    instance->release();
    instance = nullptr;
}

ResourceLoader::~ResourceLoader() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// A path whose file is not found stays out of the queue, so it adds nothing to the number of
// completions waited for.
bool ResourceLoader::addAsyncImageRes(const std::string& path) {
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return false;
    imagePaths.push_back(path);
    return true;
}

void ResourceLoader::addAsyncUIRes(const std::string& name) {
    const std::string folder = ResourceUtils::getUIPath(name);
    // Stops at the first missing number: with files 0, 1 and 3 present, only 0 and 1 are queued.
    for (int index = 0; addAsyncImageRes(folder + name + std::to_string(index) + ".png"); ++index) {}
}

void ResourceLoader::startAsyncLoading(std::function<void()> callback) {
    onLoaded = std::move(callback);
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { loadImage(dt); }, this, 0.0f, false,
                                                              kStepKey);
}

void ResourceLoader::addUIResourceAsync(const std::string& name, std::function<void()> callback) {
    addAsyncUIRes(name);
    startAsyncLoading(std::move(callback));
}

void ResourceLoader::clearAsync() {
    requestedCount = 0;
    loadedCount = 0;
    imagePaths.clear();
    // Requests already handed to the cache are not called back; the new number makes their
    // completions fail the comparison in loadImage.
    batch_ = ++lastBatch;
    engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
}

void ResourceLoader::removeUIResource(const std::string&) {}

void ResourceLoader::loadImage(float) {
    if (requestedCount < static_cast<int>(imagePaths.size())) {
        const unsigned batch = batch_;
        engine::TextureCache::getInstance()->addImageAsync(imagePaths[requestedCount],
                                                           [batch](const std::string&, bool) {
                                                               // The completion's own arguments are ignored, so one
                                                               // that reports failure still counts and the batch
                                                               // can end.
                                                               if (instance != nullptr && instance->batch_ == batch)
                                                                   instance->onLoadedImageAsyncCallBack();
                                                           });
        ++requestedCount;
    } else if (imagePaths.empty()) {
        // With nothing queued no completion would come, so the tick stands in for one: the count
        // becomes 1, which is not below 0, and the callback runs.
        onLoadedImageAsyncCallBack();
    }
}

void ResourceLoader::onLoadedImageAsyncCallBack() {
    ++loadedCount;
    if (loadedCount < static_cast<int>(imagePaths.size())) return;
    // Clearing comes before the callback; done after it, it would wipe the paths and timer of a
    // batch the callback had just started.
    clearAsync();
    // The callback may start the next batch, so it runs on a copy.
    const std::function<void()> callback = onLoaded;
    if (callback) callback();
}
