#include "TowerModule/Screens/LayerTowerMain.h"

#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/TowerController.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

}  // namespace

LayerTowerMain* LayerTowerMain::create(TOWER_TYPE type, bool pushed) {
    return engine::createInitialised(new LayerTowerMain(), type, pushed);
}

bool LayerTowerMain::init(TOWER_TYPE type, bool pushed) {
    if (!Layer::init()) return false;
    m_openType = type;
    m_bPushed = pushed;
    initUI();
    return true;
}

void LayerTowerMain::initUI() {
    LayerCommHeadInfo* head = LayerCommHeadInfo::create(
        [this](engine::Ref* sender, TouchType event) { onBtnClicked(sender, event, UI_TOWER_MAIN_WIDGET_BACK); },
        static_cast<HEAD_INFO_TYPE>(kHeadInfoType));
    if (head != nullptr) addChild(head, 3);
}

void LayerTowerMain::onEnter() {
    Layer::onEnter();
    if (m_openType == TOWER_TYPE_TOWER) {
        m_bFirstEnter = false;
        addChild(LayerTower::create(), kModeZOrder);
    } else if (m_openType == TOWER_TYPE_TRAIL) {
        m_bFirstEnter = false;
        addChild(LayerTrail::create(), kModeZOrder);
    } else if (m_bFirstEnter) {
        m_bFirstEnter = false;
        SoundUtils::playSoundEffect("quanping");
        scheduleOnce(
            [this](float) {
                unschedule(kEnterKey);
                TowerController::getInstance()->handleTowerMainInfo();
            },
            0.0f, kEnterKey);
    }
    m_openType = TOWER_TYPE_HUB;
}

void LayerTowerMain::onExit() {
    TowerController::getInstance()->onTowerViewExit();
    Layer::onExit();
}

void LayerTowerMain::onBtnClicked(engine::Ref*, TouchType event, int widget) {
    if (event == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (event != TouchType::ENDED) return;
    GuideManager* guide = GuideManager::getInstance();
    switch (widget) {
        case UI_TOWER_MAIN_WIDGET_BACK:
            if (m_bPushed) {
                engine::Director::getInstance()->popScene();
            } else {
                routes::mainCity.replace();
            }
            break;
        case UI_TOWER_MAIN_WIDGET_TOWER:
            if (guide->isFunctionOpen(FUNC_TOWER, true)) addChild(LayerTower::create(), kModeZOrder);
            break;
        case UI_TOWER_MAIN_WIDGET_TRAIL:
            if (guide->isFunctionOpen(FUNC_TRIAL, true)) addChild(LayerTrail::create(), kModeZOrder);
            break;
        default: break;
    }
}
