#pragma once

#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

// Placement in a vertical or horizontal layout: the margins space the children along the
// line, the gravity places a child across it.
class LinearLayoutParameter : public LayoutParameter {
public:
    enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

    static LinearLayoutParameter* create();

    void setGravity(LinearGravity gravity) { gravity_ = gravity; }
    LinearGravity getGravity() const { return gravity_; }
    LayoutParameter* clone() const override;

private:
    LinearLayoutParameter() : LayoutParameter(Type::LINEAR) {}

    LinearGravity gravity_ = LinearGravity::NONE;
};

}  // namespace ui
}  // namespace engine
