/*
 * Makes a list row out of a button and the row layout placed inside it. The widgets found in that
 * layout are kept in public members, which the task window fills in for each task.
 */
#include "MainTask/Screens/MainTaskNode.h"

#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

MainTaskNode* MainTaskNode::create(const std::string& normalPicture, const std::string& pressedPicture) {
    return engine::createInitialisedWith(new MainTaskNode(), [&](MainTaskNode& row) {
        // The button part has to be initialised before it can take pictures or children.
        if (!row.engine::ui::Button::init()) return false;
        row.loadTextures(normalPicture, pressedPicture, "");
        return row.initUI();
    });
}

bool MainTaskNode::initUI() {
    engine::ui::Layout* layout = ScreenFrame("MainTaskNode", kLayoutFile).unfitted().addTo(this);
    // False here makes create give null, and the window then leaves the row out.
    if (layout == nullptr) return false;
    // The window stacks its rows by this height, so the row has to be as large as its layout and
    // not as its background picture.
    setContentSize(layout->getContentSize());
    // The row's widgets hold each task's text and actions: every one must be there.
    return bindWidgets(layout, {
                                   {"Label_renwuming", &nameText, useUiFont},
                                   {"Label_jindukuohao1", &progressText, useUiFont},
                                   {"Label_miaoshu", &descText, useUiFont},
                                   {"Image_lingtili", &powerImage},
                                   {"Button_lingtili", &powerButton},
                                   {"Image_lingjiangli", &rewardImage},
                                   {"Button_lingjiangli", &rewardButton},
                                   {"Image_shijianweidao", &notYetImage},
                                   {"Button_qianwang", &gotoButton},
                                   {"Panel_renwutubiao", &iconPanel},
                                   {"Panel_jiangli", &rewardPanel},
                               });
}
