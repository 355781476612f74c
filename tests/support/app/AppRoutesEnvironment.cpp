#include "AppRoutes.h"

#include <gtest/gtest.h>

namespace {

// Every test program opens screens through the application's routes, as the game does.
class AppRoutesEnvironment : public testing::Environment {
public:
    void SetUp() override { AppRoutes::install(); }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new AppRoutesEnvironment);

}  // namespace
