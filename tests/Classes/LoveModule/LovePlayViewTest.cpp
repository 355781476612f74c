/*
 * Drives the map choice of LoveLayer through presses, map touches and time steps, with a test
 * server answering its requests, and reads back stamps, panels, tips and request bodies. Most
 * cases start with openMaps(), which opens the layer on three heroes, chooses hero 3102, presses
 * play and answers with a map list. A map's flag decides what follows: 0 lets its details open,
 * while 1 and 2 show a stamp and give a tip instead. Animation checks depend on the total of
 * advance() steps since the reply.
 */
#include "LoveScreenFixture.h"

#include "LoveModule/Screens/LoveTreasureScene.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/Aim.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

namespace {

using namespace lovejson;

// The map choice of hero 3102 (level 5, two plays) over maps 501 (found), 502, 503 (lost)
// and 504.
class LovePlayViewTest : public LoveScreenTest {
protected:
    // Builds the reply of the map request from pairs of map id and flag; plays is the number of
    // plays left over all heroes.
    static Json::Value maps(std::initializer_list<std::pair<int, int>> idsAndFlags, int plays = 4) {
        Json::Value data;
        data["allPlayCount"] = plays;
        data["mapIdList"] = Json::Value(Json::arrayValue);
        for (const auto& [id, flg] : idsAndFlags) {
            Json::Value map;
            map["id"] = id;
            map["flg"] = flg;
            data["mapIdList"].append(map);
        }
        return data;
    }
    static Json::Value fourMaps() { return maps({{501, 1}, {502, 0}, {503, 2}, {504, 0}}); }
    // A null result means the layer did not open. A failed exchange is recorded but the layer is
    // still returned, so the case goes on and fails at its own checks.
    LoveLayer* openMaps(const Json::Value& reply = fourMaps()) {
        LoveLayer* layer = open(threeHeroes());
        if (layer == nullptr) return nullptr;
        choose(layer, LoveTables::kSecond);
        EXPECT_TRUE(exchange(LoveController::kPlayMap, accepted(reply), [&] { press(layer, layer->ui().playBtn); }));
        return layer;
    }
    // Takes the button's index from 0, not the map id: index 2 is map 503.
    static engine::ui::ImageView* stamp(LoveLayer* layer, int map) {
        return in<engine::ui::ImageView>(layer->ui().mapBtns[map], "Img_Result");
    }
    // Names of the visible widgets numbered from the first to the last value, both included. A
    // missing widget is left out just like a hidden one.
    static std::vector<std::string> shown(engine::Node* root, const std::string& prefix, int from, int to) {
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n) {
            if (auto* widget = support::widgetOrNull(root, prefix + std::to_string(n)); widget && widget->isVisible())
                out.push_back(prefix + std::to_string(n));
        }
        return out;
    }
    static engine::ui::Widget* details(LoveLayer* layer) {
        return in<engine::ui::Widget>(layer->ui().mapInfo, "PlayInfo");
    }
    // Calls the layer's handler directly with a begin and an end, so the result does not depend on
    // where the button stands on the screen.
    static void touchMap(LoveLayer* layer, int index) {
        layer->onChoosePlayInfo(TouchType::BEGAN, LoveTables::kSecond, index);
        layer->onChoosePlayInfo(TouchType::ENDED, LoveTables::kSecond, index);
    }
    // Sends a real touch to the widget's place on the screen, so the widget must have reached its
    // final position first.
    void tapWidget(engine::ui::Widget* widget) {
        engine::tap(support::aimAt(widget));
        frame();
    }
};

TEST_F(LovePlayViewTest, ThePlayButtonAsksForTheMapsOnlyPastItsGates) {
    struct Case {
        const char* name;
        int level;
        int heroPlays;
        int allPlays;
        const char* tip;
    };
    // Each row fails one gate and passes those before it; 3 is the lowest level that gets past the
    // first.
    const Case cases[] = {
        {"below level 3", 2, 2, 4, "Needs CloseLV3"},
        {"no plays for the hero", 3, 0, 4, "No plays for this hero"},
        {"none left at all", 3, 2, 0, "No plays left"},
    };
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    choose(layer, LoveTables::kFirst);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record in the model is edited in place, so the layer sees the new level and plays
        // without another reply.
        LOVE_HERO_INFO* hero = model()->getHeroByHeroId(LoveTables::kFirst);
        hero->level = c.level;
        hero->playCount = c.heroPlays;
        *model()->getAllPlayCount() = c.allPlays;
        (void)support::takeTip();
        press(layer, layer->ui().playBtn);
        EXPECT_EQ(support::takeTip(), c.tip);
        // Running out of plays also changes the hero's line; a level that is too low is not
        // checked for one.
        if (c.level >= 3) {
            EXPECT_EQ(layer->talkText(), "No maps.");
        }
    }
    // A frame passes before the record is read, so that a request sent late would show up in it.
    frame();
    EXPECT_TRUE(support::textsOf(server, LoveController::kPlayMap).empty());
}

TEST_F(LovePlayViewTest, OpeningShowsEachMapAndStampsThePlayedOnesOneAfterTheOther) {
    LoveLayer* layer = openMaps();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(support::textsOf(server, LoveController::kPlayMap), (std::vector<std::string>{R"({"petId":3102})"}));
    EXPECT_EQ(layer->state(), LOVE_VIEW_PLAY);
    // Map 502 is unplayed, so its stamp stays hidden.
    EXPECT_FALSE(stamp(layer, 1)->isVisible());
    EXPECT_TRUE(stamp(layer, 0)->isVisible());
    EXPECT_EQ(stamp(layer, 0)->getTextureName(), "Image/Icon/global/img_tanbao_chenggong.png");
    EXPECT_EQ(stamp(layer, 2)->getTextureName(), "Image/Icon/global/img_tanbao_shibai.png");
    // A map button shows one mark whose number is the difficulty, from 1 to 5.
    EXPECT_EQ(shown(layer->ui().mapBtns[0], "Img_Difficult", 1, 5), (std::vector<std::string>{"Img_Difficult3"}));
    EXPECT_TRUE(shown(layer->ui().mapBtns[3], "Img_Difficult", 1, 5).empty()) << "difficulty 6 has no mark";
    EXPECT_EQ(in<engine::ui::Text>(layer->ui().mapBtns[1], "Lab_Name")->getString(), "Rose");
    // At 0.76 s neither stamp has begun to shrink from its starting scale.
    advance(0.76f);
    EXPECT_FLOAT_EQ(stamp(layer, 0)->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(stamp(layer, 2)->getScale(), 0.6f);
    // The total is now 1.04 s: the first stamp has settled and the second, which starts about 1.0
    // s, has hardly moved. The 0.2 s after that bring it to rest.
    advance(0.28f);
    EXPECT_FLOAT_EQ(stamp(layer, 0)->getScale(), 0.4f) << "the first 0.8 s after opening";
    EXPECT_GT(stamp(layer, 2)->getScale(), 0.5f);
    advance(0.2f);
    EXPECT_FLOAT_EQ(stamp(layer, 2)->getScale(), 0.4f) << "the second 0.2 s later";
    EXPECT_EQ(layer->ui().playBoard->getPosition(), layer->ui().playBoardPos);
    EXPECT_EQ(layer->talkText(), "Pick a map.");
}

TEST_F(LovePlayViewTest, AMapsDetailsShowItsDifficultyAndRewardsAndItsGoOpensTheBoard) {
    LoveLayer* layer = openMaps();
    ASSERT_NE(layer, nullptr);
    // Waits past the stamp animations, the last of which ends by 1.24 s.
    advance(1.5f);
    (void)support::takeTip();
    touchMap(layer, 0);
    EXPECT_EQ(support::takeTip(), "Found already");
    touchMap(layer, 2);
    EXPECT_EQ(support::takeTip(), "Lost already");
    EXPECT_EQ(layer->chosenMapIndex(), 2) << "a played map is still the chosen one";
    EXPECT_FALSE(layer->ui().mapInfo->isVisible());

    // Map 501 has difficulty 3 and two rewards; it is made unplayed to open its details.
    (*model()->getPlayMap())[0].flg = 0;
    touchMap(layer, 0);
    ASSERT_NE(details(layer), nullptr);
    EXPECT_TRUE(layer->ui().mapInfo->isVisible());
    // In the details difficulty 3 is a row of three marks, 0 to 2, not the single numbered mark of
    // the map button.
    EXPECT_EQ(shown(details(layer), "Img_Difficult_", 0, 4),
              (std::vector<std::string>{"Img_Difficult_0", "Img_Difficult_1", "Img_Difficult_2"}));
    EXPECT_EQ(shown(details(layer), "Pal_Reward_", 0, 2), (std::vector<std::string>{"Pal_Reward_0", "Pal_Reward_1"}));
    EXPECT_FALSE(in<engine::ui::Widget>(details(layer), "result")->isVisible());
    // Going from two rewards to one must hide the second slot again, since the same panel is
    // reused.
    touchMap(layer, 1);
    EXPECT_EQ(shown(details(layer), "Pal_Reward_", 0, 2), (std::vector<std::string>{"Pal_Reward_0"}));

    // The tap below aims at the button's place on the screen, so the panel gets time to settle.
    advance(0.5f);
    auto* go = in<engine::ui::Button>(details(layer), "Btn_Go");
    // With no plays left the button gives a tip, sends nothing and leaves the details open.
    model()->getHeroByHeroId(LoveTables::kSecond)->playCount = 0;
    tapWidget(go);
    EXPECT_EQ(support::takeTip(), "Out of plays");
    EXPECT_TRUE(layer->ui().mapInfo->isVisible());
    model()->getHeroByHeroId(LoveTables::kSecond)->playCount = 2;
    ASSERT_TRUE(exchange(LoveController::kChooseMap, accepted(board(24, 5)), [&] { tapWidget(go); }));
    // The request names map 502, the last one touched, and not map 501, whose details were opened
    // first.
    EXPECT_EQ(support::textsOf(server, LoveController::kChooseMap),
              (std::vector<std::string>{R"({"mapId":502,"petId":3102})"}));
    // The new scene takes over on the next frame.
    frame();
    EXPECT_NE(dynamic_cast<LoveTreasureScene*>(running()), nullptr);
}

TEST_F(LovePlayViewTest, TheRefreshAfterABoardStampsOnlyTheMapJustPlayed) {
    LoveLayer* layer = openMaps();
    ASSERT_NE(layer, nullptr);
    advance(1.5f);
    // Makes index 1 the chosen map; the two values set next stand for a return from its board with
    // the map found.
    touchMap(layer, 1);
    *model()->getPlayMapBack() = true;
    *model()->getPlayFlag() = 1;
    // Prepared in advance, because the layer asks for the hero list by itself once the stamp has
    // landed.
    server.answer(LoveController::kHeroList, accepted(threeHeroes()));
    ASSERT_TRUE(exchange(LoveController::kPlayMap, accepted(maps({{501, 1}, {502, 1}, {503, 2}, {504, 0}})),
                         [] { LoveController::playMap(LoveTables::kSecond); }));
    EXPECT_FALSE(*model()->getPlayMapBack());
    EXPECT_EQ(layer->state(), LOVE_VIEW_PLAY);
    // Just the fresh stamp starts large; those from earlier plays are drawn at their final scale
    // without an animation.
    EXPECT_FLOAT_EQ(stamp(layer, 1)->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(stamp(layer, 0)->getScale(), 0.4f) << "the others as they were";
    advance(1.1f);
    EXPECT_FLOAT_EQ(stamp(layer, 1)->getScale(), 0.4f);
    // The result is used up once its stamp has landed, so a later refresh will not play it again.
    EXPECT_EQ(*model()->getPlayFlag(), 0);
    // The first of the two requests belongs to opening the layer.
    EXPECT_TRUE(runUntil([&] { return support::textsOf(server, LoveController::kHeroList).size() == 2; }))
        << "the hero list asked again";
}

TEST_F(LovePlayViewTest, FewerMapsHideTheButtonsWithoutOneAndBackReturnsToTheHero) {
    LoveLayer* layer = openMaps(maps({{501, 0}, {502, 0}}));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->ui().mapBtns[1]->isVisible());
    EXPECT_FALSE(layer->ui().mapBtns[2]->isVisible());
    EXPECT_FALSE(layer->ui().mapBtns[3]->isVisible());
    advance(1.0f);
    // Two backs in a row must end in the hero view, one step back from the maps.
    back(layer);
    back(layer);
    EXPECT_EQ(layer->state(), LOVE_VIEW_HERO);
    // Gives the panels and the hero picture time to travel back before their resting place and
    // scale are compared.
    advance(1.0f);
    EXPECT_FALSE(layer->ui().playPanel->isVisible());
    EXPECT_TRUE(layer->ui().favourPanel->isVisible());
    EXPECT_TRUE(layer->ui().playBtn->isVisible());
    EXPECT_EQ(layer->ui().heroImg->getPosition(), layer->ui().heroImgPos);
    EXPECT_FLOAT_EQ(layer->ui().heroImg->getScale(), 1.0f);
}

}  // namespace
