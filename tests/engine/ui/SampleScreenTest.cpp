#include <gtest/gtest.h>

#include <string>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The shipped sample screen driven the way the host's input script drives it: tap the
// button by name at its centre, then read the text.
class SampleScreen : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        FileUtils::getInstance()->setSearchPaths({std::string(VARDEL_SOURCE_DIR) + "/resources/"});
        root_ = LayoutReader::getInstance()->widgetFromJsonFile("ui/sample/SampleScreen.ExportJson");
        ASSERT_NE(root_, nullptr);
        scene_->addChild(root_);
    }
    void TearDown() override {
        LayoutReader::destroyInstance();
        FileUtils::destroyInstance();
        RunningScene::TearDown();
    }
    static void tapCentreOf(Node* node) {
        const Size& size = node->getContentSize();
        tap(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
        frames(1);
    }

    Widget* root_ = nullptr;
};

TEST_F(SampleScreen, TappingTheButtonByNameChangesTheText) {
    Button* button = Helper::seekWidgetByName<Button>(root_, "Btn_tap");
    Text* message = Helper::seekWidgetByName<Text>(root_, "Lab_message");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(message, nullptr);
    int taps = 0;
    button->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) message->setString("Tapped " + std::to_string(++taps));
    });
    tapCentreOf(button);
    EXPECT_EQ(message->getString(), "Tapped 1");

    Json::Value dump;
    message->describe(dump);
    EXPECT_EQ(dump["text"].asString(), "Tapped 1");

    // The list under the button scrolls by a drag.
    ScrollView* list = Helper::seekWidgetByName<ScrollView>(root_, "Scroll_list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -400));
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, Vec2(640, 100));
    input->injectTouchMoved(0, Vec2(640, 150));
    input->injectTouchEnded(0, Vec2(640, 150));
    frames(1);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -350));
}

}  // namespace
