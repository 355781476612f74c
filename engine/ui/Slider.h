#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A horizontal slider: a bar, a progress bar and a ball. A touch on it, and every move
// of that touch, sets the percent (0..100) from the touch's x across the width and
// reports ON_PERCENTAGE_CHANGED; setPercent from code reports nothing.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    bool init() override;

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type = TextureResType::LOCAL);
    const std::string& getBarTextureName() const { return bar_; }
    const std::string& getProgressBarTextureName() const { return progressBar_; }
    const std::string& getBallNormalTextureName() const { return ballNormal_; }
    const std::string& getBallPressedTextureName() const { return ballPressed_; }
    const std::string& getBallDisabledTextureName() const { return ballDisabled_; }
    TextureResType getTextureResType() const { return textureType_; }

    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    Size getVirtualRendererSize() const override { return barSize_; }
    std::string getDescription() const override { return "Slider"; }
    void describe(Json::Value& out) const override;

protected:
    Slider() = default;

    void pushDownEvent() override;
    void moveEvent() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void slideTo(const Vec2& worldPoint);

    std::string bar_;
    std::string progressBar_;
    std::string ballNormal_;
    std::string ballPressed_;
    std::string ballDisabled_;
    TextureResType textureType_ = TextureResType::LOCAL;
    Size barSize_;
    int percent_ = 0;
    EventCallback eventCallback_;
};

}  // namespace ui
}  // namespace engine
