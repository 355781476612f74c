#include "MainCityWorld.h"

#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "LoginModule/Screens/SceneLogin.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "Utils/Screen/ResourceLoader.h"

namespace {

class MainCityLoadingTest : public MainCityWorld {
protected:
    MainCityLoadingTest() {
        HeroModel::destroyInstance();
        server.answer(10005, R"({"result":1,"data":[{"id":1,"templateId":1001,"type":1,"level":10}]})");
        server.answer(12001, R"({"result":1,"data":{"itemList":[]}})");
        server.answer(14001, R"({"result":1,"data":{"fightRecord":{"1001":{"rewards":[1,3,7],"gkrecord":[)"
                             R"({"id":101001,"daycount":1,"buycount":0,"star":3},{"id":101002,"star":2}]}}}})");
        server.answer(11007, R"({"result":1,"data":{"taskList":[]}})");
    }

    MainCityLoadingScene* enter() {
        connect();
        server.clearRecords();
        auto* loading = MainCityLoadingScene::create();
        engine::Director::getInstance()->replaceScene(loading);
        frame();
        return loading;
    }
    static bool inCity() { return dynamic_cast<MainCityScene*>(running()) != nullptr; }
};

TEST_F(MainCityLoadingTest, EmptyStoresAskForAllFourAndOpenTheCityOnceFilled) {
    MainCityLoadingScene* loading = enter();
    loading->retain();
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(LayerWaiting::shown(), nullptr);
    ASSERT_TRUE(runUntil(inCity));
    // The panorama then asks for the card drawing's and the shop's states, the head-up
    // display for the friend requests, the mails, the sign-in board, the VIP list and the gift
    // packages on offer, and the event tables of its strip.
    ASSERT_TRUE(waitForRequests(15));
    EXPECT_EQ(requests(), (std::vector<int>{10005, 12001, 14001, 11007, 10010, 10024, 20013, 21001, 11003, 12026, 11015,
                                            11001, 10025, 10029, 11018}));
    EXPECT_TRUE(loading->isLoaded());
    loading->release();
    // The campaign progress: chapter 1001 is the latest, its second barrier the furthest.
    tagFightRecordChapterStory record;
    ChapterModel::getInstance()->getFightRecordData(record);
    EXPECT_EQ(record.nCurChapterId, 1001);
    EXPECT_EQ(record.nCurBarrierId, 101002);
    EXPECT_EQ(record.mapPrevBarrier.at(1001).at(101001).nDayCount, 1);
    EXPECT_TRUE(ChapterModel::getInstance()->isGetStarReward(1001, 1));
    EXPECT_FALSE(ChapterModel::getInstance()->isGetStarReward(1001, 2));
    EXPECT_TRUE(ChapterModel::getInstance()->isGetStarReward(1001, 3));
}

TEST_F(MainCityLoadingTest, FilledStoresAskOnlyForTasksAndWaitForThePictures) {
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, 10)}));
    fillStores();
    MainCityLoadingScene* loading = enter();
    loading->retain();
    // The pictures load on their own thread: however long they take, the city waits for them.
    ASSERT_TRUE(runUntil([&] {
        EXPECT_TRUE(!inCity() || loading->isLoaded());
        return inCity();
    }));
    loading->release();
    ASSERT_TRUE(waitForRequests(12));
    EXPECT_EQ(requests(),
              (std::vector<int>{11007, 10010, 10024, 20013, 21001, 11003, 12026, 11015, 11001, 10025, 10029, 11018}));
}

TEST_F(MainCityLoadingTest, PicturesFirstKeepTheSceneWaitingForTheStores) {
    server.silence(10005);
    MainCityLoadingScene* loading = enter();
    ASSERT_TRUE(runUntil([&] {
        return loading->isLoaded() && ToolModel::getInstance()->isInit() && ChapterModel::getInstance()->isInit();
    }));
    for (int i = 0; i < 5; ++i) frame(0.1f);
    EXPECT_EQ(running(), loading);
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, 10)}));
    frame();
    EXPECT_TRUE(inCity());
}

// The link's own time-out pop-up, cancelled, would leave the player here for good: the
// scene offers to ask again, or to leave.
TEST_F(MainCityLoadingTest, StoresStillMissingAfterThirtySecondsOfferRetryOrLogout) {
    server.silence(14001);
    enter();
    ASSERT_TRUE(runUntil([] { return ToolModel::getInstance()->isInit() && HeroModel::getInstance()->isInit(); }));
    auto answer = [this](CustomRetType button) {
        ASSERT_EQ(linktest::popups().size(), 1u);
        linktest::popups()[0]->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, button);
        frame();
        frame();
    };
    advance(18.2f);
    answer(CustomRetType::Cancel);  // the link's
    advance(10.6f);
    EXPECT_TRUE(linktest::popups().empty());
    advance(1.4f);
    ASSERT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(linktest::popups()[0]->getText(), "Still loading. Try again?");
    EXPECT_EQ(linktest::popups()[0]->getPopType(), CustomPopType::OkCancel);
    server.clearRecords();
    answer(CustomRetType::Ok);
    ASSERT_TRUE(waitForRequests(1));
    frame();
    EXPECT_EQ(requests(), (std::vector<int>{14001}));

    advance(18.2f);
    answer(CustomRetType::Cancel);
    advance(12.0f);
    answer(CustomRetType::Cancel);
    EXPECT_TRUE(dynamic_cast<SceneLogout*>(running()) || dynamic_cast<SceneLogin*>(running()));
}

}  // namespace
