#pragma once

#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

// Loads one batch of pictures into the texture cache while a loading scene shows, one
// request a frame, and calls back once when the whole batch is in.
class ResourceLoader : public engine::Ref {
public:
    static ResourceLoader* getInstance();
    // The loader if there is one; never makes one (for screens on their way out).
    static ResourceLoader* existingInstance();
    static void destroyInstance();

    bool addAsyncImageRes(const std::string& path);
    void addAsyncUIRes(const std::string& name);
    void startAsyncLoading(std::function<void()> callback);
    void addUIResourceAsync(const std::string& name, std::function<void()> callback);
    void clearAsync();
    void removeUIResource(const std::string& name);

    size_t queuedCount() const { return imagePaths.size(); }

private:
    ResourceLoader();
    ~ResourceLoader() override;

    void loadImage(float dt);
    void onLoadedImageAsyncCallBack();

    std::vector<std::string> imagePaths;
    int requestedCount = 0;
    int loadedCount = 0;
    std::function<void()> onLoaded;
    // Completions of a batch that was cleared must not count towards the next one.
    unsigned batch_;
};
