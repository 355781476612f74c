#pragma once

#include "engine/Node.h"

namespace engine {
class Armature;
}

// One buff effect drawn over a fighter: the looping "circle" movement for as long as the
// buff lasts, or the one-shot "once" movement that removes the node when it signals.
class UIBuff : public engine::Node {
public:
    // Null when any id is below 0. A resource id of 0 gives an empty node.
    static UIBuff* create(int buffId, int buffType, int resId, bool once, bool flip);

    using Node::init;
    virtual bool init(int buffId, int buffType, int resId, bool once, bool flip);
    void playOnceEffect();
    void playCircleEffect();

    int getBuffId() const { return mBuffId; }
    int getBuffType() const { return mBuffType; }
    // Null for an empty node.
    engine::Armature* getAnimation() const { return mAnimation; }

protected:
    UIBuff() = default;

private:
    void removeNextFrame();

    int mBuffId = -1;
    int mBuffType = -1;
    engine::Armature* mAnimation = nullptr;  // a child
};
