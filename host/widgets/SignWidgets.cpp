/*
 * Parses a sample month into the shared sign model and then creates the sign-in window, so the
 * data is in place first.
 */
#include "widgets/SignWidgets.h"

#include "Sign/LayerSignModel.h"
#include "Sign/Screens/LayerSign.h"

#include <json/value.h>

namespace signwidgets {

namespace {

constexpr int kDays = 31;
constexpr int kFeaturedHero = 41001;

// Claimed days, a late one, today's, a VIP bonus waiting and days to come.
void sampleBoard() {
    Json::Value data;
    data["showHeroId"] = kFeaturedHero;
    data["showHeroAmount"] = 10;
    data["price"] = 20;
    data["rewardList"]["step"] = 5;
    data["rewardList"]["moon"] = 12;
    for (int k = 0; k < kDays; ++k) {
        Json::Value day;
        day["templateId"] = k % 2 == 0 ? 1001 : 1002;
        day["amount"] = 1 + k % 3;
        // Counted from zero, days 0 to 2 are claimed (2), day 3 is late (3), day 4 is today (1),
        // day 5 has its VIP bonus waiting (4) and the rest are to come (5).
        day["stat"] = k < 3 ? 2 : k == 3 ? 3 : k == 4 ? 1 : k == 5 ? 4 : 5;
        // Days 0, 5, 10 and so on to 30 carry the VIP fields, which day 5 needs for its waiting
        // bonus.
        if (k % 5 == 0) {
            day["vipDouble"] = 1;
            day["vipLevel"] = 2;
            day["rewardBet"] = 2;
        }
        data["rewardItem"].append(day);
    }
    LayerSignModel::getInstance()->parseSignData(data);
}

}  // namespace

engine::Node* signIn() {
    sampleBoard();
    return LayerSign::create();
}

}  // namespace signwidgets
