/*
 * Makes autoreleased placement parameters and copies them. A clone takes over margin and alignment
 * and is autoreleased too, so whoever keeps it must retain it.
 */
#include "engine/ui/RelativeLayoutParameter.h"

namespace engine {
namespace ui {

RelativeLayoutParameter* RelativeLayoutParameter::create() {
    RelativeLayoutParameter* parameter = new RelativeLayoutParameter();
    parameter->autorelease();
    return parameter;
}

LayoutParameter* RelativeLayoutParameter::clone() const {
    RelativeLayoutParameter* copy = create();
    copy->setMargin(getMargin());
    copy->setAlign(align_);
    return copy;
}

}  // namespace ui
}  // namespace engine
