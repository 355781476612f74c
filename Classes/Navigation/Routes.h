#pragma once

#include "Navigation/Route.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
struct GIFTMALL_INFO_ITEM;
class IUpgradeOwner;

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
// The tower and trial hub (0), the tower (1) or the trial (2).
extern Route<int /*tab*/, bool /*pushed*/> towerScene;
extern Route<bool /*pushed*/> robScene;
extern Route<> bossScene;
// The common buy dialog of a kind (COMMON_BUY_TYPE).
extern Route<int /*kind*/> commonBuy;
extern Route<> logoutScene;
// The screens a battle goes back to, rebuilt the way each was last opened: the campaign's
// loading scene on a barrier with the chapter's last back flags, the activity, the arena,
// and the tower (trial: false) or the trial (true).
extern Route<int /*chapterId*/, int /*barrierId*/> chapterLoadingAgain;
extern Route<> activitySceneAgain;
extern Route<> pvpSceneAgain;
extern Route<bool /*trial*/> towerSceneAgain;
// The maze after one of its board events was fought, its board marked finished or not.
extern Route<bool /*pushed*/, bool /*finished*/> mazeSceneAfterEvent;
extern Route<bool /*pushed*/> groupBossScene;
extern Route<> allPvpScene;
// The guild: the player's own, or the list to join one.
extern Route<> myGroupScene;
extern Route<> joinGroupScene;
extern Route<> bagScene;
extern Route<> mainTask;
extern Route<> signWindow;
extern Route<> firstRecharge;
// The mystery shop by its kind.
extern Route<int /*kind*/> mysteryShopScene;
// The player's panel, and the same panel on its settings.
extern Route<> playerInfo;
extern Route<> playerSettings;
// The chat window on a channel (FRIEND_CHAT_TYPE), with the partner of a private chat.
extern Route<int /*channel*/, int /*partnerId*/, std::string /*partnerName*/> chatWindow;
// The notice ticker over the city.
extern Route<> chatTicker;
extern Route<bool /*pushed*/> rankTopScene;
// A web page in a pop-up; an empty address opens the customer service.
extern Route<std::string /*url*/> servicePage;
// The pop-up offering one gift package (the mall's, or an offer a reply carried).
extern Route<const GIFTMALL_INFO_ITEM& /*item*/> giftPopup;
// The update check, added to a parent and answering its owner; it starts checking in the
// next frame.
extern Route<engine::Node* /*parent*/, IUpgradeOwner* /*owner*/> upgradeCheck;
// Through the main city (null: nowhere), as its building of that id is tapped or its
// head-up display's button (MAIN_BTN_TAG) is released.
extern Route<engine::Node* /*city*/, bool /*building*/, int /*id*/> cityGoto;

// The training scene on a hero, by template id.
extern Route<bool /*pushed*/, int /*heroTemplateId*/> trainScene;
// The reset pop-up of a hero, by server id.
extern Route<int /*heroId*/> heroReset;
extern Route<> heroFateScene;
// A hero's relations, by template id. Pushed, a tapped partner the player owns is handed
// to the callback (its server id) before the scene pops.
extern Route<int /*heroTemplateId*/, bool /*pushed*/, std::function<void(int /*heroId*/)>> heroRelationScene;
// The hero screen on a hero, by server id (0: the bare hero list).
extern Route<int /*heroId*/> heroScene;
extern Route<bool /*pushed*/> loveScene;
extern Route<bool /*pushed*/> refineryScene;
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
// The exchange shop of a kind (7 and 8: the refinery currencies'), to be laid over the
// screen that opens it; null for a kind without one.
extern Route<int /*kind*/> exchangeShop;
// The battle's background layer of a background id, for a screen to add under its own.
extern Route<int /*backgroundId*/> fightBack;
extern Route<> artifactScene;
// The mailbox pop-up.
extern Route<> mailbox;
// The friends window pop-up.
extern Route<> friendWindow;
// The star-up result of a hero (server id), shown over a parent at an order.
extern Route<engine::Node* /*parent*/, int /*zOrder*/, int /*heroId*/> heroStarsUp;
// The star camp overview.
extern Route<> starsCampScene;
// The gift mall, which replaces the running scene.
extern Route<> giftMallScene;
// The friends window on a scene of its own, which replaces the running scene.
extern Route<> friendScene;
// The gold activity's draw screen and the new-server activity's seven days.
extern Route<> goldActivityScene;
extern Route<> newAreaActivityScene;
// The arena and the campaign's chapter scene on a chapter
// and barrier (-1: the progress), with its back flags.
extern Route<bool /*pushed*/> pvpScene;
extern Route<int /*chapterId*/, int /*barrierId*/, bool /*chapterBack*/, bool /*barrierBack*/> chapterScene;
// The operations events, which replace the running scene.
extern Route<> operateActScene;
// The limited-time hero event, which replaces the running scene.
extern Route<> limitTimeHeroScene;

}  // namespace routes
