#include "DataCollection.h"

#include <gtest/gtest.h>

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/RankTopModel.h"
#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/PvpLayer.h"
#include "ArenaModule/Screens/RankTopLayer.h"
#include "Artifact/ArtifactModel.h"
#include "Artifact/Screens/ArtifactLayer.h"
#include "BossModule/BossActStateListener.h"
#include "BossModule/BossModel.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/LayerActivity.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/LayerChapter.h"
#include "ChapterModule/Screens/LayerSweep.h"
#include "ChatModule/Screens/LayerChat.h"
#include "CommonBuy/CommonBuyModel.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FirstRecharge/Screens/FirstRechargeLayer.h"
#include "FormationModule/FormationModel.h"
#include "FormationModule/Screens/LayerFormation.h"
#include "FriendModule/FriendModel.h"
#include "FriendModule/Screens/LayerFriend.h"
#include "GiftMall/GiftMallModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "GiftMall/Screens/GiftMallLayer.h"
#include "GiftMall/Screens/GiftPopLayer.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "GoldActivity/Screens/GoldActivityLayer.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/JoinGroupLayer.h"
#include "GroupModule/Screens/MyGroupActivity.h"
#include "GroupModule/Screens/MyGroupActivityHistory.h"
#include "GroupModule/Screens/MyGroupBuildLayer.h"
#include "GroupModule/Screens/MyGroupPlayerInfoLayer.h"
#include "GroupModule/Screens/MyGroupSetLayer.h"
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
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"
#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"
#include "LoginModule/LoginModel.h"
#include "LoginModule/Screens/LayerCreateRole.h"
#include "LoginModule/Screens/LayerLogin.h"
#include "LoginModule/Screens/LayerLoginRole.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "LoveModule/Screens/LoveProAdd.h"
#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "Mail/MailModel.h"
#include "Mail/Screens/LayerMail.h"
#include "MainModule/MainModel.h"
#include "MainModule/Screens/MainBuildingLayer.h"
#include "MainModule/Screens/MainInfoLayer.h"
#include "MainTask/MainTaskModel.h"
#include "MainTask/Screens/MainTaskLayer.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MarvellousActive/Screens/MarvellousActiveLayer.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "MysteryShop/Screens/MysteryShopLayer.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "PlayerInfo/Screens/PlayerInfoLayer.h"
#include "Refinery/RefineryModel.h"
#include "Refinery/Screens/RefineryLayer.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ShopModule/Screens/LayerShopOne.h"
#include "ShopModule/Screens/LayerShopexc.h"
#include "ShopModule/Screens/ShopChouLayer.h"
#include "ShopModule/Screens/ShopLayer.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Shopexc/ShopexcModel.h"
#include "Sign/LayerSignModel.h"
#include "Sign/Screens/LayerSign.h"
#include "SmithyModule/Screens/LayerSmithy.h"
#include "SmithyModule/SmithyModel.h"
#include "StarsCamp/Screens/StarsCampLayer.h"
#include "StarsCamp/Screens/StarsCampLayerOne.h"
#include "StarsCamp/Screens/StarsCampStoneLayer.h"
#include "StarsCamp/StarsCampModel.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/Screens/LayerTactics.h"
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
#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTowerMain.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "TowerModule/Screens/LayerTrailReward.h"
#include "TowerModule/Screens/LayerTrailRewardPreview.h"
#include "TowerModule/Screens/LayerTreasure.h"
#include "TowerModule/TowerModel.h"
#include "Train/Screens/TrainLayer.h"
#include "Train/TrainModel.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/Screens/VipLayer.h"
#include "VipModule/VipModel.h"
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

// A logout while a scene is pushed over the city: the windows under it go after the
// stores, and none of them makes a store again on its way out.
TEST(DataCollection, WindowsGoneAfterTheLogoutMakeNoStoreAgain) {
    engine::Scene* scene = support::freshEngine();
    TableFolder folder;
    support::useSampleWorld(folder.packageRoot());
    HeroModel::getInstance()->initData(
        support::parsed(R"([{"id":1,"templateId":1001,"type":1,"level":60,"stars":1}])"));
    HeroParam* mainHero = HeroModel::getInstance()->getMainHero();
    ASSERT_NE(mainHero, nullptr);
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
        {"arena", PvpLayer::create(false)},
        {"ranking", RankTopLayer::create(false)},
        {"artifact", ArtifactLayer::create()},
        {"fight loading", SceneFightLoading::create(FIGHT_TYPE_CHAPTER, 1)},
        {"gold activity", GoldActivityLayer::create()},
        {"guild boss reward", GroupBossGetReward::create(GET_TYPE_DAMAGE)},
        {"guild boss rank", GroupBossRank::create(RANK_GROUP)},
        {"guild activity", MyGroupActivity::create()},
        {"guild history", MyGroupActivityHistory::create()},
        {"guild building", MyGroupBuildLayer::create(BUILD_HALL)},
        {"guild settings", MyGroupSetLayer::create()},
        {"limited hero", LimitTimeHeroLayer::create()},
        {"limited hero shop", LimitShopChouLayer::create(CHOU_KA_ONE)},
        {"limited hero draw", LimitTakeCardLayer::create(CHOU_KA_ONE)},
        {"affection", LoveLayer::create(false)},
        {"affection gain", LoveProAdd::create(1001)},
        {"affection treasure", LoveTreasureLayer::create(0, 1001)},
        {"head-up display", MainInfoLayer::create()},
        {"tasks", MainTaskLayer::create()},
        {"marvellous activity", MarvellousActiveLayer::create()},
        {"mystery shop", MysteryShopLayer::create(SHOP_TYPE_MYSTERY)},
        {"new-server activity", NewAreaActivityLayer::create()},
        {"refinery", RefineryLayer::create(false)},
        {"shop page", LayerShopOne::create(SHOP_TYPE_ZAHUO)},
        {"shop draw", ShopChouLayer::create(CHOU_TYPE_ONE)},
        {"shop", ShopLayer::create(SHOP_TYPE_ZAHUO, false)},
        {"smithy", LayerSmithy::create()},
        {"star camp", StarsCampLayer::create()},
        {"star camp page", StarsCampLayerOne::create()},
        {"star camp stones", StarsCampStoneLayer::create()},
        {"tactics", LayerTactics::create(false)},
        {"tower pop-up", LayerOp::create(LayerOp::POP_WND_TYPE_OP)},
        {"tower floors", LayerTower::create()},
        {"trial", LayerTrail::create()},
        {"trial ranking", LayerTrailRanking::create(TOWER_TYPE_TRAIL, LayerTrailRanking::R_WND_TYPE_RANKING)},
        {"trial reward", LayerTrailReward::create()},
        {"trial reward preview", LayerTrailRewardPreview::create()},
        {"vip", VipLayer::create(Panel_Type_Vip, 0)},
        {"gift pop-up", GiftPopLayer::create()},
        {"friends", LayerFriend::create()},
    };
    for (const auto& [name, window] : windows) {
        ASSERT_NE(window, nullptr) << name;
        scene->addChild(window);
    }
    engine::Director::getInstance()->mainLoop(0.0f);

    DataCollection::clearData();
    // These outlive a logout; the windows must not make them either.
    HeroResetModel::destroyInstance();
    TrainModel::destroyInstance();
    FormationModel::destroyInstance();
    scene->removeAllChildren();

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
    const std::vector<std::pair<const char*, bool>> storesGone = {
        {"arena", PvpModel::existingInstance() == nullptr},
        {"ranking", RankTopModel::existingInstance() == nullptr},
        {"chapters", ChapterModel::existingInstance() == nullptr},
        {"stages", BarrierModel::existingInstance() == nullptr},
        {"activity stages", ActivityModel::existingInstance() == nullptr},
        {"fight", FightModel::existingInstance() == nullptr},
        {"gold activity", GoldActivityModel::existingInstance() == nullptr},
        {"guild", MyGroupModel::existingInstance() == nullptr},
        {"guild join", JoinGroupModel::existingInstance() == nullptr},
        {"limited hero", LimitTimeHeroModel::existingInstance() == nullptr},
        {"affection", LoveModel::existingInstance() == nullptr},
        {"tasks", MainTaskModel::existingInstance() == nullptr},
        {"mail", MailModel::existingInstance() == nullptr},
        {"friends", FriendModel::existingInstance() == nullptr},
        {"marvellous activity", MarvellousActiveModel::existingInstance() == nullptr},
        {"mystery shop", MysteryShopModel::existingInstance() == nullptr},
        {"new-server activity", NewAreaActivityModel::existingInstance() == nullptr},
        {"operations", OperateActModel::existingInstance() == nullptr},
        {"gift mall", GiftMallModel::existingInstance() == nullptr},
        {"gift pop-up", GiftPopModel::existingInstance() == nullptr},
        {"refinery", RefineryModel::existingInstance() == nullptr},
        {"smithy", SmithyModel::existingInstance() == nullptr},
        {"star camp", StarsCampModel::existingInstance() == nullptr},
        {"star spirits", StarsSuModel::existingInstance() == nullptr},
        {"tactics", ModelTactics::existingInstance() == nullptr},
        {"tower", TowerModel::existingInstance() == nullptr},
        {"vip", VipModel::existingInstance() == nullptr},
        {"plunder", RobModel::existingInstance() == nullptr},
    };
    for (const auto& [store, gone] : storesGone) EXPECT_TRUE(gone) << store;
    support::freshEngine();
}
