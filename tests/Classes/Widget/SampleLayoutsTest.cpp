#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The samples under resources/ are what tools/samplelayouts writes from the same
// descriptions the tests load.
TEST(SampleLayouts, ResourcesHoldTheCommonWidgetLayouts) {
    for (const auto& [path, layout] : support::commonWidgetLayouts()) {
        SCOPED_TRACE(path);
        std::ifstream file(std::string(VARDEL_SOURCE_DIR) + "/resources/" + path);
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), support::layoutText(layout));
    }
}

}  // namespace
