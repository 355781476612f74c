/*
 * Drives the artifact screen from its first request to saving a refine, checking both the widgets
 * and the JSON bodies the server receives. A test queues the server's answers, opens the layer,
 * presses buttons through the layer's own handler by tag, and then runs frames until a reply or a
 * state change turns up. The widgets are read through the layer's UI struct, while coin, gold,
 * items and heroes are set in the shared model singletons. An answer has to be queued before the
 * press that asks for it.
 */
#include "Artifact/ArtifactController.h"
#include "Artifact/Screens/ArtifactLayer.h"
#include "Artifact/Screens/ArtifactScene.h"
#include "Classes/Artifact/ArtifactWorld.h"
#include "Classes/Communication/LinkFixture.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/HeadBar.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/ArtifactLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Helper;
using Touch = engine::ui::Widget::TouchEventType;

// The artifact screen over the loopback server and the three artifacts of ArtifactTables:
// the first is met, the second lacks its fifth hero, the third holds no attributes.
class ArtifactScreenTest : public linktest::LinkTest {
protected:
    ArtifactScreenTest() : world(tables) {
        // The layouts go into the package folder before a test creates the scene that loads them.
        EXPECT_TRUE(support::writeArtifactFiles(tables.packageRoot()));
        // Writes the common text table again after ArtifactTables did, now with the tips the tests
        // compare: 10005 is the refused activation, 10006 and 10007 the coin and gold shortage.
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10004,Reached\n10005,Not yet\n10006,Coin short\n10007,Gold short\n"
                                 "10008,HP\n10009,Attack\n");
        // The tables are dropped after the write so that the next lookup reads the new rows.
        DataManager::getInstance()->resetAll();
        // Exactly the price of one coin refine (row 10000 holds 100), so a test makes the player
        // short by taking a single coin away.
        MainModel::getInstance()->getMainParam()->coin = 100;
        // Two stones are just what one refine costs (row 10057 holds 2).
        ToolModel::getInstance()->processToolJsonData(support::parsed(R"([{"id":900,"templateId":10008,"stack":2}])"));
    }
    // A destructor body runs before the members go, so the scene is popped while the models that
    // ArtifactTables destroys still exist. The frame lets the director carry out the switch.
    ~ArtifactScreenTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
    }

    // The screen over the running scene once its main info (`reply`) is drawn.
    ArtifactLayer* open(const char* reply) {
        // Queued before connecting because the layer asks for its main info by itself, without a
        // press.
        server.answer(ArtifactController::kMainInfo, reply);
        connect();
        ArtifactScene* scene = support::present(ArtifactScene::create(), "ArtifactScene");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        EXPECT_TRUE(runUntil([&] { return recorder.has(ArtifactController::kMainInfo); }));
        // Hearing the reply is not yet seeing it: one more frame passes before a test looks at the
        // widgets.
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Steps of 0.02 s, so frames(5) covers 0.1 s and frames(30) covers 0.6 s of an animation.
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame(0.02f);
    }
    // Greyness is read from the sprite that renders the picture. A missing picture or another kind
    // of renderer also gives false, so a test expecting false asserts the picture first.
    static bool grey(ArtifactLayer* layer) {
        auto* picture = dynamic_cast<engine::ui::ImageView*>(born(layer, "ImgArtifact"));
        auto* sprite = picture != nullptr ? dynamic_cast<engine::Sprite*>(picture->getVirtualRenderer()) : nullptr;
        return sprite != nullptr && sprite->isGrey();
    }
    // Calls the handler directly with a null sender, so the tag alone decides what happens and a
    // hidden button can be pressed too.
    static void click(ArtifactLayer* layer, int tag) { layer->onBtnClick(nullptr, Touch::ENDED, tag); }
    static engine::Node* born(ArtifactLayer* layer, const char* name) {
        return layer->getUI().pPnlBorn->getChildByName(name);
    }
    static engine::Node* itemChild(ArtifactLayer* layer, size_t i, const char* name) {
        return layer->getUI().vecListItems.at(i)->getChildByName(name);
    }
    // The row must hold a text of that name, since the label is used without a null check.
    static std::string text(engine::Node* row, const char* name) {
        auto* label = support::widget<engine::ui::Text>(row, name);
        return label->getString();
    }
    static engine::Color3B colour(engine::Node* row, const char* name) {
        return support::widget<engine::ui::Text>(row, name)->getColor();
    }
    // Bodies in order of arrival. In these tests 16011 is the activation, 16012 the refine and
    // 16013 the save.
    std::vector<Json::Value> bodies(int command) const { return support::bodiesOf(server, command); }

    // Declared before world, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    TableFolder tables;
    ArtifactTables world;
};

// The first artifact partly refined: hp 120 of 1000, atk 30 of 200, hit 0.125 of 0.2, and miss
// left out.
const char* const kFirstActive = R"({"result":1,"data":{"artList":[{"itemId":11,"hp":120,"atk":30,"hit":0.125}],)"
                                 R"("starLvl":2}})";

TEST_F(ArtifactScreenTest, TheNamePlateStandsBelowWhereTheHeadBarLands) {
    ASSERT_TRUE(support::writeCommonWidgetLayouts(tables.packageRoot()));
    support::onBothPhones([&] {
        ArtifactLayer* layer = open(kFirstActive);
        ASSERT_NE(layer, nullptr);
        LayerCommHeadInfo* head = support::settledHeadBarIn(layer, [&] { frame(0.02f); });
        const engine::Rect plate = ScreenBox::of(support::present(layer->getUI().pImgName, "the name plate"));
        // Screen y grows upwards, so the plate is below the bar when its top edge is no higher
        // than the bar's bottom edge.
        EXPECT_LE(plate.getMaxY(), support::headBarBox(head).getMinY()) << ScreenBox::text(plate);
    });
}

TEST_F(ArtifactScreenTest, TheMainInfoIsAskedTheFrameAfterEnteringAndDrawsTheActiveArtifact) {
    ArtifactLayer* layer = open(kFirstActive);
    ASSERT_NE(layer, nullptr);
    // Comparing the whole list also proves that the main info was asked for once and not again.
    EXPECT_EQ(support::textsOf(server, 16010), (std::vector<std::string>{""}));
    auto* picture = dynamic_cast<engine::ui::ImageView*>(born(layer, "ImgArtifact"));
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(born(layer, "Ani_Common"), nullptr);
    EXPECT_NE(born(layer, "Ani_Back"), nullptr);
    EXPECT_NE(born(layer, "Ani_Front"), nullptr);
    // Lower orders draw first: Ani_Common lies behind Ani_Back, and both lie behind the picture.
    EXPECT_EQ(born(layer, "Ani_Common")->getLocalZOrder(), -3);
    EXPECT_EQ(born(layer, "Ani_Back")->getLocalZOrder(), -2);
    EXPECT_EQ(picture->getLocalZOrder(), -1);
    EXPECT_NE(picture->getActionByTag(ArtifactLayer::kFloatTag), nullptr);
    EXPECT_FALSE(grey(layer));
    // The second can be activated next, the third is unknown.
    EXPECT_FALSE(itemChild(layer, 0, "Img_Inactive")->isVisible());
    EXPECT_TRUE(itemChild(layer, 1, "Img_Inactive")->isVisible());
    EXPECT_TRUE(itemChild(layer, 2, "Img_Unknown")->isVisible());
    // The three panels exclude each other: pImgDi1 lists the conditions of an inactive artifact,
    // pImgDi2 holds the refine controls, and pImgDi3 replaces them once the attributes are full.
    EXPECT_FALSE(layer->getUI().pImgDi1->isVisible());
    EXPECT_TRUE(layer->getUI().pImgDi2->isVisible());
    // Four attributes, the fifth row has none; a rate of 0.125 of 0.2.
    const auto& rows = layer->getUI().vecAttriRows;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[3]->isVisible());
    EXPECT_FALSE(rows[4]->isVisible());
    // Rows follow the order atk, hp, miss, hit, not that of the reply, so row 0 shows atk 30 of
    // 200.
    EXPECT_EQ(text(rows[0], "Lab_Count"), "30/200");
    EXPECT_EQ(text(rows[3], "Lab_Count"), "12.50%/20%");
    EXPECT_EQ(text(rows[0], "Lab_Value"), "");
}

TEST_F(ArtifactScreenTest, ActivationSendsOnlyWhenEveryConditionIsMet) {
    ArtifactLayer* layer = open(R"({"result":1,"data":{"artList":[],"starLvl":0}})");
    EXPECT_TRUE(layer->getUI().pImgDi1->isVisible());
    EXPECT_TRUE(grey(layer));
    EXPECT_EQ(born(layer, "Ani_Common"), nullptr);
    // Only the first can be chosen while none is active.
    click(layer, UI_BTN_ARTIFACT + 1);
    // Button tags count from zero and orders from one, so UI_BTN_ARTIFACT + 1 asks for order 2. It
    // is refused here and the order stays 1.
    EXPECT_EQ(layer->getCurOrder(), 1);
    server.answer(ArtifactController::kActivate, R"({"result":1,"data":{}})");
    click(layer, UI_BTN_ACTIVATION);
    // Waits for the model rather than the request, because the widgets checked below depend on the
    // reply having been applied.
    ASSERT_TRUE(runUntil([&] { return ArtifactModel::getInstance()->getArtifactByOrder(1)->isActived(); }));
    frame();
    // The id sent is 11 although the artifact stands on table row 5: ids 11 and 12 belong to
    // orders 1 and 2, apart from the row ids.
    EXPECT_EQ(bodies(16011), (std::vector<Json::Value>{support::parsed(R"({"artId":11})")}));
    EXPECT_NE(born(layer, "Ani_Common"), nullptr);
    EXPECT_TRUE(itemChild(layer, 1, "Img_Inactive")->isVisible());

    click(layer, UI_BTN_ARTIFACT + 1);
    // The same press works now that the first artifact is active.
    EXPECT_EQ(layer->getCurOrder(), 2);
    EXPECT_EQ(born(layer, "Ani_Common"), nullptr);
    EXPECT_EQ(support::child(layer->getUI().pPnlBorn, "ImgArtifact")->getActionByTag(ArtifactLayer::kFloatTag), nullptr);
    const auto& rows = layer->getUI().vecConditionRows;
    ASSERT_EQ(rows.size(), 5u);
    // Five heroes besides the main one are wanted and the player has four, hence 4/5 in the grey
    // of an unmet condition.
    EXPECT_EQ(text(rows[0], "Lab_Progress"), "4/5");
    EXPECT_EQ(colour(rows[0], "Lab_Progress"), engine::Color3B(105, 105, 105));
    EXPECT_EQ(text(rows[1], "Lab_Progress"), "0/1");  // the barrier
    // Table row 9 sets three conditions (heroes, barrier, stars), which fill rows 0 to 2. Its
    // level of -1 takes no row.
    EXPECT_FALSE(rows[3]->isVisible());
    click(layer, UI_BTN_ACTIVATION);
    EXPECT_EQ(support::takeTip(), "Not yet");
    // Gives a wrongly sent request time to arrive; the one body counted is the activation of the
    // first artifact.
    frames(3);
    EXPECT_EQ(bodies(16011).size(), 1u);
}

TEST_F(ArtifactScreenTest, ARefineShowsItsChangesUntilSavedOrCancelled) {
    ArtifactLayer* layer = open(kFirstActive);
    // One change of each kind: a gain, a loss, a loss given as a rate, and a zero.
    server.answer(ArtifactController::kRefine,
                  R"({"result":1,"data":{"coin":0,"props":{"hp":5,"atk":-3,"miss":-0.0125,"hit":0}}})");
    click(layer, UI_BTN_REFINE_ONE);
    ASSERT_TRUE(runUntil([&] { return layer->hasRefineResult(); }));
    EXPECT_EQ(bodies(16012), (std::vector<Json::Value>{support::parsed(R"({"artId":11,"refType":1,"times":1})")}));
    const auto& rows = layer->getUI().vecAttriRows;
    EXPECT_EQ(text(rows[1], "Lab_Value"), "+5");
    EXPECT_EQ(colour(rows[1], "Lab_Value"), engine::Color3B(84, 221, 81));
    EXPECT_EQ(text(rows[0], "Lab_Value"), "-3");
    // Rates are shown as percentages with two decimals: -0.0125 becomes -1.25%.
    EXPECT_EQ(text(rows[2], "Lab_Value"), "-1.25%");
    EXPECT_EQ(colour(rows[2], "Lab_Value"), engine::Color3B(244, 18, 18));
    // A zero change reads "--" while a result is pending, which keeps it apart from the blank
    // shown without one.
    EXPECT_EQ(text(rows[3], "Lab_Value"), "--");
    EXPECT_TRUE(layer->getUI().pBtnSave->isVisible());
    EXPECT_FALSE(layer->getUI().pBtnOne->isVisible());

    // Cancelling is local: the pending changes vanish and the refine buttons return, with no save
    // request even after three more frames.
    click(layer, UI_BTN_CANCEL);
    EXPECT_FALSE(layer->hasRefineResult());
    EXPECT_EQ(text(rows[1], "Lab_Value"), "");
    EXPECT_TRUE(layer->getUI().pBtnOne->isVisible());
    frames(3);
    EXPECT_TRUE(bodies(16013).empty());
}

TEST_F(ArtifactScreenTest, TheRefineCheckNamesWhatIsShort) {
    ArtifactLayer* layer = open(kFirstActive);
    MainModel::getInstance()->getMainParam()->coin = 99;
    click(layer, UI_BTN_REFINE_ONE);
    EXPECT_EQ(support::takeTip(), "Coin short");
    click(layer, UI_BTN_HIGH);
    // Mode 1 pays in gold and goes out as refType 2, where the coin mode went out as refType 1.
    EXPECT_EQ(layer->getRefineMode(), 1);
    click(layer, UI_BTN_REFINE_TEN);
    EXPECT_EQ(support::takeTip(), "Gold short");
    // Row 10001 sets the gold price at 20, so this is just enough for the press on ten to be sent.
    MainModel::getInstance()->getMainParam()->gold = 20;
    click(layer, UI_BTN_REFINE_TEN);
    ASSERT_TRUE(runUntil([&] { return !bodies(16012).empty(); }));
    EXPECT_EQ(bodies(16012)[0], support::parsed(R"({"artId":11,"refType":2,"times":10})"));
    // The model's refine type holds the number of times, 10, and not the refType of the request.
    EXPECT_EQ(ArtifactModel::getInstance()->getRefineType(), 10);
    // An empty item store leaves no stones. That shortage opens a LayerEquipSource over the layer,
    // where missing coin or gold gives a tip.
    ToolModel::getInstance()->processToolJsonData(Json::Value(Json::arrayValue));
    click(layer, UI_BTN_REFINE_ONE);
    bool sourceShown = false;
    for (engine::Node* child : layer->getChildren())
        sourceShown = sourceShown || dynamic_cast<LayerEquipSource*>(child);
    EXPECT_TRUE(sourceShown);
    // With only the header left the price rows are gone: the panel logs the missing row and sends
    // nothing, so the count stays at the single refine by ten.
    tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n");
    DataManager::getInstance()->resetAll();
    click(layer, UI_BTN_REFINE_ONE);
    EXPECT_TRUE(logs.contains("ArtifactRefinePanel: missing table row "));
    EXPECT_EQ(bodies(16012).size(), 1u);
}

TEST_F(ArtifactScreenTest, SavingTheLastMissingPointClosesTheControls) {
    // Everything is at its maximum except atk, 190 of 200, so the refine of 10 below fills the
    // last gap.
    ArtifactLayer* layer =
        open(R"({"result":1,"data":{"artList":[{"itemId":11,"hp":1000,"atk":190,"miss":0.1,"hit":0.2}]}})");
    server.answer(ArtifactController::kRefine, R"({"result":1,"data":{"props":{"atk":10}}})");
    server.answer(ArtifactController::kSave, R"({"result":1,"data":{}})");
    click(layer, UI_BTN_REFINE_ONE);
    ASSERT_TRUE(runUntil([&] { return layer->hasRefineResult(); }));
    click(layer, UI_BTN_SAVE);
    ASSERT_TRUE(runUntil([&] { return !layer->hasRefineResult(); }));
    EXPECT_EQ(bodies(16013), (std::vector<Json::Value>{support::parsed(R"({"artId":11})")}));
    EXPECT_FALSE(layer->getUI().pImgDi2->isVisible());
    EXPECT_TRUE(layer->getUI().pImgDi3->isVisible());
    const auto& rows = layer->getUI().vecAttriRows;
    // The save reply carries no values, so 200 is the 190 held plus the pending 10, added on the
    // client.
    EXPECT_EQ(text(rows[0], "Lab_Count"), "200/200");
    EXPECT_TRUE(rows[0]->getChildByName("Img_jinduMax")->isVisible());
}

TEST_F(ArtifactScreenTest, AShortConditionTextSitsLower) {
    ArtifactLayer* layer = open(R"({"result":1,"data":{"artList":[]}})");
    const auto& rows = layer->getUI().vecConditionRows;
    auto* tips = support::widget<engine::ui::Text>(rows[0], "Lab_Tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getString(), "Reach 20");
    EXPECT_EQ(tips->getPositionY(), 68);
    // The main hero's level 30 meets the wanted 20, so the row shows text 10004 instead of a
    // fraction.
    EXPECT_EQ(text(rows[0], "Lab_Progress"), "Reached");
}

// The result of a refine asked for on one artifact must not show on another: Save would
// send the other's id.
TEST_F(ArtifactScreenTest, ASlideRestartedHalfWayEndsWhereThePanelRests) {
    // Both artifacts are active, so the second can be chosen while the first slide still runs.
    ArtifactLayer* layer = open(R"({"result":1,"data":{"artList":[{"itemId":11},{"itemId":12}]}})");
    ASSERT_NE(layer, nullptr);
    engine::ui::Layout* panel = layer->getUI().pPnlMain;
    const float rest = 710;  // where the sample layout lays the panel
    frames(5);
    EXPECT_GT(panel->getPositionX(), rest);
    click(layer, UI_BTN_ARTIFACT + 1);
    ASSERT_EQ(layer->getCurOrder(), 2);
    // The new slide starts 450 right of the resting place, at 1160, and not 450 right of wherever
    // the first slide had got to. Otherwise each restart would leave the panel further off.
    EXPECT_FLOAT_EQ(panel->getPositionX(), rest + 450);
    frames(30);
    EXPECT_FLOAT_EQ(panel->getPositionX(), rest);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 20);
}

TEST_F(ArtifactScreenTest, AResultForAnArtifactNoLongerShownIsDropped) {
    ArtifactLayer* layer = open(R"({"result":1,"data":{"artList":[{"itemId":11},{"itemId":12}]}})");
    server.answer(ArtifactController::kRefine, R"({"result":1,"data":{"props":{"atk":4}}})");
    click(layer, UI_BTN_REFINE_ONE);
    // Pressed before any frame runs, so the refine's reply finds the second artifact on show.
    click(layer, UI_BTN_ARTIFACT + 1);
    ASSERT_TRUE(runUntil([&] { return recorder.has(ArtifactController::kRefine); }));
    EXPECT_EQ(layer->getCurOrder(), 2);
    EXPECT_FALSE(layer->hasRefineResult());
    // The model must not keep the dropped change either: the first artifact's pending atk stays 0.
    EXPECT_FLOAT_EQ(ArtifactModel::getInstance()->getArtifactByOrder(1)->getFightAttribute()[0].addValue, 0);
}

}  // namespace
