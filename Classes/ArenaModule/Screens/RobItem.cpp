/*
 * Builds one opponent's row and turns its two buttons into rob requests. init keeps the opponent's
 * record, binds the buttons to rob(1) and rob(10), then places a portrait and a chance picture.
 * rob checks the energy and hands the opponent's id and the number of robs to the LayerRob parent,
 * which must have been set through setLogicParent.
 */
#include "ArenaModule/Screens/RobItem.h"

#include <utility>

#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/RobCellLayout.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/MainModel.h"
#include "RobModule/RobModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// Values 2 to 4 have their own picture; any other, 1 and out-of-range values included, shows
// img_1jidi.
const char* chancePicture(int pro) {
    switch (pro) {
        case 2: return "Image/Icon/global/img_2di.png";
        case 3: return "Image/Icon/global/img_3gao.png";
        case 4: return "Image/Icon/global/img_4jigao.png";
        default: return "Image/Icon/global/img_1jidi.png";
    }
}

}  // namespace

RobItem* RobItem::create(tagROB_PLAYER_INFO info) { return engine::createInitialised(new RobItem(), std::move(info)); }

bool RobItem::init(tagROB_PLAYER_INFO info) {
    if (!engine::ui::Layout::init()) return false;
    // Kept as a member because rob needs the opponent's id after init has returned. From here on
    // info has been moved from, so the lines below read mInfo.
    mInfo = std::move(info);
    mUi.root = loadRobCellLayout(this, kLayoutFile);
    if (mUi.root == nullptr) return false;
    bindWidgets(mUi.root, {
                              {"Lab_Name", &mUi.name, useUiFont},
                              {"Btn_Rob", &mUi.rob, nullptr, [this] { rob(1); }},
                              {"Btn_Rob10", &mUi.rob10, nullptr, [this] { rob(10); }},
                          });
    if (mUi.name != nullptr) mUi.name->setString(mInfo.name);
    mUi.portrait = UIToolHeader::create(ResourceUtils::getSmallIconPath(mInfo.petResId), -1);
    if (mUi.portrait != nullptr) {
        mUi.portrait->setLvl(mInfo.level);
        mUi.portrait->setPosition(engine::Vec2(90, 75));
        mUi.root->addChild(mUi.portrait);
    }
    // Ten at once only against a robot.
    if (mUi.rob10 != nullptr) mUi.rob10->setVisible(mInfo.enemyKind < 0);
    mUi.chance = engine::ui::ImageView::create(chancePicture(mInfo.pro));
    mUi.chance->setAnchorPoint(engine::Vec2(0, 0.5f));
    mUi.chance->setPosition(engine::Vec2(350, 45));
    mUi.root->addChild(mUi.chance);
    return true;
}

void RobItem::rob(int times) {
    // Without a parent a tap does nothing, not even play the sound.
    if (mLogicParent == nullptr) return;
    SoundUtils::playSoundEffect("dianji");
    const int energy = MainModel::getInstance()->getMainParam()->energy;
    // The whole batch must be affordable: at a cost of 2, ten robs need 20, so 19 energy opens the
    // buy dialog and 20 goes through. Nothing is deducted here.
    if (energy < RobModel::getInstance()->getRobCostEnergy() * times) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (running != nullptr) {
            if (LayerCommonBuy* buy = LayerCommonBuy::create(COMMON_BUY_ENERGY)) running->addChild(buy);
        }
        return;
    }
    mLogicParent->onRob(mInfo.enemyId, times);
}
