/*
 * Checks the two faces of the trial's window: the choice among three opponents, filled from a
 * server reply, and the buff shop, filled from the model. Both use the same window class and
 * differ by the type given at creation. Stars, floor and the chosen difficulty live in the shared
 * model, so tests set them there before opening a window and read the outcome back from it. The
 * opponent cards come only with the reply and have to be waited for, while the buff cards are
 * there as soon as the window is open.
 */
#include "TowerWorld.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/BuffNode.h"
#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/Screens/LayerTrailHero.h"
#include "TowerModule/Screens/OpNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"
#include "support/fixtures/TrialLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The trial's opponent and buff window on floor 1 against the loopback game server.
class LayerOpTest : public TowerWorld {
protected:
    // The records are cleared after connecting, so the bodies compared later hold what the window
    // sent. DataManager is dropped after the text table is written, so its next use starts from a
    // new instance.
    LayerOpTest() {
        connect();
        server.clearRecords();
        EXPECT_TRUE(support::writeTrialLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20049,Leave the buffs?\n20069,Too few stars\n");
        DataManager::destroyInstance();
        model()->getTrailMainInfo().nCurFloor = 1;
    }
    // The scene holds the window, so the returned pointer stays good only as long as the window is
    // on it or a test retains it.
    LayerOp* open(LayerOp::POP_WND_TYPE type) {
        LayerOp* window = LayerOp::create(type);
        engine::Director::getInstance()->getRunningScene()->addChild(window);
        return window;
    }
    // Builds the same opponent under the keys 1 to 3. Of the nine places, index 1 alone holds a
    // hero and the rest are -1, so a search for the first filled place has to get past place 0.
    static std::string opponents(int hardLevel) {
        std::string places;
        for (int i = 0; i < 9; ++i)
            places += std::string(i ? "," : "") + (i == 1 ? R"({"id":10203,"stars":3})" : R"({"id":-1,"stars":1})");
        const std::string one = R"({"id":5,"name":"Ann","level":30,"totalAtk":900,"matrixIds":[)" + places + "]}";
        return ok(R"({"hardLevel":)" + std::to_string(hardLevel) + R"(,"enemyInfo":{"1":)" + one + R"(,"2":)" + one +
                  R"(,"3":)" + one + "}}");
    }
    void run(float seconds) {
        // The added 0.5 rounds to the nearest frame: 0.7 s is meant to be 35 frames, and a
        // quotient slightly below 35 would otherwise be cut to 34.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) frame(0.02f);
    }
};

TEST_F(LayerOpTest, TheOpponentChoiceLaysOutThreeCardsAndHonoursTheFixedDifficulty) {
    server.answer(TowerController::kTrailOp, opponents(2));
    LayerOp* window = open(LayerOp::POP_WND_TYPE_OP);
    const tagUI_Trail_Op& ui = window->getUi();
    EXPECT_TRUE(ui.pImgOpTitle->isVisible());
    EXPECT_FALSE(ui.pImgBuffTitle->isVisible());
    EXPECT_FALSE(ui.pImgStarBg->isVisible());
    EXPECT_FALSE(ui.pLabTips->isVisible());
    ASSERT_TRUE(runUntil([&] { return window->getOps().size() == 3; }));
    EXPECT_EQ(bodies(TowerController::kTrailOp), (std::vector<std::string>{""}));
    const float xs[] = {385, 710, 1035};
    for (const auto& [level, card] : window->getOps()) {
        EXPECT_EQ(card->getPosition(), engine::Vec2(xs[level - 1], 580));
        // A fixed difficulty of 2 leaves the button of the middle card as the one that can be
        // pressed.
        EXPECT_EQ(card->getUi().pBtnChallenge->isEnabled(), level == 2) << level;
        // The angles are 60, 90 and 120 for levels 1, 2 and 3.
        EXPECT_EQ(card->getFlipAngle(), 60.0f + 30.0f * static_cast<float>(level - 1));
    }
    trialStars(9);
    EXPECT_EQ(ui.pLabStar->getString(), "") << "the opponent choice shows no stars";

    window->onOpChallange(3);
    EXPECT_EQ(model()->getSelectedOpLv(), 3);
}

TEST_F(LayerOpTest, TheCardFlipsToTheLineUpAndShowsTheFirstFilledPlace) {
    // Difficulty 0 fixes nothing, so the three cards can be challenged.
    server.answer(TowerController::kTrailOp, opponents(0));
    LayerOp* window = open(LayerOp::POP_WND_TYPE_OP);
    ASSERT_TRUE(runUntil([&] { return window->getOps().size() == 3; }));
    for (const auto& [level, card] : window->getOps()) EXPECT_TRUE(card->getUi().pBtnChallenge->isEnabled());
    OpNode* hard = window->getOps().at(3);
    EXPECT_EQ(hard->getShownResId(), 102) << "place 0 is empty; hero 10203 is resource 102";
    EXPECT_EQ(hard->getUi().pImgTitle->getTextureName(), "Image/UINewtower/Icon/img_kunnan.png");
    EXPECT_EQ(hard->getUi().pImgCard->getTextureName(), "Image/UINewtower/Icon/btn_kunnan_1.png");

    hard->onCardClicked(nullptr, TouchType::ENDED);
    run(0.7f);
    const tagUI_Trail_Op_Node& face = hard->getUi();
    // Every head is shown on the back, although the line-up has a single hero.
    for (UIToolHeader* head : face.pHeads) EXPECT_TRUE(head->isVisible());
    EXPECT_TRUE(face.pImgFullShade->isVisible());
    // The members have different widget types, so they are cast to one base pointer to share a
    // list.
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(face.pLabCaption), static_cast<engine::Node*>(face.pLabScore),
          static_cast<engine::Node*>(face.pImgStar), static_cast<engine::Node*>(face.pLabStar),
          static_cast<engine::Node*>(face.pImgLowerShade)}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    hard->onCardClicked(nullptr, TouchType::ENDED);
    run(0.7f);
    EXPECT_FALSE(face.pHeads[0]->isVisible());
    EXPECT_TRUE(face.pLabCaption->isVisible());
}

TEST_F(LayerOpTest, BuffsAreBoughtWithStarsAndARefusalGivesTheCardBack) {
    model()->setBuffTriggered(true);
    // The pairs are buff id and price in stars. With 5 stars, 7 and 9055 can be paid and 8 cannot.
    model()->updateBuffContent({{7, 5}, {9055, 5}, {8, 6}});
    trialStars(5);
    LayerOp* window = open(LayerOp::POP_WND_TYPE_BUFF);
    EXPECT_EQ(window->getUi().pLabStar->getString(), "5");
    ASSERT_EQ(window->getBuffs().size(), 3u);
    // Cards are placed in the order given, 7, 9055, 8, at 200, 545 and 890. The loop goes by id,
    // 7, 8, 9055, which is why the last two numbers are swapped here.
    const float xs[] = {200, 890, 545};
    size_t i = 0;
    for (const auto& [buffId, card] : window->getBuffs())
        EXPECT_EQ(card->getPosition(), engine::Vec2(xs[i++], 310)) << buffId;

    window->onBuffClicked(9055);
    bool picker = false;
    for (engine::Node* child : window->getChildren()) picker = picker || dynamic_cast<LayerTrailHero*>(child);
    EXPECT_TRUE(picker) << "the single-hero buff asks for its hero first";
    window->onBuffClicked(8);
    EXPECT_EQ(support::takeTip(), "Too few stars");

    ASSERT_TRUE(
        exchange(TowerController::kBuyBuff, R"({"result":0,"msg":"Sold out"})", [&] { window->onBuffClicked(7); }));
    // A single body proves that the hero picker and the unaffordable buff sent nothing. Its petId
    // of -1 goes with a buff that needs no hero.
    EXPECT_EQ(bodies(TowerController::kBuyBuff), (std::vector<std::string>{R"({"buffId":7,"petId":-1})"}));
    BuffNode* card = window->getBuffs().at(7);
    EXPECT_EQ(card->getUi().button->getChildByName(BuffNode::kStampName), nullptr) << "the refusal took the mark back";
    EXPECT_TRUE(card->getUi().button->isTouchEnabled());
}

TEST_F(LayerOpTest, LeavingTheBuffsAsksWhileOneIsAffordable) {
    model()->setBuffTriggered(true);
    model()->updateBuffContent({{7, 5}});
    trialStars(5);
    LayerOp* asking = open(LayerOp::POP_WND_TYPE_BUFF);
    asking->onBtnClicked(nullptr, TouchType::ENDED);
    ASSERT_EQ(support::popups().size(), 1u);
    // Cancelling keeps the buff stage open.
    asking->onCustomPopRet(nullptr, CustomRetType::Cancel);
    EXPECT_TRUE(model()->isBuffTriggered());

    // At 6 stars nothing can be paid with 5, so the window leaves without a question.
    model()->updateBuffContent({{7, 6}});
    LayerOp* leaving = open(LayerOp::POP_WND_TYPE_BUFF);
    // Closing takes the window off the scene, which could free it; the extra reference keeps it
    // valid for the parent check and is given back at the end.
    leaving->retain();
    leaving->onBtnClicked(nullptr, TouchType::ENDED);
    EXPECT_FALSE(model()->isBuffTriggered());
    EXPECT_EQ(model()->getTrailCurFloor(), 2) << "the trial moves one floor on";
    frame();
    EXPECT_EQ(leaving->getParent(), nullptr);
    leaving->release();
}

}  // namespace
