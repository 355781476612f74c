/*
 * Opens CustomPop pop-ups over the running scene and checks their text, their buttons, the single
 * answer they hand to the callback and how they leave the scene. CustomPopTest writes no layout
 * file and calls onBtnClicked directly, while CustomPopLayoutTest supplies one and taps the real
 * buttons. Answers collect in the fixture through the record callback. A pop-up is hidden as soon
 * as it answers but stays in the scene until the next frame, so the checks depend on where frame()
 * is called.
 */
#include "ToolModule/CustomPop.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PictureSize.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"
#include "support/WritableFolder.h"
#include "support/fixtures/LoginLayouts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

using support::freshEngine;
using support::popups;

namespace {

class CustomPopTest : public ::testing::Test {
protected:
    CustomPopTest() {
        freshEngine();
        engine::AudioEngine::getInstance()->clearCalls();
    }
    ~CustomPopTest() override { freshEngine(); }

    // Advances the engine by 0.02 seconds, so the loops of ten frames below cover 0.2 seconds.
    void frame() { engine::Director::getInstance()->mainLoop(0.02f); }

    WritableFolder folder;
    std::vector<std::pair<engine::Ref*, CustomRetType>> answers;
    // Captures the fixture, so it may be called only while the test object is alive.
    CustomPop::Callback record = [this](engine::Ref* sender, CustomRetType answer) {
        answers.emplace_back(sender, answer);
    };
};

// The pop-up's layout file (the shipped sample's).
class CustomPopLayoutTest : public CustomPopTest {
protected:
    // The search paths are copied before the body adds the temporary folder, so that the
    // destructor can put back exactly what was there.
    CustomPopLayoutTest() : savedSearchPaths(engine::FileUtils::getInstance()->getSearchPaths()) {
        support::writeLayout(folder.path() + CustomPop::kLayoutFile, support::customPopLayout());
        engine::FileUtils::getInstance()->addSearchPath(folder.path(), true);
        engine::ui::PictureSize::registerSize(CustomPop::kRechargeImage, engine::Size(160.0f, 60.0f));
    }
    ~CustomPopLayoutTest() override {
        engine::ui::PictureSize::clearRegisteredSizes();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        // Comes after the paths are restored, so that no file found under the temporary folder is
        // still remembered by the next test.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    void tap(engine::ui::Button* button) {
        engine::tap(support::aimAt(button));
        frame();
    }

    const std::vector<std::string> savedSearchPaths;
};

}  // namespace

TEST_F(CustomPopTest, OpensAboveTheSceneAndSettlesAtItsEntranceScale) {
    CustomPop::showUtf8("Really leave?", record, CustomPopType::OkCancel);
    ASSERT_EQ(popups().size(), 1u);
    CustomPop* pop = popups()[0];
    EXPECT_EQ(pop->getLocalZOrder(), CustomPop::kZOrder);
    EXPECT_EQ(pop->getText(), "Really leave?");
    EXPECT_EQ(pop->getPopType(), CustomPopType::OkCancel);
    EXPECT_EQ(pop->getOpacity(), 200);
    // Gives the entrance animation time to end; the scale is 1.1 once it has settled, not 1.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FLOAT_EQ(pop->getScale(), 1.1f);
}

TEST_F(CustomPopTest, ReleasingAButtonAnswersOnceHidesAndLeavesOnTheNextFrame) {
    const CustomRetType answersGiven[] = {CustomRetType::Ok, CustomRetType::Cancel, CustomRetType::Close,
                                          CustomRetType::Recharge};
    for (CustomRetType given : answersGiven) {
        SCOPED_TRACE(static_cast<int>(given));
        answers.clear();
        engine::AudioEngine::getInstance()->clearCalls();
        CustomPop::showUtf8("text", record, CustomPopType::RechargeCancel);
        ASSERT_FALSE(popups().empty());
        CustomPop* pop = popups()[0];
        // Pressing plays the click sound but gives no answer yet; the answer waits for the
        // release.
        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::BEGAN, given);
        ASSERT_EQ(engine::AudioEngine::getInstance()->calls().size(), 1u);
        EXPECT_EQ(engine::AudioEngine::getInstance()->calls()[0].path, "Sound/effect/dianji.ogg");
        EXPECT_TRUE(answers.empty());

        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, given);
        // A second release, with another answer, must be ignored. Without that guard a quick
        // double tap would call the callback twice.
        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Cancel);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].first, pop);
        EXPECT_EQ(answers[0].second, given);
        EXPECT_FALSE(pop->isVisible());
        // The pop-up is hidden but still belongs to the scene. This keeps the sender handed to the
        // callback usable until the frame below removes it.
        EXPECT_EQ(pop->getParent(), engine::Director::getInstance()->getRunningScene());
        frame();
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
    }
}

TEST_F(CustomPopTest, WithoutACallbackItStillCloses) {
    CustomPop::showUtf8("no callback", nullptr, CustomPopType::Ok);
    ASSERT_FALSE(popups().empty());
    CustomPop* pop = popups()[0];
    // The callback is null here, so the release has to skip the call and still take the pop-up off
    // the scene.
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(CustomPopTest, ShowEndsTheTextAtItsFirstZeroCharacter) {
    // The length is passed because a string built from the bare literal would end at the zero. The
    // 12 is 6 letters, the zero and 5 more letters: show keeps the first 6, while showUtf8 keeps
    // all 12.
    CustomPop::show(std::string("before\0after", 12), nullptr, CustomPopType::Ok);
    CustomPop::showUtf8(std::string("before\0after", 12), nullptr, CustomPopType::Ok);
    ASSERT_EQ(popups().size(), 2u);
    EXPECT_EQ(popups()[0]->getText(), "before");
    EXPECT_EQ(popups()[1]->getText().size(), 12u);
}

TEST_F(CustomPopLayoutTest, EachLayoutShowsItsButtonsAndATapAnswersWithTheButtonTapped) {
    struct Case {
        CustomPopType type;
        std::set<CustomRetType> shown;
        CustomRetType tapped;
    };
    const Case cases[] = {
        {CustomPopType::Ok, {CustomRetType::Ok}, CustomRetType::Ok},
        {CustomPopType::OkCancel, {CustomRetType::Ok, CustomRetType::Cancel}, CustomRetType::Cancel},
        {CustomPopType::OkCancelClose,
         {CustomRetType::Ok, CustomRetType::Cancel, CustomRetType::Close},
         CustomRetType::Close},
        {CustomPopType::RechargeCancel, {CustomRetType::Cancel, CustomRetType::Recharge}, CustomRetType::Recharge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        answers.clear();
        engine::AudioEngine::getInstance()->clearCalls();
        CustomPop::showUtf8("Spend 50 gold?", record, c.type);
        // Lets the entrance animation finish first, so that the button no longer moves when the
        // tap is aimed at it.
        for (int i = 0; i < 10; ++i) frame();
        ASSERT_FALSE(popups().empty());
        CustomPop* pop = popups()[0];
        for (CustomRetType ret :
             {CustomRetType::Ok, CustomRetType::Cancel, CustomRetType::Close, CustomRetType::Recharge}) {
            engine::ui::Button* button = pop->getButton(ret);
            // A button that is missing and one that is there but hidden both count as not shown.
            EXPECT_EQ(button != nullptr && button->isVisible(), c.shown.count(ret) == 1) << static_cast<int>(ret);
        }
        // The tap runs one frame of its own, which delivers the answer; the frame further down
        // then lets the pop-up leave.
        tap(pop->getButton(c.tapped));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].second, c.tapped);
        ASSERT_FALSE(engine::AudioEngine::getInstance()->calls().empty());
        EXPECT_EQ(engine::AudioEngine::getInstance()->calls()[0].path, "Sound/effect/dianji.ogg");
        frame();
        EXPECT_TRUE(popups().empty());
    }
}

TEST_F(CustomPopLayoutTest, LoneOkStandsHalfWayAndTheTextIsOnTheLabel) {
    CustomPop::showUtf8("Connection lost", nullptr, CustomPopType::Ok);
    ASSERT_FALSE(popups().empty());
    CustomPop* pop = popups()[0];
    // Alone, the Ok button stands at x 640. The recharge button below shares its row with Cancel
    // and stands at 500, at the same height of 300.
    EXPECT_EQ(pop->getButton(CustomRetType::Ok)->getPositionX(), 640.0f);
    EXPECT_EQ(pop->getButton(CustomRetType::Ok)->getPositionY(), 300.0f);

    CustomPop::showUtf8("Top up?", nullptr, CustomPopType::RechargeCancel);
    // The first pop-up was never answered and is still open, so the second one is found at index
    // 1.
    ASSERT_GE(popups().size(), 2u);
    CustomPop* recharge = popups()[1];
    EXPECT_EQ(recharge->getButton(CustomRetType::Recharge)->getPosition(), engine::Vec2(500.0f, 300.0f));
    EXPECT_EQ(recharge->getButton(CustomRetType::Recharge)->getNormalTextureName(), CustomPop::kRechargeImage);
}

// A finger beside the pop-up's buttons lands on the pop-up, never on the screen beneath it.
TEST_F(CustomPopLayoutTest, ATapBesideItsButtonsDoesNotReachTheScreenBeneath) {
    engine::ui::Layout* beneath = engine::ui::Layout::create();
    beneath->setContentSize(engine::Size(1280.0f, 720.0f));
    beneath->setTouchEnabled(true);
    int touched = 0;
    beneath->addTouchEventListener([&touched](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) ++touched;
    });
    engine::Director::getInstance()->getRunningScene()->addChild(beneath);
    engine::tap(engine::Vec2(640.0f, 600.0f));
    frame();
    // Proves that the layer does take taps at this point. Without it, the unchanged count further
    // down could simply mean that the layer never hears any.
    ASSERT_EQ(touched, 1) << "the screen beneath takes a tap while no pop-up is shown";

    CustomPop::showUtf8("The connection is lost.", record, CustomPopType::OkCancel);
    for (int i = 0; i < 10; ++i) frame();
    // The points are above the buttons, between Ok and Cancel where a lone Ok would stand, and
    // near a corner of the screen. The count must stay at the 1 of the first tap, and the pop-up
    // must neither answer nor close.
    for (const engine::Vec2& at : {engine::Vec2(640.0f, 600.0f), engine::Vec2(640.0f, 300.0f), engine::Vec2(20.0f, 20.0f)}) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        engine::tap(at);
        frame();
        EXPECT_EQ(touched, 1);
        EXPECT_TRUE(answers.empty());
    }
    EXPECT_FALSE(popups().empty());
}
