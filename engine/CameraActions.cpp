/*
 * Holds an orbit as start values and deltas for a radius and two angles, and stores the progress
 * it is given without moving anything. clone and reverse build new actions from the constructor
 * values, so progress already made is not carried over.
 */
#include "engine/Actions.h"

namespace engine {

OrbitCamera::OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                         float deltaAngleX)
    : ActionInterval(duration),
      radius_(radius),
      deltaRadius_(deltaRadius),
      angleZ_(angleZ),
      deltaAngleZ_(deltaAngleZ),
      angleX_(angleX),
      deltaAngleX_(deltaAngleX) {}

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return static_cast<OrbitCamera*>(
        (new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX))->autorelease());
}

void OrbitCamera::update(float progress) { progress_ = progress; }

OrbitCamera* OrbitCamera::clone() const {
    return OrbitCamera::create(getDuration(), radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

// The same path travelled backwards.
OrbitCamera* OrbitCamera::reverse() const {
    // Each start moves to the old end and each delta changes sign: radius 10 with delta 5 becomes
    // radius 15 with delta -5.
    return OrbitCamera::create(getDuration(), radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_,
                               -deltaAngleZ_, angleX_ + deltaAngleX_, -deltaAngleX_);
}

}  // namespace engine
