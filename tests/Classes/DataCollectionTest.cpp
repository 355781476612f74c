#include "DataCollection.h"

#include <gtest/gtest.h>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/RankTopModel.h"
#include "BossModule/BossActStateListener.h"
#include "BossModule/BossModel.h"
#include "ChapterModule/ActivityModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FormationModule/FormationModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GuideModule/GuideManager.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeLimitController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Time/LocalTimer.h"

TEST(DataCollection, LogoutDropsTheFightModelAndController) {
    FightModel::getInstance()->setRoundCount(7);
    FightController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(FightModel::existingInstance(), nullptr);
    EXPECT_EQ(FightController::existingInstance(), nullptr);
    EXPECT_EQ(FightModel::getInstance()->getRoundCount(), 0);
    FightModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheStoresTheSettlementsFill) {
    PvpModel::getInstance()->getPvpCount() = 4;
    RobModel::getInstance()->setRobFightId(9);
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
    RankTopModel::getInstance()->setCurRankTopType(RANK_TOP_GUILD);
    DataCollection::clearData();
    EXPECT_EQ(PvpController::existingInstance(), nullptr);
    EXPECT_EQ(RankTopModel::existingInstance(), nullptr);
    EXPECT_EQ(RankTopModel::getInstance()->getCurRankTopType(), RANK_TOP_LEVEL);
    RankTopModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheStoresTheBattleLeavesThrough) {
    MazeModel::getInstance()->setCurEventId(3);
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
    data["packageStatus"].append(Json::Value(Json::objectValue));
    GiftPopModel::getInstance()->parseGiftPopData(data);
    GiftPopController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(GiftPopModel::existingInstance(), nullptr);
    EXPECT_EQ(GiftPopController::existingInstance(), nullptr);
}

TEST(DataCollection, LogoutEmptiesTheItemStoreAndTheTicketFlag) {
    ToolModel::getInstance()->setIsInit(true);
    ToolModel::getInstance()->updateBackpackUsedCount(3, 50);
    TakeCardModel::getInstance()->sethaveTakeCardOrder(1);
    GuideManager::getInstance();
    DataCollection::clearData();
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
    FormationModel::getInstance()->setMaxHeroCount(4);
    DataCollection::clearData();
    EXPECT_EQ(ModelTactics::existingInstance(), nullptr);
    EXPECT_EQ(TacticsController::existingInstance(), nullptr);
    ASSERT_NE(FormationModel::existingInstance(), nullptr);
    EXPECT_EQ(FormationModel::existingInstance()->getMaxHeroCount(), 4);
    FormationModel::destroyInstance();
}

TEST(DataCollection, LogoutForgetsTheChosenActivityStageAndTowerFloors) {
    ActivityModel::getInstance()->setCurActivityBarrierId(5, 50102);
    TowerModel::getInstance()->selectOpLv(3);
    DataCollection::clearData();
    EXPECT_EQ(ActivityModel::existingInstance(), nullptr);
    EXPECT_EQ(TowerModel::existingInstance(), nullptr);
    EXPECT_EQ(ActivityModel::getInstance()->getCurActivityBarrierId(), -1);
    ActivityModel::destroyInstance();
}

TEST(DataCollection, LogoutDropsTheEventStoresOfTheCityStrip) {
    NewAreaActivityModel::getInstance()->setIsFristLoad(true);
    NewAreaActivityController::getInstance();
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
    MyGroupModel::getInstance()->setFlagPushMsg(6);
    JoinGroupModel::getInstance();
    MyGroupController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(MyGroupModel::existingInstance(), nullptr);
    EXPECT_EQ(JoinGroupModel::existingInstance(), nullptr);
    EXPECT_EQ(MyGroupController::existingInstance(), nullptr);
}

TEST(DataCollection, TheGuildBossLeavesAClockThatIsAlreadyGone) {
    LocalTimer::getInstance()->startTimer(1000);
    Json::Value data;
    data["bossdata"]["cooltime"] = 30;
    GroupBossModel::getInstance()->initFromSvr(data);
    GroupBossController::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(GroupBossModel::existingInstance(), nullptr);
    EXPECT_EQ(GroupBossController::existingInstance(), nullptr);
    EXPECT_EQ(LocalTimer::existingInstance(), nullptr) << "no clock made anew on the way out";
}

TEST(DataCollection, LogoutDropsTheShopsOfTheAccount) {
    ShopModel::getInstance()->setIsShowFlag(true);
    ShopController::getInstance();
    MysteryShopModel::getInstance()->setIsMainShow(true);
    MysteryShopController::getInstance();
    ShopRequestLedger::getInstance()->record(ShopRequestLedger::kPurchase, ShopController::getInstance());
    DataCollection::clearData();
    EXPECT_EQ(ShopModel::existingInstance(), nullptr);
    EXPECT_EQ(ShopController::existingInstance(), nullptr);
    EXPECT_EQ(MysteryShopModel::existingInstance(), nullptr);
    EXPECT_EQ(MysteryShopController::existingInstance(), nullptr);
    // The last account's purchase answers nobody, not the next account's hub.
    ShopRequestLedger::getInstance()->onRecvMessage(ShopRequestLedger::kPurchase, "{}");
    EXPECT_FALSE(ShopRequestLedger::getInstance()->isOwner(ShopRequestLedger::kPurchase, ShopController::getInstance()));
    ShopController::destroyInstance();
}

TEST(DataCollection, LogoutStopsTheWorldBossStateListener) {
    BossActStateListener::getInstance();
    DataCollection::clearData();
    EXPECT_EQ(BossActStateListener::existingInstance(), nullptr);
}

TEST(DataCollection, LogoutForgetsTheBestActivitiesList) {
    MarvellousActiveModel::getInstance()->getMaInfo()->push_back({4, 60, 1});
    DataCollection::clearData();
    EXPECT_EQ(MarvellousActiveModel::existingInstance(), nullptr);
}
