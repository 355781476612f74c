#include "Sign/Screens/LayerSign.h"

#include "Utils/Device/SoundUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

LayerSign* LayerSign::create() { return engine::createInitialised(new LayerSign()); }

bool LayerSign::init() {
    if (!ModalLayer::init()) return false;
    mUi.root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!mUi.root) return false;
    addChild(mUi.root);
    if (auto* frame = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(mUi.root, "Image_di"))
        ActionCreator::runCommDlgAction(frame, [] {});
    bindWidgets(mUi.root, {
                              {"Button_Close", &mUi.btnClose},
                          });
    if (mUi.btnClose) {
        mUi.btnClose->addTouchEventListener(
            [this](engine::Ref*, engine::ui::Widget::TouchEventType type) { onBtnClick(type, SIGN_WIDGET_CLOSE); });
    }
    return true;
}

void LayerSign::onBtnClick(engine::ui::Widget::TouchEventType type, Ui_Sign_Widget widget) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == engine::ui::Widget::TouchEventType::ENDED && widget == SIGN_WIDGET_CLOSE) {
        dispose();
    }
}
