/*
 * Shows a task's rewards as a centred row of icons and sends the claim for the one picked. initUi
 * copies the task, binds the two buttons and gives each icon a listener carrying its reward id. A
 * touch on an icon moves the mark and updates mChosenId; the confirm button reads that id, sends
 * it with the task id through OperateActController and closes the dialog.
 */
#include "OperateActivity/Screens/OperateChooseLayer.h"

#include "OperateActivity/OperateActController.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kNothingChosenText = 20334;

}  // namespace

OperateChooseLayer* OperateChooseLayer::create(const OPERATE_ACT_INFO_ITEM& task) {
    auto* layer = new OperateChooseLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initUi(task);
    return layer;
}

bool OperateChooseLayer::init() { return ModalLayer::init(); }

void OperateChooseLayer::initUi(const OPERATE_ACT_INFO_ITEM& task) {
    // A copy, because the confirm button needs the task id long after the caller's reference may
    // have ended.
    mTask = task;
    mRoot = ScreenFrame("OperateChooseLayer", kLayoutFile).addTo(this);
    if (mRoot == nullptr) return;
    const auto notify = [this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); };
    bindWidgets(
        mRoot,
        {{"Img_di", &mImgDi}, {"Btn_Close", &mBtnClose, nullptr, notify}, {"Btn_Get", &mBtnGet, nullptr, notify}});
    if (mImgDi == nullptr) return;
    ActionCreator::runCommDlgAction(mImgDi, nullptr);

    const float middle = mImgDi->getContentSize().width / 2;
    const int count = static_cast<int>(task.rewards.size());
    const int half = count / 2;
    // With 4 rewards half is 2 and the steps are -1.875, -0.625, 0.625 and 1.875 widths from the
    // middle; with 3 they are -1.25, 0 and 1.25.
    for (int i = 0; i < count; ++i) {
        const OPERATEA_PRIZE_ITEM& reward = task.rewards[static_cast<size_t>(i)];
        UIToolHeader* icon = UIToolHeader::create(reward.first);
        // Positions follow i, so a reward without an icon leaves a gap and the others keep their
        // places.
        if (icon == nullptr) continue;
        icon->setNumEx(reward.second, engine::Color3B(255, 255, 255));
        icon->setTouchEnabled(true);
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Centres 1.25 icon widths apart, the row centred on the dialog.
        const float width = icon->getContentSize().width;
        const float steps = count % 2 == 0 ? (static_cast<float>(i - half) + 0.5f) * kIconStep
                                           : static_cast<float>(i - half) * kIconStep;
        icon->setPosition(engine::Vec2(middle + steps * width, kIconHeight));
        // The tag is how onBtnChooseNotify finds the icon marked before.
        icon->setTag(reward.first);
        icon->setScale(0.8f);
        mImgDi->addChild(icon);
        mIcons.push_back(icon);
        // Copied out because the listener outlives `reward`, which refers into the caller's task.
        const int rewardId = reward.first;
        icon->addTouchEventListener(
            [this, rewardId](engine::Ref* sender, TouchType type) { onBtnChooseNotify(sender, type, rewardId); });
    }
}

void OperateChooseLayer::onBtnChooseNotify(engine::Ref* sender, TouchType type, int rewardId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The old mark has to go before mChosenId changes, since that id is the only record of which
    // icon carries it.
    for (UIToolHeader* icon : mIcons) {
        if (icon->getTag() != mChosenId) continue;
        icon->setMaskFlag(false, true);
        icon->setTouchEnabled(true);
        break;
    }
    if (auto* touched = dynamic_cast<UIToolHeader*>(sender)) {
        touched->setMaskFlag(true, true);
        // The marked icon ignores touches until another is picked and the loop above enables it
        // again.
        touched->setTouchEnabled(false);
    }
    mChosenId = rewardId;
}

void OperateChooseLayer::onBtnNotify(engine::Ref* sender, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (sender == mBtnClose) {
        dispose();
        return;
    }
    if (sender != mBtnGet) return;
    // 0 means nothing is picked yet: the player gets a tip and the dialog stays open.
    if (mChosenId == 0) {
        CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kNothingChosenText),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
        return;
    }
    OperateActController::getInstance()->getOprateActtask(mTask.id, mChosenId);
    dispose();
}
