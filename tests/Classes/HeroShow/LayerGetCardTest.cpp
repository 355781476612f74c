/*
 * Plays the show for a newly gained hero card frame by frame and checks its order, its timing and
 * the way it ends. A converted card can be closed at once, while a new hero runs through title,
 * card, introduction and fighter before the mask appears that lets the player leave. Leaving runs
 * the callback directly, or hands it to the relation pop-up if a fate was completed, and the
 * counter in the fixture shows that it runs once. A frame lasts 0.02 s and armatures play 60 of
 * their frames a second, from which the expected frame counts follow.
 */
#include "Widget/HeroShow/LayerGetCard.h"

#include "HeroScreens.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "Widget/SpineAnimation.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/GuideHookRecorder.h"

#include <functional>

namespace {

class LayerGetCardTest : public HeroScreens {
protected:
    LayerGetCardTest() {
        layout(LayerGetCard::kLayoutFile, support::getCardLayout());
        layout(UICardHead::kLayoutFile, support::cardHeadLayout());
        // The lengths set the timing of the staged show: 30, 20 and 12 armature frames last 0.5,
        // 0.33 and 0.2 s, which is 25, 17 and 10 frames of the test.
        armature("Ani_HuoDeXinKa", "Ani_HuoDeXinKa", 30, false);
        armature("Ani_HuoDeXinKa_WenZi", "Ani_HuoDeXinKa", 20, false);
        armature("Anikapaizhuangshi", "Animation5", 12, false);
        armature("Ani_KaPaiHuoQu_G", "glow", 20, true);
        // The four animations have lengths of their own and are the ones the fighter is expected
        // to queue; "wait" comes twice in that queue.
        support::writeSkeleton(
            folder.packageRoot() + "Image/HeroAction/101/101",
            {{"skin1"}, {{"jump1", 1.0, {}}, {"jump2", 0.5, {}}, {"wait", 0.4, {}}, {"victory", 0.6, {}}}});
        // Skill 5001 is the one that the character row of hero 101 names, so the introduction has
        // a skill name to show.
        folder.writePackageTable(DATA_SKILL, "id,resId,capTxt\n5001,77,ff0000::Strike\n");
    }

    void armature(const std::string& name, const std::string& movement, int frames, bool loop) const {
        support::writeArmatureExport(folder.packageRoot() + "Image/" + name + "/" + name + ".ExportJson",
                                     {{name, {}, {{movement, frames, loop, 0, {}}}}});
    }

    LayerGetCard* open(bool converted, int fragments = 0) {
        LayerGetCard* show = LayerGetCard::create(kHero, converted, fragments, [this] { ++closed; });
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
        // hence the check for null before the show is added.
        EXPECT_NE(show, nullptr);
        if (show != nullptr) scene->addChild(show, 4);
        return show;
    }
    // Runs frames until the condition holds; the number of frames it took, or -1.
    static int framesUntil(const std::function<bool()>& done, int limit = 600) {
        // A frame runs before the first check, so a condition that already holds gives 1, not 0. A
        // further call counts from where the last one stopped, and that is why tests subtract or
        // expect the distance between two events.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    static engine::ui::Widget* widget(engine::Node* show, const char* name) {
        return support::widget(show, name);
    }
    // Taps the middle of the screen and runs one frame; whatever takes a frame longer, such as
    // leaving the scene, needs another frame() in the test.
    static void tapScreen() {
        engine::tap(engine::Vec2(640, 360));
        frame();
    }

    // Number of times the show's callback has run, also when the relation pop-up runs it in the
    // show's place.
    int closed = 0;
};

}  // namespace

TEST_F(LayerGetCardTest, ConvertedCardShowsItsFragmentsAndTheFirstTapCloses) {
    LayerGetCard* show = open(true, 30);
    auto* conversion = dynamic_cast<engine::ui::Text*>(widget(show, "Lab_zhuanhua"));
    EXPECT_TRUE(conversion->isVisible());
    // The number stands between the two texts 20001 and 20002, whose blanks at the end and the
    // start separate the words.
    EXPECT_EQ(conversion->getString(), "Converted into 30 fragments");
    EXPECT_FALSE(conversion->getChildren().empty());  // outlined
    EXPECT_FALSE(widget(show, "Panel_tishi")->isVisible());
    EXPECT_TRUE(widget(show, "Panel_tishi")->getChildren().empty());
    EXPECT_EQ(show->getFighter(), nullptr);
    EXPECT_FALSE(widget(show, "Lab_jieshao1")->isVisible());
    EXPECT_EQ(show->getCardHead()->getNumberOfRunningActions(), 0u);  // no bob
    EXPECT_EQ(show->getCardHead()->getNameLabel()->getString(), "Hero101");
    // No frame has run yet: a converted card has no staging to wait for, so it may be left from
    // the start.
    ASSERT_TRUE(show->getContinueMask()->isVisible());

    tapScreen();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(clicks(), 1);
    frame();
    EXPECT_FALSE(inScene(show));
}

TEST_F(LayerGetCardTest, NewHeroIsStagedAndCannotBeSkipped) {
    // Records the calls to the tutorial from here on, so it has to exist before the show is
    // opened.
    GuideHookRecorder tutorial;
    own(10);
    LayerGetCard* show = open(false);
    UICardHead* card = show->getCardHead();
    EXPECT_GT(card->getNumberOfRunningActions(), 0u);  // it bobs
    // The card starts at a tenth of its size and grows to full size during the show.
    EXPECT_FLOAT_EQ(card->getScaleImg()->getScale(), 0.1f);
    engine::Node* title = widget(show, "Panel_tishi");
    ASSERT_EQ(title->getChildren().size(), 1u);
    EXPECT_EQ(title->getChildren()[0]->getName(), "Ani_HuoDeXinKa");

    // 20 armature frames last 0.333 s; 16 frames reach 0.32 s and 17 reach 0.34 s, so the text
    // goes in the 17th.
    EXPECT_EQ(framesUntil([&] { return !widget(show, "Panel_tishi_wenzi")->isVisible(); }), 17);  // 20 armature frames
    // 30 armature frames last 0.5 s, the 25th frame from the start, and 17 of these have already
    // been counted.
    EXPECT_EQ(framesUntil([&] { return !title->isVisible(); }), 25 - 17);                         // 30 armature frames
    engine::Node* decoration = card->getChildByName("Anikapaizhuangshi");
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->getPosition(), engine::Vec2(100 - 8, 150 + 12));

    engine::ui::Widget* intro[] = {widget(show, "Lab_jieshao1"), widget(show, "img_pro"), widget(show, "img_skill_2")};
    const engine::Vec2 home[] = {{800, 500}, {800, 400}, {800, 300}};
    // The 12 armature frames of the decoration last 0.2 s, which makes 10 frames until it is
    // removed.
    EXPECT_EQ(framesUntil([&] { return card->getChildByName("Anikapaizhuangshi") == nullptr; }), 10);
    EXPECT_FLOAT_EQ(card->getScaleImg()->getScale(), 1.0f);  // popped in: 1.25 in 0.5 s, then 1.0 in 0.1 s
    // The introduction waits 300 beyond the right edge of the 1280 wide screen and has its own
    // height already, so it only has to slide in sideways.
    EXPECT_EQ(intro[0]->getPosition(), engine::Vec2(1280 + 300, 500));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(intro[0])->getString(), "A brave general");
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(widget(show, "Img_zizhiLv"))->getTextureName(),
              "Image/Icon/global/img_zizhi_7.png");
    EXPECT_NE(widget(show, "img_skillname")->getChildByName("SkillName"), nullptr);

    engine::Node* cardPanel = widget(show, "Pnl_hero");
    // The card's panel needs 15 frames, 0.3 s, to move aside, and the introduction arrives after
    // that.
    EXPECT_EQ(framesUntil([&] { return cardPanel->getPositionX() == 160; }), 15);
    EXPECT_EQ(cardPanel->getPosition(), engine::Vec2(160, 150 - 30));
    EXPECT_FLOAT_EQ(cardPanel->getScale(), 1.15f);

    int arrived[3] = {};
    tapScreen();  // the mask is still hidden: nothing happens
    for (int i = 0; i < 3; ++i) {
        // Each wait begins when the item before has arrived, so the entries after the first are
        // distances between arrivals. The mask must stay hidden until the third item is home,
        // otherwise the player could leave too early.
        arrived[i] = framesUntil([&] { return intro[i]->getPosition() == home[i]; });
        if (i < 2) {
            EXPECT_FALSE(show->getContinueMask()->isVisible());
        }
    }
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(show->getContinueMask()->isVisible());
    // The tutorial is told exactly once; a second call would make the list longer and the
    // comparison fail.
    EXPECT_EQ(tutorial.now, std::vector<int>{10036});  // once the show may be left
    EXPECT_GT(arrived[0], 0);
    EXPECT_EQ(arrived[1], 5);  // 0.1 s after the one before
    EXPECT_EQ(arrived[2], 5);
}

TEST_F(LayerGetCardTest, HeroJumpsInAndCelebratesInItsQueue) {
    own(10);
    LayerGetCard* show = open(false);
    ASSERT_GT(framesUntil([&] { return show->getFighter() != nullptr; }), 0);
    SpineAnimation* fighter = show->getFighter();
    // The fighter starts its jump ten times faster and is back at normal speed by the end of the
    // queue.
    EXPECT_FLOAT_EQ(fighter->getTimeScale(), 10.0f);
    EXPECT_EQ(widget(show, "hero_ani")->getPosition(), engine::Vec2(100, 720));
    // Starts with the animation already playing, as the loop below adds a name only when it
    // differs from the last one. The same animation played twice in a row would therefore show up
    // once.
    std::vector<std::string> played{fighter->getCurrent(0)->getAnimationName()};
    for (int i = 0; i < 300; ++i) {
        frame();
        const engine::spine::TrackEntry* now = fighter->getCurrent(0);
        // There may be no current track in a frame, so the entry is checked before its name is
        // read.
        if (now != nullptr && now->getAnimationName() != played.back()) played.push_back(now->getAnimationName());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"jump1", "jump2", "wait", "victory", "wait"}));
    // The last "wait" loops, so the fighter keeps moving for as long as the player leaves the show
    // open.
    EXPECT_TRUE(fighter->getCurrent(0)->getLoop());
    EXPECT_FLOAT_EQ(fighter->getTimeScale(), 1.0f);
    EXPECT_EQ(widget(show, "hero_ani")->getPosition(), engine::Vec2(900, 100));
}

TEST_F(LayerGetCardTest, MissingAnimationFilesDoNotHoldTheShow) {
    for (const char* name : {"Ani_HuoDeXinKa", "Ani_HuoDeXinKa_WenZi", "Anikapaizhuangshi"}) {
        // The steps of the show follow the ends of these armatures; without the files it has to go
        // on by itself until the mask appears.
        std::remove((folder.packageRoot() + "Image/" + name + "/" + name + ".ExportJson").c_str());
    }
    own(10);
    LayerGetCard* show = open(false);
    EXPECT_GT(framesUntil([&] { return show->getContinueMask()->isVisible(); }), 0);
}

TEST_F(LayerGetCardTest, GlowStands13PointsFurtherRightOnlyOnA2436WideFrame) {
    struct Case {
        float frameWidth;
        float frameHeight;
        float offset;
    };
    // The offset depends on a width of exactly 2436: one point less, 2435, already gives the usual
    // -13.
    const Case cases[] = {{1280, 720, -13}, {2436, 1125, 0}, {2435, 1125, -13}};
    support::eachCase(cases, [&](const Case& c) {
        SCOPED_TRACE(c.frameWidth);
        // The frame size is set before the show is opened, so that the show finds it when it
        // places the glow.
        engine::Director::getInstance()->getView()->setFrameSize(c.frameWidth, c.frameHeight);
        own(10);
        LayerGetCard* show = open(false);
        engine::Node* panel = widget(show, "Panel_zhanshi");
        ASSERT_GT(framesUntil([&] { return panel->getChildByName("Ani_KaPaiHuoQu_G") != nullptr; }), 0);
        const engine::Size size = show->getContentSize();
        // Reckoned from the show's own size, which may change with the frame. A show of 1280 by
        // 720 would have its glow at (640 - 13, 360 - 55) = (627, 305).
        EXPECT_EQ(support::child(panel, "Ani_KaPaiHuoQu_G")->getPosition(),
                  engine::Vec2(size.width / 2 + c.offset, size.height / 2 - 55));
        // Taken out so that the next case does not run with this show still in the scene.
        scene->removeChild(show);
    });
}

TEST_F(LayerGetCardTest, AFateCompletedOpensTheRelationPopupWhichRunsTheCallbackOnce) {
    own(10);
    LayerGetCard* show = open(false);
    ASSERT_GT(framesUntil([&] { return show->getContinueMask()->isVisible(); }), 0);
    tapScreen();
    // The tap closes the show but must not run the callback yet, since that now belongs to the
    // relation pop-up.
    EXPECT_EQ(closed, 0);
    LayerHeroRelation* relation = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<LayerHeroRelation*>(child)) relation = found;
    }
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->getLocalZOrder(), LayerGetCard::kRelationZOrder);
    frame();
    EXPECT_FALSE(inScene(show));
    EXPECT_EQ(closed, 0);

    tapScreen();
    EXPECT_EQ(closed, 1);
    frame();
    EXPECT_FALSE(inScene(relation));
    // Checked again after the pop-up has left the scene, because its removal must not run the
    // callback a second time.
    EXPECT_EQ(closed, 1);
}

TEST_F(LayerGetCardTest, WithoutAFatedRelationTheTapRunsTheCallbackItself) {
    // Leaves the table with its header alone: the partners are still owned, but no fate has a row,
    // so there is nothing for a relation pop-up to show.
    relations("");
    own(10);
    LayerGetCard* show = open(false);
    ASSERT_GT(framesUntil([&] { return show->getContinueMask()->isVisible(); }), 0);
    tapScreen();
    EXPECT_EQ(closed, 1);
    frame();
    EXPECT_FALSE(inScene(show));
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<LayerHeroRelation*>(child), nullptr);
}
