/*
 * Checks the artifact commands from the body sent, through the server's reply, to the model, the
 * coin and the notices observers get. A test registers replies, connects, sends through
 * ArtifactController and runs frames until the expected notice or coin value shows up. The model's
 * current artifact and refine type are shared state that replies and purchase reports rely on, so
 * tests set them before sending.
 */
#include "Artifact/ArtifactController.h"
#include "Classes/Artifact/ArtifactWorld.h"
#include "Classes/Communication/LinkFixture.h"
#include "DataCollection.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "platform/JavaSide.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using linktest::LinkTest;
using platform::JavaCall;

// Records what the model tells its observers, in order. The data pointer is read as an int only
// for a refused command, where it holds the command's number, and is copied at once because the
// notice is only borrowed during the call.
struct Notices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        if (notice->id == ArtifactController::kCommandRefused) refused.push_back(*static_cast<int*>(notice->data));
    }
    std::vector<int> ids;
    std::vector<int> refused;
};

// The Java signature of a method taking a String, an int and a double and returning nothing; the
// stub is registered under it.
const char* const kPurchase = "(Ljava/lang/String;ID)V";

class ArtifactCommandsTest : public LinkTest {
protected:
    ArtifactCommandsTest() : world(tables) {
        platform::JavaSide::getInstance()->reset();
        platform::JavaSide::getInstance()->setStaticMethod(
            "com/u8/sdk/TalkingData", "onPurchase", kPurchase,
            [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
        MainModel::getInstance()->getMainParam()->coin = 1000;
        // Passing true rebuilds the model from this test's tables, so artifacts activated by an
        // earlier test do not carry over.
        ArtifactModel::getInstance(true)->addObserver(&notices);
    }
    ~ArtifactCommandsTest() override {
        // The observer is a member of this fixture and must leave the model before it is
        // destroyed. Some tests have removed it already, so this can be a second removal.
        ArtifactModel::getInstance()->removeObserver(&notices);
        platform::JavaSide::getInstance()->reset();
    }
    static int coin() { return MainModel::getInstance()->getMainParam()->coin; }
    bool heard(int id) const {
        for (const int one : notices.ids) {
            if (one == id) return true;
        }
        return false;
    }
    // Picks out the purchase reports, so that other Java calls made along the way do not disturb
    // the comparison.
    static std::vector<JavaCall> purchases() {
        std::vector<JavaCall> found;
        for (const JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onPurchase") found.push_back(call);
        }
        return found;
    }

    // Declared before world, which is built from it; members are constructed in this order.
    TableFolder tables;
    ArtifactTables world;
    Notices notices;
};

TEST_F(ArtifactCommandsTest, BodiesOnTheWire) {
    connect();
    ArtifactController::sendGetArtifactMainMsg();
    ArtifactController::sendActiveArtifactMsg(11);
    ArtifactController::sendRefineArtifactMsg(11, 1, 1);
    // The arguments are artifact, times, kind: 10 becomes times and 2 becomes refType.
    ArtifactController::sendRefineArtifactMsg(12, 10, 2);
    ArtifactController::sendSaveRefineMsg(13);
    // Six requests for five commands: one more reaches the server besides those sent here.
    ASSERT_TRUE(waitForRequests(6));
    EXPECT_EQ(support::textsOf(server, 16010), (std::vector<std::string>{""}));
    // These bodies are compared as parsed JSON, so key order is free; the first command is
    // compared as text because its body is empty.
    EXPECT_EQ(support::bodiesOf(server, 16011), (std::vector<Json::Value>{support::parsed(R"({"artId":11})")}));
    EXPECT_EQ(support::bodiesOf(server, 16012),
              (std::vector<Json::Value>{support::parsed(R"({"artId":11,"refType":1,"times":1})"),
                                        support::parsed(R"({"artId":12,"refType":2,"times":10})")}));
    EXPECT_EQ(support::bodiesOf(server, 16013), (std::vector<Json::Value>{support::parsed(R"({"artId":13})")}));
}

TEST_F(ArtifactCommandsTest, RepliesFillTheModelAndTheStores) {
    server.answer(16010, R"({"result":1,"data":{"artList":[{"itemId":11,"hp":120,"atk":30}],"starLvl":2}})");
    server.answer(16011, R"({"result":1,"data":{}})");
    server.answer(16012, R"({"result":1,"data":{"coin":900,"props":{"atk":5}}})");
    server.answer(16013, R"({"result":1,"data":{"coin":800}})");
    connect();
    ArtifactModel* model = ArtifactModel::getInstance();
    ArtifactController::sendGetArtifactMainMsg();
    ASSERT_TRUE(runUntil([&] { return heard(16010); }));
    EXPECT_TRUE(model->getArtifactByOrder(1)->isActived());
    // The activation reply names no artifact, so the model activates the current one. The current
    // ID is the order, 2, while the command carries the item ID, 12.
    model->setCurArtifactID(2);
    ArtifactController::sendActiveArtifactMsg(12);
    ASSERT_TRUE(runUntil([&] { return heard(16011); }));
    EXPECT_TRUE(model->getArtifactByOrder(2)->isActived());

    // No screen is left to see them: the model and coin follow all the same.
    model->removeObserver(&notices);
    model->setCurArtifactID(1);
    ArtifactController::sendRefineArtifactMsg(11, 1, 1);
    ArtifactController::sendSaveRefineMsg(11);
    // The refine reply sets the coin to 900 and the save reply to 800, so reaching 800 means both
    // have been handled.
    ASSERT_TRUE(runUntil([&] { return coin() == 800; }));
    // Attack is the first attribute: 30 from the main information plus the saved 5.
    EXPECT_FLOAT_EQ(model->getArtifactByOrder(1)->getFightAttribute()[0].curValue, 35);
}

// The command sent is the same in each case; what is reported follows the refine type held by the
// model. Type 0 reports nothing, 1 reports the gold cost of 20, and 10 reports 10 x 20 = 200.
TEST_F(ArtifactCommandsTest, AGoldRefineIsReportedThenToldTwice) {
    struct Case {
        int refineType;
        std::vector<JavaCall> reported;
    };
    const Case cases[] = {
        {0, {}},
        {1, {{"com/u8/sdk/TalkingData", "onPurchase", kPurchase, {"Gold refine", 1, 20.0}, 0}}},
        {10, {{"com/u8/sdk/TalkingData", "onPurchase", kPurchase, {"Ten gold refines", 1, 200.0}, 0}}},
    };
    server.answer(16012, R"({"result":1,"data":{"coin":900,"props":{"atk":5}}})");
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refineType);
        platform::JavaSide::getInstance()->clearCalls();
        notices.ids.clear();
        ArtifactModel::getInstance()->setCurArtifactID(1);
        ArtifactModel::getInstance()->setRefineType(c.refineType);
        ArtifactController::sendRefineArtifactMsg(11, 1, 2);
        // Waits for -1, the later of the two notices; stopping at 16012 could read the list before
        // it is complete.
        ASSERT_TRUE(runUntil([&] { return heard(-1); }));
        EXPECT_EQ(purchases(), c.reported);
        EXPECT_EQ(notices.ids, (std::vector<int>{16012, -1}));
    }
}

TEST_F(ArtifactCommandsTest, ARefusalChangesNothingAndIsTold) {
    // The refusal carries a coin value on purpose: the 1 must not reach the player, who keeps
    // 1000.
    server.answer(16013, R"({"result":0,"msg":"Too late","data":{"coin":1}})");
    connect();
    ArtifactModel::getInstance()->setCurArtifactID(1);
    ArtifactController::sendSaveRefineMsg(11);
    ASSERT_TRUE(runUntil([&] { return !notices.refused.empty(); }));
    EXPECT_EQ(notices.refused, (std::vector<int>{16013}));
    EXPECT_EQ(notices.ids, (std::vector<int>{ArtifactController::kCommandRefused}));
    EXPECT_EQ(linktest::popups().at(0)->getText(), "Too late");
    EXPECT_EQ(coin(), 1000);
}

TEST_F(ArtifactCommandsTest, TheLogoutDropsTheListener) {
    connect();
    ArtifactController::sendGetArtifactMainMsg();
    ArtifactModel::getInstance()->removeObserver(&notices);
    DataCollection::clearData();
    EXPECT_EQ(ArtifactController::existingInstance(), nullptr);
    server.push(16012, R"({"result":1,"data":{"coin":900}})");
    // Once the recorder has the message it has been delivered, so the coin of 0 left by the logout
    // shows that no artifact listener took the 900.
    ASSERT_TRUE(runUntil([&] { return recorder.has(16012); }));
    EXPECT_EQ(coin(), 0);
}

}  // namespace
