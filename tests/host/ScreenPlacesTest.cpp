// Where the controls of the host's screens stand once their entrance has played: on the
// screen, where a finger reaches them.
#include "WidgetScreen.h"

#include "OpenWidget.h"

#include "DataCollection.h"
#include "ToolModule/UICardPrize.h"
#include "Widget/HeroShow/CardReveal.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "devkit/ScreenBox.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Helper.h"
#include "support/FramePump.h"
#include "support/FreshEngine.h"
#include "support/SampleWorld.h"
#include "support/fixtures/SampleFiles.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

engine::Rect screenBox(const engine::Node* node) { return ScreenBox::of(node); }

engine::Rect frameBox() { return ScreenBox::visibleFrame(); }

std::string text(const engine::Rect& box) { return ScreenBox::text(box); }

bool shown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Wholly cut off by a clipping view: not seen, so not reached either.
bool clippedAway(const engine::Node* node) {
    return ScreenBox::isEmpty(ScreenBox::visiblePart(node, ScreenBox::noFrame()));
}

template <typename T>
void collect(engine::Node* node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    for (engine::Node* child : node->getChildren()) collect(child, found);
}

class ScreenPlacesTest : public ::testing::Test {
protected:
    ScreenPlacesTest() {
        EXPECT_TRUE(support::writeSampleFiles(folder.packageRoot()));
        support::freshEngine();
        DataCollection::clearData();
    }
    ~ScreenPlacesTest() override { support::freshEngine(); }

    static engine::Scene* open(const std::string& name) { return openWidget(name, 0.0f); }
    // Frames of simulated time until `done` holds.
    static bool playUntil(const std::function<bool()>& done) {
        return runUntil(done, kPumpFrames, [] { engine::Director::getInstance()->mainLoop(1.0f / 60); });
    }

    TableFolder folder;
};

TEST_F(ScreenPlacesTest, AHeadBarInItsLayoutsHolderSlidesToTheTopOfTheScreen) {
    // The screens whose head bar goes in a holder of their layout.
    for (const char* name : {"arena", "refinery", "gift-mall", "operations"}) {
        SCOPED_TRACE(name);
        support::freshEngine();
        DataCollection::clearData();
        engine::Scene* scene = open(name);
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->mainLoop(0.0f);
        std::vector<LayerCommHeadInfo*> heads;
        collect(scene, heads);
        ASSERT_EQ(heads.size(), 1u);
        engine::ui::Button* back = heads.front()->getBackButton();
        ASSERT_NE(back, nullptr);
        const engine::Rect frame = frameBox();
        const bool atTop = playUntil([&] { return screenBox(back).getMaxY() <= frame.getMaxY(); });
        EXPECT_TRUE(atTop) << text(screenBox(back));
        EXPECT_TRUE(ScreenBox::within(screenBox(back), frame)) << text(screenBox(back));
        EXPECT_FLOAT_EQ(screenBox(back).getMaxY(), frame.getMaxY()) << "along the top edge";
        EXPECT_FLOAT_EQ(screenBox(back).getMinX(), frame.getMinX()) << "in the left corner";
    }
}

TEST_F(ScreenPlacesTest, EveryButtonOfTheMainCityLiesOnTheScreen) {
    engine::Scene* scene = open(WidgetScreen::kMainCity);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->mainLoop(0.0f);
    // The player's panel slides in from above.
    engine::Node* playerPanel = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(scene, "bg_juese");
    ASSERT_NE(playerPanel, nullptr);
    ASSERT_TRUE(playUntil([&] { return playerPanel->getNumberOfRunningActions() == 0; }));
    std::vector<engine::ui::Button*> buttons;
    collect(scene, buttons);
    std::set<std::string> checked;
    for (const engine::ui::Button* button : buttons) {
        if (!shown(button) || clippedAway(button)) continue;
        checked.insert(button->getName());
        EXPECT_TRUE(ScreenBox::within(screenBox(button), frameBox()))
            << button->getName() << " at " << text(screenBox(button));
    }
    // The player's panel, the feature column and the side column.
    for (const char* name : {"btn_playerInfo", "btn_vip", "btn_zhenxing", "btn_beibao", "btn_yingxiong", "btn_renwu",
                             "btn_paihang", "btn_duiwu", "btn_qiandao", "btn_youjian", "btn_haoyou", "btn_shezhi",
                             "btn_liaotian"}) {
        EXPECT_EQ(checked.count(name), 1u) << name << " is not shown";
    }
}

// The back a prize card turns up over: the draw's card back beside its face holder, the
// maze's face-down card beside its face-up one; none for the maze merchant's offer.
engine::Node* drawnBack(engine::Node* holder) { return holder->getParent()->getChildByTag(CardReveal::kBackTag); }
engine::Node* mazeBack(engine::Node* holder) {
    const std::string name = holder->getName();
    return holder->getParent()->getChildByName(name.substr(0, name.size() - 2));
}

// The card, its holder and the slot they turn or fly with have come to rest.
bool still(const engine::Node* card) {
    const engine::Node* node = card;
    for (int up = 0; up < 3 && node != nullptr; ++up, node = node->getParent()) {
        if (node->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

TEST_F(ScreenPlacesTest, APrizeCardCoversItsBackAndNoButton) {
    struct Case {
        const char* screen;
        std::function<engine::Node*(engine::Node*)> back;
    };
    const Case cases[] = {
        {"limited-hero-cards", drawnBack},
        {"maze-box", mazeBack},
        {"maze-offer", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        support::freshEngine();
        support::useSampleWorld(folder.packageRoot());
        DataCollection::clearData();
        engine::Scene* scene = open(c.screen);
        ASSERT_NE(scene, nullptr);
        std::vector<UICardPrize*> cards;
        ASSERT_TRUE(playUntil([&] {
            cards.clear();
            collect(scene, cards);
            for (const UICardPrize* card : cards) {
                if (!still(card)) return false;
            }
            return !cards.empty();
        }));
        std::vector<engine::ui::Button*> buttons;
        collect(scene, buttons);
        for (const UICardPrize* card : cards) {
            const engine::Rect face = screenBox(card->getFrame());
            if (c.back != nullptr) {
                const engine::Rect back = screenBox(c.back(card->getParent()));
                const bool covers = std::abs(face.getMinX() - back.getMinX()) <= 1 &&
                                    std::abs(face.getMinY() - back.getMinY()) <= 1 &&
                                    std::abs(face.getMaxX() - back.getMaxX()) <= 1 &&
                                    std::abs(face.getMaxY() - back.getMaxY()) <= 1;
                EXPECT_TRUE(covers) << text(face) << " over " << text(back);
            }
            for (const engine::ui::Button* button : buttons) {
                if (!shown(button)) continue;
                EXPECT_FALSE(face.intersectsRect(screenBox(button)))
                    << text(face) << " over " << button->getName() << " at " << text(screenBox(button));
            }
        }
    }
}

// The tower's and the trial's floor cursor, which the screens keep 30 in from their panel's
// left edge, stands on the screen beside its bar, on a phone that shows less of the design
// area's width and on one that shows more than it.
TEST_F(ScreenPlacesTest, TheFloorCursorStandsBesideItsBarOnEveryShape) {
    struct Shape {
        engine::Size frame;
        engine::ResolutionPolicy policy;
    };
    const Shape shapes[] = {{engine::Size(960, 640), engine::ResolutionPolicy::NO_BORDER},
                            {engine::Size(2160, 1080), engine::ResolutionPolicy::FIXED_HEIGHT}};
    for (const Shape& shape : shapes) {
        for (const char* screen : {"tower", "trial"}) {
            SCOPED_TRACE(std::string(screen) + " on " + text(engine::Rect(engine::Vec2::ZERO, shape.frame)));
            support::freshEngine();
            support::useSampleWorld(folder.packageRoot());
            DataCollection::clearData();
            engine::View* view = engine::Director::getInstance()->getView();
            view->setFrameSize(shape.frame.width, shape.frame.height);
            view->setDesignResolutionSize(1280, 720, shape.policy);
            engine::Scene* scene = open(screen);
            ASSERT_NE(scene, nullptr);
            auto* cursor = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(scene, "Img_Cursor");
            auto* bar = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(scene, "Img_Bar");
            ASSERT_NE(cursor, nullptr);
            ASSERT_NE(bar, nullptr);
            // Where the layout lays them once on the stage; the screen shows itself when the
            // server's answer comes, and moves the cursor up and down only.
            engine::Director::getInstance()->mainLoop(0.0f);
            const engine::Rect mark = screenBox(cursor);
            const engine::Rect track = screenBox(bar);
            EXPECT_TRUE(ScreenBox::within(mark, frameBox())) << text(mark) << " on " << text(frameBox());
            EXPECT_GE(track.getMinX(), mark.getMaxX()) << text(mark) << " beside " << text(track);
            EXPECT_LE(track.getMinX() - mark.getMaxX(), 20) << text(mark) << " beside " << text(track);
        }
    }
}

}  // namespace
