/*
 * Feeds canned replies to the gift mall and gift pop controllers, mostly through the fixture's
 * server, and checks what the stores keep and which notices they raise. A reply goes from the
 * server to a controller, on into the models, and from there as a notice to the observers the
 * fixture registers. Tests wait on the recorder's command count, since replies arrive
 * asynchronously. The models are singletons, so the fixture takes its observers off and destroys
 * controllers and models after every test to keep state from leaking into the next.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps ids in arrival order with duplicates, so comparing the whole vector checks that a notice
// came, how often and in which sequence.
class Heard : public Observer {
public:
    // The cast is valid only while the observed models pass an ObserverParam; nothing checks the
    // type at run time.
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

// Lists 3 and 5 claim packages through actTyp: 31 and 32 belong to list 3, 51 to list 5, and 99
// names a list 9 that is not there. Package 51 stands between 31 and 32 so that grouping is tested
// as well as order.
const char* const kLists =
    R"({"result":1,"data":{"PackageList":[{"id":3,"tips":"Daily","actInfo":"Every day"},{"id":5,"tips":"Heroes"}],)"
    R"("PackageInfoList":[{"id":31,"actTyp":3,"tips":"Small","price":"120","shengyuTime":60,"limitNum":2,)"
    R"("buyCount":1,"actInfo":"12001;5|12002;1","packageTit":"not read"},{"id":51,"actTyp":5,"actInfo":"-1"},)"
    R"({"id":32,"actTyp":3,"tips":"Big"},{"id":99,"actTyp":9}]}})";

class GiftMallStoreTest : public linktest::LinkTest {
protected:
    GiftMallStoreTest() {
        GiftMallModel::getInstance()->addObserver(&mall);
        GiftPopModel::getInstance()->addObserver(&pop);
        connect();
    }
    // The observers are members of this fixture, so they must leave the models before they are
    // destroyed with it.
    ~GiftMallStoreTest() override {
        GiftMallModel::getInstance()->removeObserver(&mall);
        GiftPopModel::getInstance()->removeObserver(&pop);
        GiftMallController::destroyInstance();
        GiftPopController::destroyInstance();
        GiftMallModel::destroyInstance();
        GiftPopModel::destroyInstance();
        ToolModel::destroyInstance();
    }
    void replyTo(int command, const std::string& json) {
        // The count is taken before the push because a test may send the same command repeatedly;
        // asking merely whether it was heard would succeed at once on the second reply.
        const size_t before = heardCount(command);
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return heardCount(command) > before; }));
    }
    size_t heardCount(int command) const {
        size_t count = 0;
        // The comparison yields 0 or 1, which is what gets added.
        for (int heard : recorder.commands()) count += heard == command;
        return count;
    }

    Heard mall;
    Heard pop;
};

TEST_F(GiftMallStoreTest, ThePackageListsGatherTheirPackagesInReplyOrder) {
    GiftMallController::getGiftMallList();
    replyTo(GiftMallController::kGiftList, kLists);
    EXPECT_EQ(mall.ids, std::vector<int>{GIFTMALL_EVENT_LIST});
    const std::vector<GIFTMALL_SORT_ITEM> lists = GiftMallModel::getInstance()->getGiftMallList();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].tips, "Daily");
    EXPECT_EQ(lists[0].actInfo, "Every day");
    ASSERT_EQ(lists[0].packages.size(), 2u);
    const GIFTMALL_INFO_ITEM& small = lists[0].packages[0];
    EXPECT_EQ(small.id, 31);
    EXPECT_EQ(small.price, "120");
    EXPECT_EQ(small.shengyuTime, 60);
    EXPECT_EQ(small.buyCount, 1);
    // The reply does carry a packageTit for this package, yet the field stays empty.
    EXPECT_EQ(small.packageTit, "");
    // In "12001;5|12002;1" the bar separates prizes and the semicolon separates an item id from
    // its count.
    ASSERT_EQ(small.prizes.size(), 2u);
    EXPECT_EQ(small.prizes[0].itemId, 12001);
    EXPECT_EQ(small.prizes[0].count, 5);
    EXPECT_EQ(small.prizes[1].itemId, 12002);
    EXPECT_EQ(lists[0].packages[1].id, 32);
    // Sizes 2 and 1 account for 31, 32 and 51, so package 99 was dropped.
    ASSERT_EQ(lists[1].packages.size(), 1u);
    // An actInfo of "-1" means no prizes, not a prize with id -1.
    EXPECT_TRUE(lists[1].packages[0].prizes.empty());
    EXPECT_TRUE(GiftMallModel::getInstance()->isShowGiftMall());

    // No list: nothing kept, the mall hidden, still told.
    replyTo(GiftMallController::kGiftList, R"({"result":1,"data":{"PackageList":[],"PackageInfoList":[{"id":1}]}})");
    EXPECT_TRUE(GiftMallModel::getInstance()->getGiftMallList().empty());
    EXPECT_FALSE(GiftMallModel::getInstance()->isShowGiftMall());
    EXPECT_EQ(mall.ids.size(), 2u);
}

TEST_F(GiftMallStoreTest, AListOrStatusThatIsRefusedOrUnreadableChangesNothing) {
    GiftMallController* controller = GiftMallController::getInstance();
    // Calling the handler directly needs no waiting, so the checks can follow at once.
    controller->onRecvMessage(GiftMallController::kGiftList, kLists);
    // The texts are a JSON document cut short, a well-formed refusal and an empty string.
    for (const char* text : {R"({"result":1,"data":)", R"({"result":0,"msg":"Closed"})", ""}) {
        SCOPED_TRACE(text);
        controller->onRecvMessage(GiftMallController::kGiftList, text);
        controller->onRecvMessage(GiftMallController::kGiftStatus, text);
    }
    // The single notice is from the good list above; the six calls in the loop add none.
    EXPECT_EQ(mall.ids, std::vector<int>{GIFTMALL_EVENT_LIST});
    EXPECT_EQ(GiftMallModel::getInstance()->getGiftMallList().size(), 2u);
    EXPECT_TRUE(GiftMallModel::getInstance()->isShowGiftMall());
}

TEST_F(GiftMallStoreTest, AnEmptyStatusHidesTheMallAndTheOtherRepliesChangeNothing) {
    GiftMallController::getGiftPopList();
    replyTo(GiftMallController::kGiftStatus, R"({"result":1,"data":{"PackageInfoList":[{"id":4,"refTyp":-1}]}})");
    EXPECT_TRUE(GiftMallModel::getInstance()->isShowGiftMall());
    replyTo(GiftMallController::kGiftStatus, R"({"result":1,"data":{"PackageInfoList":[]}})");
    EXPECT_FALSE(GiftMallModel::getInstance()->isShowGiftMall());
    // The status that hides the mall raises a notice just like the one that shows it.
    EXPECT_EQ(mall.ids, (std::vector<int>{GIFTMALL_EVENT_STATUS, GIFTMALL_EVENT_STATUS}));

    GiftMallController::notPopGiftById(4);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(server.records().back().json, R"({"PackageId":4})");
    replyTo(GiftMallController::kNotPop, R"({"result":1,"data":{"packageId":4}})");
    replyTo(GiftMallController::kGiftPopped, R"({"result":1,"data":{}})");
    EXPECT_EQ(mall.ids.size(), 2u);
}

TEST_F(GiftMallStoreTest, APurchaseChangesTheStoresOnceAndBothSidesHearOfIt) {
    GiftMallController::getGiftPopList();  // both controllers listen, as in the main city
    GiftPopController::getInstance();
    GiftMallController::buyGiftById(31);
    // Waiting for the third request makes records().back() the purchase and not the earlier list
    // request.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(server.records().back().json, R"({"PackageId":31})");
    replyTo(GiftMallController::kBuy,
            R"({"result":1,"data":{"packageId":31,"petIdList":[41001],"showItem":[{"itemId":1001,"amount":2}],)"
            R"("changeInfo":{"gold":20,"itemList":[{"id":900,"templateId":1001,"stack":2,"amount":2,"stat":"I"}]}}})");
    frame();
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(1001), 2);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 20);
    // One id on each side shows that neither store announces the purchase twice, although both
    // controllers listen.
    EXPECT_EQ(mall.ids, std::vector<int>{GIFTMALL_EVENT_BUY});
    EXPECT_EQ(pop.ids, std::vector<int>{GiftPopController::kBuy});
    GiftMallModel* model = GiftMallModel::getInstance();
    EXPECT_EQ(model->getCurGiftPackageId(), 31);
    EXPECT_EQ(model->getPetIdList(), std::vector<int>{41001});
    ASSERT_EQ(model->getRewardShow().size(), 1u);
    EXPECT_EQ(model->getRewardShow()[0].id, 1001);
    EXPECT_EQ(model->getRewardShow()[0].amount, 2);

    // A refusal: one message, no news.
    replyTo(GiftMallController::kBuy, R"({"result":0,"msg":"Sold out"})");
    frame();
    // Both controllers still listen, so a second popup here would mean that both had reported the
    // refusal.
    EXPECT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(mall.ids.size(), 1u);
}

}  // namespace
