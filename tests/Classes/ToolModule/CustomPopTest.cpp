#include "ToolModule/CustomPop.h"

#include "../Communication/LinkFixture.h"
#include "engine/AudioEngine.h"
#include "support/WritableFolder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace linktest;

namespace {

class CustomPopTest : public ::testing::Test {
protected:
    CustomPopTest() {
        freshEngine();
        engine::AudioEngine::getInstance()->clearCalls();
    }
    ~CustomPopTest() override { freshEngine(); }

    void frame() { engine::Director::getInstance()->mainLoop(0.02f); }

    WritableFolder folder;
    std::vector<std::pair<engine::Ref*, CustomRetType>> answers;
    CustomPop::Callback record = [this](engine::Ref* sender, CustomRetType answer) {
        answers.emplace_back(sender, answer);
    };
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
        CustomPop* pop = popups()[0];
        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::BEGAN, given);
        ASSERT_EQ(engine::AudioEngine::getInstance()->calls().size(), 1u);
        EXPECT_EQ(engine::AudioEngine::getInstance()->calls()[0].path, "Sound/effect/dianji.ogg");
        EXPECT_TRUE(answers.empty());

        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, given);
        pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Cancel);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].first, pop);
        EXPECT_EQ(answers[0].second, given);
        EXPECT_FALSE(pop->isVisible());
        EXPECT_EQ(pop->getParent(), engine::Director::getInstance()->getRunningScene());
        frame();
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
    }
}

TEST_F(CustomPopTest, WithoutACallbackItStillCloses) {
    CustomPop::showUtf8("no callback", nullptr, CustomPopType::Ok);
    CustomPop* pop = popups()[0];
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(CustomPopTest, ShowEndsTheTextAtItsFirstZeroCharacter) {
    CustomPop::show(std::string("before\0after", 12), nullptr, CustomPopType::Ok);
    CustomPop::showUtf8(std::string("before\0after", 12), nullptr, CustomPopType::Ok);
    ASSERT_EQ(popups().size(), 2u);
    EXPECT_EQ(popups()[0]->getText(), "before");
    EXPECT_EQ(popups()[1]->getText().size(), 12u);
}
