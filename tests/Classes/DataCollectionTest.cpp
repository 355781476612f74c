/*
 * Checks what a logout, DataCollection::clearData(), takes down and what it leaves standing. The
 * tests bring singletons to life with getInstance(), often giving them a value that a new object
 * would not have, then log out and ask existingInstance(), which returns null instead of making
 * the object. Some then call getInstance() again to see the defaults of a new store, and destroy
 * that store at the end, because singletons are shared by the whole test process. The last test
 * hangs many windows on a scene, logs out under them and checks that removing them brings no store
 * back.
 */
#include "DataCollection.h"

#include <gtest/gtest.h>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/RankTopModel.h"
#include "ArenaModule/Screens/LayerRob.h"
#include "Artifact/ArtifactModel.h"
#include "BossModule/BossActStateListener.h"
#include "BossModule/BossModel.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/Screens/LayerActivity.h"
#include "ChapterModule/Screens/LayerChapter.h"
#include "ChapterModule/Screens/LayerSweep.h"
#include "ChatModule/Screens/LayerChat.h"
#include "CommonBuy/CommonBuyModel.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FirstRecharge/Screens/FirstRechargeLayer.h"
#include "FormationModule/FormationModel.h"
#include "FormationModule/Screens/LayerFormation.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "GiftMall/Screens/GiftMallLayer.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/JoinGroupLayer.h"
#include "GuideModule/GuideManager.h"
#include "HeroFate/FateModel.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerAllHero.h"
#include "HeroModule/Screens/LayerEquipPutOn.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroModule/Screens/LayerHeroLevel.h"
#include "HeroReset/HeroResetModel.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "LoginModule/LoginModel.h"
#include "LoginModule/Screens/LayerCreateRole.h"
#include "LoginModule/Screens/LayerLogin.h"
#include "LoginModule/Screens/LayerLoginRole.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "Mail/Screens/LayerMail.h"
#include "MainModule/MainModel.h"
#include "MainModule/Screens/MainBuildingLayer.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "PlayerInfo/Screens/PlayerInfoLayer.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ShopModule/Screens/LayerShopexc.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Shopexc/ShopexcModel.h"
#include "Sign/LayerSignModel.h"
#include "Sign/Screens/LayerSign.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "TakeCardModule/Screens/LayerTakeCard.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Talent/Screens/TalentScene.h"
#include "ToolModule/Bag/LayerTool.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeLimitController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/LayerTowerMain.h"
#include "TowerModule/TowerModel.h"
#include "Train/Screens/TrainLayer.h"
#include "Train/TrainModel.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/LayerLoading.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FreshEngine.h"
#include "support/SampleWorld.h"
#include "support/peers/TableFolder.h"

#include <string>
#include <utility>
#include <vector>

TEST(DataCollection, LogoutDropsTheFightModelAndController) {
    FightModel::getInstance()->setRoundCount(7);
    // Calling getInstance() is enough to put the controller in place. Without it the null check
    // after the logout would pass even if clearData() left controllers alone.
    FightController::getInstance();
    DataCollection::clearData();
    // The null checks have to come before the getInstance() call below, which makes a new model
    // and would turn existingInstance() non-null again.
    EXPECT_EQ(FightModel::existingInstance(), nullptr);
    EXPECT_EQ(FightController::existingInstance(), nullptr);
    // The count was 7 before the logout, so reading 0 here shows that this is a new model and not
    // the old one handed back.
    EXPECT_EQ(FightModel::getInstance()->getRoundCount(), 0);
    // The line above made a model after the logout, so the test removes it; otherwise a later test
    // in the same process would start with it.
    FightModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheStoresTheSettlementsFill) {
    // getPvpCount() returns a reference, so the assignment writes straight into the model. As with
    // the other setters in this block, the value is not read back: the checks below ask only
    // whether each object is gone.
    PvpModel::getInstance()->getPvpCount() = 4;
    RobModel::getInstance()->setRobFightId(9);
    // The controller goes into the logout with its rest timer started, so it is dropped while it
    // has work under way and not just while idle.
    RobController::getInstance()->startRestTimer(30);
    TowerModel::getInstance()->setBuffTriggered(true);
    LoveModel::getInstance()->addNewPetId(41001, true);
    LoveController::getInstance();
    BossModel::getInstance()->m_endFlag = 1;
    DataCollection::clearData();
    EXPECT_EQ(PvpModel::existingInstance(), nullptr);
    EXPECT_EQ(RobModel::existingInstance(), nullptr);
    EXPECT_EQ(RobController::existingInstance(), nullptr);
    EXPECT_EQ(TowerModel::existingInstance(), nullptr);
    EXPECT_EQ(LoveModel::existingInstance(), nullptr);
    EXPECT_EQ(LoveController::existingInstance(), nullptr);
    EXPECT_EQ(BossModel::existingInstance(), nullptr);
}

TEST(DataCollection, LogoutDropsTheArenaCommandsAndTheLeaderboards) {
    PvpController::getInstance();
    // The guild board is chosen because it differs from the default. A new model reports
    // RANK_TOP_LEVEL, so a choice that survived the logout would show up in the last check.
    RankTopModel::getInstance()->setCurRankTopType(RANK_TOP_GUILD);
    DataCollection::clearData();
    EXPECT_EQ(PvpController::existingInstance(), nullptr);
    EXPECT_EQ(RankTopModel::existingInstance(), nullptr);
    EXPECT_EQ(RankTopModel::getInstance()->getCurRankTopType(), RANK_TOP_LEVEL);
    RankTopModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheStoresTheBattleLeavesThrough) {
    MazeModel::getInstance()->setCurEventId(3);
    // The maze has two separate controllers, this one and MazeLimitController, and the logout must
    // drop both. Each gets its own check, since the loss of one says nothing about the other.
    MazeController::getInstance();
    MazeLimitController::getInstance();
    GroupBossModel::getInstance()->setRestLife(2);
    DataCollection::clearData();
    EXPECT_EQ(MazeModel::existingInstance(), nullptr);
    EXPECT_EQ(MazeController::existingInstance(), nullptr);
    EXPECT_EQ(MazeLimitController::existingInstance(), nullptr);
    EXPECT_EQ(GroupBossModel::existingInstance(), nullptr);
}

TEST(DataCollection, LogoutForgetsTheGiftOffers) {
    Json::Value data;
    // Indexing the null value turns it into an object, and append() turns the new member into an
    // array. The parser therefore receives a list with one entry, an empty object, rather than no
    // list.
    data["packageStatus"].append(Json::Value(Json::objectValue));
    GiftPopModel::getInstance()->parseGiftPopData(data);
    GiftPopController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(GiftPopModel::existingInstance(), nullptr);
    EXPECT_EQ(GiftPopController::existingInstance(), nullptr);
}

TEST(DataCollection, LogoutEmptiesTheItemStoreAndTheTicketFlag) {
    // The store is marked as initialised and given backpack counts so that both can be seen to
    // fall back: after the logout a new store must say false and 0. A flag left at true would make
    // the next account's store look filled before its own items arrived.
    ToolModel::getInstance()->setIsInit(true);
    ToolModel::getInstance()->updateBackpackUsedCount(3, 50);
    TakeCardModel::getInstance()->sethaveTakeCardOrder(1);
    GuideManager::getInstance();
    DataCollection::clearData();
    // All three null checks run before the first getInstance() below, since that call makes the
    // item store again. That is also why ToolModel alone is destroyed at the end of the test.
    EXPECT_EQ(ToolModel::existingInstance(), nullptr);
    EXPECT_EQ(TakeCardModel::existingInstance(), nullptr);
    EXPECT_EQ(GuideManager::existingInstance(), nullptr);
    EXPECT_FALSE(ToolModel::getInstance()->isInit());
    EXPECT_EQ(ToolModel::getInstance()->getBackpackTotleCount(), 0);
    ToolModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheTacticsButKeepsTheLineUp) {
    ModelTactics::getInstance();
    TacticsController::getInstance();
    // The line-up store is the exception here: clearData() removes the tactics but must leave this
    // object and its contents in place. The 4 is set before the logout and must still be read
    // after it.
    FormationModel::getInstance()->setMaxHeroCount(4);
    DataCollection::clearData();
    EXPECT_EQ(ModelTactics::existingInstance(), nullptr);
    EXPECT_EQ(TacticsController::existingInstance(), nullptr);
    // This is an assertion that stops the test, because the next line dereferences the pointer. It
    // uses existingInstance() on purpose: getInstance() would make a new store and hide the loss
    // of the old one.
    ASSERT_NE(FormationModel::existingInstance(), nullptr);
    EXPECT_EQ(FormationModel::existingInstance()->getMaxHeroCount(), 4);
    // The logout keeps this store, so the test has to remove it by hand or the count of 4 would
    // reach later tests.
    FormationModel::destroyInstance();
}

TEST(DataCollection, LogoutForgetsTheChosenActivityStageAndTowerFloors) {
    // Stage 50102 is chosen first so that the -1 read after the logout, which is what a new model
    // reports when no stage is chosen, can be told apart from a choice that was kept.
    ActivityModel::getInstance()->setCurActivityBarrierId(5, 50102);
    TowerModel::getInstance()->selectOpLv(3);
    DataCollection::clearData();
    EXPECT_EQ(ActivityModel::existingInstance(), nullptr);
    EXPECT_EQ(TowerModel::existingInstance(), nullptr);
    EXPECT_EQ(ActivityModel::getInstance()->getCurActivityBarrierId(), -1);
    ActivityModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheEventStoresOfTheCityStrip) {
    // The flag is raised because a new store has it down. The last check reads false from the
    // remade store, which proves that the value did not cross the logout.
    NewAreaActivityModel::getInstance()->setIsFristLoad(true);
    NewAreaActivityController::getInstance();
    // The model is dropped with its timer open, so its removal has to cope with a running timer
    // and not only with an untouched store.
    LimitTimeHeroModel::getInstance()->openTimer();
    GoldActivityModel::getInstance();
    GoldActivityController::getInstance();
    OperateActModel::getInstance();
    OperateActController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(NewAreaActivityModel::existingInstance(), nullptr);
    EXPECT_EQ(NewAreaActivityController::existingInstance(), nullptr);
    EXPECT_EQ(LimitTimeHeroModel::existingInstance(), nullptr);
    EXPECT_EQ(GoldActivityModel::existingInstance(), nullptr);
    EXPECT_EQ(GoldActivityController::existingInstance(), nullptr);
    EXPECT_EQ(OperateActModel::existingInstance(), nullptr);
    EXPECT_EQ(OperateActController::existingInstance(), nullptr);
    EXPECT_FALSE(NewAreaActivityModel::getInstance()->getIsFristLoad());
    NewAreaActivityModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheGuildStores) {
    // Model and controller are separate singletons, and the two group models are separate as well,
    // so each of the three is made here and checked by itself below.
    MyGroupModel::getInstance()->setFlagPushMsg(6);
    JoinGroupModel::getInstance();
    MyGroupController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(MyGroupModel::existingInstance(), nullptr);
    EXPECT_EQ(JoinGroupModel::existingInstance(), nullptr);
    EXPECT_EQ(MyGroupController::existingInstance(), nullptr);
}

TEST(DataCollection, TheGuildBossLeavesAClockThatIsAlreadyGone) {
    // A clock has to exist at the moment of logout, because the test is about the order in which
    // it and the guild boss go. The reply below gives the boss a cooldown of 30, so the model has
    // a reason to deal with the clock.
    LocalTimer::getInstance()->startTimer(1000);
    Json::Value data;
    data["bossdata"]["cooltime"] = 30;
    GroupBossModel::getInstance()->initFromSvr(data);
    GroupBossController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(GroupBossModel::existingInstance(), nullptr);
    EXPECT_EQ(GroupBossController::existingInstance(), nullptr);
    // If the guild boss stores called LocalTimer::getInstance() while being destroyed, after the
    // clock had gone, that call would make a second clock, and it would still be there now. Null
    // therefore shows both that the old clock went and that nothing replaced it.
    EXPECT_EQ(LocalTimer::existingInstance(), nullptr) << "no clock made anew on the way out";
}

TEST(DataCollection, LogoutDropsTheShopsOfTheAccount) {
    ShopModel::getInstance()->setIsShowFlag(true);
    ShopController::getInstance();
    MysteryShopModel::getInstance()->setIsMainShow(true);
    MysteryShopController::getInstance();
    // The ledger notes which object waits for the answer to a request. Here the old account's shop
    // controller is entered for a purchase and then destroyed by the logout with the answer still
    // outstanding.
    ShopRequestLedger::getInstance()->record(ShopRequestLedger::kPurchase, ShopController::getInstance());
    DataCollection::clearData();
    EXPECT_EQ(ShopModel::existingInstance(), nullptr);
    EXPECT_EQ(ShopController::existingInstance(), nullptr);
    EXPECT_EQ(MysteryShopModel::existingInstance(), nullptr);
    EXPECT_EQ(MysteryShopController::existingInstance(), nullptr);
    // The last account's purchase answers nobody, not the next account's hub.
    ShopRequestLedger::getInstance()->onRecvMessage(ShopRequestLedger::kPurchase, "{}");
    // The getInstance() in this line makes a new controller, standing for the next account. The
    // late reply delivered just above must not have made it the owner of a purchase it did not
    // send.
    EXPECT_FALSE(ShopRequestLedger::getInstance()->isOwner(ShopRequestLedger::kPurchase, ShopController::getInstance()));
    // Needed because the ownership check above made this controller after the logout.
    ShopController::destroyInstance();
}

TEST(DataCollection, LogoutStopsTheWorldBossStateListener) {
    // Nothing has to be set up on the listener: that it exists is enough, and the logout must
    // remove it even though it is not a model or a controller.
    BossActStateListener::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(BossActStateListener::existingInstance(), nullptr);
}

TEST(DataCollection, LogoutForgetsTheBestActivitiesList) {
    // getMaInfo() hands out a pointer to the model's own list, so the entry lands in the store
    // itself and the logout finds it filled.
    MarvellousActiveModel::getInstance()->getMaInfo()->push_back({4, 60, 1});
    DataCollection::clearData();
    EXPECT_EQ(MarvellousActiveModel::existingInstance(), nullptr);
}

// A logout while a scene is pushed over the city: the windows under it go after the
// stores, and none of them makes a store again on its way out.
TEST(DataCollection, WindowsGoneAfterTheLogoutMakeNoStoreAgain) {
    // Many of the windows read tables and stores while they are built, so the engine, the sample
    // tables and the hero list are set up first. The folder is a local variable and lasts until
    // the end of the test, past the removal of the windows.
    engine::Scene* scene = support::freshEngine();
    TableFolder folder;
    support::useSampleWorld(folder.packageRoot());
    HeroModel::getInstance()->initData(
        support::parsed(R"([{"id":1,"templateId":1001,"type":1,"level":60,"stars":1}])"));
    // The hero level window is built from this pointer, so the test stops here if the one hero in
    // the list above is not found as the main hero.
    HeroParam* mainHero = HeroModel::getInstance()->getMainHero();
    ASSERT_NE(mainHero, nullptr);
    // The windows are built while the stores still exist, and the braces guarantee that they are
    // made in the order listed. Each name is there only to say in a failure message which window
    // is meant.
    const std::vector<std::pair<const char*, engine::Node*>> windows = {
        {"first recharge", FirstRechargeLayer::create()},
        {"sign-in", LayerSign::create()},
        {"bag", LayerTool::create()},
        {"hero reset", LayerHeroReset::create(1)},
        {"player information", PlayerInfoLayer::create()},
        {"hero level", LayerHeroLevel::create(mainHero)},
        {"equipment", LayerEquipPutOn::create(1, 0)},
        {"hero", LayerHero::create()},
        {"hero list", LayerAllHero::create()},
        {"drill", TrainLayer::create(false, 1001)},
        {"talent", TalentLayer::create()},
        {"formation", LayerFormation::create(FORMATION_MODE_NORMAL)},
        {"fate", LayerHeroFate::create()},
        {"buy coin", LayerCommonBuy::create(COMMON_BUY_COIN)},
        {"exchange shop", LayerShopexc::create(1)},
        {"head bar", LayerCommHeadInfo::create(nullptr, HEAD_INFO_TYPE_TOOL)},
        {"panorama", MainBuildingLayer::create()},
        {"zone choice", LayerLoginRole::create()},
        {"role creation", LayerCreateRole::create()},
        {"guild boss", GroupBossLayer::create(false)},
        {"tower", LayerTowerMain::create(TOWER_TYPE_TOWER, false)},
        {"login", LayerLogin::create()},
        // These reach only the resource loader, which the logout tears down too.
        {"plunder", LayerRob::create(false)},
        {"activity", LayerActivity::create(false)},
        {"chapter", LayerChapter::create()},
        {"sweep", LayerSweep::create(1, 1, 1, 0)},
        {"chat", LayerChat::create()},
        {"gift mall", GiftMallLayer::create()},
        {"guild join", JoinGroupLayer::create()},
        {"mailbox", LayerMail::create()},
        {"operations", OperateActLayer::create()},
        {"star spirits", StarsSuLayer::create(false)},
        {"card drawing", LayerTakeCard::create(false)},
        {"pop-up", CustomPop::create("?", nullptr, CustomPopType::OkCancel)},
        {"maze", LayerMaze::create(false)},
        {"hero card", LayerGetCard::create(1001, false, 1, nullptr)},
        {"line-up", LayerCommFormation::create(PVP_PLAYER_DATA())},
        {"loading", LayerLoading::create()},
    };
    for (const auto& [name, window] : windows) {
        // A window that could not be built ends the test at once, since a null child would make
        // the rest of the run meaningless. Attaching the others to the scene keeps them in place
        // across the logout.
        ASSERT_NE(window, nullptr) << name;
        scene->addChild(window);
    }
    // One frame of zero length runs with all windows attached, so they go through the main loop
    // once before the logout without any time passing.
    engine::Director::getInstance()->mainLoop(0.0f);

    // The stores go first, while the windows are still on the scene. Removing the windows before
    // this call would let them find their stores alive, and the case under test would not occur.
    DataCollection::clearData();
    // These outlive a logout; the windows must not make them either.
    HeroResetModel::destroyInstance();
    // These models are destroyed by hand before the windows go. If they stayed, the null checks
    // for them below would fail for a reason that has nothing to do with the windows.
    TrainModel::destroyInstance();
    FormationModel::destroyInstance();
    // Now the windows are taken down with no store behind them. Any cleanup code in a window that
    // uses getInstance() instead of existingInstance() would make its store again, and the checks
    // below would find it.
    scene->removeAllChildren();

    // Every check from here on reads existingInstance(), so the checks cannot create what they
    // look for and their order does not matter. A non-null result names the store that came back,
    // but not the window that made it.
    EXPECT_EQ(FirstRechargeModel::existingInstance(), nullptr);
    EXPECT_EQ(LayerSignModel::existingInstance(), nullptr);
    EXPECT_EQ(MainModel::existingInstance(), nullptr);
    EXPECT_EQ(ToolModel::existingInstance(), nullptr);
    EXPECT_EQ(HeroResetModel::existingInstance(), nullptr);
    EXPECT_EQ(PlayerInfoModel::existingInstance(), nullptr);
    EXPECT_EQ(HeroModel::existingInstance(), nullptr);
    EXPECT_EQ(TrainModel::existingInstance(), nullptr);
    EXPECT_EQ(FormationModel::existingInstance(), nullptr);
    EXPECT_EQ(CommonBuyModel::existingInstance(), nullptr);
    EXPECT_EQ(DoubleBonusModel::existingInstance(), nullptr);
    EXPECT_EQ(ShopexcModel::existingInstance(), nullptr);
    EXPECT_EQ(FateModel::existingInstance(), nullptr);
    EXPECT_EQ(ArtifactModel::existingInstance(), nullptr);
    EXPECT_EQ(TakeCardModel::existingInstance(), nullptr);
    EXPECT_EQ(ShopModel::existingInstance(), nullptr);
    EXPECT_EQ(LoginModel::existingInstance(), nullptr);
    EXPECT_EQ(GroupBossModel::existingInstance(), nullptr);
    EXPECT_EQ(ResourceLoader::existingInstance(), nullptr);
    // Resets the engine so that the scene used here is not carried into the next test.
    support::freshEngine();
}
