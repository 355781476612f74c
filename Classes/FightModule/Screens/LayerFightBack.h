#pragma once

#include <functional>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

// The battle's background: up to five layer images of a background id, switched at once or
// behind a black fade, and tilted in depth around an active skill.
class LayerFightBack : public engine::Layer {
public:
    static constexpr float kTiltSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kOverlayZOrder = 999;

    // `parent` (may be null) holds the overlay that covers the fighters.
    static LayerFightBack* create(int bgId, engine::Node* parent);

    using Layer::init;
    virtual bool init(int bgId, engine::Node* parent);
    void onEnter() override;
    void onExit() override;

    void change(int bgId);
    void changeWithFade(int bgId, const std::function<void()>& done);
    void start3dEffect(const std::function<void()>& done);
    void return3dEffect(const std::function<void()>& done);

    int getBgId() const { return mBgId; }
    engine::Sprite* getFarBack() const { return mFarBack; }
    engine::Sprite* getBack() const { return mBack; }
    engine::Sprite* getSecondFront() const { return mSecondFront; }
    engine::Sprite* getFront() const { return mFront; }
    engine::Sprite* getOverlay() const { return mOverlay; }
    engine::Sprite* getDarkening() const { return mDarkening; }

private:
    LayerFightBack() = default;

    // Start (+1) or return (-1) of the tilt.
    void tilt(int direction, const std::function<void()>& done);

    int mBgId = -1;
    engine::Sprite* mFarBack = nullptr;
    engine::Sprite* mBack = nullptr;
    engine::Sprite* mSecondFront = nullptr;
    engine::Sprite* mFront = nullptr;
    engine::Sprite* mOverlay = nullptr;
    engine::Sprite* mDarkening = nullptr;
    engine::Node* mParent = nullptr;
};
