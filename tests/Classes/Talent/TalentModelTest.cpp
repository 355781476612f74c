/*
 * Checks the talent skills in three layers: the catalogue TalentModel builds from the tables, the
 * replace command (10018) that TalentController sends and whose reply rewrites the main hero, and
 * the screen that shows the candidates and sends that command on a tap. The fixtures build on one
 * another, the screen tests reusing the server, heroes and observer of the command tests. The
 * layers all depend on the main hero in HeroModel, so the tables and the hero list have to be in
 * place before the model or the screen is used.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "Talent/TalentController.h"
#include "Talent/TalentModel.h"
#include "Talent/Screens/TalentScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

namespace {

// Talent rows 1001-1005 (sex type 0) and 2001-2005 with three candidates each; 1005 lists
// only two. The skills 501-515 exist; 1002's first candidate opens at 1, the others later.
void writeTalentTables(const TableFolder& folder) {
    std::string lead = "id,skillId,openLevel\n";
    for (const int family : {1000, 2000}) {
        for (int slot = 1; slot <= 5; ++slot) {
            // Three consecutive ids belong to each slot: slot 1 starts at 501, slot 3 at 507 and
            // slot 5 at 513. Both families get the same skills, so they differ in their row ids
            // alone.
            const int first = 500 + (slot - 1) * 3 + 1;
            lead += std::to_string(family + slot) + ",";
            if (slot == 5) {
                // Lists 513 and 514 with two open levels. Skill 515 still exists in the skill
                // table but belongs to no row.
                lead += std::to_string(first) + "|" + std::to_string(first + 1) + ",1|30\n";
            } else {
                lead += std::to_string(first) + "|" + std::to_string(first + 1) + "|" + std::to_string(first + 2) +
                        ",1|2|30\n";
            }
        }
    }
    folder.writePackageTable(DATA_SKILL_LEAD, lead);
    std::string skills = "id,resId,name,capTxt,skl_cd,ini_cd,sp\n";
    for (int id = 501; id <= 515; ++id) {
        skills += std::to_string(id) + "," + std::to_string(id + 100) + ",Skill" + std::to_string(id) + ",cap,3,2,1\n";
    }
    folder.writePackageTable(DATA_SKILL, skills);
}

class TalentModelTest : public HeroWorld {
protected:
    // The base class is complete by now, so its table folder can take the extra tables before a
    // test first asks for TalentModel.
    TalentModelTest() { writeTalentTables(tables); }
};

TEST_F(TalentModelTest, TypeIdsFollowTheMainHerosSex) {
    struct Case {
        int mainTemplate;  // 1001 has sex type 0, 2001 sex type 1
        std::vector<int> ids;
    };
    const Case cases[] = {{kMainTemplate, {1002, 1001, 1003, 1004, 1005}}, {kBlade, {2002, 2001, 2003, 2004, 2005}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainTemplate);
        // Drops the instance left by the previous case, so that nothing taken from its main hero
        // carries over.
        TalentModel::destroyInstance();
        store()->initData(list({hero(1, c.mainTemplate, 40, 1, 1, 1, 500, 1)}));
        std::vector<int> ids;
        // Type 0 is the ultimate, which sits in the second row; that is why the expected lists
        // begin with 1002 and 2002 and go on with 1001 and 2001.
        for (int type = 0; type < 5; ++type) {
            ids.push_back(TalentModel::getInstance()->getSkillTypeId(static_cast<TALENT_SKILL_TYPE>(type)));
        }
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(TalentModelTest, TheCatalogueHoldsTheRowsPairsUltimatesFirst) {
    store()->initData(list({mainHero(1, 40)}));
    TalentModel* model = TalentModel::getInstance();
    const std::vector<TalentSkillData>& all = model->getSkillData();
    // The short row of 1005 gives two candidates, not a read past its lists.
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[0].typeId, 1002);
    EXPECT_EQ(all[0].skillId, 504);
    EXPECT_EQ(all[3].typeId, 1001);
    EXPECT_EQ(all[13].typeId, 1005);
    EXPECT_EQ(all[13].index, 1);
    EXPECT_EQ(all[1].name, "Skill505");
    EXPECT_EQ(all[1].resId, 605);
    EXPECT_EQ(all[1].skillCd, 3);
    EXPECT_FALSE(all[0].newOpen);  // open level 1
    EXPECT_TRUE(all[1].newOpen);
    EXPECT_TRUE(all[2].newOpen);
    EXPECT_EQ(model->getRecordMainHeroLv(), 40);

    // The argument is a place in the catalogue. 14 is one past the last entry and -1 lies before
    // the first, so both must be ignored; 2 clears the mark of that entry and leaves its neighbour
    // at 1 marked.
    model->setSkillNewOpenState(14);
    model->setSkillNewOpenState(-1);
    model->setSkillNewOpenState(2);
    EXPECT_TRUE(model->getSkillData()[1].newOpen);
    EXPECT_FALSE(model->getSkillData()[2].newOpen);
}

TEST_F(TalentModelTest, NoMainHeroGivesSexTypeZero) {
    // The only hero is of sex type 1 but is not the main hero, so its sex must not count: the
    // answer is 1002 and not 2002.
    store()->initData(list({hero(2, kBlade)}));
    EXPECT_EQ(TalentModel::getInstance()->getSkillTypeId(TALENT_SKILL_ACTIVE), 1002);
}

// The replace command against the loopback server.
class TalentCommandTest : public linktest::LinkTest {
protected:
    TalentCommandTest() : heroes(folder) {
        writeTalentTables(folder);
        HeroModel::getInstance()->addObserver(&notices);
    }
    // HeroModel holds a pointer to notices, a member of this fixture, so it is withdrawn here,
    // before the members are destroyed.
    ~TalentCommandTest() override { HeroModel::getInstance()->removeObserver(&notices); }

    // Lists the worn skills as attack, ultimate and the three passives, the order in which the
    // cases write them. It is empty when there is no main hero.
    static std::vector<int> skills() {
        const HeroParam* main = HeroModel::getInstance()->getMainHero();
        if (main == nullptr) return {};
        return {main->atkID, main->a_sklID, main->p1_sklID, main->p2_sklID, main->p3_sklID};
    }

    // Has to be declared before heroes, which is constructed from it.
    TableFolder folder;
    HeroData heroes;
    HeroNotices notices;
    TalentController controller;
};

TEST_F(TalentCommandTest, RepliesWriteTheMainHeroOnlyWhenAccepted) {
    struct Case {
        const char* name;
        const char* reply;
        std::vector<int> skills;
        size_t popups;
    };
    const Case cases[] = {
        {"accepted",
         R"({"result":1,"data":{"atkID":11,"a_sklID":12,"p1_sklID":13,"p2_sklID":14,"p3_sklID":15}})",
         {11, 12, 13, 14, 15},
         0},
        {"refused", R"({"result":3,"msg":"Locked","data":{"atkID":99}})", {1, 2, 3, 4, 5}, 1},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the hero the skills 1 to 5 again for each case. Otherwise the refused reply would
        // be checked against the 11 to 15 that the accepted one wrote.
        Json::Value main = HeroData::mainHero(1, 40);
        main["atkID"] = 1;
        main["a_sklID"] = 2;
        main["p1_sklID"] = 3;
        main["p2_sklID"] = 4;
        main["p3_sklID"] = 5;
        HeroModel::getInstance()->initData(HeroData::list({main}));
        notices.ids.clear();
        // Pop-ups are counted as a difference, since those already open stay open from one case to
        // the next.
        const size_t shown = linktest::popups().size();
        server.answer(TalentController::kReplaceSkill, c.reply);
        TalentController::sendReplaceSkillMsg(1003, 507);
        // The notice is sent for a refusal as well, so this one wait serves both cases.
        ASSERT_TRUE(runUntil([&] { return !notices.ids.empty(); }));
        EXPECT_EQ(notices.ids, (std::vector<int>{10018}));
        EXPECT_EQ(skills(), c.skills);
        EXPECT_EQ(linktest::popups().size() - shown, c.popups);
    }
    ASSERT_FALSE(support::bodiesOf(server, 10018).empty());
    // The type id is the first argument of the call and the skill id the second; in the body they
    // become sklTyp and skillId.
    EXPECT_EQ(support::bodiesOf(server, 10018).front(), support::parsed(R"({"skillId":507,"sklTyp":1003})"));
}

TEST_F(TalentCommandTest, AReplyWithoutAMainHeroWritesNothingButStillTells) {
    HeroModel::getInstance()->initData(HeroData::list({HeroData::hero(2, HeroData::kBlade)}));
    notices.ids.clear();
    controller.parseReplaceSkillMsg(R"({"result":1,"data":{"atkID":11}})");
    EXPECT_EQ(notices.ids, (std::vector<int>{10018}));
    // Text that cannot be parsed gives no notice, so the count stays at the 1 of the reply before
    // it.
    controller.parseReplaceSkillMsg("not json");
    EXPECT_EQ(notices.ids.size(), 1u);
}

// The screen over the loopback server: the main hero wears 504 (ultimate), 501, 507, 510
// and 513; 1002 and 1003 open their candidates at 1, 2 and 30.
class TalentScreenTest : public TalentCommandTest {
protected:
    // Puts the main hero on the talent screen and returns its layer. The layout file and the hero
    // must exist before the scene is created. The recorded level is set after the heroes because
    // TalentModel otherwise records the main hero's current level by itself, and the two have to
    // be able to differ.
    TalentLayer* open(int level, int recorded, int mainTemplate = HeroData::kMainTemplate) {
        EXPECT_TRUE(support::writeLayout(folder.packageRoot() + TalentLayer::kLayoutFile, support::talentLayout()));
        Json::Value main = HeroData::mainHero(1, level);
        main["templateId"] = mainTemplate;
        main["a_sklID"] = 504;
        main["atkID"] = 501;
        main["p1_sklID"] = 507;
        main["p2_sklID"] = 510;
        main["p3_sklID"] = 513;
        HeroModel::getInstance()->initData(HeroData::list({main}));
        TalentModel::getInstance()->setRecordMainHeroLv(recorded);
        TalentScene* scene = TalentScene::create();
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    void tap(const TalentSkillUI& cell) {
        engine::tap(support::aimAt(cell.clickPanel));
        frame();
    }
    // Gives one value for each candidate cell of the row, in the order of the row.
    static std::vector<bool> marks(const TalentLayer* layer, TALENT_SKILL_TYPE type) {
        std::vector<bool> out;
        for (const TalentSkillUI& cell : layer->getList(type)) out.push_back(cell.newMark->isVisible());
        return out;
    }
};

TEST_F(TalentScreenTest, CellsCarryTheirTypeAndShowTheirLock) {
    TalentLayer* layer = open(29, 29);
    // The tag is 20000 plus the type id, so 1002 becomes 21002 and 1001 becomes 21001.
    for (const TalentSkillUI& cell : layer->getList(TALENT_SKILL_ACTIVE)) EXPECT_EQ(cell.clickPanel->getTag(), 21002);
    for (const TalentSkillUI& cell : layer->getList(TALENT_SKILL_ATTACK)) EXPECT_EQ(cell.clickPanel->getTag(), 21001);
    // The third candidate opens at 30 and the hero is at 29, one level short. Only the first two
    // characters of its label are compared, which leaves the wording after the number free.
    const TalentSkillUI& locked = layer->getList(TALENT_SKILL_ACTIVE)[2];
    EXPECT_EQ(locked.unlockLabel->getString().substr(0, 2), "30");
    EXPECT_TRUE(locked.lockMask->isVisible());
    EXPECT_FALSE(locked.newMark->isVisible());
    EXPECT_TRUE(layer->getList(TALENT_SKILL_ACTIVE)[0].checkBox->isSelected());
    // The description opens on the equipped ultimate, with its cooldowns.
    EXPECT_EQ(layer->getSkillName()->getString(), "Skill504");
    EXPECT_TRUE(layer->getCdPanel()->isVisible());
    // A third passive row holds two candidates: its last cell stays masked and empty.
    const TalentSkillUI& empty = layer->getList(TALENT_SKILL_PASSIVE3)[2];
    EXPECT_TRUE(empty.lockMask->isVisible());
    EXPECT_EQ(empty.nameLabel->getString(), "");
    // A locked candidate is only described: the mark stays on the equipped one.
    const std::vector<TalentSkillUI>& row = layer->getList(TALENT_SKILL_PASSIVE1);
    tap(row[2]);
    EXPECT_TRUE(row[0].checkBox->isSelected());
    EXPECT_FALSE(row[2].checkBox->isSelected());
    EXPECT_EQ(layer->getSkillName()->getString(), "Skill509");
    EXPECT_FALSE(layer->getCdPanel()->isVisible());
}

// The other sex family's ultimate (2002) shows its cooldowns as well.
TEST_F(TalentScreenTest, EitherFamilysUltimateShowsItsCooldowns) {
    TalentLayer* layer = open(29, 29, HeroData::kBlade);
    // The row 2002 gives the tag 22002, while the skill is still 504 because both families list
    // the same candidates.
    EXPECT_EQ(layer->getList(TALENT_SKILL_ACTIVE)[0].clickPanel->getTag(), 22002);
    EXPECT_EQ(layer->getSkillName()->getString(), "Skill504");
    EXPECT_TRUE(layer->getCdPanel()->isVisible());
}

TEST_F(TalentScreenTest, NewMarksShowOnceBetweenLogins) {
    TalentLayer* layer = open(40, 35);
    // 504 opens at 1 (never new); 505 and 506 are new.
    EXPECT_EQ(marks(layer, TALENT_SKILL_ACTIVE), (std::vector<bool>{false, true, true}));
    engine::Director::getInstance()->popScene();
    frame();
    // Created directly and not through open(), which would load the hero and set the recorded
    // level again. The marks must be gone because the first screen has shown them, with nothing
    // else changed in between.
    TalentScene* again = TalentScene::create();
    engine::Director::getInstance()->pushScene(again);
    frame();
    EXPECT_EQ(marks(again->getLayer(), TALENT_SKILL_ACTIVE), (std::vector<bool>{false, false, false}));
}

TEST_F(TalentScreenTest, ATapOnAnUnlockedPassiveEquipsItOnce) {
    // The reply waits until the tap's own changes are checked.
    server.silence(TalentController::kReplaceSkill);
    connect();
    // 508 opens at level 2, the main hero's level exactly.
    TalentLayer* layer = open(2, 2);
    frame();
    const std::vector<TalentSkillUI>& row = layer->getList(TALENT_SKILL_PASSIVE1);
    EXPECT_FALSE(row[1].lockMask->isVisible());
    tap(row[1]);
    EXPECT_TRUE(row[1].checkBox->isSelected());
    EXPECT_FALSE(row[0].checkBox->isSelected());
    EXPECT_TRUE(row[1].selectFrame->isVisible());
    EXPECT_EQ(layer->getSkillName()->getString(), "Skill508");
    EXPECT_FALSE(layer->getCdPanel()->isVisible());
    // The server is silent for this command, so the test waits for the request itself and then
    // pushes the reply by hand.
    ASSERT_TRUE(runUntil([&] { return !support::bodiesOf(server, 10018).empty(); }));
    server.push(TalentController::kReplaceSkill,
                R"({"result":1,"data":{"atkID":501,"a_sklID":504,"p1_sklID":508,"p2_sklID":510,"p3_sklID":513}})");
    ASSERT_TRUE(runUntil([&] { return !notices.ids.empty() && notices.ids.back() == 10018; }));
    EXPECT_EQ(support::bodiesOf(server, 10018).size(), 1u);
    EXPECT_EQ(support::bodiesOf(server, 10018).front(), support::parsed(R"({"skillId":508,"sklTyp":1003})"));
    // The reply: the mark stays on 508, the description returns to the ultimate.
    EXPECT_TRUE(row[1].checkBox->isSelected());
    EXPECT_FALSE(row[1].selectFrame->isVisible());
    EXPECT_EQ(layer->getSkillName()->getString(), "Skill504");
    // 508 is now the equipped skill, so tapping it again must not send a second request.
    tap(row[1]);
    frame();
    EXPECT_EQ(support::bodiesOf(server, 10018).size(), 1u);
}

}  // namespace
