#include "UpgradeModule/Package/UpdateNames.h"

#include <gtest/gtest.h>

TEST(UpdateNames, VersionsFitForFileNames) {
    struct Case {
        std::string version;
        bool safe;
    };
    const Case cases[] = {
        {"1.0.3", true},
        {"2.0.0-beta_7", true},
        {std::string(64, '9'), true},
        {"", false},
        {std::string(65, '9'), false},
        {"../1.0", false},
        {"1.0/2", false},
        {"1 0", false},
        {"1.0\\2", false},
        {std::string("1\0", 2), false},
        {"versión", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UpdateNames::printable(c.version));
        EXPECT_EQ(UpdateNames::isSafeVersion(c.version), c.safe);
    }
}

TEST(UpdateNames, EntryNamesThatStayBelowTheFolder) {
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"Resources/Image/a.png", true},
        {"Resources/", true},
        {"vardel_1.0.0_1.0.1.patch", true},
        {"..Resources/a..b", true},
        {std::string(511, 'a'), true},
        {std::string(512, 'a'), false},  // would not fit the name buffer: refused, not cut
        {"", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"./a", false},
        {"/etc/passwd", false},
        {"C:evil", false},
        {"c:/evil", false},
        {"a\\..\\..\\x", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"a//b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UpdateNames::printable(c.name.substr(0, 40)));
        EXPECT_EQ(UpdateNames::isSafeEntryName(c.name), c.safe);
    }
}

TEST(UpdateNames, OnlyHttpAndHttpsAreFetched) {
    EXPECT_TRUE(UpdateNames::isFetchableUrl("http://host/p.zip"));
    EXPECT_TRUE(UpdateNames::isFetchableUrl("HTTPS://host/p.zip"));
    for (const char* url : {"", "file:///etc/passwd", "ftp://host/p.zip", "host/p.zip", "gopher://x"}) {
        EXPECT_FALSE(UpdateNames::isFetchableUrl(url)) << url;
    }
}
