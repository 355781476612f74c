/*
 * Builds a modal dialog from a layout file and offers two ways out of it. Both buttons click when
 * touched and act on release: one just closes the dialog, the other closes it and pushes the
 * recharge page. The handlers are attached while the widgets are bound, so a dialog without its
 * layout has neither button.
 */
#include "ToolModule/CustomGoldTips.h"

#include "Navigation/Routes.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace {

// The VIP scene's recharge page (Panel_Type_Recharge), on the player's own level: a widget
// may not include the VIP store.
constexpr int kRechargePanel = 1;
// Passed instead of a level number, so that this widget need not know the player's level.
constexpr int kOwnVipLevel = -1;

}  // namespace

CustomGoldTips* CustomGoldTips::create() { return engine::createInitialised(new CustomGoldTips()); }

bool CustomGoldTips::init() {
    if (!ModalLayer::init()) return false;
    initUI();
    return true;
}

void CustomGoldTips::initUI() {
    mRoot = dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile));
    // A missing layout does not fail init: the dialog is still created, but getRoot() returns
    // null.
    if (mRoot == nullptr) return;
    engine::Director* director = engine::Director::getInstance();
    addChild(mRoot);
    // Size and origin both come from the visible area, so the layout covers it even where that
    // area does not start at 0, 0.
    mRoot->setContentSize(director->getVisibleSize());
    mRoot->setPosition(director->getVisibleOrigin());
    // The sound at the touch's start, the action at its end.
    auto closing = [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == engine::ui::Widget::TouchEventType::ENDED) dispose();
    };
    // These pointers serve only the binding below; nothing reads them after initUI returns, so
    // they are not members.
    engine::ui::ImageView* frame = nullptr;
    engine::ui::Text* message = nullptr;
    engine::ui::Button* dismiss = nullptr;
    engine::ui::Button* recharge = nullptr;
    bindWidgets(mRoot, {
                           {"img_di", &frame,
                            [](engine::ui::ImageView* image) { ActionCreator::runCommDlgAction(image, nullptr); }},
                           {"lab_chongzhitishi", &message, useUiFont},
                           {"btn_kaolv", &dismiss, nullptr, closing},
                           {"btn_chongzhi", &recharge, nullptr,
                            [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                                if (type == engine::ui::Widget::TouchEventType::BEGAN)
                                    SoundUtils::playSoundEffect("dianji");
                                // Only a release on the button goes on; a cancelled touch leaves
                                // the dialog open.
                                if (type != engine::ui::Widget::TouchEventType::ENDED) return;
                                // The dialog is closed before the push, while the scene that holds
                                // it has not yet been covered.
                                setVisible(false);
                                dispose();
                                // Pushed, so that leaving the recharge screen returns to the caller's.
                                routes::vipScene.push(kRechargePanel, kOwnVipLevel);
                            }},
                       });
}
