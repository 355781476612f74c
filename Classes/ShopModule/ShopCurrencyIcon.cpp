/*
 * Maps shop kinds and cost types to image paths. The own-currency icon found by a kind lookup is
 * handed to forCost, which uses it for cost type 3 alone.
 */
#include "ShopModule/ShopCurrencyIcon.h"

namespace shopcurrency {

namespace {

const char* const kArena = "Image/UIShopexc/Img/img_icon_rongyu.png";
const char* const kTrial = "Image/UIShopexc/Img/img_shilianjifen_icon.png";
const char* const kGuild = "Image/UIShopexc/Img/img_shengwaihuobi.png";
const char* const kFirstRefining = "Image/UIShopexc/Img/img_huntiandan1.png";
const char* const kSecondRefining = "Image/UIShopexc/Img/img_jiuzhuandan1.png";

}  // namespace

std::string forHubKind(int kind) {
    switch (kind) {
        case 4: return kArena;
        case 5: return kTrial;
        case 6: return kGuild;
        case 7: return kFirstRefining;
        case 8: return kSecondRefining;
        default: return {};
    }
}

// Exchange kinds are numbered apart from hub kinds: 5 is the guild icon here but the trial icon in
// forHubKind, so a kind must go to the lookup of its own numbering.
std::string forExchangeKind(int kind) {
    switch (kind) {
        case 1: return kArena;
        case 2: return kTrial;
        case 5: return kGuild;
        case 7: return kFirstRefining;
        case 8: return kSecondRefining;
        default: return {};
    }
}

std::string forCost(int costType, const std::string& ownIcon) {
    switch (costType) {
        case 1: return "Image/Icon/global/img_yuanbao.png";
        case 2: return "Image/Icon/global/img_yinbi.png";
        case 3: return ownIcon;
        default: return {};
    }
}

}  // namespace shopcurrency
