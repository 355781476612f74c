#include "Utils/Text/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonReader, WrongTypesGiveTheDefault) {
    Json::Value root;
    ASSERT_TRUE(reply::parse(R"({"n":"12","f":2.9,"s":7,"b":"true","o":[1],"a":{"x":1},"big":1e30,"t":"x1"})", root));
    EXPECT_EQ(reply::toInt(root, "n"), 12);
    EXPECT_EQ(reply::toInt(root, "f"), 2);
    EXPECT_EQ(reply::toInt(root, "t", -1), -1);
    EXPECT_EQ(reply::toInt(root, "missing", 5), 5);
    EXPECT_EQ(reply::toInt(root, "big"), 2147483647);
    EXPECT_EQ(reply::toString(root, "s"), "7");
    EXPECT_EQ(reply::toString(root, "o", "none"), "none");
    EXPECT_TRUE(reply::toBool(root, "b"));
    EXPECT_TRUE(reply::object(root, "o").isObject());
    EXPECT_TRUE(reply::object(root, "o").empty());
    EXPECT_TRUE(reply::array(root, "a").isArray());
    EXPECT_EQ(reply::object(root, "a")["x"].asInt(), 1);
}

TEST(JsonReader, MembersOfANonObjectAreDefaults) {
    Json::Value root;
    ASSERT_TRUE(reply::parse("[1,2]", root));
    EXPECT_EQ(reply::toInt(root, "x", 3), 3);
    EXPECT_TRUE(reply::array(root, "x").empty());
}

TEST(JsonReader, MalformedOrDeeplyNestedTextIsRefused) {
    Json::Value root;
    EXPECT_FALSE(reply::parse("{\"a\":", root));
    EXPECT_TRUE(root.isNull());
    EXPECT_FALSE(reply::parse(std::string(100000, '['), root));
    EXPECT_TRUE(root.isNull());
}

TEST(JsonReader, CompactIsOneLineThatReadsBack) {
    Json::Value body(Json::objectValue);
    body["userId"] = 7;
    body["token"] = "a b\"c";
    body["list"].append(1.5);
    body["list"].append(Json::Value(Json::objectValue));
    const std::string text = reply::compact(body);
    EXPECT_EQ(text, R"({"list":[1.5,{}],"token":"a b\"c","userId":7})");
    Json::Value back;
    ASSERT_TRUE(reply::parse(text, back));
    EXPECT_EQ(back, body);
    EXPECT_EQ(reply::compact(Json::Value()), "null");
}

}  // namespace
