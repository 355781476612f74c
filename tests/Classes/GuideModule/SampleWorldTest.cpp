#include "GuideWorld.h"

#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Storage/GameSettings.h"
#include "engine/Scheduler.h"
#include "support/SampleWorld.h"

namespace {

// The host's world: the tables and layouts under resources/, read with the development
// table key, and the dev peers' game scripts.
class SampleWorldTest : public GuideWorld {
protected:
    SampleWorldTest() { support::useSampleWorld(folder.packageRoot()); }

    // The role login's answer of a dev-peer game script.
    static Json::Value loginAnswer(const char* script) {
        return reply::object(reply::object(support::devPeerScript(script), "answers"), "11000");
    }
};

// The build made each table from its CSV text with tools/tablewriter.
TEST_F(SampleWorldTest, TheTablesHoldTheirCsvText) {
    GameSettings::Key key{};
    ASSERT_TRUE(GameSettings::parseKey(support::sampleTableKey(), key));
    unsigned int words[4] = {key[0], key[1], key[2], key[3]};
    for (const char* table : {"NEWBIEGUIDE", "CHAT", "MATRIX", "SYSTEM", "TASK", "FUNCTION_LEVEL", "UPGRADE_GUIDE"}) {
        SCOPED_TRACE(table);
        const std::string enciphered = support::fileText(support::generatedFolder() + "Data/" + table + ".d");
        TEACrypt cipher;
        cipher.setKey(words);
        ASSERT_TRUE(cipher.decrypt(enciphered.data(), static_cast<unsigned int>(enciphered.size())));
        EXPECT_EQ(std::string(cipher.getBuffer(), static_cast<size_t>(cipher.getBufferSize())),
                  support::fileText(support::sourcePath("resources/tables/") + table + ".csv"));
    }
}

// A closed feature's tip names its opening level once.
TEST_F(SampleWorldTest, AClosedFeatureTipsItsOpeningLevel) {
    picture("Image/Icon/global/img_tishi_di.png", 200, 60);
    EXPECT_FALSE(manager()->isFunctionOpen(FUNC_MAZE, true));
    const auto* tips = layerAt<CustomTips>(CustomTips::kZOrder);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getLabel()->getString(), "Opens at 15 lv");
}

// The role login hands its "guideMap" array on: the default world's marks the line seen.
TEST_F(SampleWorldTest, TheDefaultWorldHasSeenTheOpeningLine) {
    Json::Value login = loginAnswer("game-script.json");
    login["hasRole"] = true;
    server.answer(11000, reply::compact(login));
    connect();
    EXPECT_EQ(layerAt<ChatLayer>(GuideManager::kLayerZOrder), nullptr);
    EXPECT_EQ(currentId(1), -1);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<MainCityLoadingScene*>(running()) != nullptr; }));
}

// The opening line, then the tutorial fight on the world's fighters and skills, whose end
// brings the closing line; each line saves its group, and the game goes on to the city.
TEST_F(SampleWorldTest, TheTutorialWorldPlaysTheOpeningLineAndTheTutorialFight) {
    const Json::Value world = reply::object(support::devPeerScript("game-script-tutorial.json"), "answers");
    const Json::Value& login = reply::object(world, "11000");
    ASSERT_TRUE(reply::toBool(login, "hasRole"));
    server.answer(11000, reply::compact(login));
    server.answer(10100, R"({"result":1})");
    server.answer(14040, reply::compact(reply::object(world, "14040")));
    connect();
    ChatLayer* chat = layerAt<ChatLayer>(GuideManager::kLayerZOrder);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getLayoutPath(), "Image/UInewbieChat/UInewbieChat_left.ExportJson");
    engine::tap(engine::Vec2(640, 360));
    frame(0.02f);
    ASSERT_TRUE(runUntil([&] { return !bodiesOf(10100).empty() && !bodiesOf(14040).empty(); }));
    EXPECT_EQ(bodiesOf(10100), (std::vector<Json::Value>{savePoint(1, 1)}));
    EXPECT_EQ(bodiesOf(14040), (std::vector<Json::Value>{parsed(R"({"fightId":100001})")}));
    const SceneFightLoading* loading = dynamic_cast<SceneFightLoading*>(running());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getFightType(), FIGHT_TYPE_GUIDE);
    EXPECT_EQ(loading->getFightId(), 100001);
    // The closing line waits for the end of that fight.
    EXPECT_EQ(currentId(1), 3);

    auto played = [&] { frame(0.02f); };
    ASSERT_TRUE(::runUntil([&] { return dynamic_cast<SceneFight*>(running()) != nullptr; }, 500, played));
    const SceneFight* fight = dynamic_cast<SceneFight*>(running());
    EXPECT_EQ(fight->getFightType(), FIGHT_TYPE_GUIDE);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.2f);
    ASSERT_TRUE(::runUntil([&] { return layerAt<ChatLayer>(GuideManager::kLayerZOrder) != nullptr; }, 6000, played));
    EXPECT_NE(dynamic_cast<SceneFight*>(running()), nullptr);
    engine::tap(engine::Vec2(640, 360));
    ASSERT_TRUE(::runUntil([&] { return dynamic_cast<MainCityLoadingScene*>(running()) != nullptr; }, 500, played));
    ASSERT_TRUE(runUntil([&] { return bodiesOf(10100).size() == 2; }));
    EXPECT_EQ(bodiesOf(10100).back(), savePoint(1, 2));
    EXPECT_EQ(currentId(1), -1);
}

}  // namespace
