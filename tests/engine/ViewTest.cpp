/*
 * Checks how a view fits a design size into a frame under each policy in the table, and when that
 * fit is computed again. The table test sets the frame, then the design size, and reads back the
 * visible area. The second test goes through the director's window size, so it also covers a frame
 * change after the policy was set and sizes that must be refused.
 */
#include "engine/View.h"

#include <gtest/gtest.h>

#include "engine/Director.h"

using namespace engine;

namespace {

TEST(ViewFit, VisibleSizeAndOriginFollowTheFit) {
    struct Case {
        Size frame;
        Size design;
        ResolutionPolicy policy;
        // Differs from the requested design only under FIXED_HEIGHT: the height of 720 stays and
        // the width follows the frame, 2160 / 1080 * 720 = 1440.
        Size effectiveDesign;
        Size visible;
        Vec2 origin;
    };
    // For the cut case the scale is the larger of 960 / 1280 and 640 / 720, about 0.889. The
    // visible width is 960 / 0.889 = 1080, and half of the missing 200 becomes the origin x of
    // 100.
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, ResolutionPolicy::NO_BORDER, {1280, 720}, {1280, 720}, {0, 0}},
        // aspect 1.5: scaled by 720/640 to fill; the sides are cut
        {{960, 640}, {1280, 720}, ResolutionPolicy::NO_BORDER, {1280, 720}, {1080, 720}, {100, 0}},
        {{1024, 768}, {1280, 720}, ResolutionPolicy::SHOW_ALL, {1280, 720}, {1280, 720}, {0, 0}},
        {{2160, 1080}, {720, 720}, ResolutionPolicy::FIXED_HEIGHT, {1440, 720}, {1440, 720}, {0, 0}},
        {{2436, 1125}, {1559.04f, 720}, ResolutionPolicy::SHOW_ALL, {1559.04f, 720}, {1559.04f, 720}, {0, 0}},
        {{1280, 720}, {800, 600}, ResolutionPolicy::EXACT_FIT, {800, 600}, {800, 600}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height << " policy "
                                        << static_cast<int>(c.policy));
        View* view = View::create("fit");
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.effectiveDesign.width);
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.effectiveDesign.height);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
    }
}

TEST(ViewFit, FrameChangesRefitAndBadSizesAreRefused) {
    // The director is shared, so it is reset here and again at the end to keep this view out of
    // other tests.
    Director::getInstance()->reset();
    View* view = View::create("My Game");
    Director::getInstance()->setView(view);
    EXPECT_EQ(view->getTitle(), "My Game");
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(View::kDefaultFrameWidth, View::kDefaultFrameHeight));

    view->setDesignResolutionSize(720, 720, ResolutionPolicy::FIXED_HEIGHT);
    view->setFrameSize(2160, 1080);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(1440, 720));
    // A zero or negative side rejects the whole call: the valid 1080 is not taken over, nor is the
    // SHOW_ALL policy.
    view->setFrameSize(0, 1080);
    view->setDesignResolutionSize(-1, 720, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view->getFrameSize(), Size(2160, 1080));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    // The wide-device check compares the width exactly.
    view->setFrameSize(2436, 1125);
    EXPECT_TRUE(view->getFrameSize().width == 2436.0f);
    Director::getInstance()->reset();
}

}  // namespace
