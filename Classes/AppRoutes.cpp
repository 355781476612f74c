/*
 * Fills the routes through which one screen opens another without including its header. Each route
 * gets a captureless function that runs when the route is called, so installing the table creates
 * no screen. Many makers only create a node and leave showing it to the caller, while a few also
 * attach it, start a request or act on a scene that already exists. Enum arguments travel as plain
 * ints and are cast back here, the place that knows both sides.
 */
#include "AppRoutes.h"

#include "ArenaModule/Screens/AllPvpScene.h"
#include "ArenaModule/Screens/PvpScene.h"
#include "ArenaModule/Screens/RankTopScene.h"
#include "ArenaModule/Screens/SceneRob.h"
#include "Artifact/Screens/ArtifactScene.h"
#include "BossModule/Screens/BossScene.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "ChatModule/Screens/LayerChat.h"
#include "ChatModule/Screens/LayerChatMessage.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FightModule/FightController.h"
#include "FightModule/Screens/LayerFightBack.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FirstRecharge/Screens/FirstRechargeLayer.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "FriendModule/Screens/LayerFriend.h"
#include "FriendModule/Screens/SceneFriend.h"
#include "GiftMall/Screens/GiftMallScene.h"
#include "GiftMall/Screens/GiftPopLayer.h"
#include "GoldActivity/Screens/GoldActivityScene.h"
#include "GroupBossModule/Screens/GroupBossScene.h"
#include "GroupModule/Screens/JoinGroupScene.h"
#include "GroupModule/Screens/MyGroupScene.h"
#include "GuideModule/Screens/AnimationLayer.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/Screens/LayerHeroGrowResult.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/SceneAllHero.h"
#include "HeroModule/Screens/SceneHero.h"
#include "HeroRelation/Screens/HeroRelationScene.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "LevelUp/LevelUpController.h"
#include "LevelUp/Screens/LayerLevelUp.h"
#include "LimitTimeHero/Screens/LimitTimeHeroScene.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "LoveModule/Screens/LoveScene.h"
#include "Mail/Screens/LayerMail.h"
#include "MainModule/Screens/MainBuildingLayer.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MainModule/Screens/MainInfoLayer.h"
#include "MainTask/Screens/MainTaskLayer.h"
#include "MysteryShop/Screens/MysteryInterLayer.h"
#include "MysteryShop/Screens/MysteryShopScene.h"
#include "NewAreaActivity/Screens/NewAreaActivityScene.h"
#include "Navigation/Routes.h"
#include "OperateActivity/Screens/OperateActScene.h"
#include "PlayerInfo/Screens/PlayerInfoLayer.h"
#include "Refinery/Screens/RefineryScene.h"
#include "ShopModule/Screens/LayerShopexc.h"
#include "ShopModule/Screens/ShopScene.h"
#include "Sign/Screens/LayerSign.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/Screens/SceneSmithy.h"
#include "StarsCamp/Screens/StarsCampScene.h"
#include "StarsSuModule/Screens/StarsSUScene.h"
#include "Tactics/Screens/SceneTactics.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "Talent/Screens/TalentScene.h"
#include "ToolModule/Bag/SceneTool.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "TowerModule/Screens/SceneTower.h"
#include "Train/Screens/TrainScene.h"
#include "UpgradeModule/Screens/LayerUpgrade.h"
#include "VipModule/Screens/VipScene.h"
#include "Widget/ServicePage/LayerCustomerService.h"

#include <string>
#include <utility>

namespace {

// The update check's start, on its parent's timers: the check goes with the parent.
constexpr const char* kUpgradeCheckKey = "routes::upgradeCheck";

}  // namespace

#include "engine/Director.h"
#include <functional>
#include <utility>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The makers name Node* as their return type because a lambda would otherwise return its own
// screen's pointer type. Calling this again sets the same makers once more.
void AppRoutes::install() {
    using engine::Node;
    routes::mainCity.set([]() -> Node* { return MainCityScene::create(); });
    routes::mainCityLoading.set([]() -> Node* { return MainCityLoadingScene::create(); });
    // The panel comes as an int and is cast without a range check, so the caller must pass a
    // Panel_Type value. The same holds for the other casts in this table.
    routes::vipScene.set(
        [](int panel, int vipLevel) -> Node* { return VipScene::createScene(static_cast<Panel_Type>(panel), vipLevel); });
    // Takes the same four arguments in the same order as chapterScene, so a caller can go to the
    // chapter directly or by way of the loading screen.
    routes::chapterLoading.set([](int chapterId, int barrierId, bool chapterBack, bool barrierBack) -> Node* {
        return SceneChapterLoading::create(chapterId, barrierId, chapterBack, barrierBack);
    });
    // The maker only hands `pushed` to the scene; putting the scene on the director in the
    // matching way is left to the caller. The other routes with this flag work alike.
    routes::activityScene.set([](bool pushed) -> Node* { return SceneActivity::create(pushed); });
    routes::fightLoading.set(
        [](int fightType, int id) -> Node* { return SceneFightLoading::create(static_cast<FIGHT_TYPE>(fightType), id); });
    routes::formationScene.set(
        [](int mode) -> Node* { return SceneFormation::create(static_cast<Formation_Mode>(mode)); });
    routes::heroList.set([]() -> Node* { return SceneAllHero::create(); });
    routes::talentScene.set([]() -> Node* { return TalentScene::create(); });
    routes::tacticsScene.set([](bool pushed) -> Node* { return SceneTactics::create(pushed); });
    routes::starsSuScene.set([](bool pushed) -> Node* { return StarsSUScene::create(pushed); });
    // Four ints in a row are easy to swap unnoticed: the hero and the tool are ids, and only the
    // last two are enum values.
    routes::smithyScene.set([](int heroId, int toolId, int equipType, int opType) -> Node* {
        return SceneSmithy::create(heroId, toolId, static_cast<EQUIP_ITEM_TYPE>(equipType),
                                   static_cast<SMITHY_OP_TYPE>(opType));
    });
    // Unlike the plain makers, this one attaches the layer itself, so the caller must not add the
    // returned node again. Without a parent nothing is created and the result is null.
    routes::equipSource.set([](Node* parent, int zOrder, int itemTemplateId) -> Node* {
        LayerEquipSource* source = parent != nullptr ? LayerEquipSource::create() : nullptr;
        if (source == nullptr) return nullptr;
        parent->addChild(source, zOrder);
        // Runs after addChild, so the layer is already in the parent when its content is filled
        // in.
        source->showSrc(itemTemplateId);
        return source;
    });
    routes::heroInfo.set([](int heroTemplateId) -> Node* { return LayerHeroInfo::create(heroTemplateId); });
    routes::takeCardScene.set([](bool pushed) -> Node* { return SceneTakeCard::create(pushed); });
    routes::shopScene.set([](int kind, bool pushed) -> Node* { return ShopScene::createScene(kind, pushed); });
    routes::mysteryShopEntrance.set([]() -> Node* { return MysteryInterLayer::create(); });
    routes::mazeScene.set([](bool pushed) -> Node* { return SceneMaze::create(pushed); });
    routes::towerScene.set([](int tab, bool pushed) -> Node* { return SceneTower::create(tab, pushed); });
    routes::robScene.set([](bool pushed) -> Node* { return SceneRob::create(pushed); });
    routes::bossScene.set([]() -> Node* { return BossScene::create(); });
    routes::commonBuy.set(
        [](int kind) -> Node* { return LayerCommonBuy::create(static_cast<COMMON_BUY_TYPE>(kind)); });
    routes::logoutScene.set([]() -> Node* { return SceneLogout::create(); });
    // The caller gives only the ids; the two back flags are the ones SceneChapter holds when the
    // route is called, so the chapter reopens the way it was last set up.
    routes::chapterLoadingAgain.set([](int chapterId, int barrierId) -> Node* {
        return SceneChapterLoading::create(chapterId, barrierId, SceneChapter::getChapterBackFlag(),
                                           SceneChapter::getBarrierBackFlag());
    });
    // getPushScene is read at the call, not at install, so the new scene takes over the flag in
    // force at that moment. The arena and tower routes below do the same.
    routes::activitySceneAgain.set([]() -> Node* { return SceneActivity::create(SceneActivity::getPushScene()); });
    routes::pvpSceneAgain.set([]() -> Node* { return PvpScene::create(PvpScene::getPushScene()); });
    // The caller says only whether it was a trial, and the choice of tab stays here: true opens
    // kTrial, false opens kTower.
    routes::towerSceneAgain.set([](bool trial) -> Node* {
        return SceneTower::create(trial ? SceneTower::kTrial : SceneTower::kTower, SceneTower::getPushScene());
    });
    // The finished flag belongs to the maze layer inside the scene, so it can be set only after
    // the scene is made. If the layer is absent the scene is still returned, without the flag.
    routes::mazeSceneAfterEvent.set([](bool pushed, bool finished) -> Node* {
        SceneMaze* maze = SceneMaze::create(pushed);
        if (maze != nullptr && maze->getLayerMaze() != nullptr) maze->getLayerMaze()->setFilishedFlag(finished);
        return maze;
    });
    routes::groupBossScene.set([](bool pushed) -> Node* { return GroupBossScene::create(pushed); });
    routes::allPvpScene.set([]() -> Node* { return AllPvpScene::create(); });
    routes::myGroupScene.set([]() -> Node* { return MyGroupScene::create(); });
    routes::joinGroupScene.set([]() -> Node* { return JoinGroupScene::create(); });
    routes::bagScene.set([]() -> Node* { return SceneTool::create(); });
    routes::mainTask.set([]() -> Node* { return MainTaskLayer::create(); });
    routes::signWindow.set([]() -> Node* { return LayerSign::create(); });
    routes::firstRecharge.set([]() -> Node* { return FirstRechargeLayer::create(); });
    routes::mysteryShopScene.set([](int kind) -> Node* { return MysteryShopScene::createScene(kind); });
    routes::playerInfo.set([]() -> Node* { return PlayerInfoLayer::create(); });
    // Made by the same class as playerInfo but through its other factory, so a change to
    // PlayerInfoLayer can touch both routes.
    routes::playerSettings.set([]() -> Node* { return PlayerInfoLayer::createSysSetLayer(); });
    // The channel and partner are set before the window is returned, so the caller gets it already
    // pointed at the right chat. The name arrives by value and is moved on, which saves a copy.
    routes::chatWindow.set([](int channel, int partnerId, std::string partnerName) -> Node* {
        LayerChat* chat = LayerChat::create();
        if (chat == nullptr) return nullptr;
        chat->setPrivateChat(static_cast<FRIEND_CHAT_TYPE>(channel), partnerId, std::move(partnerName));
        return chat;
    });
    routes::chatTicker.set([]() -> Node* { return LayerChatMessage::create(); });
    routes::rankTopScene.set([](bool pushed) -> Node* { return RankTopScene::createScene(pushed); });
    routes::servicePage.set([](std::string url) -> Node* { return LayerCustomerService::create(url); });
    // create() takes no item, so the data is set in a second step; a popup that could not be made
    // gives null before that step.
    routes::giftPopup.set([](const GIFTMALL_INFO_ITEM& item) -> Node* {
        GiftPopLayer* popup = GiftPopLayer::create();
        if (popup == nullptr) return nullptr;
        popup->setData(item);
        return popup;
    });
    // Attaches the layer and puts off the check itself, so the caller has the returned node before
    // checkUpgrade runs. A null parent gives null and starts nothing.
    routes::upgradeCheck.set([](Node* parent, IUpgradeOwner* owner) -> Node* {
        LayerUpgrade* upgrade = parent != nullptr ? LayerUpgrade::create() : nullptr;
        if (upgrade == nullptr) return nullptr;
        parent->addChild(upgrade);
        // The owner must be set before the timer fires, because the check starts from there with
        // no further arguments.
        upgrade->setParent(owner);
        // A zero delay hands the check to the parent's timers instead of running it inside this
        // call. The lambda holds bare pointers, which is why the timer sits on the parent: the
        // layer is its child.
        parent->scheduleOnce(
            [parent, upgrade](float) {
                // The key is dropped first, so nothing here touches the parent after checkUpgrade,
                // whatever that call leads to.
                parent->unschedule(kUpgradeCheckKey);
                upgrade->checkUpgrade();
            },
            0.0f, kUpgradeCheckKey);
        return upgrade;
    });
    // Creates nothing: it acts on the city scene passed in. Null means that the node was not a
    // MainCityScene, or was null itself. A scene in return does not prove a jump, since it also
    // comes back when the needed layer is missing.
    routes::cityGoto.set([](Node* city, bool building, int id) -> Node* {
        auto* scene = dynamic_cast<MainCityScene*>(city);
        if (scene == nullptr) return nullptr;
        // The meaning of `id` depends on this flag: with true it goes to the building layer as it
        // is, with false it is read as a MAIN_BTN_TAG button.
        if (building) {
            if (MainBuildingLayer* buildings = scene->getBuildingLayer()) buildings->jumpToScene(id);
        } else if (MainInfoLayer* hud = scene->getInfoLayer()) {
            hud->jumpToScene(static_cast<MAIN_BTN_TAG>(id));
        }
        return scene;
    });
    routes::trainScene.set(
        [](bool pushed, int heroTemplateId) -> Node* { return TrainScene::create(pushed, heroTemplateId); });
    routes::heroReset.set([](int heroId) -> Node* { return LayerHeroReset::create(heroId); });
    routes::heroFateScene.set([]() -> Node* { return SceneHeroFate::create(); });
    // The callback is moved into the scene, which calls for a by-value parameter here; the route
    // keeps no copy of it.
    routes::heroRelationScene.set([](int heroTemplateId, bool pushed, std::function<void(int)> onPartner) -> Node* {
        return HeroRelationScene::create(heroTemplateId, pushed, std::move(onPartner));
    });
    routes::heroScene.set([](int heroId) -> Node* { return SceneHero::create(heroId); });
    routes::loveScene.set([](bool pushed) -> Node* { return LoveScene::create(pushed); });
    routes::refineryScene.set([](bool pushed) -> Node* { return RefineryScene::create(pushed); });
    // The guide's mask, chat and animation come from separate routes, and each returns its layer
    // unattached by this code, so the guide decides where it goes.
    routes::guideMask.set(
        [](const std::string& layout, bool forced) -> Node* { return GuideLayer::create(layout, forced); });
    routes::guideChat.set([](const std::string& line, const std::string& speaker, int pictureId, int side) -> Node* {
        return ChatLayer::create(line, speaker, pictureId, side);
    });
    routes::guideAnimation.set([](const std::string& armature, const std::string& movement) -> Node* {
        return AnimationLayer::create(armature, movement);
    });
    // Does the whole step into a guide fight: shows the loading scene and asks for the fight. The
    // returned scene has already been given to the director, so the caller must not show it again.
    routes::guideFight.set([](int levelId) -> Node* {
        SceneFightLoading* loading = SceneFightLoading::create(FIGHT_TYPE_GUIDE, levelId);
        if (loading != nullptr) engine::Director::getInstance()->replaceScene(loading);
        // Stands outside the null check, so the request goes out even when no loading scene was
        // made. The switch of scene is asked for first, ahead of any reply.
        FightController::getInstance()->sendCommonFightMsg(levelId);
        return loading;
    });
    // The popup gets the address of the controller's own parameters, not a copy made here, so they
    // have to be filled in before this route is called.
    routes::levelUpPopup.set([](std::function<void()> onClosed) -> Node* {
        return LayerLevelUp::create(&LevelUpController::getInstance()->getLevelUpParam(), std::move(onClosed));
    });
    routes::exchangeShop.set([](int kind) -> Node* { return LayerShopexc::create(kind); });
    // The route has no way to pass the layer's second argument, so it is null for each window
    // opened this way.
    routes::fightBack.set([](int backgroundId) -> Node* { return LayerFightBack::create(backgroundId, nullptr); });
    routes::artifactScene.set([]() -> Node* { return ArtifactScene::create(); });
    routes::mailbox.set([]() -> Node* { return LayerMail::create(); });
    routes::friendWindow.set([]() -> Node* { return LayerFriend::create(); });
    // Shows the window in the parent itself, like equipSource, so the caller gets one that is
    // already up. A null parent or a failed create gives null.
    routes::heroStarsUp.set([](Node* parent, int zOrder, int heroId) -> Node* {
        LayerHeroStarsUp* window = parent != nullptr ? LayerHeroStarsUp::create(heroId) : nullptr;
        if (window != nullptr) window->show(parent, zOrder);
        return window;
    });
    routes::starsCampScene.set([]() -> Node* { return StarsCampScene::create(); });
    routes::giftMallScene.set([]() -> Node* { return GiftMallScene::create(); });
    routes::friendScene.set([]() -> Node* { return SceneFriend::create(); });
    routes::goldActivityScene.set([]() -> Node* { return GoldActivityScene::create(); });
    routes::pvpScene.set([](bool pushed) -> Node* { return PvpScene::create(pushed); });
    // Opens the chapter with flags chosen by the caller, whereas chapterLoadingAgain takes them
    // from SceneChapter.
    routes::chapterScene.set([](int chapterId, int barrierId, bool chapterBack, bool barrierBack) -> Node* {
        return SceneChapter::create(chapterId, barrierId, chapterBack, barrierBack);
    });
    routes::newAreaActivityScene.set([]() -> Node* { return NewAreaActivityScene::create(); });
    routes::operateActScene.set([]() -> Node* { return OperateActScene::create(); });
    routes::limitTimeHeroScene.set([]() -> Node* { return LimitTimeHeroScene::create(); });
}
