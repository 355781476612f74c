/*
 * Checks that the StarsCamp factory yields null and that initUI on a stack instance adds no child
 * to the running scene.
 */
#include "StarsCamp/StarsCamp.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(StarsCampTest, MakesNothingAndSettingUpShowsNothing) {
    support::freshEngine();
    EXPECT_EQ(StarsCamp::create(), nullptr);
    StarsCamp camp;
    camp.initUI();
    EXPECT_TRUE(engine::Director::getInstance()->getRunningScene()->getChildren().empty());
}

}  // namespace
