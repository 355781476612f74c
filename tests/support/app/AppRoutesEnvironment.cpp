#include "AppLoginHooks.h"
#include "AppRoutes.h"

#include <gtest/gtest.h>

namespace {

// Every test program opens screens through the application's routes and ends a login
// through its hooks, as the game does.
class AppRoutesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        AppRoutes::install();
        AppLoginHooks::install();
    }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new AppRoutesEnvironment);

}  // namespace
