/*
 * Checks a hero card's head: name and colour, stars, job icon, clipped picture, skill slots with
 * their covers, and the panel that a tap on a slot opens. The fixture writes the layout, a picture
 * and small tables; a test then hands HeroModel an owned hero, or none, builds the card in the
 * scene and reads it through its getters. HeroModel and DataManager are shared between cards, so
 * heroes and tables are put in place before a card is created.
 */
#include "ToolModule/HeroCard/UICardHead.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/ClippingNode.h"
#include "engine/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FileWriter.h"

#include <json/json.h>

namespace {

// The card head over its tables: hero 301 (quality 3 from the table, seven stars, slots
// opening at qualities 0, 0, 3, 4, 5), the main hero's template 100 and the
// dictionary-named 41017; skills 501 to 505 and the talent 2004 whose first skill is 601.
class UICardHeadTest : public WidgetTestScreen {
protected:
    UICardHeadTest() {
        layout(UICardHead::kLayoutFile, support::cardHeadLayout());
        picture(UICardHead::kClipMask, 180, 260);
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,name,qua,stars,jobType,sexTyp,open,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
                                 "301,Guan,3,7,2,0,0|0|3|4|5,501,502,503,504,505\n"
                                 "100,Lord,5,0,0,1,0|0|0|0|0,501,502,503,504,505\n"
                                 "41017,Table name,4,0,0,0,,501,502,503,504,505\n");
        folder.writePackageTable(DATA_TOOL, "id,resId\n301,1301\n100,1100\n41017,1417\n");
        // Keys join the template and the advance level, template * 100 + level: hero 301 at
        // advance level 1 reads row 30101, and so its owned name is Guan+1.
        folder.writePackageTable(DATA_HERO_ADVANCED, "id,qua,name\n30101,3,Guan+1\n10001,5,Lord+1\n");
        folder.writePackageTable(DATA_SKILL,
                                 "id,resId,name,capTxt,skl_cd,ini_cd,sp\n"
                                 "501,71,Cut,Cuts,2,1,10\n502,72,Storm,Storms,3,0,20\n"
                                 "503,73,Guard,Guards,-1,-1,0\n504,74,Rage,Rages,4,2,30\n"
                                 "505,75,Calm,Calms,-1,3,0\n601,76,Talent,Learned later,5,5,5\n");
        folder.writePackageTable(DATA_SKILL_LEAD, "id,skillId,openLevel\n2004,601|602,15|30\n");
        folder.writePackageTable(CARD_ACPOINT, "id,point\n301,0.5|0.3\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20104,Blue opens\n20105,Purple opens\n"
                                 "20106,Orange opens\n20107,opens\n20329,Level\n");
        // The dictionary is keyed by template id and wins over the name column, so 41017 must come
        // out as Named hero and not as Table name.
        EXPECT_TRUE(support::writeFile(folder.packageRoot() + "String/CHN_Strings.xml",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                       "<key>41017</key><string>Named hero</string></dict></plist>"));
    }
    ~UICardHeadTest() override { HeroModel::destroyInstance(); }

    static void own(Json::Value hero) {
        Json::Value list(Json::arrayValue);
        list.append(hero);
        HeroModel::getInstance()->initData(list);
    }
    // Type 1 makes the main hero; the tests pass 2 for another one. All five skill columns start
    // out filled, and a test writes -1 into one of them to leave that skill unlearned.
    static Json::Value hero(int templateId, int type) {
        Json::Value out;
        out["id"] = 1;
        out["templateId"] = templateId;
        out["type"] = type;
        out["advLvl"] = 1;
        out["stars"] = 2;
        out["level"] = 20;
        for (const char* column : {"atkID", "a_sklID", "p1_sklID", "p2_sklID", "p3_sklID"}) out[column] = 501;
        return out;
    }
    UICardHead* show(int heroId, bool ownedView, bool baseName) {
        UICardHead* card = UICardHead::create(heroId, ownedView, baseName);
        card->setPosition(engine::Vec2(500, 200));
        scene->addChild(card);
        return card;
    }
    // A slot without a zhe child counts as uncovered, just like one whose cover is hidden, so
    // false does not prove that a cover exists.
    static bool covered(const UICardHead* card, int slot) {
        const engine::Node* cover = card->getSkillSlot(slot)->getChildByName("zhe");
        return cover != nullptr && cover->isVisible();
    }
    static engine::Color3B colour(const engine::ui::Text* label) {
        const engine::Color4B c = label->getTextColor();
        return engine::Color3B(c.r, c.g, c.b);
    }
};

TEST_F(UICardHeadTest, NameStarsJobAndPicture) {
    struct Case {
        const char* name;
        int heroId;
        bool owned;
        bool ownedView;
        const char* shown;
        engine::Color3B colour;
        int stars;
    };
    // The star count of the first case is 6 although the table says 7: the loop below looks at six
    // star images and all are lit. The owned hero shows the 2 stars of its own data instead of the
    // table's 7, and 41017 with 0 stars lights none.
    const Case cases[] = {
        {"from the table", 301, false, false, "Guan", engine::Color3B(132, 255, 239), 6},
        {"owned, advance name", 301, true, true, "Guan+1", engine::Color3B(132, 255, 239), 2},
        {"from the dictionary", 41017, false, false, "Named hero", engine::Color3B(231, 157, 255), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the owned hero of one case would still be in the model for the next.
        HeroModel::destroyInstance();
        if (c.owned) own(hero(c.heroId, 2));
        UICardHead* card = show(c.heroId, c.ownedView, false);
        EXPECT_EQ(card->getNameLabel()->getString(), c.shown);
        EXPECT_EQ(colour(card->getNameLabel()), c.colour);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(card->getStarImgByStarLevel(n)->isVisible(), n <= c.stars) << n;
    }
    // Job type 0 brings no icon of its own: the image stays visible with the picture the layout
    // gave it.
    UICardHead* card = show(41017, false, false);
    engine::ui::ImageView* job = support::widget<engine::ui::ImageView>(card, "Img_Type");
    EXPECT_TRUE(job->isVisible());
    EXPECT_EQ(job->getTextureName(), "Image/UICommon/img_job.png") << "the layout's own";
    auto* clip = dynamic_cast<engine::ClippingNode*>(show(301, false, false)->getScaleImg()->getChildren().at(0));
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getStencil(), nullptr);
}

TEST_F(UICardHeadTest, OwnedHeroLocksSlotsAboveItsQuality) {
    own(hero(301, 2));
    UICardHead* card = show(301, true, false);
    const std::vector<bool> covers = {covered(card, 0), covered(card, 1), covered(card, 2), covered(card, 3),
                                      covered(card, 4)};
    // Slot 2 opens at quality 3, which the hero has, so equal is enough; 4 and 5 are above it.
    EXPECT_EQ(covers, (std::vector<bool>{false, false, false, true, true}));
    struct Case {
        int slot;
        bool unlockShown;
        const char* unlock;
    };
    // The taps share one card and go from locked slots to open ones: slot 0 after slot 4 proves
    // that the unlock line is hidden again. A locked slot still opens the panel.
    const Case cases[] = {{3, true, "Orange opens"}, {4, true, "Orange opens"}, {0, false, ""}, {2, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        tapOn(card->getSkillSlot(c.slot));
        EXPECT_TRUE(card->getSkillPanel()->isVisible());
        EXPECT_EQ(card->getSelectedSlot(), c.slot);
        EXPECT_EQ(card->getPanelUnlock()->isVisible(), c.unlockShown);
        if (c.unlockShown) {
            EXPECT_EQ(card->getPanelUnlock()->getString(), c.unlock);
        }
    }
}

TEST_F(UICardHeadTest, PanelShowsTheSlotsSkill) {
    UICardHead* card = show(301, false, false);
    // The second tap moves the selection from slot 1 to slot 4, whose column p3_sklID gives skill
    // 505, with a first cooldown of 3 and a cost of 0.
    tapOn(card->getSkillSlot(1));
    tapOn(card->getSkillSlot(4));
    EXPECT_FALSE(card->getSkillSlot(1)->isSelected());
    EXPECT_TRUE(card->getSkillSlot(4)->isSelected());
    EXPECT_EQ(card->getPanelName()->getString(), "Calm");
    EXPECT_EQ(colour(card->getPanelName()), engine::Color3B(174, 231, 169));
    EXPECT_EQ(card->getPanelKindIcon()->getTextureName(), "Image/Icon/global/p3_sklID.png");
    // A cooldown of -1 hides its line; a cost of 0 is shown.
    EXPECT_FALSE(card->getPanelCooldown()->isVisible());
    EXPECT_TRUE(card->getPanelFirstCooldown()->isVisible());
    ASSERT_TRUE(card->getPanelCost()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(card->getPanelCost()->getChildByName("text"))->getString(), "0");
    int descriptions = 0;
    // Each match adds 1. After two taps the count must still be 1, so the second skill's text has
    // to replace the first one's.
    for (engine::Node* child : card->getPanelDescription()->getChildren()) {
        descriptions += child->getName() == UICardHead::kRichTextName;
    }
    EXPECT_EQ(descriptions, 1);
    // The selected slot again hides the panel and keeps the record; a touch on the panel clears it.
    tapOn(card->getSkillSlot(4));
    EXPECT_FALSE(card->getSkillPanel()->isVisible());
    EXPECT_EQ(card->getSelectedSlot(), 4);
    // The panel is already hidden here, so the handler is called directly, with no sender; it
    // clears the selection all the same.
    card->onBtnSkillPanel(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(card->getSelectedSlot(), -1);
    EXPECT_FALSE(card->getSkillSlot(4)->isSelected());
}

TEST_F(UICardHeadTest, MainHeroShowsItsTalentsBySex) {
    Json::Value main = hero(100, 1);
    // p2_sklID is the fourth skill column. With -1 there, the main hero of sex type 1 shows talent
    // row 2004 in that slot, and its first skill, 601, supplies picture 76.
    main["p2_sklID"] = -1;
    own(main);
    UICardHead* card = show(100, true, false);
    EXPECT_EQ(card->getSkillImgBySkillType(4)->getTextureName(), "Image/Icon/Small/76.png");
    EXPECT_TRUE(card->getSkillImgBySkillType(4)->isVisible());
    // Skill types count from 1 and slots from 0, so type 4 and slot 3 are the same place. The
    // hero's level 20 is past the talent's 15, yet the cover stays while the column holds -1.
    EXPECT_TRUE(covered(card, 3));
    EXPECT_FALSE(covered(card, 2));
    tapOn(card->getSkillSlot(3));
    EXPECT_EQ(card->getPanelName()->getString(), "Talent");
    EXPECT_TRUE(card->getPanelUnlock()->isVisible());
    EXPECT_EQ(card->getPanelUnlock()->getString(), "(Level 15 opens)");

    // Sex type 2 has no talents: no slot shows an icon or opens the panel.
    main["sexTyp"] = 2;
    folder.writePackageTable(DATA_CHARACTER, "id,name,qua,sexTyp\n100,Lord,5,2\n");
    // The old character table has already been read for the first card; the reset makes the new
    // row count.
    DataManager::getInstance()->resetAll();
    own(main);
    UICardHead* other = show(100, true, false);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(other->getSkillImgBySkillType(n)->isVisible()) << n;
    tapOn(other->getSkillSlot(0));
    EXPECT_FALSE(other->getSkillPanel()->isVisible());
}

// A skill or talent row the tables lack leaves its slot without an icon, and the card
// names the row.
TEST_F(UICardHeadTest, AMissingSkillOrTalentRowIsNamedAndLeavesItsSlotBare) {
    folder.writePackageTable(DATA_CHARACTER,
                             "id,name,qua,stars,jobType,sexTyp,open,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
                             "302,Zhang,3,1,2,0,0|0|0|0|0,501,502,503,504,599\n"
                             "100,Lord,5,0,0,1,0|0|0|0|0,501,502,503,504,505\n");
    folder.writePackageTable(DATA_TOOL, "id,resId\n302,1302\n100,1100\n");
    folder.writePackageTable(DATA_SKILL_LEAD, "id,skillId,openLevel\n2004,699|602,15|30\n");
    DataManager::getInstance()->resetAll();
    struct Case {
        const char* name;
        int heroId;
        const char* unlearned;  // the main hero's slot column a talent stands in for
        int slot;
        const char* line;
    };
    // Slot 4 reaches row 2005, which the table never has, while slot 3 reaches row 2004, whose
    // first skill was changed to 699. Hero 302 is never owned and takes skill 599 from the
    // character table.
    const Case cases[] = {
        {"a skill of the character", 302, nullptr, 4, "UICardHead: missing table row 599 in SKILL"},
        {"a talent not learned", 100, "p3_sklID", 4, "UICardHead: missing table row 2005 in SKILL_LEAD"},
        {"the skill of a talent", 100, "p2_sklID", 3, "UICardHead: missing table row 699 in SKILL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroModel::destroyInstance();
        if (c.unlearned != nullptr) {
            Json::Value main = hero(100, 1);
            main[c.unlearned] = -1;
            own(main);
        }
        // The capture starts after the hero is set up and is new for each case, so the single line
        // counted comes from building this one card.
        engine::LogCapture logs;
        UICardHead* card = show(c.heroId, true, false);
        EXPECT_EQ(logs.count("missing table row"), 1u);
        EXPECT_TRUE(logs.contains(c.line));
        EXPECT_FALSE(card->getSkillImgBySkillType(c.slot + 1)->isVisible());
    }
}

}  // namespace
