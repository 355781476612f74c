/*
 * Tests the screen where a hero's stones are bought and inlaid, with five pages of four cells,
 * against a loopback server. open() sets the main hero's level and the slot's stones, then pushes
 * the stone scene over a plain one. Taps go straight to onBtnClick(), and the tests compare the
 * request bodies the server received and the state of the cells. A purchase is a chain: the buy
 * request, its reply, the inlay request, its reply, then the burst and a new camp request. Waits
 * use runUntil() for network steps and advance() for animation time.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/StarsCamp/CampWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "StarsCamp/Screens/StarsCampStoneLayer.h"
#include "StarsCamp/Screens/StarsCampStoneScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "engine/Director.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/StarsCampLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Camp 1's first slot (hero 11) against the loopback server. Its stones 11 × 10000 + 351
// to + 754 cost 100 k for position k, in gold for odd k and coin for even k; + 754 has no
// row. The player has 1000 gold and 150 coin.
class StarsCampStoneLayerTest : public linktest::LinkTest {
protected:
    static constexpr int kHero = 11;

    StarsCampStoneLayerTest() : heroes(folder), data(folder) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeStarCampFiles(folder.packageRoot()));
        std::string stones = "id,name,icon,atk,hp,pdd,mdd,price,moneyType\n";
        for (int p = 0; p < 5; ++p) {
            for (int k = 1; k <= 4; ++k) {
                // Pages count from 0 and positions from 1: page 2, position 3 gives 110553, and
                // page 4, position 4 gives 110754, the one id skipped below.
                const int id = StarsCampStoneLayer::stoneId(kHero, p, k);
                if (p == 4 && k == 4) continue;
                stones += std::to_string(id) + ",Stone " + std::to_string(id) + ",s" + std::to_string(k) + ",300,1500,40,60," +
                          std::to_string(100 * k) + "," + (k % 2 ? "2" : "1") + "\n";
            }
        }
        folder.writePackageTable(DATA_STAR_STONE, stones);
        DataManager::destroyInstance();
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->gold = 1000;
        player->coin = 150;
        connect();
    }

    // The slot's inlaid and owned stones (page, position pairs), the main hero at `level`.
    StarsCampStoneLayer* open(int level, std::vector<std::pair<int, int>> owned = {}, std::pair<int, int> inlaid = {0, 0}) {
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(1, level)}));
        Json::Value camp = CampData::camp(1);
        std::vector<int> ids;
        for (const auto& [p, k] : owned) ids.push_back(StarsCampStoneLayer::stoneId(kHero, p, k));
        CampData::slot(camp, 1, inlaid.second > 0 ? StarsCampStoneLayer::stoneId(kHero, inlaid.first, inlaid.second) : 0,
                       ids, {});
        CampData::store()->parseCampInfoData(CampData::info(1, {camp}));
        CampData::store()->setCleckHero(0);
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(engine::Scene::create());
        frame();
        // Kept after the frame that makes the plain scene the running one, so a test can check
        // that popping the stone scene leads back to it.
        below = director->getRunningScene();
        StarsCampStoneScene* scene = support::present(StarsCampStoneScene::create(), "the star stone scene");
        director->pushScene(scene);
        frame();
        return support::present(scene->layer(), "the star stone layer");
    }

    static bool visible(engine::Node* cell, const char* name) {
        return support::widget(cell, name)->isVisible();
    }
    // Each cell's state: B for sale, S owned (inlay button), I inlaid.
    static std::string states(StarsCampStoneLayer* layer) {
        std::string out;
        for (engine::ui::Layout* cell : layer->getCells()) {
            out += visible(cell, "Image_Setting") ? "I" : visible(cell, "Button_Set") ? "S" : "B";
        }
        return out;
    }
    static engine::Armature* armatureIn(engine::ui::Layout* cell, const char* holder) {
        return support::childOfKindOrNull<engine::Armature>(support::widget(cell, holder));
    }
    static void tap(StarsCampStoneLayer* layer, STO_LAYBA kind, int page, int position) {
        layer->onBtnClick(nullptr, TouchType::BEGAN, kind, page, position);
        layer->onBtnClick(nullptr, TouchType::ENDED, kind, page, position);
    }
    // Looks at the direct children of the running scene, where the tips and the buying layer are
    // expected to appear.
    template <class T>
    static size_t onScene() {
        size_t found = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            found += dynamic_cast<T*>(child) != nullptr;
        return found;
    }
    std::vector<std::string> sent(int command) const { return support::textsOf(server, command); }
    // Bodies are compared as text, so the order of the keys and the lack of spaces are part of
    // what is expected.
    static std::string body(int stone) {
        return R"({"heroId":11,"starId":1,"stoneId":)" + std::to_string(stone) + "}";
    }

    TableFolder folder;
    HeroData heroes;
    CampData data;
    engine::Scene* below = nullptr;
};

TEST_F(StarsCampStoneLayerTest, TheMainHerosLevelOpensTheElementTabs) {
    const struct {
        int level;
        std::string tabs;  // 1 shown
    } cases[] = {{30, "00000"}, {44, "10000"}, {75, "11111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StarsCampStoneLayer* layer = open(c.level);
        std::string tabs;
        std::string locks;
        for (int p = 0; p < 5; ++p) {
            tabs += layer->getTabs()[p]->isVisible() ? "1" : "0";
            // Written the other way round, 1 for a hidden lock, so that the string can be compared
            // with the tabs directly.
            locks += layer->getLocks()[p]->isVisible() ? "0" : "1";
        }
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(locks, c.tabs) << "a shown tab's lock is hidden";
        EXPECT_EQ(layer->getCurrentPage(), 0);
        EXPECT_TRUE(layer->getPages().at(0)->isVisible()) << "Earth, with nothing inlaid";
    }
}

TEST_F(StarsCampStoneLayerTest, OpensOnTheInlaidStonesPage) {
    StarsCampStoneLayer* layer = open(75, {{0, 1}, {2, 3}}, {2, 3});
    EXPECT_EQ(layer->getCurrentPage(), 2);
    EXPECT_EQ(states(layer), "SBBB" "BBBB" "BBIB" "BBBB" "BBBB") << "a stone without a row still offers its idle buy";
    ASSERT_EQ(layer->getCells().size(), 20u);
    // Page 2, position 3: 2 * 4 + 3 - 1 = 10.
    engine::ui::Layout* inlaid = layer->getCells()[10];
    EXPECT_TRUE(visible(inlaid, "Image_Bracket"));
    ASSERT_NE(armatureIn(inlaid, "Image_Bracket"), nullptr);
    EXPECT_EQ(armatureIn(inlaid, "Image_Bracket")->getAnimation()->getCurrentMovementID(), "Ani_XiangQian_G");
    std::vector<std::string> texts;
    for (const char* name : {"Label_Titel", "Label_Power_1", "Label_Power_2", "Label_Power_3", "Label_Power_4", "Label_Number"})
        texts.push_back(support::widget<engine::ui::Text>(inlaid, name)->getString());
    // The last text is the price, 100 * 3 for position 3.
    EXPECT_EQ(texts, (std::vector<std::string>{"Stone 110553", "+300", "+1500", "+40", "+60", "300"}));
    EXPECT_TRUE(layer->getTabs().at(2)->isHighlighted());
    EXPECT_FALSE(layer->getTabs().at(2)->isTouchEnabled()) << "the shown page's tab";
    tap(layer, STO_LAYBA_TAB, 1, 0);
    EXPECT_TRUE(layer->getPages().at(1)->isVisible());
    EXPECT_FALSE(layer->getPages().at(2)->isVisible());
}

// Buying is two requests; the inlay reply moves the inlaid mark and plays the burst.
TEST_F(StarsCampStoneLayerTest, ABoughtStoneIsInlaidAndAnimated) {
    StarsCampStoneLayer* layer = open(75, {{1, 2}}, {1, 2});
    const int stone = StarsCampStoneLayer::stoneId(kHero, 0, 3);
    // The answers are set before the tap, because the inlay request follows the shop reply without
    // another tap.
    server.answer(StarsCampController::kShopStone, R"({"result":1,"data":{"gold":700}})");
    server.answer(StarsCampController::kXiangQianStone, R"({"result":1,"data":{}})");
    server.answer(StarsCampController::kCampInfo, R"({"result":1,"data":{}})");
    tap(layer, STO_LAYBA_TAB, 0, 0);
    tap(layer, STO_LAYBA_BUY, 0, 3);
    ASSERT_TRUE(runUntil([&] { return !sent(StarsCampController::kXiangQianStone).empty(); }));
    EXPECT_EQ(sent(StarsCampController::kShopStone), std::vector<std::string>{body(stone)});
    EXPECT_EQ(sent(StarsCampController::kXiangQianStone), std::vector<std::string>{body(stone)});
    ASSERT_TRUE(runUntil([&] { return visible(layer->getCells().at(2), "Image_Setting"); }));
    // Eight letters cover pages 0 and 1. The mark moves from page 1, position 2 (index 5), to page
    // 0, position 3 (index 2).
    EXPECT_EQ(states(layer).substr(0, 8), "BBIB" "BSBB") << "the old inlaid stone is owned again";
    engine::ui::Layout* cell = layer->getCells().at(2);
    ASSERT_NE(armatureIn(cell, "Panel_Jewel"), nullptr);
    EXPECT_EQ(armatureIn(cell, "Panel_Jewel")->getAnimation()->getCurrentMovementID(), "Ani_XiangQian");
    EXPECT_FALSE(visible(cell, "Image_Bracket"));
    // Frames without simulated time: the request leaves before the burst moves on.
    ASSERT_TRUE(runUntil([&] { return !sent(StarsCampController::kCampInfo).empty(); })) << "asked at once";
    // Two steps of time: after 0.32 s the bracket is shown but holds no armature, and 0.3 s later
    // the burst has gone and the glow is in the bracket.
    advance(0.32f);
    EXPECT_TRUE(visible(cell, "Image_Bracket")) << "0.3 s after the burst starts";
    EXPECT_EQ(armatureIn(cell, "Image_Bracket"), nullptr);
    advance(0.3f);
    EXPECT_EQ(armatureIn(cell, "Panel_Jewel"), nullptr) << "the burst removes itself";
    ASSERT_NE(armatureIn(cell, "Image_Bracket"), nullptr);
    EXPECT_EQ(armatureIn(cell, "Image_Bracket")->getAnimation()->getCurrentMovementID(), "Ani_XiangQian_G");
    EXPECT_EQ(armatureIn(layer->getCells().at(5), "Image_Bracket"), nullptr) << "the old glow is gone";
}

TEST_F(StarsCampStoneLayerTest, ShortMoneyOrAMissingRowSendsNothing) {
    StarsCampStoneLayer* layer = open(75);
    // Lowered below the 300 gold of position 3; the 150 coin from the fixture already fall short
    // of the 200 for position 2. The two shortages open different widgets.
    MainModel::getInstance()->getMainParam()->gold = 200;
    tap(layer, STO_LAYBA_BUY, 0, 3);  // 300 gold
    EXPECT_EQ(onScene<CustomGoldTips>(), 1u);
    tap(layer, STO_LAYBA_BUY, 0, 2);  // 200 coin
    EXPECT_EQ(onScene<LayerCommonBuy>(), 1u);
    tap(layer, STO_LAYBA_BUY, 4, 4);  // no row
    // Page 4, position 4 is the last cell, 4 * 4 + 4 - 1 = 19.
    engine::ui::Layout* bare = layer->getCells()[19];
    EXPECT_EQ(support::widget<engine::ui::Text>(bare, "Label_Number")->getString(), "");
    EXPECT_TRUE(support::widget(bare, "Panel_Jewel")->getChildren().empty()) << "no icon";
    // Gives a request sent by mistake time to show up before the check that there was none.
    frame();
    frame();
    EXPECT_TRUE(sent(StarsCampController::kShopStone).empty());
    EXPECT_TRUE(logs.contains("StarsCampStoneLayer: missing table row 110754 in STAR_STONE"));
}

// A purchase confirmed after the screen has gone stays bought, not inlaid.
TEST_F(StarsCampStoneLayerTest, APurchaseConfirmedAfterLeavingIsNotInlaid) {
    StarsCampStoneLayer* layer = open(75);
    // No answer is set for this request, so the reply can be pushed by hand once the screen has
    // been popped.
    tap(layer, STO_LAYBA_BUY, 0, 1);
    engine::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), below);
    server.push(StarsCampController::kShopStone, R"({"result":1,"data":{"gold":900}})");
    // The gold going from 1000 to 900 shows that the reply was handled; checking for the inlay
    // request before that would prove nothing.
    ASSERT_TRUE(runUntil([] { return MainModel::getInstance()->getMainParam()->gold == 900; }));
    frame();
    EXPECT_TRUE(sent(StarsCampController::kXiangQianStone).empty());
}

}  // namespace
