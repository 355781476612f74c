/*
 * Checks the floating texts that follow an operation: the points gained, the attribute gains of a
 * lit star and the totals list. Each test opens the screen on one record, and those about gains
 * tap the button and store a second record as the server's answer. Positions in time are then
 * sampled by advancing the clock in small steps.
 */
#include "Classes/StarsSuModule/StarScreenWorld.h"
#include "engine/ui/Helper.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

using StarsSuEffectsTest = StarScreenWorld;

// The floating label of an astrology: its text, and its scale at the start, at the top of
// the pulse and after it.
TEST_F(StarsSuEffectsTest, TheGainedPointsFloatUpAndPulse) {
    // Second case: 20 points finish star 3 and 15 go into star 4, giving +35. Its criPrb of 2
    // doubles the starting scale, and the peak is 1.5 times the start in both cases.
    const struct {
        Json::Value before;
        Json::Value after;
        const char* text;
        float scales[3];
    } cases[] = {
        {progress(3, 30), progress(3, 40), "+10", {1.0f, 1.5f, 1.0f}},
        {progress(3, 80), progress(4, 15, 0, 5, 2), "+35", {2.0f, 3.0f, 2.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StarsSuLayer* layer = openAt(c.before);
        tap(layer, BUTTON_ASTROLOGY);
        operation(c.after);
        ASSERT_FALSE(layer->ui().baoji->getChildren().empty());
        auto* label = dynamic_cast<engine::ui::Text*>(layer->ui().baoji->getChildren().back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(label->getScale(), c.scales[0]);
        advance(0.6f);
        EXPECT_NEAR(label->getScale(), c.scales[1], 0.05f);
        advance(0.1f);
        EXPECT_NEAR(label->getScale(), c.scales[2], 0.05f);
    }
}

// Star 2 lit: +120 hp first, then +5.00% hit once the first name has made its two steps.
TEST_F(StarsSuEffectsTest, TheLitStarsGainsFloatOneAfterTheOther) {
    StarsSuLayer* layer = openAt(progress(2, 90));
    engine::Node* reference = support::widget(layer->ui().root, "Panel_cankao");
    ASSERT_NE(reference, nullptr);
    // Only children added after this count are read, so those the layout already holds are left
    // out.
    const size_t before = reference->getChildrenCount();
    tap(layer, BUTTON_ASTROLOGY);
    operation(progress(3, 5));
    // Star 2 lacks 10 points, about 0.05 s of filling, so these two steps pass its end.
    advance(0.02f);
    advance(0.1f);  // the crossing after the rest of star 2
    const auto gains = [&] {
        std::vector<std::string> out;
        const auto& children = reference->getChildren();
        for (size_t i = before; i < children.size(); ++i) {
            auto* value = support::widgetOrNull<engine::ui::Text>(children[i], "Lab_shuzhi1");
            auto* name = support::widgetOrNull<engine::ui::Text>(children[i], "Lab_gongji");
            if (value != nullptr && name != nullptr) out.push_back(name->getString() + value->getString());
        }
        return out;
    };
    EXPECT_EQ(gains(), std::vector<std::string>{"A0+120"});
    advance(0.42f);
    EXPECT_EQ(gains(), (std::vector<std::string>{"A0+120", "A4+5.00%"}));
    advance(2.0f);
    EXPECT_TRUE(gains().empty()) << "both remove themselves";
}

TEST_F(StarsSuEffectsTest, BeforeTheFirstStarEveryTotalIsZero) {
    StarsSuLayer* layer = openAt(progress(1, 0));
    std::vector<std::string> values;
    // Totals belong to the star before the current one; star 1 has none, so all 11 rows show +0.
    for (engine::ui::Widget* row : layer->ui().listAttributes->getItems())
        values.push_back(support::widget<engine::ui::Text>(row, "Lab_shuzhi1")->getString());
    EXPECT_EQ(values, std::vector<std::string>(11, "+0"));
}

}  // namespace
