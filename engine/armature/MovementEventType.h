#pragma once

namespace engine {

// What a movement event reports: START when a looping movement's first loop begins,
// COMPLETE when a movement that does not loop reaches its end, LOOP_COMPLETE at the end
// of each loop.
enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

}  // namespace engine
