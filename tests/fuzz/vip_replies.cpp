// The VIP and recharge replies come from the server. The input is text in sections split
// by lines "%%": the texts of a 12026, 12027, 10086, 12031, 11014 and a 99003, fed to their
// listeners with the recharge screen open, first with no order pending, then after a tap on
// a product. Whatever comes, the list sets the VIP level and marks only listed boxes, the
// channel SDK is handed no payment without a pending order and at most the one pending,
// and nothing escapes or leaks. Levels 0 to 3 and two plain products have rows. The screen
// stays open from input to input, as it does while the replies come, and the tables stay
// read: each input clears only the stores its replies reach, the first and every 256th
// all of them, as a logout does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AppStoreHooks.h"
#include "DataCollection.h"
#include "FirstRecharge/FirstRechargeController.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "FuzzPictures.h"
#include "FuzzReply.h"
#include "FuzzScreen.h"
#include "FuzzSections.h"
#include "HeroModule/HeroModel.h"
#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActModel.h"
#include "SDKComponent.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Time/LocalTimer.h"
#include "VipModule/Screens/VipLayer.h"
#include "VipModule/VipController.h"
#include "VipModule/VipModel.h"
#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "platform/JavaSide.h"
#include "support/ScriptedSdk.h"
#include "support/fixtures/VipLayouts.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr int kPayResult = 99003;
constexpr unsigned kWholeLogoutEvery = 256;

// The pictures each redraw shows for the table's levels and products; those of levels
// the table lacks stay missing.
const char* const kPictures[] = {
    "Image/Icon/global/img_dian.png",       "Image/UIVip/VipLv/btn_chongzhi_1.png",
    "Image/UIVip/VipLv/btn_chongzhi_2.png", "Image/UIVip/VipLv/btn_tequan_1.png",
    "Image/UIVip/VipLv/img_small_vip1.png", "Image/UIVip/VipLv/img_small_vip2.png",
    "Image/UIVip/VipLv/img_small_vip3.png", "Image/UIVip/VipLv/img_vip0.png",
    "Image/UIVip/VipLv/img_vip1.png",       "Image/UIVip/VipLv/img_vip2.png",
    "Image/UIVip/VipLv/img_vip3.png",       "Image/UIVip/VipLv/img_viptequan0.png",
    "Image/UIVip/VipLv/img_viptequan1.png", "Image/UIVip/VipLv/img_viptequan2.png",
    "Image/UIVip/VipLv/img_viptequan3.png", "Image/UIVip/rechargeIcon/12003.png",
    "Image/UIVip/rechargeIcon/12004.png",
};

// Written once: each target is a process of its own.
void writeWorld() {
    static TableFolder* folder = nullptr;
    if (folder != nullptr) return;
    folder = new TableFolder();
    folder->writePackageTable(DATA_VIP, "id,exp,oldprice,price,name,des,box\n0,0,5,0,A,x,\"1,1\"\n1,100,15,10,B,y,\n"
                                        "2,200,25,20,C,z,\n3,300,35,30,D,w,\"1,2|2,3\"\n");
    folder->writePackageTable(DATA_PAY, "id,channel,money,payGold,resId,mark,markDes,des,name\n"
                                        "1,1001,6,60,12003,0,,,Gold\n2,1001,30,300,12004,0,,,More gold\n");
    support::writeVipLayouts(folder->packageRoot());
    writeFuzzPictures(folder->packageRoot(), kPictures);
    AppStoreHooks::install();
}

size_t payCalls() {
    size_t count = 0;
    for (const std::string& message : support::sdkMessages())
        count += message.find(R"("calling_method_name":"pay")") != std::string::npos;
    return count;
}

void feed(const std::vector<std::string>& parts) {
    VipController* vip = VipController::getInstance();
    vip->onRecvMessage(VipController::kVipList, parts[0].c_str());
    vip->onRecvMessage(VipController::kVipBuy, parts[1].c_str());
    vip->onRecvMessage(VipController::kVipBuyPush, parts[2].c_str());
    vip->onRecvMessage(VipController::kOrder, parts[3].c_str());
    FirstRechargeController::getInstance()->onRecvMessage(FirstRechargeController::kGetReward, parts[4].c_str());
    LoginController::getInstance()->onRecvMessage(kPayResult, parts[5].c_str());
}

// The stores the replies reach, as logout clears them; the tables stay read, as they do
// through a session, since no input changes them.
void clearReachedStores() {
    LocalTimer::destroyInstance();
    HeroModel::destroyInstance();
    LoginModel::destroyInstance();
    MainModel::destroyInstance();
    TakeCardModel::destroyInstance();
    ToolModel::destroyInstance();
    VipModel::destroyInstance();
    OperateActModel::destroyInstance();
    FirstRechargeModel::destroyInstance();
    FirstRechargeController::destroyInstance();
    VipController::destroyInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer's first, empty input counts no coverage and is never tried again: the kept
    // screen is made in the first input that counts.
    if (size == 0 || size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeWorld();
    platform::JavaSide::getInstance()->reset();
    support::installSdkJavaSide();
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 6);
    VipLayer* screen = keptScreen<VipLayer, VipModel>(Panel_Type_Recharge, -1);

    feed(parts);
    if (payCalls() != 0) __builtin_trap();
    Json::Value root;
    // A pay result read after the list sets the level again.
    if (fuzzAccepted(parts[0], root) && !fuzzAccepted(parts[5])) {
        const Json::Value& list = reply::object(root, "data");
        if (VipModel::getInstance()->getCurVipLv() != reply::toInt(list, "vipLevel")) __builtin_trap();
    }
    size_t bought = 0;
    for (const VipData& level : VipModel::getInstance()->getVecVipInfo()) bought += level.bought ? 1 : 0;
    const size_t listed = fuzzAccepted(parts[0], root) ? reply::array(reply::object(root, "data"), "boxList").size() : 0;
    // No gift box purchase of the screen was under way: a 12027 or 10086 buys no box.
    if (bought > listed) __builtin_trap();

    const auto* button = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(
        screen->getUi().rechargeCells.empty() ? nullptr : screen->getUi().rechargeCells[0], "Button_rmb");
    if (button == nullptr) __builtin_trap();
    for (int tap = 0; tap < 3; ++tap) {
        screen->onBtnClick(const_cast<engine::ui::Button*>(button), engine::ui::Widget::TouchEventType::ENDED,
                           VipLayer::VIP_WIDGET_PAY);
    }
    feed(parts);
    feed(parts);
    if (payCalls() > (fuzzAccepted(parts[3]) ? 1u : 0u)) __builtin_trap();

    // Every order asked for is answered, so none is left for the next input.
    if (screen->hasPendingOrder()) __builtin_trap();

    SDKComponent::releaseInstance();
    // The sound records every tap and the list's stopped scroll timers leave the scheduler
    // only with a frame: either left would count the input as a leak.
    engine::AudioEngine::destroyInstance();
    engine::Director::getInstance()->mainLoop(0.0f);
    // Now and then a whole logout, so its teardown still runs over what the replies left.
    static unsigned inputs = 0;
    if (inputs++ % kWholeLogoutEvery == 0) {
        DataCollection::clearData();
    } else {
        clearReachedStores();
    }
    // Drawn again from the empty stores, as the next input's screen was when each input
    // built its own; the stores that drawing made are the next input's empty stores.
    ObserverParam emptied;
    emptied.id = VIP_EVENT_LIST;
    screen->updateSelf(&emptied);
    engine::PoolManager::getInstance()->drain();
    return 0;
}
