// The host's frames that matter, the main city and a three-on-three battle over the sample
// resources and tables, each frame timed (median and 99th percentile against the game's
// 20 ms frame); a frame with a tap in a 2,000-node scene whose every node listens for
// touches (also right after the tree changed); and the frame that removes a 20,000-node
// scene whose nodes run actions (and one whose nodes run none), against that scene's idle
// frame, with the removal's cost per node at two sizes to show it grows linearly.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "BenchmarkRatio.h"
#include "WidgetScreen.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/View.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kNodesPerRow = 50;
constexpr int kTouchNodes = 2000;
constexpr int kRemovedNodes = 20000;
constexpr int kFewerRemovedNodes = 5000;

enum class Extra { Nothing, Listeners, Actions };

// Rows of nodes under the scene, as screens are built: panels holding their items.
engine::Scene* sceneOf(int count, Extra extra) {
    engine::Scene* scene = engine::Scene::create();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::Node* row = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % kNodesPerRow == 0) {
            row = engine::Node::create();
            scene->addChild(row, i % 3);
        }
        engine::Node* node = engine::Node::create();
        row->addChild(node, i % 5);
        if (extra == Extra::Listeners) {
            auto* listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        } else if (extra == Extra::Actions) {
            node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
        }
    }
    return scene;
}

void show(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(scene);
    director->mainLoop(kFrame);
}

void idleFrame(benchmark::State& state, int count, Extra extra) {
    engine::Director::getInstance()->reset();
    show(sceneOf(count, extra));
    for (auto _ : state) engine::Director::getInstance()->mainLoop(kFrame);
    engine::Director::getInstance()->reset();
}

// The game's frame interval (the application sets it at launch).
constexpr float kGameFrame = 0.02f;
constexpr int kHostFrames = 300;

// The host's platform as it prepares it: a 1280 x 720 surface, the resources and the
// build's sample tables on the search paths (the table key comes from the settings file
// there), a writable folder of its own and the application's hooks and routes.
void prepareHost() {
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        char pattern[] = "/tmp/vardel-bench-frames-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            files->setWritablePath(std::string(pattern) + "/");
            std::atexit([] { std::filesystem::remove_all(engine::FileUtils::getInstance()->getWritablePath()); });
        }
        files->addSearchPath(VARDEL_RESOURCES_DIR);
        files->addSearchPath(VARDEL_GENERATED_DIR);
        vardelAppInit();
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::View* view = engine::View::create("My Game");
    view->setFrameSize(1280.0f, 720.0f);
    director->setView(view);
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

// One host screen's frames, each timed alone. The log is kept in memory, as a phone's
// goes to its log buffer, not to a terminal.
void hostFrames(benchmark::State& state, const char* screen) {
    prepareHost();
    engine::LogCapture logs;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(WidgetScreen::createScene(screen));
    // The stage enters, then makes the screen (a scene of its own replaces it).
    director->mainLoop(kGameFrame);
    director->mainLoop(kGameFrame);
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() == 0) {
        state.SkipWithError("the host's screen did not show");
        return;
    }
    std::vector<double> frames;
    frames.reserve(kHostFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->mainLoop(kGameFrame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    if (director->getRunningScene() != scene) {
        state.SkipWithError("the host's screen was left before its frames ran");
        return;
    }
    state.counters["median_us"] = percentile(frames, 0.5) * 1e6;
    state.counters["p99_us"] = percentile(frames, 0.99) * 1e6;
    // The city's first frame sends its requests: a one-off that the percentiles pass over.
    state.counters["max_us"] = percentile(frames, 1.0) * 1e6;
    director->reset();
}

void MainCityFrame(benchmark::State& state) { hostFrames(state, WidgetScreen::kMainCity); }

// The host's sample fight, three heroes against three monsters, from its start.
void BattleFrame(benchmark::State& state) { hostFrames(state, "battle"); }

void IdleFrameOfTheActionScene(benchmark::State& state) { idleFrame(state, kRemovedNodes, Extra::Actions); }

void FrameWithATap(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    show(sceneOf(kTouchNodes, Extra::Listeners));
    for (auto _ : state) {
        engine::tap(engine::Vec2(10.0f, 10.0f));
        engine::Director::getInstance()->mainLoop(kFrame);
    }
    engine::Director::getInstance()->reset();
}

// The order is worked out again after any change to the tree: one z-order change per frame.
void FrameWithATapAfterATreeChange(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    engine::Scene* scene = sceneOf(kTouchNodes, Extra::Listeners);
    show(scene);
    engine::Node* row = scene->getChildren().front();
    int z = 0;
    for (auto _ : state) {
        row->setLocalZOrder(++z % 3);
        engine::tap(engine::Vec2(10.0f, 10.0f));
        engine::Director::getInstance()->mainLoop(kFrame);
    }
    engine::Director::getInstance()->reset();
}

void removal(benchmark::State& state, Extra extra) {
    engine::Director::getInstance()->reset();
    for (auto _ : state) {
        state.PauseTiming();
        show(sceneOf(static_cast<int>(state.range(0)), extra));
        engine::Scene* next = engine::Scene::create();
        state.ResumeTiming();
        show(next);
    }
    engine::Director::getInstance()->reset();
}

void RemoveSceneWithActions(benchmark::State& state) { removal(state, Extra::Actions); }

void RemoveSceneWithoutActions(benchmark::State& state) { removal(state, Extra::Nothing); }

BENCHMARK(MainCityFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kHostFrames);
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kHostFrames);
BENCHMARK(FrameWithATap)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithATapAfterATreeChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrameOfTheActionScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemoveSceneWithActions)
    ->Arg(kFewerRemovedNodes)
    ->Arg(kRemovedNodes)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(RemoveSceneWithoutActions)->Arg(kRemovedNodes)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double tap = reporter.seconds("FrameWithATap");
    const double idleActions = reporter.seconds("IdleFrameOfTheActionScene");
    const std::string large = "/" + std::to_string(kRemovedNodes);
    const std::string small = "/" + std::to_string(kFewerRemovedNodes);
    const double withActions = reporter.seconds("RemoveSceneWithActions" + large);
    const double withFewer = reporter.seconds("RemoveSceneWithActions" + small);
    const double without = reporter.seconds("RemoveSceneWithoutActions" + large);
    const double tapAfterChange = reporter.seconds("FrameWithATapAfterATreeChange");
    struct HostScreen {
        const char* benchmark;
        const char* what;
    };
    for (const HostScreen screen : {HostScreen{"MainCityFrame", "main city"},
                                    HostScreen{"BattleFrame", "three-on-three battle"}}) {
        const double median = reporter.counter(screen.benchmark, "median_us");
        const double p99 = reporter.counter(screen.benchmark, "p99_us");
        if (median <= 0.0 || p99 <= 0.0) continue;
        std::printf("%s on the host, %d frames: median %.1f us, 99th percentile %.1f us (%.2f %% of the game's 20 ms "
                    "frame), slowest %.0f us\n",
                    screen.what, kHostFrames, median, p99, p99 / (kGameFrame * 1e6) * 100.0,
                    reporter.counter(screen.benchmark, "max_us"));
    }
    if (tap > 0.0) std::printf("frame with a tap, 2,000 nodes with touch listeners: %.1f us\n", tap * 1e6);
    if (tap > 0.0 && tapAfterChange > 0.0) {
        std::printf(
            "frame with a tap right after a change to the tree, 2,000 listeners: %.1f us (goal at most 100 us), "
            "%.2f times the tap without a change\n",
            tapAfterChange * 1e6, tapAfterChange / tap);
    }
    if (idleActions > 0.0 && withActions > 0.0 && without > 0.0) {
        std::printf(
            "removing a 20,000-node scene whose nodes run actions: %.0f us, %.1f times its idle frame "
            "(%.0f us); whose nodes run none: %.0f us\n",
            withActions * 1e6, withActions / idleActions, idleActions * 1e6, without * 1e6);
    }
    if (withActions > 0.0 && withFewer > 0.0) {
        std::printf(
            "removal with actions, cost per node at 20,000 vs 5,000 nodes: %.2f (goal near 1: linear; quadratic would "
            "be 4)\n",
            (withActions / kRemovedNodes) / (withFewer / kFewerRemovedNodes));
    }
    benchmark::Shutdown();
    return 0;
}
