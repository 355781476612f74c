#include "AppRoutes.h"

#include "ArenaModule/Screens/SceneRob.h"
#include "BossModule/Screens/BossScene.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/SceneAllHero.h"
#include "HeroModule/Screens/SceneHero.h"
#include "HeroRelation/Screens/HeroRelationScene.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "LoginModule/Screens/SceneLogout.h"
#include "LoveModule/Screens/LoveScene.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MysteryShop/Screens/MysteryInterLayer.h"
#include "Navigation/Routes.h"
#include "Refinery/Screens/RefineryScene.h"
#include "ShopModule/Screens/ShopScene.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "SmithyModule/Screens/SceneSmithy.h"
#include "StarsSuModule/Screens/StarsSUScene.h"
#include "Tactics/Screens/SceneTactics.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "Talent/Screens/TalentScene.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "TowerModule/Screens/SceneTower.h"
#include "Train/Screens/TrainScene.h"
#include "VipModule/Screens/VipScene.h"

#include <functional>
#include <utility>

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
    routes::trainScene.set(
        [](bool pushed, int heroTemplateId) -> Node* { return TrainScene::create(pushed, heroTemplateId); });
    routes::heroReset.set([](int heroId) -> Node* { return LayerHeroReset::create(heroId); });
    routes::heroFateScene.set([]() -> Node* { return SceneHeroFate::create(); });
    routes::heroRelationScene.set([](int heroTemplateId, bool pushed, std::function<void(int)> onPartner) -> Node* {
        return HeroRelationScene::create(heroTemplateId, pushed, std::move(onPartner));
    });
    routes::heroScene.set([](int heroId) -> Node* { return SceneHero::create(heroId); });
    routes::loveScene.set([](bool pushed) -> Node* { return LoveScene::create(pushed); });
    routes::refineryScene.set([](bool pushed) -> Node* { return RefineryScene::create(pushed); });
}
