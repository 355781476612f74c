/*
 * Makes autoreleased placement parameters for linear layouts; a clone starts from create() and
 * takes over margin and gravity, so a new field must be copied there too.
 */
#include "engine/ui/LinearLayoutParameter.h"

namespace engine {
namespace ui {

LinearLayoutParameter* LinearLayoutParameter::create() {
    LinearLayoutParameter* parameter = new LinearLayoutParameter();
    parameter->autorelease();
    return parameter;
}

LayoutParameter* LinearLayoutParameter::clone() const {
    LinearLayoutParameter* copy = create();
    copy->setMargin(getMargin());
    copy->setGravity(gravity_);
    return copy;
}

}  // namespace ui
}  // namespace engine
