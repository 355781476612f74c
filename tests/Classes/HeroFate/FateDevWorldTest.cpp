/*
 * Plays one pass through the fate screen with the answers of the dev peers' script: tie, refresh,
 * replace and unbind. Each step waits until the model shows the last answer, because the next step
 * builds on it.
 */
#include "FateWorld.h"
#include "ToolModule/CustomPop.h"
#include "support/SampleWorld.h"

#include <gtest/gtest.h>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// The fate screen against the dev peers' default world, whose answers the host runs with.
class FateDevWorldTest : public FateWorld {
protected:
    FateDevWorldTest() {
        answers = reply::object(support::devPeerScript(), "answers");
        // The fate commands are consecutive numbers from kGetFates to kReplaceFate. A command
        // missing from the script gives a null value, and the check names it.
        for (int command = HeroFateController::kGetFates; command <= HeroFateController::kReplaceFate; ++command) {
            const Json::Value& answer = answers[std::to_string(command)];
            EXPECT_TRUE(answer.isObject()) << command;
            server.answer(command, reply::compact(answer));
        }
    }

    Json::Value answers;
};

TEST_F(FateDevWorldTest, AnswersEveryFateCommandOfTheScreen) {
    // Gives the main hero 1 and the heroes 2, 3 and 4, so hero 4, chosen below, is the last.
    own(3);
    holdItems({item(900, kCostItem, 9)});
    LayerHeroFate* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(runUntil([] { return fates()->isInited(); }));
    EXPECT_EQ(fates()->getFateInfos().size(), 2u);
    layer->onBtnHeroClicked(4);
    layer->onBtnTiedFates();
    ASSERT_TRUE(runUntil([] { return fates()->heroIsTiedFate(4); }));
    layer->onBtnFateClicked(0, 2);
    layer->onBtnRefreshFates();
    ASSERT_TRUE(runUntil([] { return fates()->getFateInfo(2)->newVal > 0.0f; }));
    layer->onBtnRefreshReplace();
    ASSERT_TRUE(runUntil([] { return fates()->getFateInfo(2)->propVal > 0.1f; }));
    layer->onBtnRemoveFates(4);
    auto shown = support::popups();
    ASSERT_EQ(shown.size(), 1u);
    // Unbinding first asks in a popup; the test answers Ok.
    shown[0]->onBtnClicked(nullptr, Touch::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([] { return !fates()->heroIsTiedFate(3); }));
    advance(0.5f);
    EXPECT_TRUE(support::popups().empty());
}

}  // namespace
