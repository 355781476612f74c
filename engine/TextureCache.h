#pragma once

#include "engine/PictureHeader.h"
#include "engine/WorkerQueue.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// The picture cache. Nothing is drawn, so a cached texture is the picture's header facts;
// asynchronous loads read and check the file on a worker and complete on the game thread.
class TextureCache {
public:
    // The completion gets the path asked for and whether a picture was read from it.
    using Completion = std::function<void(const std::string& path, bool loaded)>;

    static TextureCache* getInstance();
    // Drops the worker, the cache and every completion that has not run yet.
    static void destroyInstance();

    void addImageAsync(const std::string& path, Completion completion);
    bool hasTexture(const std::string& path) const;
    std::optional<PictureInfo> getTextureInfo(const std::string& path) const;
    void removeAllTextures();

    ~TextureCache();

private:
    struct Job {
        std::string path;
        std::string fullPath;
        Completion completion;
    };

    TextureCache();
    void load(const Job& job);
    void finish(const Job& job, std::optional<PictureInfo> info);

    mutable std::mutex mutex_;
    std::map<std::string, PictureInfo> textures_;
    WorkerQueue<Job> jobs_;
};

}  // namespace engine
