#include "Utils/Text/LogMask.h"

#include <gtest/gtest.h>

TEST(LogMask, SecretValuesAreMaskedWhereverTheyStand) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"subChannelId":3,"token":"abc123","userId":7})", R"({"subChannelId":3,"token":"***","userId":7})"},
        {R"({"password": "p\"w", "pwd":12345, "sign" : "ff"})", R"({"password": "***", "pwd":"***", "sign" : "***"})"},
        {R"({"data":{"Token":"x","list":[{"sign":{"a":"}"}}]}})",
         R"({"data":{"Token":"***","list":[{"sign":"***"}]}})"},
        {R"({"name":"token","tokens":"kept"})", R"({"name":"token","tokens":"kept"})"},
        // An escaped backslash ends a string; escaped quotes do not.
        {R"({"note":"a\\","token":"t"})", R"({"note":"a\\","token":"***"})"},
        {R"({"note":"\"token\":1","pwd":"x"})", R"({"note":"\"token\":1","pwd":"***"})"},
        {R"(["token","pwd"])", R"(["token","pwd"])"},
        {"", ""},
        {R"({"token":"unterminated)", R"({"token":"***")"},
        {R"({"token":)", R"({"token":)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(LogMask::masked(c.json), c.expected);
    }
}

TEST(LogMask, CallersCanNameTheirOwnSecrets) {
    const std::vector<std::string> keys = {"mac", "umacid", "imei", "sign"};
    EXPECT_EQ(LogMask::masked(R"({"mac":"00:11","imei":"8601","token":"t","sign":"s"})", keys),
              R"({"mac":"***","imei":"***","token":"t","sign":"***"})");
}

TEST(LogMask, SecretQueryValuesAreMasked) {
    const std::vector<std::string> keys = {"sign", "openid", "uid"};
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"http://a.test/p?uname=Ann&sign=ff00&sid=1&UID=42&openid=sdk-7&pay=6",
         "http://a.test/p?uname=Ann&sign=***&sid=1&UID=***&openid=***&pay=6"},
        {"http://a.test/p?sign=&uid", "http://a.test/p?sign=***&uid"},
        {"http://a.test/p?signed=1&x=sign#uid=3", "http://a.test/p?signed=1&x=sign#uid=3"},
        {"http://a.test/p", "http://a.test/p"},
        {"http://a.test/p?", "http://a.test/p?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LogMask::maskedQuery(c.url, keys), c.expected);
    }
}
