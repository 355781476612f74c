/*
 * Drives the login, logout, zone and role creation screens one at a time, each from a prepared
 * starting point instead of the whole road from the logo. Three fixtures build on LoginFlow: one
 * opens the login scene, one puts the zone layer straight into the running scene with zones fed
 * through the model, and one logs in over the socket to get a reply without a role. Tests then tap
 * widgets by name and check labels, popups and the requests that arrived. Replies must be scripted
 * before the action that triggers the request.
 */
#include "Communication/HttpCommunicator.h"
#include "LoginFixture.h"
#include "LoginModule/Screens/LayerCreateRole.h"
#include "LoginModule/Screens/LayerLogin.h"
#include "LoginModule/Screens/LayerLoginRole.h"
#include "LoginModule/Screens/SceneLogin.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "Widget/EditBoxEx.h"
#include "engine/ui/ScrollView.h"
#include "support/Aim.h"
#include "support/Found.h"

namespace {

using namespace logintest;

// Compares the whole message text, so a login message with any additional field would not be
// counted.
size_t sdkLogins() {
    size_t count = 0;
    for (const std::string& message : support::sdkMessages()) count += message == R"({"calling_method_name":"login"})";
    return count;
}

// The login scene entered by a plain replace, as after a logout.
class LoginScreenTest : public LoginFlow {
protected:
    // One frame lets the director switch to the new scene. The result is null if another scene is
    // running after it.
    LayerLogin* openLogin() {
        engine::Director::getInstance()->replaceScene(SceneLogin::create());
        frame();
        auto* login = dynamic_cast<SceneLogin*>(scene());
        return login ? login->getLayer() : nullptr;
    }
    // Looks at direct children, which is where the login layer keeps its zone layer.
    int zoneLayers(LayerLogin* layer) const {
        int count = 0;
        for (engine::Node* child : layer->getChildren()) count += child->getName() == LayerLogin::kZoneLayerName;
        return count;
    }
};

// Opening the scene makes the first login, and three taps within one frame add a single one, so
// the total is 2 and not 4.
TEST_F(LoginScreenTest, UpdateStartsAtOnceAndTheSdkButtonStartsOneLoginPerFrame) {
    LayerLogin* layer = openLogin();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(runUntil([] { return sdkLogins() == 1; }));
    ASSERT_TRUE(shown("Btn_login_SDK"));
    auto* button = find<engine::ui::Button>("Btn_login_SDK");
    // The engine's tap is used directly because the fixture's own tap runs a frame after every
    // call, which would spread the taps over three frames.
    for (int i = 0; i < 3; ++i) engine::tap(support::aimAt(button));
    frame();
    frame();
    EXPECT_EQ(sdkLogins(), 2u);
}

// Calls the result handler twice without running a frame in between; the second call must not
// leave two zone layers behind.
TEST_F(LoginScreenTest, ASecondLoginResultReplacesTheZoneLayer) {
    LayerLogin* layer = openLogin();
    layer->onRecvLoginData(1, "");
    layer->onRecvLoginData(1, "");
    EXPECT_EQ(zoneLayers(layer), 1);
}

// On the self-login channels the button appears only once a login failed.
TEST_F(LoginScreenTest, SelfLoginChannelsShowTheButtonAfterAFailedLogin) {
    for (const char* channel : {"35", "10"}) {
        SCOPED_TRACE(channel);
        // Set before the scene is opened, so that the login layer finds the channel when it
        // starts.
        host("getChannelId", channel);
        LayerLogin* layer = openLogin();
        ASSERT_TRUE(runUntil([&] { return sdkLogins() >= 1; }));
        frame();
        EXPECT_FALSE(shown("Btn_login_SDK"));
        // A result with isSuc false stands for a refused or cancelled login: it brings the button
        // back and adds no zone layer.
        support::callFromJava(R"({"calling_method_name":"OnU8LoginSuc","calling_method_params":{"isSuc":false}})");
        ASSERT_TRUE(runUntil([] { return shown("Btn_login_SDK"); }));
        EXPECT_EQ(zoneLayers(layer), 0);
        // The reset drops the host's answers as well, so the central server's address is given
        // again for the next pass. The channel is set at the top of the loop.
        platform::JavaSide::getInstance()->reset();
        support::installSdkJavaSide();
        host("getCentralServer", central.address());
    }
}

// With the zone list answering 500, the service sees the request three times before the popup
// appears. The zone layer stays in place beneath it.
TEST_F(LoginScreenTest, AFailedAccountRequestShowsItsPopupOverTheZoneLayer) {
    LayerLogin* layer = openLogin();
    ASSERT_TRUE(runUntil([] { return sdkLogins() == 1; }));
    // Has to come before the login result, which creates the zone layer and with it the request.
    central.answer("/userver/game/getSvrList", 500, "");
    layer->onRecvLoginData(1, "");
    ASSERT_TRUE(runUntil([] { return popupText() == "t10255"; }));
    EXPECT_EQ(central.recordsFor("/userver/game/getSvrList").size(), 3u);
    EXPECT_EQ(zoneLayers(layer), 1);
}

// The logout scene starts with two scenes below it on the stack. All of them must be gone once the
// login scene runs, and one more frame must not change that.
TEST_F(LoginScreenTest, LogoutFromAPushedStackLeavesOneLoginScene) {
    engine::Director* director = engine::Director::getInstance();
    director->pushScene(engine::Scene::create());
    frame();
    director->pushScene(SceneLogout::create());
    frame();
    frame();
    ASSERT_NE(dynamic_cast<SceneLogin*>(scene()), nullptr);
    EXPECT_EQ(director->getSceneStack().size(), 1u);
    frame();
    EXPECT_EQ(director->getSceneStack().size(), 1u);
}

// The zone and role layer with a zone list of its own.
class ZoneLayerTest : public LoginFlow {
protected:
    // The layer's own requests on entry find no zones and no roles.
    ZoneLayerTest() {
        // Replaces the two zones scripted by the base fixture, so that the lists in these tests
        // come from zonesUpTo alone.
        central.answer("/userver/game/getSvrList", 200, R"({"result":1,"data":[]})");
        layer = LayerLoginRole::create();
        scene()->addChild(layer);
        EXPECT_TRUE(runUntil([&] { return central.recordsFor("/userver/game/getHisRoleList").size() == 1; }));
        // A request recorded by the service has not necessarily been answered yet. Waiting until
        // no command is tracked keeps a late, empty reply from overwriting the zones a test sets.
        EXPECT_TRUE(runUntil([] { return HttpCommunicator::getInstance()->trackedCommands().empty(); }));
        // The notice board the zone list brought up.
        frame();
        // The board takes every tap while it is up, so it is removed before the tests start.
        layer->removeChildByName(LayerLoginRole::kBoardName);
    }
    // Ids start at 101, so zone 3 has index 3 and id "103", and a mix-up of the two shows in the
    // expectations. Handing over the list also makes the notice board come up again on a following
    // frame.
    void zonesUpTo(int last, int status = 2) {
        std::vector<tagServerParam> list;
        for (int index = 1; index <= last; ++index) {
            tagServerParam zone;
            zone.index = index;
            zone.id = std::to_string(100 + index);
            zone.name = "Z" + std::to_string(index);
            zone.ip = "127.0.0.1";
            zone.port = std::to_string(server.port());
            zone.status = status;
            list.push_back(zone);
        }
        LoginModel::getInstance()->updateServerZoneList(&list);
    }
    engine::ui::ScrollView* indexView() const { return find<engine::ui::ScrollView>("ScrollView_ServerIndex"); }
    // Lists the visible labels in child order; hidden labels and children of other types are left
    // out.
    std::vector<std::string> indexEntries() const {
        std::vector<std::string> texts;
        for (engine::Node* child : indexView()->getChildren()) {
            if (auto* label = dynamic_cast<engine::ui::Text*>(child); label && label->isVisible()) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
    LayerLoginRole* layer = nullptr;
};

// Twenty-three zones make three pages, listed with the highest first. Labels name the full ten
// numbers of a page, so the last one reads 21 to 30 although the zones end at 23.
TEST_F(ZoneLayerTest, IndexColumnAndGridOfTheLastPage) {
    zonesUpTo(23);
    EXPECT_EQ(indexEntries(),
              (std::vector<std::string>{"t20339021t10277-t20339030t10277", "t20339011t10277-t20339020t10277",
                                        "t20339001t10277-t20339010t10277"}));
    EXPECT_EQ(indexView()->getInnerContainerSize().height, 370.0f);
    EXPECT_EQ(text("Lab_Title"), "t10278t20339021--t20339030");
    auto* grid = find("Pnl_Zone_List");
    ASSERT_EQ(grid->getChildrenCount(), 3u);
    // Cells are named by zone id and laid out two to a row: the second column starts at 335, and
    // the next row lies 76 lower, at 228.
    EXPECT_EQ(support::child(grid, "121")->getPosition(), engine::Vec2(0, 304));
    EXPECT_EQ(support::child(grid, "122")->getPosition(), engine::Vec2(335, 304));
    EXPECT_EQ(support::child(grid, "123")->getPosition(), engine::Vec2(0, 228));
    // All zones have the same status, so the highest index is preselected.
    EXPECT_EQ(layer->getSelectedServer().id, "123");
    EXPECT_EQ(text("Lab_ZoneState"), "t10282");
}

TEST_F(ZoneLayerTest, AClosedOrMissingZoneIsNotEntered) {
    // The value -1 marks the pass without any zones, not a status; the pass with 0 loads two
    // closed zones.
    for (int status : {-1, 0}) {
        if (status == 0) zonesUpTo(2, 0);
        // The notice board needs a frame to come up after a zone list, so this tap follows
        // zonesUpTo with no frame between them.
        ASSERT_TRUE(tap("Btn_Enter"));
        ASSERT_EQ(support::popups().size(), 1u);
        EXPECT_EQ(popupText(), "t10276");
        // Closing the popup lets the next pass start clean, where exactly one popup is expected
        // again.
        support::popups()[0]->onBtnClicked(support::popups()[0], engine::ui::Widget::TouchEventType::ENDED,
                                           CustomRetType::Ok);
        frame();
    }
    EXPECT_TRUE(requests().empty());
    // The refusal comes before the socket is opened, so the game server does not even see a
    // connection.
    EXPECT_EQ(server.connectionCount(), 0);
}

// Every zone list brings up the notice board over the zone layer, which takes every tap
// until its close button is pressed.
TEST_F(ZoneLayerTest, HistoryRolesFillTheListAndARoleChoosesItsZoneAndUser) {
    zonesUpTo(3);
    frame();
    // The tap itself returns true, since the button is visible under the board. What must not
    // happen is that the zone panel opens.
    EXPECT_FALSE(tap("Btn_Zone") && shown("Pnl_ZoneList"));
    ASSERT_TRUE(tap("Button_guanbi"));
    frame();
    EXPECT_EQ(layer->getChildByName(LayerLoginRole::kBoardName), nullptr);

    // Zone 102 is among the three loaded and 999 is not, which covers both ways a role can find
    // its zone.
    std::vector<tagHistoryRoleParam> history(2);
    history[0].id = "102";
    history[0].roles.resize(1);
    history[0].roles[0].roleId = 9001;
    history[1].id = "999";
    history[1].roles.resize(1);
    history[1].roles[0].roleId = 9002;
    // The template lies in the list a refill empties: the second fill still clones it.
    for (int fill = 0; fill < 2; ++fill) LoginModel::getInstance()->updateHistoryRoleList(&history);
    auto* roles = find<engine::ui::ScrollView>("ScrollView_Role");
    // Three times the items' height: 3 x 2 x 80.
    EXPECT_EQ(roles->getInnerContainerSize().height, 480.0f);
    ASSERT_EQ(roles->getChildrenCount(), 2u);
    // Items are stacked from the top in steps of 80: 480 - 80 = 400 for the first and 480 - 160 =
    // 320 for the second.
    EXPECT_EQ(roles->getChildren().at(0)->getPosition().y, 400.0f);
    EXPECT_EQ(roles->getChildren().at(1)->getPosition().y, 320.0f);

    // The zone list pops in; its roles tab shows the history.
    ASSERT_TRUE(tap("Btn_Zone"));
    // The panel grows while it pops in, so the tabs are tapped once it has reached full scale.
    ASSERT_TRUE(runUntil([] { return find("Panel_cankao")->getScale() == 1.0f; }));
    EXPECT_FALSE(shown("Image_lishijuese"));
    ASSERT_TRUE(tap("Lab_Roles"));
    EXPECT_TRUE(shown("Image_lishijuese"));
    EXPECT_FALSE(shown("Image_fuwuqiliebiao"));
    // The second role's zone is not in the list: the first zone stands in for it, and the
    // role's id becomes the user id (as the account service expects).
    ASSERT_TRUE(tap("999"));
    EXPECT_EQ(LoginModel::getInstance()->getU8UserId(), "9002");
    EXPECT_EQ(text("Lab_ZoneName"), "t20339001t10277  Z1");
    EXPECT_FALSE(shown("Pnl_ZoneList"));
}

// Role creation with the names of a role-less login reply.
class CreateRoleTest : public LoginFlow {
protected:
    // The reply without a role must be scripted before the socket starts, or the base fixture's
    // reply with a role would answer the login. The zone tells the socket where to connect, so it
    // is set before that as well.
    CreateRoleTest() {
        tagServerParam zone;
        zone.ip = "127.0.0.1";
        zone.port = std::to_string(server.port());
        LoginModel::getInstance()->setServerParam(zone);
        LoginModel::getInstance()->setU8UserId("4242");
        server.answer(11000, R"({"result":1,"hasRole":false,"data":{"boyNames":["M1","M2","M3"],"grilNames":["F1"]}})");
        SocketCommunicator::getInstance()->startSocket();
        // The screen takes its first name from this list when it is built, so the names must have
        // arrived before the scene is created.
        EXPECT_TRUE(runUntil([] { return !LoginController::getInstance()->getNameParam()->femaleNames.empty(); }));
        engine::Director::getInstance()->replaceScene(LayerCreateRole::createScene());
        frame();
        // The layer is looked up among the scene's children and stays null if it is not there,
        // which the tests assert first.
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* found = dynamic_cast<LayerCreateRole*>(child)) layer = found;
        }
    }
    std::string name() const { return layer->getNameBox()->getText(); }
    LayerCreateRole* layer = nullptr;
};

// Names are used up in order. Tapping the sex already chosen keeps M2, while leaving for F1 and
// coming back moves on to M3. That was the last boy's name, so the next roll asks the server for a
// new batch.
TEST_F(CreateRoleTest, NamesRotateThenANewBatchIsAskedFor) {
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(name(), "M1");
    ASSERT_TRUE(tap("Btn_roll"));
    EXPECT_EQ(name(), "M2");
    ASSERT_TRUE(tap("Button_male"));
    EXPECT_EQ(name(), "M2");
    ASSERT_TRUE(tap("Button_female"));
    EXPECT_EQ(name(), "F1");
    ASSERT_TRUE(tap("Button_male"));
    EXPECT_EQ(name(), "M3");
    server.answer(10101, R"({"result":1,"data":{"sex":0,"nameList":["N1","N2"]}})");
    ASSERT_TRUE(tap("Btn_roll"));
    ASSERT_TRUE(runUntil([&] { return sent(10101); }));
    // The request carries the sex chosen at that moment, here 0 with the male button active.
    EXPECT_EQ(lastBody(10101), parsed(R"({"sex":0})"));
    ASSERT_TRUE(runUntil([&] { return name() == "N1"; }));
}

// The limit is 12, where a letter counts 1 and a three-byte character 2. Twelve letters and six
// such characters both make 12 and pass; seven make 14, and three letters with five characters
// make 3 + 10 = 13, and both are refused. Bytes are not what counts, as the accepted six
// characters take 18.
TEST_F(CreateRoleTest, NameLengthIsCheckedAndStartSendsTheChosenHero) {
    ASSERT_NE(layer, nullptr);
    const std::string three = "\xe5\x90\x8d";  // one three-byte character, length 2
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"abcdefghijkl", true},
        {three + three + three + three + three + three, true},
        {three + three + three + three + three + three + three, false},
        {"abc" + three + three + three + three + three, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the start request of an earlier accepted case would satisfy the wait
        // below.
        server.clearRecords();
        // Every case gets a fresh engine and a new screen, so the layer pointer has to be looked
        // up again.
        support::freshEngine();
        engine::Director::getInstance()->replaceScene(LayerCreateRole::createScene());
        frame();
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* found = dynamic_cast<LayerCreateRole*>(child)) layer = found;
        }
        layer->getNameBox()->setText(c.name);
        ASSERT_TRUE(tap("Btn_go"));
        if (c.accepted) {
            ASSERT_TRUE(runUntil([&] { return sent(98001); }));
            EXPECT_EQ(lastBody(98001)["nickName"].asString(), c.name);
            EXPECT_EQ(lastBody(98001)["petId"].asInt(), 41099);
        } else {
            EXPECT_EQ(popupText(), "t10252");
            // The player closes the refusal before touching the screen again.
            ASSERT_FALSE(support::popups().empty());
            // The last case is refused, and the steps after the loop go on with that same screen,
            // so the popup must be gone by then.
            support::popups()[0]->onBtnClicked(support::popups()[0], engine::ui::Widget::TouchEventType::ENDED,
                                               CustomRetType::Ok);
            frame();
        }
    }
    // The sex is chosen before the name is typed, because switching it puts a name from the list
    // into the box and would overwrite "Fay".
    ASSERT_TRUE(tap("Button_female"));
    server.clearRecords();
    layer->getNameBox()->setText("Fay");
    ASSERT_TRUE(tap("Btn_go"));
    ASSERT_TRUE(runUntil([&] { return sent(98001); }));
    // The other sex sends a different petId: 41098 here against 41099 for the preselected one.
    EXPECT_EQ(lastBody(98001)["petId"].asInt(), 41098);
}

}  // namespace
