/*
 * Drives the friends window against a loopback server and checks what it draws, which tips it
 * shows and which requests reach the server. A test first sets the server's answers and any chat
 * lines, then opens the window, acts through its handlers or through taps, and pumps frames until
 * the reply has changed the lists. An answer has to be in place before the action that asks for
 * it, since opening the window and choosing some tabs send requests by themselves. FriendModel,
 * MainModel and GuideManager are singletons shared by the window and the tests, so state is set
 * and read through them.
 */
#include "ChatModule/Screens/LayerChat.h"
#include "Classes/Communication/LinkFixture.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "FriendModule/Screens/LayerFriend.h"
#include "FriendModule/Screens/SceneFriend.h"
#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/EditBoxEx.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ext/EditBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/FriendLayouts.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// Builds the JSON of one player, with name and attack derived from the id: player(7, 30) gives
// nickname P7, level 30 and totalAtk 700. The last two arguments decide what a friend row offers:
// with sendTyp 1 its give button is bright, with both at 0 it is dim.
std::string player(int id, int level = 10, int sendTyp = 1, int getTyp = 1) {
    return R"({"id":)" + std::to_string(id) + R"(,"nickname":"P)" + std::to_string(id) + R"(","level":)" +
           std::to_string(level) + R"(,"totalAtk":)" + std::to_string(id * 100) + R"(,"resId":1,"sendTyp":)" +
           std::to_string(sendTyp) + R"(,"getTyp":)" + std::to_string(getTyp) + "}";
}

// Wraps player objects into a successful reply under the given key. The text in `more` lands in
// front of the key and has to bring its own trailing comma, or the JSON breaks. No players gives
// an empty array.
std::string list(const char* key, const std::vector<std::string>& players, const std::string& more = "") {
    std::string all;
    for (const std::string& one : players) all += (all.empty() ? "" : ",") + one;
    return R"({"result":1,"data":{)" + more + "\"" + key + R"(":[)" + all + "]}}";
}

// The friends window over the sample layouts, the player being 9, against the loopback server
// whose friend list holds 7 (level 30) and 8 (level 20) of at most `kMax` friends.
class LayerFriendTest : public linktest::LinkTest {
protected:
    static constexpr int kMax = 50;

    // Puts layouts, tables, player id and the first answer in place before connect(). DataManager
    // is dropped after the table is written, so that its next use starts from the new file. The
    // checks are EXPECT because googletest's ASSERT macros cannot be used in a constructor.
    LayerFriendTest() {
        EXPECT_TRUE(support::writeFriendLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeMainCityLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10136,Gave\n10140,Asked\n10141,Refused\n10142,Accepted\n10143,Nobody\n"
                                 "10144,Nothing\n10145,Type a name\n10146,No request\n10147,Given\n10148,Remove?\n"
                                 "10149,Full\n10135,Nobody yet\n");
        DataManager::destroyInstance();
        MainModel::getInstance()->getMainParam()->id = 9;
        answerFriends(kMax, {player(7, 30), player(8, 20, 0, 0)});
        connect();
    }

    // Replaces the friend list reply, so a test that wants other friends calls this before open().
    // The maxPower of 60 is the right half of the "0/60" label.
    void answerFriends(int max, const std::vector<std::string>& friends) {
        server.answer(FriendController::kFriendList,
                      list("friendlist", friends, "\"maxFriends\":" + std::to_string(max) + ",\"maxPower\":60,"));
    }
    // Adds the window to the running scene and waits until the model holds friends, so the answer
    // needs at least one friend or the wait fails. The extra frame gives the window a turn after
    // the model was filled. The scene holds the window; a test does not delete it.
    LayerFriend* open() {
        LayerFriend* window = LayerFriend::create();
        engine::Director::getInstance()->getRunningScene()->addChild(window);
        EXPECT_TRUE(runUntil([] { return !FriendModel::getInstance()->getFriends().empty(); }));
        frame();
        advance(0.3f);  // the opening animation
        return window;
    }
    void deliver(int command, const std::string& json) {
        // The count is taken before the push, so a message heard earlier cannot end the wait.
        const size_t heard = recorder.heard.size();
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    }
    static std::vector<int> tags(const engine::ui::ListView* view) {
        std::vector<int> out;
        for (engine::ui::Widget* row : view->getItems()) out.push_back(row->getTag());
        return out;
    }
    // Finds the row by player id, which is the row's tag, and not by position, so it stays right
    // after rows are removed or reordered.
    static engine::ui::Button* rowButton(const engine::ui::ListView* view, int id, const char* name) {
        for (engine::ui::Widget* row : view->getItems()) {
            if (row->getTag() == id) return support::widget<engine::ui::Button>(row, name);
        }
        // Throwing spares callers a null check: googletest reports the exception as a failure of
        // the running test.
        throw support::MissingNode("no row for " + std::to_string(id));
    }
    // A real tap at the middle of the widget.
    void tap(const engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        engine::tap(support::aimAt(widget));
        frame();
    }
    // Calls the handler with an ended touch and no aiming, so the button's place and anything
    // drawn over it play no part, unlike in tap().
    void press(LayerFriend* window, engine::ui::Button* button) { window->onBtnNotify(button, Touch::ENDED); }
    void choose(LayerFriend* window, int tab) {
        window->onCheckNotify(window->getUi().tabs[tab], engine::ui::CheckBox::EventType::SELECTED);
    }
    std::vector<std::string> texts(int command) const { return support::textsOf(server, command); }

    TableFolder folder;
};

TEST_F(LayerFriendTest, OpeningAsksForTheFriendsAndListsThem) {
    LayerFriend* window = open();
    EXPECT_EQ(texts(FriendController::kFriendList).size(), 1u);
    EXPECT_EQ(window->getTab(), LayerFriend::TAB_FRIENDS);
    EXPECT_TRUE(window->getUi().panels[LayerFriend::TAB_FRIENDS]->isVisible());
    EXPECT_FALSE(window->getUi().panels[LayerFriend::TAB_ADD]->isVisible());
    EXPECT_EQ(tags(window->getUi().listFriend), (std::vector<int>{7, 8}));
    EXPECT_EQ(window->getUi().labNumber1->getString(), "0/60");
    EXPECT_TRUE(rowButton(window->getUi().listFriend, 7, "Button_give")->isBright());
    EXPECT_FALSE(rowButton(window->getUi().listFriend, 8, "Button_give")->isBright());
    EXPECT_FALSE(window->getUi().playChoose->isVisible());
}

TEST_F(LayerFriendTest, WindowButtonsCheckBeforeTheySend) {
    // 8 has both flags at 0, so there is nobody to give power to and nothing to collect. Keeping 7
    // with sendTyp 1 would give btnGive a target.
    answerFriends(kMax, {player(8, 20, 0, 0)});
    LayerFriend* window = open();
    press(window, window->getUi().btnGive);
    EXPECT_EQ(support::takeTip(), "Nobody");
    press(window, window->getUi().btnGet);
    EXPECT_EQ(support::takeTip(), "Nothing");
    choose(window, LayerFriend::TAB_ADD);
    press(window, window->getUi().btnSearch);
    EXPECT_EQ(support::takeTip(), "Type a name");
    choose(window, LayerFriend::TAB_REQUESTS);
    press(window, window->getUi().btnAgree);
    EXPECT_EQ(support::takeTip(), "No request");
    // A request needs some frames to reach the server. Without them the four checks below could
    // pass before a wrongly sent request arrived.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(texts(FriendController::kOneKeySendPower).empty());
    EXPECT_TRUE(texts(FriendController::kOneKeyGetPower).empty());
    EXPECT_TRUE(texts(FriendController::kSearchFriend).empty());
    EXPECT_TRUE(texts(FriendController::kOneKeyApply).empty());
}

// Suggestions and search results share listAdd, so the row count tells which is shown: one row for
// the suggestions, two for the search.
TEST_F(LayerFriendTest, ASearchSwapsTheButtonsAndBackShowsTheSuggestionsAgain) {
    server.answer(FriendController::kAddFriendList, list("friendlist", {player(12)}));
    server.answer(FriendController::kSearchFriend, list("friendlist", {player(13), player(14)}));
    LayerFriend* window = open();
    choose(window, LayerFriend::TAB_ADD);
    ASSERT_TRUE(runUntil([&] { return window->getUi().listAdd->getItems().size() == 1; }));
    EXPECT_EQ(window->getUi().labNumber2->getString(), "2/50");
    window->getUi().searchBox->setText("P1");
    press(window, window->getUi().btnSearch);
    ASSERT_TRUE(runUntil([&] { return window->getUi().listAdd->getItems().size() == 2; }));
    EXPECT_EQ(window->getAddMode(), LayerFriend::ADD_MODE_SEARCH);
    EXPECT_TRUE(window->getUi().btnBack->isVisible());
    EXPECT_FALSE(window->getUi().btnChange->isVisible());
    press(window, window->getUi().btnBack);
    // Read right after the press with no wait: row 12 has to come from the suggestions kept since
    // the tab was opened, not from a new reply.
    EXPECT_EQ(tags(window->getUi().listAdd), std::vector<int>{12});
    EXPECT_EQ(texts(FriendController::kAddFriendList).size(), 1u) << "back asks nothing";
    EXPECT_FALSE(window->getUi().btnBack->isVisible());
}

TEST_F(LayerFriendTest, OneKeyAnswersStoreTheirKindAndRedrawTheRequests) {
    server.answer(FriendController::kApplyList, list("applylist", {player(15), player(16)}));
    LayerFriend* window = open();
    choose(window, LayerFriend::TAB_REQUESTS);
    ASSERT_TRUE(runUntil([&] { return window->getUi().listRequest->getItems().size() == 2; }));

    server.answer(FriendController::kOneKeyApply, list("applylist", {player(16)}));
    press(window, window->getUi().btnAgree);
    // The reply names no kind of action, so the kind is kept in the model. Checking it before a
    // frame runs shows that the press stores it, not the reply.
    EXPECT_EQ(FriendModel::getInstance()->getFriendApplyType(), APPLY_TYPE_AGREE_ALL);
    ASSERT_TRUE(runUntil([&] { return window->getUi().listRequest->getItems().size() == 1; }));
    EXPECT_EQ(support::takeTip(), "Accepted");
    EXPECT_EQ(texts(FriendController::kOneKeyApply).back(), R"({"type":1})");

    press(window, window->getUi().btnRefuse);
    EXPECT_EQ(FriendModel::getInstance()->getFriendApplyType(), APPLY_TYPE_REFUSE_ALL);
    // No new answer is set for the refusal, yet the list has to end empty, where agreeing left one
    // row.
    ASSERT_TRUE(runUntil([&] { return window->getUi().listRequest->getItems().empty(); }));
    EXPECT_EQ(texts(FriendController::kOneKeyApply).back(), R"({"type":2})");
}

// With 2 friends of at most 2, adding a suggestion, adding a stranger and agreeing to a request
// each stop at the "Full" tip. Refusing needs no room and still goes to the server.
TEST_F(LayerFriendTest, AFullFriendListRefusesRequestsAndAcceptsLocally) {
    answerFriends(2, {player(7, 30), player(8, 20)});
    server.answer(FriendController::kAddFriendList, list("friendlist", {player(12)}));
    server.answer(FriendController::kApplyList, list("applylist", {player(15)}));
    // A line from 21, who is no friend, to player 9 gives the strangers tab its one row. The model
    // keeps it, so it can be stored before the window exists.
    FriendModel::getInstance()->addPrivateChatMessage(21, CHAT_TYPE_PRIVATE, "hi", "P21", "2026-01-01 10:00:00", 0,
                                                      5, 1, 9, 0);
    LayerFriend* window = open();
    choose(window, LayerFriend::TAB_ADD);
    ASSERT_TRUE(runUntil([&] { return !window->getUi().listAdd->getItems().empty(); }));
    tap(rowButton(window->getUi().listAdd, 12, "Button_add"));
    EXPECT_EQ(support::takeTip(), "Full");
    choose(window, LayerFriend::TAB_STRANGERS);
    ASSERT_EQ(tags(window->getUi().listStranger), std::vector<int>{21});
    tap(rowButton(window->getUi().listStranger, 21, "Button_stranger_add"));
    EXPECT_EQ(support::takeTip(), "Full");
    choose(window, LayerFriend::TAB_REQUESTS);
    ASSERT_TRUE(runUntil([&] { return !window->getUi().listRequest->getItems().empty(); }));
    tap(rowButton(window->getUi().listRequest, 15, "Button_agree"));
    EXPECT_EQ(support::takeTip(), "Full");
    tap(rowButton(window->getUi().listRequest, 15, "Button_refuse"));
    ASSERT_TRUE(runUntil([&] { return !texts(FriendController::kApplyFriend).empty(); }));
    // The single body proves two things: the refusal went out with fResult 0, and the earlier tap
    // on Button_agree sent nothing.
    EXPECT_EQ(texts(FriendController::kApplyFriend), std::vector<std::string>{R"({"fResult":0,"friendId":15})"});
    EXPECT_TRUE(texts(FriendController::kAddFriend).empty());
}

TEST_F(LayerFriendTest, APushShowsTheDotsOfTheTabsNotShown) {
    LayerFriend* window = open();
    const auto dot = [window](int tab) {
        return support::widget<engine::ui::Widget>(window->getUi().tabs[tab], "dian")->isVisible();
    };
    deliver(FriendController::kPush, R"({"result":1,"data":{"flg":1}})");
    EXPECT_FALSE(dot(LayerFriend::TAB_FRIENDS)) << "the my-friends tab is the one shown";
    choose(window, LayerFriend::TAB_STRANGERS);
    deliver(FriendController::kPush, R"({"result":1,"data":{"flg":2}})");
    EXPECT_TRUE(dot(LayerFriend::TAB_FRIENDS));
    EXPECT_TRUE(dot(LayerFriend::TAB_REQUESTS));
    choose(window, LayerFriend::TAB_REQUESTS);
    EXPECT_FALSE(dot(LayerFriend::TAB_REQUESTS));
    EXPECT_FALSE(FriendModel::getInstance()->getHaveFriend());
    EXPECT_TRUE(texts(FriendController::kAddFriend).empty());
    EXPECT_TRUE(texts(FriendController::kSearchFriend).empty()) << "the strangers tab asks nothing";
}

// After a removal the rows below keep acting on their own player.
TEST_F(LayerFriendTest, ARemovedFriendLeavesTheOtherRowsOnTheirOwnPlayers) {
    // The flags are the reverse of the constructor's: 8 is now the one who can be given power,
    // which the last step needs once 7 is gone.
    answerFriends(kMax, {player(7, 30, 0, 0), player(8, 20, 1, 1)});
    server.answer(FriendController::kDeleteFriend, R"({"result":1,"data":{}})");
    LayerFriend* window = open();
    tap(support::widget<engine::ui::Button>(window->getUi().listFriend->getItems()[0], "Button_di"));
    EXPECT_TRUE(window->getUi().playChoose->isVisible());
    EXPECT_TRUE(window->getUi().btnDelete->isVisible());
    EXPECT_FALSE(window->getUi().btnRemoveRecord->isVisible());
    // tap() aims at where the button is at that moment, so time passes between showing the choice
    // box and tapping in it.
    advance(0.3f);
    tap(window->getUi().btnDelete);
    ASSERT_EQ(linktest::popups().size(), 1u);
    // Takes the place of pressing yes in the popup: the window's callback gets Ok directly, and
    // the delete request follows.
    window->onDeleteFriendCallback(nullptr, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([&] { return window->getUi().listFriend->getItems().size() == 1; }));
    EXPECT_EQ(texts(FriendController::kDeleteFriend), std::vector<std::string>{R"({"friendId":7})"});
    EXPECT_FALSE(window->getUi().playChoose->isVisible());

    // Row 8 has moved up to the first position. A button still tied to the removed row would send
    // friendId 7 instead of 8.
    tap(rowButton(window->getUi().listFriend, 8, "Button_give"));
    ASSERT_TRUE(runUntil([&] { return !texts(FriendController::kSendPower).empty(); }));
    EXPECT_EQ(texts(FriendController::kSendPower), std::vector<std::string>{R"({"friendId":8})"});
}

TEST_F(LayerFriendTest, StrangersAreListedNewestFirstAndARecordGoesWithoutARequest) {
    FriendModel* friends = FriendModel::getInstance();
    // The three lines carry the same time text, so "newest" can be told by the order of adding
    // alone: 21, 7, 22 becomes 22, 21 once friend 7 is left out.
    for (int from : {21, 7, 22}) {
        friends->addPrivateChatMessage(from, CHAT_TYPE_PRIVATE, "hi", "P" + std::to_string(from),
                                       "2026-01-01 10:00:00", 0, 5, 1, 9, 0);
    }
    LayerFriend* window = open();
    choose(window, LayerFriend::TAB_STRANGERS);
    EXPECT_EQ(tags(window->getUi().listStranger), (std::vector<int>{22, 21})) << "friend 7 is no stranger";
    const auto* number = support::widget<engine::ui::Text>(
        window->getUi().listStranger->getItems()[0], "Label_number");
    EXPECT_EQ(number->getString(), "22");
    tap(rowButton(window->getUi().listStranger, 22, "Button_di"));
    EXPECT_FALSE(window->getUi().btnDelete->isVisible());
    EXPECT_TRUE(window->getUi().btnRemoveRecord->isVisible());
    advance(0.3f);
    tap(window->getUi().btnRemoveRecord);
    // There is no wait for a reply here: the row has to be gone after the tap's own frame, because
    // removing a record involves no request.
    EXPECT_EQ(tags(window->getUi().listStranger), std::vector<int>{21});
    EXPECT_FALSE(window->getUi().playChoose->isVisible());
    EXPECT_EQ(friends->getStrangerChatList().size(), 1u);
    EXPECT_TRUE(texts(FriendController::kDeleteFriend).empty());

    // Chat from a row closes the window and opens the private chat with that player.
    tap(rowButton(window->getUi().listStranger, 21, "Button_stranger_liaotian"));
    frame();
    LayerChat* chat = nullptr;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* found = dynamic_cast<LayerChat*>(child)) chat = found;
        EXPECT_EQ(dynamic_cast<LayerFriend*>(child), nullptr) << "the window closed";
    }
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getChannel(), CHAT_TYPE_PRIVATE);
    EXPECT_EQ(chat->getPartnerId(), 21);
}

// The interface ids the tutorial is asked to start at.
class GuideStarts : public Observer {
public:
    GuideStarts() { GuideManager::getInstance()->getGuideCenter()->addObserver(this); }
    ~GuideStarts() {
        // The manager is looked up with a null check, so the unregistering is skipped when the
        // manager has gone before this object.
        if (GuideManager* manager = GuideManager::existingInstance()) manager->getGuideCenter()->removeObserver(this);
    }
    void updateSelf(void* param) override {
        if (static_cast<ObserverParam*>(param)->id != GUIDE_NOTIFY_START) return;
        ids.push_back(GuideManager::getInstance()->getGuideCenter()->getTriggerInterfaceId());
    }
    std::vector<int> ids;
};

// `starts` has to exist before open(), or the start set off by the first friend list would go
// unheard.
TEST_F(LayerFriendTest, TheFirstFriendListStartsTheFriendsTutorialOnce) {
    GuideStarts starts;
    LayerFriend* window = open();
    EXPECT_EQ(starts.ids, std::vector<int>{LayerFriend::kGuideStep});
    // The second list leaves out 8, so the redraw to one row shows that it was handled. That makes
    // the unchanged count of one tutorial start below meaningful.
    deliver(FriendController::kFriendList, list("friendlist", {player(7, 30)}, "\"maxFriends\":50,"));
    frame();
    EXPECT_EQ(tags(window->getUi().listFriend), std::vector<int>{7});
    EXPECT_EQ(starts.ids.size(), 1u);
}

// The scene holds the window alone and stays when it closes.
TEST_F(LayerFriendTest, TheFriendsSceneHoldsOnlyTheWindow) {
    SceneFriend* scene = SceneFriend::create();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getLayer(), nullptr);
    EXPECT_EQ(scene->getChildren().size(), 1u);
    engine::Director::getInstance()->pushScene(scene);
    EXPECT_TRUE(runUntil([] { return !FriendModel::getInstance()->getFriends().empty(); }));
    // Closing takes the window out over the next frames but must not pop the scene, which
    // therefore has to be still running and empty afterwards.
    scene->getLayer()->dispose();
    frame();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_TRUE(scene->getChildren().empty());
    // The test pushed the scene, so it pops it as well and hands the fixture back the scene it
    // began with. `scene` is not used after this.
    engine::Director::getInstance()->popScene();
    frame();
}

}  // namespace
