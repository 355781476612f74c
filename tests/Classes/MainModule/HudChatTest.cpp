/*
 * Plays the chat window and the notice banner of the main city against a loopback server. Pushed
 * messages go through ChatController into FriendModel, from where the window shows its channel's
 * lines and the banner takes the next text to roll. HudChatTest sets up the role, the text table
 * and a fixed clock, and HudBannerTest builds on it with helpers that step frames and read the
 * rolls. Chat history and the remembered partner are stored per role, so the role's identity has
 * to be set before their keys or paths are asked for.
 */
#include "MainCityWorld.h"

#include "ChatModule/ChatController.h"
#include "ChatModule/Screens/LayerChat.h"
#include "ChatModule/Screens/LayerChatMessage.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/EditBoxEx.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/ext/EditBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/ServerClock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The chat window opened from the head-up display's chat button, against the loopback server.
class HudChatTest : public MainCityWorld {
protected:
    // The player's own id. line() turns a sender's last digit into the minute, so own lines read
    // 10:09:00.
    static constexpr int kPlayer = 9;
    static constexpr int kNow = 1767139200;
    static constexpr const char* kRole = "zone-2-role-9";

    // The identity comes first because the history path and the partner keys are built from it.
    // The history is removed a second time after the old FriendModel has gone, so a file left at
    // that point does not reach the test.
    HudChatTest() {
        CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, kRole);
        forgetHistory();
        engine::UserDefault::getInstance()->setIntegerForKey(partnerIdKey(), 0);
        engine::UserDefault::getInstance()->setStringForKey(partnerNameKey(), "");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10001, \n10124,Me\n10128,Choose a partner\n10129,Too long\n"
                                 "10130,Say something\n10131,Wait a little\n10132,Join a guild first\n"
                                 "10133,Everyone\n10134,Guild\n10135,Nobody yet\n");
        DataManager::getInstance()->resetAll();
        FriendModel::destroyInstance();  // its own-name label read again
        forgetHistory();
        clock.start(kNow);
        MainModel::getInstance()->getMainParam()->id = kPlayer;
    }
    // The identity is cleared last: forgetHistory() needs it to find this role's file, and the
    // model is destroyed before the file is removed.
    ~HudChatTest() override {
        LocalTimer::getInstance()->stopTimer();
        FriendModel::destroyInstance();
        forgetHistory();
        CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, "");
    }
    // Built from the identity in force at the moment of the call, so the same call names another
    // key once a test switches the role.
    static std::string partnerIdKey() { return PrivateChatHistory::ofCurrentRole().partnerIdKey(); }
    static std::string partnerNameKey() { return PrivateChatHistory::ofCurrentRole().partnerNameKey(); }
    static void forgetHistory() {
        const PrivateChatHistory history = PrivateChatHistory::ofCurrentRole();
        // A role for which no history is kept has no file to remove.
        if (history.isKept()) engine::FileUtils::getInstance()->removeFile(history.path());
    }

    // The chat window the chat button opens, one frame after the tap.
    LayerChat* openChat() {
        fillStores();
        MainCityScene* city = MainCityScene::create();
        engine::Director::getInstance()->replaceScene(city);
        // The new scene takes over on a frame, so one must pass before the button is pressed. The
        // window itself opens within jumpToScene(), as chat() looks for it straight after.
        frame();
        hudLayer = city->getInfoLayer();
        hudLayer->jumpToScene(MAIN_BTN_CHAT);
        return chat();
    }
    // Gives the first chat window among the layer's children, or null when none is open.
    LayerChat* chat() const {
        for (engine::Node* child : hudLayer->getChildren()) {
            if (auto* window = dynamic_cast<LayerChat*>(child)) return window;
        }
        return nullptr;
    }
    // Builds one server message as the JSON push. A sender of 15 gives P15 at 10:05:00: the
    // remainder by 10 keeps the minute to one digit after the fixed zero.
    static std::string line(int type, int from, const std::string& text, int to = 0, int isFriend = 0) {
        Json::Value entry;
        entry["msgtype"] = type;
        entry["characterId"] = from;
        entry["nickName"] = "P" + std::to_string(from);
        entry["msgstr"] = text;
        entry["msgtime"] = "2026-12-31 10:0" + std::to_string(from % 10) + ":00";
        entry["vipLvl"] = 2;
        entry["level"] = 20;
        entry["resId"] = 41001;
        entry["toId"] = to;
        entry["isfriend"] = isFriend;
        Json::Value root;
        root["result"] = 1;
        root["data"]["msgList"].append(entry);
        return reply::compact(root);
    }
    // The wrapped pieces of an item are joined again, so the expected texts do not depend on where
    // a line breaks.
    static std::vector<std::string> shownLines(const LayerChat* window) {
        std::vector<std::string> out;
        for (engine::ui::Widget* item : window->getUi().listContent->getItems()) {
            std::string text;
            for (const std::string& piece : static_cast<engine::ui::RichText*>(item)->getLineTexts()) text += piece;
            out.push_back(text);
        }
        return out;
    }
    void type(LayerChat* window, const std::string& text) { window->getUi().editBox->setText(text); }
    void send(LayerChat* window) {
        // Calls the button's handler with a finished touch, so the window checks the text at once
        // and no frame is needed.
        window->onBtnNotify(window->getUi().btnSend, engine::ui::Widget::TouchEventType::ENDED);
    }
    // A character of three bytes: twenty of them are the longest line sent.
    static constexpr const char* kWide = "\xe4\xb8\xad";
    // Twenty pieces of kWide make 60 bytes, and twenty-one make 63, one character over the limit.
    static std::string repeated(const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    }
    std::vector<Json::Value> sent() const { return bodiesOf(ChatController::kChatMessages); }

    support::ServerClock clock;
    MainInfoLayer* hudLayer = nullptr;
};

TEST_F(HudChatTest, ChatButtonOpensTheWorldChannelOrThePrivateChannelWithTheUnreadSender) {
    connect();
    LayerChat* world = openChat();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getLocalZOrder(), MainInfoLayer::kWindowZOrder);
    EXPECT_EQ(world->getChannel(), CHAT_TYPE_WORLD);
    EXPECT_TRUE(world->getUi().checkWorld->isSelected());
    // The tab in use cannot be touched, so a second tap does not deselect it.
    EXPECT_FALSE(world->getUi().checkWorld->isTouchEnabled());
    EXPECT_EQ(world->getUi().labToName->getString(), "Everyone");
    // Other requests may go out as well, so the whole record is searched instead of its last
    // entry.
    EXPECT_TRUE(runUntil([this] {
        const std::vector<int> sent = requests();
        return std::find(sent.begin(), sent.end(), FriendController::kFriendList) != sent.end();
    })) << "the window asks for the friend list";

    server.push(ChatController::kChatMessages, line(CHAT_TYPE_PRIVATE, 5, "psst", kPlayer));
    // Waits until the line from player 5 is stored; removing the window earlier would change who
    // is told of it.
    ASSERT_TRUE(runUntil([] { return FriendModel::getInstance()->getPrivateChatMessages().size() == 1; }));
    // The open window is told, so the line is read there only once its channel shows it.
    world->removeFromParent();
    server.push(ChatController::kChatMessages, line(CHAT_TYPE_PRIVATE, 6, "hello", kPlayer));
    engine::ui::Widget* button =
        support::widget<engine::ui::Widget>(hudLayer->getUi().root, "btn_liaotian");
    // The red dot is what shows that the line from player 6 arrived with no window open.
    ASSERT_TRUE(runUntil([&] { return support::child(button, "Img_redDot")->isVisible(); }));
    hudLayer->jumpToScene(MAIN_BTN_CHAT);
    LayerChat* privateChat = chat();
    ASSERT_NE(privateChat, nullptr);
    // With an unread private line the same button opens the private channel, where it opened the
    // world channel before.
    EXPECT_EQ(privateChat->getChannel(), CHAT_TYPE_PRIVATE);
    EXPECT_EQ(privateChat->getPartnerId(), 6) << "the latest unread sender";
    EXPECT_EQ(privateChat->getUi().labToName->getString(), "P6");
    EXPECT_EQ(shownLines(privateChat), (std::vector<std::string>{"10:06:00 P6: hello"}));
    // Showing the sender's line marks it read, which clears both the dot and the model's flag.
    EXPECT_FALSE(support::child(button, "Img_redDot")->isVisible());
    EXPECT_FALSE(FriendModel::getInstance()->getHavePrivateChatMessagesNotRead());
}

TEST_F(HudChatTest, ChannelsShowTheirLinesAndAPlayersLineOpensHisPopUp) {
    // Set before the window opens, because opening it is what asks for the friend list.
    server.answer(FriendController::kFriendList,
                  R"({"result":1,"data":{"maxFriends":50,"friendlist":[{"id":7,"nickname":"P7","online":1}]}})");
    connect();
    LayerChat* window = openChat();
    ASSERT_TRUE(runUntil([] { return FriendModel::getInstance()->isFriend(7); }));
    server.push(ChatController::kChatMessages, line(CHAT_TYPE_WORLD, 5, "hi all"));
    server.push(ChatController::kChatMessages, line(CHAT_TYPE_WORLD, kPlayer, "hello"));
    server.push(ChatController::kChatMessages, line(CHAT_TYPE_GUILD, 5, "guild only"));
    // The guild line was pushed last, so once it is stored the two world lines before it have been
    // handled too.
    ASSERT_TRUE(
        runUntil([] { return FriendModel::getInstance()->getChatMessagesByType(CHAT_TYPE_GUILD).size() == 1; }));
    // The own line carries the label "Me" from the text table instead of the nickname P9 that was
    // sent, and the guild line stays out of the world channel.
    EXPECT_EQ(shownLines(window), (std::vector<std::string>{"10:05:00 P5: hi all", "10:09:00 Me: hello"}));
    const auto items = window->getUi().listContent->getItems();
    EXPECT_EQ(static_cast<engine::ui::RichText*>(items[0])->getElements().size(), 3u) << "time, VIP, text";
    EXPECT_EQ(static_cast<engine::ui::RichText*>(items[1])->getElements().size(), 2u) << "no VIP on own lines";

    // Another player's line opens the pop-up; a world line then goes to him.
    for (int i = 0; i < 30; ++i) frame(0.02f);  // the list has scrolled to its end
    const engine::Size size = items[0]->getContentSize();
    // The touch is given in world space, so the item's own point, half its width and 5 from its
    // origin, has to be converted after scrolling has ended.
    engine::Touch* touch = engine::Touch::create(0, items[0]->convertToWorldSpace(engine::Vec2(size.width / 2, 5)));
    ASSERT_TRUE(items[0]->onTouchBegan(touch, nullptr)) << "the line takes the touch";
    items[0]->onTouchEnded(touch, nullptr);
    EXPECT_TRUE(window->getUi().pnlPopup->isVisible());
    EXPECT_EQ(window->getUi().labName->getString(), "P5");
    EXPECT_EQ(window->getPartnerId(), 5);
    // Picking a partner from the pop-up leaves the channel alone.
    EXPECT_EQ(window->getChannel(), CHAT_TYPE_WORLD);

    // Private with a friend, then with a stranger: the mark and the colour of the name.
    server.push(ChatController::kChatMessages, line(CHAT_TYPE_PRIVATE, 7, "from a friend", kPlayer, 1));
    // The friend argument is left at its default of 0 here and is 1 in the line from player 7.
    server.push(ChatController::kChatMessages, line(CHAT_TYPE_PRIVATE, 5, "from a stranger", kPlayer));
    ASSERT_TRUE(runUntil([] { return FriendModel::getInstance()->getPrivateChatMessages().size() == 2; }));
    // The private tab shows the lines of one partner: with 7 chosen, the line from 5 is stored but
    // not shown.
    window->setPrivateChat(CHAT_TYPE_PRIVATE, 7, "P7");
    EXPECT_EQ(window->getUi().imgMark->getTextureName(), "Image/UILiaotian/icon/img_haoyou.png");
    // One colour component is enough to tell the two apart: green 250 for a friend, blue 248 below
    // for a stranger.
    EXPECT_EQ(window->getUi().labToName->getTextColor().g, 250);
    EXPECT_EQ(shownLines(window), (std::vector<std::string>{"10:07:00 P7: from a friend"}));
    window->setPrivateChat(CHAT_TYPE_PRIVATE, 5, "P5");
    EXPECT_EQ(window->getUi().imgMark->getTextureName(), "Image/UILiaotian/icon/img_moshengren.png");
    EXPECT_EQ(window->getUi().labToName->getTextColor().b, 248);

    // The guild tab without a guild stays where it was.
    window->onBtnClick(window->getUi().checkGuild, engine::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(support::takeTip(), "Join a guild first");
    EXPECT_FALSE(window->getUi().checkGuild->isSelected());
    EXPECT_EQ(window->getChannel(), CHAT_TYPE_PRIVATE);
}

TEST_F(HudChatTest, SendingChecksThePartnerTheLengthAndTheFiveSecondPause) {
    // The second is an offset from kNow, and an empty tip means that the line is expected to go
    // out.
    struct Case {
        FRIEND_CHAT_TYPE channel;
        int partner;
        std::string text;
        int atSecond;
        const char* tip;
    };
    // The cases share one window and the time of its last send, so their order matters. The twenty
    // characters go out at 0; at 4 the pause still holds; at -100 the clock is behind the last
    // send and the line is let through; at 5 the last send is 105 seconds back.
    const Case cases[] = {
        {CHAT_TYPE_PRIVATE, 0, "to nobody", 0, "Choose a partner"},
        {CHAT_TYPE_PRIVATE, kPlayer, "to me", 0, "Choose a partner"},
        {CHAT_TYPE_WORLD, 0, repeated(kWide, 21), 0, "Too long"},
        {CHAT_TYPE_WORLD, 0, "", 0, "Say something"},
        {CHAT_TYPE_WORLD, 0, repeated(kWide, 20), 0, ""},
        {CHAT_TYPE_WORLD, 0, "again", 4, "Wait a little"},
        {CHAT_TYPE_WORLD, 0, "the device clock set back", -100, ""},
        {CHAT_TYPE_PRIVATE, 5, "psst", 5, ""},
    };
    connect();
    LayerChat* window = openChat();
    size_t sentBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The clock has to be set before the send, since the pause is measured at that moment.
        clock.set(kNow + c.atSecond);
        window->setPrivateChat(c.channel, c.partner, "P" + std::to_string(c.partner));
        type(window, c.text);
        send(window);
        EXPECT_EQ(support::takeTip(), c.tip);
        if (*c.tip == '\0') {
            // Waiting for exactly one more body also catches a refused line that slipped out
            // earlier.
            ASSERT_TRUE(runUntil([&] { return sent().size() == sentBefore + 1; }));
            const Json::Value body = sent().back();
            EXPECT_EQ(body["friendId"].asInt(), c.partner);
            EXPECT_EQ(body["msgtype"].asInt(), c.channel);
            EXPECT_EQ(body["msgstr"].asString(), c.text);
            // An accepted line empties the edit box.
            EXPECT_EQ(window->getUi().editBox->getText(), "");
            ++sentBefore;
        }
    }
    // Gives a stray request a few frames to arrive before counting; three of the eight cases may
    // send.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_TRUE(FriendModel::getInstance()->getChatMessagesByType(CHAT_TYPE_WORLD).empty())
        << "a line is kept only when the server sends it back";

    // The partner is remembered for the next window's private tab.
    window->removeFromParent();
    frame();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(partnerIdKey(), 0), 5);
    LayerChat* next = LayerChat::create();
    // Starts the new window on the world channel with no partner, so the 5 found after the tap can
    // only come from what was stored.
    next->setPrivateChat(CHAT_TYPE_WORLD, 0, "");
    next->onBtnClick(next->getUi().checkPrivate, engine::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(next->getPartnerId(), 5);
    EXPECT_EQ(next->getUi().labToName->getString(), "P5");

    // Leaving from the world tab writes a partner of 0; another role never reads this one's.
    hudLayer->addChild(next);
    next->setPrivateChat(CHAT_TYPE_WORLD, 0, "");
    next->removeFromParent();
    // The default is -1 here, so reading 0 proves that the value was written and is not just
    // missing.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(partnerIdKey(), -1), 0);
    // Puts a partner back for the first role, so that the second role would have something to pick
    // up if the keys were shared.
    engine::UserDefault::getInstance()->setIntegerForKey(partnerIdKey(), 5);
    // The model goes before the identity changes, so the next one is made under the new role.
    FriendModel::destroyInstance();
    CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, "zone-2-role-10");
    LayerChat* other = LayerChat::create();
    other->onBtnClick(other->getUi().checkPrivate, engine::ui::CheckBox::EventType::SELECTED);
    EXPECT_EQ(other->getPartnerId(), 0);
    EXPECT_EQ(other->getUi().labToName->getString(), "Nobody yet");
    FriendModel::destroyInstance();
    // The first role comes back so that the destructor removes this role's history.
    CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, kRole);
}

TEST_F(HudChatTest, LinesAreComposedCappedAndMeasured) {
    FriendModel* model = FriendModel::getInstance();
    model->addPublicChatMessage(5, CHAT_TYPE_WORLD, "hi", "Ann", "2026-12-31 10:00:00", 1, 2, 3);
    model->addPublicChatMessage(0, CHAT_TYPE_SYSTEM, "Server news", "", "2026-12-31 10:00:00", 0, 0, 0);
    // The name passed in, "Me!", is ignored for the player's own id; the stored line takes the
    // table's "Me".
    model->addPublicChatMessage(kPlayer, CHAT_TYPE_WORLD, "mine", "Me!", "", 0, 0, 0);
    model->addPublicChatMessage(5, CHAT_TYPE_GUILD, "not here", "Ann", "", 0, 0, 0);
    const std::vector<CHAT_CONTENT>& world = model->getChatMessagesByType(CHAT_TYPE_WORLD);
    // The world list also holds the system line, which has no name in front, but not the guild
    // line.
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(world[0].strContent, "Ann: hi");
    EXPECT_EQ(world[1].strContent, "Server news");
    EXPECT_EQ(world[2].strContent, "Me: mine");
    // Heights are whole display lines of 35, and even a short text takes one.
    EXPECT_EQ(world[0].disHeight % 35, 0);
    EXPECT_GE(world[0].disHeight, 35);
    // With the "not here" line above, 601 guild lines go in. The list is held at kMaxLines + 1 and
    // the newest, 599, is still at the back.
    for (int i = 0; i < 600; ++i) model->addGroupChatMessage(5, CHAT_TYPE_GUILD, std::to_string(i), "Ann", "", 0, 0, 0);
    EXPECT_EQ(model->getChatMessagesByType(CHAT_TYPE_GUILD).size(), FriendModel::kMaxLines + 1);
    EXPECT_EQ(model->getChatMessagesByType(CHAT_TYPE_GUILD).back().strContent, "Ann: 599");

    struct Case {
        const char* time;
        const char* part;
    };
    // The time is what follows the space. Without a space, or with nothing before it, the result
    // is empty.
    for (const Case& c : {Case{"2015-03-07 12:30:00", "12:30:00"}, Case{"2015-03-07", ""}, Case{" 12:30", ""}}) {
        EXPECT_EQ(FriendModel::getCurTime(c.time), c.part) << c.time;
    }
    // 16 is the highest level with an icon of its own; 17 and -1 both fall back to icon 0.
    EXPECT_EQ(FriendModel::getChatVipIcon(16), "Image/UILiaotian/icon/img_vip_16.png");
    EXPECT_EQ(FriendModel::getChatVipIcon(17), "Image/UILiaotian/icon/img_vip_0.png");
    EXPECT_EQ(FriendModel::getChatVipIcon(-1), "Image/UILiaotian/icon/img_vip_0.png");
    // A long line needs more than one display line.
    CHAT_CONTENT longLine;
    longLine.userId = 5;
    longLine.type = CHAT_TYPE_WORLD;
    longLine.strContent = std::string(200, 'x');
    int firstLine = 0;
    // Two lines of 35 make 70, the least a text of 200 letters may take. firstLine is filled by
    // the call and must fall inside the text.
    EXPECT_GE(model->getChatMessageDisHeight(longLine, firstLine), 70);
    EXPECT_GT(firstLine, 0);
    EXPECT_LT(firstLine, 200);
}

}  // namespace

namespace {

// Adds the banner's helpers to the chat fixture and keeps its role, texts and clock, against which
// the notices' start and end times are checked.
class HudBannerTest : public HudChatTest {
protected:
    // Builds a new city on every call, so a second call in one test replaces the scene and returns
    // another banner.
    LayerChatMessage* banner() {
        fillStores();
        MainCityScene* city = MainCityScene::create();
        engine::Director::getInstance()->replaceScene(city);
        frame();
        return support::child<LayerChatMessage>(city->getInfoLayer(), "LayerChatMessage");
    }
    // The number of rolls travels as repMinute, and the start and end are in seconds on the scale
    // of kNow.
    static std::string notice(int id, int rolls, int from, int to, const std::string& content) {
        Json::Value entry;
        entry["id"] = id;
        entry["repMinute"] = rolls;
        entry["starttime"] = from;
        entry["endtime"] = to;
        entry["title"] = "T" + std::to_string(id);
        entry["content"] = content;
        return reply::compact(entry);
    }
    // A notice list pushed and heard; its last entry goes to the front of the queue.
    void announce(const std::vector<std::string>& notices) {
        std::string list;
        for (const std::string& one : notices) list += (list.empty() ? "" : ",") + one;
        const size_t heard = recorder.heard.size();
        server.push(ChatController::kNoticeList, R"({"result":1,"data":{"noticeList":[)" + list + "]}}");
        // Heard means that the controller has taken the list in. As in other helpers, a failed
        // ASSERT here does not end the calling test.
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    }
    // Rolls until the roll in progress has ended and the banner waits out its pause.
    void rollToThePause(LayerChatMessage* ticker) {
        // Starts one off the real position so that the loop is entered. The position changes from
        // frame to frame during a roll, so two equal readings mean that the roll has ended.
        int before = ticker->getX() + 1;
        for (int i = 0; i < 20000 && ticker->getX() != before; ++i) {
            before = ticker->getX();
            frame(0.01f);
        }
    }
    // The notices rolled, in order, until the banner is idle again.
    std::vector<std::string> rolls(LayerChatMessage* ticker) {
        std::vector<std::string> shown;
        int x = 1 << 30;
        for (int i = 0; i < 20000 && ticker->getBackground()->isVisible(); ++i) {
            const int now = ticker->getX();
            if (now > x || shown.empty()) shown.push_back(ticker->getContent());
            x = now;
            frame(0.01f);
        }
        return shown;
    }
};

TEST_F(HudBannerTest, NoticesRollNewestFirstAsOftenAsTheirCountsThenDeedsInArrivalOrder) {
    connect();
    LayerChatMessage* ticker = banner();
    ASSERT_NE(ticker, nullptr);
    EXPECT_FALSE(ticker->getBackground()->isVisible());
    // Notices 3, 4 and 5 must not roll: one has no rolls left, one starts a second from now, one
    // ended a second ago. Of the other two the last in the list goes first.
    server.push(ChatController::kNoticeList, R"({"result":1,"data":{"noticeList":[)" +
                                                 notice(1, 2, kNow - 10, kNow + 10000, "First") + "," +
                                                 notice(2, 1, kNow - 10, kNow + 10000, "Second") + "," +
                                                 notice(3, 0, kNow - 10, kNow + 10000, "Spent") + "," +
                                                 notice(4, 3, kNow + 1, kNow + 10000, "Early") + "," +
                                                 notice(5, 3, kNow - 10, kNow - 1, "Late") + "]}}");
    server.push(ChatController::kPlayerBehavior,
                R"({"result":1,"data":{"repMinute":1,"msgtype":9,"msgstr":{"nickname":"Ann"}}})");
    // The roll runs on frames of its own: the deed must be in before it starts.
    ASSERT_TRUE(runUntil([&] {
        return recorder.has(ChatController::kNoticeList) && recorder.has(ChatController::kPlayerBehavior) &&
               ticker->getBackground()->isVisible();
    })) << "both pushes heard and the banner shown";
    // Second rolls once and First twice, then the deed takes its turn. Its text is empty here, but
    // it still uses a roll.
    EXPECT_EQ(rolls(ticker), (std::vector<std::string>{"Second", "First", "First", ""}));
    EXPECT_FALSE(ticker->getBackground()->isVisible());
    EXPECT_EQ(FriendModel::getInstance()->getNextSysNotice(), nullptr);
    // The notices also reach the world channel as lines of their own.
    EXPECT_EQ(FriendModel::getInstance()->getChatMessagesByType(CHAT_TYPE_WORLD).size(), 5u);
}

// The new city's banner is made before the old one goes; the old one's going leaves the new
// one the controller's banner.
TEST_F(HudBannerTest, ARebuiltCityKeepsItsBannerAwake) {
    connect();
    LayerChatMessage* old = banner();
    // Held so that the old banner outlives its scene and goes at release(), after the new banner
    // is in place.
    old->retain();
    LayerChatMessage* ticker = banner();
    ASSERT_NE(ticker, old);
    for (int i = 0; i < 3; ++i) frame();
    old->release();
    // Had the old banner cleared the controller's view on its way out, the notice below would
    // reach nobody.
    EXPECT_EQ(ChatController::getInstance()->getNoticeView(), ticker);
    server.push(ChatController::kNoticeList,
                R"({"result":1,"data":{"noticeList":[)" + notice(1, 1, kNow - 10, kNow + 10000, "News") + "]}}");
    ASSERT_TRUE(runUntil([&] { return ticker->getBackground()->isVisible(); }));
    EXPECT_EQ(ticker->getContent(), "News");
}

// A notice that comes mid-roll neither restarts the roll nor takes its count: it rolls next.
TEST_F(HudBannerTest, ANoticeArrivingMidRollWaitsItsTurn) {
    connect();
    LayerChatMessage* ticker = banner();
    server.push(ChatController::kNoticeList,
                R"({"result":1,"data":{"noticeList":[)" + notice(1, 1, kNow - 10, kNow + 10000, "First") + "]}}");
    ASSERT_TRUE(runUntil([&] { return ticker->getBackground()->isVisible(); }));
    // Moves the roll on a little, so that a restart would show as a jump back up.
    for (int i = 0; i < 20; ++i) frame(0.01f);
    const int x = ticker->getX();
    const size_t heard = recorder.heard.size();
    server.push(ChatController::kNoticeList,
                R"({"result":1,"data":{"noticeList":[)" + notice(2, 1, kNow - 10, kNow + 10000, "Second") + "]}}");
    ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    EXPECT_EQ(ticker->getContent(), "First");
    // The position falls as the text rolls, so a restarted roll would stand above x.
    EXPECT_LE(ticker->getX(), x) << "the roll went on";
    // First is the roll still in progress, seen once; the new notice follows when it is done.
    EXPECT_EQ(rolls(ticker), (std::vector<std::string>{"First", "Second"}));
    EXPECT_FALSE(ticker->getBackground()->isVisible());
}

TEST_F(HudBannerTest, DeedsAreToldInTheBannersMarkup) {
    // Each text is a single letter, so the expected strings show which texts are used and in what
    // order.
    folder.writePackageTable(
        DATA_COMMON_TEXT,
        "id,context\n10107,H\n10108,R\n10109,T\n10110,K\n10111,!\n10119,L\n10120,F\n10121,a\n10114,x\n");
    DataManager::getInstance()->resetAll();
    struct Case {
        int msgtype;
        const char* msgstr;
        const char* text;
    };
    // Type 1 reads as H, the coloured name, R, the coloured VIP level and the closing mark. Item
    // 999 leaves an empty name between its colour codes, and type 8 has no text. Characters of a
    // nickname that the markup uses are replaced by full-width ones, so a name cannot add markup.
    // A msgstr that is no object gives an empty name and level 0.
    const Case cases[] = {
        {1, R"({"nickname":"A","viplevel":3})", "H0xf5fe00::A|R0xf5fe00::VIP3!"},
        {2, R"({"nickname":"A","pvporder":3})", "0xf5fe00::A|T0xf5fe00::K3!"},
        {6, R"({"nickname":"A","itemId":999})", "L0xf5fe00::A|F0x61ff3s::ax0xee9309::"},
        {8, R"({"nickname":"A"})", ""},
        {1, R"({"nickname":"A|/n;;2::","viplevel":3})",
         "H0xf5fe00::A\xEF\xBD\x9C\xEF\xBC\x8Fn\xEF\xBC\x9B\xEF\xBC\x9B" "2\xEF\xBC\x9A\xEF\xBC\x9A|R0xf5fe00::VIP3!"},
        {1, R"("not an object")", "H0xf5fe00::|R0xf5fe00::VIP0!"},
    };
    for (const Case& c : cases) {
        Json::Value msgstr;
        ASSERT_TRUE(reply::parse(std::string(c.msgstr), msgstr));
        // Composes the text directly from the parsed value, so no connection or banner is needed.
        EXPECT_EQ(ChatController::behaviorText(c.msgtype, msgstr), c.text) << c.msgtype;
    }
}

TEST_F(HudBannerTest, ANoticeOfThreeRollsRollsThreeTimesThenLeavesTheQueue) {
    connect();
    LayerChatMessage* ticker = banner();
    announce({notice(1, 3, kNow - 10, kNow + 10000, "Thrice")});
    ASSERT_TRUE(ticker->getBackground()->isVisible());
    // The three rolls share one text and are told apart by the position jumping back up.
    EXPECT_EQ(rolls(ticker), (std::vector<std::string>{"Thrice", "Thrice", "Thrice"}));
    EXPECT_EQ(FriendModel::getInstance()->getNextSysNotice(), nullptr);
}

// The pause after the last roll keeps the banner up; a notice heard in it waits for its end.
TEST_F(HudBannerTest, ANoticeArrivingInThePauseShowsWhenThePauseEnds) {
    connect();
    LayerChatMessage* ticker = banner();
    announce({notice(1, 1, kNow - 10, kNow + 10000, "First")});
    // The new notice has to arrive after the roll has ended but while the banner is still up,
    // which is the state this leaves.
    rollToThePause(ticker);
    ASSERT_TRUE(ticker->getBackground()->isVisible());
    announce({notice(2, 1, kNow - 10, kNow + 10000, "Second")});
    EXPECT_EQ(ticker->getContent(), "First");
    // 90 frames of 0.01 are 0.9 seconds, in which the old text must stay. The loop below allows
    // 0.3 seconds more for the change.
    for (int i = 0; i < 90; ++i) frame(0.01f);
    EXPECT_EQ(ticker->getContent(), "First");
    for (int i = 0; i < 30 && ticker->getContent() != "Second"; ++i) frame(0.01f);
    EXPECT_EQ(ticker->getContent(), "Second");
    EXPECT_TRUE(ticker->getBackground()->isVisible());
}

TEST_F(HudBannerTest, ANoticeWhoseEndPassesWhileAnotherRollsIsDropped) {
    connect();
    LayerChatMessage* ticker = banner();
    // First is last in the list and so rolls first, which leaves Brief waiting behind it.
    announce({notice(2, 1, kNow - 10, kNow + 5, "Brief"), notice(1, 1, kNow - 10, kNow + 10000, "First")});
    ASSERT_EQ(ticker->getContent(), "First");
    // Passes Brief's end at kNow + 5 while First is still rolling; its turn then never comes.
    clock.tickAt(kNow + 10);
    EXPECT_EQ(rolls(ticker), std::vector<std::string>{"First"});
    EXPECT_EQ(FriendModel::getInstance()->getNextSysNotice(), nullptr);
}

// Leaving the city stops the roll; coming back rolls the front notice from the start, one
// roll fewer only when the roll was already counted.
TEST_F(HudBannerTest, LeavingTheCityStopsTheRollAndComingBackResumesIt) {
    connect();
    struct Case {
        int ticks;  // before leaving; "A" is counted once 1.2 times its width has come in
        std::vector<std::string> after;
    };
    // The notice has two rolls. After 3 frames the current one is not yet counted, so two follow
    // the return; after 60 it is counted, so one is left. Both cases can announce the same notice
    // because rolls() runs the queue empty.
    for (const Case& c : {Case{3, {"A", "A"}}, Case{60, {"A"}}}) {
        SCOPED_TRACE(c.ticks);
        LayerChatMessage* ticker = banner();
        announce({notice(1, 2, kNow - 10, kNow + 10000, "A")});
        for (int i = 0; i < c.ticks; ++i) frame(0.01f);
        // Pushing keeps the city and its banner alive under the new scene, unlike replacing it.
        engine::Director::getInstance()->pushScene(engine::Scene::create());
        frame();
        EXPECT_FALSE(ticker->getBackground()->isVisible());
        const int x = ticker->getX();
        for (int i = 0; i < 10; ++i) frame(0.01f);
        // The banner must stand still for these ten frames, not just be hidden.
        EXPECT_EQ(ticker->getX(), x);
        engine::Director::getInstance()->popScene();
        frame();
        EXPECT_TRUE(ticker->getBackground()->isVisible());
        EXPECT_EQ(rolls(ticker), c.after);
    }
}

}  // namespace
