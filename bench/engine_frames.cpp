// Engine frames against the idle frame of the same scene: a frame with a tap in a 2,000-node
// scene whose every node listens for touches (also right after the tree changed), and the
// frame that removes a 20,000-node scene whose nodes run actions (and one whose nodes run
// none), with the removal's cost per node at two sizes to show it grows linearly.
#include <cstdio>
#include <string>

#include "BenchmarkRatio.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Node.h"
#include "engine/Scene.h"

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

void IdleFrameOfTheTouchScene(benchmark::State& state) { idleFrame(state, kTouchNodes, Extra::Listeners); }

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

BENCHMARK(IdleFrameOfTheTouchScene)->Unit(benchmark::kMicrosecond);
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
    const double idleTouch = reporter.seconds("IdleFrameOfTheTouchScene");
    const double tap = reporter.seconds("FrameWithATap");
    const double idleActions = reporter.seconds("IdleFrameOfTheActionScene");
    const std::string large = "/" + std::to_string(kRemovedNodes) + "/";
    const std::string small = "/" + std::to_string(kFewerRemovedNodes) + "/";
    const double withActions = reporter.seconds("RemoveSceneWithActions" + large);
    const double withFewer = reporter.seconds("RemoveSceneWithActions" + small);
    const double without = reporter.seconds("RemoveSceneWithoutActions" + large);
    const double tapAfterChange = reporter.seconds("FrameWithATapAfterATreeChange");
    if (idleTouch > 0.0 && tap > 0.0) {
        std::printf(
            "frame with a tap, 2,000 nodes with touch listeners: %.1f us, %.0f times the idle frame (%.2f us)\n",
            tap * 1e6, tap / idleTouch, idleTouch * 1e6);
    }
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
