#include "DataCollection.h"

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/RankTopModel.h"
#include "Artifact/ArtifactController.h"
#include "Artifact/ArtifactModel.h"
#include "BossModule/BossActStateListener.h"
#include "BossModule/BossModel.h"
#include "ChapterModule/ActivityController.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "ChatModule/ChatController.h"
#include "CommonBuy/CommonBuyModel.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FirstRecharge/FirstRechargeController.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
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
#include "HeroFate/FateModel.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroRecruitController.h"
#include "HeroRelation/HeroRelationModel.h"
#include "LevelUp/LevelUpController.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "LoginModule/LoginModel.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "MainModule/MainModel.h"
#include "MainTask/MainTaskController.h"
#include "MainTask/MainTaskModel.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "Refinery/RefineryController.h"
#include "Refinery/RefineryModel.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Shopexc/ShopexcController.h"
#include "Shopexc/ShopexcModel.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "SmithyModule/SmithyController.h"
#include "SmithyModule/SmithyModel.h"
#include "StarsCamp/StarsCampModel.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "TakeCardModule/TakeCardController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Talent/TalentModel.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeLimitController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/VipController.h"
#include "VipModule/VipModel.h"

// In the order of the full teardown list; the stores not built yet keep their places.
void DataCollection::clearData() {
    DataManager::destroyInstance();
    GuideManager::destroyInstance();
    LevelUpController::destroyInstance();
    ResourceLoader::destroyInstance();
    LocalTimer::destroyInstance();
    BossModel::destroyInstance();
    BarrierModel::destroyInstance();
    ChapterModel::destroyInstance();
    CommonBuyModel::destroyInstance();
    FightModel::destroyInstance();
    HeroModel::destroyInstance();
    // The hero commands listen for one login, beside the store they fill.
    HeroController::destroyInstance();
    HeroRecruitController::destroyInstance();
    FateModel::destroyInstance();
    LoginModel::destroyInstance();
    LoveModel::destroyInstance();
    // The affection commands listen for one login, beside the store they fill.
    LoveController::destroyInstance();
    MailModel::destroyInstance();
    MainModel::destroyInstance();
    MainTaskModel::destroyInstance();
    MarvellousActiveModel::destroyInstance();
    MazeModel::destroyInstance();
    NewAreaActivityModel::destroyInstance();
    PlayerInfoModel::destroyInstance();
    // The player information commands listen for one login, beside the hub they tell.
    PlayerInfoController::destroyInstance();
    PvpModel::destroyInstance();
    RefineryModel::destroyInstance();
    // The refine request listens for one login, beside the model it tells.
    RefineryController::destroyInstance();
    PvpController::destroyInstance();
    RobModel::destroyInstance();
    ShopexcModel::destroyInstance();
    LayerSignModel::destroyInstance();
    SmithyModel::destroyInstance();
    // The workshop's requests listen for one login, beside the rules they tell.
    SmithyController::destroyInstance();
    StarsCampModel::destroyInstance();
    StarsSuModel::destroyInstance();
    ModelTactics::destroyInstance();
    TakeCardModel::destroyInstance();
    // The draw requests listen for one login, beside the pools they fill.
    TakeCardController::destroyInstance();
    ToolModel::destroyInstance();
    // The tower commands stay registered across accounts: only this one's sweep goes.
    if (TowerController* tower = TowerController::existingInstance()) tower->clearSession();
    TowerModel::destroyInstance();
    VipModel::destroyInstance();
    RankTopModel::destroyInstance();
    OperateActModel::destroyInstance();
    FirstRechargeModel::destroyInstance();
    // The claim listens for one login, beside the offer it fills.
    FirstRechargeController::destroyInstance();
    TalentModel::destroyInstance();
    ActivityModel::destroyInstance();
    FriendModel::destroyInstance();
    MyGroupModel::destroyInstance();
    JoinGroupModel::destroyInstance();
    ArtifactModel::destroyInstance();
    // The artifact commands listen for one login, beside the model they tell.
    ArtifactController::destroyInstance();
    LimitTimeHeroModel::destroyInstance();
    GroupBossModel::destroyInstance();
    HeroRelationModel::destroyInstance();
    GiftMallModel::destroyInstance();
    GiftPopModel::destroyInstance();
    MailController::destroyInstance();
    MainTaskController::destroyInstance();
    LayerSignController::destroyInstance();
    ChapterController::destroyInstance();
    MazeController::destroyInstance();
    MazeLimitController::destroyInstance();
    FightController::destroyInstance();
    RobController::destroyInstance();
    VipController::destroyInstance();
    TacticsController::destroyInstance();
    BossActStateListener::destroyInstance();
    MyGroupController::destroyInstance();
    GroupBossController::destroyInstance();
    ChatController::destroyInstance();
    FriendController::destroyInstance();
    NewAreaActivityController::destroyInstance();
    OperateActController::destroyInstance();
    ActivityController::destroyInstance();
    GoldActivityModel::destroyInstance();
    GoldActivityController::destroyInstance();
    DoubleBonusModel::destoryInstance();
    GiftMallController::destroyInstance();
    GiftPopController::destroyInstance();
    // The shop hub's and the mystery shop's goods, draw state and flags, and the exchange
    // shop's countdown, are this account's; the ledger forgets the requests the link will
    // no longer answer.
    ShopController::destroyInstance();
    ShopModel::destroyInstance();
    MysteryShopController::destroyInstance();
    MysteryShopModel::destroyInstance();
    ShopexcController::destroyInstance();
    if (ShopRequestLedger* ledger = ShopRequestLedger::existingInstance()) ledger->clear();
}
