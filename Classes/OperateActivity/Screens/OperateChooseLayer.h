/*
 * Declares the dialog in which a player picks one reward of a task. It keeps its own copy of the
 * task plus the id picked so far, and both buttons report to one handler while the icons report to
 * another.
 */
#pragma once

#include "OperateActivity/OperateActModel.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <vector>

class UIToolHeader;

namespace engine::ui {
class Button;
class ImageView;
}  // namespace engine::ui

// The choice of one reward of a task that offers several; confirming claims the task with
// the reward chosen.
class OperateChooseLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIProActivity/UIChosen.ExportJson";
    // Distance between icon centres, in unscaled icon widths.
    static constexpr float kIconStep = 1.25f;
    static constexpr float kIconHeight = 185.0f;

    // Null when it cannot be made.
    static OperateChooseLayer* create(const OPERATE_ACT_INFO_ITEM& task);
    ~OperateChooseLayer() override = default;
    bool init() override;

    const std::vector<UIToolHeader*>& getIcons() const { return mIcons; }
    int getChosenId() const { return mChosenId; }
    engine::ui::Button* getCloseButton() const { return mBtnClose; }
    engine::ui::Button* getConfirmButton() const { return mBtnGet; }
    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnChooseNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int rewardId);

private:
    OperateChooseLayer() = default;
    void initUi(const OPERATE_ACT_INFO_ITEM& task);

    engine::ui::Widget* mRoot = nullptr;
    engine::ui::ImageView* mImgDi = nullptr;
    engine::ui::Button* mBtnClose = nullptr;
    engine::ui::Button* mBtnGet = nullptr;
    OPERATE_ACT_INFO_ITEM mTask;
    // Plain pointers to children of mImgDi; the list can be shorter than the task's rewards, as a
    // reward without an icon is skipped.
    std::vector<UIToolHeader*> mIcons;
    // 0 until an icon is touched.
    int mChosenId = 0;
};
