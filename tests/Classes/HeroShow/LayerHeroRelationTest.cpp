/*
 * Opens the fate pop-up in its three uses and checks the texts, heads and pictures it shows: fates
 * newly gained, fates raised by an advance, and the fate of a refined piece of equipment. The base
 * fixture supplies the heroes and tables, and a test calls own() before it opens the pop-up, as
 * the content is filled on opening. EquipFateTest adds the pieces and the rows for their looks.
 * The other tests cover the fade, the background, the tutorial call and closing, also when the
 * hero or the content of the layout is missing.
 */
#include "Widget/HeroShow/LayerHeroRelation.h"

#include "HeroScreens.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/GuideHookRecorder.h"

namespace {

class LayerHeroRelationTest : public HeroScreens {
protected:
    // With levelUp the pop-up compares a fate with its state at the previous threshold, without it
    // the fate starts from nothing. An empty callback is allowed and is what most tests here pass.
    LayerHeroRelation* open(bool levelUp, LayerHeroRelation::Callback onClosed = nullptr) {
        LayerHeroRelation* pop = support::present(LayerHeroRelation::create(kHero, levelUp, std::move(onClosed)), "LayerHeroRelation");
        scene->addChild(pop, 999);
        return pop;
    }
    // The items are numbered from 1 to 3, as in the layout.
    static engine::ui::Layout* item(engine::Node* pop, int index) {
        return support::widget<engine::ui::Layout>(pop, "Pnl_fateItem" + std::to_string(index));
    }
    // Searches inside one item, because the three items use the same names for their labels.
    static std::string text(engine::Node* fateItem, const char* name) {
        return support::widget<engine::ui::Text>(fateItem, name)->getString();
    }
};

// Hero 101 wears a sword (700), a war-horse (701) and a war-book (702), each refined once.
// The quench rows give the looks before any refine (x30, x50; the book has none) and after.
class EquipFateTest : public LayerHeroRelationTest {
protected:
    EquipFateTest() {
        folder.writePackageTable(DATA_EQUIPMENT, "id,partTyp\n7001,3\n7005,5\n7006,6\n");
        // A row's id is hero times 100, plus partTyp times 10, plus the number of refines. The
        // sword has partTyp 3, so its looks are 10130 before and 10131 after; the book, partTyp 6,
        // has 10161 but no 10160.
        folder.writePackageTable(DATA_QUENCH, "id,icon\n10130,901\n10131,902\n10150,903\n10151,904\n10161,906\n");
        // The hero must be owned, or the pop-up would leave its content transparent.
        own(10);
        Json::Value pieces(Json::arrayValue);
        int id = 700;
        // The pieces get the ids 700, 701 and 702 in this order, and the tests open the pop-up
        // with these ids, not with the template ids.
        for (int templateId : {7001, 7005, 7006}) {
            Json::Value piece;
            piece["id"] = id++;
            piece["templateId"] = templateId;
            piece["stack"] = 1;
            piece["level"] = 1;
            piece["warePetId"] = 1;
            piece["stat"] = "I";
            pieces.append(piece);
        }
        ToolModel::getInstance()->updateToolJsonData(pieces, nullptr, nullptr);
    }
    // Runs before the destructor of HeroScreens, which removes the hero models; together they
    // leave no pieces or heroes to the next test.
    ~EquipFateTest() override {
        ToolModel::destroyInstance();
        SmithyModel::destroyInstance();
    }

    // Writes rows with a skill column, which the plain relations() lacks. DataManager is destroyed
    // afterwards so that the next pop-up reads the new rows even if the table was in use before,
    // as happens between the cases of one test.
    void equipRelations(const std::string& rows) const {
        folder.writePackageTable(DATA_HERO_RELATION, "id,type,level,hero,name,skill,hpCoe,atkCoe,pddCoe\n" + rows);
        DataManager::destroyInstance();
    }
    // levelUp is false here, and the fourth argument turns the pop-up to the fate of the given
    // piece in the given slot.
    LayerHeroRelation* openEquip(int piece, EQUIP_ITEM_TYPE slot) {
        LayerHeroRelation* pop = support::present(LayerHeroRelation::create(kHero, false, nullptr, true, piece, slot), "LayerHeroRelation");
        scene->addChild(pop, 99);
        return pop;
    }
    // The picture of the head in that panel; empty without one.
    static std::string look(engine::Node* pop, const char* panel) {
        const auto& heads = support::widget(pop, panel)->getChildren();
        auto* head = heads.empty() ? nullptr : dynamic_cast<UIToolHeader*>(heads.at(0));
        return head != nullptr ? head->getMainIcon()->getTextureName() : "";
    }
};

}  // namespace

TEST_F(EquipFateTest, ASwordsFirstRefineShowsItsLooksAndItsSkillBeforeAndAfter) {
    // Equipment uses the same kind of id with the wearer in front: 101 * 1000 + 6 * 100 + 1 =
    // 101601 is the sword's fate at one refine. The second row is a war-horse's fate and must not
    // appear.
    equipRelations("101601,6,1,0,Blade soul,Cut|Swift cut|Cleave,0,0,0\n101401,4,1,0,Charge,-1,0.25,0,0\n");
    LayerHeroRelation* pop = openEquip(700, EQUIP_ITEM_TYPE_WEAPON);
    EXPECT_EQ(support::widget<engine::ui::Text>(pop, "Lab_adv")->getString(), "Fate gained");
    EXPECT_EQ(support::widget<engine::ui::ImageView>(pop, "Img_fateUp")->getTextureName(),
              "Image/Icon/Fate/img_huodeyuanfen.png");
    EXPECT_FALSE(support::widget(pop, "Pnl_headIcon")->isVisible());
    EXPECT_TRUE(support::widget(pop, "Pnl_headUp")->isVisible());
    EXPECT_EQ(look(pop, "Pnl_leftHead"), "Image/Icon/Small/901.png");
    EXPECT_EQ(look(pop, "Pnl_rightHead"), "Image/Icon/Small/902.png");

    ASSERT_TRUE(item(pop, 1)->isVisible());
    EXPECT_FALSE(item(pop, 2)->isVisible());
    EXPECT_FALSE(item(pop, 3)->isVisible());
    EXPECT_EQ(text(item(pop, 1), "Text_FateNameAndLevel"), "Blade soul lv1");
    // The skill column holds several names split by bars; the first stands for before and the last
    // for after, and "Swift cut" between them is not shown.
    EXPECT_EQ(text(item(pop, 1), "Text_OldProperty"), "Cut");
    EXPECT_EQ(text(item(pop, 1), "Text_NewProperty"), "Cleave");
    // The item has its own Pnl_headIcon besides the pop-up's hidden one, so the search starts at
    // the item.
    auto* wearer = dynamic_cast<UIToolHeader*>(
        engine::ui::Helper::seekChildByName(item(pop, 1), "Pnl_headIcon")->getChildren().at(0));
    ASSERT_NE(wearer, nullptr);
    EXPECT_EQ(wearer->getToolId(), kHero);
    // The fade takes one second, 50 frames of 0.02 s; one more makes sure that it has ended.
    frames(51);
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 255);
}

TEST_F(EquipFateTest, AWarHorseOrBookFateRaisesItsAttributeFromNothing) {
    struct Case {
        const char* what;
        int piece;
        EQUIP_ITEM_TYPE slot;
        const char* rows;
        const char* name;
        const char* before;
        const char* after;
        const char* unrefined;
        const char* refined;
    };
    // The slot picks the row: a horse reads type 4 (101401), a book type 5 (101501), even when
    // both are in the table. The coefficient that is not zero names the attribute, so 0.25 in
    // hpCoe gives "HP+25%"; if all are zero the name is left out. The looks come from the quench
    // rows alone and appear without a relation row too.
    const Case cases[] = {
        {"war-horse", 701, EQUIP_ITEM_TYPE_HORSE, "101401,4,1,0,Charge,-1,0.25,0,0\n101501,5,1,0,Lore,-1,0.5,0,0\n",
         "Charge lv1", "HP+0%", "HP+25%", "Image/Icon/Small/903.png", "Image/Icon/Small/904.png"},
        {"war-book without a look before", 702, EQUIP_ITEM_TYPE_BOOK,
         "101401,4,1,0,Charge,-1,0.5,0,0\n101501,5,1,0,Lore,-1,0,0,0.3\n", "Lore lv1", "Defence+0%", "Defence+30%", "",
         "Image/Icon/Small/906.png"},
        {"no coefficient", 702, EQUIP_ITEM_TYPE_BOOK, "101501,5,1,0,Lore,-1,0,0,0\n", "Lore lv1", "+0%", "+0%", "",
         "Image/Icon/Small/906.png"},
        {"no relation row: the line as laid out", 701, EQUIP_ITEM_TYPE_HORSE, "101601,6,1,0,Blade soul,A|B,0,0,0\n", "",
         "", "", "Image/Icon/Small/903.png", "Image/Icon/Small/904.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        equipRelations(c.rows);
        LayerHeroRelation* pop = openEquip(c.piece, c.slot);
        ASSERT_TRUE(item(pop, 1)->isVisible());
        EXPECT_FALSE(item(pop, 2)->isVisible());
        EXPECT_EQ(text(item(pop, 1), "Text_FateNameAndLevel"), c.name);
        EXPECT_EQ(text(item(pop, 1), "Text_OldProperty"), c.before);
        EXPECT_EQ(text(item(pop, 1), "Text_NewProperty"), c.after);
        EXPECT_EQ(look(pop, "Pnl_leftHead"), c.unrefined);
        EXPECT_EQ(look(pop, "Pnl_rightHead"), c.refined);
    }
}

TEST_F(LayerHeroRelationTest, FatesObtainedShowEachPartnerFromNothingToItsPercentage) {
    own(10);
    LayerHeroRelation* pop = open(false);
    ASSERT_TRUE(item(pop, 1)->isVisible());
    // The "lv2" comes from the level column of row 201110, not from the advance level 10 that
    // selected the row.
    EXPECT_EQ(text(item(pop, 1), "Text_FateNameAndLevel"), "Brothers lv2");
    EXPECT_EQ(text(item(pop, 1), "Text_OldProperty"), "Attack+0%");
    EXPECT_EQ(text(item(pop, 1), "Text_NewProperty"), "Attack+52%");  // 0.53 truncated in single precision
    EXPECT_EQ(text(item(pop, 2), "Text_NewProperty"), "HP+30%");
    // Partner 203 is not owned, so its fate is incomplete and the third item stays hidden.
    EXPECT_FALSE(item(pop, 3)->isVisible());
    auto* partnerHead = dynamic_cast<UIToolHeader*>(
        engine::ui::Helper::seekChildByName(item(pop, 1), "Pnl_headIcon")->getChildren().at(0));
    ASSERT_NE(partnerHead, nullptr);
    EXPECT_EQ(partnerHead->getToolId(), 201);

    auto* ownHead = support::widget<engine::ui::Layout>(pop, "Pnl_headIcon");
    EXPECT_TRUE(ownHead->isVisible());
    EXPECT_FALSE(support::widget(pop, "Pnl_headUp")->isVisible());
    EXPECT_EQ(dynamic_cast<UIToolHeader*>(ownHead->getChildren().at(0))->getToolId(), kHero);
}

TEST_F(LayerHeroRelationTest, EnteringOffersItselfToTheTutorialOnTheNextFrame) {
    // Has to exist before the pop-up enters the scene, as that is when the tutorial is called.
    GuideHookRecorder tutorial;
    own(10);
    open(false);
    EXPECT_EQ(tutorial.nextFrame, std::vector<int>{10066});
    // Nothing may be offered at once; the recorder keeps calls for the next frame and immediate
    // ones in separate lists.
    EXPECT_TRUE(tutorial.now.empty());
}

TEST_F(LayerHeroRelationTest, ContentFadesInOverASecondAndItsTextsWithIt) {
    own(10);
    LayerHeroRelation* pop = open(false);
    engine::Node* label = support::widget(item(pop, 1), "Text_NewProperty");
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 0);
    // The label's displayed opacity includes that of its parents, so this shows that the fade of
    // the panel reaches its texts.
    EXPECT_EQ(label->getDisplayedOpacity(), 0);
    // 20 frames are 0.4 s of the one second fade, so the value lies strictly between the ends; the
    // 31 frames below bring it to 51 and past the end.
    frames(20);
    EXPECT_GT(label->getDisplayedOpacity(), 0);
    EXPECT_LT(label->getDisplayedOpacity(), 255);
    frames(31);
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 255);
    EXPECT_EQ(label->getDisplayedOpacity(), 255);
}

// Only the fate of now is in the table: the row of a previous threshold is missed and named,
// and with no previous threshold none is asked for.
TEST_F(LayerHeroRelationTest, PreviousThresholdPassesOverAMatchAtTheFirstEntry) {
    struct Case {
        int advance;
        int front;
    };
    // With the thresholds 5|10|15, level 10 has 5 before it and 15 has 10. Level 3 lies below the
    // first entry, which has none before it, and gets 5 from the next one; 20 lies above all
    // entries and gets 0, meaning no previous threshold.
    const Case cases[] = {{3, 5}, {10, 5}, {15, 10}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advance);
        // Writes the row for the current level alone, such as 201110 for level 10, so a lookup at
        // the previous threshold, 201105, has to miss.
        relations("201" + std::to_string(100 + c.advance) + ",1,2,101,Brothers,0,0.5,0\n");
        // The cases share one test, so DataManager is destroyed to have the new row read in place
        // of that of the case before.
        DataManager::destroyInstance();
        own(c.advance);
        engine::LogCapture logs;
        EXPECT_EQ(open(true)->getFrontAdvLv(), c.front);
        const std::string missed = "LayerHeroRelation: missing table row " + std::to_string(201100 + c.front);
        // Counts missed rows of any id, while the next check names the expected one. Together they
        // show that no other row was missed.
        EXPECT_EQ(logs.count("LayerHeroRelation: missing table row"), c.front > 0 ? 1u : 0u);
        EXPECT_EQ(logs.count(missed + " in HERO_RELATION"), c.front > 0 ? 1u : 0u);
    }
}

TEST_F(LayerHeroRelationTest, FateLevelUpShowsTheOldPercentageAndTheHeadsBeforeAndAfter) {
    own(10);
    LayerHeroRelation* pop = open(true);
    // The old value is read at the previous threshold, 5: row 201105 has 0.2, hence 20%. The new
    // one is read at level 10 from row 201110.
    EXPECT_EQ(text(item(pop, 1), "Text_OldProperty"), "Attack+20%");
    EXPECT_EQ(text(item(pop, 1), "Text_NewProperty"), "Attack+52%");
    EXPECT_EQ(text(item(pop, 2), "Text_OldProperty"), "HP+10%");
    EXPECT_EQ(support::widget<engine::ui::Text>(pop, "Lab_adv")->getString(), "Fates rose");
    const auto head = [pop](const char* panel) {
        return dynamic_cast<UIToolHeader*>(support::widget(pop, panel)->getChildren().at(0));
    };
    ASSERT_NE(head("Pnl_leftHead"), nullptr);
    // The heads differ by one advance level, not by a threshold: row 10109 with mark b on the left
    // and 10110 with mark c on the right. Both have qua 3, shown as 2.
    EXPECT_EQ(head("Pnl_leftHead")->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_2_b.png");
    EXPECT_EQ(head("Pnl_rightHead")->getCornerMark()->getTextureName(), "Image/Icon/global/img_juexing_2_c.png");
}

TEST_F(LayerHeroRelationTest, MoreThanThreeFatesLeaveTheLastInTheThirdItem) {
    // Gives hero 101 a fourth partner and must be written before the pop-up reads the table.
    folder.writePackageTable(DATA_CHARACTER,
                             "id,fateHero,fateHero2\n101,201|202|203|204,-1\n201,-1,101\n202,-1,101\n"
                             "203,-1,101\n204,-1,101\n");
    relations(
        "201101,1,1,101,One,0,0.1,0\n202101,1,1,101,Two,0,0.2,0\n203101,1,1,101,Three,0,0.3,0\n"
        "204101,1,1,101,Four,0,0.4,0\n");
    Json::Value heroes(Json::arrayValue);
    // All five heroes are owned at level 1, so the four fates complete and match the rows ending
    // in 101.
    for (int templateId : {101, 201, 202, 203, 204}) {
        Json::Value hero;
        hero["templateId"] = templateId;
        hero["advLvl"] = 1;
        heroes.append(hero);
    }
    HeroModel::getInstance()->initData(heroes);
    LayerHeroRelation* pop = open(false);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(item(pop, i)->isVisible());
    // There are three items for four fates: the fourth is written over the third, and "Three" is
    // no longer to be seen.
    EXPECT_EQ(text(item(pop, 3), "Text_FateNameAndLevel"), "Four lv1");
}

TEST_F(LayerHeroRelationTest, BackgroundPlaysItsEntranceOnceThenCircles) {
    own(10);
    LayerHeroRelation* pop = open(false);
    engine::Armature* background = pop->getBackground();
    EXPECT_EQ(background->getAnimation()->getCurrentMovementID(), "Anidown");
    EXPECT_EQ(background->getBone("TIHUAN_TEXT")->getDisplayCount(), 1);
    // The picture for a gained fate goes to this bone, as the pop-up was opened without levelUp.
    EXPECT_EQ(background->getBone("TIHUAN_TEXT2")->getDisplayName(), "Image/Icon/ActTip/img_huodeyuanfen.png");
    // The entrance lasts 0.5 s, 25 frames, and the 26th is past its end, when the looping movement
    // has taken over.
    frames(26);  // 30 armature frames at 60 a second
    EXPECT_EQ(background->getAnimation()->getCurrentMovementID(), "Anicircle");
    // 1.2 s is more than three rounds of the 20 frame circle, so a movement that did not loop
    // would have stopped by now.
    frames(60);
    EXPECT_EQ(background->getAnimation()->getCurrentMovementID(), "Anicircle");
    EXPECT_TRUE(background->getAnimation()->isPlaying());
}

TEST_F(LayerHeroRelationTest, AHeroNotOwnedIsLoggedAndLeavesTheContentTransparentButClosable) {
    own(0);
    // Created before the pop-up so that the message logged on opening is captured.
    engine::LogCapture logs;
    int closed = 0;
    LayerHeroRelation* pop = open(false, [&closed] { ++closed; });
    EXPECT_TRUE(logs.contains(LayerHeroRelation::kNotOwnedLog));
    // Longer than the one second fade, so an opacity of 0 means that the fade never started.
    frames(60);
    EXPECT_EQ(pop->getContentPanel()->getOpacity(), 0);

    engine::Node* mask = support::widget(pop, "Pnl_mask");
    // The point is given in the mask's own coordinates and turned into those of the screen, which
    // keeps it on the mask wherever that lies.
    engine::tap(mask->convertToWorldSpace(engine::Vec2(640, 360)));
    // The second tap comes before a frame has run. Both count as clicks, yet the callback may run
    // only once.
    engine::tap(mask->convertToWorldSpace(engine::Vec2(640, 360)), 1);
    frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(clicks(), 2);
    frame();
    EXPECT_FALSE(inScene(pop));
}

TEST_F(LayerHeroRelationTest, ALayoutWithoutItsContentStillOpensAndCloses) {
    // Replaces the usual layout by a root with nothing but the mask, which is all that closing
    // needs.
    layout(
        LayerHeroRelation::kLayoutFile,
        support::layout::panel("root", 1280, 720).add(support::layout::panel("Pnl_mask", 1280, 720).touchable(true)));
    own(10);
    // Both ways of filling the content have to cope with the missing panels. This fixture adds no
    // pieces of equipment, so piece 700 has no data from it either.
    for (const bool equipFate : {false, true}) {
        SCOPED_TRACE(equipFate);
        LayerHeroRelation* pop =
            LayerHeroRelation::create(kHero, false, nullptr, equipFate, 700, EQUIP_ITEM_TYPE_WEAPON);
        ASSERT_NE(pop, nullptr);
        scene->addChild(pop);
        tapOn(support::widget(pop, "Pnl_mask"));
        frame();
        EXPECT_FALSE(inScene(pop));
    }
}
