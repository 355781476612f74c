/*
 * Checks that pictures are queued by path, loaded in the background and followed by a callback. A
 * test writes small PNG files into its own folder, queues them with the loader, starts the batch
 * and runs frames, since requests go out and results come in through the director's loop. The
 * frame helper first waits for the cache's worker; a direct mainLoop call does not, which lets a
 * test act while a request is still out.
 */
#include "Utils/Screen/ResourceLoader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "support/WritableFolder.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;

namespace {

class ResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        FileUtils::getInstance()->setSearchPaths({folder_.path()});
        Director::getInstance()->runWithScene(Scene::create());
        Director::getInstance()->mainLoop(0.02f);
    }
    void TearDown() override {
        // Loader and cache live beyond a test, so they are destroyed here: a picture still cached
        // would make hasTexture true in the next one.
        ResourceLoader::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths({});
        Director::getInstance()->reset();
    }

    void picture(const std::string& name) {
        // Only this folder is made, so the names passed in must lie directly in Image/Hero/.
        FileUtils::getInstance()->createDirectory(folder_.path() + "Image/Hero/");
        ASSERT_TRUE(support::writePng(folder_.path() + name, 4, 4));
    }

    // One frame, after giving the cache's worker time to finish what was asked.
    void frame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Director::getInstance()->mainLoop(0.02f);
    }

    WritableFolder folder_;
};

TEST_F(ResourceLoaderTest, EmptyBatchCallsBackOnTheNextFrame) {
    int calls = 0;
    ResourceLoader::getInstance()->startAsyncLoading([&] { ++calls; });
    // Even with nothing to load, the callback does not run inside startAsyncLoading but waits for
    // a frame.
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourceLoaderTest, LayoutSheetsStopAtTheFirstMissingIndex) {
    picture("Image/Hero/Hero0.png");
    picture("Image/Hero/Hero1.png");
    picture("Image/Hero/Hero2.png");
    // Looks for Hero0, Hero1 and so on and queues what it finds up to the first gap, here index 3.
    ResourceLoader::getInstance()->addAsyncUIRes("Hero");
    EXPECT_EQ(ResourceLoader::getInstance()->queuedCount(), 3u);
    ResourceLoader::getInstance()->clearAsync();

    // Other1 exists but Other0 does not, so the search ends at once and queues nothing.
    picture("Image/Hero/Other1.png");
    ResourceLoader::getInstance()->addAsyncUIRes("Other");
    EXPECT_EQ(ResourceLoader::getInstance()->queuedCount(), 0u);
    EXPECT_FALSE(ResourceLoader::getInstance()->addAsyncImageRes("Image/Hero/missing.png"));
    EXPECT_EQ(ResourceLoader::getInstance()->queuedCount(), 0u);
}

TEST_F(ResourceLoaderTest, ThreePicturesCallBackOnceAfterTheLast) {
    for (const char* name : {"Image/Hero/a.png", "Image/Hero/b.png", "Image/Hero/c.png"}) {
        picture(name);
        ASSERT_TRUE(ResourceLoader::getInstance()->addAsyncImageRes(name));
    }
    int calls = 0;
    // A value the queue does not reach here, so a later 0 must have been written by the callback.
    size_t queuedAtCallback = 99;
    ResourceLoader::getInstance()->startAsyncLoading([&] {
        ++calls;
        queuedAtCallback = ResourceLoader::getInstance()->queuedCount();
    });
    // More frames than three requests and their results need, so a repeated callback would be
    // counted too.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(queuedAtCallback, 0u);
    EXPECT_TRUE(TextureCache::getInstance()->hasTexture("Image/Hero/c.png"));

    // The loader takes a new batch at once.
    ASSERT_TRUE(ResourceLoader::getInstance()->addAsyncImageRes("Image/Hero/a.png"));
    // a.png is already in the cache by now, and its batch must still end in a callback.
    ResourceLoader::getInstance()->startAsyncLoading([&] { ++calls; });
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(ResourceLoaderTest, ASecondStartDuringABatchTellsOnlyTheLastCaller) {
    for (const char* name : {"Image/Hero/a.png", "Image/Hero/b.png"}) {
        picture(name);
        ASSERT_TRUE(ResourceLoader::getInstance()->addAsyncImageRes(name));
    }
    int first = 0;
    int second = 0;
    ResourceLoader::getInstance()->startAsyncLoading([&] { ++first; });
    // One of the two requests is out when the second start comes. That start replaces the
    // callback, so the end of the batch is told to second and not to first.
    frame();
    ResourceLoader::getInstance()->startAsyncLoading([&] { ++second; });
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ResourceLoaderTest, OneRequestGoesOutPerFrame) {
    const char* const names[] = {"Image/Hero/a.png", "Image/Hero/b.png", "Image/Hero/c.png"};
    for (const char* name : names) picture(name);
    for (int frames = 1; frames <= 3; ++frames) {
        SCOPED_TRACE(frames);
        // Empties the cache for the round; otherwise pictures from the round before would already
        // count as loaded.
        TextureCache::destroyInstance();
        for (const char* name : names) ASSERT_TRUE(ResourceLoader::getInstance()->addAsyncImageRes(name));
        ResourceLoader::getInstance()->startAsyncLoading([] {});
        // After one frame only a.png has been asked for, after two also b.png, after three c.png
        // as well. This is what n < frames checks below.
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(0.02f);
        ResourceLoader::getInstance()->clearAsync();  // no further requests
        // Requests already sent still finish after clearAsync; these waiting frames let their
        // pictures arrive.
        for (int i = 0; i < 3; ++i) frame();
        for (int n = 0; n < 3; ++n) EXPECT_EQ(TextureCache::getInstance()->hasTexture(names[n]), n < frames) << n;
    }
}

TEST_F(ResourceLoaderTest, ALoaderDestroyedDuringItsBatchGetsNoLateCompletion) {
    picture("Image/Hero/a.png");
    picture("Image/Hero/b.png");
    int calls = 0;
    ASSERT_TRUE(ResourceLoader::getInstance()->addAsyncImageRes("Image/Hero/a.png"));
    ResourceLoader::getInstance()->startAsyncLoading([&] { ++calls; });
    Director::getInstance()->mainLoop(0.02f);  // the request is out
    ResourceLoader::destroyInstance();

    // A new loader's batch is not completed by the old request.
    ASSERT_TRUE(ResourceLoader::getInstance()->addAsyncImageRes("Image/Hero/b.png"));
    // Adds 10 where the first callback adds 1, so the sum tells which of them ran: 10 means the
    // new one once, while 1 or 11 would show the old one.
    ResourceLoader::getInstance()->startAsyncLoading([&] { calls += 10; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Director::getInstance()->mainLoop(0.02f);  // the old completion arrives; b is requested
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(calls, 10);
}

}  // namespace
