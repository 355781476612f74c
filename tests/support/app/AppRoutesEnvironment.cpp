#include "AppLoginHooks.h"
#include "AppRoutes.h"
#include "AppStoreHooks.h"
#include "support/ExitGuard.h"

#include <gtest/gtest.h>

namespace {

// Every test program opens screens through the application's routes, its lower stores tell
// the upper ones and a login ends through the application's hooks, as the game does; the
// engine's end fails the test that caused it.
class AppRoutesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        AppRoutes::install();
        AppStoreHooks::install();
        AppLoginHooks::install();
        support::guardEngineExit();
    }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new AppRoutesEnvironment);

}  // namespace
