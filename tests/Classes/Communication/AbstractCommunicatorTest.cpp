/*
 * Checks how a reply travels from the communicator to its listeners. recvMessage drops empty or
 * unreadable text and hands the rest, with its command number, to the registered listeners in
 * turn, even when they change the list or start another delivery meanwhile. The later tests cover
 * the listener's side: acceptReply and throwException decide whether a reply counts as a success
 * and whether a popup tells the player. The listeners defined here only record what reaches them
 * and run a hook the test supplies.
 */
#include "Communication/AbstractCommunicator.h"

#include "Communication/ICommListener.h"
#include "LinkFixture.h"
#include "Utils/Text/JsonReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace linktest;

namespace {

// Adds nothing, so the tests exercise the base class's own code.
class TestCommunicator : public AbstractCommunicator {};

// Records "<command> <text>" before it runs the hook, so a hook that changes the listener list
// cannot lose the entry. The using declaration makes acceptReply callable from the tests.
class Listener : public ICommListener {
public:
    void onRecvMessage(int command, const char* json) override {
        heard.push_back(std::to_string(command) + " " + json);
        if (onHeard) onHeard();
    }
    using ICommListener::acceptReply;
    std::vector<std::string> heard;
    std::function<void()> onHeard;
};

// Parses the reply as a controller does and writes "<name> <id> <list size>".
class ParsingListener : public ICommListener {
public:
    // Several listeners share one result list by reference, which makes the order of reads across
    // them visible.
    ParsingListener(const char* name, std::vector<std::string>& read) : name_(name), read_(read) {}
    void onRecvMessage(int, const char* json) override {
        // Runs between receiving the text and parsing it, the moment at which a nested delivery
        // could disturb the outer one.
        if (beforeParse) beforeParse();
        Json::Value root;
        reply::parse(json, root);
        read_.push_back(name_ + " " + std::to_string(reply::toInt(root, "id")) + " " +
                        std::to_string(reply::array(root, "list").size()));
    }
    std::function<void()> beforeParse;

private:
    const std::string name_;
    std::vector<std::string>& read_;
};

class CommunicatorBaseTest : public ::testing::Test {
protected:
    CommunicatorBaseTest() { freshEngine(); }
    ~CommunicatorBaseTest() override { freshEngine(); }

    engine::LogCapture logs;
    TestCommunicator communicator;
    Listener first, second, third;
};

}  // namespace

TEST_F(CommunicatorBaseTest, EachListenerHearsEachReplyOnceInRegistrationOrder) {
    std::vector<int> order;
    first.onHeard = [&] { order.push_back(1); };
    second.onHeard = [&] { order.push_back(2); };
    communicator.addListener(&first);
    communicator.addListener(&second);
    // Adding a listener twice, adding null, and removing null or one never registered must all
    // leave the list as it was.
    communicator.addListener(&first);
    communicator.addListener(nullptr);
    communicator.removeListener(&third);
    communicator.removeListener(nullptr);
    communicator.recvMessage(10005, "{}");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(first.heard, (std::vector<std::string>{"10005 {}"}));
}

TEST_F(CommunicatorBaseTest, EmptyOrNonJsonTextReachesNobody) {
    communicator.addListener(&first);
    struct Case {
        const char* text;
        const char* line;
    };
    // Nesting beyond the reader's depth limit is refused like any other bad text.
    const std::string deep(5000, '[');
    // The table keeps only a pointer into `deep`, so that string has to live as long as the cases.
    const Case cases[] = {{nullptr, "-----recvMessage: data is empty!-----"},
                          {"", "-----recvMessage: data is empty!-----"},
                          {"{\"result\":", "-----recvMessage: json decode error!-----"},
                          {deep.c_str(), "-----recvMessage: json decode error!-----"}};
    for (const Case& c : cases) {
        // Cleared for each case, since two neighbouring cases expect the same line and an older
        // one would satisfy the check.
        logs.clear();
        communicator.recvMessage(1, c.text);
        EXPECT_TRUE(logs.contains(c.line));
    }
    EXPECT_TRUE(first.heard.empty());
}

// The change takes effect within the running delivery: the second, not yet reached, hears nothing,
// the third is not skipped although two entries before it are gone, and the newcomer still hears
// this reply.
TEST_F(CommunicatorBaseTest, ListenersChangingTheListDuringADeliveryKeepItWhole) {
    communicator.addListener(&first);
    communicator.addListener(&second);
    communicator.addListener(&third);
    // The first takes itself and the second off and brings a newcomer in.
    Listener newcomer;
    first.onHeard = [&] {
        communicator.removeListener(&first);
        communicator.removeListener(&second);
        communicator.addListener(&newcomer);
    };
    communicator.recvMessage(7, "[]");
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(second.heard.empty());
    EXPECT_EQ(third.heard.size(), 1u);
    EXPECT_EQ(newcomer.heard.size(), 1u);

    communicator.recvMessage(8, "[]");
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(third.heard.size(), 2u);
    EXPECT_EQ(newcomer.heard.size(), 2u);
}

// The delivery's own parse is handed to the first listener that parses the text; every
// other listener, and a delivery made from inside a delivery, still reads the whole reply.
TEST_F(CommunicatorBaseTest, EveryListenerThatParsesTheReplyReadsAllOfIt) {
    std::vector<std::string> read;
    ParsingListener a("a", read), b("b", read), c("c", read);
    bool nested = false;
    a.beforeParse = [&] {
        // The first listener also hears the inner reply, so without this flag it would start
        // another delivery each time and never end.
        if (nested) return;
        nested = true;
        communicator.recvMessage(7, R"({"id":2,"list":[4]})");
    };
    for (ParsingListener* listener : {&a, &b, &c}) communicator.addListener(listener);
    communicator.recvMessage(6, R"({"id":1,"list":[1,2,3]})");
    // The inner reply runs through all three listeners before the first one parses the outer text.
    // That listener must then still read id 1 with 3 entries and not the inner parse with its
    // single entry.
    EXPECT_EQ(read, (std::vector<std::string>{"a 2 1", "b 2 1", "c 2 1", "a 1 3", "b 1 3", "c 1 3"}));
}

// The text goes out through the normal delivery under the given command. Its result is 1, so
// throwException does not treat it as a failed reply: listeners have to recognise it by the
// command.
TEST_F(CommunicatorBaseTest, ErrorMessageArrivesAsACompactSuccessfulReply) {
    communicator.addListener(&first);
    communicator.constructErrorMessage(16773123, "net http error");
    EXPECT_EQ(first.heard, (std::vector<std::string>{R"(16773123 {"msg":"net http error","result":1})"}));
}

TEST_F(CommunicatorBaseTest, ThrowExceptionShowsTheMessageOfAFailedReply) {
    struct Case {
        const char* reply;
        bool failed;
        const char* shown;
    };
    // Only a result of 1 counts as success, as a number or as text; a missing result is a failure.
    // A message that is absent or not text gives a popup with empty text.
    const Case cases[] = {
        {R"({"result":1,"msg":"fine"})", false, nullptr},
        {R"({"result":0,"msg":"x"})", true, "x"},
        {R"({"result":"1","msg":"numbers as text"})", false, nullptr},
        {R"({"msg":["not","text"]})", true, ""},
        {"{}", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Clears the popups of the previous case, which would otherwise be counted again.
        freshEngine();
        Json::Value root;
        ASSERT_TRUE(reply::parse(c.reply, root));
        EXPECT_EQ(first.throwException(root), c.failed);
        const auto shown = popups();
        ASSERT_EQ(shown.size(), c.failed ? 1u : 0u);
        if (c.failed) {
            EXPECT_EQ(shown[0]->getText(), c.shown);
            EXPECT_EQ(shown[0]->getPopType(), CustomPopType::Ok);
        }
    }
    EXPECT_TRUE(logs.contains("-----recvMessage error: msg=x-----"));
}

TEST_F(CommunicatorBaseTest, AcceptReplyGoesOnOnlyWithAnAcceptedObject) {
    struct Case {
        const char* text;
        bool goesOn;
        size_t popups;
    };
    // Two kinds of refusal are told apart: a readable object with a failed result raises one
    // popup, while text that gives no object stops silently. In both cases the caller must not go
    // on.
    const Case cases[] = {
        {R"({"result":1,"data":{"n":2}})", true, 0},
        {R"({"result":0,"msg":"refused"})", false, 1},
        {"not json", false, 0},
        // JSON, but no reply: as unreadable as text, not a refusal with nothing to say.
        {"[1,2]", false, 0},
        {"7", false, 0},
        {"", false, 0},
        {nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        freshEngine();
        Json::Value root;
        EXPECT_EQ(first.acceptReply(c.text, root), c.goesOn);
        EXPECT_EQ(popups().size(), c.popups);
        if (c.goesOn) {
            EXPECT_EQ(reply::toInt(reply::object(root, "data"), "n"), 2);
        }
    }
}
