/*
 * Brings the VIP screen into a known state, lets a test drive it and reads back what it caused.
 * Construction writes tables and layouts and logs a player in; open() then connects, scripts the
 * list reply, pushes the scene and pumps frames until a page shows. Taps go straight to the
 * layer's handler, and their effects are read from the requests sent, the SDK messages and local
 * storage. The tap helpers take the layer that open() returns, so open() comes first.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/VipModule/VipWorld.h"
#include "OperateActivity/OperateActModel.h"
#include "SDKComponent.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "VipModule/Screens/VipLayer.h"
#include "VipModule/Screens/VipScene.h"
#include "VipModule/VipController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "platform/JavaSide.h"
#include "support/Found.h"
#include "support/ScriptedSdk.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/VipLayouts.h"

#include <json/value.h>

#include <string>
#include <vector>

// The VIP screen on the running scene against the loopback game server and the scripted
// channel SDK. The list reply opens pay and names a month card `cardDays` ahead.
namespace vipscreen {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr long kNow = 1700000000;

// The card ends kNow plus whole days plus 60 seconds, so 5 days give 1700432060; a negative
// cardDays sends 0 instead. `extra` lands inside data right after that number, so it has to start
// with its own comma.
inline std::string listReply(bool payOpen, int cardDays, const std::string& extra = "") {
    return R"({"result":1,"data":{"vipLevel":3,"vipExp":350,"vipbuy":)" + std::string(payOpen ? "1" : "0") +
           R"(,"monthcard":)" + std::to_string(cardDays < 0 ? 0 : kNow + cardDays * 86400L + 60) + extra + "}}";
}

class VipScreenTest : public linktest::LinkTest {
protected:
    VipScreenTest() {
        clock.start(kNow);
        vipworld::writeTables(folder);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10007,Not enough gold\n20318,Pay is closed\n20319,Recharge now?\n"
                                 "20320, opens this box\n20322,Card still running\n20323,Card owned\n");
        support::writeVipLayouts(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        support::writePng(folder.packageRoot() + "Image/Icon/global/img_dian.png", 20, 20);
        // 350 experience fits level 3, which the tables start at 300, with level 4 at 400. The
        // login also drops the VIP model, so the next one starts from this player.
        vipworld::loginPlayer(3, 350, 100);
        platform::JavaSide::getInstance()->reset();
        support::installSdkJavaSide();
        LoginModel::getInstance()->getServerParam()->id = "7";
        LoginModel::getInstance()->getServerParam()->name = "Zone Seven";
    }
    ~VipScreenTest() override {
        // These singletons outlive the fixture, so they are cleared here to keep one test's SDK
        // and activity state out of the next.
        SDKComponent::releaseInstance();
        OperateActModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    // Pushes the scene and, unless the list came already, answers its list request.
    VipLayer* open(Panel_Type panel, int level = -1, const std::string& list = listReply(true, 5)) {
        // One connection serves the whole test: a second open() pushes another scene without
        // connecting again.
        if (!connected) connect();
        connected = true;
        // Scripted before the push, so that the reply is ready whenever the scene asks for the
        // list.
        server.answer(VipController::kVipList, list);
        VipScene* scene = support::present(VipScene::createScene(panel, level), "VipScene");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        VipLayer* layer = scene->getLayer();
        // ASSERT cannot be used in a function that returns a value. If no page shows, the failure
        // is recorded and the layer is still returned.
        EXPECT_TRUE(runUntil([&] { return pageShown(layer); }));
        return layer;
    }
    static bool pageShown(const VipLayer* layer) {
        return layer->getUi().pnlPay->isVisible() || layer->getUi().pnlPrivilege->isVisible();
    }
    // Calls the handler directly, without a touch passing through the dispatcher, and only with
    // the ENDED phase.
    static void click(VipLayer* layer, engine::Node* sender, VipLayer::UI_Vip_Widget id) {
        layer->onBtnClick(sender, TouchType::ENDED, id);
    }
    static engine::ui::Button* payButton(const VipLayer* layer, size_t index) {
        return support::widget<engine::ui::Button>(layer->getUi().rechargeCells.at(index),
                                                                         "Button_rmb");
    }
    template <class T>
    static T* inCell(const VipLayer* layer, size_t index, const char* name) {
        // The search starts at the cell's pay button, not at the cell itself.
        return support::widget<T>(payButton(layer, index), name);
    }
    static void tapProduct(VipLayer* layer, size_t index) { click(layer, payButton(layer, index), VipLayer::VIP_WIDGET_PAY); }

    // The "pay" calls handed to the channel SDK, their parameters.
    static std::vector<Json::Value> payCalls() {
        std::vector<Json::Value> calls;
        for (const std::string& message : support::sdkMessages()) {
            Json::Value root;
            // Messages that do not parse or that name another method are skipped; the rest keep
            // the order they were sent in.
            if (reply::parse(message, root) && reply::toString(root, "calling_method_name") == "pay")
                calls.push_back(reply::object(root, "calling_method_params"));
        }
        return calls;
    }
    size_t sent(int command) const {
        size_t count = 0;
        for (int request : requests()) count += request == command;
        return count;
    }
    // Falls back to 0, so a total that was never stored reads the same as a stored zero.
    static int totalPaid() { return CLocalData::getInstance()->getIntegerForKeyValue(VipModel::kTotalPaidKey, 0); }

    TableFolder folder;
    support::ServerClock clock;
    bool connected = false;
};

}  // namespace vipscreen
