/*
 * Checks how pictures enter and leave the texture cache. On the asynchronous path a finished load
 * queues its callback, and the callback runs only when the test drains the game-thread queue; on
 * the direct path addImage returns the picture at once and later calls reuse its entry. The tests
 * write real PNG files into a temporary folder and point the FileUtils search path there, so a
 * bare name such as "a.png" resolves to them. Cache and FileUtils are shared singletons, so a test
 * finishes by destroying the cache and clearing the search paths.
 */
#include "engine/TextureCache.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/GameThread.h"
#include "engine/SpriteFrame.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;

namespace {

// Runs the game-thread queue until `done` or a deadline.
template <typename Done>
void drainUntil(Done done) {
    // If a callback never comes, the loop gives up after five seconds and the caller's
    // expectations fail instead of the run hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        drainGameThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(TextureCache, LoadsOnTheWorkerAndCompletesOnTheGameThread) {
    TempFolder folder;
    ASSERT_TRUE(support::writePng(folder / "a.png", 3, 5, [](int, int) { return 0xff0000ffu; }));
    FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});

    const std::thread::id gameThread = std::this_thread::get_id();
    int completions = 0;
    // The two loaded flags start opposite to the expected result, so a callback that never ran
    // can't pass. onGameThread starts true and is and-ed, so one call on a wrong thread keeps it
    // false.
    bool loadedPicture = false, loadedMissing = true, onGameThread = true;
    TextureCache::getInstance()->addImageAsync("a.png", [&](const std::string&, bool loaded) {
        ++completions;
        loadedPicture = loaded;
        onGameThread = onGameThread && std::this_thread::get_id() == gameThread;
    });
    TextureCache::getInstance()->addImageAsync("missing.png", [&](const std::string&, bool loaded) {
        ++completions;
        loadedMissing = loaded;
    });
    drainUntil([&] { return completions == 2; });
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(loadedPicture);
    EXPECT_FALSE(loadedMissing);
    EXPECT_TRUE(onGameThread);
    ASSERT_TRUE(TextureCache::getInstance()->getTextureInfo("a.png").has_value());
    EXPECT_EQ(TextureCache::getInstance()->getTextureInfo("a.png")->height, 5);

    TextureCache::destroyInstance();
    FileUtils::getInstance()->setSearchPaths({});
}

TEST(TextureCache, DestroyDropsCompletionsNotYetRun) {
    TempFolder folder;
    ASSERT_TRUE(support::writePng(folder / "a.png", 2, 2, [](int, int) { return 0u; }));
    FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
    int completions = 0;
    TextureCache::getInstance()->addImageAsync("a.png", [&](const std::string&, bool) { ++completions; });
    // Gives the load time to finish, so its completion is probably waiting in the queue when the
    // cache is destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    TextureCache::destroyInstance();
    // A completion that outlived the cache would run here and raise the count.
    drainGameThreadQueue();
    EXPECT_EQ(completions, 0);
    FileUtils::getInstance()->setSearchPaths({});
}

// Screens show the same pictures again and again: a picture read once is served from the
// cache until its entry goes, and only then is a rewritten file read anew.
TEST(TextureCache, APictureIsReadOnceAndAnewOnlyAfterItsEntryWent) {
    TempFolder folder;
    ASSERT_TRUE(support::writePng(folder / "a.png", 3, 5));
    FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
    TextureCache* cache = TextureCache::getInstance();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename("a.png");

    EXPECT_FALSE(cache->addImage("").has_value());
    EXPECT_FALSE(cache->addImage(folder / "missing.png").has_value());
    ASSERT_TRUE(cache->addImage(fullPath).has_value());
    EXPECT_EQ(cache->getTextureCount(), 1u);
    // The file is now 7x9 but the entry still holds 3x5, so both the bare name and the full path
    // must report height 5.
    ASSERT_TRUE(support::writePng(folder / "a.png", 7, 9));
    EXPECT_EQ(SpriteFrame::create("a.png")->getRectInPixels().size.height, 5);
    EXPECT_EQ(cache->addImage(fullPath)->height, 5);

    // The sprite frame is autoreleased; draining the pool lets it go, so the picture counts as
    // unused and the next addImage reads height 9.
    PoolManager::getInstance()->drain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->addImage(fullPath)->height, 9);
    cache->removeAllTextures();
    ASSERT_TRUE(support::writePng(folder / "a.png", 1, 2));
    EXPECT_EQ(SpriteFrame::create("a.png")->getRectInPixels().size.height, 2);
    PoolManager::getInstance()->drain();

    TextureCache::destroyInstance();
    FileUtils::getInstance()->setSearchPaths({});
}

}  // namespace
