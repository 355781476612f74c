#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// One finger on the screen, in design coordinates.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    // From the previous location to this one.
    Vec2 getDelta() const { return location_ - previous_; }

    // The finger moved: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}

    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
