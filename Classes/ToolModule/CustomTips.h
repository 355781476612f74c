#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// A short message in a stretchable frame in the middle of the screen, above everything
// else; it removes itself after two seconds and blocks nothing.
class CustomTips : public engine::Layer {
public:
    static constexpr float kDisplaySeconds = 2.0f;
    static constexpr int kZOrder = 999;
    static constexpr float kGrowWidth = 50.0f;
    static constexpr float kGrowHeight = 10.0f;

    static void showUtf8(const std::string& text, const std::string& background, const int& fontSize,
                         const engine::Color3B& colour);
    // The text ends at its first NUL character.
    static void show(const std::string& text, const std::string& background, const int& fontSize,
                     const engine::Color3B& colour);
    static CustomTips* create(const std::string& text, const std::string& background, const int& fontSize,
                              const engine::Color3B& colour);

    using Layer::init;
    virtual bool init(const std::string& text, const std::string& background, const int& fontSize,
                      const engine::Color3B& colour);
    bool initUI(const std::string& text, const std::string& background, const int& fontSize,
                const engine::Color3B& colour);
    void dispose();
    void callBackDispose(float dt);
    void onEnter() override;

    engine::ui::ImageView* getFrame() const { return mFrame; }
    engine::ui::Text* getLabel() const { return mLabel; }

protected:
    CustomTips() = default;
    ~CustomTips() override = default;

private:
    engine::ui::ImageView* mFrame = nullptr;
    engine::ui::Text* mLabel = nullptr;
};
