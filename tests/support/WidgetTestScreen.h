#pragma once

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "support/Aim.h"
#include "support/FreshEngine.h"
#include "support/fixtures/LayoutFile.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

// A running 1280 x 720 scene over a throw-away resource tree (pictures, layouts and
// tables written by the test), frames of 0.02 s and taps where the host aims.
class WidgetTestScreen : public ::testing::Test {
protected:
    WidgetTestScreen() { scene = support::freshEngine(); }
    ~WidgetTestScreen() override { support::freshEngine(); }

    void picture(const std::string& name, int width, int height) const {
        ASSERT_TRUE(support::writePng(folder.packageRoot() + name, width, height));
    }
    void layout(const std::string& name, const support::LayoutWidget& root) const {
        ASSERT_TRUE(support::writeLayout(folder.packageRoot() + name, root));
    }
    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Taps where the host aims, the centre of what is seen of the widget, and runs the frame
    // that delivers it.
    static void tapOn(const engine::Node* node) {
        engine::tap(support::aimAt(node));
        frame();
    }
    static int clicks() {
        int count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.path == "Sound/effect/dianji.ogg") ++count;
        }
        return count;
    }
    bool inScene(const engine::Node* node) const {
        for (const engine::Node* child : scene->getChildren()) {
            if (child == node) return true;
        }
        return false;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};
