/*
 * Puts questions about the device and the build to static methods of the host's Java activity and
 * turns the text they return into ids, names and flags. Getters pass a method name and a fallback
 * to askText or askNumber, which share ask for the call itself. The account URLs are put together
 * anew on each call, so a changed central server shows at once. The font name is instead settled
 * on first use and kept.
 */
#include "Utils/Device/SystemUtils.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"
#include "platform/LeadingInteger.h"

#include <optional>

namespace {

const char* const kActivity = SystemUtils::kActivityClass;
// JNI signature for no arguments and a String back. Numbers therefore arrive as text too and are
// parsed in askNumber.
const char* const kStringQuery = "()Ljava/lang/String;";

std::optional<std::string> ask(const char* method) {
    return platform::callStaticString(kActivity, method, kStringQuery);
}

// The fallback stands in only when there is no answer at all; an empty string is an answer and is
// returned as it is.
std::string askText(const char* method, const std::string& fallback) {
    const std::optional<std::string> answer = ask(method);
    return answer ? *answer : fallback;
}

int askNumber(const char* method, int fallback) {
    const std::optional<std::string> answer = ask(method);
    return answer ? platform::leadingDecimalInteger(*answer) : fallback;
}

}  // namespace

std::string SystemUtils::fontName;

int SystemUtils::getChannelId() {
    const int id = askNumber("getChannelId", 1001);
    engine::log("++++++++++ cpp: getChannelId = %d", id);
    return id;
}

int SystemUtils::getSubChannel() {
    const int id = askNumber("getSubChannel", 0);
    engine::log("++++++++++ cpp: getSubChannel = %d", id);
    return id;
}

std::string SystemUtils::getCpAppId() {
    const std::string id = askText("getCpAppId", "");
    engine::log("++++++++++ cpp: cpAppId = %s", id.c_str());
    return id;
}

std::string SystemUtils::getServerId() {
    const std::string id = askText("getServerId", "");
    engine::log("++++++++++ cpp: getServerId = %s", id.c_str());
    return id;
}

int SystemUtils::getUaid() {
    const int id = askNumber("getUaid", 0);
    engine::log("++++++++++ cpp: getUaid = %d", id);
    return id;
}

std::string SystemUtils::getLogoImg() {
    const std::string path = askText("getLogoImg", "Image/Bg/logo.jpg");
    engine::log("++++++++++ cpp: getLogoImg = %s", path.c_str());
    return path;
}

std::string SystemUtils::getCentralServer() {
    const std::string address = askText("getCentralServer", "127.0.0.1");
    engine::log("++++++++++ cpp: getCentralServer = %s", address.c_str());
    return address;
}

// Any non-zero number counts as true, and no answer counts as false.
bool SystemUtils::isOrvaneConfig() { return askNumber("isOrvaneConfig", 0) != 0; }

// The method is looked up by name at run time, so this spelling has to match the Java side letter
// for letter.
std::string SystemUtils::getMAC() { return askText("getMacAdress", ""); }

std::string SystemUtils::getIMEI() { return askText("getIMEI", ""); }

void SystemUtils::setScreenLight(bool on) {
    // Both methods take no arguments and return a boolean, which is dropped here; the wanted state
    // is carried by the method's name.
    platform::JavaSide::getInstance()->callStatic(kActivity, on ? "setScreenLightOn" : "setScreenLightOff", "()Z");
}

std::string SystemUtils::getIDFV() { return std::string(); }

std::string SystemUtils::getGameVersion() { return std::string(); }

std::string SystemUtils::getFontFileName() {
    // Empty means not chosen yet. Once set, a different channel id has no effect until
    // resetFontForTest clears the name.
    if (fontName.empty()) {
        fontName = getChannelId() == 1006 ? "fonts/UTM Cafeta.ttf" : "fonts/DEFAULT-FONT.TTF";
    }
    return fontName;
}

void SystemUtils::resetFontForTest() { fontName.clear(); }

// Nothing is put between server and path, so the path must begin with a slash.
std::string SystemUtils::accountUrl(const char* path) { return "http://" + getCentralServer() + path; }

std::string SystemUtils::getLOGIN_SERVER_URL() {
    return accountUrl(isOrvaneConfig() ? "/userver/game/login2" : "/userver/game/login");
}

std::string SystemUtils::getREGISTER_URL() {
    return accountUrl(isOrvaneConfig() ? "/userver/game/regUser2" : "/userver/game/regUser");
}

std::string SystemUtils::getTRY_GAME_URL() { return accountUrl("/userver/game/regTasteUser"); }

std::string SystemUtils::getMODIFY_PWD_URL() { return accountUrl("/userver/game/changePwd"); }

std::string SystemUtils::getACTIVATE_URL() { return accountUrl("/userver/game/activeUser"); }

std::string SystemUtils::getZONE_LIST_URL() { return accountUrl("/userver/game/getSvrList"); }

std::string SystemUtils::getHistory_ROLE_LIST_URL() { return accountUrl("/userver/game/getHisRoleList"); }

std::string SystemUtils::getSEND_DEV_ID_URL() { return accountUrl("/userver/game/updateMacId"); }

std::string SystemUtils::getVERSION_INFO_URL() { return accountUrl("/userver/game/checkVersion"); }

std::string SystemUtils::getGAME_BOARD_URL() { return accountUrl("/userver/game/notice"); }

void SystemUtils::quitGame() { engine::Director::getInstance()->end(); }
