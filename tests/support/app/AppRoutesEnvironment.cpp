#include "AppRoutes.h"
#include "AppStoreHooks.h"

#include <gtest/gtest.h>

namespace {

// Every test program opens screens through the application's routes, and its lower stores
// tell the upper ones through the application's hooks, as the game does.
class AppRoutesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        AppRoutes::install();
        AppStoreHooks::install();
    }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new AppRoutesEnvironment);

}  // namespace
