/*
 * Checks how bindWidgets and bindChildWidgets fill the caller's pointers by name, run a set-up
 * function on what they find and attach touch handlers. The fixture puts a small tree on the
 * running scene, so injected touches can reach its buttons. The binding tests read the pointers
 * and the captured log, while the touch test binds handlers first and then sends touches through
 * tap.
 */
#include "Widget/WidgetBinder.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

// root > {Lab_Title, Btn_Tap (100,100), Pnl > {Btn_Touch (300,100)}}, on the running scene.
// Names carry the test's prefix: the engine logs a missing name only once per process.
class WidgetBinderTest : public ::testing::Test {
protected:
    WidgetBinderTest() {
        engine::Scene* scene = support::freshEngine();
        root = Layout::create();
        root->setName("root");
        scene->addChild(root);
        root->addChild(named(Text::create(), "Lab_Title"));
        root->addChild(named(button(engine::Vec2(100, 100)), "Btn_Tap"));
        Layout* panel = Layout::create();
        root->addChild(named(panel, "Pnl"));
        // The panel stays at the origin, so the button's (300, 100) inside it is also the point on
        // the screen that a tap has to hit.
        panel->addChild(named(button(engine::Vec2(300, 100)), "Btn_Touch"));
    }
    ~WidgetBinderTest() override { support::freshEngine(); }

    // Hands the widget back so that it can be named and added in one expression.
    static Widget* named(Widget* widget, const char* name) {
        widget->setName(name);
        return widget;
    }
    static Button* button(const engine::Vec2& centre) {
        Button* made = Button::create();
        // A button that adapts to its content takes its size from its picture, and none is given
        // here. Switched off, the 40 by 20 below holds and gives touches an area to land on.
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(engine::Size(40, 20));
        made->setPosition(centre);
        return made;
    }
    // Both touches are injected before the one frame that delivers them, so a handler sees a press
    // and a release without a move between.
    static void tap(const engine::Vec2& at) {
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, at);
        input->injectTouchEnded(0, at);
        engine::Director::getInstance()->mainLoop(0.02f);
    }

    engine::LogCapture logs;
    Layout* root = nullptr;
};

}  // namespace

TEST_F(WidgetBinderTest, BindsTheRightKindAndDressesOnlyWhatItFound) {
    Text* title = nullptr;
    Button* tapButton = nullptr;
    Text* missing = reinterpret_cast<Text*>(root);  // must come back null
    // Starts out non-null so that the null found below must have been written by bindWidgets. The
    // pointer is of the wrong type and must not be followed.
    Text* wrongKind = reinterpret_cast<Text*>(root);
    std::vector<std::string> dressed;
    const auto dress = [&dressed](Text* label) { dressed.push_back(label->getName()); };

    // The second pass shows what repeats and what does not: the set-up function runs again, giving
    // Lab_Title twice, while each of the two log messages is written once.
    for (int pass = 0; pass < 2; ++pass) {
        // One name that is missing or of another kind makes the whole result false, yet the
        // remaining entries are still bound and dressed.
        EXPECT_FALSE(bindWidgets(root, {
                                           {"Lab_Title", &title,
                                            [&](Text* label) {
                                                dress(label);
                                                label->setString("Title");
                                            }},
                                           {"Btn_Tap", &tapButton},
                                           {"Lab_BinderMissing", &missing, dress},
                                           {"Btn_Touch", &wrongKind, dress},
                                       }));
    }
    EXPECT_EQ(title, root->getChildByName("Lab_Title"));
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_EQ(tapButton, root->getChildByName("Btn_Tap"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(wrongKind, nullptr);
    EXPECT_EQ(dressed, (std::vector<std::string>{"Lab_Title", "Lab_Title"}));
    EXPECT_EQ(logs.count("no widget named Lab_BinderMissing"), 1u);
    EXPECT_EQ(logs.count("widget Btn_Touch is a Button, not the kind asked for"), 1u);

    Button* deep = nullptr;
    // Btn_Touch lies inside Pnl, so binding it from the root shows that this search goes below the
    // first level.
    EXPECT_TRUE(bindWidgets(root, {{"Btn_Touch", &deep}}));
    EXPECT_NE(deep, nullptr);
}

TEST_F(WidgetBinderTest, ChildLookupLooksOneLevelDown) {
    Button* deep = nullptr;
    EXPECT_FALSE(bindChildWidgets(root, {{"Btn_Touch", &deep}}));
    EXPECT_EQ(deep, nullptr);
    EXPECT_TRUE(bindChildWidgets(root->getChildByName("Pnl"), {{"Btn_Touch", &deep}}));
    EXPECT_NE(deep, nullptr);

    // Under no parent at all every name is missing, none is a fault.
    Button* none = deep;
    // none starts at a button that was found, so its null afterwards shows that pointers are
    // cleared even when there is no parent to search.
    EXPECT_FALSE(bindChildWidgets(nullptr, {{"Btn_BinderNoParent", &none}}));
    EXPECT_EQ(none, nullptr);
}

TEST_F(WidgetBinderTest, ATapRunsOnTheEndAndATouchHearsEveryPhase) {
    Button* tapButton = nullptr;
    Button* touchButton = nullptr;
    int taps = 0;
    std::vector<Widget::TouchEventType> phases;
    // The handler's parameters choose what it hears: one without any runs once, when the touch
    // ends, and one taking the sender and type gets each phase. The nullptr before it means there
    // is no set-up function.
    bindWidgets(root, {
                          {"Btn_Tap", &tapButton, nullptr, [&taps] { ++taps; }},
                          {"Btn_Touch", &touchButton, nullptr,
                           [&phases](engine::Ref*, Widget::TouchEventType type) { phases.push_back(type); }},
                      });
    tapButton->setTouchEnabled(true);
    touchButton->setTouchEnabled(true);

    tap(engine::Vec2(100, 100));
    tap(engine::Vec2(300, 100));
    // The buttons stand 200 apart and are 40 wide, so the second tap cannot reach the first button
    // and the count stays at 1.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(phases,
              (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN, Widget::TouchEventType::ENDED}));
}
