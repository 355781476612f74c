#pragma once

#include "engine/Node.h"

namespace engine {

// Shows its children only where the stencil covers them (inverted: only where it does
// not). Nothing is drawn here: the stencil, the alpha threshold (1 by default: every
// pixel of the stencil counts) and the inverted flag are kept. The stencil is not a child;
// it enters and leaves the scene with the clipping node, so its actions run.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode() = default;

private:
    Node* stencil_ = nullptr;  // retained
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
