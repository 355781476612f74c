/*
 * Fills one attempt's row of the rob-ten result: the attempt's title picture, the coin, experience
 * and energy figures, and a short line of item heads. A label absent from the layout is skipped,
 * while a missing layout makes init fail.
 */
#include "ArenaModule/Screens/RobResultItem.h"

#include <string>
#include <utility>

#include "ArenaModule/Screens/RobCellLayout.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);

}  // namespace

RobResultItem* RobResultItem::create(tagROB_RESULT_INFO info) {
    return engine::createInitialised(new RobResultItem(), std::move(info));
}

bool RobResultItem::init(tagROB_RESULT_INFO info) {
    if (!engine::ui::Layout::init()) return false;
    mUi.root = loadRobCellLayout(this, kLayoutFile);
    if (mUi.root == nullptr) return false;
    bindWidgets(mUi.root, {
                              {"Img_Index", &mUi.index},
                              {"Lab_Coin", &mUi.coin, useUiFont},
                              {"Lab_Exp", &mUi.exp, useUiFont},
                              {"Lab_Energy", &mUi.energy, useUiFont},
                          });
    // The attempt number is part of the file name: 3 loads img_3ci.png.
    if (mUi.index != nullptr) {
        mUi.index->loadTexture("Image/UIBarrier/SweepTitle/img_" + std::to_string(info.attempt) + "ci.png");
    }
    if (mUi.coin != nullptr) mUi.coin->setString(std::to_string(info.getCoin));
    if (mUi.exp != nullptr) mUi.exp->setString(std::to_string(info.getExp));
    // The cost is shown as a loss: 2 reads "-2", and 0 stays "0".
    if (mUi.energy != nullptr) mUi.energy->setString(std::to_string(-info.costEnergy));
    int shown = 0;
    for (const auto& [itemId, amount] : info.items) {
        if (shown == kShownItems) break;
        if (UIToolHeader* head = UIToolHeader::create(itemId)) {
            head->setNumEx(amount, kWhite);
            // Heads stand 175 apart, at x 100, 275 and 450.
            head->setPosition(engine::Vec2(100 + 175.0f * shown, 120));
            mUi.root->addChild(head);
        }
        // Counted even when no head could be made, so such an item leaves a gap and still uses up
        // a place.
        ++shown;
    }
    return true;
}
