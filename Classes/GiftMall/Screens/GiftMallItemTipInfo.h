#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/Geometry.h"

#include <string>

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

// A package's tip: its name over its contents text, on a box sized to the text. Any touch
// closes it.
class GiftMallItemTipInfo : public ModalLayer {
public:
    static constexpr float kBoxWidth = 320.0f;
    static constexpr float kWrapWidth = 245.0f;
    static constexpr float kBodyFontSize = 22.0f;

    // The caller adds it to the running scene at order 999.
    static GiftMallItemTipInfo* create(std::string name, std::string text);
    static engine::Color3B getItemQuaColor(int quality);
    // 25 per line of 245 points at size 22, plus 30; at least 45.
    static float textHeight(const std::string& text);

    engine::ui::ImageView* getBox() const { return mBox; }
    engine::ui::Text* getBody() const { return mBody; }

protected:
    GiftMallItemTipInfo() = default;

private:
    void initUi(const std::string& name, const std::string& text);

    engine::ui::ImageView* mBox = nullptr;
    engine::ui::Text* mBody = nullptr;
};
