#pragma once

#include "Navigation/Route.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

// Every screen that another feature opens, by what it needs to be made. Kinds and modes
// are the destination store's own numbers (its enums, passed as int). The application
// registers each entry (AppRoutes).
namespace routes {

// The main city and its loading scene.
extern Route<> mainCity;
extern Route<> mainCityLoading;
// The VIP scene on that panel (Panel_Type), at a VIP level page (-1: the player's own).
extern Route<int /*panel*/, int /*vipLevel*/> vipScene;
// The campaign's loading scene, on a chapter and barrier (-1: the progress), and whether
// leaving the chapter and the barrier panel pops back.
extern Route<int /*chapterId*/, int /*barrierId*/, bool /*chapterBack*/, bool /*barrierBack*/> chapterLoading;
extern Route<bool /*pushed*/> activityScene;
// The battle's loading scene for a fight (FIGHT_TYPE) on its barrier, stage or floor.
extern Route<int /*fightType*/, int /*id*/> fightLoading;
// The line-up in a mode (FORMATION_MODE).
extern Route<int /*mode*/> formationScene;
extern Route<> heroList;
extern Route<> talentScene;
extern Route<bool /*pushed*/> tacticsScene;
extern Route<bool /*pushed*/> starsSuScene;
// The workshop on a hero's worn piece (EQUIP_ITEM_TYPE) and page (SMITHY_OP_TYPE).
extern Route<int /*heroId*/, int /*toolId*/, int /*equipType*/, int /*opType*/> smithyScene;
// Where an item comes from, added to a parent at an order.
extern Route<engine::Node* /*parent*/, int /*zOrder*/, int /*itemTemplateId*/> equipSource;
// A hero's information pop-up, by template id.
extern Route<int /*heroTemplateId*/> heroInfo;
extern Route<bool /*pushed*/> takeCardScene;
// A shop by its kind.
extern Route<int /*kind*/, bool /*pushed*/> shopScene;
extern Route<> mysteryShopEntrance;
extern Route<bool /*pushed*/> mazeScene;
// The tower (0) or the trial (1).
extern Route<int /*tab*/, bool /*pushed*/> towerScene;
extern Route<bool /*pushed*/> robScene;
extern Route<> bossScene;
// The common buy dialog of a kind (COMMON_BUY_TYPE).
extern Route<int /*kind*/> commonBuy;
extern Route<> logoutScene;
// The pop-up window of the gift offer at that place in the offers a reply carried
// (GiftPopModel).
extern Route<int /*offerIndex*/> giftOfferPopup;
// The tutorial's steps: the mask over the control to use (its layout; forced: only a
// release on that control ends it), a line of dialogue, a story animation.
extern Route<std::string /*layout*/, bool /*forced*/> guideMask;
extern Route<std::string /*line*/, std::string /*speaker*/, int /*pictureId*/, int /*side*/> guideChat;
extern Route<std::string /*armature*/, std::string /*movement*/> guideAnimation;
// The tutorial's battle on a level: replaces the running scene by the battle's loading
// scene and asks the server for the fight.
extern Route<int /*levelId*/> guideFight;
// The pop-up of the pending level-up (LevelUpController); onClosed (may be empty) runs when
// the player closes it.
extern Route<std::function<void()> /*onClosed*/> levelUpPopup;

}  // namespace routes
