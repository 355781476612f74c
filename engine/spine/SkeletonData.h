#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine::spine {

// What a skeleton file describes, as read by SkeletonFileParser. Times in seconds.

struct EventData {
    std::string name;
    float time = 0.0f;  // from the animation's start, within its duration
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<EventData> events;  // by time, file order among equals
};

struct SkeletonData {
    std::vector<std::string> skins;  // always holds "default"
    std::map<std::string, AnimationData> animations;
};

}  // namespace engine::spine
