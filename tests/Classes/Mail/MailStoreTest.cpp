/*
 * Drives the mail commands in both directions. JSON replies pushed by a loopback server pass
 * through MailController into MailModel, and the tests read the model back or listen to it through
 * an observer. deliver() is the way in, ids() and stats() show the order and states held, and the
 * mailbox keeps what the model tells. Steps within a test build on the store left by the steps
 * before, so their order matters. The last test goes the other way and reads the bodies sent.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the mailbox hears: the id and the int the data points at, -100 for none.
struct Mailbox : Observer {
    void updateSelf(void* param) override {
        const auto* heard = static_cast<ObserverParam*>(param);
        ids.push_back(heard->id);
        // The int is copied while the call runs, so nothing is kept of the sender's pointer. -100
        // marks missing data because -1 is a value the model really tells.
        values.push_back(heard->data ? *static_cast<const int*>(heard->data) : -100);
    }
    std::vector<int> ids;
    std::vector<int> values;
};

// The id also goes into the title and the item amount, so a mixed-up mail shows: mail(2, 1) has
// title "T2", state 1 and 2 of item 11001.
std::string mail(int id, int stat, const std::string& date = "2016-03-05 10:00") {
    return R"({"id":)" + std::to_string(id) + R"(,"type":1,"stat":)" + std::to_string(stat) +
           R"(,"sender":"S","title":"T)" + std::to_string(id) + R"(","date":")" + date +
           R"(","content":"C","itemList":[{"id":11001,"amount":)" + std::to_string(id) + "}]}";
}

std::string mailList(int max, const std::vector<std::string>& mails) {
    std::string list;
    for (const std::string& one : mails) list += (list.empty() ? "" : ",") + one;
    return R"({"result":1,"data":{"mailCountMax":)" + std::to_string(max) + R"(,"mailList":[)" + list + "]}}";
}

// The mail commands against the loopback game server.
class MailStoreTest : public linktest::LinkTest {
protected:
    MailStoreTest() {
        connect();
        model()->addObserver(&box);
    }
    // The instance is asked for again here, so after a test that destroyed the model it is the new
    // one that gets this call.
    ~MailStoreTest() override { model()->removeObserver(&box); }

    static MailModel* model() { return MailModel::getInstance(); }
    // Returns once the recorder has heard one more message than before the push. A failed ASSERT
    // leaves this helper alone; the calling test runs on.
    void deliver(int command, const std::string& json) {
        MailController::getInstance();
        const size_t heard = recorder.heard.size();
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const MAIL_INFO& one : model()->getMails()) out.push_back(one.id);
        return out;
    }
    static std::vector<int> stats() {
        std::vector<int> out;
        for (const MAIL_INFO& one : model()->getMails()) out.push_back(one.stat);
        return out;
    }

    Mailbox box;
};

TEST_F(MailStoreTest, ListsGoInFrontLastFirstWithTheirDaysAndTheLargestCapacity) {
    EXPECT_FALSE(model()->isLoaded());
    deliver(MailController::kGetMails, mailList(80, {mail(7, 0)}));
    // Mail 4 has a date without zero padding and is expected to be left out, so three of these
    // four mails are stored.
    deliver(MailController::kGetMails, mailList(50, {mail(1, 0), mail(2, 1), mail(3, 2), mail(4, 0, "2016-3-5")}));
    EXPECT_TRUE(model()->isLoaded());
    // Mails go in at the front one by one: 1, 2, 3 become 3, 2, 1, ahead of the 7 from the earlier
    // list.
    EXPECT_EQ(ids(), (std::vector<int>{3, 2, 1, 7}));
    // The later 50 does not lower the 80 already held.
    EXPECT_EQ(model()->getMailCountMax(), 80);
    MAIL_INFO copy;
    ASSERT_TRUE(model()->getMail(2, copy));
    EXPECT_EQ(copy.title, "T2");
    EXPECT_EQ(copy.stat, 1);
    ASSERT_EQ(copy.itemList.size(), 1u);
    EXPECT_EQ(copy.itemList[0].id, 11001);
    EXPECT_EQ(copy.itemList[0].amount, 2);
    EXPECT_FALSE(model()->getMail(4, copy)) << "a date without its day";

    // A mail sent again is held once, as the newer list has it.
    deliver(MailController::kGetMails, mailList(0, {mail(2, 2)}));
    // Mail 2 leaves its second place and comes back at the front with state 2 instead of 1.
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1, 7}));
    EXPECT_EQ(stats()[0], 2);
    EXPECT_EQ(box.ids, (std::vector<int>{MAIL_TYPE_LIST, MAIL_TYPE_LIST, MAIL_TYPE_LIST}));
}

TEST_F(MailStoreTest, OpeningTakingAndDeletingChangeTheStatesAndTellTheMailbox) {
    deliver(MailController::kGetMails, mailList(50, {mail(0, 0), mail(1, 0), mail(2, 1)}));
    // Starting from 10 tells setting from adding: the reply's 40 must give 40, not 50.
    MainModel::getInstance()->getMainParam()->gold = 10;
    box.ids.clear();
    box.values.clear();
    deliver(MailController::kOpenMail, R"({"result":1,"data":{"mailId":1}})");
    // The store holds mails 2, 1, 0 in that order, so opening mail 1 changes the middle state.
    EXPECT_EQ(stats(), (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(box.ids.empty()) << "opening tells nobody";

    deliver(MailController::kGetAccessory, R"({"result":1,"data":{"mailId":-1,"gold":40,"petList":[],"itemList":[],)"
                                           R"("showItem":[{"id":11001,"amount":30},{"id":1001,"amount":1}]}})");
    // A mailId of -1 takes the attachments of the whole store, and state 2 marks a mail as taken.
    EXPECT_EQ(stats(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 40);
    ASSERT_EQ(model()->getReawrd().size(), 2u);
    EXPECT_EQ(model()->getReawrd()[1].id, 1001);
    deliver(MailController::kGetAccessory, R"({"result":1,"data":{"mailId":1,"showItem":[]}})");
    // The reward list is replaced by each reply's showItem, so an empty one clears the two items
    // before it.
    EXPECT_TRUE(model()->getReawrd().empty());

    deliver(MailController::kGetMails, mailList(50, {mail(5, 0), mail(6, 1)}));
    // The order is now 6, 5, 2, 1, 0. Mail 0 sits at index 4, and that index is what the mailbox
    // hears.
    deliver(MailController::kDeleteMail, R"({"result":1,"mailId":0})");
    EXPECT_EQ(ids(), (std::vector<int>{6, 5, 2, 1}));
    deliver(MailController::kDeleteMail, R"({"result":1,"mailId":9})");
    EXPECT_EQ(ids(), (std::vector<int>{6, 5, 2, 1}));
    // The outer mailId counts, not the one in data: -1 removes the mails in state 2, here 2 and 1,
    // while 6 and 5 with states 1 and 0 stay.
    deliver(MailController::kDeleteMail, R"({"result":1,"mailId":-1,"data":{"mailId":5}})");
    EXPECT_EQ(ids(), (std::vector<int>{6, 5}));
    EXPECT_EQ(box.ids, (std::vector<int>{MAIL_TYPE_ACCESSORY, MAIL_TYPE_ACCESSORY, MAIL_TYPE_LIST, MAIL_TYPE_DELETE,
                                         MAIL_TYPE_DELETE, MAIL_TYPE_DELETE_ALL}));
    EXPECT_EQ(box.values, (std::vector<int>{-1, 1, -100, 4, -1, -100})) << "a missing mail is told as -1";
}

TEST_F(MailStoreTest, RefusedAndGarbledRepliesLeaveTheStoreAlone) {
    deliver(MailController::kGetMails, mailList(50, {mail(1, 0)}));
    box.ids.clear();
    deliver(MailController::kDeleteMail, R"({"result":0,"msg":"No","mailId":-1})");
    deliver(MailController::kGetAccessory, R"({"result":2,"data":{"mailId":-1}})");
    // Called directly, without the server, so the broken text and the null body are handled before
    // the next line runs.
    MailController::getInstance()->onRecvMessage(MailController::kGetMails, "{not json");
    MailController::getInstance()->onRecvMessage(MailController::kDeleteMail, nullptr);
    EXPECT_EQ(stats(), std::vector<int>{0});
    EXPECT_TRUE(box.ids.empty());
    // The first list already marked the old model loaded; a new instance is needed to see that
    // empty text does not.
    MailModel::destroyInstance();
    MailController::getInstance()->onRecvMessage(MailController::kGetMails, "");
    EXPECT_FALSE(model()->isLoaded()) << "garbled text marks nothing loaded";
}

TEST_F(MailStoreTest, SendersPutTheMailIdOnTheWire) {
    struct Case {
        std::function<void()> send;
        int command;
        const char* body;
    };
    // -1 and 0 are sent as they stand, and asking for the list sends an empty body.
    const Case cases[] = {
        {MailController::onGetMails, MailController::kGetMails, ""},
        {[] { MailController::onOpenMail(3); }, MailController::kOpenMail, R"({"mailId":3})"},
        {[] { MailController::onGetAccessory(-1); }, MailController::kGetAccessory, R"({"mailId":-1})"},
        {[] { MailController::onDeleteMail(0); }, MailController::kDeleteMail, R"({"mailId":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Without this the wait below would be met by the request of the case before.
        server.clearRecords();
        c.send();
        ASSERT_TRUE(waitForRequests(1));
        EXPECT_EQ(support::textsOf(server, c.command), std::vector<std::string>{c.body});
    }
}

}  // namespace
