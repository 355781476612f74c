#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
namespace ui {
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// A mask step: the screen darkens but for a hole over the control to use, a ring pulses
// on it and an arrow bobs toward it. Touches inside the pass-through area reach the screen
// below; a forced step ends only on a release inside it.
class GuideLayer : public engine::Layer {
public:
    static constexpr const char* kStencilPicture = "Image/Icon/global/img_quanquandi.png";

    // Null when the layout cannot be loaded.
    static GuideLayer* create(const std::string& layoutName, bool forced);

    // The frame rule of the wide-screen layouts and corrections.
    static bool isWideFrame();

    engine::ui::Layout* getPassArea() const { return mPassArea; }
    engine::ui::ImageView* getRing() const { return mRing; }
    engine::ui::ImageView* getArrow() const { return mArrow; }
    engine::ui::Text* getTip() const { return mTip; }
    engine::Sprite* getStencil() const { return mStencil; }
    engine::Sprite* getRingShade() const { return mRingShade; }
    const std::string& getLayoutPath() const { return mLayoutPath; }

private:
    using Layer::init;
    GuideLayer() = default;
    bool init(const std::string& layoutName, bool forced);
    void buildMask(engine::Node* root);
    void playAnimation();
    bool isInside(const engine::Vec2& point, bool withoutArea) const;
    void finish();

    bool mForced = false;
    engine::ui::Layout* mPassArea = nullptr;
    engine::ui::ImageView* mRing = nullptr;
    engine::ui::ImageView* mArrow = nullptr;
    engine::ui::Text* mTip = nullptr;
    engine::Sprite* mStencil = nullptr;
    engine::Sprite* mRingShade = nullptr;
    std::string mLayoutPath;
};
