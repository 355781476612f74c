/*
 * Creates autoreleased touches and shifts their locations on each move, so getDelta spans just the
 * latest moveTo.
 */
#include "engine/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    Touch* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
