#include "GuideWorld.h"

#include "GuideModule/ChatLayer.h"
#include "MainModule/MainCityLoadingScene.h"
#include "MainModule/MainCityScene.h"
#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Storage/GameSettings.h"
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

TEST_F(SampleWorldTest, TheTutorialWorldShowsTheOpeningLineOverTheLoginAndSavesIt) {
    const Json::Value login = loginAnswer("game-script-tutorial.json");
    ASSERT_TRUE(reply::toBool(login, "hasRole"));
    server.answer(11000, reply::compact(login));
    server.answer(10100, R"({"result":1})");
    connect();
    ChatLayer* chat = layerAt<ChatLayer>(GuideManager::kLayerZOrder);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getLayoutPath(), "Image/UInewbieChat/UInewbieChat_left.ExportJson");
    engine::tap(engine::Vec2(640, 360));
    frame(0.02f);
    ASSERT_TRUE(runUntil([&] { return !bodiesOf(10100).empty(); }));
    EXPECT_EQ(bodiesOf(10100), (std::vector<Json::Value>{savePoint(1, 1)}));
    EXPECT_EQ(currentId(1), -1);
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

}  // namespace
