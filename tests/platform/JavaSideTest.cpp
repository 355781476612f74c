#include "platform/JavaSide.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::JavaCall;
using platform::JavaSide;
using platform::JavaValue;

namespace platform {

static void PrintTo(const JavaCall& call, std::ostream* out) {
    *out << call.cls << "." << call.method << call.signature << " on " << call.object << " (";
    for (const JavaValue& arg : call.args) *out << arg << " ";
    *out << ")";
}

}  // namespace platform

namespace {

const char* const kActivity = "com/kestu/vardel/AppActivity";
const char* const kStringQuery = "()Ljava/lang/String;";

class JavaSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        java()->reset();
        engine::clearRecordedAssertions();
    }
    void TearDown() override {
        java()->reset();
        engine::clearRecordedAssertions();
    }
    static JavaSide* java() { return JavaSide::getInstance(); }
};

TEST_F(JavaSideTest, MissingMethodFailsItsLookupAndNothingIsCalled) {
    java()->setStaticMethod(kActivity, "getChannelId", kStringQuery, [](const auto&) { return "35"; });

    // The signature is part of the key, as in a JNI lookup.
    EXPECT_FALSE(java()->findStaticMethod(kActivity, "getChannelId", "()I"));
    EXPECT_FALSE(java()->findStaticMethod(kActivity, "getSubChannel", kStringQuery));
    EXPECT_FALSE(java()->findStaticMethod("com/other/Activity", "getChannelId", kStringQuery));
    EXPECT_FALSE(java()->callStatic(kActivity, "getSubChannel", kStringQuery).has_value());
    EXPECT_FALSE(platform::callStaticString(kActivity, "getSubChannel", kStringQuery).has_value());
    EXPECT_FALSE(platform::callStaticVoid(kActivity, "setScreenLightOn", "()Z"));
    EXPECT_FALSE(java()->findMethod(kActivity, "checkAlreadyDownloaded", "(Ljava/lang/String;)V"));
    EXPECT_FALSE(java()->callMethod(1, kActivity, "checkAlreadyDownloaded", "(Ljava/lang/String;)V", {""}));
    EXPECT_FALSE(java()->newObject("java/util/HashMap", "()V").has_value());
    EXPECT_TRUE(java()->calls().empty());

    EXPECT_TRUE(java()->findStaticMethod(kActivity, "getChannelId", kStringQuery));
    java()->setStaticMethod(kActivity, "getChannelId", kStringQuery, nullptr);
    EXPECT_FALSE(java()->findStaticMethod(kActivity, "getChannelId", kStringQuery));
}

TEST_F(JavaSideTest, AnswersOfEveryKindComeBackAsGiven) {
    struct Case {
        const char* method;
        const char* signature;
        JavaValue answer;
    };
    const Case cases[] = {
        {"getLogoImg", kStringQuery, JavaValue("Image/Bg/logo.jpg")},
        {"getCount", "()I", JavaValue(7)},
        {"setScreenLightOn", "()Z", JavaValue(true)},
        {"getTotal", "()J", JavaValue::ofLong(int64_t(1) << 40)},
        {"getRate", "()D", JavaValue(0.25)},
        {"onUse", "(Ljava/lang/String;I)V", JavaValue()},
        {"getJavaActivity", "()Ljava/lang/Object;", JavaValue::object(9)},
        {"getNothing", kStringQuery, JavaValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const JavaValue answer = c.answer;
        java()->setStaticMethod(kActivity, c.method, c.signature, [answer](const auto&) { return answer; });
        const std::vector<JavaValue> args =
            std::string(c.method) == "onUse" ? std::vector<JavaValue>{"potion", 2} : std::vector<JavaValue>{};
        EXPECT_EQ(java()->callStatic(kActivity, c.method, c.signature, args), c.answer);
    }
    EXPECT_TRUE(engine::recordedAssertions().empty());

    EXPECT_EQ(platform::callStaticString(kActivity, "getLogoImg", kStringQuery), "Image/Bg/logo.jpg");
    EXPECT_EQ(platform::callStaticInt(kActivity, "getCount", "()I"), 7);
    EXPECT_EQ(platform::callStaticBool(kActivity, "setScreenLightOn", "()Z"), true);
    EXPECT_TRUE(platform::callStaticVoid(kActivity, "onUse", "(Ljava/lang/String;I)V", {"potion", 1}));
    // A null string answer is no text.
    EXPECT_FALSE(platform::callStaticString(kActivity, "getNothing", kStringQuery).has_value());
}

TEST_F(JavaSideTest, CallsAreRecordedWithTheirArguments) {
    const char* const analytics = "com/u8/sdk/TalkingData";
    java()->setStaticMethod(analytics, "onPurchase", "(Ljava/lang/String;ID)V",
                            [](const auto&) { return JavaValue(); });
    java()->setStaticMethod(analytics, "setLevel", "(I)V", [](const auto&) { return JavaValue(); });

    java()->callStatic(analytics, "onPurchase", "(Ljava/lang/String;ID)V", {"gem", 3, 9.5});
    java()->callStatic(analytics, "setLevel", "(I)V", {12});

    EXPECT_EQ(java()->calls(), (std::vector<JavaCall>{
                                   {analytics, "onPurchase", "(Ljava/lang/String;ID)V", {"gem", 3, 9.5}, 0},
                                   {analytics, "setLevel", "(I)V", {12}, 0},
                               }));
    java()->clearCalls();
    EXPECT_TRUE(java()->calls().empty());
    EXPECT_TRUE(java()->findStaticMethod(analytics, "setLevel", "(I)V"));
}

TEST_F(JavaSideTest, InstanceMethodsAndConstructorsSeeTheirObject) {
    java()->setStaticMethod(kActivity, "getJavaActivity", "()Ljava/lang/Object;",
                            [](const auto&) { return JavaValue::object(77); });
    std::vector<int64_t> receivers;
    java()->setMethod(kActivity, "onFullApkDownloadFinished", "(Ljava/lang/String;)V",
                      [&receivers](int64_t object, const auto&) {
                          receivers.push_back(object);
                          return JavaValue();
                      });
    java()->setMethod("java/util/HashMap", JavaSide::kConstructor, "()V",
                      [](int64_t, const auto&) { return JavaValue(); });
    java()->setMethod("java/util/HashMap", "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                      [](int64_t, const auto&) { return JavaValue(); });

    const std::optional<JavaValue> activity = java()->callStatic(kActivity, "getJavaActivity", "()Ljava/lang/Object;");
    ASSERT_TRUE(activity && activity->isObject());
    java()->callMethod(activity->objectId(), kActivity, "onFullApkDownloadFinished", "(Ljava/lang/String;)V",
                       {"/sdcard/vardel.apk"});
    EXPECT_EQ(receivers, (std::vector<int64_t>{77}));

    const std::optional<JavaValue> first = java()->newObject("java/util/HashMap", "()V");
    const std::optional<JavaValue> second = java()->newObject("java/util/HashMap", "()V");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->objectId(), second->objectId());
    java()->callMethod(first->objectId(), "java/util/HashMap", "put",
                       "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", {"key", "value"});

    const std::vector<JavaCall> calls = java()->calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].object, 77);
    EXPECT_EQ(calls[2].method, "<init>");
    EXPECT_EQ(calls[2].object, first->objectId());
    EXPECT_EQ(calls[4].object, first->objectId());
    EXPECT_EQ(calls[4].args, (std::vector<JavaValue>{"key", "value"}));
    EXPECT_TRUE(engine::recordedAssertions().empty());
}

TEST_F(JavaSideTest, ArgumentsOrAnswersThatDoNotFitTheSignatureAreAsserted) {
    struct Case {
        const char* signature;
        std::vector<JavaValue> args;
        JavaValue answer;
        bool fits;
    };
    const Case cases[] = {
        {"(I)V", {5}, JavaValue(), true},
        {"(I)V", {"5"}, JavaValue(), false},
        {"(I)V", {}, JavaValue(), false},
        {"(J)V", {5}, JavaValue(), false},
        {"(Ljava/lang/String;)V", {JavaValue()}, JavaValue(), true},
        {"([Ljava/lang/String;)V", {JavaValue::object(3)}, JavaValue(), true},
        {"(Ljava/lang/Object;)V", {"a string is an object"}, JavaValue(), true},
        {"(Ljava/lang/String;)V", {JavaValue::object(3)}, JavaValue(), false},
        {"()Ljava/lang/String;", {}, JavaValue(5), false},
        {"()V", {}, JavaValue("x"), false},
        {"()Z", {}, JavaValue(1), false},
        {"I", {}, JavaValue(), false},
        {"(Q)V", {}, JavaValue(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        engine::clearRecordedAssertions();
        const JavaValue answer = c.answer;
        java()->setStaticMethod("Check", "m", c.signature, [answer](const auto&) { return answer; });
        // The call goes on either way, as the engine's assertions do.
        EXPECT_EQ(java()->callStatic("Check", "m", c.signature, c.args), c.answer);
        EXPECT_EQ(engine::recordedAssertions().empty(), c.fits);
    }
}

TEST_F(JavaSideTest, CallsFromTwoThreadsAreAllRecordedInTheirOrder) {
    std::atomic<int> handled{0};
    java()->setStaticMethod("com/u8/sdk/ndk/AndroidNDKHelper", "ReceiveCppMessage", "(Ljava/lang/String;)V",
                            [&handled](const auto&) {
                                ++handled;
                                return JavaValue();
                            });
    constexpr int kCallsPerThread = 500;
    auto caller = [](const std::string& name) {
        for (int i = 0; i < kCallsPerThread; ++i) {
            platform::callStaticVoid("com/u8/sdk/ndk/AndroidNDKHelper", "ReceiveCppMessage", "(Ljava/lang/String;)V",
                                     {name + ":" + std::to_string(i)});
        }
    };
    std::thread first(caller, "first");
    std::thread second(caller, "second");
    first.join();
    second.join();

    EXPECT_EQ(handled.load(), 2 * kCallsPerThread);
    const std::vector<JavaCall> calls = java()->calls();
    ASSERT_EQ(calls.size(), size_t(2 * kCallsPerThread));
    int nextFirst = 0;
    int nextSecond = 0;
    for (const JavaCall& call : calls) {
        const std::string& text = call.args.at(0).asString();
        if (text.rfind("first:", 0) == 0) {
            EXPECT_EQ(text, "first:" + std::to_string(nextFirst++));
        } else {
            EXPECT_EQ(text, "second:" + std::to_string(nextSecond++));
        }
    }
    EXPECT_EQ(nextFirst, kCallsPerThread);
    EXPECT_EQ(nextSecond, kCallsPerThread);
}

TEST_F(JavaSideTest, HandlerMayCallBackIn) {
    // Java answering a call by calling native code that calls Java again.
    java()->setStaticMethod("Outer", "run", "()V", [](const auto&) {
        platform::callStaticVoid("Inner", "ping", "(I)V", {1});
        return JavaValue();
    });
    java()->setStaticMethod("Inner", "ping", "(I)V", [](const auto&) { return JavaValue(); });

    EXPECT_TRUE(platform::callStaticVoid("Outer", "run", "()V"));
    const std::vector<JavaCall> calls = java()->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].cls, "Outer");
    EXPECT_EQ(calls[1].cls, "Inner");
}

TEST_F(JavaSideTest, ResetForgetsMethodsCallsAndObjects) {
    java()->setMethod("java/util/HashMap", JavaSide::kConstructor, "()V",
                      [](int64_t, const auto&) { return JavaValue(); });
    const int64_t before = java()->newObject("java/util/HashMap", "()V")->objectId();
    java()->reset();
    EXPECT_TRUE(java()->calls().empty());
    EXPECT_FALSE(java()->findMethod("java/util/HashMap", JavaSide::kConstructor, "()V"));
    java()->setMethod("java/util/HashMap", JavaSide::kConstructor, "()V",
                      [](int64_t, const auto&) { return JavaValue(); });
    EXPECT_EQ(java()->newObject("java/util/HashMap", "()V")->objectId(), before);
}

}  // namespace
