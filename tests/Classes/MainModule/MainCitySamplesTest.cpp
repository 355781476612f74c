#include "support/SampleWorld.h"
#include "support/fixtures/MainCityLayouts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The host's main city is what tools/samplelayouts writes from the descriptions the tests load.
TEST(MainCitySamples, ResourcesHoldTheMainCityLayouts) {
    for (const auto& [path, layout] : support::mainCityLayouts()) {
        SCOPED_TRACE(path);
        EXPECT_EQ(support::fileText(support::sourcePath("resources/" + path)), support::layoutText(layout));
    }
}

}  // namespace
