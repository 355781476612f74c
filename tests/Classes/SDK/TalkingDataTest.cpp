/*
 * Checks which Java calls TalkingData makes, by comparing the calls that platform::JavaSide
 * records with an expected list. A test first offers the Java methods it wants to exist, then
 * makes a report, then reads the record. Class name, method, signature, arguments and object
 * number all take part in the comparison. JavaSide is one shared instance, so what is offered or
 * recorded lasts until a reset.
 */
#include "SDK/TalkingData.h"

#include "platform/JavaSide.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::JavaCall;
using platform::JavaValue;

const char* const kClass = "com/u8/sdk/TalkingData";

class TalkingDataTest : public ::testing::Test {
protected:
    // The reset runs before and after each test because JavaSide outlives the fixture: a method
    // left on offer would let a "no call" check fail in a later test.
    TalkingDataTest() { platform::JavaSide::getInstance()->reset(); }
    ~TalkingDataTest() override { platform::JavaSide::getInstance()->reset(); }

    // The offered method returns an empty JavaValue, since these tests look at the call made and
    // not at its result.
    void offer(const char* method, const char* signature) {
        platform::JavaSide::getInstance()->setStaticMethod(kClass, method, signature,
                                                           [](const std::vector<JavaValue>&) { return JavaValue(); });
    }
    // onEvent needs both the constructor and put. Both are instance methods, so their handlers
    // also take an object number.
    void offerHashMap() {
        platform::JavaSide* java = platform::JavaSide::getInstance();
        java->setMethod("java/util/HashMap", platform::JavaSide::kConstructor, "()V",
                        [](int64_t, const std::vector<JavaValue>&) { return JavaValue(); });
        java->setMethod("java/util/HashMap", "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                        [](int64_t, const std::vector<JavaValue>&) { return JavaValue(); });
    }
    std::vector<JavaCall> calls() const { return platform::JavaSide::getInstance()->calls(); }
};

TEST_F(TalkingDataTest, EachReportIsOneStaticCallWithItsSignature) {
    struct Case {
        const char* method;
        const char* signature;
        std::function<void()> report;
        std::vector<JavaValue> args;
    };
    const Case cases[] = {
        {"loginTalkingData",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [] { TalkingData::loginTalkingData("1001124242", "12", "Ann"); },
         {"1001124242", "12", "Ann"}},
        {"setLevel", "(I)V", [] { TalkingData::setLevel(31); }, {31}},
        {"onReward", "(DLjava/lang/String;)V", [] { TalkingData::onReward(60.5, ""); }, {60.5, ""}},
        {"onPurchase",
         "(Ljava/lang/String;ID)V",
         [] { TalkingData::onPurchase("energy", 2, 50.0); },
         {"energy", 2, 50.0}},
        {"onUse", "(Ljava/lang/String;I)V", [] { TalkingData::onUse("potion", 3); }, {"potion", 3}},
        {"onBegin", "(Ljava/lang/String;)V", [] { TalkingData::onBegin("1-3"); }, {"1-3"}},
        {"onCompleted", "(Ljava/lang/String;)V", [] { TalkingData::onCompleted("1-3"); }, {"1-3"}},
        {"onFailed",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         [] { TalkingData::onFailed("1-3", "lost"); },
         {"1-3", "lost"}},
    };
    // Each report runs twice: before its method is offered it must record nothing, afterwards
    // exactly one call. The reset at the top drops the previous row's method and calls, so the
    // comparison sees one call. The closing 0 is the object number of a static call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        platform::JavaSide::getInstance()->reset();
        c.report();
        EXPECT_TRUE(calls().empty());
        offer(c.method, c.signature);
        c.report();
        EXPECT_EQ(calls(), (std::vector<JavaCall>{{kClass, c.method, c.signature, c.args, 0}}));
    }
}

TEST_F(TalkingDataTest, EventPairsArriveInAHashMapInKeyOrder) {
    offer("onEvent", "(Ljava/lang/String;Ljava/util/Map;)V");
    offerHashMap();
    // The pairs are given as zone, item, count but must be put as count, item, zone. The new map
    // is object 1, and the same number has to come back as the second argument of onEvent.
    TalkingData::onEvent("buy", {{"zone", "12"}, {"item", "gem"}, {"count", "3"}});
    const std::string put = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
    const std::vector<JavaCall> expected = {
        {"java/util/HashMap", platform::JavaSide::kConstructor, "()V", {}, 1},
        {"java/util/HashMap", "put", put, {"count", "3"}, 1},
        {"java/util/HashMap", "put", put, {"item", "gem"}, 1},
        {"java/util/HashMap", "put", put, {"zone", "12"}, 1},
        {kClass, "onEvent", "(Ljava/lang/String;Ljava/util/Map;)V", {"buy", JavaValue::object(1)}, 0},
    };
    EXPECT_EQ(calls(), expected);
}

// The map class is on offer here and onEvent is not, so an empty record shows that the method is
// looked up before a map is built.
TEST_F(TalkingDataTest, AnEventWithoutItsMethodBuildsNoMap) {
    offerHashMap();
    TalkingData::onEvent("buy", {{"item", "gem"}});
    EXPECT_TRUE(calls().empty());
}

}  // namespace
