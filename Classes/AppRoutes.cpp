#include "AppRoutes.h"

#include "ArenaModule/Screens/SceneRob.h"
#include "BossModule/Screens/BossScene.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FightModule/FightController.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "GiftMall/GiftPopModel.h"
#include "GiftMall/Screens/GiftPopLayer.h"
#include "GuideModule/Screens/AnimationLayer.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/SceneAllHero.h"
#include "LevelUp/LevelUpController.h"
#include "LevelUp/Screens/LayerLevelUp.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MysteryShop/Screens/MysteryInterLayer.h"
#include "Navigation/Routes.h"
#include "ShopModule/Screens/ShopScene.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/Screens/SceneSmithy.h"
#include "StarsSuModule/Screens/StarsSUScene.h"
#include "Tactics/Screens/SceneTactics.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "Talent/Screens/TalentScene.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "TowerModule/Screens/SceneTower.h"
#include "VipModule/Screens/VipScene.h"
#include "engine/Director.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

void AppRoutes::install() {
    using engine::Node;
    routes::mainCity.set([]() -> Node* { return MainCityScene::create(); });
    routes::mainCityLoading.set([]() -> Node* { return MainCityLoadingScene::create(); });
    routes::vipScene.set(
        [](int panel, int vipLevel) -> Node* { return VipScene::createScene(static_cast<Panel_Type>(panel), vipLevel); });
    routes::chapterLoading.set([](int chapterId, int barrierId, bool chapterBack, bool barrierBack) -> Node* {
        return SceneChapterLoading::create(chapterId, barrierId, chapterBack, barrierBack);
    });
    routes::activityScene.set([](bool pushed) -> Node* { return SceneActivity::create(pushed); });
    routes::fightLoading.set(
        [](int fightType, int id) -> Node* { return SceneFightLoading::create(static_cast<FIGHT_TYPE>(fightType), id); });
    routes::formationScene.set(
        [](int mode) -> Node* { return SceneFormation::create(static_cast<Formation_Mode>(mode)); });
    routes::heroList.set([]() -> Node* { return SceneAllHero::create(); });
    routes::talentScene.set([]() -> Node* { return TalentScene::create(); });
    routes::tacticsScene.set([](bool pushed) -> Node* { return SceneTactics::create(pushed); });
    routes::starsSuScene.set([](bool pushed) -> Node* { return StarsSUScene::create(pushed); });
    routes::smithyScene.set([](int heroId, int toolId, int equipType, int opType) -> Node* {
        return SceneSmithy::create(heroId, toolId, static_cast<EQUIP_ITEM_TYPE>(equipType),
                                   static_cast<SMITHY_OP_TYPE>(opType));
    });
    routes::equipSource.set([](Node* parent, int zOrder, int itemTemplateId) -> Node* {
        LayerEquipSource* source = parent != nullptr ? LayerEquipSource::create() : nullptr;
        if (source == nullptr) return nullptr;
        parent->addChild(source, zOrder);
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
    routes::giftOfferPopup.set([](int offerIndex) -> Node* {
        const std::vector<GIFTMALL_INFO_ITEM>& offers = GiftPopModel::getInstance()->getOffers();
        if (offerIndex < 0 || offerIndex >= static_cast<int>(offers.size())) return nullptr;
        GiftPopLayer* window = GiftPopLayer::create();
        if (window != nullptr) window->setData(offers[static_cast<size_t>(offerIndex)]);
        return window;
    });
    routes::guideMask.set(
        [](const std::string& layout, bool forced) -> Node* { return GuideLayer::create(layout, forced); });
    routes::guideChat.set([](const std::string& line, const std::string& speaker, int pictureId, int side) -> Node* {
        return ChatLayer::create(line, speaker, pictureId, side);
    });
    routes::guideAnimation.set([](const std::string& armature, const std::string& movement) -> Node* {
        return AnimationLayer::create(armature, movement);
    });
    routes::guideFight.set([](int levelId) -> Node* {
        SceneFightLoading* loading = SceneFightLoading::create(FIGHT_TYPE_GUIDE, levelId);
        if (loading != nullptr) engine::Director::getInstance()->replaceScene(loading);
        FightController::getInstance()->sendCommonFightMsg(levelId);
        return loading;
    });
    routes::levelUpPopup.set([](std::function<void()> onClosed) -> Node* {
        return LayerLevelUp::create(&LevelUpController::getInstance()->getLevelUpParam(), std::move(onClosed));
    });
}
