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
    // The picture at a resolved path: from the cache, else read from the disk and kept.
    // Screens show the same pictures again and again; a file changed on the disk is read
    // anew only once its entry went (removeUnusedTextures, removeAllTextures).
    std::optional<PictureInfo> addImage(const std::string& fullPath);
    bool hasTexture(const std::string& path) const;
    // The cached picture at a resolved path, without a lookup or a read.
    std::optional<PictureInfo> cachedPicture(const std::string& fullPath) const;
    std::optional<PictureInfo> getTextureInfo(const std::string& path) const;
    void removeAllTextures();
    // Drops every texture nothing holds: pictures loaded ahead and no longer shown.
    void removeUnusedTextures();
    // How often removeUnusedTextures ran on this instance (screens call it on leaving).
    unsigned getRemoveUnusedTexturesCount() const { return removeUnusedCalls_; }
    size_t getTextureCount() const;

    // Sprite frames hold the texture they cut from (see TextureUse); the entry is added
    // when missing. Game thread only.
    void holdTexture(const std::string& fullPath, const PictureInfo& info);
    void dropTextureHold(const std::string& fullPath);
    // Changes whenever an instance goes, so holds taken on an old instance are forgotten.
    static unsigned generation();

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

    struct Entry {
        PictureInfo info;
        unsigned holds = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Entry> textures_;
    unsigned removeUnusedCalls_ = 0;
    WorkerQueue<Job> jobs_;
};

}  // namespace engine
