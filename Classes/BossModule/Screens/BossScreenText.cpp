/*
 * Gathers the text, tip and visibility steps the boss screen repeats. Callers may pass the result
 * of a failed lookup straight on: the node helpers skip null, and findText hands null back.
 */
#include "BossModule/Screens/BossScreenText.h"

#include "ToolModule/CustomTips.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"

namespace bossText {

namespace {
const engine::Color3B kTipColour(249, 238, 130);
}

std::string common(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void showTip(int id) { showTipText(common(id)); }

void showTipText(const std::string& text) {
    // Ids and ready-made strings both end here, so all tips of these helpers share one background,
    // size and colour.
    CustomTips::showUtf8(text, "Image/Icon/global/img_tishi_di.png", 35, kTipColour);
}

void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

engine::ui::Text* useFont(engine::ui::Text* text) {
    if (text) text->setFontName(SystemUtils::getFontFileName());
    return text;
}

void setStroked(engine::ui::Text* text, const std::string& value, const engine::Color3B& colour) {
    if (text == nullptr) return;
    setTextOutlined(text, value, colour, kStrokeWidth);
}

void setPlain(engine::ui::Text* text, const std::string& value) {
    if (text) text->setString(value);
}

// The font is set once at lookup, so setPlain and setStroked need not set it.
engine::ui::Text* findText(engine::Node* root, const std::string& name) {
    return useFont(findIn<engine::ui::Text>(root, name));
}

}  // namespace bossText
