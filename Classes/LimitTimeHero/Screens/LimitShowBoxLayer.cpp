/*
 * Previews what one score box holds. init loads the layout and gathers its slots, all hidden;
 * onEnter looks the box up in the model by the stored id and fills as many slots as it has items
 * for. The slots are reused on each entry, so a panel is emptied before an icon goes in. Widgets
 * the layout lacks stay null and are skipped one at a time, so a partial layout still shows the
 * rest.
 */
#include "LimitTimeHero/Screens/LimitShowBoxLayer.h"

#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/TakeItem/TakeItemReveal.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

LimitShowBoxLayer* LimitShowBoxLayer::create(int boxId) {
    return engine::createInitialised(new LimitShowBoxLayer(), boxId);
}

bool LimitShowBoxLayer::init(int boxId) {
    if (!ModalLayer::init()) return false;
    mBoxId = boxId;
    initUI();
    setClickEmptyDispose(true);
    return true;
}

void LimitShowBoxLayer::initUI() {
    mUi.root = ScreenFrame("box preview", kLayoutFile).unfitted().addTo(this);
    if (mUi.root != nullptr) {
        mUi.labelNumber = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(mUi.root, "Label_number");
        for (int n = 1; n <= kSlots; ++n) {
            SHOWBOX_ONEITEM slot;
            slot.label = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(
                mUi.root, "Label_itemnumber_" + std::to_string(n));
            slot.panel =
                engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, "Panel_reward_" + std::to_string(n));
            if (slot.label != nullptr) slot.label->setVisible(false);
            if (slot.panel != nullptr) slot.panel->setVisible(false);
            // Pushed even when a widget was not found, so that index n - 1 keeps matching the
            // numbered names in the layout.
            mUi.slots.push_back(slot);
        }
    }
    setOpacity(0);
}

void LimitShowBoxLayer::onEnter() {
    ModalLayer::onEnter();
    const RewardBox* box = LimitTimeHeroModel::getInstance()->getRewardBoxById(mBoxId);
    if (box == nullptr) return;
    // The shorter list sets the count: five items in three slots show the first three, one item
    // leaves two slots hidden, and a layout that failed to load gives no slots and so no passes.
    const size_t shown = std::min(box->items.size(), mUi.slots.size());
    for (size_t i = 0; i < shown; ++i) {
        const RankRewardItem& item = box->items[i];
        const SHOWBOX_ONEITEM& slot = mUi.slots[i];
        if (slot.panel != nullptr) {
            slot.panel->removeAllChildren();
            if (UIToolHeader* icon = UIToolHeader::create(item.itemId)) {
                icon->setAnchorPoint(engine::Vec2(0, 0));
                icon->setPosition(engine::Vec2(0, 0));
                icon->setScale(takeitem::kHeadScale);
                icon->setNumEx(item.count, engine::Color3B(255, 255, 255));
                icon->setTipsEnabled(true);
                icon->setToolId(item.itemId);
                slot.panel->addChild(icon);
            }
            slot.panel->setVisible(true);
        }
        // An item without a table row still shows its icon and count; just its name becomes empty.
        const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(item.itemId), "LimitShowBoxLayer",
                                      DATA_TOOL, item.itemId);
        takeitem::dressName(slot.label, row != nullptr ? row->getStringData("itemName") : std::string());
        if (slot.label != nullptr) slot.label->setVisible(true);
    }
    if (mUi.labelNumber != nullptr) {
        takeitem::dressName(mUi.labelNumber, std::to_string(box->needScore));
    }
}
