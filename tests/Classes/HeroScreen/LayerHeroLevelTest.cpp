/*
 * Checks the panel that feeds experience items to a hero, by single taps and by holding an item
 * down. A tap asks the server for one item, while a hold uses items up in a local preview and
 * sends their sum on release. The tests call the touch handler directly and step time in frames of
 * 0.02 s, so the moments of the hold are exact. The preview is worked out from the experience
 * table and limited by the main hero's level of 30; after a reply the panel shows the server's
 * values.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroController.h"
#include "HeroModule/Screens/LayerHeroLevel.h"
#include "engine/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/Found.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// The Blade (hero 2) fed beside the main hero at 30. Each experience item gives 30 (10011)
// or 250 (10012); levels 10 to 12 need 100, 150 and 100, 29 needs 150 and 30 needs 200.
class LayerHeroLevelTest : public HeroScreenWorld {
protected:
    // The reset makes the manager forget tables it may have read before these were written.
    LayerHeroLevelTest() {
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,value\n"
                                 "10011,Small book,901,6,1,999,1,30\n10012,Big book,902,6,1,999,2,250\n"
                                 "10013,Tome,903,6,1,999,3,500\n10014,Codex,904,6,1,999,4,1000\n");
        tables.writePackageTable(DATA_HERO_EXP, "id,heroExp\n10,100\n11,150\n12,100\n29,150\n30,200\n");
        tables.writePackageTable(DATA_COMMON_TEXT, "id,context\n10241,At the cap\n10242,No item\n");
        DataManager::getInstance()->resetAll();
    }

    // The panel over a running scene for the Blade at that level and experience.
    LayerHeroLevel* openFor(int level, int exp, int maxExp, int smallBooks, int bigBooks = 0) {
        Json::Value blade = hero(2, kBlade, level);
        blade["exp"] = exp;
        blade["maxExp"] = maxExp;
        store()->initData(list({mainHero(kMain, 30), blade}));
        HeroData::holdItems({HeroData::item(300, 10011, smallBooks), HeroData::item(301, 10012, bigBooks)});
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        LayerHeroLevel* panel = support::present(LayerHeroLevel::create(store()->searchHeroById(2)), "LayerHeroLevel");
        scene->addChild(panel);
        frame();
        return panel;
    }
    // Looks a widget up by name below the panel's first child, which is the root of its layout.
    template <class W>
    static W* find(LayerHeroLevel* panel, const char* name) {
        return support::widget<W>(static_cast<engine::ui::Widget*>(panel->getChildren().at(0)),
                                                       name);
    }
    static std::string levelText(LayerHeroLevel* panel) {
        return find<engine::ui::Text>(panel, "Label_dengji")->getString();
    }
    static float barPercent(LayerHeroLevel* panel) {
        return find<engine::ui::LoadingBar>(panel, "ProgressBar_jindutiao")->getPercent();
    }
    // 25 frames make 0.5 s, the length of a long press, and 5 more make 0.1 s, the time between
    // two repeats.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame(0.02f);
    }
    // Slots run from 0 to 3 in the order of the icons. The item id is taken from the icon, as the
    // handler expects it.
    static void touch(LayerHeroLevel* panel, int slot, Touch type) {
        UIToolHeader* icon = panel->getItemIcons().at(static_cast<size_t>(slot));
        panel->onExpItemClicked(icon, type, icon->getToolId());
    }
};

TEST_F(LayerHeroLevelTest, ThePanelShowsTheItemsHeldAndTheHerosProgress) {
    LayerHeroLevel* panel = openFor(10, 50, 200, 7);
    const int expected[] = {10011, 10012, 10013, 10014};
    // All four items have an icon, including those that are not held, which show a count of 0.
    for (size_t i = 0; i < 4; ++i) {
        UIToolHeader* icon = panel->getItemIcons()[i];
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getToolId(), expected[i]);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.88f);
    }
    EXPECT_EQ(panel->getItemIcons()[0]->getNum(), 7);
    EXPECT_EQ(panel->getItemIcons()[2]->getNum(), 0);
    // The hero's level over that of the main hero, which is the cap.
    EXPECT_EQ(levelText(panel), "10/30");
    EXPECT_EQ(find<engine::ui::TextAtlas>(panel, "AtlasLabel_shuzi_2")->getString(), "200");
    // 50 of 200.
    EXPECT_FLOAT_EQ(barPercent(panel), 25.0f);
    EXPECT_FLOAT_EQ(panel->getOpacity(), 0);
}

TEST_F(LayerHeroLevelTest, ABarWithoutANeedIsFull) {
    // A need of 0 cannot be divided by, so the bar is set to full.
    LayerHeroLevel* panel = openFor(30, 0, 0, 1);
    EXPECT_FLOAT_EQ(barPercent(panel), 100.0f);
}

TEST_F(LayerHeroLevelTest, ATapUsesOneItemUnlessNoneIsHeldOrTheHeroIsAtTheCap) {
    struct Case {
        const char* what;
        int level, exp, held;
        bool sent;
        const char* tip;
    };
    // Level 30 needs 200, so 199 is the most a hero at the player's level can hold, and an item
    // would be wasted. Being one short at level 10 is no obstacle, because level 11 is still open.
    // In both refused cases the tip takes the place of the request.
    const Case cases[] = {
        {"one held", 10, 50, 2, true, ""},
        {"none held", 10, 50, 0, false, "No item"},
        {"at the player's level, one short", 30, 199, 2, false, "At the cap"},
        {"below it, one short", 10, 99, 2, true, ""},
    };
    server.answer(10016, R"({"result":1,"data":{}})");
    connect();
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerHeroLevel* panel = openFor(c.level, c.exp, 100, c.held);
        touch(panel, 0, Touch::BEGAN);
        touch(panel, 0, Touch::ENDED);
        if (c.sent) ++sent;
        // The total of requests over all cases so far, since the server is shared by the loop.
        ASSERT_TRUE(runUntil([&] { return count(10016) == sent; }));
        EXPECT_EQ(takeTip(), c.tip);
    }
    EXPECT_EQ(support::bodiesOf(server, 10016).front(),
              support::parsed(R"({"petId":2,"itemList":{"id":10011,"amount":1}})"));
}

TEST_F(LayerHeroLevelTest, HoldingUsesOneItemEachRepeatAndAsksOnceOnRelease) {
    server.answer(10016, R"({"result":1,"data":{}})");
    connect();
    LayerHeroLevel* panel = openFor(10, 50, 100, 3);
    touch(panel, 0, Touch::BEGAN);
    // 24 frames are 0.48 s, just under the threshold.
    frames(24);
    EXPECT_FALSE(panel->isLongPressed());
    frames(1);  // 0.5 s
    EXPECT_TRUE(panel->isLongPressed());
    // Reaching the threshold only starts the hold. The first item goes one repeat later, at 0.6 s.
    EXPECT_EQ(panel->getUsedCount(), 0);
    const int used[] = {1, 2, 3};
    for (const int expected : used) {
        frames(5);
        EXPECT_EQ(panel->getUsedCount(), expected);
    }
    // 50 + 90: level 11 with 40 of its 150.
    EXPECT_EQ(panel->getPreviewLevel(), 11);
    EXPECT_EQ(panel->getPreviewExp(), 40);
    EXPECT_EQ(levelText(panel), "11/30");
    // The count on the icon falls with the preview, although the server has not been asked yet.
    EXPECT_EQ(panel->getItemIcons()[0]->getNum(), 0);
    EXPECT_EQ(takeTip(), "");
    // A fourth repeat finds nothing left: it gives the tip and leaves the hold without a request.
    frames(5);
    EXPECT_EQ(takeTip(), "No item");
    EXPECT_EQ(count(10016), 0);
    touch(panel, 0, Touch::ENDED);
    ASSERT_TRUE(runUntil([&] { return count(10016) == 1; }));
    // The three items go out as one request with their sum.
    EXPECT_EQ(support::bodiesOf(server, 10016).front(),
              support::parsed(R"({"petId":2,"itemList":{"id":10011,"amount":3}})"));
}

TEST_F(LayerHeroLevelTest, AReleaseBeforeTheFirstRepeatAsksNothing) {
    connect();
    LayerHeroLevel* panel = openFor(10, 50, 100, 3);
    touch(panel, 0, Touch::BEGAN);
    // 0.54 s lies between the long press at 0.5 s and the first repeat at 0.6 s. The release is
    // then neither a tap nor a hold that used something, so nothing is sent.
    frames(27);
    EXPECT_TRUE(panel->isLongPressed());
    touch(panel, 0, Touch::ENDED);
    // Time for two more repeats, which must not come after the release.
    frames(10);
    EXPECT_EQ(panel->getUsedCount(), 0);
    EXPECT_EQ(count(10016), 0);
    EXPECT_EQ(takeTip(), "");
}

TEST_F(LayerHeroLevelTest, ThePreviewRisesLevelByLevelAndStopsOneShortOfThePlayersNext) {
    struct Case {
        int level, exp;
        int previewLevel, previewExp;
    };
    // In the second case 30 + 250 = 280, less 100 and 150, leaves 30 in level 12. In the third 100
    // + 250 = 350, less the 150 of level 29, leaves 200. That would fill level 30, so it is held
    // at 199.
    const Case cases[] = {
        // 0 + 250: past 10 (100), past 11 (150), 0 into 12.
        {10, 0, 12, 0},
        {10, 30, 12, 30},
        // The rest past the cap is lost.
        {29, 100, 30, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.exp);
        LayerHeroLevel* panel = openFor(c.level, c.exp, 100, 0, 1);
        touch(panel, 1, Touch::BEGAN);
        // 0.6 s, the long press and exactly one repeat.
        frames(30);
        EXPECT_EQ(panel->getUsedCount(), 1);
        EXPECT_EQ(panel->getPreviewLevel(), c.previewLevel);
        EXPECT_EQ(panel->getPreviewExp(), c.previewExp);
        // Ends the hold before the next round replaces the scene, without asking the server.
        touch(panel, 1, Touch::CANCELED);
    }
}

// A level the experience table lacks needs nothing: the preview rises no further, and the
// panel names the row.
TEST_F(LayerHeroLevelTest, ALevelTheTableLacksIsNamedAndRisesNoFurther) {
    // Created before the panel, so that messages from its building are caught too.
    engine::LogCapture logs;
    LayerHeroLevel* panel = openFor(20, 50, 100, 0, 1);
    touch(panel, 1, Touch::BEGAN);
    frames(30);
    EXPECT_EQ(panel->getPreviewLevel(), 20);
    // The experience falls to 0 and does not keep the 50 + 250. A need of 0 also must not let the
    // preview climb through level after level.
    EXPECT_EQ(panel->getPreviewExp(), 0);
    EXPECT_TRUE(logs.contains("LayerHeroLevel: missing table row 20 in HERO_EXP"));
    touch(panel, 1, Touch::CANCELED);
}

TEST_F(LayerHeroLevelTest, TheReplyRedrawsFromTheServersValues) {
    // The reply disagrees with what the panel could work out itself: level 12, and 1 item left
    // where one of 3 was used. The panel must follow the reply, with the bar at 30 / 120 = 25
    // percent.
    server.answer(10016,
                  R"({"result":1,"data":{"petList":[{"id":2,"templateId":2001,"level":12,"exp":30,)"
                  R"("maxExp":120,"stat":"U"}],"itemList":[{"id":300,"templateId":10011,"stack":1,"stat":"U"}]}})");
    connect();
    LayerHeroLevel* panel = openFor(10, 50, 100, 3);
    touch(panel, 0, Touch::BEGAN);
    touch(panel, 0, Touch::ENDED);
    ASSERT_TRUE(runUntil([&] { return levelText(panel) == "12/30"; }));
    EXPECT_EQ(panel->getItemIcons()[0]->getNum(), 1);
    EXPECT_FLOAT_EQ(barPercent(panel), 25.0f);
}

// A table's item worth the whole integer range on a hero with experience: the preview stops
// at the cap without the sum leaving the integers.
TEST_F(LayerHeroLevelTest, AnItemWorthEverythingStopsAtTheCap) {
    // The largest 32-bit signed integer, so adding the hero's 100 in that type would overflow. The
    // items are rewritten after the fixture's own tables, which is why the manager is reset once
    // more.
    tables.writePackageTable(DATA_TOOL,
                             "id,itemName,resId,itemTyp,locat,maxSta,itemQua,value\n"
                             "10011,Small book,901,6,1,999,1,2147483647\n");
    DataManager::getInstance()->resetAll();
    LayerHeroLevel* panel = openFor(29, 100, 150, 1);
    touch(panel, 0, Touch::BEGAN);
    frames(30);
    EXPECT_EQ(panel->getPreviewLevel(), 30);
    // One short of the 200 for level 30, the same end as with an item of ordinary worth.
    EXPECT_EQ(panel->getPreviewExp(), 199);
    touch(panel, 0, Touch::CANCELED);
}

}  // namespace
