#include "support/fixtures/MainCityLayouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The host's main city is what tools/samplelayouts writes from the descriptions the tests load.
TEST(MainCitySamples, ResourcesHoldTheMainCityLayouts) {
    for (const auto& [path, layout] : support::mainCityLayouts()) {
        SCOPED_TRACE(path);
        std::ifstream file(std::string(VARDEL_SOURCE_DIR) + "/resources/" + path);
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), support::layoutText(layout));
    }
}

}  // namespace
