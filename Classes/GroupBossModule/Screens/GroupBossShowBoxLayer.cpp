/*
 * Shows the rewards of one box in a pop-up. init stores the box id and collects the layout's
 * slots, hidden; onEnter then reads the box from GroupBossModel and reveals a slot for each reward
 * it can show.
 */
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"

#include "GroupBossModule/GroupBossModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <string>

GroupBossShowBoxLayer* GroupBossShowBoxLayer::create(int boxId) {
    return engine::createInitialised(new GroupBossShowBoxLayer(), boxId);
}

bool GroupBossShowBoxLayer::init(int boxId) {
    if (!ModalLayer::init()) return false;
    mBoxId = boxId;
    initUI();
    setClickEmptyDispose(true);
    return true;
}

void GroupBossShowBoxLayer::initUI() {
    mUi.root = ScreenFrame("GroupBossShowBoxLayer", kLayoutFile).unfitted().addTo(this);
    // With no root the slot list stays empty, so onEnter later fills nothing.
    if (mUi.root == nullptr) return;
    for (int i = 1; i <= kSlotCount; ++i) {
        auto* slot = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Pnl_box_" + std::to_string(i));
        // A missing slot is left out of the list and later ones move up: without "Pnl_box_2",
        // index 1 is "Pnl_box_3".
        if (slot == nullptr) continue;
        slot->setVisible(false);
        mUi.slots.push_back(slot);
    }
}

void GroupBossShowBoxLayer::onEnter() {
    ModalLayer::onEnter();
    const boxReward* box = GroupBossModel::getInstance()->getBoxRewardByID(mBoxId);
    if (box == nullptr) return;
    // The layout has three slots; a longer reward list shows its first three.
    const size_t shown = std::min(box->rewards.size(), mUi.slots.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::ui::Widget* slot = mUi.slots[i];
        // onEnter can run more than once, and without this a second run would stack a new icon on
        // the old one.
        slot->removeAllChildren();
        UIToolHeader* icon = UIToolHeader::create(box->rewards[i].id);
        if (icon == nullptr) continue;
        icon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        icon->setPosition(engine::Vec2(0.0f, 0.0f));
        icon->setScale(0.87f);
        icon->setNumEx(box->rewards[i].count, engine::Color3B(255, 255, 255));
        icon->setTipsEnabled(true);
        icon->setToolId(box->rewards[i].id);
        slot->addChild(icon);
        slot->setVisible(true);
    }
}
