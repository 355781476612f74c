/*
 * Makes autoreleased parameters: create() gives the plain kind, and clone() carries the margin
 * over to a new one.
 */
#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

LayoutParameter* LayoutParameter::create() {
    LayoutParameter* parameter = new LayoutParameter(Type::NONE);
    parameter->autorelease();
    return parameter;
}

LayoutParameter* LayoutParameter::clone() const {
    LayoutParameter* copy = create();
    copy->setMargin(margin_);
    return copy;
}

}  // namespace ui
}  // namespace engine
