/*
 * Drives the mailbox screen through its button and scroll handlers and checks what it shows and
 * what it sends. A case fills the mail store from JSON, opens the box over that store, and calls
 * handlers directly as if a touch had ended. Requests are read back from the loopback server;
 * replies are pushed by the test itself, so the screen changes only once a reply has been heard.
 * The store and the running scene are reached through singletons, and a row's widget and filled
 * flag are read from the store's mails, not from the screen.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "Mail/Screens/LayerMail.h"
#include "ToolModule/PopReward.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/MailLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// The mailbox over the sample layouts against the loopback game server; mail n is dated
// "2016-03-0n 10:00", and has an attachment unless stated otherwise.
class LayerMailTest : public linktest::LinkTest {
protected:
    // The tables are written before the DataManager instance is dropped, so no instance made
    // before them stays in use. The tip texts matter word for word, since the cases compare them.
    LayerMailTest() {
        EXPECT_TRUE(support::writeMailLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20276,Deleted\n20277,Nothing to delete\n"
                                                   "20278,Nothing to take\n20279,Take it first\n20280,Nothing here\n");
        folder.writePackageTable(DATA_TOOL, "id,resId,itemQua,itemName\n11001,1,2,Gold\n");
        DataManager::destroyInstance();
        connect();
    }

    // An empty date selects the default, whose day is the last digit of the id: mail 3 gets
    // "2016-03-03 10:00", but mail 12 would get "2016-03-02 10:00". The values go into the JSON
    // unescaped, so a date must not hold quotes or backslashes.
    static std::string mail(int id, int stat, bool attachment = true, const std::string& date = "") {
        return R"({"id":)" + std::to_string(id) + R"(,"stat":)" + std::to_string(stat) + R"(,"sender":"S)" +
               std::to_string(id) + R"(","title":"T","content":"C","date":")" +
               (date.empty() ? "2016-03-0" + std::to_string(id % 10) + " 10:00" : date) + R"(","itemList":)" +
               (attachment ? R"([{"id":11001,"amount":5}])" : "[]") + "}";
    }
    // The store filled with these mails, and the mailbox opened over it.
    LayerMail* open(const std::vector<std::string>& list) {
        std::string mails;
        for (const std::string& one : list) mails += (mails.empty() ? "" : ",") + one;
        Json::Value data;
        reply::parse(R"({"mailCountMax":50,"mailList":[)" + mails + "]}", data);
        // The store has to be filled before the box is created, because the box is opened over
        // what the store already holds.
        MailModel::getInstance()->parseGetMailsData(data);
        LayerMail* box = LayerMail::create();
        engine::Director::getInstance()->getRunningScene()->addChild(box);
        frame();
        return box;
    }
    // The count is taken before the push, so a notice that arrives quickly still counts as new.
    // Any further notice ends the wait, whichever command it belongs to. A timeout fails the test
    // but returns only from this helper; the caller's next lines still run.
    void deliver(int command, const std::string& json) {
        const size_t heard = recorder.heard.size();
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    }
    // The position is an index into the store's mails, not a mail id, and is not range checked: it
    // must be below the current size, which shrinks after a deletion.
    static engine::ui::Widget* rowPart(size_t position, const char* name) {
        return support::widget<engine::ui::Widget>(
            MailModel::getInstance()->getMails()[position].rowWidget, name);
    }
    static std::vector<int> filledRows() {
        std::vector<int> out;
        const auto& mails = MailModel::getInstance()->getMails();
        for (size_t i = 0; i < mails.size(); ++i) {
            if (mails[i].rowFilled) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    // Looks at direct children of the running scene only; a pop-up nested deeper would not be
    // counted.
    static size_t rewardPopups() {
        size_t count = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (dynamic_cast<PopReward*>(child)) ++count;
        }
        return count;
    }
    std::vector<Json::Value> sent(int command) const { return support::bodiesOf(server, command); }

    TableFolder folder;
};

TEST_F(LayerMailTest, AnEmptyBoxShowsItsPictureAndItsCapacity) {
    LayerMail* box = open({});
    EXPECT_TRUE(box->getUi().empty->isVisible());
    EXPECT_FALSE(box->getUi().scrollBar->isVisible());
    EXPECT_EQ(box->getUi().count->getString(), "0/50");
    EXPECT_FALSE(box->getUi().detail->isVisible());
    EXPECT_TRUE(box->getUi().btnTakeAll->isVisible());
    box->onBtnGetRewardNow(Touch::ENDED);
    EXPECT_EQ(support::takeTip(), "Nothing to take");
    box->onBtnDeleteNow(Touch::ENDED);
    EXPECT_EQ(support::takeTip(), "Nothing to delete");
}

TEST_F(LayerMailTest, FiveRowsAreWrittenAtOnceAndTheOthersAsTheListScrollsToThem) {
    std::vector<std::string> twelve;
    // Mail 12 alone has state 2. It becomes row 0, where the attachment mark is hidden although
    // its item list is not empty. The date without a time has exactly ten characters, the boundary
    // case for the date label.
    for (int id = 1; id <= 12; ++id) twelve.push_back(mail(id, id == 12 ? 2 : 0, true, "2016-03-05"));
    LayerMail* box = open(twelve);
    EXPECT_EQ(box->getUi().mailList->getItems().size(), 12u);
    EXPECT_EQ(filledRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(box->getUi().count->getString(), "12/50");
    EXPECT_EQ(static_cast<engine::ui::Text*>(rowPart(0, "Label_title"))->getString(), "S12");
    EXPECT_EQ(static_cast<engine::ui::Text*>(rowPart(0, "Label_riqi"))->getString(), "Date")
        << "a date of ten characters leaves the label";
    EXPECT_FALSE(rowPart(0, "Image_fujian")->isVisible()) << "its attachments were taken";
    EXPECT_TRUE(rowPart(1, "Image_fujian")->isVisible());

    // The jump passes over rows 5 to 10, which stay unfilled; only the last row, index 11, is
    // written when the scroll handler runs.
    box->getUi().mailList->jumpToBottom();
    box->onScrollViewEvent(engine::ui::ScrollView::EventType::SCROLLING);
    EXPECT_EQ(filledRows(), (std::vector<int>{0, 1, 2, 3, 4, 11}));
}

TEST_F(LayerMailTest, AMailIsOpenedTakenAndDeletedFromItsDetail) {
    LayerMail* box = open({mail(1, 0), mail(2, 1, false, "2016-03-02 11:30")});
    // Row 0 is mail 2 (the list's last mail comes first).
    EXPECT_EQ(static_cast<engine::ui::Text*>(rowPart(0, "Label_riqi"))->getString(), "2016-03-02");
    // The second argument is the mail id, so this opens row 0. Mail 2 has state 1 already, which
    // is why the later count of open requests stays at one.
    box->onBtnCheckMail(Touch::ENDED, 2);
    EXPECT_TRUE(box->getUi().detail->isVisible());
    EXPECT_TRUE(box->getUi().btnDelete->isVisible()) << "nothing to take";
    EXPECT_FALSE(box->getUi().btnTake->isVisible());
    box->onBtnGetReward(Touch::ENDED);
    EXPECT_EQ(support::takeTip(), "Nothing here");

    box->onBtnReturn(Touch::ENDED);
    EXPECT_FALSE(box->getUi().detail->isVisible());
    box->onBtnCheckMail(Touch::ENDED, 1);
    EXPECT_TRUE(box->getUi().btnTake->isVisible());
    EXPECT_EQ(box->getUi().itemList->getItems().size(), 1u);
    // Stops the test here if the text child is missing, since the next check calls through that
    // pointer.
    ASSERT_NE(box->getUi().detailText->getChildByName(LayerMail::kTextName), nullptr);
    EXPECT_EQ(static_cast<engine::ui::Text*>(box->getUi().detailText->getChildByName(LayerMail::kTextName))
                  ->getString(),
              "C");
    // Mail 1 still holds its attachment, so deleting is refused with a tip until the reward reply
    // arrives.
    box->onBtnDelete(Touch::ENDED);
    EXPECT_EQ(support::takeTip(), "Take it first");
    box->onBtnGetReward(Touch::ENDED);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(sent(MailController::kOpenMail).size(), 1u) << "only the unread mail is marked opened";
    // Indexing an empty vector is undefined, so the test must end before the next line if nothing
    // was sent.
    ASSERT_FALSE(sent(MailController::kOpenMail).empty());
    EXPECT_EQ(sent(MailController::kOpenMail)[0]["mailId"].asInt(), 1);
    ASSERT_EQ(sent(MailController::kGetAccessory).size(), 1u);
    EXPECT_EQ(sent(MailController::kGetAccessory)[0]["mailId"].asInt(), 1);

    deliver(MailController::kGetAccessory,
            R"({"result":1,"data":{"mailId":1,"showItem":[{"id":11001,"amount":5}]}})");
    EXPECT_TRUE(box->getUi().btnDelete->isVisible());
    EXPECT_FALSE(box->getUi().btnTake->isVisible());
    EXPECT_EQ(rewardPopups(), 1u);

    // A deletion the store could not match removes no row and shows nothing.
    deliver(MailController::kDeleteMail, R"({"result":1,"mailId":9})");
    EXPECT_EQ(box->getUi().mailList->getItems().size(), 2u);
    EXPECT_EQ(support::takeTip(), "");
    // Mail 1 is the one open in the detail, so its removal also closes the detail, and the count
    // falls from 2 to 1.
    deliver(MailController::kDeleteMail, R"({"result":1,"mailId":1})");
    EXPECT_EQ(box->getUi().mailList->getItems().size(), 1u);
    EXPECT_EQ(support::takeTip(), "Deleted");
    EXPECT_FALSE(box->getUi().detail->isVisible());
    EXPECT_EQ(box->getUi().count->getString(), "1/50");
}

TEST_F(LayerMailTest, TakingAllClearsEveryMarkAndShowsOnePopUp) {
    // None of the three can be deleted in bulk yet: mails 1 and 2 hold attachments, and mail 3 has
    // none but is still in state 0.
    LayerMail* box = open({mail(1, 0), mail(2, 1), mail(3, 0, false)});
    box->onBtnDeleteNow(Touch::ENDED);
    EXPECT_EQ(support::takeTip(), "Nothing to delete");
    box->onBtnGetRewardNow(Touch::ENDED);
    ASSERT_TRUE(runUntil([&] { return sent(MailController::kGetAccessory).size() == 1; }));
    // An id of -1 addresses the whole box instead of one mail, in requests and replies alike.
    EXPECT_EQ(sent(MailController::kGetAccessory)[0]["mailId"].asInt(), -1);
    // Two items come back, and 11010 has no row in this fixture's tool table; one pop-up is still
    // expected for both.
    deliver(MailController::kGetAccessory,
            R"({"result":1,"data":{"mailId":-1,"showItem":[{"id":11001,"amount":10},{"id":11010,"amount":3}]}})");
    for (size_t row = 0; row < 3; ++row) EXPECT_FALSE(rowPart(row, "Image_fujian")->isVisible()) << row;
    EXPECT_EQ(rewardPopups(), 1u);
    // The same button that gave only a tip before now sends a request, because the reply has
    // cleared the attachments.
    box->onBtnDeleteNow(Touch::ENDED);
    ASSERT_TRUE(runUntil([&] { return sent(MailController::kDeleteMail).size() == 1; }));
    EXPECT_EQ(sent(MailController::kDeleteMail)[0]["mailId"].asInt(), -1);
    deliver(MailController::kDeleteMail, R"({"result":1,"mailId":-1})");
    EXPECT_TRUE(box->getUi().empty->isVisible());
    EXPECT_EQ(support::takeTip(), "Deleted");
}

}  // namespace
