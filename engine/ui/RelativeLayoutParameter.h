#pragma once

#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

// Placement in a relative layout: an edge, corner or the centre of the parent, moved
// inwards by the margins of the edges it touches.
class RelativeLayoutParameter : public LayoutParameter {
public:
    enum class RelativeAlign {
        NONE,
        PARENT_TOP_LEFT,
        PARENT_TOP_CENTER_HORIZONTAL,
        PARENT_TOP_RIGHT,
        PARENT_LEFT_CENTER_VERTICAL,
        CENTER_IN_PARENT,
        PARENT_RIGHT_CENTER_VERTICAL,
        PARENT_LEFT_BOTTOM,
        PARENT_BOTTOM_CENTER_HORIZONTAL,
        PARENT_RIGHT_BOTTOM,
    };

    static RelativeLayoutParameter* create();

    void setAlign(RelativeAlign align) { align_ = align; }
    RelativeAlign getAlign() const { return align_; }
    LayoutParameter* clone() const override;

private:
    RelativeLayoutParameter() : LayoutParameter(Type::RELATIVE) {}

    RelativeAlign align_ = RelativeAlign::NONE;
};

}  // namespace ui
}  // namespace engine
