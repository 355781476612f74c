#pragma once

#include "engine/Scene.h"

namespace engine {

// A scene that fades from the running scene to another one over a duration. Hand it to
// replaceScene or pushScene. When the director switches to it, the incoming scene gets
// onEnter while the outgoing one stays on screen; once the duration has passed the
// director switches to the incoming scene, which then gets onEnterTransitionDidFinish,
// and the outgoing scene gets onExit (and cleanup unless it is still on the stack). No
// touch reaches either scene meanwhile.
class TransitionFade : public Scene {
public:
    // Null (logged) without a scene; a negative duration counts as 0 (the next frame).
    static TransitionFade* create(float duration, Scene* scene);
    ~TransitionFade() override;

    float getDuration() const { return duration_; }
    Scene* getInScene() const { return inScene_; }

    void onEnter() override;

private:
    friend class Director;

    TransitionFade(float duration, Scene* scene);
    void setOutScene(Scene* scene);
    Scene* takeOutScene();

    float duration_;
    Scene* inScene_;
    Scene* outScene_ = nullptr;
};

}  // namespace engine
