/*
 * Drives a slider through setValue and through injected touches, and records the value at each
 * VALUE_CHANGED report. The fixture assembles it from blank sprites of fixed sizes, so places on
 * the 200 wide track convert directly to values. Injected touches take effect when a frame runs,
 * which is why the checks on them follow a call to frames.
 */
#include "engine/ext/ControlSlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"

using namespace engine;
using namespace engine::ext;

namespace {

Sprite* part(float width, float height) {
    Sprite* sprite = Sprite::create();
    sprite->setContentSize(Size(width, height));
    return sprite;
}

class ControlSliders : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        slider_ = ControlSlider::create(part(200, 20), part(200, 20), part(20, 20), part(24, 24));
        ASSERT_NE(slider_, nullptr);
        slider_->setPosition(Vec2(300, 100));  // centred: spans x 200..400
        // The handler reads the value back from the slider, so the list also proves that the value
        // is already set when the report goes out.
        slider_->addTargetWithActionForControlEvents(
            slider_, [this](Ref*, Control::EventType) { values.push_back(slider_->getValue()); },
            Control::EventType::VALUE_CHANGED);
        scene_->addChild(slider_);
    }

    ControlSlider* slider_ = nullptr;
    std::vector<float> values;
};

TEST_F(ControlSliders, SetValueClampsAndReportsEveryCall) {
    slider_->setMinimumValue(0);
    slider_->setMinimumAllowedValue(0.15f);
    slider_->setMaximumValue(1);
    slider_->setMaximumAllowedValue(0.85f);
    // Drops whatever setting the bounds reported, so the list holds the four calls below and
    // nothing else.
    values.clear();
    slider_->setValue(0.15f);
    slider_->setValue(0.15f);  // unchanged, reported again
    slider_->setValue(2.0f);
    slider_->setValue(-1.0f);
    // The allowed range does the clamping, not the outer one: 2.0 becomes 0.85 and -1.0 becomes
    // 0.15.
    EXPECT_EQ(values, (std::vector<float>{0.15f, 0.15f, 0.85f, 0.15f}));
    EXPECT_FLOAT_EQ(slider_->getThumbSprite()->getPositionX(), 200 * 0.15f);
}

TEST_F(ControlSliders, ATouchSetsTheValueFromItsPlace) {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, Vec2(250, 100));
    frames(1);
    // The track starts at x 200 and is 200 wide, so a touch at 250 gives (250 - 200) / 200 = 0.25.
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.25f);
    EXPECT_TRUE(slider_->getSelectedThumbSprite()->isVisible());
    EXPECT_FALSE(slider_->getThumbSprite()->isVisible());
    input->injectTouchMoved(0, Vec2(500, 100));  // beyond the end: the maximum
    input->injectTouchEnded(0, Vec2(500, 100));
    frames(1);
    EXPECT_FLOAT_EQ(slider_->getValue(), 1.0f);
    EXPECT_TRUE(slider_->getThumbSprite()->isVisible());
    // One report for the touch and one for the move; letting go at the same place adds none.
    EXPECT_EQ(values.size(), 2u);

    slider_->setEnabled(false);
    tap(Vec2(250, 100));
    frames(1);
    EXPECT_EQ(values.size(), 2u);
}

TEST(ControlSliderFiles, MissingPicturesGiveNoSlider) {
    // This test runs without the fixture, so it resets the director itself before and after.
    Director::getInstance()->reset();
    TempFolder folder;
    FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
    ASSERT_TRUE(support::writePng(folder / "track.png", 100, 10));
    // The track picture exists but the other two were never written, and one missing picture is
    // enough to give null.
    EXPECT_EQ(ControlSlider::create("track.png", "fill.png", "thumb.png"), nullptr);
    ControlSlider* slider = ControlSlider::create("track.png", "track.png", "track.png");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getContentSize(), Size(100, 10));
    FileUtils::destroyInstance();
    Director::getInstance()->reset();
}

}  // namespace
