/*
 * Helpers that dress and measure widgets for the guild windows. Texts come from the common table
 * by id, labels get the game font and an outline, and a button's red dot lives on as its named
 * child, so nothing is stored here between calls.
 */
#include "GroupModule/Screens/GuildScreenText.h"

#include "ToolModule/CustomTips.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace guildui {

namespace {
constexpr const char* kDotName = "mail_flg";
}

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(const std::string& text) {
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

void showTip(int textId) { showTip(commonText(textId)); }

void setText(engine::ui::Text* label, const std::string& text, const engine::Color3B& stroke) {
    if (label == nullptr) return;
    label->setFontName(SystemUtils::getFontFileName());
    setTextOutlined(label, text, stroke, 2);
}

float scrollPercent(const engine::ui::ScrollView* view) {
    const float inner = view->getInnerContainerSize().height;
    const float shown = view->getContentSize().height;
    // Equal heights must leave here, as the division below would be by zero. For a longer list y
    // runs from shown - inner up to 0: with 500 inside 300, y -200 gives 0 and y 0 gives 100.
    if (inner <= shown) return 0.0f;
    return (1.0f - (-view->getInnerContainerPosition().y) / (inner - shown)) * 100.0f;
}

void showRedDot(engine::ui::Widget* button, bool shown) {
    if (button == nullptr) return;
    // The dot is found again by its name, so repeated calls reuse one picture.
    auto* dot = dynamic_cast<engine::ui::ImageView*>(button->getChildByName(kDotName));
    if (dot == nullptr) {
        dot = engine::ui::ImageView::create("Image/Icon/global/img_dian.png");
        if (dot == nullptr) return;
        const engine::Size size = button->getContentSize();
        const engine::Size image = dot->getContentSize();
        dot->setPosition(engine::Vec2(size.width - image.width / 2, size.height - image.height / 2));
        dot->setName(kDotName);
        button->addChild(dot, 9);
    }
    dot->setVisible(shown);
}

}  // namespace guildui
