/*
 * Shows a drop activity chosen by id and sends the player to the place where its first task is
 * carried out. One panel serves whichever id is asked for, so it is refilled on each call and the
 * previous button listener is dropped first. The go button keeps the id instead of the activity
 * and looks it up again on release, then the task's reference type selects the destination.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "CommonBuy/CommonBuyTypes.h"
#include "GuideModule/GuideManager.h"
#include "Navigation/Routes.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* kDescriptionName = "upfontText";
const engine::Color3B kTipsStroke(172, 3, 3);
const engine::Color3B kTimeStroke(9, 78, 81);

// The description in a text of its own inside the frame "Lab_Tips3", replacing the last one.
void showDescription(engine::ui::Text* frame, const std::string& text) {
    if (frame == nullptr) return;
    // Removing by name before adding keeps a single description however often the panel is
    // refilled.
    frame->removeChildByName(kDescriptionName, true);
    engine::ui::Text* description =
        engine::ui::Text::create(text, SystemUtils::getFontFileName(), frame->getFontSize());
    if (description == nullptr) return;
    description->setContentSize(frame->getContentSize());
    description->ignoreContentAdaptWithSize(frame->isIgnoreContentAdaptWithSize());
    description->setTextColor(frame->getTextColor());
    // The anchor is the top left corner, so the text hangs down from height 100 in the frame's
    // coordinates.
    description->setAnchorPoint(engine::Vec2(0, 1));
    description->setPosition(engine::Vec2(0, 100));
    setTextAddStroke(description, kTipsStroke, 2);
    frame->addChild(description, 0, std::string(kDescriptionName));
}

}  // namespace

// An id that is not found counts as not listed; otherwise isOpen decides, with the flag handed on
// unchanged.
bool OperateActLayer::isDoubleFallExhibition(int id, bool flag) {
    const OPERATE_ACT_SORT_ITEM* activity = searchBuChongActivyById(id);
    return activity != nullptr && isOpen(*activity, flag);
}

void OperateActLayer::updateDoubleFallInfo(int id) {
    closeAllPanel();
    // The go button of an earlier fill must not act on an activity no longer shown.
    if (mUi.btnGo) mUi.btnGo->addTouchEventListener(nullptr);
    const OPERATE_ACT_SORT_ITEM* activity = searchBuChongActivyById(id);
    // By now the other panels are closed and the old listener is gone, so an unknown id leaves the
    // double drop panel hidden with an inactive button.
    if (activity == nullptr || mUi.pnlDouble == nullptr) return;
    mUi.pnlDouble->setVisible(true);
    // The picture file is named after the activity's res number: 12 loads "12.png" from this
    // folder.
    if (mUi.imgTips1) mUi.imgTips1->loadTexture("Image/UIProActivity/Image/" + std::to_string(activity->res) + ".png");
    showDescription(mUi.labTips3, activity->tips2);
    setTextOutlined(mUi.doubleLabTime,
                    convertCurrDateBycSec(activity->openTime) + "--" + convertCurrDateBycSec(activity->endTime),
                    kTimeStroke, 2);
    if (mUi.btnGo == nullptr) return;
    // The id is captured because the activity list may have changed by the time of the touch,
    // which would leave a stored pointer dangling. The layer is captured as a plain pointer, so
    // the listener must not run after the layer is gone.
    mUi.btnGo->addTouchEventListener([this, id](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        const OPERATE_ACT_SORT_ITEM* shown = searchBuChongActivyById(id);
        // An activity that has vanished or has no tasks makes the release do nothing.
        if (shown && !shown->infos.empty()) comoneDoubleFallRefType(shown->infos.front());
    });
}

void OperateActLayer::comoneDoubleFallRefType(const OPERATE_ACT_INFO_ITEM& task) {
    GuideManager* guide = GuideManager::getInstance();
    // Chapter and activity stages are entered if the guide reports the function open. Types 35 and
    // 36 open the power and coin purchase without that test, and an unlisted type is ignored.
    switch (task.refTyp) {
        case 30:
        case 31:
        case 37:
            if (guide->isFunctionOpen(FUNC_CHAPTER, true)) routes::chapterLoading.replace(-1, -1, false, false);
            break;
        case 32:
        case 33:
        case 34:
            if (guide->isFunctionOpen(FUNC_ACTIVITY_BARRIER, true)) routes::activityScene.replace(false);
            break;
        case 35: routes::commonBuy.open(0, COMMON_BUY_POWER); break;
        case 36: routes::commonBuy.open(0, COMMON_BUY_COIN); break;
        default: break;
    }
}
