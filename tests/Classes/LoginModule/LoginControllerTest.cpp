#include "LoginModule/LoginController.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

// The reconnect check is scheduled on the controller itself.
TEST(LoginControllerTest, IsATargetOfTheScheduler) {
    support::freshEngine();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    LoginController* controller = LoginController::getInstance();
    int calls = 0;
    scheduler->schedule([&](float) { ++calls; }, controller, 0.5f, 0, 0.0f, false,
                        "LoginController::processReconnectRet");
    for (int i = 0; i < 30; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler->isScheduled("LoginController::processReconnectRet", controller));
    support::freshEngine();
}

}  // namespace
