/*
 * Builds the customer-service link for the current player. One channel gets a page address
 * straight from the settings; for the others the player's data and login ids become a query,
 * signed with an MD5 over the raw values and a key from the settings. The three report hooks do
 * nothing.
 */
#include "LoginModule/HttpPublisher.h"

#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/LogMask.h"
#include "Utils/Text/UrlEncode.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"

namespace {

constexpr int kChatChannel = 1006;
// The publisher's default user id, which the signature leaves out.
constexpr int kDefaultUaid = 1;

}  // namespace

std::string HttpPublisher::getCustomerServiceSystemUrl() {
    GameSettings* settings = GameSettings::getInstance();
    if (SystemUtils::getChannelId() == kChatChannel) return settings->secret(kChatPageSetting);

    const std::string page = settings->secret(kPageSetting);
    const std::string key = settings->secret(kSigningKeySetting);
    if (page.empty() || key.empty()) {
        engine::log("HttpPublisher: the customer-service page or its signing key is not set");
        return std::string();
    }

    const MainParam* player = MainModel::getInstance()->getMainParam();
    LoginModel* login = LoginModel::getInstance();
    const std::string roleName = player->name;
    const std::string openId = login->getSdkUserId();
    const std::string roleId = std::to_string(player->id);
    const std::string zoneId = login->getServerParam()->id;
    // Taken once, so the time in the signature and the time in the query are the same.
    const std::string time = std::to_string(engine::DeviceClock::nowSeconds());
    const int uaid = SystemUtils::getUaid();
    const std::string uaidText = std::to_string(uaid);

    // Values are joined unescaped, without separators and in a fixed order: "Ann", "u7", 12, 3 and
    // 1000 give "Annu71231000". A user id of 5 would add "5", and the key comes last. Changing the
    // order changes the sign.
    std::string signedText = roleName + openId + roleId + zoneId + time;
    if (uaid != kDefaultUaid) signedText += uaidText;
    const std::string sign = MD5Checksum::GetMD5OfString(signedText + key);

    // Every value is escaped: names and ids come from outside and may hold "&" or "#".
    const std::string url = page + "?uname=" + UrlEncode::Encode(roleName) + "&sign=" + UrlEncode::Encode(sign) +
                            "&sid=" + UrlEncode::Encode(zoneId) + "&time=" + UrlEncode::Encode(time) +
                            "&uid=" + UrlEncode::Encode(roleId) + "&openid=" + UrlEncode::Encode(openId) +
                            "&ac=1&cid=" + UrlEncode::Encode(uaidText) +
                            "&pay=" + UrlEncode::Encode(std::to_string(player->totalPay));
    // Masking affects the log line only; the returned url keeps the real values.
    engine::log("CustomerServiceSystemUrl = %s", LogMask::maskedQuery(url, {"sign", "openid", "uid"}).c_str());
    return url;
}

void HttpPublisher::sendOpenGameMsg() {}

void HttpPublisher::sendLoginGameMsg() {}

void HttpPublisher::sendCreateRoleMsg() {}
