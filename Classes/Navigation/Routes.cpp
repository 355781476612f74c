#include "Navigation/Routes.h"

namespace routes {

Route<> mainCity{"mainCity"};
Route<> mainCityLoading{"mainCityLoading"};
Route<int, int> vipScene{"vipScene"};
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
Route<int> giftOfferPopup{"giftOfferPopup"};
Route<std::string, bool> guideMask{"guideMask"};
Route<std::string, std::string, int, int> guideChat{"guideChat"};
Route<std::string, std::string> guideAnimation{"guideAnimation"};
Route<int> guideFight{"guideFight"};
Route<std::function<void()>> levelUpPopup{"levelUpPopup"};

}  // namespace routes
