#pragma once

#include "Classes/LimitTimeHero/LimitHeroWorld.h"
#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"
#include "LimitTimeHero/Screens/LimitTimeHeroScene.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightViewFiles.h"
#include "support/fixtures/LimitHeroLayouts.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/fixtures/PvpLayouts.h"
#include "support/fixtures/ShopHubLayouts.h"
#include "support/fixtures/TakeCardLayouts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace limithero {

// The interface ids the tutorial is asked to start at.
struct GuideStarts : Observer {
    GuideStarts() { GuideManager::getInstance()->getGuideCenter()->addObserver(this); }
    ~GuideStarts() {
        if (GuideManager* guide = GuideManager::existingInstance()) guide->getGuideCenter()->removeObserver(this);
    }
    void updateSelf(void* param) override {
        if (static_cast<ObserverParam*>(param)->id != GUIDE_NOTIFY_START) return;
        ids.push_back(GuideManager::getInstance()->getGuideCenter()->getTriggerInterfaceId());
    }
    std::vector<int> ids;
};

// The event's screens over the sample layouts, the featured hero's figure (41001), the
// reveal armatures and the main city to go back to.
class LimitHeroScreens : public LimitHeroWorld {
protected:
    LimitHeroScreens() {
        const std::string& root = folder.packageRoot();
        EXPECT_TRUE(support::writeLimitHeroLayouts(root));
        EXPECT_TRUE(support::writeCommonWidgetLayouts(root));
        EXPECT_TRUE(support::writeTakeCardFiles(root));
        EXPECT_TRUE(support::writeShopHubArmatures(root));
        EXPECT_TRUE(support::writeBarrierPanelArmatures(root));
        EXPECT_TRUE(support::writePvpLayouts(root));
        EXPECT_TRUE(support::writeMainCityLayouts(root));
        EXPECT_TRUE(support::writeFightViewFiles(root, {41001}));
    }
    ~LimitHeroScreens() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    // Opens the event screen as the main city does and runs its first frames.
    LimitTimeHeroLayer* open() {
        LimitTimeHeroScene* scene = support::present(LimitTimeHeroScene::create(), "LimitTimeHeroScene");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // A drawing event of `type` with its main info: score 150, a free draw or not.
    LimitTimeHeroLayer* openDrawing(int type, bool free = false, int score = 150) {
        loadEvents(eventList(event(type)));
        server.answer(LimitTimeHeroController::kMainInfo, mainInfo(score, free));
        LimitTimeHeroLayer* layer = open();
        EXPECT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kMainInfo); }));
        frame();
        return layer;
    }
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::tap(support::aimAt(node));
        frame();
    }
    template <class Layer>
    void back(Layer* layer) {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* bar = dynamic_cast<LayerCommHeadInfo*>(child)) tapOn(bar->getBackButton());
        }
    }
    template <class T>
    static std::vector<T*> childrenOf(const engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }
    size_t sentCount(int command) const { return support::textsOf(server, command).size(); }
    // A draw result from the server, as a reply to a draw the test sends itself.
    void drawReply(ChouKaType kind, const std::string& reply) {
        recorder.heard.clear();
        server.answer(LimitTimeHeroController::kTakeCard, reply);
        LimitTimeHeroController::sendTakeCardMsg(ACT_TYPE_HERO, kind);
        ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kTakeCard); }));
    }
    // Simulated time, 0.1 s at a time, until the condition holds or `seconds` have passed.
    bool advanceUntil(const std::function<bool()>& condition, float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            if (condition()) return true;
            advance(0.1f);
        }
        return condition();
    }

    GuideStarts guides;
};

}  // namespace limithero
