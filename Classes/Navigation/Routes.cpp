/*
 * Defines the global route entries, which start without a maker. Each constructor adds its entry
 * to allRoutes, so the order of definition here is the order of that list. The string is the name
 * that log lines show, and the template arguments must agree with the extern declaration in the
 * header.
 */
#include "Navigation/Routes.h"

namespace routes {

Route<> mainCity{"mainCity"};
Route<> mainCityLoading{"mainCityLoading"};
Route<int, int> vipScene{"vipScene"};
// Arguments reach the maker in this order: chapterLoading.push(3, -1, true, false) calls it with
// those four values, then pushes the scene it returns.
Route<int, int, bool, bool> chapterLoading{"chapterLoading"};
Route<bool> activityScene{"activityScene"};
Route<int, int> fightLoading{"fightLoading"};
Route<int> formationScene{"formationScene"};
Route<> heroList{"heroList"};
Route<> talentScene{"talentScene"};
Route<bool> tacticsScene{"tacticsScene"};
Route<bool> starsSuScene{"starsSuScene"};
Route<int, int, int, int> smithyScene{"smithyScene"};
Route<engine::Node*, int, int> equipSource{"equipSource"};
Route<int> heroInfo{"heroInfo"};
Route<bool> takeCardScene{"takeCardScene"};
Route<int, bool> shopScene{"shopScene"};
Route<> mysteryShopEntrance{"mysteryShopEntrance"};
Route<bool> mazeScene{"mazeScene"};
Route<int, bool> towerScene{"towerScene"};
Route<bool> robScene{"robScene"};
Route<> bossScene{"bossScene"};
Route<int> commonBuy{"commonBuy"};
Route<> logoutScene{"logoutScene"};
Route<int, int> chapterLoadingAgain{"chapterLoadingAgain"};
Route<> activitySceneAgain{"activitySceneAgain"};
Route<> pvpSceneAgain{"pvpSceneAgain"};
Route<bool> towerSceneAgain{"towerSceneAgain"};
Route<bool, bool> mazeSceneAfterEvent{"mazeSceneAfterEvent"};
Route<bool> groupBossScene{"groupBossScene"};
Route<> allPvpScene{"allPvpScene"};
Route<> myGroupScene{"myGroupScene"};
Route<> joinGroupScene{"joinGroupScene"};
Route<> bagScene{"bagScene"};
Route<> mainTask{"mainTask"};
Route<> signWindow{"signWindow"};
Route<> firstRecharge{"firstRecharge"};
Route<int> mysteryShopScene{"mysteryShopScene"};
Route<> playerInfo{"playerInfo"};
Route<> playerSettings{"playerSettings"};
Route<int, int, std::string> chatWindow{"chatWindow"};
Route<> chatTicker{"chatTicker"};
Route<bool> rankTopScene{"rankTopScene"};
Route<std::string> servicePage{"servicePage"};
// The argument is a reference, so the route passes on the caller's own item. A maker whose screen
// needs it after the call must copy it.
Route<const GIFTMALL_INFO_ITEM&> giftPopup{"giftPopup"};
// Both pointers pass through unowned; the route does not keep them.
Route<engine::Node*, IUpgradeOwner*> upgradeCheck{"upgradeCheck"};
Route<engine::Node*, bool, int> cityGoto{"cityGoto"};

// The flag comes first here, unlike in shopScene. Swapped arguments still compile, because bool
// and int convert to each other: push(5, true) would mean pushed = true and hero 1.
Route<bool, int> trainScene{"trainScene"};
Route<int> heroReset{"heroReset"};
Route<> heroFateScene{"heroFateScene"};
Route<int, bool, std::function<void(int)>> heroRelationScene{"heroRelationScene"};
Route<int> heroScene{"heroScene"};
Route<bool> loveScene{"loveScene"};
Route<bool> refineryScene{"refineryScene"};
Route<std::string, bool> guideMask{"guideMask"};
Route<std::string, std::string, int, int> guideChat{"guideChat"};
Route<std::string, std::string> guideAnimation{"guideAnimation"};
Route<int> guideFight{"guideFight"};
// The callback may be empty, so it has to be tested before it is called.
Route<std::function<void()>> levelUpPopup{"levelUpPopup"};
Route<int> exchangeShop{"exchangeShop"};
Route<int> fightBack{"fightBack"};
Route<> artifactScene{"artifactScene"};
Route<> mailbox{"mailbox"};
Route<> friendWindow{"friendWindow"};
Route<engine::Node*, int, int> heroStarsUp{"heroStarsUp"};
Route<> starsCampScene{"starsCampScene"};
Route<> giftMallScene{"giftMallScene"};
Route<> friendScene{"friendScene"};
Route<> goldActivityScene{"goldActivityScene"};
Route<> newAreaActivityScene{"newAreaActivityScene"};
Route<bool> pvpScene{"pvpScene"};
Route<int, int, bool, bool> chapterScene{"chapterScene"};
Route<> limitTimeHeroScene{"limitTimeHeroScene"};

}  // namespace routes
